/*
 * Runs the word-hit window against small picture packages and a generated exercise, without
 * waiting for real time. The fixture starts the exercise and each test loads the window itself,
 * then drives it by clicks, slider changes and hand-fired timer ticks. Results are read both from
 * the window's game state and from the program-wide scoring, timer and bell state. Because that
 * state is shared between tests, the fixture resets it before and after each one.
 */
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/shell/windows/mYleinen_ajastin.h"
#include "engine/wordhit/Osumatesti.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Supplies the exercise, its packages and a way to open the window in text mode.
class OsumaIkkuna : public harjoitusikkunatesti::Harjoitusikkunatesti {
protected:
  // The packages and the six-word exercise must be in place before Aloita_harjoitus starts it. The
  // pictures are named from pw\\01.jpg to pw\\08.jpg, each in a different shade.
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mOsuma::Nollaa();
    std::vector<content::PackageEntry> sanat, laite;
    for (int i = 1; i <= 8; ++i)
      sanat.push_back({u"pw\\%1.jpg"_s.arg(i, 2, 10, QLatin1Char('0')), harjoitusikkunatesti::Kuva(QColor(30 * i, 80, 80))});
    mMain::Paketit.PW = testipaketit::Kirjoita(kansio, u"PW.KIZ"_s, testipaketit::Paketti(sanat));
    for (const QString& nimi : {u"Osumalaite1.jpg"_s, u"Osumavalitsin11.bmp"_s, u"Osumavalitsin12.bmp"_s,
                                u"Osumavalitsinmaski.bmp"_s, u"Osumanappi1.jpg"_s})
      laite.push_back({nimi, harjoitusikkunatesti::Kuva(Qt::darkGray, 80, 60)});
    mMain::Paketit.osuma = testipaketit::Kirjoita(kansio, u"osuma.KIZ"_s, testipaketit::Paketti(laite));
    mHarjoitukset::Ladattu_harjoitus = osumatesti::Sanoja(6);
    mOsuma::Osumanumero = 8;
    Aloita_harjoitus(Harjoitustyyppi::Osuma);
  }
  // The window is unloaded and collected first, so it is gone before the state it uses is reset;
  // the base class comes last.
  void TearDown() override {
    platform::forms::unloadAll();
    platform::forms::collectUnloaded();
    mOsuma::Nollaa();
    mYleinen::Nollaa_ajastin();
    Harjoitusikkunatesti::TearDown();
  }
  frmOsuma& Avaa() {
    // No listening: the text labels are chosen at once.
    PalkkiTila().Kuuntelu_Disable();
    return platform::forms::Load<frmOsuma>();
  }
  // Looks only among the pictures now moving, so -1 means that the target is not on any of them.
  static int Kuva_kohteelle(const frmOsuma& f, int s) {
    for (int i = 0; i < f.Peli.Kohdekuvia; ++i)
      if (f.Peli.Kuvat[std::size_t(i)].Kohde == s) return i;
    return -1;
  }
};

TEST_F(OsumaIkkuna, LoadsInTextModeAndTheTimerMovesThePictures) {
  frmOsuma& f = Avaa();
  EXPECT_EQ(mOsuma::Ohjetila, mOsuma::Tekstitila);
  EXPECT_EQ(f.Peli.Nopeus, 31);
  ASSERT_GE(f.Peli.Kohdekuvia, 4);
  EXPECT_TRUE(f.Peli.Tekstit[0].Näkyy) << "the form itself is not shown";
  EXPECT_EQ(f.L1(0).Caption(), mOsuma::Osumakohteet[0].Teksti);
  ASSERT_NE(mYleinen::Ajastimen_tunnus, 0);
  const double alku = f.P2(1).Left();
  ASSERT_TRUE(platform::fireTimer(mYleinen::Ajastimen_tunnus));
  // One tick moves a picture by the speed, here 31.
  EXPECT_DOUBLE_EQ(f.P2(1).Left(), alku + 31);
}

TEST_F(OsumaIkkuna, WrongThenRightClicksScoreAndEveryHitEndsTheGame) {
  frmOsuma& f = Avaa();
  const int oikea = Kuva_kohteelle(f, f.Peli.Tekstit[0].Kohde);
  // Any picture other than the right one will do as the wrong answer.
  const int väärä = oikea == 0 ? 1 : 0;
  Napsauta(f.P2(väärä));
  EXPECT_EQ(f.L1(0).ForeColor(), 0x80);
  EXPECT_EQ(f.Peli.Väärin, 1);
  // The error is looked for under the clicked picture's item, not the question's.
  const std::size_t k = std::size_t(mOsuma::Osumakohteet[std::size_t(f.Peli.Kuvat[std::size_t(väärä)].Kohde)].Kohta);
  ASSERT_LT(k, mPisteytys::Pistepaikat.size());
  EXPECT_EQ(mPisteytys::Pistepaikat[k].Virheet, 1);
  Napsauta(f.P2(oikea));
  EXPECT_EQ(f.Peli.Oikein, 1);
  EXPECT_GT(mPisteytys::Pistepaikat[0].Ansaitut, 0.0f);
  EXPECT_FALSE(f.P2(oikea).Enabled());
  // The rest: each question's picture, moving pictures until it comes round.
  for (int kierros = 0; kierros < 2000 && !f.Peli.Peli_päättynyt(); ++kierros) {
    const int s = f.Peli.Tekstit[std::size_t(f.Peli.Nykyinen)].Kohde;
    // A picture that is missing or still disabled after a hit needs more ticks. The program's
    // timer is fired if it is running, otherwise the window's own, and the limit of 2000 rounds
    // keeps a stuck game from looping for ever.
    const int i = Kuva_kohteelle(f, s);
    if (i >= 0 && f.P2(i).Enabled()) Napsauta(f.P2(i));
    else platform::fireTimer(mYleinen::Ajastimen_tunnus != 0 ? mYleinen::Ajastimen_tunnus : mOsuma::Siirtoajastin);
  }
  ASSERT_TRUE(f.Peli.Peli_päättynyt());
  EXPECT_TRUE(mOsuma::Loppupalaute_odottaa);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_EQ(mYleinen::Ajastimen_tunnus, 0);
}

// Tries one word and three, the latter just below the four targets needed. The message box is
// expected before the window loads, and afterwards neither the window nor a running timer may
// remain.
TEST_F(OsumaIkkuna, FewerThanFourTargetsSaySoAndTheWindowCloses) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    mHarjoitukset::Ladattu_harjoitus = osumatesti::Sanoja(n);
    testsupport::boxes().expect(platform::msgbox::Ok, u"alle neljä eri kohdetta"_s);
    frmOsuma& f = Avaa();
    f.Show(1);  // as the launcher shows it: no modal loop is left open
    platform::forms::collectUnloaded();
    EXPECT_EQ(platform::forms::Loaded<frmOsuma>(), nullptr);
    EXPECT_EQ(mYleinen::Ajastimen_tunnus, 0);
  }
}

TEST_F(OsumaIkkuna, SpeedButtonsStepByTwenty) {
  frmOsuma& f = Avaa();
  // From the starting speed of 31 each press adds 20.
  for (int odotettu : {51, 71, 91}) {
    f.picPLUS_Click();
    EXPECT_EQ(f.Peli.Nopeus, odotettu);
  }
  // From 190 a full step would give 210, so the value stops at 200, which is speed 1.
  f.Nopeuden_valitsin.setValue(190);
  f.picMIINUS_Click();
  EXPECT_EQ(f.Nopeuden_valitsin.Value(), 200);
  EXPECT_EQ(f.Peli.Nopeus, 1);
}

}  // namespace
