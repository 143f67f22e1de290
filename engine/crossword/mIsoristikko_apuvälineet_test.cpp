// The letters the aids charge and the typed text the dictionary gets.
#include "engine/crossword/Ristikkotesti.h"

namespace {

class Ristikon_apuvälineet : public Ristikkotesti {};

// The cursor's direction picks the word and the kind of slot. The shared K has both an across and
// a down slot, and only the one of the current direction may be listed.
TEST_F(Ristikon_apuvälineet, OnlyTheWordsOwnSlotsOfItsLettersAreCharged) {
  // KALL across from (1, 1), KATT down from (1, 1): the first cell crosses.
  Rakenna({{u"kall"_s, 1, 1, false}, {u"katt"_s, 1, 1, true}});
  Kursori(0, 0, 1);
  std::vector<std::int16_t> vaaka;
  for (int x = 0; x < 4; ++x) vaaka.push_back(Ruutu(x, 0).Vaakapistepaikka);
  EXPECT_EQ(mIsoristikko::Sanan_kirjainpaikat(), vaaka);
  // The cursor may stand on any cell of the word; here it is on the third letter of KATT.
  Kursori(0, 2, 0);
  std::vector<std::int16_t> pysty;
  for (int y = 0; y < 4; ++y) pysty.push_back(Ruutu(0, y).Pystypistepaikka);
  EXPECT_EQ(mIsoristikko::Sanan_kirjainpaikat(), pysty);
}

// The nine characters include a hyphen, which is given and has no slot, leaving eight.
TEST_F(Ristikon_apuvälineet, AGivenLetterHasNoSlotToCharge) {
  Rakenna({{u"ice-cream"_s, 1, 1, false}});
  Kursori(0, 0, 1);
  EXPECT_EQ(mIsoristikko::Sanan_kirjainpaikat().size(), 8u);
}

TEST_F(Ristikon_apuvälineet, TheTypedTextIsInLowerCaseAndMayBePartial) {
  Rakenna({{u"kall"_s, 1, 1, false}, {u"katt"_s, 1, 1, true}});
  EXPECT_EQ(mIsoristikko::Kirjoitettu_sana(0), QString());
  // Typing into the shared cell shows up in both words; cells still empty add nothing.
  Ruutu(0, 0).Näkyvä = u"K"_s;
  Ruutu(1, 0).Näkyvä = u"A"_s;
  EXPECT_EQ(mIsoristikko::Kirjoitettu_sana(0), u"ka"_s);
  EXPECT_EQ(mIsoristikko::Kirjoitettu_sana(1), u"k"_s);
}

}  // namespace
