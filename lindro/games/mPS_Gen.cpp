/*
 * Builds the word layout by repeated random attempts. Luo_piilosana hands the current word list to
 * Luonti, which in each attempt draws words without repetition, tests them with Kelpaa and offers
 * them to the placement grid. The fullest attempt is kept and replaces the list. Leveys and
 * Korkeus are read when Luonti is constructed, so they must be set before the call.
 */
#include "lindro/games/mPS_Gen.h"

#include "engine/crossword/Piilosanan_sijoittelu.h"
#include "engine/crossword/Satunnaisluku.h"
#include "lindro/games/mPiilosana.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mPS_Gen {
namespace {

namespace vb = platform::vb;

class Luonti {
public:
  explicit Luonti(const std::vector<PiilosanaTietue>& sanat)
      : sanat(sanat), Sanamäärä(static_cast<int>(sanat.size())), sijoittelu(Leveys, Korkeus) {}

  std::vector<PiilosanaTietue> Luo() {
    std::vector<PiilosanaTietue> parhaat;
    // Each attempt starts with no word drawn, a fresh grid and an empty result, so a word that
    // failed earlier gets another chance.
    for (int kierros = 1; kierros <= Yrityksiä; ++kierros) {
      Käytetyt.assign(static_cast<std::size_t>(Sanamäärä), false);
      sijoittelu.Aloita();
      sijoitetut.clear();
      // The body is empty because the condition does the work: the first call that places nothing
      // ends the attempt.
      for (int i = 0; i < Sanamäärä && Sijoita_seuraava_sana(); ++i) {
      }
      // On a tie the earlier attempt stays the best.
      if (sijoitetut.size() > parhaat.size()) parhaat = sijoitetut;
      // The size is compared with the whole list, so one unfit or repeated word means that all ten
      // attempts are run.
      if (static_cast<int>(parhaat.size()) == Sanamäärä) break;
    }
    for (PiilosanaTietue& s : parhaat) s.Sana = vb::UCase(s.Sana);
    if (parhaat.empty()) parhaat.assign(1, PiilosanaTietue{});
    return parhaat;
  }

private:
  // Repeats are judged without regard to case or outer spaces, and only against words already
  // placed: after "katt", "KATT" is refused. The length is that of the untrimmed word.
  bool Kelpaa(const QString& sana) const {
    const QString vertailtava = vb::Trim(vb::UCase(sana));
    const bool uusi = std::none_of(sijoitetut.begin(), sijoitetut.end(),
                                   [&](const PiilosanaTietue& s) { return vb::Trim(vb::UCase(s.Sana)) == vertailtava; });
    return uusi && sana.size() >= 2 && sana.size() <= Leveys;
  }

  // One more word; a drawn word that fails stays drawn for this attempt.
  bool Sijoita_seuraava_sana() {
    for (int yritys = 0; yritys < Sanamäärä; ++yritys) {
      const int i = mGEN_IR::Arvo_alle(Sanamäärä);
      // A repeated draw uses up a try. With three words and two of them drawn, three even draws
      // miss the last one in 8 of 27 cases, and the attempt ends without it.
      if (Käytetyt[static_cast<std::size_t>(i)]) continue;
      Käytetyt[static_cast<std::size_t>(i)] = true;
      const PiilosanaTietue& lähde = sanat[static_cast<std::size_t>(i)];
      if (!Kelpaa(lähde.Sana)) continue;
      if (const auto paikka = sijoittelu.Sijoita_sana(lähde.Sana)) {
        PiilosanaTietue s = lähde;
        s.Lähde = static_cast<std::int16_t>(i);
        s.Sarake = paikka->Sarake;
        s.Rivi = paikka->Rivi;
        s.Suunta = paikka->Suunta;
        s.Varalla.clear();
        sijoitetut.push_back(s);
        return true;
      }
    }
    return false;
  }

  const std::vector<PiilosanaTietue>& sanat;
  const int Sanamäärä;
  std::vector<bool> Käytetyt;
  Piilosanan_sijoittelu sijoittelu;
  std::vector<PiilosanaTietue> sijoitetut;
};

}  // namespace

void Luo_piilosana() {
  if (mPiilosana::Sanat.empty()) mPiilosana::Sanat.assign(1, PiilosanaTietue{});
  // Luonti keeps a reference to Sanat while it works; the list is replaced only after Luo has
  // returned its own vector.
  mPiilosana::Sanat = Luonti(mPiilosana::Sanat).Luo();
}

}  // namespace mPS_Gen
