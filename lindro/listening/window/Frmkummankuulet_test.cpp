// The which-one window offscreen, driven by its events and timer ticks: the
// load and its buttons, the recording after the pause, right and wrong
// answers with their colours, score events and sounds, the end, the toolbar.
#include "lindro/listening/window/Frmkummankuulet.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "lindro/button/Näppäintesti.h"
#include "lindro/listening/Kuuntelutesti.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;

// The tests tick Timer1 and Timer2 by hand, so the steps of a run come in a fixed order without
// waiting for a real pause.
class Kumpi_ikkuna : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mKummankuulet::Nollaa();
    // The answer test expects this title at the end of its status line.
    mHarjoitukset::Nykyinen_otsikko = u"3. Kuuntele"_s;
  }
  void TearDown() override {
    platform::formtesting::reset();
    mKummankuulet::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
  // Opens the window on the given number of pairs. The scoring hook can be set only after Load has
  // made the window. The hook receives just slot and event; the 100 is filled in here, so the
  // weights in the expected lists prove nothing about the model. The log is cleared last, so a
  // test sees only what happens after the opening.
  Frmkummankuulet& Avaa(int pareja) {
    kuuntelutesti::Parit(pareja);
    Aloita_harjoitus(Harjoitustyyppi::Kumman_kuulet);
    Frmkummankuulet& f = platform::forms::Load<Frmkummankuulet>();
    f.Peli.Palvelut().Pisteytä = [this](std::int16_t k, std::int16_t t) { pisteet.push_back({k, t, 100}); };
    f.Show();
    platform::DoEvents();
    log().clear();
    return f;
  }
  // The answer button that shows the heard word, or the other one.
  static Näppäin& Nappi(Frmkummankuulet& f, bool oikea) {
    // The heard word starts with "sana". If it is on button 2, the comparison is false: asking for
    // the right button (true) gives Teksti2, asking for the wrong one (false) gives Teksti1. The
    // caption is read at each call, so the result follows the task now on show.
    return f.Teksti1_nappi.TopText().startsWith(u"sana"_s) == oikea ? f.Teksti1_nappi : f.Teksti2_nappi;
  }
};

TEST_F(Kumpi_ikkuna, LatausAsetteleeNapitJaSoittaaTauonJälkeen) {
  // Written before the window loads, because the face pictures checked below must come out yellow.
  näppäintesti::Kirjoita_kuviopaketti(kansio, 2, 2, Qt::yellow);
  Frmkummankuulet& f = Avaa(7);
  EXPECT_EQ(f.Numero_Nappi.Count(), 7);
  EXPECT_EQ(f.Numero_Nappi(7).TopText(), u"7"_s);
  // Task 1 is the current one, white with blue text; a waiting task such as 2 is blue.
  EXPECT_EQ(f.Numero_Nappi(1).TopColor(), Kummankuulet_värit::Valkoinen);
  EXPECT_EQ(f.Numero_Nappi(1).TopTextColor(), Kummankuulet_värit::Sininen);
  EXPECT_EQ(f.Numero_Nappi(2).TopColor(), Kummankuulet_värit::Sininen);
  EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(f.Numero_Nappi(2)), QColor(0, 0, 255)));
  for (int k = 1; k <= 7; ++k) {
    Näppäin& n = f.Numero_Nappi(k);
    EXPECT_EQ(n.FrameColor(), 0x80FF) << k;
    EXPECT_DOUBLE_EQ(n.FrameWidth(), 100) << k;
    EXPECT_EQ(n.FrameRounding(), 100) << k;
    EXPECT_EQ(n.TopTextFontSize(), f.Numero_Nappi(1).TopTextFontSize()) << k;
  }
  // The listen and answer buttons: shaded frames round a face picture.
  EXPECT_EQ(f.Kuuntelu_nappi.FrameColor(), 0xFF0000);
  EXPECT_EQ(f.Kuuntelu_nappi.TopText(), u"Kuuntele"_s);
  for (Näppäin* n : {&f.Kuuntelu_nappi, &f.Teksti1_nappi, &f.Teksti2_nappi}) {
    EXPECT_EQ(n->FrameStyle(), 1);
    EXPECT_TRUE(n->TopPicture());
    EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(*n), Qt::yellow));
  }
  EXPECT_EQ(f.Teksti1_nappi.FrameColor(), 0xFF);
  EXPECT_EQ(f.Teksti1_nappi.TopTextFontSize(), f.Teksti2_nappi.TopTextFontSize());
  EXPECT_FALSE(f.Vihje_Nappi.Visible());
  // Until the pause ends only the listen and task buttons matter: the answers stay disabled while
  // Timer2 runs.
  EXPECT_TRUE(f.Timer2.Enabled());
  EXPECT_FALSE(f.Teksti1_nappi.Enabled());
  EXPECT_GT(f.Teksti2_nappi.Left(), f.Teksti1_nappi.Left());
  // The tick ends the pause: playing sound is silenced first, then clip 11 of pair 1 starts, the
  // answers open and the timer stops.
  f.Timer2.Timer();
  EXPECT_EQ(log(), (QStringList{u"hiljaa"_s, u"ääni 11 1"_s}));
  EXPECT_TRUE(f.Teksti1_nappi.Enabled());
  EXPECT_FALSE(f.Timer2.Enabled());
}

TEST_F(Kumpi_ikkuna, VastauksetVäreinJaPistein) {
  Frmkummankuulet& f = Avaa(2);
  f.Timer2.Timer();
  näppäintesti::Napsauta(Nappi(f, false));
  EXPECT_EQ(Nappi(f, false).TopTextColor(), Kummankuulet_värit::Punainen);
  EXPECT_TRUE(f.Timer1.Enabled());
  // After a wrong answer this tick keeps the run on task 1, so the right answer below still scores
  // for slot 1.
  f.Timer1.Timer();
  näppäintesti::Napsauta(Nappi(f, true));
  EXPECT_EQ(f.Numero_Nappi(1).TopColor(), Kummankuulet_värit::Vihreä);
  // One wrong and one right answer give the two ones; the "3." belongs to the title and is not a
  // third count.
  EXPECT_TRUE(Rivit(u"tilarivi"_s).last().endsWith(u" 1 1 3. Kuuntele"_s));
  f.Timer1.Timer();  // task 2, its recording after the pause
  EXPECT_TRUE(f.Timer2.Enabled());
  f.Timer2.Timer();
  EXPECT_EQ(Rivit(u"ääni"_s).last(), u"ääni 12 1"_s);
  näppäintesti::Napsauta(Nappi(f, true));
  // With the last task solved the closing bell's timer runs in place of Timer1, as there is no
  // next task to move to.
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_FALSE(f.Timer1.Enabled());
  // The wrong click gives event 3 and each right one event 7, the first number being the task.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100}, {1, 7, 100}, {2, 7, 100}}));
  // The end of the exercise unloads the window.
  platform::forms::Unload<Frmkummankuulet>();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

TEST_F(Kumpi_ikkuna, PoisKäytöstäOlevaNappiEiVastaa) {
  Frmkummankuulet& f = Avaa(2);
  // An ASSERT, since the click below would show nothing about disabled buttons if this one were
  // enabled.
  ASSERT_FALSE(f.Teksti1_nappi.Enabled());  // until the recording has been heard
  näppäintesti::Napsauta(f.Teksti1_nappi);
  EXPECT_TRUE(pisteet.empty());
  f.Timer2.Timer();
  // A task button moves to the other task; its recording follows the pause.
  näppäintesti::Napsauta(f.Numero_Nappi(2));
  EXPECT_EQ(f.Numero_Nappi(2).TopColor(), Kummankuulet_värit::Valkoinen);
  EXPECT_EQ(f.Numero_Nappi(1).TopColor(), Kummankuulet_värit::Sininen);
  EXPECT_TRUE(f.Timer2.Enabled());
}

TEST_F(Kumpi_ikkuna, TyökalurivinToiminnot) {
  Frmkummankuulet& f = Avaa(2);
  f.ppKuuntelu();
  // The toolbar plays the recording at once, without a Timer2 tick, and leaves the same two log
  // rows as the tick does.
  EXPECT_EQ(log(), (QStringList{u"hiljaa"_s, u"ääni 11 1"_s}));
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, u"sana1"_s);
  EXPECT_EQ(apusivu.Suomennos, u"s1\r\n"_s);
  EXPECT_EQ(apusivu.Ratkaisun_ääni, 11);
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja  2 0 |"_s});
  // Three toolbar calls leave two score events, both for task 1.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 4, 100}, {1, 5, 100}}));
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

TEST_F(Kumpi_ikkuna, IlmanPariaIlmoittaaJaSulkeutuu) {
  // The answer to the message box has to be queued before the window opens and raises it.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tehtävää ei saada ladattua!"_s);
  // A single word cannot form a pair, so the exercise is built directly instead of through Avaa,
  // which makes whole pairs.
  kuuntelutesti::Harjoitus({{u"yksin"_s}});
  Frmkummankuulet& f = platform::forms::Load<Frmkummankuulet>();
  f.Show();
  platform::DoEvents();
  // Checks that the message really appeared, not merely that the window went away.
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

}  // namespace
