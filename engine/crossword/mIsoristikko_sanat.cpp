// The crossword's word list from the loaded exercise.
#include "engine/crossword/Tekstin_luku.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;

// Entries 0 .. the upper bound, as the exercise stores them; an element the
// array does not hold (a stored lower bound above 0) reads as empty.
template <class T>
std::vector<T> Kopio(const Tietuetaulukko<T>& taulukko) {
  std::vector<T> kopio;
  for (int i = 0; i <= taulukko.Yläraja(); ++i) kopio.push_back(taulukko.Onko(i) ? taulukko[i] : T{});
  return kopio;
}

RistikonSanaTietue Sana_kohdasta(const TehtäväTietue& t) {
  // Only the first text row is read; an item without one gives empty texts.
  const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
  RistikonSanaTietue s;
  if (!mTuote::On_lindro()) s.Aiheet = Kopio(t.Parit);
  s.Vaihtoehdot = Kopio(t.Tekstikoodit);
  s.Laskematon = t.Pisteytysmerkki;
  s.Testikohta = t.Luku3;
  s.Kuvanumero = t.Luku1;
  s.Sana = rivi.Teksti1;
  s.Vihje = t.Teksti;
  if (mTuote::On_lindro()) {
    s.Toinen_teksti = vb::Trim(rivi.Teksti2);
    s.Kolmas_teksti = vb::Trim(rivi.Teksti3);
  }
  s.Äänenumero = Tekstin_luku(rivi.Teksti4);
  s.Lisävihje = rivi.Teksti2;
  s.Sanakirjamuoto = rivi.Teksti5;
  s.Apuvihje = rivi.Teksti3;
  return s;
}

}  // namespace

void Tyhjennä_sanaluettelo() {
  Ristikon_aiheet.assign(1, TekstipariTietue{});
  Sanaluettelo.assign(1, RistikonSanaTietue{});
  Ristikon_aihe.clear();
  Tallennettu_ristikko.clear();
}

bool Lue_ristikon_sanat(bool vain_testikohdat) {
  Tyhjennä_sanaluettelo();
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  if (!mTuote::On_lindro()) {
    if (vb::LCase(h.Otsikko.Tyyppinimi) != QStringLiteral("ristikko")) return false;
    Ristikon_aiheet = Kopio(h.Otsikko.Aiheet);
    if (Ristikon_aiheet.empty()) Ristikon_aiheet.assign(1, TekstipariTietue{});
  }
  // The header's first text is the topic; its text after the topic list
  // holds the stored layout.
  Ristikon_aihe = h.Otsikko.Teksti2;
  Tallennettu_ristikko = h.Otsikko.Teksti10;
  for (int j = 1; j <= h.Tehtävät.Yläraja(); ++j) {
    if (!h.Tehtävät.Onko(j)) continue;
    const TehtäväTietue& t = h.Tehtävät[j];
    if (vain_testikohdat ? t.Luku3 == 0 : t.Luku3 == 1) continue;
    Sanaluettelo.push_back(Sana_kohdasta(t));
  }
  return true;
}

}  // namespace mIsoristikko
