#include "vocabulary/startup/Vastineet.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
constexpr std::int32_t G = GENERAL::merkki::Oikein, O = GENERAL::merkki::Siirtynyt, R = GENERAL::merkki::Väärin;

struct Vertailu {
  QString malli, vastaus;
  std::int16_t tila;
  std::int16_t pisteet;
  std::vector<std::int32_t> merkit;
  QString merkitty;
};

class Kirjainvertailu : public ::testing::TestWithParam<Vertailu> {};

TEST_P(Kirjainvertailu, merkitsee_kirjaimet_ja_pisteyttää) {
  const Vertailu& v = GetParam();
  EXPECT_EQ(GENERAL::Vertaa_kirjaimittain(v.malli, v.vastaus, v.tila), v.pisteet);
  EXPECT_EQ(GENERAL::Kirjainmerkit, v.merkit);
  EXPECT_EQ(GENERAL::Merkitty_vastaus, v.merkitty);
}

INSTANTIATE_TEST_SUITE_P(
    Esimerkit, Kirjainvertailu,
    ::testing::Values(
        // A missing letter: the rest right in place.
        Vertailu{u"kissa"_s, u"kisa"_s, 3, 290, {G, G, G, R}, u"kis_"_s},
        // One letter too many.
        Vertailu{u"kisa"_s, u"kissa"_s, 3, 280, {G, G, G, R, R}, u"kis__"_s},
        // A displaced single letter stays wrong.
        Vertailu{u"talo"_s, u"tlao"_s, 3, 180, {G, R, R, G}, u"t__o"_s},
        // The run that reaches the last letter takes it along although it
        // was right in its place.
        Vertailu{u"abb"_s, u"xab"_s, 1, 90, {R, O, O}, u"___"_s},
        Vertailu{u"koira"_s, u"koira"_s, 1, 500, {G, G, G, G, G}, u"koira"_s},
        // A run found elsewhere by the second method.
        Vertailu{u"talo"_s, u"xtalo"_s, 0, 190, {R, O, O, O, O}, u"_____"_s}),
    [](const auto& info) { return "tapaus" + std::to_string(info.index); });

TEST(Kirjainvertailu_tyhjä, tyhjä_vastaus_ei_muuta_mitään) {
  GENERAL::Vertaa_kirjaimittain(u"kissa"_s, u"kisa"_s, 3);
  EXPECT_EQ(GENERAL::Vertaa_kirjaimittain(u"kissa"_s, QString(), 3), 0);
  EXPECT_EQ(GENERAL::Merkitty_vastaus, u"kis_"_s);
  EXPECT_EQ(GENERAL::Kirjainmerkit.size(), 4u);
}

TEST(Kirjainvertailu_kirjainkoko, isot_ja_pienet_kirjaimet_eroavat) {
  EXPECT_EQ(GENERAL::Vertaa_kirjaimittain(u"Kissa"_s, u"kissa"_s, 1), 390);
}

}  // namespace
