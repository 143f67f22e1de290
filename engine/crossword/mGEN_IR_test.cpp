/*
 * These tests check the crossword generator as a whole and its work grid on its own. The generator
 * tests fill mIsoristikko::Sanaluettelo through Sanat, fix the random sequence with Randomize and
 * call Luo_ristikko, which leaves its result in mGEN_IR::Sijoitetut and Sijoitettuja. Both list
 * and result are program-wide, so a layout must be copied before the next call replaces it. The
 * grid tests need no random draw: they place words at chosen cells of a Työristikko and ask what
 * fits beside them.
 */
#include "engine/crossword/Ristikkotesti.h"
#include "engine/crossword/Työristikko.h"
#include "platform/text/random.h"

namespace {

class Ristikon_luonti : public Ristikkotesti {
protected:
  static void Sanat(const std::vector<QString>& sanat) {
    // Entry 0 stays blank because the generator counts Sanoja as the list size less one; words
    // start at index 1, which is what Lähdeindeksi refers to.
    mIsoristikko::Sanaluettelo.assign(1, RistikonSanaTietue{});
    for (const QString& s : sanat) {
      RistikonSanaTietue r;
      r.Sana = s;
      // The spaces around the clue show whether the placed copy has been trimmed.
      r.Vihje = u"  vihje "_s + s + u" "_s;
      // The size is read before the push, so the first word gets picture 101 and sound 1, the
      // second 102 and 2. Different numbers in each entry make a mixed-up source index visible.
      r.Kuvanumero = static_cast<std::int16_t>(mIsoristikko::Sanaluettelo.size() + 100);
      r.Äänenumero = static_cast<std::int16_t>(mIsoristikko::Sanaluettelo.size());
      mIsoristikko::Sanaluettelo.push_back(r);
    }
  }
  static std::vector<QString> Ruotsalaiset() {
    return {u"hus"_s,   u"bil"_s,   u"katt"_s,  u"hund"_s, u"skola"_s, u"bok"_s,   u"sol"_s,   u"vatten"_s,
            u"fisk"_s,  u"blomma"_s, u"stol"_s, u"lampa"_s, u"fönster"_s, u"äpple"_s, u"gata"_s, u"penna"_s};
  }
  static QStringList Sijoitetut_sanat() {
    QStringList l;
    for (int i = 1; i <= mGEN_IR::Sijoitettuja; ++i) l << mGEN_IR::Sijoitetut[static_cast<std::size_t>(i)].Sana;
    return l;
  }
};

// Sixteen words need 0.7 * 16 = 11.2, so 12 is the smallest count that passes. After a failure
// Sijoitetut holds the last attempt, which must lie below that limit or it would have been
// accepted.
TEST_F(Ristikon_luonti, LayoutsKeepTheRules) {
  Sanat(Ruotsalaiset());
  int onnistuneita = 0;
  for (std::uint32_t siemen = 1; siemen <= 60; ++siemen) {
    platform::vb::Randomize(siemen);
    if (!mGEN_IR::Luo_ristikko()) {
      // Later attempts draw only what earlier ones left: no layout of 12.
      EXPECT_LT(mGEN_IR::Sijoitettuja, 12) << siemen;
      continue;
    }
    ++onnistuneita;
    EXPECT_GE(mGEN_IR::Sijoitettuja, 12) << siemen;  // 0.7 of 16
    Tarkista_ristikon_säännöt(mGEN_IR::Sijoitetut, mGEN_IR::Sijoitettuja, mGEN_IR::Suurin_leveys, mGEN_IR::Suurin_korkeus);
    for (int i = 1; i <= mGEN_IR::Sijoitettuja; ++i) {
      const SijoitettuSanaTietue& s = mGEN_IR::Sijoitetut[static_cast<std::size_t>(i)];
      // Lähdeindeksi leads back to the list entry, so text, clue, picture and sound can be
      // compared with their source.
      const RistikonSanaTietue& lähde = mIsoristikko::Sanaluettelo[static_cast<std::size_t>(s.Lähdeindeksi)];
      EXPECT_EQ(s.Sana, lähde.Sana);
      EXPECT_EQ(s.Vihje, u"vihje "_s + lähde.Sana);  // trimmed
      EXPECT_EQ(s.Kuvanumero, lähde.Kuvanumero);
      EXPECT_EQ(s.Äänenumero, lähde.Äänenumero);
    }
    EXPECT_EQ(mGEN_IR::Sijoitetut[1].Suuntakoodi, mGEN_IR::Alas);
  }
  // Guards the loop itself: if nearly all seeds failed, the checks on finished layouts would
  // hardly run.
  EXPECT_GT(onnistuneita, 40);
}

TEST_F(Ristikon_luonti, ASeededRunRepeats) {
  Sanat(Ruotsalaiset());
  platform::vb::Randomize(7);
  ASSERT_TRUE(mGEN_IR::Luo_ristikko());
  // A copy is needed because the second run overwrites the same list. The seed is set again right
  // before that run, since the first one has advanced the shared sequence.
  const auto ensimmäinen = mGEN_IR::Sijoitetut;
  platform::vb::Randomize(7);
  ASSERT_TRUE(mGEN_IR::Luo_ristikko());
  EXPECT_EQ(mGEN_IR::Sijoitetut, ensimmäinen);
}

// One word of two is below 0.7 * 2 = 1.4. The first attempt draws both entries and they stay used,
// so later attempts start from an empty word, which still counts as one placed word.
TEST_F(Ristikon_luonti, TwoWordsWithoutACommonLetterFail) {
  Sanat({u"hus"_s, u"bok"_s});
  for (std::uint32_t siemen = 1; siemen <= 10; ++siemen) {
    platform::vb::Randomize(siemen);
    EXPECT_FALSE(mGEN_IR::Luo_ristikko());
    EXPECT_EQ(mGEN_IR::Sijoitettuja, 1);  // the last attempt's one word
  }
}

// Seven is exactly 0.7 * 10, so a layout passes only with all the words made of k, a and t. A run
// that starts from pyö, mix or bud can cross nothing, and its draws use up the other entries for
// later attempts; some seeds therefore may fail.
TEST_F(Ristikon_luonti, SevenOfTenWordsAreEnough) {
  // Three of the ten share no letter with the others and never fit.
  Sanat({u"katt"_s, u"kaka"_s, u"taka"_s, u"akta"_s, u"takt"_s, u"tak"_s, u"katta"_s, u"pyö"_s, u"mix"_s, u"bud"_s});
  int onnistuneita = 0;
  for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
    platform::vb::Randomize(siemen);
    const bool onnistui = mGEN_IR::Luo_ristikko();
    EXPECT_EQ(onnistui, mGEN_IR::Sijoitettuja == 7) << siemen;
    onnistuneita += onnistui;
  }
  EXPECT_GT(onnistuneita, 0);
}

// Three entries need 2.1 words, so success means all three were placed. "  katt (en) " is trimmed,
// cut at the bracket to "katt " and trimmed again to "katt".
TEST_F(Ristikon_luonti, RemarksInParenthesesAreNotPlaced) {
  Sanat({u"  katt (en) "_s, u"tak (ett)"_s, u"akta"_s});
  for (std::uint32_t siemen = 1; siemen <= 20; ++siemen) {
    platform::vb::Randomize(siemen);
    ASSERT_TRUE(mGEN_IR::Luo_ristikko());
    for (const QString& s : Sijoitetut_sanat()) EXPECT_FALSE(s.contains(u'(')) << s.toStdString();
    const QStringList sanat = Sijoitetut_sanat();
    EXPECT_TRUE(sanat.contains(u"katt"_s) || sanat.contains(u"tak"_s));
  }
}

// Copies are found by trimmed lower-case text, so " KATT " equals katt and Tak equals tak. The
// result of Luo_ristikko is not asserted: six entries need five words (4.2), and only three usable
// texts differ.
TEST_F(Ristikon_luonti, OneLetterWordsAndCopiesAreNeverPlaced) {
  Sanat({u"katt"_s, u"a"_s, u" KATT "_s, u"tak"_s, u"akta"_s, u"Tak"_s});
  for (std::uint32_t siemen = 1; siemen <= 30; ++siemen) {
    platform::vb::Randomize(siemen);
    mGEN_IR::Luo_ristikko();
    QStringList pienet;
    for (const QString& s : Sijoitetut_sanat()) pienet << s.trimmed().toLower();
    EXPECT_FALSE(pienet.contains(u"a"_s));
    EXPECT_LE(pienet.count(u"katt"_s), 1);
    EXPECT_LE(pienet.count(u"tak"_s), 1);
  }
}

// The length test in Arvo_sana uses the whole entry: 24 letters plus " (x)" make 28, above the
// limit of 24, so the entry is passed over while shorter ones are free. It is not marked used, and
// its cut form of 24 letters may still be placed later.
TEST_F(Ristikon_luonti, LongEntriesWaitWhileOthersRemain) {
  const QString pitkä = u"kattkattkattkattkattkatt (x)"_s;  // 25 characters before the cut would be short
  Sanat({pitkä, u"katt"_s, u"tak"_s, u"akta"_s, u"takt"_s});
  for (std::uint32_t siemen = 1; siemen <= 30; ++siemen) {
    platform::vb::Randomize(siemen);
    ASSERT_TRUE(mGEN_IR::Luo_ristikko());
    EXPECT_NE(mGEN_IR::Sijoitetut[1].Lähdeindeksi, 1) << "a long entry drawn first";
  }
}

// With nothing usable the first draw gives an empty word, which counts as one. One word meets both
// Lindro's limit of 1 and the ordinary 0.7 * 1, and for the empty list 0.7 * 0, so only the
// separate test for a lone empty word makes these runs fail.
TEST_F(Ristikon_luonti, NoUsableEntryIsNoLayout) {
  for (const Tuote tuote : {Tuote::Pelvio3, Tuote::Lindro}) {
    mTuote::Nykyinen = tuote;
    Sanat({u"x"_s});
    platform::vb::Randomize(3);
    EXPECT_FALSE(mGEN_IR::Luo_ristikko());
    Sanat({});
    EXPECT_FALSE(mGEN_IR::Luo_ristikko());
  }
}

// The same two words fail under the 0.7 rule above; here one placed word is enough. The kept
// layout is moved to the origin, so the lone word starts at column 1, row 1.
TEST_F(Ristikon_luonti, LindroTakesAnyLayoutWithAWord) {
  mTuote::Nykyinen = Tuote::Lindro;
  Sanat({u"hus"_s, u"bok"_s});
  platform::vb::Randomize(5);
  EXPECT_TRUE(mGEN_IR::Luo_ristikko());
  EXPECT_EQ(mGEN_IR::Sijoitettuja, 1);
  EXPECT_EQ(mGEN_IR::Sijoitetut[1].Sarake, 1);
  EXPECT_EQ(mGEN_IR::Sijoitetut[1].Rivi, 1);
}

TEST_F(Ristikon_luonti, ManyWordsGiveAtMostThirtyFive) {
  std::vector<QString> sanat;
  const QString kirjaimet = u"aeiklmnorst"_s;
  for (int i = 0; i < 60; ++i) {
    QString s;
    // Takes 4 to 8 letters by a fixed formula, so the list is the same in each run. For i = 0 the
    // indexes are 0, 4, 10 and 18 % 11 = 7, giving "alto", and the digit makes it "alto0".
    for (int k = 0; k < 4 + i % 5; ++k) s += kirjaimet[(i * 7 + k * 3 + k * k) % kirjaimet.size()];
    sanat.push_back(s + QString::number(i % 10));  // distinct texts
  }
  Sanat(sanat);
  for (std::uint32_t siemen = 1; siemen <= 10; ++siemen) {
    platform::vb::Randomize(siemen);
    if (mGEN_IR::Luo_ristikko()) {
      EXPECT_GE(mGEN_IR::Sijoitettuja, 42);  // 0.7 of 60
      EXPECT_LE(mGEN_IR::Sijoitettuja, 35);
    }
    // A failed run reports its last attempt uncapped, and a retry pass can place several words in
    // one step, so this bound is looser than 35.
    EXPECT_LE(mGEN_IR::Sijoitettuja, 36);
  }
}

// --- The work grid --------------------------------------------------------

class Työruudukko : public ::testing::Test {
protected:
  mGEN_IR::Työristikko ristikko{25, 23};

  void Ensimmäinen(const QString& sana) {
    SijoitettuSanaTietue s;
    s.Sana = sana;
    ristikko.Sijoita_ensimmäinen_sana(s);
  }
  // Places the word without asking Mahtuuko_sana, so the caller must choose a position that agrees
  // with the letters already there.
  void Lisää(const QString& sana, int sarake, int rivi, std::int16_t suunta) {
    SijoitettuSanaTietue s;
    s.Sana = sana;
    ristikko.Lisää_sana(s, {static_cast<std::int16_t>(sarake), static_cast<std::int16_t>(rivi), suunta});
  }
};

TEST_F(Työruudukko, FirstWordRunsDownColumnFifty) {
  Ensimmäinen(u"talo"_s);
  const SijoitettuSanaTietue& s = ristikko.Sijoitetut()[1];
  EXPECT_EQ(s.Sarake, 50);
  EXPECT_EQ(s.Rivi, 38);
  EXPECT_EQ(s.Pituus, 4);
  EXPECT_EQ(ristikko.Ruutu(50, 38).Merkki, u't');
  // Suunnat holds one bit for each direction: 1 for a down word, and 3 where an across word
  // crosses it.
  EXPECT_EQ(ristikko.Ruutu(50, 41).Suunnat, 1);
  EXPECT_EQ(ristikko.Laatikko().Korkeus, 4);
}

// The t is auto's third letter, so the word starts two columns left of talo: 50 - 2 = 48. Moving
// the layout to the origin turns column 48 into 1 and 50 into 3, and row 38 into 1.
TEST_F(Työruudukko, CrossingSearchTakesTheFirstFitInOrder) {
  Ensimmäinen(u"talo"_s);
  const auto paikka = ristikko.Etsi_risteys(u"auto"_s);
  ASSERT_TRUE(paikka);
  // talo's t meets auto's third letter first.
  EXPECT_EQ(paikka->Sarake, 48);
  EXPECT_EQ(paikka->Rivi, 38);
  EXPECT_EQ(paikka->Suuntakoodi, mGEN_IR::Vaakaan);
  SijoitettuSanaTietue s;
  s.Sana = u"auto"_s;
  ristikko.Lisää_sana(s, *paikka);
  EXPECT_EQ(ristikko.Ruutu(50, 38).Suunnat, 3);
  const auto siirretyt = ristikko.Alkuun_siirretyt();
  EXPECT_EQ(siirretyt[1].Sarake, 3);
  EXPECT_EQ(siirretyt[1].Rivi, 1);
  EXPECT_EQ(siirretyt[2].Sarake, 1);
  EXPECT_EQ(siirretyt[2].Rivi, 1);
}

// Crossing letters are compared exactly, unlike the search for copies, which ignores case.
TEST_F(Työruudukko, CapitalsDoNotCrossSmallLetters) {
  Ensimmäinen(u"talo"_s);
  EXPECT_FALSE(ristikko.Etsi_risteys(u"TALO"_s));
}

// Mahtuuko_sana does not demand a crossing: the last case touches nothing and still fits. The box
// is measured from talo's column 50, so a two-letter word at 73 ends at 74 and gives width 25,
// while one at 74 gives 26 and is refused.
TEST_F(Työruudukko, FitTestRules) {
  Ensimmäinen(u"talo"_s);                   // down, column 50, rows 38..41
  Lisää(u"auto"_s, 48, 38, mGEN_IR::Vaakaan);  // across row 38, columns 48..51
  struct Tapaus {
    const char* mikä;
    QString sana;
    int sarake, rivi;
    std::int16_t suunta;
    bool mahtuu;
  } tapaukset[] = {
      {"crosses talo at its l", u"ila"_s, 49, 40, mGEN_IR::Vaakaan, true},
      {"down word beside talo", u"ok"_s, 51, 40, mGEN_IR::Alas, false},
      {"across word right under auto", u"ab"_s, 47, 39, mGEN_IR::Vaakaan, false},
      {"extends talo downwards", u"ok"_s, 50, 42, mGEN_IR::Alas, false},
      {"a different letter on talo", u"ixa"_s, 49, 39, mGEN_IR::Vaakaan, false},
      {"touches auto without crossing", u"sol"_s, 47, 37, mGEN_IR::Alas, false},
      {"column 0", u"ab"_s, 0, 10, mGEN_IR::Vaakaan, false},
      {"row 0", u"ab"_s, 10, 0, mGEN_IR::Alas, false},
      {"past the work grid", u"ab"_s, 99, 10, mGEN_IR::Vaakaan, false},
      {"too wide a box", u"ab"_s, 74, 30, mGEN_IR::Vaakaan, false},
      {"as wide as allowed", u"ab"_s, 73, 30, mGEN_IR::Vaakaan, true},
  };
  for (const Tapaus& t : tapaukset) {
    // Each case gets its own copy because a successful test widens the box and would change the
    // answer for the cases after it.
    mGEN_IR::Työristikko kopio = ristikko;
    const auto ennen = kopio.Laatikko();
    EXPECT_EQ(kopio.Mahtuuko_sana(t.sana, t.suunta, t.sarake, t.rivi), t.mahtuu) << t.mikä;
    if (!t.mahtuu) {
      EXPECT_EQ(kopio.Laatikko().Leveys, ennen.Leveys) << t.mikä;
      EXPECT_EQ(kopio.Laatikko().Vasen, ennen.Vasen) << t.mikä;
    }
  }
}

// Asking is enough to grow the box, even before the word is added. Columns 49..51 give left edge
// 49 and width 3; row 40 lies within talo's rows 38..41, so the height stays 4.
TEST_F(Työruudukko, TheBoxGrowsOnlyOnSuccess) {
  Ensimmäinen(u"talo"_s);
  ASSERT_TRUE(ristikko.Mahtuuko_sana(u"ila"_s, mGEN_IR::Vaakaan, 49, 40));
  EXPECT_EQ(ristikko.Laatikko().Vasen, 49);
  EXPECT_EQ(ristikko.Laatikko().Leveys, 3);
  EXPECT_EQ(ristikko.Laatikko().Korkeus, 4);
}

// Letters are numbered from 1, and a shorter word leaves the later cells as they were: after talo,
// cell 5 still holds the last a of kissa.
TEST(Sijoitettu_sana, LetterCellsKeepWhatFollowsTheWord) {
  SijoitettuSanaTietue s;
  mGEN_IR::Aseta_sanan_kirjaimet(u"kissa"_s, s);
  mGEN_IR::Aseta_sanan_kirjaimet(u"talo"_s, s);
  EXPECT_EQ(s.Kirjaimet[5], u'a');
  EXPECT_EQ(mGEN_IR::Kirjaimista(s), u"taloa"_s);
}

}  // namespace
