// The text routines of the comparison module.
#include "engine/compare/mLausetarkastus.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace mLausetarkastus;

TEST(Karsi_välimerkit, poistaa_kuusi_merkkiä_ja_jättää_välit) {
  EXPECT_EQ(Karsi_välimerkit(u"Hej, då! Vad? Ja: nej; slut."_s), u"Hej då Vad Ja nej slut"_s);
  EXPECT_EQ(Karsi_välimerkit(u"Hej !"_s), u"Hej "_s);
  // Apostrophes, hyphens and quotes are not among the six, so they survive.
  EXPECT_EQ(Karsi_välimerkit(u"it's - \"ok\""_s), u"it's - \"ok\""_s);
}

TEST(Poista_merkki, poistaa_jokaisen_esiintymän) {
  EXPECT_EQ(Poista_merkki(u"a,b,,c,"_s, u","_s), u"abc"_s);
  EXPECT_EQ(Poista_merkki(u"abc"_s, u","_s), u"abc"_s);
  EXPECT_EQ(Poista_merkki(u"ABa"_s, u"a"_s), u"AB"_s);
  EXPECT_EQ(Poista_merkki(u"abc"_s, QString()), u"abc"_s);
}

struct Lisäystapaus {
  QString teksti;
  int n;
  QString odotettu;
};

TEST(Lisää_sanan_eteen, välin_molemmille_puolille) {
  // With "a c e" and n = 1 the first space is at position 2: the text up to it, the insert, then
  // the text from that same space on, hence two spaces on each side of the star. In the last row
  // position 2 is found in "a b" but falls on the letter of " a b", so the a appears twice.
  const std::vector<Lisäystapaus> tapaukset{
      {u"a c e"_s, 1, u"a  *  c e"_s},
      {u"a c e"_s, 0, u" * a c e"_s},
      {u"a c e"_s, 2, u"a c  *  e"_s},
      {u"a c e"_s, 3, u"a c e  * "_s},
      {QString(), 0, u" * "_s},
      {QString(), 1, u"  * "_s},
      // The positions come from the trimmed text but cut the text itself.
      {u" a b"_s, 1, u" a * a b"_s},
  };
  for (const Lisäystapaus& t : tapaukset)
    EXPECT_EQ(Lisää_sanan_eteen(t.teksti, static_cast<std::int16_t>(t.n), u" * "_s), t.odotettu)
        << t.teksti.toStdString() << " " << t.n;
}

TEST(Laske_esiintymät, n_nteen_väliin_asti_ilman_päällekkäisyyksiä) {
  EXPECT_EQ(Laske_esiintymät(u"a * c e"_s, 3, u" * "_s), 1);
  EXPECT_EQ(Laske_esiintymät(u"a * c e"_s, 1, u" * "_s), 0);
  EXPECT_EQ(Laske_esiintymät(u"a * c e"_s, 0, u" * "_s), 0);
  // The middle space could end the first match or begin a second; once used it is gone, so one
  // match is counted although two stars stand there.
  EXPECT_EQ(Laske_esiintymät(u" * * "_s, 5, u" * "_s), 1);
  EXPECT_EQ(Laske_esiintymät(u"aaaa"_s, 9, u"aa"_s), 2);
}

}  // namespace
