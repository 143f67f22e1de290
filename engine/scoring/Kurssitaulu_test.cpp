/*
 * Tests the course table in its two file forms and the choice of exercises by level. The counted
 * form and Lindro's form without a count are first checked as bytes, then loaded from the
 * fixture's folder through mHarjoitukset::Lue_KT_tiedosto, which fills the shared entry table and
 * its count. A missing or damaged table must show a box and end the program, which the tests see
 * as a ProgramEnded exception. The expected box has to be set up before the load that brings it
 * up.
 */
#include "engine/scoring/Pisteytystesti.h"

#include "platform/files/records.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using platform::RecordFormatError;

// Gives the four sub-kinds the different values 2 to 5 and the title its own number, so two fields
// swapped between reader and writer show up in a comparison.
HarjoitusKohtaTietue Kohta(std::int16_t numero, const QString& ryhmä, const QString& tyyppi) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = ryhmä;
  k.Teksti2 = QStringLiteral("x");
  k.Otsikko = QStringLiteral("Harjoitus %1").arg(numero);
  k.Numero = numero;
  k.Tasokoodi = QStringLiteral("AK");
  k.Tyyppinimi = tyyppi;
  k.Alityyppi = 2;
  k.Alityyppi_aukko = 3;
  k.Alityyppi_cloze = 4;
  k.Alityyppi_valinta = 5;
  k.Merkki = QStringLiteral("A");
  return k;
}

// The last entry has number 7 but index 2, which lets the tests tell a search by number from plain
// indexing.
std::vector<HarjoitusKohtaTietue> Kolme_kohtaa() {
  return {Kohta(0, QString(), QString()), Kohta(1, QStringLiteral("Verbit"), QStringLiteral("Aukko")),
          Kohta(7, QStringLiteral("Substantiivit"), QStringLiteral("Tripla"))};
}

class Kurssitaulu : public Pisteytystesti {};

TEST_F(Kurssitaulu, CountNGivesNPlusOneEntriesFromZero) {
  const QByteArray tiedosto = Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa());
  // Three entries give N = 2, stored in 32 bits with the low byte first.
  EXPECT_EQ(tiedosto.left(4), QByteArray("\x02\x00\x00\x00", 4));
  EXPECT_EQ(Kurssitaulutiedosto::Lue(tiedosto), Kolme_kohtaa());
}

TEST_F(Kurssitaulu, EntryIsStoredFieldByField) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = QStringLiteral("Ä");
  k.Numero = 0x0102;
  k.Alityyppi_valinta = -1;
  // The length is given because the bytes contain zeros, where a plain C string would end: 4 + 3 +
  // 4 + 2 + 4 + 6 + 2 + 2 = 27. Numbers are stored low byte first, so 0x0102 becomes 02 01, and -1
  // becomes FF FF.
  const QByteArray odotettu("\x00\x00\x00\x00"          // N = 0
                            "\x01\x00\xc4"              // group code "Ä" in cp1252
                            "\x00\x00\x00\x00"          // two empty texts
                            "\x02\x01"                  // number
                            "\x00\x00\x00\x00"          // level code, type name
                            "\x00\x00\x00\x00\x00\x00"  // sub-kinds
                            "\xff\xff"                  // sub-kind of "valinta"
                            "\x00\x00",                 // marker
                            27);
  EXPECT_EQ(Kurssitaulutiedosto::Kirjoita({k}), odotettu);
}

TEST_F(Kurssitaulu, MalformedTablesAreRejected) {
  const QByteArray hyvä = Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa());
  // Every shorter length must fail, including 0 and cuts inside the count itself.
  for (qsizetype n = 0; n < hyvä.size(); ++n)
    EXPECT_THROW(Kurssitaulutiedosto::Lue(hyvä.left(n)), RecordFormatError) << "length " << n;
  QByteArray negatiivinen = hyvä;
  negatiivinen.replace(0, 4, QByteArray("\xff\xff\xff\xff", 4));
  EXPECT_THROW(Kurssitaulutiedosto::Lue(negatiivinen), RecordFormatError);
  QByteArray valtava = hyvä;
  // The largest positive 32-bit count, 2147483647. N + 1 no longer fits in a signed 32-bit number,
  // and the file holds three entries, so the table must be refused by its size and not by the sign
  // of N.
  valtava.replace(0, 4, QByteArray("\xff\xff\xff\x7f", 4));
  EXPECT_THROW(Kurssitaulutiedosto::Lue(valtava), RecordFormatError);
}

// The count N and entries 0..N are read; what follows the last entry is
// left unread.
TEST_F(Kurssitaulu, BytesAfterTheLastEntryAreNotRead) {
  const QByteArray hyvä = Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa());
  EXPECT_EQ(Kurssitaulutiedosto::Lue(hyvä + QByteArray(1, '\0')), Kolme_kohtaa());
  EXPECT_EQ(Kurssitaulutiedosto::Lue(hyvä + QByteArray(500, 'x')), Kolme_kohtaa());
  Kirjoita(QStringLiteral("Data/SWE.KT"), hyvä + QByteArray("roskaa"));
  mHarjoitukset::Lue_KT_tiedosto();
  // The count kept is N, the last index, not the number of entries: 2 for a table of three.
  EXPECT_EQ(mHarjoitukset::Harjoituskohtien_määrä, 2);
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat, Kolme_kohtaa());
}

TEST_F(Kurssitaulu, LoadKeepsTheTableForTheRun) {
  Kirjoita(QStringLiteral("Data/SWE.KT"), Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa()));
  mHarjoitukset::Lue_KT_tiedosto();
  EXPECT_EQ(mHarjoitukset::Harjoituskohtien_määrä, 2);
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat, Kolme_kohtaa());
  // Looks an entry up by its number: 7 finds the entry at index 2, and a number that no entry has
  // gives a null pointer.
  ASSERT_NE(mHarjoitukset::Harjoituskohta(7), nullptr);
  EXPECT_EQ(mHarjoitukset::Harjoituskohta(7)->Ryhmäkoodi, QStringLiteral("Substantiivit"));
  EXPECT_EQ(mHarjoitukset::Harjoituskohta(8), nullptr);
}

TEST_F(Kurssitaulu, MissingTableEndsTheProgramWithItsBox) {
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe"));
  // In the tests the end of the program arrives as an exception, so the test can go on and look at
  // the box.
  EXPECT_THROW(mHarjoitukset::Lue_KT_tiedosto(), platform::ProgramEnded);
  const QString teksti = testsupport::boxes().lastPrompt();
  EXPECT_TRUE(teksti.startsWith(QStringLiteral("Ohjelman avauksessa tapahtui virhe!\r\n\r\nTiedosto ")));
  EXPECT_TRUE(teksti.endsWith(QStringLiteral("SWE.KT puuttuu.\r\n\r\nOhjelman suoritus lopetetaan.")));
}

TEST_F(Kurssitaulu, DamagedTableEndsTheProgramAndLeavesNoEntries) {
  // The 20 bytes hold the count (4), the empty group code (2), "x" with its length (3), the
  // title's length (2) and 9 of the title's 11 letters, so the file ends inside entry 0.
  Kirjoita(QStringLiteral("Data/SWE.KT"), Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa()).left(20));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("voi olla varattu tai vioittunut"));
  EXPECT_THROW(mHarjoitukset::Lue_KT_tiedosto(), platform::ProgramEnded);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().startsWith(QStringLiteral("Ohjelmatiedoston avauksessa tapahtui virhe!")));
  // The entry table must not keep a part of the damaged file.
  EXPECT_TRUE(mHarjoitukset::Harjoituskohdat.empty());
}

// Lindro's table: the cell of each record, course fastest.
std::vector<HarjoitusKohtaTietue> Lindron_kohdat() {
  // Each filled entry carries its own index as its number, so a test can tell from the number
  // which cell a record went to. The indexes follow Lindron_kohta: course 2, section 1, exercise 1
  // is (2 - 1) * 60 + 0 + 1 = 61.
  std::vector<HarjoitusKohtaTietue> kohdat(Kurssitaulutiedosto::Lindron_kohtia);
  kohdat[1] = Kohta(1, QString(), QStringLiteral("Sanelu"));    // course 1, section 1, exercise 1: record 0
  kohdat[61] = Kohta(61, QString(), QStringLiteral("Kuvasana"));  // course 2, section 1, exercise 1: record 1
  kohdat[21] = Kohta(21, QString(), QStringLiteral("Dialogi"));   // course 1, section 2, exercise 1: record 6
  kohdat[2] = Kohta(2, QString(), QStringLiteral("Isokuva"));     // course 1, section 1, exercise 2: record 18
  kohdat[360] = Kohta(360, QString(), QStringLiteral("Aukko"));   // course 6, section 3, exercise 20: record 359
  return kohdat;
}

class Lindron_kurssitaulu : public Pisteytystesti {
protected:
  // The base set-up runs first, so nothing it does can replace the product chosen here. The code
  // "lin" makes the load look for Data/lin.KT.
  void SetUp() override {
    Pisteytystesti::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
    mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
  }
};

TEST_F(Lindron_kurssitaulu, RecordsAreTheCellsCourseFastestWithoutACount) {
  const QByteArray tiedosto = Kurssitaulutiedosto::Kirjoita_lindron(Lindron_kohdat());
  platform::RecordReader r(tiedosto);
  EXPECT_EQ(Kurssitaulutiedosto::Lue_kohta(r).Numero, 1);
  EXPECT_EQ(Kurssitaulutiedosto::Lue_kohta(r).Numero, 61);
  // Records 2 to 5 are courses 3 to 6 of section 1, exercise 1, that is entries 121, 181, 241 and
  // 301, which the sample leaves empty.
  for (int i = 2; i < 6; ++i) EXPECT_EQ(Kurssitaulutiedosto::Lue_kohta(r), HarjoitusKohtaTietue{});
  EXPECT_EQ(Kurssitaulutiedosto::Lue_kohta(r).Numero, 21);
  const auto kohdat = Kurssitaulutiedosto::Lue_lindron(tiedosto);
  ASSERT_EQ(kohdat.size(), 506u);
  EXPECT_EQ(kohdat, Lindron_kohdat());
  // Record 18 has gone once through 6 courses and 3 sections, so it is course 1, section 1,
  // exercise 2: entry 2. Record 359 gives course 6, section 3, exercise 20: 300 + 40 + 20 = 360.
  static_assert(Kurssitaulutiedosto::Lindron_tietueen_kohta(18) == 2);
  static_assert(Kurssitaulutiedosto::Lindron_tietueen_kohta(359) == 360);
}

TEST_F(Lindron_kurssitaulu, AnEntryOutsideTheCellsIsNotWritten) {
  // These are the entry before the first cell, the one after the last and the end of the flat
  // table. The file has no record for them, so writing would lose their contents without a word.
  for (std::size_t i : {std::size_t{0}, std::size_t{361}, std::size_t{505}}) {
    auto kohdat = Lindron_kohdat();
    kohdat[i].Otsikko = QStringLiteral("ei solua");
    EXPECT_THROW(Kurssitaulutiedosto::Kirjoita_lindron(kohdat), RecordFormatError) << i;
  }
}

// One way to alter a good file, with the outcome expected from the load.
struct Kurssitaulun_vika {
  const char* nimi;
  // The file from a whole table's bytes and the length of its first record.
  std::function<QByteArray(const QByteArray&, int)> tiedosto;
  // True when the load must show the damage box and end the program; `ensimmäinen` is then not
  // looked at.
  bool vioittunut;
  int ensimmäinen;  // the first record's exercise number after the load
};

class Lindron_kurssitaulun_viat : public Lindron_kurssitaulu, public testing::WithParamInterface<Kurssitaulun_vika> {};

TEST_P(Lindron_kurssitaulun_viat, AShortFileLeavesEmptyCellsAndADamagedOneEndsTheProgram) {
  const QByteArray kaikki = Kurssitaulutiedosto::Kirjoita_lindron(Lindron_kohdat());
  platform::RecordReader r(kaikki);
  // Read for its side effect: the reader's position afterwards is the length of the first record,
  // which the cases use to cut at or just past a record's end.
  Kurssitaulutiedosto::Lue_kohta(r);
  Kirjoita(QStringLiteral("Data/lin.KT"), GetParam().tiedosto(kaikki, r.position()));
  if (GetParam().vioittunut) {
    testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("voi olla varattu tai vioittunut"));
    EXPECT_THROW(mHarjoitukset::Lue_KT_tiedosto(), platform::ProgramEnded);
    EXPECT_TRUE(mHarjoitukset::Harjoituskohdat.empty());
    return;
  }
  mHarjoitukset::Lue_KT_tiedosto();
  ASSERT_EQ(mHarjoitukset::Harjoituskohdat.size(), 506u);
  // The count is 360, the last cell, however few records the file had; the table itself still has
  // all 506 entries.
  EXPECT_EQ(mHarjoitukset::Harjoituskohtien_määrä, 360);
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat[1].Numero, GetParam().ensimmäinen);
  // Only the first record's bytes: the later cells are empty.
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat[61], HarjoitusKohtaTietue{});
  EXPECT_EQ(mHarjoitukset::Harjoituskohdat[360], HarjoitusKohtaTietue{});
}

// A file may end exactly between two records, so no bytes at all and one whole record both load.
// Three bytes more cut the second record after its empty group code and half of the next length,
// and a single byte is half a length; both are damage. So is one byte after the 360th record,
// unlike in the counted form, where trailing bytes are left unread.
INSTANTIATE_TEST_SUITE_P(
    Tiedostot, Lindron_kurssitaulun_viat,
    testing::Values(
        Kurssitaulun_vika{"tyhja", [](const QByteArray&, int) { return QByteArray(); }, false, 0},
        Kurssitaulun_vika{"yksi_tietue", [](const QByteArray& b, int n) { return b.left(n); }, false, 1},
        Kurssitaulun_vika{"tietue_katkeaa", [](const QByteArray& b, int n) { return b.left(n + 3); }, true, 0},
        Kurssitaulun_vika{"pituus_katkeaa", [](const QByteArray& b, int) { return b.left(1); }, true, 0},
        Kurssitaulun_vika{"teksti_yli_lopun",
                          [](const QByteArray& b, int n) {
                            QByteArray t = b.left(n);
                            t.replace(0, 2, QByteArray("\xff\x7f", 2));  // the first text claims 32767 bytes
                            return t;
                          },
                          true, 0},
        Kurssitaulun_vika{"lopussa_ylimaaraista", [](const QByteArray& b, int) { return b + QByteArray(1, '\0'); },
                          true, 0},
        // Pelvio3's counted form: its count reads as a text length far past the end.
        Kurssitaulun_vika{"laskurin_kanssa",
                          [](const QByteArray&, int) { return Kurssitaulutiedosto::Kirjoita(Kolme_kohtaa()); }, true,
                          0}),
    [](const testing::TestParamInfo<Kurssitaulun_vika>& i) { return std::string(i.param.nimi); });

// The pupil's three level switches, a list of codes separated by blanks, the code to test and
// whether it must be admitted. An empty list means that the switches decide.
struct Tasotapaus {
  std::array<bool, 3> tasot;
  const char* lista;
  const char* koodi;
  bool odotus;
};

class Tasotesti : public testing::TestWithParam<Tasotapaus> {};

TEST_P(Tasotesti, AdmitsTheCodesOfTheChosenLevels) {
  const Tasotapaus& t = GetParam();
  EXPECT_EQ(mHarjoitukset::Onko_taso_valittu(QString::fromUtf8(t.koodi), QString::fromUtf8(t.lista), t.tasot),
            t.odotus);
}

// With levels 1 and 3 on, K is the one code of the seven that is refused; the mixed codes AK, KA,
// KE and EK pass. The list "K E" refuses A even with all levels on and admits E with none on, so
// the switches do not count once a list is given.
INSTANTIATE_TEST_SUITE_P(
    Tasot, Tasotesti,
    testing::Values(Tasotapaus{{true, false, true}, "", "A", true}, Tasotapaus{{true, false, true}, "", "AK", true},
                    Tasotapaus{{true, false, true}, "", "KA", true}, Tasotapaus{{true, false, true}, "", "KE", true},
                    Tasotapaus{{true, false, true}, "", "EK", true}, Tasotapaus{{true, false, true}, "", "E", true},
                    Tasotapaus{{true, false, true}, "", "K", false},
                    // No level: only the empty code.
                    Tasotapaus{{false, false, false}, "", "", true}, Tasotapaus{{false, false, false}, "", "A", false},
                    // The trailing blank of levels 1 and 2 admits the empty code.
                    Tasotapaus{{true, false, false}, "", "", true}, Tasotapaus{{false, true, false}, "", "", true},
                    Tasotapaus{{false, false, true}, "", "", false},
                    // A list replaces the pupil's levels.
                    Tasotapaus{{true, true, true}, "K E", "A", false}, Tasotapaus{{false, false, false}, "K E", "E", true},
                    // Exact and case-sensitive.
                    Tasotapaus{{true, false, false}, "", "a", false}));

}  // namespace
