/*
 * Builds small crosswords from placed words and checks the grid that comes out: letters, given
 * cells, score slots and cell size, all read from the global state of mIsoristikko and mPisteytys.
 * Rakenna takes columns and rows from 1, while Ruutu reads cells from 0. Alternatives are set
 * between Rakenna and Valmista, since they show in the grid only when it is finished again.
 */
#include "engine/crossword/Ristikkotesti.h"
#include "platform/runtime/textmeasurer.h"

namespace {

class Ristikon_ruudukko : public Ristikkotesti {
protected:
  // The entry counts from 1 and must already be in the word list, as it is indexed unchecked.
  // Element 0 stays blank and the alternatives start at 1.
  static void Vaihtoehdot(int entry, const std::vector<QString>& sanat) {
    auto& v = mIsoristikko::Sanaluettelo[static_cast<std::size_t>(entry)].Vaihtoehdot;
    v.assign(1, TekstikoodiTietue{});
    for (const QString& s : sanat) v.push_back({s, 0});
  }
  static QString Näkyvät(int sarake, int rivi, int pituus, bool alas) {
    QString s;
    for (int i = 0; i < pituus; ++i) {
      const QString& n = Ruutu(sarake + (alas ? 0 : i), rivi + (alas ? i : 0)).Näkyvä;
      s += n.isEmpty() ? u"_"_s : n;
    }
    return s;
  }
};

TEST_F(Ristikon_ruudukko, DisplayWordsAreUpperCaseAndStartInColumnOne) {
  // The leftmost word starts in column 3, so all columns drop by 2: 5 becomes 3 and 3 becomes 1.
  // Both words share the T at column 3, row 3, and fill 4 + 4 - 1 = 7 cells.
  Rakenna({{u"talo"_s, 5, 3, true}, {u"auto"_s, 3, 3, false}});
  const auto& s = mIsoristikko::Ristikkosanat;
  EXPECT_EQ(s[0].Sana, u"TALO"_s);
  EXPECT_EQ(s[0].Sarake, 3);
  EXPECT_EQ(s[0].Rivi, 3);  // rows are not moved
  EXPECT_EQ(s[0].Pysty, 1);
  EXPECT_EQ(s[1].Sarake, 1);
  EXPECT_EQ(s[1].Pysty, 0);
  EXPECT_TRUE(s[2].Sana.isEmpty());
  EXPECT_EQ(Ruutu(2, 2).Ratkaisu, u"T"_s);
  EXPECT_EQ(Ruutu(2, 2).Vaakasana, 1);
  EXPECT_EQ(Ruutu(2, 2).Pystysana, 0);
  EXPECT_EQ(mIsoristikko::Ruutuja, 7);
  EXPECT_EQ(mIsoristikko::Annettuja, 0);
}

TEST_F(Ristikon_ruudukko, SeparatorsAreGiven) {
  Rakenna({{u"ice-cream"_s, 1, 1, false}});
  // The hyphen is the fourth of nine characters. It gets slot 0, so only the eight letters are
  // numbered.
  const RuutuTietue& viiva = Ruutu(3, 0);
  EXPECT_EQ(viiva.Näkyvä, u"-"_s);
  EXPECT_EQ(viiva.Väri, mIsoristikko::Oikein_väri);
  EXPECT_TRUE(viiva.Annettu);
  EXPECT_EQ(mIsoristikko::Ruutuja, 9);
  EXPECT_EQ(mIsoristikko::Annettuja, 1);
  EXPECT_TRUE(Ruutu(2, 0).Näkyvä.isEmpty());
  EXPECT_EQ(Ruutu(2, 0).Väri, mIsoristikko::Kirjoitusväri);
  EXPECT_EQ(viiva.Vaakapistepaikka, 0);
  EXPECT_EQ(mIsoristikko::Lisää_indeksit(), 8);
}

TEST_F(Ristikon_ruudukko, RevealMasks) {
  struct {
    QString sana;
    std::vector<QString> vaihtoehdot;
    QString maski;
  } tapaukset[] = {
      {u"hus"_s, {u"hut"_s, u"hem"_s}, u"hu*"_s},
      {u"hus"_s, {u"hut"_s, u"bus"_s}, u"*u*"_s},
      {u"HUS"_s, {u"hut"_s, u"hem"_s}, u"HU*"_s},
      {u"bil"_s, {u"kil"_s, u"mil"_s}, u"*il"_s},
      {u"bil"_s, {}, QString()},
      {u"bil"_s, {QString(), u"x"_s}, QString()},
      {u"hus"_s, {u"hu"_s}, u"hu*"_s},  // a short alternative differs past its end
  };
  // A star marks a letter to give. Against "hut" and "hem" the third letter of "hus" is enough,
  // though "hem" differs in the second too; against "hut" and "bus" no single letter is, so two
  // are starred.
  for (const auto& t : tapaukset) {
    std::vector<QString> v{QString()};
    v.insert(v.end(), t.vaihtoehdot.begin(), t.vaihtoehdot.end());
    EXPECT_EQ(mIsoristikko::Paljastusmaski(t.sana, v), t.maski) << t.sana.toStdString();
  }
}

TEST_F(Ristikon_ruudukko, LettersThatTellAlternativesApartAreGiven) {
  Rakenna({{u"hus"_s, 1, 1, false}, {u"bil"_s, 1, 3, false}});
  Vaihtoehdot(1, {u"hut"_s, u"bus"_s});
  Vaihtoehdot(2, {u"kil"_s, u"mil"_s});
  Valmista();
  EXPECT_EQ(Näkyvät(0, 0, 3, false), u"H_S"_s);
  EXPECT_EQ(Näkyvät(0, 2, 3, false), u"B__"_s);
  EXPECT_EQ(mIsoristikko::Annettuja, 3);
  EXPECT_TRUE(Ruutu(0, 0).Annettu);
  // A given letter has slot 0, and the check on Enter reports only slots above 0.
  EXPECT_EQ(Ruutu(0, 0).Vaakapistepaikka, 0);
}

TEST_F(Ristikon_ruudukko, LindroGivesAtMostOneLetterAWord) {
  mTuote::Nykyinen = Tuote::Lindro;
  Rakenna({{u"hus"_s, 1, 1, false}});
  Vaihtoehdot(1, {u"hut"_s, u"bus"_s});
  Valmista();
  // The same word and alternatives give H_S in the test above, where the product is not set.
  EXPECT_EQ(Näkyvät(0, 0, 3, false), u"H__"_s);
}

// Two entries with one clue and words of one length but no alternatives:
// the letters where they differ are given, not the whole word.
TEST_F(Ristikon_ruudukko, WordsOfOneClueShowWhereTheyDiffer) {
  Rakenna({{u"stor"_s, 1, 1, false, u"iso"_s}, {u"stol"_s, 1, 3, false, u"iso"_s}});
  EXPECT_EQ(Näkyvät(0, 0, 4, false), u"___R"_s);
  EXPECT_EQ(Näkyvät(0, 2, 4, false), u"___L"_s);
  EXPECT_EQ(mIsoristikko::Annettuja, 2);
}

// A cell given for two words counts once, so the crossword ends when its
// last letter is right.
TEST_F(Ristikon_ruudukko, ACellGivenTwiceCountsOnce) {
  Rakenna({{u"tak"_s, 1, 1, true}, {u"tal"_s, 1, 1, false}});
  Vaihtoehdot(1, {u"bak"_s});
  Vaihtoehdot(2, {u"bal"_s});
  Valmista();
  // Both pairs differ only in the first letter, which is the shared corner, and the words cover 3
  // + 3 - 1 = 5 cells.
  EXPECT_EQ(Ruutu(0, 0).Näkyvä, u"T"_s);
  EXPECT_EQ(mIsoristikko::Ruutuja, 5);
  EXPECT_EQ(mIsoristikko::Annettuja, 1);
}

TEST_F(Ristikon_ruudukko, CrossingCellsHoldBothWordsAndSlots) {
  Rakenna({{u"talo"_s, 3, 1, true}, {u"auto"_s, 1, 1, false}});
  const RuutuTietue& risteys = Ruutu(2, 0);
  EXPECT_EQ(risteys.Pystysana, 0);
  EXPECT_EQ(risteys.Vaakasana, 1);
  EXPECT_EQ(risteys.Vaakapistepaikka + 1, risteys.Pystypistepaikka);
  // Column by column: A(0,0)=1, U(1,0)=2, T(2,0)=3 and 4, A(2,1)=5 ...
  EXPECT_EQ(Ruutu(0, 0).Vaakapistepaikka, 1);
  EXPECT_EQ(Ruutu(2, 1).Pystypistepaikka, 5);
  // L and O below the crossing take 6 and 7 before the scan reaches the last column. Element 0 is
  // no slot, so eight slots make a size of 9.
  EXPECT_EQ(Ruutu(3, 0).Vaakapistepaikka, 8);
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 9u);
}

TEST_F(Ristikon_ruudukko, ASecondCrosswordStartsClean) {
  Rakenna({{u"ice-cream"_s, 1, 1, false}});
  // Four letters reach the cell where the first crossword had its hyphen, so a given mark left
  // behind would show there.
  Rakenna({{u"katt"_s, 1, 1, false}});
  EXPECT_FALSE(Ruutu(3, 0).Annettu);
  EXPECT_TRUE(Ruutu(3, 0).Näkyvä.isEmpty());
  EXPECT_EQ(mIsoristikko::Annettuja, 0);
}

TEST_F(Ristikon_ruudukko, CellSizeFollowsTheScarcerRoom) {
  // Ten used columns, eight used rows.
  Rakenna({{u"abcdefghij"_s, 1, 1, false}, {u"aklmnopq"_s, 1, 1, true}});
  platform::setTextMeasurer(nullptr);  // 0.6 em wide, 1.2 em high
  mIsoristikko::Ylämarginaali = 100;
  // The width leaves 19800 / 10 = 1980 twips a column, so the height decides. Size 13 would need
  // 312 twips, more than the 300 there are.
  const int korkeus = mIsoristikko::Laske_ruudun_koko(100 + 50 + 8 * 300, 20000);
  // Int(H / 8) = 300 twips; 1.2 em of a point is 24 twips: size 12 fits 288.
  EXPECT_LE(korkeus, 300);
  EXPECT_FLOAT_EQ(mIsoristikko::Apufonttikoko, 12);
  EXPECT_EQ(mIsoristikko::Vasen_marginaali, (19800 - korkeus * 10) / 2);
  EXPECT_EQ(mIsoristikko::Ruudun_koko, korkeus);
}

TEST_F(Ristikon_ruudukko, NoRoomStopsAtTheSmallestFont) {
  Rakenna({{u"katt"_s, 1, 1, false}});
  EXPECT_GT(mIsoristikko::Laske_ruudun_koko(0, 0), 0);
  EXPECT_FLOAT_EQ(mIsoristikko::Apufonttikoko, 1);
}

}  // namespace
