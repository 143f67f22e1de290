/*
 * Runs the text reader of region.ini over a table of small texts and compares all six stored
 * values and the answer. The reader writes into the shared Regionimitat::Mitat, so each case first
 * sets known values there, and the end of the test clears them.
 */
#include "textbook/reader/Regionimitat.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Alueen_tapaus {
  const char* nimi;
  QString teksti;
  RegionimitatTietue odotettu;
  // True unless given, so only the failing case states it.
  bool onnistuu = true;
};

// Every case starts from the same values, so what a text leaves alone shows.
RegionimitatTietue Alkuarvot() {
  RegionimitatTietue r;
  r.x = 1;
  r.y = 2;
  r.Leveys = 3;
  r.Korkeus = 4;
  r.Vasen = 5;
  r.Ylä = 6;
  return r;
}

// The order is x, y, width, height, left, top. A case repeats the start value, 1 to 6, for each
// field its text must leave alone.
RegionimitatTietue Muutettu(std::int32_t x, std::int32_t y, std::int32_t leveys, std::int32_t korkeus, std::int32_t vasen,
                            std::int32_t ylä) {
  RegionimitatTietue r;
  r.x = x;
  r.y = y;
  r.Leveys = leveys;
  r.Korkeus = korkeus;
  r.Vasen = vasen;
  r.Ylä = ylä;
  return r;
}

TEST(Regionimitat, TheReadingAreaIsReadByTheFilesRules) {
  // Lines are trimmed of blanks before line feeds are removed. In "\n  [b]" the line feed shields
  // the blanks, so the line does not begin with "[" and the empty header before it keeps reading
  // off: x stays 10. In "left = 1 = 2" the parts "1" and "2" join to 12.
  const Alueen_tapaus tapaukset[] = {
      {"any named section, keys in any case, the rest kept",
       QStringLiteral("[alue]\r\n  LEFT = 120\r\nwidth=600\r\nx=800\r\ny=600\r\n"), Muutettu(800, 600, 600, 4, 120, 6)},
      {"the parts of a value joined, nothing after = is 0, a key without = nothing",
       QStringLiteral("[r]\rleft = 1 = 2\rtop=\rheight\r"), Muutettu(1, 2, 3, 4, 12, 0)},
      {"halves to the even neighbour", QStringLiteral("[r]\rx=12.5\ry=13.5\r"), Muutettu(12, 14, 3, 4, 5, 6)},
      {"keys before the first header or after an empty one count not",
       QStringLiteral("x=9\r[]\ry=9\r[(3)]\rwidth=9\r"), Alkuarvot()},
      {"a later section overwrites an earlier one", QStringLiteral("[a]\rx=10\r[b(2)]\rx=20\r"),
       Muutettu(20, 2, 3, 4, 5, 6)},
      {"an indented header after a line feed is no header",
       QStringLiteral("[a]\r\nx=10\r\n[]\r\n  [b]\r\nx=20\r\n"), Muutettu(10, 2, 3, 4, 5, 6)},
      {"an indented header on the first line is read", QStringLiteral("  [b]\r\nx=20\r\n"), Muutettu(20, 2, 3, 4, 5, 6)},
      {"a tab before = hides the key", QStringLiteral("[a]\rx\t=20\r"), Alkuarvot()},
      {"line feeds alone make one line", QStringLiteral("[a]\nx=20\ny=30\n"), Alkuarvot()},
      {"a comment and a broken header", QStringLiteral("[a]\r;x=7\r[b\rx=8\r"), Muutettu(8, 2, 3, 4, 5, 6)},
      {"hexadecimal", QStringLiteral("[a]\rx=&H10\r"), Muutettu(16, 2, 3, 4, 5, 6)},
      {"a value beyond 32 bits fails, what came before stays",
       QStringLiteral("[a]\rx=7\ry=99999999999\rwidth=8\r"), Muutettu(7, 2, 3, 4, 5, 6), false},
      {"an empty entry stores nothing", QString(), Alkuarvot()},
  };
  for (const Alueen_tapaus& t : tapaukset) {
    // Without this, values stored by one case would show in the next.
    Regionimitat::Mitat = Alkuarvot();
    EXPECT_EQ(Regionimitat::Lue_regionit(t.teksti), t.onnistuu) << t.nimi;
    const RegionimitatTietue& r = Regionimitat::Mitat;
    // The struct has no equality operator, so the fields are compared as arrays, listed in the
    // same order on both sides.
    EXPECT_EQ((std::array{r.x, r.y, r.Leveys, r.Korkeus, r.Vasen, r.Ylä}),
              (std::array{t.odotettu.x, t.odotettu.y, t.odotettu.Leveys, t.odotettu.Korkeus, t.odotettu.Vasen,
                          t.odotettu.Ylä}))
        << t.nimi;
  }
  Regionimitat::Mitat = {};
}

}  // namespace
