/*
 * Tests the exercise-set file and its loading into the running program. A sample set is
 * enciphered, written to bytes and either parsed directly or placed in the fixture's folder and
 * loaded through mHarjoitukset. The load tests then look at the shared state it leaves: the loaded
 * set, the score slots and the started flag, for both the default product and Lindro. The last
 * tests do the same for single gap-fill records, including missing and cut files.
 */
#include "engine/scoring/Pisteytystesti.h"

#include "platform/testsupport/scriptedboxes.h"

namespace {

using platform::RecordFormatError;

// Builds an item with its title in the first text of pair 0, where the loader looks for it. A
// merkki of 1 makes the item unscored. Some texts are left empty on purpose, so that empty texts
// go through the file and the cipher as well.
TehtäväTietue Tehtävä(const QString& otsikko, std::int16_t merkki = 0) {
  TehtäväTietue t;
  t.Rivit = Taulukko<TehtäväriviTietue>(
      0, {{QStringLiteral("jag"), QStringLiteral("är"), QStringLiteral("här"), QString(), QStringLiteral("5"), 3}});
  t.Tehtäväteksti = {QStringLiteral("t1"), QStringLiteral("t2"), QString(), QStringLiteral("t4")};
  t.Teksti = QStringLiteral("oma");
  t.Tekstikoodit = Taulukko<TekstikoodiTietue>(0, {{QStringLiteral("koodi"), 9}});
  t.Luku3 = 2;
  t.Pisteytysmerkki = merkki;
  t.Parit = Taulukko<TekstipariTietue>(0, {{otsikko, QStringLiteral("toinen")}});
  return t;
}

// Header title "1.1#Substantiv"; items: ignored element 0, one with its own
// title, one without, one that is not scored.
HarjoitusTiedostoTietue Harjoitus() {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Teksti2 = QStringLiteral("otsikko");
  h.Otsikko.Tyyppinimi = QStringLiteral("yhdistely");
  h.Otsikko.Aiheet = Taulukko<TekstipariTietue>(0, {{QStringLiteral("1.1#Substantiv"), QStringLiteral("x")}});
  h.Otsikko.Teksti11 = QStringLiteral("loppu");
  // Of elements 0 to 3, element 0 is ignored and element 3 is marked unscored, which leaves items
  // 1 and 2. The load tests therefore expect 3 slots, slot 0 included, and 50 points for a scored
  // item.
  h.Tehtävät = Taulukko<TehtäväTietue>(0, {Tehtävä(QStringLiteral("nolla")), Tehtävä(QStringLiteral("3.2#Verb")),
                                          Tehtävä(QString()), Tehtävä(QStringLiteral("ohi"), 1)});
  return h;
}

// Takes the set by value, since Salaa works in place and the caller's copy must stay plain for
// comparison.
QByteArray Salattu(HarjoitusTiedostoTietue h) {
  Harjoitustiedosto::Salaa(h);
  return Harjoitustiedosto::Kirjoita(h);
}

class Harjoitustiedosto_ : public Pisteytystesti {};

TEST_F(Harjoitustiedosto_, ReadsAndDeciphersBackToTheSet) {
  HarjoitusTiedostoTietue luettu = Harjoitustiedosto::Lue(Salattu(Harjoitus()));
  // Shows that Lue alone leaves the texts enciphered; without this check, a cipher that did
  // nothing would pass the comparison below.
  EXPECT_NE(luettu.Otsikko.Tyyppinimi, QStringLiteral("yhdistely"));
  Harjoitustiedosto::Pura(luettu);
  EXPECT_EQ(luettu, Harjoitus());
  // Reading and writing without deciphering must give back the same bytes.
  EXPECT_EQ(Harjoitustiedosto::Kirjoita(Harjoitustiedosto::Lue(Salattu(Harjoitus()))), Salattu(Harjoitus()));
}

TEST_F(Harjoitustiedosto_, ShortLongAndCorruptSetsAreRejected) {
  const QByteArray hyvä = Salattu(Harjoitus());
  // Cuts the file at every possible length, from 0 to one byte short, so each field is cut at its
  // start and inside it.
  for (qsizetype n = 0; n < hyvä.size(); ++n)
    EXPECT_THROW(Harjoitustiedosto::Lue(hyvä.left(n)), RecordFormatError) << "length " << n;
  EXPECT_THROW(Harjoitustiedosto::Lue(hyvä + QByteArray(1, 'x')), RecordFormatError);
  QByteArray liian_pitkä_teksti = hyvä;
  // Bytes 0 and 1 hold Varalla1, so bytes 2 and 3 are the length of Teksti2, low byte first. FF 7F
  // claims 32767 bytes, far more than the file has.
  liian_pitkä_teksti[2] = '\xff';  // the header's first text
  liian_pitkä_teksti[3] = '\x7f';
  EXPECT_THROW(Harjoitustiedosto::Lue(liian_pitkä_teksti), RecordFormatError);
}

TEST_F(Harjoitustiedosto_, LoadSetsUpSlotsForTheScoredItemsWithTheirTitles) {
  // The load is asked for "007.eat" and finds it in Tehtavat with the language code SWE put in
  // front.
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(Harjoitus()));
  EXPECT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  // 2 marks an exercise set as the source; a gap-fill record sets 1.
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 2);
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus, Harjoitus());
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 3u);
  EXPECT_EQ(mPisteytys::Pistepaikat[0].Otsikko, QString());
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Otsikko, QStringLiteral("3.2#Verb"));
  // An item without a title takes the header's.
  EXPECT_EQ(mPisteytys::Pistepaikat[2].Otsikko, QStringLiteral("1.1#Substantiv"));
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 50.0f);
  EXPECT_TRUE(mYleisetTolp::Harjoitus_aloitettu);
}

// Without a backslash the name is looked up in Tehtavat; with one it is used as given, so a set
// can lie in another folder.
TEST_F(Harjoitustiedosto_, NameWithABackslashIsTheWholePath) {
  Kirjoita(QStringLiteral("muualla/oma.eat"), Salattu(Harjoitus()));
  EXPECT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(kansio.programPath() + QStringLiteral("muualla\\oma.eat")));
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus, Harjoitus());
}

TEST_F(Harjoitustiedosto_, LindroSetsUpSlotsWithoutTitles) {
  mTuote::Nykyinen = Tuote::Lindro;
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(Harjoitus()));
  EXPECT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  // The slots are counted as for the other product, but item 1's own title "3.2#Verb" is not
  // carried over.
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 3u);
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Otsikko, QString());
}

TEST_F(Harjoitustiedosto_, SetWithNoScoredItemsSetsUpNoRun) {
  HarjoitusTiedostoTietue h = Harjoitus();
  // Marks every item as unscored. The load still succeeds, but only slot 0 is left and no run is
  // started.
  for (TehtäväTietue& t : h.Tehtävät.Alkiot) t.Pisteytysmerkki = 1;
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(h));
  EXPECT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 1u);
  EXPECT_FALSE(mYleisetTolp::Harjoitus_aloitettu);
}

// A missing set returns False; the set loaded before stays, and the slots
// are set up from it again: its two scored items, 50 each.
TEST_F(Harjoitustiedosto_, MissingSetLeavesTheLoadedOneAndSetsUpItsSlots) {
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(Harjoitus()));
  ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  // Makes 5 slots, so the 3 expected below can come only from a new set-up. The flag is cleared
  // next for the same reason.
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(4, {}));
  mYleisetTolp::Harjoitus_aloitettu = false;
  EXPECT_FALSE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("008.eat")));
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus, Harjoitus());
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 3u);
  EXPECT_EQ(mPisteytys::Pistepaikat[1].Otsikko, QStringLiteral("3.2#Verb"));
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 50.0f);
  EXPECT_TRUE(mYleisetTolp::Harjoitus_aloitettu);
}

// Lindro's course keeps the slots of a missing set as they were.
TEST_F(Harjoitustiedosto_, MissingSetKeepsLindrosSlots) {
  mTuote::Nykyinen = Tuote::Lindro;
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(Harjoitus()));
  ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(4, {}));
  // 7 is a value a new set-up would not leave behind, so finding it again proves that the slots
  // were not rebuilt.
  mPisteytys::Pistepaikat[1].Jäljellä = 7.0f;
  mYleisetTolp::Harjoitus_aloitettu = false;
  EXPECT_FALSE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("008.eat")));
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus, Harjoitus());
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 5u);
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[1].Jäljellä, 7.0f);
  EXPECT_FALSE(mYleisetTolp::Harjoitus_aloitettu);
}

// A damaged set ends the load quietly: no box, the loaded set and the slots
// stay as they were.
TEST_F(Harjoitustiedosto_, DamagedSetLeavesTheLoadedSetAndTheSlots) {
  Kirjoita(QStringLiteral("Tehtavat/SWE007.eat"), Salattu(Harjoitus()));
  ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("007.eat")));
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(4, {}));
  // A cut file makes Lue throw, as the length test above shows; the load must turn that into a
  // plain false.
  Kirjoita(QStringLiteral("Tehtavat/SWE008.eat"), Salattu(Harjoitus()).left(60));
  EXPECT_FALSE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("008.eat")));
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(mHarjoitukset::Ladattu_harjoitus, Harjoitus());
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 5u);
}

// Builds a gap-fill record with one gap. Its gap list starts at index 1, unlike the lists of the
// exercise sets here, which start at 0.
AukkotehtäväTietue Aukkotehtävä(const QString& vihje) {
  AukkotehtäväTietue t;
  t.Tiedot.Numero = 7;
  t.Tiedot.Ohjeteksti = QStringLiteral("ohje");
  AukkokohtaTietue kohta;
  kohta.Vihje = vihje;
  t.Kohdat = Taulukko<AukkokohtaTietue>(1, {kohta});
  return t;
}

// The gap-fill counterpart of the other Salattu: it also works on its own copy, and enciphers
// before writing.
QByteArray Salattu(AukkotehtäväTietue t) {
  basAukko::Salaa_tehtävä(t);
  return Aukkotehtävätiedosto::Kirjoita(t);
}

TEST_F(Harjoitustiedosto_, GapFillRecordLoadsDeciphered) {
  // The number is padded to three digits in the file name: 7 gives SWE007.tht and 12 gives
  // SWE012.tht.
  Kirjoita(QStringLiteral("Tehtavat/SWE007.tht"), Salattu(Aukkotehtävä(QStringLiteral("vihje"))));
  EXPECT_TRUE(mHarjoitukset::Lue_tht_tietue(7));
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 1);
  EXPECT_EQ(mHarjoitukset::Aukkotehtävä, Aukkotehtävä(QStringLiteral("vihje")));
}

TEST_F(Harjoitustiedosto_, MissingOrDamagedGapFillRecordLeavesTheLoadedOne) {
  Kirjoita(QStringLiteral("Tehtavat/SWE007.tht"), Salattu(Aukkotehtävä(QStringLiteral("vihje"))));
  ASSERT_TRUE(mHarjoitukset::Lue_tht_tietue(7));
  EXPECT_FALSE(mHarjoitukset::Lue_tht_tietue(8));
  EXPECT_EQ(mHarjoitukset::Aukkotehtävä, Aukkotehtävä(QStringLiteral("vihje")));
  // The cut file holds another hint, "toinen", so a partly taken-over record would show in the
  // last comparison.
  Kirjoita(QStringLiteral("Tehtavat/SWE012.tht"), Salattu(Aukkotehtävä(QStringLiteral("toinen"))).left(9));
  EXPECT_FALSE(mHarjoitukset::Lue_tht_tietue(12));
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(mHarjoitukset::Aukkotehtävä, Aukkotehtävä(QStringLiteral("vihje")));
}

}  // namespace
