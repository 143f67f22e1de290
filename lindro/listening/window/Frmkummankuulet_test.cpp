// The which-one window offscreen, driven by its events and timer ticks: the
// load and its buttons, the recording after the pause, right and wrong
// answers with their colours, score events and sounds, the end, the toolbar.
#include "lindro/listening/window/Frmkummankuulet.h"
#include "lindro/listening/window/Kuunteluikkunoiden_avaus.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "lindro/listening/Kuuntelutesti.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;

class Kumpi_ikkuna : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mKummankuulet::Nollaa();
    mHarjoitukset::Nykyinen_otsikko = u"3. Kuuntele"_s;
  }
  void TearDown() override {
    platform::formtesting::reset();
    mKummankuulet::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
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
  static platform::Label& Nappi(Frmkummankuulet& f, bool oikea) {
    return f.Teksti1_nappi.Caption().startsWith(u"sana"_s) == oikea ? f.Teksti1_nappi : f.Teksti2_nappi;
  }
};

TEST_F(Kumpi_ikkuna, LatausAsetteleeNapitJaSoittaaTauonJälkeen) {
  Frmkummankuulet& f = Avaa(7);
  EXPECT_EQ(f.Numero_Nappi.Count(), 7);
  EXPECT_EQ(f.Numero_Nappi(7).Caption(), u"7"_s);
  EXPECT_EQ(f.Numero_Nappi(1).BackColor(), Kummankuulet_värit::Valkoinen);
  EXPECT_EQ(f.Numero_Nappi(2).BackColor(), Kummankuulet_värit::Sininen);
  EXPECT_FALSE(f.Vihje_Nappi.Visible());
  EXPECT_TRUE(f.Timer2.Enabled());
  EXPECT_FALSE(f.Teksti1_nappi.Enabled());
  EXPECT_GT(f.Teksti2_nappi.Left(), f.Teksti1_nappi.Left());
  f.Timer2.Timer();
  EXPECT_EQ(log(), (QStringList{u"hiljaa"_s, u"ääni 11 1"_s}));
  EXPECT_TRUE(f.Teksti1_nappi.Enabled());
  EXPECT_FALSE(f.Timer2.Enabled());
}

TEST_F(Kumpi_ikkuna, VastauksetVäreinJaPistein) {
  Frmkummankuulet& f = Avaa(2);
  f.Timer2.Timer();
  Napsauta(Nappi(f, false));
  EXPECT_EQ(Nappi(f, false).ForeColor(), Kummankuulet_värit::Punainen);
  EXPECT_TRUE(f.Timer1.Enabled());
  f.Timer1.Timer();
  Napsauta(Nappi(f, true));
  EXPECT_EQ(f.Numero_Nappi(1).BackColor(), Kummankuulet_värit::Vihreä);
  EXPECT_TRUE(Rivit(u"tilarivi"_s).last().endsWith(u" 1 1 3. Kuuntele"_s));
  f.Timer1.Timer();  // task 2, its recording after the pause
  EXPECT_TRUE(f.Timer2.Enabled());
  f.Timer2.Timer();
  EXPECT_EQ(Rivit(u"ääni"_s).last(), u"ääni 12 1"_s);
  Napsauta(Nappi(f, true));
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_FALSE(f.Timer1.Enabled());
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100}, {1, 7, 100}, {2, 7, 100}}));
  // The end of the exercise unloads the window.
  Kuunteluikkunat::Sulje_ikkunat();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

TEST_F(Kumpi_ikkuna, TyökalurivinToiminnot) {
  Frmkummankuulet& f = Avaa(2);
  f.ppKuuntelu();
  EXPECT_EQ(log(), (QStringList{u"hiljaa"_s, u"ääni 11 1"_s}));
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, u"sana1"_s);
  EXPECT_EQ(apusivu.Suomennos, u"s1\r\n"_s);
  EXPECT_EQ(apusivu.Ratkaisun_ääni, 11);
  f.ppSanakirja();
  EXPECT_EQ(Rivit(u"sanakirja"_s), QStringList{u"sanakirja  2 0 |"_s});
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 4, 100}, {1, 5, 100}}));
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

TEST_F(Kumpi_ikkuna, IlmanPariaIlmoittaaJaSulkeutuu) {
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tehtävää ei saada ladattua!"_s);
  kuuntelutesti::Harjoitus({{u"yksin"_s}});
  Frmkummankuulet& f = platform::forms::Load<Frmkummankuulet>();
  f.Show();
  platform::DoEvents();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(platform::forms::Loaded<Frmkummankuulet>(), nullptr);
}

}  // namespace
