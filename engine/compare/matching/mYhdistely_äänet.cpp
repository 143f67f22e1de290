// The clips of a matching item: its words' clips and its sentence clip.
#include "engine/compare/matching/mYhdistely.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"

namespace mYhdistely {

namespace {

// Element 0 is refused like a number past the end, since it holds no item. The pointer goes into
// the table itself, so it must not be kept over a new load.
const YhdistelykohtaTietue* Kohta(std::int16_t k) {
  return k >= 1 && static_cast<std::size_t>(k) < Yhdistelykohdat.size() ? &Yhdistelykohdat[static_cast<std::size_t>(k)]
                                                                          : nullptr;
}

}  // namespace

std::pair<std::vector<Jonoleike>, bool> Sanojen_leikkeet(std::int16_t k, std::int16_t leike) {
  if (leike > 0) return {{{leike, 1}}, true};
  const YhdistelykohtaTietue* kohta = Kohta(k);
  if (!kohta || kohta->Aukot.empty()) return {{}, false};
  const auto& aukot = kohta->Aukot;
  if (aukot.size() == 1) {
    if (aukot[0].Sanan_ääni < 1) return {{}, false};
    return {{{aukot[0].Sanan_ääni, 1}}, true};
  }
  // Lindro queues every clip of a several-gap word as a last one.
  const bool lindro = mTuote::On_lindro();
  std::vector<Jonoleike> leikkeet;
  for (std::size_t i = 0; i < aukot.size(); ++i) {
    // The clips gathered so far are returned along with the failure. Clips 5, none, 7 give just
    // clip 5, flagged 0 outside Lindro.
    if (aukot[i].Sanan_ääni <= 0) return {leikkeet, false};
    leikkeet.emplace_back(aukot[i].Sanan_ääni, lindro || i + 1 == aukot.size() ? 1 : 0);
  }
  return {leikkeet, true};
}

bool Soita_sanat(std::int16_t k, std::int16_t leike) {
  // The sound stops before the clips are looked up, so it falls silent even when item k has none.
  // On failure the clips before the gap are still queued.
  mSounds::Lopeta_äänet();
  const auto [leikkeet, onnistui] = Sanojen_leikkeet(k, leike);
  for (const auto& [numero, viimeinen] : leikkeet) mSounds::Soita_ääni(1, numero, viimeinen);
  return onnistui;
}

std::int16_t Lauseen_leike(std::int16_t k, std::int16_t leike) {
  if (leike > 0) return leike;
  const YhdistelykohtaTietue* kohta = Kohta(k);
  return kohta && kohta->Lauseen_ääni > 0 ? kohta->Lauseen_ääni : 0;
}

bool Soita_lause(std::int16_t k, std::int16_t leike) {
  const std::int16_t numero = Lauseen_leike(k, leike);
  // Without a clip the queue is left untouched.
  if (numero <= 0) return false;
  // The emptied queue keeps one blank record and must be reset before the new clip is added, or
  // that clip would be wiped.
  mSounds::Äänijono.assign(1, ÄänijonoTietue{});
  mSounds::Soita_ääni(1, numero, 1);
  return true;
}

}  // namespace mYhdistely
