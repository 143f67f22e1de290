// Places, sizes and the font of the dictation's answer boxes.
#include "lindro/dictation/Vastauskenttien_asettelu.h"

#include "lindro/dictation/Kuvasanelutesti.h"

namespace {

using namespace Qt::StringLiterals;
using namespace kuvasanelutesti;
using lindro::Muodosta_vastauskentät;

// The measuring stub counts 100 per character, so the longest text is also the widest. The fitting
// stub returns 14 for any input and keeps the sample, which the tests read back from sovitettu.
class Vastauskenttien_asettelu_test : public Kuvasaneluympäristö {
protected:
  // A 1024 x 768 screen in twips, bars of 500 and 600.
  lindro::Vastauskenttien_mitat mitat{15360, 11520, 15, 15, 11520, 500, 600, 15360};
  QString sovitettu;
  lindro::Vastauskenttien_asettelu Asettele(int laji) {
    return Muodosta_vastauskentät(
        laji, mitat, [](const QString& t) { return 100.0 * t.size(); },
        [this](const QString& t, std::int32_t, std::int32_t, std::int16_t) {
          sovitettu = t;
          return 14.0F;
        });
  }
};

TEST_F(Vastauskenttien_asettelu_test, kahdeksantoista_sanaa_kahdessa_sarakkeessa) {
  ASSERT_TRUE(Lataa(Sanat(18), 1));
  const auto a = Asettele(1);
  ASSERT_EQ(a.Kentät.size(), 18u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(a.Kentät[std::size_t(i + 9)].Top, a.Kentät[std::size_t(i)].Top) << i;
    EXPECT_GT(a.Kentät[std::size_t(i + 9)].Left, a.Kentät[std::size_t(i)].Left) << i;
  }
  EXPECT_EQ(a.Kentät[0].Left, std::nearbyint(15360.0 / 3 + 15360.0 / 90));
  // U is 15360 / 15 = 1024 pixels, divided by 10 in whole numbers: 102. The second box has two
  // gaps and one box above it.
  EXPECT_EQ(a.Kentät[1].Top, 2 * 102 + a.Kentät[0].Height);
}

// An odd count puts the extra box in the first column: boxes 0 to 8 on the left, 9 to 16 on the
// right, so box 8 stands alone in the ninth row.
TEST_F(Vastauskenttien_asettelu_test, seitsemäntoista_sanaa) {
  ASSERT_TRUE(Lataa(Sanat(17), 1));
  const auto a = Asettele(1);
  ASSERT_EQ(a.Kentät.size(), 17u);
  EXPECT_EQ(a.Kentät[9].Top, a.Kentät[0].Top);
  EXPECT_EQ(a.Kentät[16].Top, a.Kentät[7].Top);
  EXPECT_GT(a.Kentät[8].Top, a.Kentät[16].Top);
}

TEST_F(Vastauskenttien_asettelu_test, lauseet_yhdessä_sarakkeessa) {
  ASSERT_TRUE(Lataa(Sanat(12, u"Mening "_s), 2));
  const auto a = Asettele(2);
  ASSERT_EQ(a.Kentät.size(), 12u);
  for (const auto& k : a.Kentät) EXPECT_DOUBLE_EQ(k.Width, 15360.0 * 2 / 3 - 15360.0 * 2 / 90);
  EXPECT_LT(a.Kentät[10].Top, a.Kentät[11].Top);
}

TEST_F(Vastauskenttien_asettelu_test, vaihtoehto_pidentää_ja_levenee) {
  auto kohdat = Sanat(3);
  kohdat[1].vaihtoehdot = {u"hyvin pitkä vaihtoehto"_s};
  ASSERT_TRUE(Lataa(kohdat, 1));
  const auto a = Asettele(1);
  // The 22 characters are those of the alternative, not of an entry word.
  EXPECT_EQ(a.Pituus, 22 + 15);
  EXPECT_EQ(sovitettu, u"hyvin pitkä vaihtoehtoÄyXXX"_s);
}

TEST_F(Vastauskenttien_asettelu_test, laji4_yksi_kenttä_keskellä) {
  ASSERT_TRUE(Lataa(Sanat(4), 4));
  // The blanks around the word check that the sample is trimmed; kind 4 adds no extra letters to
  // it.
  ls::Levein_sana = u" ord4 "_s;
  const auto a = Asettele(4);
  ASSERT_EQ(a.Kentät.size(), 1u);
  const double F = 11520 - 1100;
  // F = 10420, so the top is 5210 - 512 = 4698.
  EXPECT_DOUBLE_EQ(a.Kentät[0].Top, F / 2 - 15360.0 / 30);
  EXPECT_DOUBLE_EQ(a.Kentät[0].Left, 15360.0 / 3);
  EXPECT_EQ(sovitettu, u"ord4"_s);
  EXPECT_TRUE(Asettele(3).Kentät.empty());
}

}  // namespace
