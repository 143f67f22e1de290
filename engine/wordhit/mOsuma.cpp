// The word-hit game's loader: the exercise's items, the shuffle and the
// draw of the target slots, and the score slots sized for the list.
#include "engine/wordhit/mOsuma.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <cmath>
#include <limits>

namespace vb = platform::vb;

namespace mOsuma {

namespace {

// Val of a sound-number text as a 16-bit number; out of range gives 0 so
// that a broken file cannot stop the game.
std::int16_t Numero(const QString& teksti) {
  const double v = std::nearbyint(vb::Val(teksti));
  // Tested before the cast, since converting a double outside the 16-bit range is undefined. A
  // text of 40000 gives 0.
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(v);
}

std::vector<TekstipariTietue> Parit(const Tietuetaulukko<TekstipariTietue>& t) { return t.Alkiot; }

// Sentence items take their text, hint and sound from Tehtäväteksti and leave Lisäteksti empty;
// word items take them from row 0. The remaining fields come from the same places for both.
OsumakohtaTietue Kohta(const TehtäväTietue& t, bool lauseet) {
  OsumakohtaTietue k;
  if (lauseet) {
    k.Teksti = t.Tehtäväteksti.Teksti1;
    k.Vihje = t.Tehtäväteksti.Teksti3;
    k.Äänitunnus = Numero(t.Tehtäväteksti.Teksti4);
  } else if (t.Rivit.Onko(0)) {
    // A word item without rows stays an item with no text: it keeps its
    // score slot but is never drawn as a target.
    const TehtäväriviTietue& rivi = t.Rivit[0];
    k.Teksti = rivi.Teksti1;
    k.Vihje = rivi.Teksti2;
    k.Äänitunnus = Numero(rivi.Teksti4);
    k.Lisäteksti = rivi.Teksti5;
  }
  k.Suomennos = t.Teksti;
  k.Kuvanumero = t.Luku1;
  k.Kohdelaji = t.Luku3;
  k.Lippu = t.Pisteytysmerkki;
  k.Aiheet = Parit(t.Parit);
  return k;
}

// l is the item's place in the shuffled Kohdat, counted from 1, so a filled slot never has Kohta
// 0. Tila and Vaihda_kuva start at 0, meaning not placed yet.
OsumakohdeTietue Kohde(const OsumakohtaTietue& k, std::int16_t l) {
  OsumakohdeTietue s;
  s.Kohta = l;
  s.Teksti = k.Teksti;
  s.Suomennos = k.Suomennos;
  s.Kuvanumero = k.Kuvanumero;
  s.Äänitunnus = k.Äänitunnus;
  s.Lisäteksti = k.Lisäteksti;
  s.Vihje = k.Vihje;
  return s;
}

// Either match is enough: two slots with one picture or one text would give a question two right
// answers. Case and outer spaces do not count, so " Talo" equals "talo".
bool Sama(const OsumakohdeTietue& a, const OsumakohdeTietue& b) {
  return vb::UCase(vb::Trim(a.Teksti)) == vb::UCase(vb::Trim(b.Teksti)) || a.Kuvanumero == b.Kuvanumero;
}

}  // namespace

void Alusta_osuma() {
  // Both lists keep one blank entry at index 0, so that items are numbered from 1 and the item
  // count is the size less one.
  Osumaharjoitus = {};
  Osumaharjoitus.Aiheet.assign(1, {});
  Osumaharjoitus.Kohdat.assign(1, {});
}

bool Lue_osumaharjoitus(bool valinta) {
  // Emptied before the type check, so a refused exercise leaves no items behind, while the slots
  // keep their earlier contents.
  Alusta_osuma();
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  if (vb::LCase(h.Otsikko.Tyyppinimi) != QStringLiteral("osuma")) return false;
  OsumaharjoitusTietue& o = Osumaharjoitus;
  o.Aiheet = Parit(h.Otsikko.Aiheet);
  if (o.Aiheet.empty()) o.Aiheet.assign(1, {});
  o.Aihe = h.Otsikko.Teksti2;
  o.Teksti2 = h.Otsikko.Teksti3;
  o.Ohjeteksti = h.Otsikko.Teksti10;
  o.Luku1 = h.Otsikko.Luku5;
  o.Luku2 = h.Otsikko.Luku4;
  const bool lauseet = vb::LCase(h.Otsikko.Tyyppiteksti) == QStringLiteral("lauseosuma");
  // With valinta false, selector 1 is dropped and 0 can become a target; with true it is the other
  // way round. An item with another selector, such as 2, stays in the list and is counted in n but
  // is never drawn.
  const std::int16_t pois = valinta ? 0 : 1, kohde = valinta ? 1 : 0;
  for (int i = 1; i <= h.Tehtävät.Yläraja(); ++i) {
    if (!h.Tehtävät.Onko(i)) continue;
    const TehtäväTietue& t = h.Tehtävät[i];
    if (t.Luku3 == pois) continue;
    o.Kohdat.push_back(Kohta(t, lauseet));
  }
  const auto n = static_cast<std::int16_t>(o.Kohdat.size() - 1);
  // Has to come before the draw: the loop below takes items in list order, so the shuffle alone
  // makes the choice random. Slots also store positions in the shuffled list.
  Sekoita_osumakohdat();

  Osumakohteet = {};
  Osumakohteita = 0;
  // Stops once 15 slots are filled, so the last of the 16 places stays empty. Fewer are filled
  // when the list runs out of suitable items.
  for (std::int16_t l = 1; l <= n && Osumakohteita <= 14; ++l) {
    const OsumakohtaTietue& k = o.Kohdat[std::size_t(l)];
    if (k.Kohdelaji != kohde || k.Teksti.isEmpty()) continue;
    OsumakohdeTietue uusi = Kohde(k, l);
    bool toistuu = false;
    // Compares with the slots chosen so far, so the first of two equal items in shuffled order
    // wins.
    for (int j = 0; j < Osumakohteita && !toistuu; ++j) toistuu = Sama(Osumakohteet[std::size_t(j)], uusi);
    if (toistuu) continue;
    Osumakohteet[std::size_t(Osumakohteita)] = uusi;
    ++Osumakohteita;
  }
  if (Päivitä_tilarivi) Päivitä_tilarivi();
  // A list with no item gets only slot 0 and no share (no division by 0).
  mYleisetTolp::Alusta_pistepaikat(n);
  return true;
}

// Draws a permutation by trying numbers until an unused one comes up. For n = 3 a draw gives 0..3;
// 0 and numbers already used are drawn again. Entry 0 keeps its place.
void Sekoita_osumakohdat() {
  vb::Randomize();
  std::vector<OsumakohtaTietue>& kohdat = Osumaharjoitus.Kohdat;
  const int n = static_cast<int>(kohdat.size()) - 1;
  // Covers an empty list as well, where n is -1, and a single item, which has nothing to change
  // places with.
  if (n < 2) return;
  std::vector<int> p(std::size_t(n) + 1, 0);
  std::vector<bool> käytetty(std::size_t(n) + 1, false);
  for (int i = 1; i <= n; ++i) {
    int r = 0;
    do {
      r = static_cast<int>(vb::Rnd() * static_cast<float>(n + 1));
    } while (r < 1 || r > n || käytetty[std::size_t(r)]);
    käytetty[std::size_t(r)] = true;
    p[std::size_t(i)] = r;
  }
  // Filled aside because the permutation reads old positions; writing into kohdat directly would
  // overwrite items not yet copied.
  std::vector<OsumakohtaTietue> uusi(kohdat.size());
  uusi[0] = kohdat[0];
  for (int i = 1; i <= n; ++i) uusi[std::size_t(i)] = kohdat[std::size_t(p[std::size_t(i)])];
  kohdat = std::move(uusi);
}

// Unlike Alusta_osuma, this also empties the slots, returns Ohjetila to the text state and
// detaches the window's status callback, so a window has to set it again afterwards.
void Nollaa() {
  Alusta_osuma();
  Osumakohteet = {};
  Osumakohteita = 0;
  Osumanumero = 0;
  Lausetila = false;
  Ohjetila = Tekstitila;
  Siirtoajastin = 0;
  Siirto_käynnissä = false;
  Loppupalaute_odottaa = false;
  Päivitä_tilarivi = nullptr;
}

}  // namespace mOsuma
