/*
 * Feeds stored layout texts to Lue_tallennettu_ristikko, which matches each line with the word
 * list and fills mGEN_IR::Sijoitetut, or leaves only its blank element 0 when the layout is
 * refused. The word list has to be filled first, as a line is accepted only if its number and its
 * word name the same entry.
 */
#include "engine/crossword/Ristikkotesti.h"

namespace {

class Tallennettu_ristikko : public Ristikkotesti {
protected:
  void SetUp() override {
    Ristikkotesti::SetUp();
    // Entries 1 to 5 are valid and a line stores the number less one: 4 means entry 5 and 1 means
    // entry 2.
    mIsoristikko::Sanaluettelo.assign(6, RistikonSanaTietue{});
    mIsoristikko::Sanaluettelo[5].Sana = u"talo"_s;
    mIsoristikko::Sanaluettelo[5].Vihje = u" talo "_s;
    mIsoristikko::Sanaluettelo[5].Äänenumero = 9;
    mIsoristikko::Sanaluettelo[2].Sana = u"auto "_s;
  }
};

TEST_F(Tallennettu_ristikko, ALineNamesItsEntryByWord) {
  ASSERT_TRUE(mIsoristikko::Lue_tallennettu_ristikko(u"x; TALO ;y;3;5;1;z;4\n"_s));
  ASSERT_EQ(mGEN_IR::Sijoitettuja, 1);
  const SijoitettuSanaTietue& s = mGEN_IR::Sijoitetut[1];
  EXPECT_EQ(s.Lähdeindeksi, 5);
  EXPECT_EQ(s.Sarake, 3);
  EXPECT_EQ(s.Rivi, 5);
  EXPECT_EQ(s.Suuntakoodi, mGEN_IR::Alas);
  EXPECT_EQ(mGEN_IR::Kirjaimista(s), u"TALO"_s);
  EXPECT_EQ(s.Vihje, u"talo"_s);
  EXPECT_EQ(s.Äänenumero, 9);
}

TEST_F(Tallennettu_ristikko, ATrailingBlankIsALetterCell) {
  // The words are compared trimmed, but the letters come from the list's word, so five cells are
  // placed.
  ASSERT_TRUE(mIsoristikko::Lue_tallennettu_ristikko(u";auto;;1;1;2;;1\n"_s));
  EXPECT_EQ(mGEN_IR::Kirjaimista(mGEN_IR::Sijoitetut[1]), u"AUTO "_s);
}

TEST_F(Tallennettu_ristikko, BadLayoutsAreDroppedWhole) {
  const QString hyvä = u";talo;;3;5;1;;4\n"_s;
  const QString tapaukset[] = {
      hyvä + u";kala;;3;5;1;;4\n"_s,     // another word in the entry
      hyvä + u";talo;;3;5;1\n"_s,        // too few fields
      hyvä + u";talo;;x;5;1;;4\n"_s,     // no number
      hyvä + u";talo;;3;5;3;;4\n"_s,     // no direction
      hyvä + u";talo;;3;5;1;;40\n"_s,    // no such entry
      hyvä + u";talo;;0;5;1;;4\n"_s,     // column 0
      u";talo;;3;23;1;;4\n"_s,            // runs past the last row
      u";talo;;1;2;2;;4\n;auto;;25;4;2;;1\n"_s,  // ends past the last column
  };
  // The good line alone would give one word, so a count of 0 shows that a bad line drops it too.
  // From row 23 four letters reach row 26. With the leftmost word in column 1 nothing is shifted,
  // and five cells from column 25 reach 29.
  for (const QString& t : tapaukset) {
    EXPECT_FALSE(mIsoristikko::Lue_tallennettu_ristikko(t)) << t.toStdString();
    EXPECT_EQ(mGEN_IR::Sijoitettuja, 0);
    EXPECT_EQ(mGEN_IR::Sijoitetut.size(), 1u);
  }
}

TEST_F(Tallennettu_ristikko, NumbersWrittenWithDecimalsNameTheSameCells) {
  struct Tapaus {
    QString rivi;
    int sarake, rivinro, lähde;  // the column is moved to 1 with the layout
  };
  const Tapaus tapaukset[] = {
      {u";talo;;3;5;1;;4\n"_s, 3, 5, 5},
      {u";talo;;3.0;5.0;1.0;;4.0\n"_s, 3, 5, 5},
      {u";talo;;3,0;5;1;; 4.0 \n"_s, 3, 5, 5},
      {u";talo;;2.5;4.5;1;;4.4\n"_s, 2, 4, 5},  // a half goes to the even neighbour
  };
  // One is added to the entry number before rounding: 4.4 gives 5.4 and then 5.
  for (const Tapaus& t : tapaukset) {
    ASSERT_TRUE(mIsoristikko::Lue_tallennettu_ristikko(t.rivi)) << t.rivi.toStdString();
    const SijoitettuSanaTietue& s = mGEN_IR::Sijoitetut[1];
    EXPECT_EQ(s.Lähdeindeksi, t.lähde);
    EXPECT_EQ(s.Rivi, t.rivinro);
  }
  EXPECT_FALSE(mIsoristikko::Lue_tallennettu_ristikko(u";talo;;3;5;1;;4x\n"_s));
  // This is a number, but above the limit of 30000, so it is refused before it is rounded.
  EXPECT_FALSE(mIsoristikko::Lue_tallennettu_ristikko(u";talo;;1e9;5;1;;4\n"_s));
}

TEST_F(Tallennettu_ristikko, TextAfterTheLastLineFeedIsNoLine) {
  EXPECT_FALSE(mIsoristikko::Lue_tallennettu_ristikko(u";talo;;3;5;1;;4"_s));
  EXPECT_FALSE(mIsoristikko::Lue_tallennettu_ristikko(QString()));
  ASSERT_TRUE(mIsoristikko::Lue_tallennettu_ristikko(u";talo;;3;5;1;;4\n;auto;;1;5;2;;1"_s));
  EXPECT_EQ(mGEN_IR::Sijoitettuja, 1);
}

TEST_F(Tallennettu_ristikko, AStoredLayoutIsMovedToColumnOne) {
  // Unshifted, the word would end in column 28. The fit is measured as if the leftmost word stood
  // in column 1, so the line is accepted; the columns change only in Valmista.
  ASSERT_TRUE(mIsoristikko::Lue_tallennettu_ristikko(u";talo;;25;3;2;;4\n"_s));
  Valmista();
  EXPECT_EQ(mIsoristikko::Ristikkosanat[0].Sarake, 1);
  EXPECT_EQ(mIsoristikko::Ristikkosanat[0].Rivi, 3);
}

}  // namespace
