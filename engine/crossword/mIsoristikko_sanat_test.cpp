/*
 * Puts a made-up exercise into the global Ladattu_harjoitus and checks the word list that
 * Lue_ristikon_sanat copies from it. Harjoitus has to run before a read of new data, with items
 * built by Kohta. Items and word list both count from 1 after a blank element 0, so a list of one
 * word has size 2.
 */
#include "engine/crossword/Ristikkotesti.h"

namespace {

class Ristikon_sanat : public Ristikkotesti {
protected:
  // The fixed texts differ from each other so that a field copied from the wrong place shows, and
  // the second row must not turn up in an entry. testi goes into Luku3, which decides whether the
  // item is read.
  static TehtäväTietue Kohta(const QString& sana, const QString& ääni = u"5"_s, std::int16_t testi = 0) {
    TehtäväTietue t;
    t.Rivit.Mitoita(0, 1);
    t.Rivit[0] = {sana, u"lisävihje"_s, u"apuvihje"_s, ääni, u"sanakirjaan"_s, 0};
    t.Rivit[1].Teksti1 = u"toinen rivi"_s;
    t.Teksti = u"vihje"_s;
    t.Tekstikoodit.Mitoita(0, 1);
    t.Tekstikoodit[1] = {u"vaihtoehto"_s, 3};
    t.Luku1 = 17;
    t.Luku3 = testi;
    t.Pisteytysmerkki = 1;
    t.Parit.Mitoita(0, 0);
    t.Parit[0] = {u"2.1"_s, u"Adjektiivi"_s};
    return t;
  }
  static void Harjoitus(const QString& tyyppi, const std::vector<TehtäväTietue>& kohdat) {
    HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
    h = {};
    h.Otsikko.Tyyppinimi = tyyppi;
    h.Otsikko.Teksti2 = u"Adjektiivit"_s;
    h.Otsikko.Teksti10 = u"tallennettu"_s;
    h.Otsikko.Aiheet.Mitoita(0, 1);
    h.Otsikko.Aiheet[1] = {u"2.1"_s, u"x"_s};
    h.Tehtävät.Mitoita(0, static_cast<int>(kohdat.size()));
    for (std::size_t i = 0; i < kohdat.size(); ++i) h.Tehtävät[static_cast<int>(i) + 1] = kohdat[i];
  }
};

TEST_F(Ristikon_sanat, TheTypeNameIsComparedInLowerCase) {
  struct {
    QString nimi;
    bool ristikko;
  } tapaukset[] = {{u"ristikko"_s, true}, {u"Ristikko"_s, true}, {u"RISTIKKO"_s, true},
                   {u"ristikko "_s, false}, {u"aukko"_s, false}, {QString(), false}};
  // Only case is ignored: a trailing blank makes the name another type. The list is reset before
  // the type is looked at, so a refused exercise leaves size 1, not the word of an accepted one
  // before it.
  for (const auto& t : tapaukset) {
    Harjoitus(t.nimi, {Kohta(u"stor"_s)});
    EXPECT_EQ(mIsoristikko::Lue_ristikon_sanat(false), t.ristikko) << t.nimi.toStdString();
    EXPECT_EQ(mIsoristikko::Sanaluettelo.size(), t.ristikko ? 2u : 1u);
    EXPECT_EQ(mIsoristikko::Ristikon_aihe, t.ristikko ? u"Adjektiivit"_s : QString());
  }
}

TEST_F(Ristikon_sanat, EntriesComeFromTheFirstRowOfEachItem) {
  Harjoitus(u"ristikko"_s, {Kohta(u" stor "_s)});
  ASSERT_TRUE(mIsoristikko::Lue_ristikon_sanat(false));
  const RistikonSanaTietue& s = mIsoristikko::Sanaluettelo[1];
  EXPECT_EQ(s.Sana, u" stor "_s);  // as stored
  EXPECT_EQ(s.Vihje, u"vihje"_s);
  EXPECT_EQ(s.Lisävihje, u"lisävihje"_s);
  EXPECT_EQ(s.Apuvihje, u"apuvihje"_s);
  EXPECT_EQ(s.Sanakirjamuoto, u"sanakirjaan"_s);
  EXPECT_EQ(s.Äänenumero, 5);
  EXPECT_EQ(s.Kuvanumero, 17);
  EXPECT_EQ(s.Laskematon, 1);
  // Arrays are copied from 0 to their upper bound: alternatives 0 to 1 give two elements, the
  // blank one included, and topics 0 to 0 give one.
  ASSERT_EQ(s.Vaihtoehdot.size(), 2u);
  EXPECT_EQ(s.Vaihtoehdot[1].Teksti, u"vaihtoehto"_s);
  ASSERT_EQ(s.Aiheet.size(), 1u);
  ASSERT_EQ(mIsoristikko::Ristikon_aiheet.size(), 2u);
  EXPECT_EQ(mIsoristikko::Tallennettu_ristikko, u"tallennettu"_s);
}

TEST_F(Ristikon_sanat, SoundNumbers) {
  struct {
    QString teksti;
    std::int16_t numero;
  } tapaukset[] = {{u"12"_s, 12}, {u" 7 "_s, 7}, {QString(), 0}, {u"kolme"_s, 0}, {u"2.5"_s, 2}, {u"99999"_s, 0}};
  // Text that is no number, or a number too large for 16 bits such as 99999, gives 0 instead of an
  // error.
  for (const auto& t : tapaukset) {
    Harjoitus(u"ristikko"_s, {Kohta(u"stor"_s, t.teksti)});
    mIsoristikko::Lue_ristikon_sanat(false);
    EXPECT_EQ(mIsoristikko::Sanaluettelo[1].Äänenumero, t.numero) << t.teksti.toStdString();
  }
}

TEST_F(Ristikon_sanat, TestItemsAreLeftOut) {
  Harjoitus(u"ristikko"_s, {Kohta(u"a1"_s), Kohta(u"a2"_s, u"1"_s, 1), Kohta(u"a3"_s), Kohta(u"a4"_s, u"1"_s, 1),
                           Kohta(u"a5"_s)});
  ASSERT_TRUE(mIsoristikko::Lue_ristikon_sanat(false));
  // The three remaining words close up at 1 to 3 with no gap for the skipped items. Passing true
  // turns the choice round and leaves a2 and a4.
  ASSERT_EQ(mIsoristikko::Sanaluettelo.size(), 4u);
  EXPECT_EQ(mIsoristikko::Sanaluettelo[1].Sana, u"a1"_s);
  EXPECT_EQ(mIsoristikko::Sanaluettelo[2].Sana, u"a3"_s);
  EXPECT_EQ(mIsoristikko::Sanaluettelo[3].Sana, u"a5"_s);
  ASSERT_TRUE(mIsoristikko::Lue_ristikon_sanat(true));
  ASSERT_EQ(mIsoristikko::Sanaluettelo.size(), 3u);
  EXPECT_EQ(mIsoristikko::Sanaluettelo[2].Sana, u"a4"_s);
}

TEST_F(Ristikon_sanat, OnlyTestItemsGiveAnEmptyList) {
  Harjoitus(u"ristikko"_s, {Kohta(u"a1"_s, u"1"_s, 1)});
  // True means that the exercise was read, not that it has words; an empty list has to be told
  // from its size.
  EXPECT_TRUE(mIsoristikko::Lue_ristikon_sanat(false));
  EXPECT_EQ(mIsoristikko::Sanaluettelo.size(), 1u);
}

TEST_F(Ristikon_sanat, AnItemWithoutRowsGivesEmptyTexts) {
  TehtäväTietue t = Kohta(u"x"_s);
  // The item still takes an entry, filled from a blank row.
  t.Rivit = {};
  Harjoitus(u"ristikko"_s, {t});
  ASSERT_TRUE(mIsoristikko::Lue_ristikon_sanat(false));
  EXPECT_TRUE(mIsoristikko::Sanaluettelo[1].Sana.isEmpty());
}

TEST_F(Ristikon_sanat, LindroTakesEveryExercise) {
  mTuote::Nykyinen = Tuote::Lindro;
  Harjoitus(u"piilosana"_s, {Kohta(u" stor "_s)});
  ASSERT_TRUE(mIsoristikko::Lue_ristikon_sanat(false));
  const RistikonSanaTietue& s = mIsoristikko::Sanaluettelo[1];
  // Lindro skips the type test and copies no topics, so the item's one topic and the header's two
  // elements are left out.
  EXPECT_TRUE(s.Aiheet.empty());
  EXPECT_EQ(s.Toinen_teksti, u"lisävihje"_s);
  EXPECT_EQ(s.Kolmas_teksti, u"apuvihje"_s);
  EXPECT_EQ(mIsoristikko::Ristikon_aiheet.size(), 1u);
}

}  // namespace
