/*
 * Fills the service points of the dictionary, toolbar, gap-fill, exercise and crossword windows
 * with functions from the menu, scoring and dictionary modules. One public call runs three private
 * steps, each assigning its own points, so their order among themselves is free, but the call must
 * come before a window uses a point. Nothing is looked up here: control passes through a point
 * only when a window calls it. The lambdas capture nothing, so they depend on no object's
 * lifetime; they adapt arguments where the two sides differ.
 */
#include "engine/windowtable/Harjoitusikkunoiden_palvelut.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/windows/Sanakirjan_avaus.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/menu/mOsuma_apu.h"
#include "engine/menu/mYhdistely_vihjeet.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "platform/forms/control.h"
#include "platform/forms/label.h"

namespace mHarjoitusikkunat {

namespace {

void Kytke_sanakirja() {
  namespace s = Sanakirjan_palvelut;
  s::Lukitse_harjoitusformi = [] { mYleisetTolp::Lukitse_harjoitusformi(); };
  s::Vapauta_harjoitusformi = [](std::int16_t tila) { mYleisetTolp::Vapauta_harjoitusformi(tila); };
  // The written return type hands out the flag itself, so reader and writer share one state; a
  // deduced type would be a plain bool, a copy.
  s::Apuikkuna_auki = []() -> bool& { return mYleisetTolp::Apuikkuna_auki; };
  s::Luo_työkaluvihjeet = [](platform::Form& ikkuna) { mYhdistely::Luo_työkaluvihjeet(ikkuna); };
  Palkin_palvelut::Avaa_sanakirja = mSanakirja::Avaa_sanakirja;
  Aukon_palvelut::Luo_työkaluvihjeet = [](platform::Form& ikkuna) { mYhdistely::Luo_työkaluvihjeet(ikkuna); };
  Aukon_palvelut::Avaa_sanakirja = [](const QString& sana, std::int32_t puoli, std::int32_t numero) {
    // The number must fit in 16 bits, since the cast keeps only the low ones: 70000 would arrive
    // as 4464.
    mSanakirja::Avaa_sanakirja(sana, puoli, static_cast<std::int16_t>(numero));
  };
}

void Kytke_harjoitusikkunat() {
  namespace p = Harjoitusikkunan_palvelut;
  p::Muodosta_tilarivi = mYhdistely::Muodosta_tilarivi;
  // The helper marks up its own copies; the window keeps its texts.
  p::Näytä_sanavihje = [](Palkki_ikkuna& ikkuna, const QString& sana, const QString& perusmuoto, const QString& vihje,
                          std::int16_t ratkaistu) {
    // Within this lambda the local p hides the namespace alias p.
    QString s = sana, p = perusmuoto, v = vihje;
    mYhdistely::Näytä_sanavihje(ikkuna, s, p, v, ratkaistu);
  };
  p::Näytä_kohtavihje = mYhdistely::Näytä_kohtavihje;
  p::Näytä_ohjeteksti = [](platform::Control& ohjain, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                           std::int16_t b, std::int16_t c) { mYhdistely::Näytä_ohjeteksti(ohjain, vihje, ratkaistu, a, b, c); };
  p::Luo_työkaluvihjeet = [](platform::Form& ikkuna) { mYhdistely::Luo_työkaluvihjeet(ikkuna); };
  p::Muodosta_aihevalikko = mYhdistely::Muodosta_aihevalikko;
  p::Hae_valittu_aihe = mYhdistely::Hae_valittu_aihe;
  p::Hae_sana_sanakirjasta = [](std::int32_t x, std::int32_t y, platform::Label& teksti) {
    // Whole coordinates pass into float exactly up to 16777216, far beyond a window's size.
    return mOsuma::Hae_sana_sanakirjasta(static_cast<float>(x), static_cast<float>(y), teksti);
  };
  // The window's two look-up hints steer the dictionary's search when the
  // word itself is no entry (the opening clears them when it is).
  p::Avaa_sanakirja = [](const QString& sana, std::int16_t tila, std::int16_t lippu, const QString& vihje1,
                         const QString& vihje2) {
    // Both hints are overwritten on each call, even by empty ones, and before the opening, whose
    // search reads them.
    mSanakirja::Yhteyssana1 = vihje1;
    mSanakirja::Yhteyssana2 = vihje2;
    mSanakirja::Avaa_sanakirja(sana, tila, lippu);
  };
}

void Kytke_ristikko() {
  namespace r = Ristikon_palvelut;
  r::Luo_työkaluvihjeet = [](platform::Form& ikkuna) { mYhdistely::Luo_työkaluvihjeet(ikkuna); };
  r::Muodosta_tilarivi = mYhdistely::Muodosta_tilarivi;
  r::Näytä_ohjeteksti = [](platform::Control& ohjain, const QString& vihje, std::int16_t ratkaistu) {
    // The crossword's point carries no a, b and c as the exercise windows' does, so zeros fill
    // those three places.
    mYhdistely::Näytä_ohjeteksti(ohjain, vihje, ratkaistu, 0, 0, 0);
  };
  r::Muodosta_aihevalikko = mYhdistely::Muodosta_aihevalikko;
  r::Hae_valittu_aihe = mYhdistely::Hae_valittu_aihe;
}

}  // namespace

void Kytke_kehyksen_palvelut() {
  Kytke_sanakirja();
  Kytke_harjoitusikkunat();
  Kytke_ristikko();
}

}  // namespace mHarjoitusikkunat
