// Pelvio3 on its demo data with its real exercise windows, from the
// program's own wiring: from the login to the main menu, into an exercise,
// its clips played from the demo's clip files, and back to the menu.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/dictation/Sanelun_tarkistus.h"
#include "engine/dictation/mSanelu.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/run/basAukko_tilat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/pages/mApu.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/wordhit/window/frmOsuma.h"
#include "engine/windowtable/Demoaskeleet.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"

#include "platform/files/filereads.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/twips.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testprinters.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using demoaskel::Demoharjoitus;
using demoaskel::Ikkunoiden_harjoitukset;
using demoaskel::Valikkopolku;

TEST_F(Demokulku, lausesanelu_soittaa_lauseensa_ja_palaa_valikkoon) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const QString polku = mValikkoMain::Valikkopolku(7);
  ASSERT_FALSE(polku.isEmpty()) << "the demo menu lists the sentence dictation";
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));

  bool ikkuna_näkyi = false;
  std::vector<platform::sound::PlaybackEvent> soitetut;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* sanelu = dynamic_cast<frmSanelu*>(&lomake);
    if (!sanelu) return;
    ikkuna_näkyi = sanelu->Visible();
    sanelu->TimerFocus.fire();
    äänet.nielu.clear();
    sanelu->ppKuuntelu();
    äänet.kello.advance(5000);
    soitetut = äänet.nielu.started();
    sanelu->ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);

  EXPECT_TRUE(ikkuna_näkyi);
  ASSERT_FALSE(soitetut.empty());
  const auto& leike = soitetut.front();
  EXPECT_TRUE(leike.source.contains(u"Aanet"_s, Qt::CaseInsensitive)) << leike.source.toStdString();
  EXPECT_LT(leike.fromMs, leike.toMs);
  // The menu is back with its own toolbar.
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmSanelu>(), nullptr);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

// Every exercise of the demo menu opens in the window of its type, with its
// pictures and texts found (an unexpected message box fails the test), and
// its back button brings the menu back. Matching, dictation and the
// crossword got the exercise's number from the launcher.
class Demoharjoitukset : public Demokulku, public testing::WithParamInterface<Demoharjoitus> {};

TEST_P(Demoharjoitukset, avautuu_ikkunaansa_ja_palaa_valikkoon) {
  const Demoharjoitus h = GetParam();
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(Valikkopolku(h)));

  // The screen help of the menu and of every exercise window has a text.
  EXPECT_FALSE(mApu::Näytön_ohjeen_teksti(mHarjoitukset::Nykyinen_tyyppi, mHarjoitukset::Nykyinen_alityyppi).isEmpty())
      << "main menu";
  QString avautui, näytön_ohje;
  std::int16_t harjoitus = -1, ikkunan_numero = -1;
  QSize koko, työpöydän_jälkeen;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    // A desktop that shrinks the window (a resize key, Alt and a drag) is
    // refused: its bars and back button stay on the screen.
    koko = lomake.widget()->size();
    lomake.widget()->resize(koko / 2);
    työpöydän_jälkeen = lomake.widget()->size();
    harjoitus = mHarjoitukset::Nykyinen_harjoitus;
    näytön_ohje = mApu::Näytön_ohjeen_teksti(mHarjoitukset::Nykyinen_tyyppi, mHarjoitukset::Nykyinen_alityyppi);
    if (avautui == u"frmYhdistely"_s) ikkunan_numero = mYhdistely::Harjoitusnumero;
    if (avautui == u"frmSanelu"_s) ikkunan_numero = mSanelu::Harjoitusnumero;
    if (avautui == u"frmIsoristikko"_s) ikkunan_numero = mIsoristikko::Ristikon_harjoitus;
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromLatin1(h.ikkuna));
  EXPECT_EQ(koko, QSize(platform::Screen::WidthPixels(), platform::Screen::HeightPixels())) << h.ikkuna;
  EXPECT_EQ(työpöydän_jälkeen, koko) << h.ikkuna;
  EXPECT_FALSE(näytön_ohje.isEmpty()) << h.ikkuna;
  EXPECT_EQ(sääntö_näkyi, h.numero == 14) << "only the rule exercise presents its rule first";
  if (ikkunan_numero != -1) {
    EXPECT_GT(harjoitus, 0);
    EXPECT_EQ(ikkunan_numero, harjoitus);
  }
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
}

// Every exercise of the demo menu and the window it opens in.
const Demoharjoitus Demovalikko[] = {
    {1, "FrmAukko"},        {2, "FrmAukko"},        {3, "FrmAukko"},  {4, "FrmAukko"},  {5, "frmYhdistely"},
    {6, "frmSijoittelu"},   {7, "frmSanelu"},       {8, "frmOsuma"},  {9, "frmIsoristikko"},
    {10, "FrmAukko", 1},    {10, "FrmAukko", 2},    {10, "FrmAukko", 3},
    {11, "FrmAukko"},       {12, "FrmAukko"}, {13, "FrmAukko"}, {14, "FrmAukko"},
    {15, "frmSanelu"}};
std::string Harjoituksen_nimi(const testing::TestParamInfo<Demoharjoitus>& i) {
  return "harjoitus_" + std::to_string(i.param.numero) + (i.param.osa ? "_" + std::to_string(i.param.osa) : "");
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Demoharjoitukset, testing::ValuesIn(Demovalikko), Harjoituksen_nimi);

// A new pupil's first steps in every exercise of the demo menu: the window
// stands between its bars with its items on the screen, a wrong answer
// shows the set's wrong colour and charges an error, a right one the right
// colour and points, and the back button stores the result in the pupil's
// file. A message box that nobody expected fails the test.
class Demoaskeleet : public Demokulku, public testing::WithParamInterface<Demoharjoitus> {
protected:
  // How the pupil leaves the exercise: its back button.
  virtual void Poistu(platform::Form& lomake) { dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa(); }
  void Väärä_ja_oikea_vastaus_ja_tulos_tallentuu();
};

// A close from the desktop (the title bar's X, Alt+F4) leaves an exercise
// as its back button does: the run ends and is stored.
class Demoaskeleet_työpöydältä : public Demoaskeleet {
protected:
  void Poistu(platform::Form& lomake) override { lomake.widget()->close(); }
};

TEST_P(Demoaskeleet, väärä_ja_oikea_vastaus_ja_tulos_tallentuu) { Väärä_ja_oikea_vastaus_ja_tulos_tallentuu(); }
TEST_P(Demoaskeleet_työpöydältä, väärä_ja_oikea_vastaus_ja_tulos_tallentuu) {
  Väärä_ja_oikea_vastaus_ja_tulos_tallentuu();
}

void Demoaskeleet::Väärä_ja_oikea_vastaus_ja_tulos_tallentuu() {
  using namespace demoaskel;
  const Demoharjoitus h = GetParam();
  mMain::Main();
  Kirjaudu_uutena(u"aino"_s, u"kissa"_s);
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(Valikkopolku(h)));
  // The end feedback, when the run shows one, is closed at once.
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });

  QString avautui;
  Askeleet t;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    auto& palkit = dynamic_cast<Palkki_ikkuna&>(lomake);
    // Both bars are there, the caption bar on top and the buttons at the foot.
    const QRect ylä = Paikka_ikkunassa(palkit.Otsikkopalkki()), ala = Paikka_ikkunassa(palkit.Painikepalkki());
    const QSize koko = lomake.widget()->size();
    EXPECT_TRUE(palkit.Otsikkopalkki().Visible());
    EXPECT_TRUE(palkit.Painikepalkki().Visible());
    EXPECT_GT(ylä.height(), 0);
    EXPECT_GT(ala.height(), 0);
    EXPECT_EQ(ylä.top(), 0);
    EXPECT_NEAR(ala.bottom() + 1, koko.height(), 1);
    t = Vastaa(lomake);
    // The item stands on the screen between the bars.
    if (t.kohde) {
      const QRect r = Paikka_ikkunassa(*t.kohde);
      EXPECT_TRUE(t.kohde->Visible());
      EXPECT_GE(r.top(), ylä.bottom()) << r.top();
      EXPECT_LE(r.top(), ala.top()) << r.top();
      EXPECT_GT(r.width(), 0);
      EXPECT_LE(r.right(), koko.width());
    }
    Poistu(lomake);
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromLatin1(h.ikkuna));
  // Every window of the menu opens with its items.
  ASSERT_NE(t.kohde, nullptr) << h.ikkuna << " opened without its items";
  // A wrong answer: an error, no points, the wrong colour (never the right one).
  EXPECT_GE(t.väärä.virheet, 1);
  if (!t.kirjaimittain) {
    EXPECT_LE(t.väärä.pisteet, 0.0f);
  }
  EXPECT_NE(t.väärän_väri, t.oikean_väri);
  if (t.väärä.väri) {
    EXPECT_EQ(*t.väärä.väri, t.väärän_väri);
  }
  // A right one: points and no error.
  EXPECT_EQ(t.oikea.virheet, 0);
  EXPECT_GT(t.oikea.pisteet, 0.0f);
  if (t.oikea.väri && t.oikean_väri != -1) {
    EXPECT_EQ(*t.oikea.väri, t.oikean_väri);
  }
  // Back in the menu; the run is in the pupil's file.
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
  const auto tavut = platform::readWholeFile(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_TRUE(tavut);
  const OppilastuloksetTietue tallennettu = Oppilastulostiedosto::Lue(*tavut);
  ASSERT_LT(std::size_t(h.numero), tallennettu.Suorituskerrat.size());
  EXPECT_EQ(tallennettu.Suorituskerrat[std::size_t(h.numero)], 1);
  EXPECT_GT(tallennettu.Harjoitustulokset[std::size_t(h.numero)], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Demoaskeleet, testing::ValuesIn(Demovalikko), Harjoituksen_nimi);

// The print buttons of a gap-fill exercise and of the progress report on a
// machine without a printer: the dialog starts on a PDF file, the box says
// where the print went, and a cancelled dialog prints and says nothing.
TEST_F(Demokulku, tulosteet_ilman_kirjoitinta_tallentuvat_pdf_tiedostoiksi) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  auto& laatikot = testsupport::boxes();
  // Cancel, then print; the pages of the file the box named (-1 for none).
  const auto peru_ja_tulosta = [&laatikot](const std::function<void()>& paina) {
    platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
    const std::size_t ennen = laatikot.shown().size();
    paina();
    EXPECT_EQ(laatikot.shown().size(), ennen) << "a cancel says nothing";
    platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
      EXPECT_EQ(d.DialogTitle, u"Tulosta"_s);
      return true;
    });
    laatikot.expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
    paina();
    platform::CommonDialog::setPrinterDialog(nullptr);
    return testsupport::pdfPages(testsupport::printedFile(laatikot.lastPrompt()));
  };

  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(1)));
  int harjoituksen_sivuja = -1;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto& ikkuna = dynamic_cast<Palkki_ikkuna&>(lomake);
    harjoituksen_sivuja = peru_ja_tulosta([&ikkuna] { mVxPalkkiKoodi::Suorita_painike(u"palkki"_s, 9, ikkuna); });
    ikkuna.ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  EXPECT_GE(harjoituksen_sivuja, 1);

  int raportin_sivuja = -1;
  testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmRaportti>()); },
                             [&](platform::Form& lomake) {
                               auto& raportti = static_cast<frmRaportti&>(lomake);
                               raportin_sivuja = peru_ja_tulosta([&raportti] {
                                 raportti.Im_Tulosta.MouseDown(1, 0, 2, 2);
                                 raportti.Im_Tulosta.MouseUp(1, 0, 2, 2);
                               });
                               raportti.im_poistu.MouseDown(1, 0, 2, 2);
                               raportti.im_poistu.MouseUp(1, 0, 2, 2);
                             });
  mVxPalkkiKutsut::Näytä_raportti();
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmRaportti>(), nullptr);
  EXPECT_GE(raportin_sivuja, 1);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Demoaskeleet_työpöydältä, testing::ValuesIn(Ikkunoiden_harjoitukset),
                         Harjoituksen_nimi);

}  // namespace
