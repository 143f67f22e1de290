#include "engine/shell/mSounds_laitteet.h"
#include "engine/toolbar/bars/Palkkitesti.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "platform/forms/helpviewer.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;
namespace tila = Painiketila;

class Toiminnot : public Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    // Ten course-table rows of level A, row 8 of level E; exercise n of row n
    // is numbered 100 + n.
    auto& kohdat = mHarjoitukset::Harjoituskohdat;
    // Eleven entries for ten exercises: the table is used from index 1, and entry 0 stays
    // default-constructed.
    kohdat.resize(11);
    for (int n = 1; n <= 10; ++n) {
      kohdat[static_cast<std::size_t>(n)].Numero = static_cast<std::int16_t>(100 + n);
      kohdat[static_cast<std::size_t>(n)].Tasokoodi = n == 8 ? u"E"_s : u"A"_s;
    }
    mHarjoitukset::Harjoituskohtien_määrä = 10;
    // The entry at index 1 is the only one set, with -1 as its true value. With it the level A
    // rows are accepted and row 8, level E, is refused.
    mKirjautuminen::Valitut_tasot = {0, -1, 0, 0};
    // Records the number handed to the menu instead of moving a selection, so a test can tell both
    // that a cell was selected and which exercise number was passed.
    Palkin_palvelut::Valitse_valikkokohta = [this](std::int16_t numero) { valitut << numero; };
  }
  QList<std::int16_t> valitut;
};

// A typed number is a row of the course table, while the menu receives that row's own number:
// "007" is normalised to "7", row 7 is read and 107 goes out. Refused input empties the field,
// puts the caret at 0 and selects nothing. Empty input differs from refused input, since it also
// hides the caret and sets its place to -1.
TEST_F(Toiminnot, kirjoitettu_numero_valitsee_harjoituksen_tai_tyhjentää_kentän) {
  struct Tapaus {
    QString numerot;
    QString näkyy;
    std::int16_t kohdistin;
    bool kohdistin_näkyy;
    QList<std::int16_t> valittu;
  };
  const Tapaus tapaukset[] = {
      {u"007"_s, u"7"_s, 3, true, {107}},  // the caret stays where it was
      {u"10"_s, u"10"_s, 3, true, {110}},
      {u"0"_s, u""_s, 0, true, {}},
      {u"000"_s, u""_s, 0, true, {}},
      {u"1234"_s, u""_s, 0, true, {}},
      {u""_s, u""_s, -1, false, {}},
      {u"11"_s, u""_s, 0, true, {}},  // beyond the course table
      {u"8"_s, u""_s, 0, true, {}},   // a level the pupil has not chosen
  };
  auto& valikko = Ikkuna<frmPäävalikko>();
  (void)valikko;
  for (const Tapaus& t : tapaukset) {
    valitut.clear();
    // Each round starts from a visible caret at 3 and an old text, so a value left over from the
    // previous case, or a field the call never touched, cannot pass for a result.
    Painiketaulu.Kohdistimen_paikka = 3;
    Painiketaulu.Kohdistin_näkyvissä = true;
    Painiketaulu.Harjoitusnumeroteksti = u"vanha"_s;
    mVxPalkkiKutsut::Siirry_harjoitusnumeroon(t.numerot);
    EXPECT_EQ(Painiketaulu.Harjoitusnumeroteksti, t.näkyy) << t.numerot.toStdString();
    EXPECT_EQ(Painiketaulu.Kohdistimen_paikka, t.kohdistin) << t.numerot.toStdString();
    EXPECT_EQ(Painiketaulu.Kohdistin_näkyvissä, t.kohdistin_näkyy) << t.numerot.toStdString();
    EXPECT_EQ(valitut, t.valittu) << t.numerot.toStdString();
  }
}

TEST_F(Toiminnot, numeron_tyhjennys_ei_toimi_harjoituksen_aikana) {
  Ikkuna<frmPäävalikko>();
  Painiketaulu.Harjoitusnumeroteksti = u"5"_s;
  // The same call is made twice and only this flag differs, which shows that the running exercise
  // is what blocks the clearing.
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mVxPalkkiKutsut::Tyhjennä_harjoitusnumero();
  EXPECT_EQ(Painiketaulu.Harjoitusnumeroteksti, u"5"_s);
  mVxPalkkiKutsut::Harjoitus_käynnissä = false;
  mVxPalkkiKutsut::Tyhjennä_harjoitusnumero();
  EXPECT_EQ(Painiketaulu.Harjoitusnumeroteksti, QString());
}

TEST_F(Toiminnot, aktiivinen_ikkuna_harjoitustyypin_mukaan) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  // Loading is enough for the window to be found; it is not shown here. With no exercise running
  // the main menu is still the answer, even though this window is loaded.
  auto& aukko = platform::forms::Load<FrmAukko>();
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), &valikko);
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  // The loop relies on the type constants from Aukko to Tripla being consecutive. All types in
  // that range share the one FrmAukko window.
  for (std::int16_t tyyppi = Harjoitustyyppi::Aukko; tyyppi <= Harjoitustyyppi::Tripla; ++tyyppi) {
    mHarjoitukset::Nykyinen_tyyppi = tyyppi;
    EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), &aukko) << tyyppi;
  }
  // No exercise type, or a window that is not loaded: none.
  mHarjoitukset::Nykyinen_tyyppi = 0;
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), nullptr);
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Yhdistely;
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), nullptr);
}

TEST_F(Toiminnot, lindron_aktiivinen_ikkuna) {
  mTuote::Nykyinen = Tuote::Lindro;
  auto& valikko = Ikkuna<frmPäävalikko>();
  auto& aukko = platform::forms::Load<FrmAukko>();
  // In Lindro the answer also depends on the form the platform holds as active. The menu stays
  // active below while the exercise runs, yet the exercise window is returned, so the active form
  // is not simply passed through.
  platform::forms::setActiveForm(&valikko);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), &valikko);
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Tripla;
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), &aukko);
  // Lindro has no word-hit window of the engine.
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Osuma;
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), nullptr);
  // With no active form the result is null, although the exercise is running, its type is valid
  // and its window is still loaded.
  platform::forms::setActiveForm(nullptr);
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), nullptr);
}

TEST_F(Toiminnot, modaalinen_ikkuna_tyhjentää_palkin_ja_palauttaa_harjoituksen) {
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
  auto& aukko = Ikkuna<FrmAukko>();
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  PalkkiTila().Tyhjä();
  PalkkiTila().Harjoitus();
  // A point two pixels inside button 5, clear of its icon. Sampled at y 43, it has the background
  // colour when the button is blanked and the face colour when it is drawn.
  const int x = Painiketaulu.Painikkeet[5].Vasen + 2;
  bool näkyi_tyhjänä = false;
  // The service runs at the moment the modal report would be open, so this is the only place where
  // the blanked bar can be observed. The pixel has to be read here, as the bar is restored before
  // Näytä_raportti returns.
  Palkin_palvelut::Luo_raportti = [&] {
    näkyi_tyhjänä = QColor(Pikseli(aukko, x, 43)) == Väri(Palkkikuva, Palkin_alueet::Tausta);
  };
  mVxPalkkiKutsut::Näytä_raportti();
  EXPECT_TRUE(näkyi_tyhjänä);
  EXPECT_EQ(Painiketaulu.Painikkeet[5].Tila, tila::Normaali);
  EXPECT_EQ(QColor(Pikseli(aukko, x, 43)), Väri(Palkkikuva, Palkin_alueet::Painike));
}

TEST_F(Toiminnot, tietoja_palauttaa_tilan_piirtämättä) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  PalkkiTila().Tyhjä();
  PalkkiTila().Päävalikko();
  PalkkiTila().Piirrä(&valikko);
  // The bar's picture before the call. It is compared with the picture after the window has
  // closed, to show that restoring the button states leaves the painted bar as it was.
  const QImage ennen = valikko.picPalkki.bitmap().image();
  const QString paketti = QStringLiteral(ORVI_PELVIO3_DIST) + u"/Kuvat/Tietoja.KIZ"_s;
  ASSERT_TRUE(QFileInfo::exists(paketti)) << "build the demo content first";
  mMain::Paketit.Tietoja = paketti;
  mAsetukset::Tuotevakiot.Kohdekieli = u"ruotsi"_s;
  std::int16_t tila_auki = -1;
  // The handler reads button 12 while the about window is open and then closes the window with Esc
  // (27). Without it Näytä_tietoja_ohjelmasta would keep waiting in the modal window.
  testsupport::whenModalOpen([] { return platform::forms::Loaded<frmTietoja_ohjelmasta>(); },
                             [&](platform::Form& ikkuna) {
                               tila_auki = Painiketaulu.Painikkeet[12].Tila;
                               int esc = 27;
                               static_cast<frmTietoja_ohjelmasta&>(ikkuna).Form_KeyPress(esc);
                             });
  mVxPalkkiKutsut::Näytä_tietoja_ohjelmasta();
  EXPECT_EQ(tila_auki, tila::Pois);
  EXPECT_EQ(Painiketaulu.Painikkeet[12].Tila, tila::Normaali);
  EXPECT_EQ(valikko.picPalkki.bitmap().image(), ennen);
}

TEST_F(Toiminnot, lindron_raportti_ja_asetukset_ovat_omat) {
  mTuote::Nykyinen = Tuote::Lindro;
  Ikkuna<frmPäävalikko>();
  QStringList avatut;
  // All four services record, including the two that must stay silent. In Lindro the report action
  // leads to the diploma and the settings action to the program contents, so a wrong route would
  // show up as another name in the list.
  Palkin_palvelut::Luo_raportti = [&] { avatut << u"raportti"_s; };
  Palkin_palvelut::Näytä_diplomi = [&] { avatut << u"diplomi"_s; };
  Palkin_palvelut::Näytä_asetukset = [&] { avatut << u"asetukset"_s; };
  Palkin_palvelut::Näytä_ohjelmainfo = [&] { avatut << u"ohjelmainfo"_s; };
  mVxPalkkiKutsut::Näytä_raportti();
  mVxPalkkiKutsut::Avaa_asetukset();
  EXPECT_EQ(avatut, (QStringList{u"diplomi"_s, u"ohjelmainfo"_s}));
}

TEST_F(Toiminnot, erikoismerkkien_ohje) {
  Ikkuna<frmPäävalikko>();
  testsupport::boxes().expect(platform::msgbox::Ok, u"Erikoismerkit"_s);
  mVxPalkkiKutsut::Näytä_erikoismerkit();
  const auto& laatikko = testsupport::boxes().shown().back().request;
  EXPECT_EQ(laatikko.icon(), platform::msgbox::Information);
  // Five lines counted by CRLF, where the blank line in front of "Esim." is one of the five.
  EXPECT_EQ(laatikko.prompt.split(u"\r\n"_s).size(), 5);
  EXPECT_TRUE(laatikko.prompt.contains(u"\r\n\r\nEsim. sanaa kafé"_s));
}

TEST_F(Toiminnot, ohjekirja_avataan_ohjelmakansiosta) {
  QStringList avatut;
  Palkin_palvelut::Avaa_ohjetiedosto = [&](const QString& tiedosto) { avatut << tiedosto; };
  // Without the file the box says plainly that there is no manual.
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei kuulu ohjekirjaa"_s);
  mVxPalkkiKutsut::Avaa_ohjekirja();
  EXPECT_TRUE(avatut.isEmpty());
  // The manual is looked up anew at each call: the file written here is found by the next one. The
  // path keeps the file's own letter case, as the next test's lower-case name shows.
  kansio.write(u"PELVIO.HLP"_s, "ohje");
  mVxPalkkiKutsut::Avaa_ohjekirja();
  ASSERT_EQ(avatut.size(), 1);
  EXPECT_TRUE(avatut[0].endsWith(u"PELVIO.HLP"_s));
}

TEST_F(Toiminnot, ohjekirja_näkyy_ohjeikkunassa) {
  // Without an opener of its own the program's help window shows the file.
  kansio.write(u"pelvio.hlp"_s, "<html><body><h1>Ohje</h1></body></html>");
  mVxPalkkiKutsut::Avaa_ohjekirja();
  EXPECT_TRUE(platform::shownHelpFile().endsWith(u"pelvio.hlp"_s)) << platform::shownHelpFile().toStdString();
  platform::closeHelpFile();
  EXPECT_TRUE(platform::shownHelpFile().isEmpty());
}

// A recorder whose start succeeds or fails as the test says.
class Koenauhuri : public mSounds::Äänitin {
public:
  std::int32_t Avaa(std::int32_t& laite) override {
    laite = 1;
    return 0;
  }
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
  // Zero means success for these calls; any other value, here 259, makes the start count as
  // failed.
  std::int32_t Äänitä(std::int32_t) override { return onnistuu ? 0 : 259; }
  std::int32_t Pysäytä(std::int32_t) override { return 0; }
  std::int32_t Soita(std::int32_t) override {
    ++soitettu;
    return 0;
  }
  std::int32_t Sulje(std::int32_t) override { return 0; }
  bool onnistuu = true;
  int soitettu = 0;
};

TEST_F(Toiminnot, nauhoituspainike_vaihtaa_kasvoa_ja_aikaraja_palauttaa_sen) {
  Koenauhuri nauhuri;
  mSounds::Aseta_äänipalvelut({nullptr, nullptr, nullptr, &nauhuri, nullptr});
  // Declared after nauhuri and therefore destroyed before it, so the sound services let go of the
  // recorder's pointer while the object still exists, also when the test leaves early.
  struct Palautus {
    ~Palautus() { mSounds::Aseta_äänipalvelut({}); }
  } palautus;
  auto& valikko = Ikkuna<frmPäävalikko>();
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 7, valikko);
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Kasvo, Kasvo::Pysäytys);
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 7, valikko);
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Kasvo, Kasvo::Nauhoitus);
  // A failing start warns, and still shows the stop face.
  nauhuri.onnistuu = false;
  testsupport::boxes().expect(platform::msgbox::Ok, u"Äänittäminen ei onnistu!"_s);
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 7, valikko);
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Kasvo, Kasvo::Pysäytys);
  // The recording limit returns the record face and repaints the bar.
  PalkkiTila().Rec_Stop();
  // The icon is drawn at a different offset when the button is pressed, so the state is set to
  // normal before the pixel check below. Painting now also puts the stop face on the bar, which
  // the timer then has to replace.
  Painiketaulu.Painikkeet[7].Tila = tila::Normaali;
  mVxPalkkiKoodi::Piirrä_painikepalkki(valikko);
  mSounds::TimerÄänitys_Timer();
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Kasvo, Kasvo::Nauhoitus);
  const PainikeTietue& nauhoitus = Painiketaulu.Painikkeet[7];
  // The icon starts 7 pixels right of the button's left edge and at y 44; adding 20 both ways
  // reaches the middle of its 41 by 41 pixels.
  EXPECT_EQ(QColor(Pikseli(valikko, nauhoitus.Vasen + 7 + 20, 44 + 20)), Ikonin_väri(Kasvo::Nauhoitus));
  // Play in its stop face does nothing.
  PalkkiTila().Play_Stop();
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 8, valikko);
  EXPECT_EQ(nauhuri.soitettu, 0);
}

// The levels fit whole steps of a fourteenth of the full score, plus one, capped at 15. For 7.2 of
// 100 the step is about 7.14, giving one whole step and level 2; 50 gives seven steps and level 8.
// A zero or negative score, or a full score of zero, gives 0.
TEST_F(Toiminnot, pistemittari_tasot) {
  struct Tapaus {
    float arvo, täysi;
    std::int16_t taso;
  };
  for (const Tapaus t : {Tapaus{0, 100, 0}, Tapaus{1, 100, 1}, Tapaus{7.2f, 100, 2}, Tapaus{50, 100, 8},
                         // The full score: full / 14 in single precision is a little short of 100 / 14.
                         Tapaus{100, 100, 15}, Tapaus{250, 100, 15}, Tapaus{5, 0, 0}, Tapaus{-3, 100, 0}})
    EXPECT_EQ(mVxPalkkiKoodi::Pistemittarin_taso(t.arvo, t.täysi), t.taso) << t.arvo << " / " << t.täysi;
}

TEST_F(Toiminnot, pisteytys_päivittää_aktiivisen_ikkunan_mittarin) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  (void)valikko;
  // The test does not fill this service itself, so it must already be connected here; the
  // assertion stops the test before an empty one is called.
  ASSERT_TRUE(Pisteytyksen_palvelut::Päivitä_pistemittari);
  Pisteytyksen_palvelut::Päivitä_pistemittari(50, 100);
  EXPECT_EQ(Painiketaulu.Pistemittarin_taso, 8);
}

}  // namespace
