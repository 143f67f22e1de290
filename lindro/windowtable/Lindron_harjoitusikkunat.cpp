#include "lindro/windowtable/Lindron_harjoitusikkunat.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/windowtable/Harjoitusikkunoiden_palvelut.h"
#include "lindro/course/frmPäävalikko.h"
#include "lindro/course/mApu.h"
#include "lindro/course/mApu_näytön_ohje.h"
#include "lindro/dialogue/mDialogi.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/mPiilosana.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "lindro/games/window/frmPiilosana.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/listening/window/Frmkummankuulet.h"
#include "lindro/pictureword/mKuvasana.h"
#include "lindro/pictureword/window/frmKuvasana.h"
#include "platform/forms/forms.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Lindro::Harjoitusikkunat {

namespace {

// The form is freed before the menu comes back, so the next exercise loads
// a fresh one.
template <class Ikkuna>
void Näytä_modaalisena() {
  platform::forms::Load<Ikkuna>().Show(1);
  platform::forms::collectUnloaded();
}

template <class Ikkuna>
auto Avaus() {
  return [](const HarjoitusKohtaTietue&) { Näytä_modaalisena<Ikkuna>(); };
}

// The window with the exercise number the launcher left current.
template <class Ikkuna>
auto Avaus_numerolla(std::int16_t& numero) {
  return [&numero](const HarjoitusKohtaTietue&) {
    numero = mHarjoitukset::Nykyinen_harjoitus;
    Näytä_modaalisena<Ikkuna>();
  };
}

// Whether the pupil at the machine has been told that it plays no sound,
// and whether the window opening now tells it.
bool Äänettömyys_kerrottu = false;
bool Kerrotaan_avautuessa = false;

// An exercise that is heard rather than read: on a machine with no sound
// output each pupil is told once how the answers can still be found.
// Told once its window is up, before its screen help (Näytön_ohje): the
// letters the pupil types as the exercise opens are the exercise's, and a
// window coming up over it in that moment gives them to its first box.
template <class Avaaja, class Kuunneltava>
auto Kuunteluna(Avaaja avaus, Kuunneltava kuunneltava) {
  return [avaus, kuunneltava](const HarjoitusKohtaTietue& kohta) {
    Kerrotaan_avautuessa = mSounds::Ei_toistolaitetta != 0 && !Äänettömyys_kerrottu && kuunneltava();
    avaus(kohta);
    Kerrotaan_avautuessa = false;
  };
}

// The screen help an exercise window opens with, after the notice when it
// is due.
void Näytön_ohje() {
  if (std::exchange(Kerrotaan_avautuessa, false)) Äänettömyys_kerrottu = Äänetön_kone::Kerro();
  Lindro::mApu::Näytä_näytön_ohje();
}

bool Lajeissa(std::initializer_list<std::int16_t> lajit) {
  return std::find(lajit.begin(), lajit.end(), mHarjoitukset::Nykyinen_alityyppi) != lajit.end();
}

template <class... Ikkunat>
void Sulje() {
  (platform::forms::Unload<Ikkunat>(), ...);
}

// What the matching and dictation windows hand over, in the fields of
// Lindro's page.
Lindro::ApusivuTietue Lindron_apusivu(const Apusivun_tiedot& t) {
  Lindro::ApusivuTietue s;
  s.Oikea_ratkaisu = t.Ratkaisu;
  s.Äänen_numero = t.Ratkaisun_ääni;
  s.Oikeat_ratkaisut = t.Ratkaisut;
  s.Ratkaisujen_äänet = t.Ratkaisujen_äänet;
  s.Suomennos = t.Suomennos;
  s.Kuvanumero = t.Kuvanumero;
  s.Taivutusmuoto1 = t.Vihjeet.first;
  s.Taivutusmuoto2 = t.Vihjeet.second;
  s.Lisävihje1 = t.Lisävihje;
  s.Lisävihje2 = t.Lisävihje2;
  s.Vaihtoehtoiset_ratkaisut = t.Vaihtoehdot;
  s.Muu_teksti = t.Lisäteksti;
  // The comprehension's question and the dialogue line's hint.
  if (!t.Kysymys.isEmpty()) s.Vihje = t.Kysymys;
  return s;
}

// The crossword's word at the cursor on Lindro's crossword page: the word
// with its clip, its clue as the translation, its extra hint and picture,
// and its alternatives.
Lindro::ApusivuTietue Lindron_ristikkosivu(const Ristikon_palvelut::Apusivun_tiedot& t) {
  Lindro::ApusivuTietue s;
  s.Oikea_ratkaisu = t.Ratkaisut.value(0);
  s.Oikeat_ratkaisut = t.Ratkaisut;
  s.Äänen_numero = t.Ratkaisujen_äänet.empty() ? std::int16_t{0} : t.Ratkaisujen_äänet.front();
  s.Ratkaisujen_äänet = t.Ratkaisujen_äänet;
  s.Suomennos = t.Suomennokset.value(0);
  s.Kuvanumero = t.Apukuva;
  s.Lisävihje1 = t.Lisävihje;
  s.Vaihtoehtoiset_ratkaisut = t.Vaihtoehdot;
  s.Vaihtoehtojen_äänet = t.Vaihtoehtojen_äänet;
  return s;
}

void Kytke_apusivut() {
  mPisteytys::Lataa_palauteikkuna = []() -> Palauteikkuna& { return platform::forms::Load<frmPalaute>(); };
  Harjoitusikkunan_palvelut::Näytä_apusivu = [](const Apusivun_tiedot& tiedot) {
    Lindro::mApu::Apusivun_tiedot = Lindron_apusivu(tiedot);
    Lindro::mApu::Näytä_apusivu();
  };
  Ristikon_palvelut::Näytä_apusivu = [](const Ristikon_palvelut::Apusivun_tiedot& tiedot) {
    Lindro::mApu::Apusivun_tiedot = Lindron_ristikkosivu(tiedot);
    Lindro::mApu::Näytä_apusivu();
  };
  Ristikon_palvelut::Näytä_näytön_ohje = Lindro::mApu::Näytä_näytön_ohje;
  Aukon_palvelut::Näytä_aukon_apusivu = [](std::int16_t kohta, const QString&, const QString& ennen,
                                           const QString& jälkeen) {
    Lindro::mApu::Näytä_aukon_apusivu(kohta, ennen, jälkeen);
  };
}

}  // namespace

void Rekisteröi() {
  using namespace Harjoitustyyppi;
  using mValikkoMain::Rekisteröi_harjoitusikkuna;
  Äänettömyys_kerrottu = false;
  Kerrotaan_avautuessa = false;
  Rekisteröi_harjoitusikkuna(Ristikko, Avaus_numerolla<frmIsoristikko>(mIsoristikko::Ristikon_harjoitus));
  // Every dictation kind plays what the pupil writes or looks for (kind 4
  // names the picture to pick only by its word).
  Rekisteröi_harjoitusikkuna(
      Kuuntelu, Kuunteluna(Avaus_numerolla<lindro::frmSanelu>(lindro::mSanelu::Harjoituksen_numero),
                           [] { return Lajeissa({1, 2, 3, 4}); }));
  Rekisteröi_harjoitusikkuna(Yhdistely, Avaus_numerolla<frmYhdistely>(mYhdistely::Harjoitusnumero));
  for (std::int16_t tyyppi = Aukko; tyyppi <= Sääntö; ++tyyppi) Rekisteröi_harjoitusikkuna(tyyppi, Avaus<FrmAukko>());
  // Picture-word kind 3 begins with a listening step.
  Rekisteröi_harjoitusikkuna(
      Kuvasana, Kuunteluna(Avaus_numerolla<lindro::frmKuvasana>(lindro::mKuvasana::Harjoituksen_numero),
                           [] { return Lajeissa({3}); }));
  Rekisteröi_harjoitusikkuna(Piilosana, Avaus_numerolla<lindro::frmPiilosana>(::mPiilosana::Harjoitusindeksi));
  Rekisteröi_harjoitusikkuna(Isokuva, Avaus<lindro::frmIsokuva>());
  Rekisteröi_harjoitusikkuna(Kumman_kuulet, Kuunteluna(Avaus<Frmkummankuulet>(), [] { return true; }));
  // The typed dialogue (kind 1) is heard and written; the choices of the
  // others are read.
  Rekisteröi_harjoitusikkuna(
      Dialogi, Kuunteluna(Avaus_numerolla<frmDialogi>(mDialogi::Harjoitusnumero), [] { return Lajeissa({1}); }));
  // Comprehension kind 2 is heard, with no text.
  Rekisteröi_harjoitusikkuna(LK_ymmärtäminen, Kuunteluna(Avaus<FrmYmmärtäminen>(), [] { return Lajeissa({2}); }));
  Lindro::Näytä_nopeuspeli = &Näytä_modaalisena<lindro::frmNopeuspeli>;
  // The end-of-exercise timer's tick, once the last clip has been heard.
  mSounds::Aseta_lopetuspalaute(Kirjaa_loppunut_harjoitus);
  mSounds::Aseta_harjoitusikkunoiden_sulkeminen(
      Sulje<FrmAukko, frmIsoristikko, Frmkummankuulet, FrmYmmärtäminen, lindro::frmKuvasana, lindro::frmPiilosana,
            lindro::frmSanelu, frmYhdistely, lindro::frmIsokuva, frmDialogi>);
}

void Unohda_äänettömyyden_ilmoitus() { Äänettömyys_kerrottu = false; }

void Kirjaa_loppunut_harjoitus() {
  mYleisetTolp::Harjoitus_päättyi();
  mPisteytys::Näytä_loppupalaute(true);
}

void Kytke_palvelut() {
  mHarjoitusikkunat::Kytke_kehyksen_palvelut();
  Kytke_apusivut();
  // The course's screen help, with the no-sound notice of a heard exercise.
  Palkin_palvelut::Näytä_näytön_ohje = Näytön_ohje;
}

}  // namespace Lindro::Harjoitusikkunat
