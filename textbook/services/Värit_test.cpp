/*
 * Checks the colour lookup against fixed values written as &H00BBGGRR, so red stands in the last
 * two digits.
 */
#include "textbook/services/Värit.h"

#include <gtest/gtest.h>

namespace {

TEST(Värinimet, NamesAndThreeNumbersGiveColourValues) {
  struct Tapaus {
    const char* nimi;
    std::optional<std::int32_t> arvo;
  };
  // Besides plain hits the cases cover letter case with "Ä", shades past the end of a series, a
  // leading blank, a component above 255 and parts without digits, which count as 0.
  const std::vector<Tapaus> tapaukset{
      {"punainen1", 0x00C0C0FF},  {"Punainen3", 0x000000FF},
      {"keltainen1", 0x00C0FFFF}, {"sininen5", 0x00800000},
      {"harmaa1", 0x00E0E0E0},    {"cyan4", 0x00C0C000},
      {"ruskea6", 0x00404080},    {"VIHREÄ5", 0x00008000},
      {"valkoinen", 0x00FFFFFF},  {"Musta", 0},
      {"harmaa5", std::nullopt},  {"punainen7", std::nullopt},
      {" musta", std::nullopt},   {"255,128,0", 0x000080FF},
      {"300,0,0", 0x000000FF},    {"a,b,c", 0},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(Värit::Anna_väri(QString::fromUtf8(t.nimi)), t.arvo) << t.nimi;
  EXPECT_EQ(Värit::Väriarvo(QStringLiteral("tuntematon")), 0);
}

}  // namespace
