// The letter comparison of two words: colours per typed letter and the
// rating, in the positional (1), substring (2) and better-of-both modes.
#include "engine/compare/mLausetarkastus.h"

#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using testsupport::asciiTestName;

// G green, Y yellow, R red, one letter per typed character.
QString Värikoodit() {
  // Reads the module-wide colours, so it describes the latest comparison of two non-empty words;
  // what is neither green nor yellow becomes R.
  QString s;
  for (std::int32_t v : mLausetarkastus::Kirjainvärit)
    s.append(v == mLausetarkastus::Vihreä ? u'G' : v == mLausetarkastus::Keltainen ? u'Y' : u'R');
  return s;
}

struct Sanatapaus {
  const char* nimi;
  QString malli;
  QString vastaus;
  int tila;
  QString värit;
  int arvio;
};

class Vertaa_sanoja_taulu : public testing::TestWithParam<Sanatapaus> {
protected:
  void TearDown() override { mLausetarkastus::Nollaa(); }
};

TEST_P(Vertaa_sanoja_taulu, värittää_ja_arvioi) {
  const Sanatapaus& t = GetParam();
  // Has to come first: the comparison fills the colours and the word that the next two checks
  // read.
  EXPECT_EQ(mLausetarkastus::Vertaa_sanoja(t.malli, t.vastaus, t.tila), t.arvio);
  EXPECT_EQ(Värikoodit(), t.värit);
  EXPECT_EQ(mLausetarkastus::Verrattu_sana, t.vastaus);
}

// For kissa typed as ksisa, mode 1 greens the letters in place (k, s, a) and leaves two red: 300 -
// 20 = 280. Mode 2 first finds the piece "is" at 2 in the model and 3 in the answer, colours it
// yellow, then greens k and a: 200 + 100 - 10 = 290, which mode 3 takes as the better. For Ana
// against Jag both methods count three reds, -30, but only mode 1 returns that: in mode 2 the sum
// must reach the starting 0 to be chosen.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Vertaa_sanoja_taulu,
    testing::Values(
        Sanatapaus{"sama_sana_tila_1", u"talo"_s, u"talo"_s, 1, u"GGGG"_s, 400},
        Sanatapaus{"sama_sana_tila_2", u"talo"_s, u"talo"_s, 2, u"GGGG"_s, 400},
        Sanatapaus{"sama_sana_tila_3", u"talo"_s, u"talo"_s, 3, u"GGGG"_s, 400},
        Sanatapaus{"ylimääräinen_loppukirjain", u"talo"_s, u"taloo"_s, 2, u"GGGGR"_s, 390},
        Sanatapaus{"kirjainkoko_ratkaisee", u"Jag"_s, u"jag"_s, 2, u"RGG"_s, 190},
        Sanatapaus{"pala_ei_käy_kun_kirjain_on_jo_käytetty", u"Anna"_s, u"Ana"_s, 2, u"GGR"_s, 190},
        Sanatapaus{"tila_2_ei_mene_alle_nollan", u"Jag"_s, u"Ana"_s, 2, u"RRR"_s, 0},
        Sanatapaus{"tila_1_voi_mennä_alle_nollan", u"Jag"_s, u"Ana"_s, 1, u"RRR"_s, -30},
        Sanatapaus{"yksi_kirjain_oikein", u"a"_s, u"a"_s, 2, u"G"_s, 100},
        Sanatapaus{"yksi_kirjain_väärin", u"a"_s, u"b"_s, 2, u"R"_s, 0},
        Sanatapaus{"vaihtuneet_kirjaimet_tila_1", u"kissa"_s, u"ksisa"_s, 1, u"GRRGG"_s, 280},
        Sanatapaus{"vaihtuneet_kirjaimet_tila_2", u"kissa"_s, u"ksisa"_s, 2, u"GRYYG"_s, 290},
        Sanatapaus{"vaihtuneet_kirjaimet_tila_3", u"kissa"_s, u"ksisa"_s, 3, u"GRYYG"_s, 290},
        Sanatapaus{"siirtynyt_ryhmä_tila_1", u"abcdef"_s, u"axbcdf"_s, 1, u"GRYYYG"_s, 340},
        Sanatapaus{"ääkkönen_on_oma_kirjaimensa", u"häst"_s, u"hast"_s, 3, u"GRGG"_s, 290}),
    [](const testing::TestParamInfo<Sanatapaus>& i) { return asciiTestName(i.param.nimi); });

TEST(Vertaa_sanoja, tyhjä_sana_jättää_edellisen_tuloksen) {
  mLausetarkastus::Vertaa_sanoja(u"talo"_s, u"tali"_s, 2);
  // A copy, since a reference would follow whatever the next calls did to the colours, and the
  // check would compare them with themselves.
  const auto värit = mLausetarkastus::Kirjainvärit;
  EXPECT_EQ(mLausetarkastus::Vertaa_sanoja(QString(), u"talo"_s, 2), 0);
  EXPECT_EQ(mLausetarkastus::Vertaa_sanoja(u"talo"_s, QString(), 3), 0);
  EXPECT_EQ(mLausetarkastus::Kirjainvärit, värit);
  EXPECT_EQ(mLausetarkastus::Verrattu_sana, u"tali"_s);
  mLausetarkastus::Nollaa();
}

TEST(Vertaa_sanoja, arvio_pysyy_rajoissa) {
  const QString pitkä(400, u'a');
  // 400 green letters would make 40000; the running sum is held at 32000, which fits 16 bits,
  // while the colours still cover every letter.
  EXPECT_EQ(mLausetarkastus::Vertaa_sanoja(pitkä, pitkä, 1), 32000);
  EXPECT_EQ(mLausetarkastus::Kirjainvärit.size(), 400u);
  mLausetarkastus::Nollaa();
}

}  // namespace
