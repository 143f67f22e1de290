// The picture-word items: built from the loaded exercise, shuffled with the
// pictured items first, and the items the window shows chosen by kind.
#include "lindro/pictureword/mKuvasana.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace lindro::mKuvasana {

namespace vb = platform::vb;

// Form_Load passes false for kind 3 and true for the other kinds.
void Aseta_sakko_ratkaistusta(bool päällä) { mPisteytys::Ratkaistukin_sakotetaan = päällä; }

// Index 0 holds a blank record, so real items start at 1, size() - 1 is their count, and an empty
// list still has size 1.
void Tyhjennä_kuvasanakohdat() { Kuvasanakohdat.assign(1, KuvasanakohtaTietue{}); }

// Rebuilds the item list from the loaded exercise. Testitila 0 leaves out tasks with Luku3 of 1,
// -1 leaves out those with Pisteytysmerkki of 1, and other values filter nothing. The result is
// true even when no task was kept, so callers look at the count instead.
bool Lue_kuvasanakohdat(std::int16_t&, std::int16_t& Testitila) {
  Tyhjennä_kuvasanakohdat();
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  for (int i = std::max(1, tehtävät.Alaraja); i <= tehtävät.Yläraja(); ++i) {
    const TehtäväTietue& t = tehtävät[i];
    if (Testitila == -1 && t.Pisteytysmerkki == 1) continue;
    if (Testitila == 0 && t.Luku3 == 1) continue;
    // A task without row 0 still becomes an item, with its picture and hint but an empty word.
    const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
    KuvasanakohtaTietue k;
    k.Pisteetön = t.Pisteytysmerkki;
    k.Testikohta = t.Luku3;
    k.Kuvanumero = t.Luku1;
    k.Sana = rivi.Teksti1;
    k.Suomennos = t.Teksti;
    k.Liite = vb::Trim(rivi.Teksti2);
    k.Lisätieto = vb::Trim(rivi.Teksti3);
    // A clip number that is no number plays nothing.
    k.Äänenumero = mYhdistely::Numero_tekstistä(rivi.Teksti4);
    k.Lisätieto2 = rivi.Teksti5;
    Kuvasanakohdat.push_back(k);
  }
  return true;
}

// Builds a random permutation P of 1..m by drawing again until an unused number comes up, then
// copies the items through it in two passes.
void Sekoita_kuvasanakohdat() {
  // Drawn from the program's one generator, seeded at start-up, so that
  // tests can pin the order.
  const int m = static_cast<int>(Kuvasanakohdat.size()) - 1;
  std::vector<int> P(static_cast<std::size_t>(m) + 1, 0);
  for (int i = 1; i <= m; ++i) {
    int r = 0;
    do {
      // With m = 3 the product lies from 0 up to 4; 2.4 rounds to 2. Rounded results 0 and m + 1
      // cover only half an interval, so they are drawn again, which keeps 1..m equally likely.
      r = vb::CInt(vb::Val(vb::Str(static_cast<double>(static_cast<float>(m + 1) * vb::Rnd()))));
    } while (r == 0 || r > m || std::find(P.begin() + 1, P.begin() + i, r) != P.begin() + i);
    P[static_cast<std::size_t>(i)] = r;
  }
  std::vector<KuvasanakohtaTietue> uusi(1);
  // The pictured items are copied first and the rest after them, each group in its drawn order.
  // Valitse_kohteet reads from the front, so pictured items get the places before plain words do.
  for (bool kuvalliset : {true, false})
    for (int k = 1; k <= m; ++k) {
      const KuvasanakohtaTietue& kohta = Kuvasanakohdat[static_cast<std::size_t>(P[static_cast<std::size_t>(k)])];
      if ((kohta.Kuvanumero != 0) == kuvalliset) uusi.push_back(kohta);
    }
  Kuvasanakohdat = std::move(uusi);
}

// Fills Kohteet from the front of the shuffled list until the kind's limit is reached. Kohteita is
// both the count so far and the slot being written.
void Valitse_kohteet(std::int16_t) {
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  const int m = static_cast<int>(Kuvasanakohdat.size()) - 1;
  int L = laji >= 1 && laji <= 3 ? 16 : laji == 4 ? 35 : laji == 5 ? 24 : 22;
  L = std::min(L, m);
  const auto koko = static_cast<std::size_t>(L) + 2;
  Kohteet.assign(koko, KuvasanakohdeTietue{});
  Sanajärjestys.assign(koko, 0);
  Ääninumerot.assign(koko, 0);
  Kuvapaikat.assign(koko, {0, 0, 0});
  Kohteita = 0;
  Ratkaistuja = 0;
  int sanoja = 0;
  for (int j = 1; j <= m && Kohteita < L; ++j) {
    const KuvasanakohtaTietue& kohta = Kuvasanakohdat[static_cast<std::size_t>(j)];
    const auto c = static_cast<std::size_t>(Kohteita);
    KuvasanakohdeTietue& e = Kohteet[c];
    // This index leads back to the full item in Kohteen_kohta, so reshuffling the list after the
    // choice would point it at other items.
    e.Kohta = static_cast<std::int16_t>(j);
    e.Sana = vb::Trim(kohta.Sana);
    e.Sanateksti = e.Sana;
    e.Kuvateksti = laji == 2 ? e.Sana : vb::Trim(kohta.Kuvateksti);
    e.Suomennos = vb::Trim(kohta.Suomennos);
    e.Kuvanumero = kohta.Kuvanumero;
    e.Tila = 0;
    Ääninumerot[c] = kohta.Äänenumero;
    bool hylätty = false;
    // Only accepted items are compared. Words match without regard to case or outer spaces, and
    // picture number 0 never counts as a duplicate.
    for (std::size_t i = 0; i < c && !hylätty; ++i) {
      const KuvasanakohdeTietue& aiempi = Kohteet[i];
      hylätty = vb::UCase(vb::Trim(aiempi.Sana)) == vb::UCase(e.Sana) ||
                (e.Kuvanumero != 0 && aiempi.Kuvanumero == e.Kuvanumero);
    }
    if (laji == 4 || laji == 5) {
      // Kind 4 takes at most 10 words without a picture and kind 5 at most 8; 12 pictured and 20
      // plain items in kind 4 give 22.
      if (e.Kuvanumero == 0 && ++sanoja > (laji == 4 ? 10 : 8)) hylätty = true;
    } else if (e.Kuvanumero == 0 && !e.Kuvateksti.contains(u'[')) {
      hylätty = true;
    }
    // Kohteita does not advance here, so the next candidate overwrites this slot.
    if (hylätty) {
      e.Sana.clear();
      e.Sanateksti.clear();
      e.Kuvateksti.clear();
      e.Kuvanumero = 0;
    } else {
      ++Kohteita;
    }
  }
  if (Kohteita < L) {
    const auto uusi = static_cast<std::size_t>(Kohteita) + 2;
    Kohteet.resize(uusi);
    Sanajärjestys.resize(uusi);
    Ääninumerot.resize(uusi);
  }
  Kuvia = 0;
}

// Gives null for an index outside Kohteet and for a slot whose Kohta is 0 or past the item list.
const KuvasanakohtaTietue* Kohteen_kohta(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Kohteet.size()) return nullptr;
  const auto k = static_cast<std::size_t>(Kohteet[static_cast<std::size_t>(i)].Kohta);
  return k >= 1 && k < Kuvasanakohdat.size() ? &Kuvasanakohdat[k] : nullptr;
}

}  // namespace lindro::mKuvasana
