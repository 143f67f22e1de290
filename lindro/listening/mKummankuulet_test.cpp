/*
 * Checks the building of word pairs and questions from exercises put together in the test. The
 * Harjoitus helper loads a list of items, a build function runs, and the shared tables are
 * compared with the expected content. Since those tables are global, the fixture resets them
 * before each test.
 */
#include "lindro/listening/Kuuntelutesti.h"
#include "lindro/listening/mKummankuulet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kuuntelutesti::Harjoitus;

namespace {

class Kummankuulet : public ::testing::Test {
protected:
  void SetUp() override {
    mHarjoitukset::Nollaa();
    mKummankuulet::Nollaa();
  }
  // Passed only because the build functions take references; their values play no part.
  std::int16_t a = 0, b = 0;
};

TEST_F(Kummankuulet, KohdatParittainParittomanViimeinenJääPois) {
  // Item count and expected pairs: five items leave the last one over, and one item gives no pair
  // at all.
  for (auto [kohtia, pareja] : std::vector<std::pair<int, int>>{{6, 3}, {5, 2}, {1, 0}, {0, 0}}) {
    std::vector<kuuntelutesti::Kohta> kohdat(static_cast<std::size_t>(kohtia));
    Harjoitus(kohdat);
    ASSERT_TRUE(mKummankuulet::Muodosta_sanaparit(a, b));
    EXPECT_EQ(mKummankuulet::Pareja(), pareja) << kohtia;
    EXPECT_EQ(mKummankuulet::Sanaparit[0], SanapariTietue{});
  }
}

TEST_F(Kummankuulet, ParinKentätJaÄänet) {
  // The fourth field is the sound: "7b" is read as 7, and an empty text becomes 0. The last field
  // is the number, stored as text, so -3 becomes "-3".
  Harjoitus({{u"hej"_s, {}, u"lisä"_s, u"12"_s, u"moi"_s, 4}, {u"hejdå"_s, {}, {}, u"7b"_s, u"heippa"_s, -3},
             {u"x"_s, {}, {}, u""_s, {}, 0}, {u"y"_s, {}, {}, u"2.5"_s, {}, 0}});
  ASSERT_TRUE(mKummankuulet::Muodosta_sanaparit(a, b));
  const SanapariTietue& p = mKummankuulet::Sanaparit[1];
  EXPECT_EQ(p, (SanapariTietue{1, u"lisä"_s, u"hej"_s, u"4"_s, 12, u"moi"_s, u"hejdå"_s, u"-3"_s, 7, u"heippa"_s}));
  EXPECT_EQ(mKummankuulet::Sanaparit[2].Ääni1, 0);
  EXPECT_EQ(mKummankuulet::Sanaparit[2].Ääni2, 2);  // halves to even
}

TEST_F(Kummankuulet, RuotsinMuunnelmatVainKummankuuletTaulussa) {
  // The marks match in either case, and an item with both counts as (rr).
  Harjoitus({{u"hej (RR)"_s}, {u"(sr) hej (rr)"_s}, {u"(Sr)"_s}, {u"hej"_s}});
  ASSERT_TRUE(mKummankuulet::Muodosta_sanaparit(a, b));
  ASSERT_TRUE(mKummankuulet::Muodosta_pelin_sanaparit(a, b));
  EXPECT_EQ(mKummankuulet::Sanaparit[1].Sana1, u"riikinruotsi"_s);
  EXPECT_EQ(mKummankuulet::Sanaparit[1].Sana2, u"riikinruotsi"_s);
  EXPECT_EQ(mKummankuulet::Sanaparit[2].Sana1, u"suomenruotsi"_s);
  EXPECT_EQ(mKummankuulet::Sanaparit[2].Sana2, u"hej"_s);
  // The speed game's table keeps the mark as it was stored.
  EXPECT_EQ(mKummankuulet::Pelin_sanaparit[1].Sana1, u"hej (RR)"_s);
}

TEST_F(Kummankuulet, UusiRakennusKorvaaVanhan) {
  // Three pairs are built first, so a build that appended would leave four instead of one.
  kuuntelutesti::Parit(3);
  mKummankuulet::Muodosta_sanaparit(a, b);
  kuuntelutesti::Parit(1);
  mKummankuulet::Muodosta_sanaparit(a, b);
  EXPECT_EQ(mKummankuulet::Pareja(), 1);
}

TEST_F(Kummankuulet, KysymyksetAvautuvatKysymystekstistä) {
  // Only the first and fourth items carry a question text; the others add choices to the question
  // before them. The expected extra texts, x3 and y2, come from the last item of each question.
  Harjoitus({{u"a"_s, u"x1"_s, u"Q1"_s, u"1"_s}, {u"b"_s, u"x2"_s, {}, u"2"_s}, {u"c"_s, u"x3"_s, {}, u"3"_s},
             {u"d"_s, u"y1"_s, u"Q2"_s, u"4"_s}, {u"e"_s, u"y2"_s, {}, u"5"_s}});
  ASSERT_TRUE(mKummankuulet::Muodosta_kysymykset(a, b));
  ASSERT_EQ(mKummankuulet::Kysymykset.size(), 2u);
  EXPECT_EQ(mKummankuulet::Kysymykset[0],
            (KysymysTietue{u"Q1"_s, {u"a"_s, u"b"_s, u"c"_s}, {1, 2, 3}, u"x3"_s, 0}));
  EXPECT_EQ(mKummankuulet::Kysymykset[1], (KysymysTietue{u"Q2"_s, {u"d"_s, u"e"_s}, {4, 5}, u"y2"_s, 0}));
}

TEST_F(Kummankuulet, RikkinäisetKysymyksetHylätään) {
  // In the third case the first item is valid, so it also shows that a question already begun is
  // not left in the table.
  for (const auto& kohdat : std::vector<std::vector<kuuntelutesti::Kohta>>{
           {{u"a"_s, {}, {}, u"1"_s}},                                  // nothing opens a question
           {{u"a"_s, {}, u"Q"_s, u"x"_s}},                              // no number
           {{u"a"_s, {}, u"Q"_s, u"1"_s}, {u"b"_s, {}, {}, u"1a"_s}}}) {
    Harjoitus(kohdat);
    EXPECT_FALSE(mKummankuulet::Muodosta_kysymykset(a, b));
    EXPECT_TRUE(mKummankuulet::Kysymykset.empty());
  }
}

}  // namespace
