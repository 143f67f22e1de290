// The settings window: what opening and Peruuta leave, the apply button's
// state, the gap-numbering box's three-state cycle, the sample's layout,
// the grade-scale list, the menu backgrounds of the skin catalogue and the
// fixed one, the text control's about box. It starts from Pelvio3's wiring.
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/settings/mAsetukset_järjestelmä.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/testipaketit.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// A player that takes every name it is given.
class Ottava_soitin : public mSounds::Leikesoitin {
public:
  // Tiedostonimi gives back exactly what Aseta_tiedostonimi was given, and Avautuu compares those
  // two. With this player the sound and video checks of the report succeed without a device or a
  // real clip.
  QString Tiedostonimi() const override { return nimi; }
  void Aseta_tiedostonimi(const QString& polku) override { nimi = polku; }
  void Komento(const QString&) override {}
  QString Tila() const override { return u"stopped"_s; }
  QString nimi = u"-"_s;
};

// Each test starts with a known pupil, known catalogues and a small picture package in a temporary
// folder. The state lives in globals, so it is cleared both before and after a test.
class Asetusikkuna : public testing::Test {
protected:
  void SetUp() override {
    // Clearing has to come before the wiring, because Nollaa empties the service points that the
    // wiring fills. The player and the measurement source further down are set after it, so that
    // the wiring cannot replace them.
    Nollaa();
    Pelvio3_kytkentä::Kytke();
    mAsetukset::IniAsetukset.Rekisteri = 0;
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta = u"Meri"_s;
    mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus = 1;
    // Readers of these catalogues start at index 1, so the first element is an empty placeholder
    // in each.
    mAsetukset::Asteikkotiedostot = {{}, {u"Tähdet"_s, u"a.asr"_s}, {u"Oletus"_s, u"b.asr"_s}};
    mAsetukset::Tyylitiedostot = {{}, {u"Oletus"_s, u"c.mtk"_s}, {u"Meri"_s, u"d.mtk"_s}};
    // Näytä_asetukset looks a picture up by the pupil's background name plus ".jpg", so "Meri" and
    // "Aurinko" each have an entry here.
    mMain::Paketit.Valikkotaustapaketti = testipaketit::Kirjoita(
        kansio, u"taustat.ppz"_s,
        testipaketit::Paketti({{u"t\\Meri.jpg"_s, testipaketit::Jpeg(40, 30, Qt::blue)},
                               {u"t\\Aurinko.jpg"_s, testipaketit::Jpeg(40, 30, Qt::yellow)}}));
    // The menu backgrounds of the skin catalogue, as the login reads them.
    mKirjautuminen::Taustakuvalista = {{}, {u"Meri"_s, u"taustat.ppz"_s}, {u"Aurinko"_s, u"taustat.ppz"_s}};
    mAsetukset::Ikkunan_palvelut.Uusi_soitin = [] { return std::make_unique<Ottava_soitin>(); };
    // Every measure has its default value, so the report's contents do not vary with the screen or
    // memory of the test machine.
    mAsetukset::Aseta_mittalähde([] { return JärjestelmänMitatTietue{}; });
    // The report's sound test finds the sentence clips in the sound folder.
    mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
    basAukko::Nykyinen_äänikansio = kansio.programPath();
    // The test looks for the clip name plus ".snd" in the current sound folder. The contents do
    // not matter, as Ottava_soitin never opens the file.
    kansio.write(u"SWE_sk.snd"_s, "x");
  }
  void TearDown() override { Nollaa(); }
  static void Nollaa() {
    platform::formtesting::reset();
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mMain::Nollaa();
    basAukko::Nollaa_leikkeet();
    mKuvaPaketti::Nollaa();
    mOppilastiedot::Nollaa();
    mAsetukset::Ikkunan_palvelut.Nollaa();
    mAsetukset::Aseta_mittalähde(nullptr);
    // One empty element is the blank catalogue, since the names begin at index 1.
    mKirjautuminen::Taustakuvalista.assign(1, {});
  }
  // The reference is good until collectUnloaded() has removed a closed window; after that a test
  // may look at the globals but not at the form.
  static frmAsetukset& Avaa() {
    frmAsetukset& f = platform::forms::Load<frmAsetukset>();
    f.Show();
    return f;
  }

  testsupport::TempFolder kansio;
};

TEST_F(Asetusikkuna, PeruutaEiMuutaMitään) {
  // A copy of the whole record, so that a change to any compared field shows up at the end.
  const KäyttäjäasetuksetTietue ennen = mKäyttäjäasetukset::Käyttäjäasetukset;
  frmAsetukset& f = Avaa();
  EXPECT_EQ(f.Caption(), u"Asetukset"_s);
  // Filling the controls on opening must not count as a change by the pupil.
  EXPECT_FALSE(f.BtnKäytä.Enabled());
  EXPECT_EQ(f.ComboValikkoTausta.Text(), u"Meri"_s);
  EXPECT_FALSE(f.ImgValikkoTausta.Picture().isNull());
  f.ChkToolTip.setValue(0);
  EXPECT_TRUE(f.BtnKäytä.Enabled());
  f.BtnPeruuta.raiseClick();
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmAsetukset>(), nullptr);
  // Näytä_asetukset itself writes Vaalennetut_taustat, so this comparison covers opening the
  // window as well as cancelling it.
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset, ennen);
}

// Esc pressed on any control is Peruuta: nothing applied, the window gone.
TEST_F(Asetusikkuna, EscPeruuttaa) {
  const KäyttäjäasetuksetTietue ennen = mKäyttäjäasetukset::Käyttäjäasetukset;
  frmAsetukset& f = Avaa();
  f.ChkToolTip.setValue(0);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key goes to the check box and not to the form, which shows that the form sees keys pressed
  // on its controls.
  QApplication::sendEvent(f.ChkToolTip.widget(), &esc);
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmAsetukset>(), nullptr);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset, ennen);
}

// The one lasting effect of a cancelled window: with sounds off in the settings file, the pupil's
// four sound switches are 0 even after Peruuta.
TEST_F(Asetusikkuna, ÄänetPoisAsetustiedostossaNollaaÄänikytkimet) {
  mAsetukset::IniAsetukset.Ääni = 0;
  frmAsetukset& f = Avaa();
  EXPECT_FALSE(f.FrmÄänet.Enabled());
  EXPECT_EQ(f.ChkÄänetKäytössä.Value(), 0);
  f.BtnPeruuta.raiseClick();
  const Asetuslohko& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
  EXPECT_EQ(a.Äänet_käytössä, 0);
  EXPECT_EQ(a.Palauteäänet, 0);
  EXPECT_EQ(a.Kuuntele_vastaus, 0);
  EXPECT_EQ(a.Kuuntele_konteksti, 0);
}

TEST_F(Asetusikkuna, KäytäTallentaaJaPoistuuKäytöstä) {
  int tallennuksia = 0;
  // The lambda holds a reference to the local counter, so it must not outlive the test; TearDown
  // clears the service point.
  mAsetukset::Ikkunan_palvelut.Piirrä_infokenttä = [&](const QString& lomake) {
    EXPECT_EQ(lomake, u"frmPäävalikko"_s);
    ++tallennuksia;
  };
  frmAsetukset& f = Avaa();
  // Unticking the status line is what lets Päivitä_infokentät go on to repaint. With the box at 1
  // it returns early and the count would stay 0.
  f.ChkValikonTilarivi.setValue(0);
  f.OptTulos(2).setValue(true);
  ASSERT_TRUE(f.BtnKäytä.Enabled());
  f.BtnKäytä.raiseClick();
  EXPECT_FALSE(f.BtnKäytä.Enabled());
  EXPECT_EQ(tallennuksia, 1);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa, 2);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi, 0);
}

TEST_F(Asetusikkuna, NumerointiKiertääHarmaastaRastiinTyhjäänJaHarmaaseen) {
  frmAsetukset& f = Avaa();
  ASSERT_EQ(f.ChkNumeroiAukko.Value(), 2);
  struct Askel {
    int arvo;
    bool numero_näkyy;
  };
  // From the opening value 2 the clicks give 1, 0 and 2 again. The number label shows at both 1
  // and 2 and is hidden at 0.
  const std::vector<Askel> askeleet = {{1, true}, {0, false}, {2, true}};
  for (const Askel& a : askeleet) {
    // A real mouse click is needed, because the order of the states belongs to the click; setValue
    // would set a state directly.
    platform::formtesting::click(f.ChkNumeroiAukko.widget(), {4, 4});
    EXPECT_EQ(f.ChkNumeroiAukko.Value(), a.arvo);
    EXPECT_EQ(f.Numeroinnin_tila, a.arvo);
    EXPECT_EQ(f.LblAukkoText(1).Visible(), a.numero_näkyy) << a.arvo;
  }
  // The sample line closes up where the number label is hidden.
  platform::formtesting::click(f.ChkNumeroiAukko.widget(), {4, 4});
  // The loop ended at 2, so two more clicks go through 1 to 0, the state that hides the number.
  platform::formtesting::click(f.ChkNumeroiAukko.widget(), {4, 4});
  ASSERT_FALSE(f.LblAukkoText(1).Visible());
  EXPECT_EQ(f.LblAukkoText(2).Left(), f.LblAukkoText(0).Left() + f.LblAukkoText(0).Width());
}

TEST_F(Asetusikkuna, TekstisarakeOikeallaSiirtääSarakkeet) {
  frmAsetukset& f = Avaa();
  ASSERT_EQ(f.ChkTXAB.Value(), 1);
  f.ChkTXAB.setValue(0);
  // With the text column on the right, box B takes the left edge at 300. Box A follows after B's
  // width 555 and a gap of 30, at 885, and its text starts 120 further in.
  EXPECT_EQ(f.ShpAukkoB.Left(), 300);
  EXPECT_EQ(f.ShpAukkoA.Left(), 300 + 555 + 30);
  EXPECT_EQ(f.LblAukkoText(0).Left(), 885 + 120);
  f.ChkTXAB.setValue(1);
  EXPECT_EQ(f.ShpAukkoA.Left(), 300);
  // The other way round A is first with its width 2085, so B starts at 300 + 2085 + 30 = 2415.
  EXPECT_EQ(f.ShpAukkoB.Left(), 300 + 2085 + 30);
  // The hint starts at the gap, or is centred under it.
  f.ChkAukkoVihje.setValue(0);
  EXPECT_EQ(f.LblAukkoVihje.Left(), f.LblAukkoText(2).Left());
  f.ChkAukkoVihje.setValue(1);
  // The difference is rounded to a whole number before an integer division that drops the half:
  // 101 gives 50 and -101 gives -50. The expected value has to round in the same order.
  const double keskitetty = f.LblAukkoText(2).Left() +
                            static_cast<long>(std::lround(f.LblAukkoText(2).Width() - f.LblAukkoVihje.Width())) / 2;
  EXPECT_EQ(f.LblAukkoVihje.Left(), keskitetty);
}

TEST_F(Asetusikkuna, ArvosanaluetteloVainArvosanalleMuttaValintaTallentuu) {
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Arvosteluasteikon_nimi = u"Tähdet"_s;
  frmAsetukset& f = Avaa();
  EXPECT_FALSE(f.ListTuloksenEsitystapa.Enabled());
  // A disabled list still shows the saved scale, so that OK can write the same name back.
  EXPECT_EQ(f.ListTuloksenEsitystapa.Text(), u"Tähdet"_s);
  f.OptTulos(5).setValue(true);
  EXPECT_TRUE(f.ListTuloksenEsitystapa.Enabled());
  f.OptTulos(1).setValue(true);
  EXPECT_FALSE(f.ListTuloksenEsitystapa.Enabled());
  f.BtnOK.raiseClick();
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Arvosteluasteikon_nimi, u"Tähdet"_s);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa, 1);
}

TEST_F(Asetusikkuna, KiinteäTaustaNäyttääJaTallentaaOppilaanTaustan) {
  // Either settings value alone fixes the background, so each pair sets one of them. The
  // small-letter "oletus" also checks that case makes no difference.
  for (const auto& [valikkokuva, taustamalli] : {std::pair{u"Meri"_s, u"Oletus"_s}, std::pair{u"oletus"_s, u"Kiinteä"_s}}) {
    mAsetukset::IniAsetukset.Valikkokuva = valikkokuva;
    mAsetukset::IniAsetukset.Taustamalli = taustamalli;
    // The pupil's background differs from the "Meri" of the settings file, so the text shown can
    // come only from the pupil's own record.
    mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta = u"Aurinko"_s;
    frmAsetukset& f = Avaa();
    EXPECT_FALSE(f.ComboValikkoTausta.Enabled());
    EXPECT_EQ(f.ComboValikkoTausta.Text(), u"Aurinko"_s);
    f.BtnOK.raiseClick();
    EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta, u"Aurinko"_s);
    EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Valikkotausta, u"Aurinko"_s);
    // The closed window has to be gone before the next round, which must load a new one with the
    // other settings.
    platform::forms::collectUnloaded();
  }
}

TEST_F(Asetusikkuna, TietojaVälilehtiNäyttääRaportin) {
  frmAsetukset& f = Avaa();
  EXPECT_TRUE(f.RtfInfo.Text().startsWith(u"NÄYTTÖ\r\n\tNäytön resoluutio:\t"_s));
  EXPECT_TRUE(f.RtfInfo.Locked());
  // The box is scripted before the click, since the click shows it at once and needs the answer
  // ready.
  testsupport::boxes().expect(platform::msgbox::Ok, u"TX versio"_s);
  f.btnTXVersio.raiseClick();
  ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(QString::fromLatin1(qVersion())));
}

}  // namespace
