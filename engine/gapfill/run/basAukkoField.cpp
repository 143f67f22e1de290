// Searches over the gap records.
#include "engine/gapfill/run/AukkokenttäTietue.h"

namespace basAukkoField {

namespace {

// Any nonzero Ei_aukko closes the record here, while Onko_aukkokenttä rejects only -1.
bool Avoin(const AukkokenttäTietue& k) { return k.Ei_aukko == 0 && k.Ratkaistu == 0; }

// Gaps at or beyond this position are never offered as the next one.
constexpr std::int32_t Rajapaikka = 100000;

// An index outside the table gives 0, so a search without a current gap starts from the beginning
// of the text.
std::int32_t Alku_tai_0(const Aukkokentät& kentät, std::int16_t g) {
  return g >= 0 && std::size_t(g) < kentät.size() ? kentät[std::size_t(g)].Alku : 0;
}

}  // namespace

// Record 0 is a placeholder, which frees 0 to mean no gap. With Alku 10 and Loppu 13, position 13
// is inside in every mode but position 10 only in mode 5. If two gaps match, the lower record
// wins.
std::int16_t Aukko_kohdassa(const Aukkokentät& kentät, std::int32_t kohta, std::int16_t tila) {
  for (std::size_t i = 1; i < kentät.size(); ++i) {
    const AukkokenttäTietue& k = kentät[i];
    const bool alku_kelpaa = tila == 5 ? k.Alku <= kohta : k.Alku < kohta;
    if (alku_kelpaa && kohta <= k.Loppu) return static_cast<std::int16_t>(i);
  }
  return 0;
}

// Records need not be in text order, so each pass looks for the smallest start. With open gaps
// starting at 40, 10 and 25, the search from record 1 finds nothing after 40 and wraps to record
// 2. A gap that is the only open one is returned again.
std::int16_t Seuraava_avoin_aukko(const Aukkokentät& kentät, std::int16_t g) {
  const std::int32_t raja = Alku_tai_0(kentät, g);
  std::int16_t paras = 0;
  for (std::size_t i = 1; i < kentät.size(); ++i) {
    const AukkokenttäTietue& k = kentät[i];
    if (!Avoin(k) || k.Alku <= raja || k.Alku >= Rajapaikka) continue;
    if (paras == 0 || k.Alku < kentät[std::size_t(paras)].Alku) paras = static_cast<std::int16_t>(i);
  }
  if (paras != 0) return paras;
  // The wrap drops the lower limit, so the first open gap in the text is taken, or 0 when none is
  // open.
  for (std::size_t i = 1; i < kentät.size(); ++i) {
    const AukkokenttäTietue& k = kentät[i];
    if (!Avoin(k) || k.Alku >= Rajapaikka) continue;
    if (paras == 0 || k.Alku < kentät[std::size_t(paras)].Alku) paras = static_cast<std::int16_t>(i);
  }
  return paras;
}

// Mirror of the forward search: the largest start before gap g, else the last open gap in the
// text. Running the records downwards lets the higher record win when starts are equal.
std::int16_t Edellinen_avoin_aukko(const Aukkokentät& kentät, std::int16_t g) {
  const std::int32_t raja = Alku_tai_0(kentät, g);
  std::int16_t paras = 0;
  for (std::size_t i = kentät.size(); i-- > 1;) {
    const AukkokenttäTietue& k = kentät[i];
    if (!Avoin(k) || k.Alku >= raja) continue;
    if (paras == 0 || k.Alku > kentät[std::size_t(paras)].Alku) paras = static_cast<std::int16_t>(i);
  }
  if (paras != 0) return paras;
  for (std::size_t i = kentät.size(); i-- > 1;) {
    const AukkokenttäTietue& k = kentät[i];
    if (!Avoin(k)) continue;
    if (paras == 0 || k.Alku > kentät[std::size_t(paras)].Alku) paras = static_cast<std::int16_t>(i);
  }
  return paras;
}

// A record whose Alku and Loppu sum to 0 counts as free and is reused before the table grows.
// Adding "bor" at 20 gives the range 20 to 23.
std::int16_t Lisää_aukkokenttä(Aukkokentät& kentät, const QString& teksti, std::int32_t alku) {
  // Index 0 has to exist as the placeholder before the first real record is placed.
  if (kentät.empty()) kentät.resize(1);
  std::size_t i = 1;
  while (i < kentät.size() && kentät[i].Alku + kentät[i].Loppu != 0) ++i;
  if (i == kentät.size()) kentät.emplace_back();
  AukkokenttäTietue& k = kentät[i];
  k.Alku = alku;
  k.Loppu = alku + static_cast<std::int32_t>(teksti.size());
  k.Teksti = teksti;
  k.Ei_aukko = 0;
  return static_cast<std::int16_t>(i);
}

}  // namespace basAukkoField

namespace basAukko {

// Index 0 is within bounds and can pass, so callers that want real gaps loop from 1.
bool Onko_aukkokenttä(const Aukkokentät& kentät, int g) {
  if (g < 0 || std::size_t(g) >= kentät.size()) return false;
  return kentät[std::size_t(g)].Ei_aukko != -1;
}

}  // namespace basAukko
