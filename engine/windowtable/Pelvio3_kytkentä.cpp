#include "engine/windowtable/Pelvio3_kytkentä.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/dictation/mSanelu.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/Kytkentä.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/menu/Harjoitusikkunoiden_tiedot.h"
#include "engine/menu/Valikon_kulku.h"
#include "engine/menu/mOsuma_apu.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelun_avaus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/scoring/windows/mPisteytys_raportti.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Harjoitusikkunoiden_palvelut.h"
#include "engine/windowtable/Työpöydän_loppu.h"
#include "engine/wordhit/mOsuma.h"
#include "engine/wordhit/window/frmOsuma.h"
#include "engine/shell/mMain.h"
#include "platform/forms/desktopend.h"
#include "platform/forms/forms.h"
#include "platform/runtime/servicepoint.h"

#include <algorithm>

namespace Pelvio3_kytkentä {

namespace {

// The form is freed before the menu comes back, so the next exercise loads
// a fresh one.
template <class Ikkuna>
void Näytä_modaalisena(const HarjoitusKohtaTietue&) {
  platform::forms::Load<Ikkuna>().Show(1);
  platform::forms::collectUnloaded();
}

// The word-hit window takes its exercise and its sentence mode from the cell.
void Näytä_osuma(const HarjoitusKohtaTietue& kohta) {
  mOsuma::Osumanumero = mHarjoitukset::Nykyinen_harjoitus;
  mOsuma::Lausetila = mOsuma::Lausetila_lajista(kohta.Alityyppi);
  Näytä_modaalisena<frmOsuma>(kohta);
}

// Matching, dictation and the crossword load the exercise whose number the
// launcher gives them; their previous and next buttons change only that.
void Näytä_yhdistely(const HarjoitusKohtaTietue& kohta) {
  mYhdistely::Harjoitusnumero = mHarjoitukset::Nykyinen_harjoitus;
  Näytä_modaalisena<frmYhdistely>(kohta);
}

void Näytä_sanelu(const HarjoitusKohtaTietue& kohta) {
  mSanelu::Harjoitusnumero = mHarjoitukset::Nykyinen_harjoitus;
  Näytä_modaalisena<frmSanelu>(kohta);
}

void Näytä_ristikko(const HarjoitusKohtaTietue& kohta) {
  mIsoristikko::Ristikon_harjoitus = mHarjoitukset::Nykyinen_harjoitus;
  Näytä_modaalisena<frmIsoristikko>(kohta);
}

// The exercise windows by type, shown modally by the launcher.
void Rekisteröi_harjoitusikkunat() {
  using namespace Harjoitustyyppi;
  using mValikkoMain::Rekisteröi_harjoitusikkuna;
  mValikkoMain::Harjoitusikkunat = {};
  Rekisteröi_harjoitusikkuna(Osuma, Näytä_osuma);
  Rekisteröi_harjoitusikkuna(Ristikko, Näytä_ristikko);
  Rekisteröi_harjoitusikkuna(Kuuntelu, Näytä_sanelu);
  Rekisteröi_harjoitusikkuna(Järjestys, mSijoittelu::Näytä_sijoittelu);
  Rekisteröi_harjoitusikkuna(Yhdistely, Näytä_yhdistely);
  for (std::int16_t tyyppi = Aukko; tyyppi <= Sääntö; ++tyyppi)
    Rekisteröi_harjoitusikkuna(tyyppi, Näytä_modaalisena<FrmAukko>);
}

// The grammar-topic references of the running exercise, by type, for the
// frame's topic popups: entry j of the list of item `kohta` (an index into
// the module's own item table), or of the whole exercise when kohta < 0.
const TekstipariTietue* Alkio(const std::vector<TekstipariTietue>& aiheet, std::int16_t j) {
  return j >= 0 && std::size_t(j) < aiheet.size() ? &aiheet[std::size_t(j)] : nullptr;
}

const TekstipariTietue* Alkio(const Tietuetaulukko<TekstipariTietue>& aiheet, std::int16_t j) {
  return aiheet.Onko(j) ? &aiheet[j] : nullptr;
}

// Entry j of the exercise's list, or of item kohta's list (`aiheet` gives
// it, nullptr for no such item).
template <class Tehtävän, class Kohdan>
const TekstipariTietue* Viite(std::int16_t kohta, std::int16_t j, const Tehtävän& tehtävän, Kohdan aiheet) {
  if (kohta < 0) return Alkio(tehtävän, j);
  const auto* lista = aiheet(kohta);
  return lista ? Alkio(*lista, j) : nullptr;
}

// Item kohta of a table, or nullptr.
template <class Kohta>
const Kohta* Kohdassa(const std::vector<Kohta>& kohdat, std::int16_t kohta) {
  return kohta >= 0 && std::size_t(kohta) < kohdat.size() ? &kohdat[std::size_t(kohta)] : nullptr;
}

// The list of an item of the table, by its member.
template <class Kohta, class Lista>
auto Kohdan_aiheet(const std::vector<Kohta>& kohdat, Lista Kohta::*aiheet) {
  return [&kohdat, aiheet](std::int16_t k) -> const Lista* {
    const Kohta* kohta = Kohdassa(kohdat, k);
    return kohta ? &(kohta->*aiheet) : nullptr;
  };
}

// Word hit: item `kohta` is a target slot, which names its item.
const TekstipariTietue* Osuman_aihe(std::int16_t kohta, std::int16_t j) {
  const OsumaharjoitusTietue& o = mOsuma::Osumaharjoitus;
  if (kohta >= 0) {
    if (kohta >= mOsuma::Kohdepaikkoja) return nullptr;
    // Item 0 is the empty record.
    kohta = std::max<std::int16_t>(0, mOsuma::Osumakohteet[std::size_t(kohta)].Kohta);
  }
  return Viite(kohta, j, o.Aiheet, Kohdan_aiheet(o.Kohdat, &OsumakohtaTietue::Aiheet));
}

// Crossword: an entry of the word list. Dictation, placement and matching:
// an item of the module's item table.
const TekstipariTietue* Ristikon_aihe(std::int16_t kohta, std::int16_t j) {
  return Viite(kohta, j, mIsoristikko::Ristikon_aiheet,
               Kohdan_aiheet(mIsoristikko::Sanaluettelo, &RistikonSanaTietue::Aiheet));
}

const TekstipariTietue* Sanelun_aihe(std::int16_t kohta, std::int16_t j) {
  return Viite(kohta, j, mSanelu::Harjoituksen_aiheet, Kohdan_aiheet(mSanelu::Sanelukohdat, &SanelukohtaTietue::Aiheet));
}

const TekstipariTietue* Sijoittelun_aihe(std::int16_t kohta, std::int16_t j) {
  return Viite(kohta, j, mSijoittelu::Harjoituksen_aiheet,
               Kohdan_aiheet(mSijoittelu::Kohdat, &SijoittelukohtaTietue::Aiheet));
}

const TekstipariTietue* Yhdistelyn_aihe(std::int16_t kohta, std::int16_t j) {
  return Viite(kohta, j, mYhdistely::Aiheet,
               Kohdan_aiheet(mYhdistely::Yhdistelykohdat, &YhdistelykohtaTietue::Kohdan_aiheet));
}

void Kytke_harjoitusten_tiedot() {
  namespace t = Harjoitusikkunoiden_tiedot;
  using namespace Harjoitustyyppi;
  t::Aiheviitteet_tyypeittäin[Osuma] = Osuman_aihe;
  t::Aiheviitteet_tyypeittäin[Ristikko] = Ristikon_aihe;
  t::Aiheviitteet_tyypeittäin[Kuuntelu] = Sanelun_aihe;
  t::Aiheviitteet_tyypeittäin[Järjestys] = Sijoittelun_aihe;
  t::Aiheviitteet_tyypeittäin[Yhdistely] = Yhdistelyn_aihe;
  t::Osuman_pelitila = [] { return mOsuma::Ohjetila; };
  t::Sanelulaji = [] { return mSanelu::Sanelutapa; };
  // The crossword's previous and next load the theme's picture under the grid.
  Ristikon_palvelut::Lataa_tyhjä_kuva = [](platform::PictureBox& kuva) { mOsuma::Lataa_teemakuva(kuva); };
}

// What the settings window lists and the textbook link starts with.
void Kytke_asetukset_ja_kirjalinkki() {
  mAsetukset::Ikkunan_palvelut.Taustakuvien_nimet = [] {
    QStringList nimet;
    const auto& lista = mKirjautuminen::Taustakuvalista;
    for (std::size_t i = 1; i < lista.size(); ++i) nimet << lista[i].Nimi;
    return nimet;
  };
  mSendMessage::Aseta_tunnusten_lähde([] {
    const auto& [nimi, salasana] = mMain::Kirjautumisen_tunnukset();
    return mSendMessage::Oppilaan_tunnukset{nimi, salasana};
  });
}

}  // namespace

void Kytke() {
  platform::setServiceProgram("pelvio3");
  mTuote::Nykyinen = Tuote::Pelvio3;

  // The flow's steps: login window, menu module, bars and main menu.
  mKirjautuminen::Kytke_kulkuun();
  mValikkoMain::Kytke_kulkuun();
  // The pupil records for the scoring, the bars for the modules below them.
  mKirjautuminen::Kytke_palvelut();
  mVxPalkkiKoodi::Kytke_palvelut();
  // The end feedback and the progress report.
  mPisteytys::Kytke_loppupalaute();
  mPisteytys::Kytke_raportti();
  // The help pages, the feedback window and the rule presentation; the
  // exercise frame's helpers, the dictionary and the window lock.
  mApu::Kytke_palvelut();
  mHarjoitusikkunat::Kytke_kehyksen_palvelut();
  Rekisteröi_harjoitusikkunat();
  // The running exercise's topics and modes for the frame's helpers.
  Kytke_harjoitusten_tiedot();
  Kytke_asetukset_ja_kirjalinkki();
  // The rule presentation's choices are the pupil's: her session takes them.
  mKirjautuminen::Istunnon_päätökset.push_back(mSääntö::Unohda_valinnat);

  // The platform's sound devices for the whole run (once); sound and
  // recording are switched off at start when the machine has no device.
  static const bool äänet = [] {
    mSounds::Ota_äänilaitteet_käyttöön();
    return true;
  }();
  (void)äänet;
  // A log-out or shut-down of the desktop ends the program as the close of
  // the window on show does once answered: from the main menu the pupil's
  // data saved, a finished exercise's result with it, the textbook told to
  // quit; from the login window nothing saved.
  platform::endWithDesktop(Työpöydän_loppu::Lopeta);
}

void Kirjaa_puuttuva_palvelu(const char* nimi) {
  mOppilastiedot::Kirjaa_ohjelmavirhe(QStringLiteral("puuttuva palvelu\t") + QString::fromUtf8(nimi));
}

}  // namespace Pelvio3_kytkentä
