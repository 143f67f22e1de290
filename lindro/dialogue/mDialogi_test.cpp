/*
 * Checks the reading of dialogue exercises and the layout, font and tint helpers. The reader tests
 * build an exercise with Harjoitus, read it through the fixture and look at the shared lines,
 * which count from 1. The helper tests need no loaded exercise; they replace real font measuring
 * with two formulas, so the expected sizes and positions can be worked out by hand.
 */
#include "lindro/dialogue/Dialogitesti.h"
#include "lindro/dialogue/mDialogi.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dialogitesti::Harjoitus;

namespace {

// Exercise and dialogue live in module-wide state, so both are reset before each test; otherwise
// lines or speakers from an earlier test could satisfy an expectation.
class Dialogi : public ::testing::Test {
protected:
  void SetUp() override {
    mHarjoitukset::Nollaa();
    mDialogi::Nollaa();
  }
  static std::int16_t Lue() {
    // Starting at -1 shows up a reader that never writes the count, since 0 is a valid result.
    std::int16_t tehtäviä = -1;
    EXPECT_TRUE(mDialogi::Lue_dialogi(0, tehtäviä));
    return tehtäviä;
  }
  // `at` throws on a missing line instead of reading past the end.
  static const DialogiriviTietue& Rivi(int k) { return mDialogi::Rivit.at(static_cast<std::size_t>(k)); }
};

TEST_F(Dialogi, OtsikkoNimeääPuhujatJaKuvat) {
  struct Tapaus {
    QString otsikko;
    bool kelpaa;
    QString nimi1, nimi2;
    std::int16_t kuva1, kuva2;
  };
  const std::vector<Tapaus> tapaukset{
      {u"Anna:3 Pekka:7"_s, true, u"Anna"_s, u"Pekka"_s, 3, 7},
      {u"Anna: 12   Pekka:7"_s, true, u"Anna"_s, u"Pekka"_s, 12, 7},
      {u" Iso Anna :3Pekka:7  "_s, true, u" Iso Anna "_s, u"Pekka"_s, 3, 7},  // blanks belong to the name
      {u"Anna:3 Pekka:7 Olli:9"_s, true, u"Anna"_s, u"Olli"_s, 3, 9},  // a letter after the last number begins a new name
      {u"Anna:3"_s, false, {}, {}, 0, 0},
      {u"Anna: Pekka:7"_s, false, {}, {}, 0, 0},
      {u"Anna:3 Pekka:"_s, false, {}, {}, 0, 0},
      {u""_s, false, {}, {}, 0, 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.otsikko.toStdString());
    ASSERT_EQ(mDialogi::Lue_otsikko(t.otsikko), t.kelpaa);
    // A refused heading may have stored the first name already, so its speakers are not compared.
    if (!t.kelpaa) continue;
    EXPECT_EQ(mDialogi::Puhujat[1].Nimi, t.nimi1);
    EXPECT_EQ(mDialogi::Puhujat[2].Nimi, t.nimi2);
    EXPECT_EQ(mDialogi::Puhujat[1].Kuvanumero, t.kuva1);
    EXPECT_EQ(mDialogi::Puhujat[2].Kuvanumero, t.kuva2);
  }
}

// Shows that the blank after the colon survives and that a name without a colon is left alone.
TEST_F(Dialogi, PuhujanPoistoEiVälitäKirjainkoosta) {
  EXPECT_EQ(mDialogi::Poista_puhuja(u"Anna"_s, u"Pekka"_s, u"anna: Hej!"_s), u" Hej!"_s);
  EXPECT_EQ(mDialogi::Poista_puhuja(u"Anna"_s, u"Pekka"_s, u"PEKKA:Hej"_s), u"Hej"_s);
  EXPECT_EQ(mDialogi::Poista_puhuja(u"Anna"_s, u"Pekka"_s, u"Anna Hej"_s), u"Anna Hej"_s);
}

TEST_F(Dialogi, AlityyppiYksiLajiNollaOnTavallinenRivi) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Anna: Hej!"_s, 0, {}, u"11"_s, {}},
             {u"Pekka: Hej då"_s, 1, u" vihje "_s, u"12"_s, {{u"pekka: Hejdå"_s, 13}}},
             {u"Anna: Tack"_s, 5, {}, u"x"_s, {}}},
            1);
  // Kinds 1 and 5 both count: in sub-kind 1 any value but 0 makes a task.
  EXPECT_EQ(Lue(), 2);
  ASSERT_EQ(mDialogi::Rivejä(), 3);
  EXPECT_EQ(Rivi(1).Puhuja, 0);
  // A plain line keeps its speaker prefix; only tasks lose it.
  EXPECT_EQ(Rivi(1).Repliikki, u"Anna: Hej!"_s);
  EXPECT_EQ(Rivi(1).Ääninumero, 11);
  EXPECT_EQ(Rivi(2).Puhuja, 2);
  EXPECT_EQ(Rivi(2).Repliikki, u"Hej då"_s);
  EXPECT_EQ(Rivi(2).Vihje, u"vihje"_s);
  ASSERT_EQ(Rivi(2).Hyväksytyt.size(), 1u);
  EXPECT_EQ(Rivi(2).Hyväksytyt[0].Teksti, u"Hejdå"_s);
  EXPECT_EQ(Rivi(2).Hyväksytyt[0].Ääninumero, 13);
  EXPECT_EQ(Rivi(3).Puhuja, 1);
  EXPECT_EQ(Rivi(3).Ääninumero, 0);  // not a number: no clip
}

TEST_F(Dialogi, ValintaRivistäTuleeTehtäväVainVaihtoehtojenKanssa) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Anna: Hej!"_s, 1, {}, u"1"_s, {}},          // followed by a line: plain
             {u"Pekka: Hur mår du? &gt; >"_s, 1, {}, u"2"_s, {}},
             {u"Pekka: Bra"_s, 2, {}, u"3"_s, {}},
             {u"Dåligt"_s, 2, {}, u"4"_s, {}},
             {u"Hej då"_s, 1, u"Anna: vihje"_s, u"5"_s, {}},  // a prefix only in the hint
             {u"Tack"_s, 2, {}, u"6"_s, {}},
             {u"Anna: Slut"_s, 1, {}, u"7"_s, {}}},          // the last line: plain
            2);
  // The two tasks are the question with two alternatives and "Hej då" with one. The first and last
  // lines have no alternative after them.
  EXPECT_EQ(Lue(), 2);
  ASSERT_EQ(mDialogi::Rivejä(), 4);
  EXPECT_EQ(Rivi(1).Puhuja, 0);
  EXPECT_EQ(Rivi(2).Puhuja, 2);
  EXPECT_EQ(Rivi(2).Repliikki, u"Hur mår du?"_s);
  EXPECT_EQ(Rivi(2).Vaihtoehdot[1].Teksti, u"Bra"_s);
  EXPECT_EQ(Rivi(2).Vaihtoehdot[2].Teksti, u"Dåligt"_s);
  EXPECT_EQ(Rivi(2).Vaihtoehdot[2].Ääninumero, 4);
  // The hint names Anna, but the speaker is judged by the line's own text, which does not start
  // with her name, so speaker 2 is chosen.
  EXPECT_EQ(Rivi(3).Puhuja, 2);
  EXPECT_EQ(Rivi(3).Repliikki, u"Hej då"_s);
  EXPECT_EQ(Rivi(4).Puhuja, 0);
  EXPECT_EQ(Rivi(4).Repliikki, u"Anna: Slut"_s);
}

TEST_F(Dialogi, AlityyppiKolmeIlmanVihjettäOnTavallinen) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Anna: Hej"_s, 1, {}, u"1"_s, {}}, {u"Hejsan"_s, 2, {}, u"2"_s, {}},
             {u"Pekka: Tack"_s, 1, u"Kiitos"_s, u"3"_s, {}}, {u"Tja"_s, 2, {}, u"4"_s, {}},
             {u"Anna: Slut"_s, 1, {}, u"5"_s, {}}},
            3);
  // Both "Anna: Hej" and "Pekka: Tack" have an alternative, but only the second has a hint, so
  // only it is counted.
  EXPECT_EQ(Lue(), 1);
  EXPECT_EQ(Rivi(1).Puhuja, 0);
  EXPECT_EQ(Rivi(1).Repliikki, u"Hej"_s);  // without its prefix
  EXPECT_EQ(Rivi(2).Puhuja, 2);
}

// Three ways to no tasks: lines without alternatives, a heading with one speaker, and an exercise
// without items. The heading case still leaves one blank line.
TEST_F(Dialogi, EiTehtäväriviäTaiHuonoOtsikkoAntaaNollan) {
  Harjoitus(u"Anna:3 Pekka:7"_s, {{u"Anna: Hej"_s, 1, {}, u"1"_s, {}}, {u"Pekka: Hej"_s, 1, {}, u"2"_s, {}}}, 2);
  EXPECT_EQ(Lue(), 0);
  Harjoitus(u"Anna:3"_s, {{u"Anna: Hej"_s, 1, {}, u"1"_s, {}}}, 1);
  EXPECT_EQ(Lue(), 0);
  EXPECT_EQ(mDialogi::Rivejä(), 1);
  Harjoitus(u"Anna:3 Pekka:7"_s, {}, 1);
  EXPECT_EQ(Lue(), 0);
}

TEST(Alueet, JakoSarakkeeseenJaRiviin) {
  std::vector<AlueTietue> a;
  mDialogi::Jaa_alue(a, 3, 1000, 600, 10, 1);
  // (600 - 4 * 10) / 3 is cut down to 186, and each top is 196 below the last.
  EXPECT_EQ(a, (std::vector<AlueTietue>{{10, 10, 980, 186}, {10, 206, 980, 186}, {10, 402, 980, 186}}));
  mDialogi::Jaa_alue(a, 3, 1000, 600, 10, 2);
  EXPECT_EQ(a, (std::vector<AlueTietue>{{10, 10, 320, 580}, {340, 10, 320, 580}, {670, 10, 320, 580}}));
}

TEST(Alueet, FonttikokoPieneneePortaittain) {
  // The pairs sit on both sides of the limits 30 and 20, where the step changes from 4 to 2 and
  // from 2 to 1.
  const std::vector<std::pair<int, int>> portaat{{40, 36}, {31, 27}, {30, 28}, {21, 19}, {20, 19}, {8, 7}};
  for (auto [ennen, jälkeen] : portaat) EXPECT_EQ(mDialogi::Pienennä_fonttikokoa(static_cast<std::int16_t>(ennen)), jälkeen);
}

// Every letter as wide as the size, a line as high as twice the size.
double Leveys(const QString& t, double koko) { return t.size() * koko; }
double Korkeus(const QString&, double koko) { return 2 * koko; }

TEST(Alueet, NimiönKokoSovitetaanLeveyteenJaKorkeuteen) {
  EXPECT_EQ(mDialogi::Sovita_nimiön_fonttikoko(u"   "_s, 40, 100, 100, Leveys, Korkeus), 40);
  // "abcd" at 20 is 80 wide: one line 40 high fits under 50.
  EXPECT_EQ(mDialogi::Sovita_nimiön_fonttikoko(u"abcd"_s, 20, 100, 50, Leveys, Korkeus), 20);
  // An equal height does not fit.
  EXPECT_EQ(mDialogi::Sovita_nimiön_fonttikoko(u"abcd"_s, 20, 100, 40, Leveys, Korkeus), 19);
  // A word wider than the label steps the size down until it fits.
  EXPECT_EQ(mDialogi::Sovita_nimiön_fonttikoko(u"abcdefghij"_s, 40, 100, 1000, Leveys, Korkeus), 10);
}

TEST(Alueet, TekstiAsetellaanSanoittainAlueeseen) {
  // Width 100 at size 10: "aaaa" is 40, "aaaa " 50; a word ending at the edge wraps.
  auto a = mDialogi::Asettele_teksti_alueeseen(0, 0, 100, 100, u"aaaa aaaaa bb"_s, 8, 10, Leveys, Korkeus);
  EXPECT_EQ(a.Koko, 10);
  EXPECT_EQ(a.Sanat, (std::vector<mDialogi::Sanapaikka>{{u"aaaa"_s, 0, 0}, {u"aaaaa"_s, 0, 20}, {u"bb"_s, 60, 20}}));
  // Too low at every size: laid out at the minimum, below the area.
  auto b = mDialogi::Asettele_teksti_alueeseen(10, 10, 100, 10, u"a b c d e f"_s, 8, 10, Leveys, Korkeus);
  // One line is 16 high even at size 8, more than the 10 available, so the minimum is used and the
  // first word still starts in the corner.
  EXPECT_EQ(b.Koko, 8);
  EXPECT_EQ(b.Sanat.front(), (mDialogi::Sanapaikka{u"a"_s, 10, 10}));
}

TEST(Alueet, KuvanVaalennusJaTummennus) {
  QImage kuva(2, 1, QImage::Format_RGB32);
  kuva.fill(qRgb(20, 200, 120));
  QImage vaalea = kuva;
  ASSERT_TRUE(mDialogi::Sävytä_kuva(vaalea, 0, 150));
  // 20 + 150 is 170, while 200 and 120 would pass 255 and stop there.
  EXPECT_EQ(vaalea.pixel(1, 0), qRgb(170, 255, 255));
  QImage tumma = kuva;
  ASSERT_TRUE(mDialogi::Sävytä_kuva(tumma, 1, 150));
  // 20 and 120 would fall below 0 and stop there; 200 becomes 50.
  EXPECT_EQ(tumma.pixel(0, 0), qRgb(0, 50, 0));
  QImage sama = kuva;
  ASSERT_TRUE(mDialogi::Sävytä_kuva(sama, 0, 0));
  EXPECT_EQ(sama.pixel(0, 0), kuva.pixel(0, 0));
  // The values just outside the range at each end; each must bring up the message and leave the
  // picture as it was.
  for (std::int16_t huono : {std::int16_t{256}, std::int16_t{-1}}) {
    testsupport::boxes().reset();
    testsupport::boxes().expect(platform::msgbox::Ok, u"sävytyssuhde"_s);
    QImage ennallaan = kuva;
    EXPECT_FALSE(mDialogi::Sävytä_kuva(ennallaan, 0, huono));
    EXPECT_EQ(ennallaan, kuva);
    EXPECT_EQ(testsupport::boxes().lastPrompt(), u"Parametrin 'sävytyssuhde' arvo täytyy olla välillä 0-255"_s);
  }
}

}  // namespace
