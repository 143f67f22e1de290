/*
 * Tests the pupil's results from file bytes to login. The first suite compares the written record
 * with bytes built by hand, then cuts and alters those bytes to check what the reader accepts, and
 * merges two sessions' results against a common base. The login suites replace the service
 * functions with lambdas over a temporary folder and follow the global results through creation,
 * loading and rebuilding. The last suite runs a table of exercise results changed in both
 * sessions.
 */
#include "engine/scoring/Pisteytystesti.h"

#include "platform/files/records.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QtEndian>
#include <cstring>

namespace {

using platform::RecordFormatError;

// Little-endian bytes written by hand, independent of the record writer.
struct Tavut {
  // The bytes so far. The methods append to them and return the object, so that a record can be
  // written as one chain.
  QByteArray b;
  // The width comes from T, so callers name the type: luku<std::int16_t>(1) appends 01 00, and
  // luku<std::int32_t>(1) appends 01 00 00 00.
  template <class T>
  Tavut& luku(T v) {
    char buf[sizeof(T)];
    qToLittleEndian(v, buf);
    b.append(buf, sizeof(T));
    return *this;
  }
  // Copies the bit pattern into an integer of the same size so that luku fixes the byte order:
  // 50.5f is 0x424A0000 and goes out as 00 00 4A 42.
  Tavut& liukuluku(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return luku(bits);
  }
  Tavut& kaksois(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return luku(bits);
  }
  // A 16-bit length, then the characters without a terminator: "Anna" takes 2 + 4 = 6 bytes and an
  // empty text 2.
  Tavut& teksti(const char* latin1) {
    luku(static_cast<std::uint16_t>(std::strlen(latin1)));
    b.append(latin1);
    return *this;
  }
};

// Built with the program's own writer, so these tests check where the settings block stands in the
// record, not what is in it.
QByteArray Lohko(const Asetuslohko& lohko) {
  platform::RecordWriter w;
  mKäyttäjäasetukset::Kirjoita_asetuslohko(w, lohko);
  return w.bytes();
}

// The counters and list values differ from one another, so two swapped fields show in the byte
// comparison. Several tests rely on the lists having exactly two elements.
OppilastuloksetTietue Esimerkkitulokset() {
  OppilastuloksetTietue t;
  t.Nimi = QStringLiteral("Anna");
  t.Salasana = QStringLiteral("kissa");
  t.Luontipäivä = QStringLiteral("01.09.2026");
  t.Tallennuspäivä = QStringLiteral("16.12.2026");
  t.Istuntoja = 12;
  t.Käyttöpäivät = 1;
  t.Käyttötunnit = 2;
  t.Käyttöminuutit = 3;
  t.Apukerrat = 4;
  t.Sanakirjakerrat = 5;
  t.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
  t.Aiheen_tapahtumat = {0, 6};
  t.Aiheen_virheet = {0, 7};
  t.Harjoitustulokset = {0, 93.8530001001};
  t.Suorituskerrat = {0, 2};
  t.Ryhmäkeskiarvot[1] = 50.5f;
  // The last group, while its neighbours use group 1: a loop that starts or stops one off would
  // shift these values.
  t.Ryhmän_suoritukset[20] = 8;
  t.Ryhmän_virheet[1] = 9;
  t.Ryhmän_tapahtumat[1] = 10;
  return t;
}

class Tulostiedosto : public Pisteytystesti {};

TEST_F(Tulostiedosto, RecordIsStoredFieldByField) {
  Tavut odotettu;
  odotettu.teksti("Anna").teksti("").teksti("kissa").teksti("01.09.2026").teksti("16.12.2026");
  odotettu.luku<std::int32_t>(12).luku<std::int16_t>(1).luku<std::int16_t>(2).luku<std::int16_t>(3);
  odotettu.luku<std::int32_t>(4).luku<std::int32_t>(5);
  odotettu.b.append(Lohko(mKäyttäjäasetukset::Oletusasetukset()));
  // The two topic lists, each with dimension count 1, element count 2, lower bound 0 and elements
  // 0 and v: 2 + 4 + 4 + 2 * 4 = 18 bytes.
  for (std::int32_t v : {6, 7}) odotettu.luku<std::int16_t>(1).luku<std::int32_t>(2).luku<std::int32_t>(0).luku<std::int32_t>(0).luku(v);
  // Doubles make this list 2 + 4 + 4 + 2 * 8 = 26 bytes.
  odotettu.luku<std::int16_t>(1).luku<std::int32_t>(2).luku<std::int32_t>(0).kaksois(0).kaksois(93.8530001001);
  odotettu.luku<std::int16_t>(1).luku<std::int32_t>(2).luku<std::int32_t>(0).luku<std::int32_t>(0).luku<std::int32_t>(2);
  odotettu.liukuluku(50.5f);
  for (int g = 2; g <= 20; ++g) odotettu.liukuluku(0);
  // Nineteen zeros put the 8 at group 20, and the 9 for group 1 of the next array follows at once,
  // as index 0 is not stored.
  for (int g = 1; g <= 19; ++g) odotettu.luku<std::int32_t>(0);
  odotettu.luku<std::int32_t>(8);
  odotettu.luku<std::int32_t>(9);
  for (int g = 2; g <= 20; ++g) odotettu.luku<std::int32_t>(0);
  odotettu.luku<std::int32_t>(10);
  for (int g = 2; g <= 20; ++g) odotettu.luku<std::int32_t>(0);
  EXPECT_EQ(Oppilastulostiedosto::Kirjoita(Esimerkkitulokset()), odotettu.b);
}

TEST_F(Tulostiedosto, EmptyResultsAreTextsNumbersBlockEmptyListsAndGroupValues) {
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(OppilastuloksetTietue{});
  // Five empty texts of 2 bytes, three 32-bit and three 16-bit numbers (12 + 6), the settings
  // block, four empty lists of 2 bytes, and four arrays of 20 * 4 bytes.
  EXPECT_EQ(tiedosto.size(), 10 + 18 + Lohko(Asetuslohko{}).size() + 8 + 320);
}

TEST_F(Tulostiedosto, WrittenAndReadBackIsIdentical) {
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(Esimerkkitulokset());
  const OppilastuloksetTietue luettu = Oppilastulostiedosto::Lue(tiedosto);
  EXPECT_EQ(luettu, Esimerkkitulokset());
  // Comparing the bytes as well catches a stored value that the record comparison would not see.
  EXPECT_EQ(Oppilastulostiedosto::Kirjoita(luettu), tiedosto);
}

TEST_F(Tulostiedosto, BytesAfterTheRecordAreLeftFromALongerOldFile) {
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(Esimerkkitulokset());
  EXPECT_EQ(Oppilastulostiedosto::Lue(tiedosto + QByteArray(40, '\x55')), Esimerkkitulokset());
}

TEST_F(Tulostiedosto, ShortOrCorruptFilesAreRejected) {
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(Esimerkkitulokset());
  // Tries every shorter length, the empty file included: the record has no optional tail, so each
  // cut falls inside something the reader still needs.
  for (qsizetype n = 0; n < tiedosto.size(); ++n)
    EXPECT_THROW(Oppilastulostiedosto::Lue(tiedosto.left(n)), RecordFormatError) << "length " << n;
  QByteArray alaraja = tiedosto;
  // Four lists of two elements (18, 18, 26 and 18 bytes) before the group
  // values; the first one's lower bound follows its dimension count and
  // element count.
  const int lista = static_cast<int>(tiedosto.size()) - 320 - 80 + 6;
  // Only the lower bound changes, to -1. The length stays right, so the refusal must come from the
  // bound and not from missing bytes.
  alaraja.replace(lista, 4, Tavut{}.luku<std::int32_t>(-1).b);
  EXPECT_THROW(Oppilastulostiedosto::Lue(alaraja), RecordFormatError);
}

TEST_F(Tulostiedosto, ListDimensionedFromOneKeepsItsNumbering) {
  OppilastuloksetTietue t;
  QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(t);
  // The third list (results) becomes 1 element from index 1.
  const int kohta = 10 + 18 + static_cast<int>(Lohko(Asetuslohko{}).size()) + 4;
  // The 2 bytes of the empty list give way to 2 + 4 + 4 + 8 = 18: one dimension, one element,
  // lower bound 1, the value 55.
  tiedosto.replace(kohta, 2, Tavut{}.luku<std::int16_t>(1).luku<std::int32_t>(1).luku<std::int32_t>(1).kaksois(55).b);
  const OppilastuloksetTietue luettu = Oppilastulostiedosto::Lue(tiedosto);
  // The one stored element comes back as two, a 0 having been put at index 0.
  ASSERT_EQ(luettu.Harjoitustulokset.size(), 2u);
  EXPECT_DOUBLE_EQ(luettu.Harjoitustulokset[1], 55);
}

TEST_F(Tulostiedosto, LindrosRecordAddsTheCourseAndSectionCounts) {
  mTuote::Nykyinen = Tuote::Lindro;
  OppilastuloksetTietue t = Esimerkkitulokset();
  t.Luokka = 4;
  // The last section, to show that the array is stored to its end.
  t.Jakson_tehdyt[24] = 20;
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(t);
  // The same record is written for the other product to measure the difference, which is the
  // course number and 24 section counts, 100 bytes.
  mTuote::Nykyinen = Tuote::Pelvio3;
  EXPECT_EQ(tiedosto.size(), Oppilastulostiedosto::Kirjoita(t).size() + 4 + 24 * 4);
  // Must be set back before reading: Lue asks the running product whether the extra fields follow.
  mTuote::Nykyinen = Tuote::Lindro;
  EXPECT_EQ(Oppilastulostiedosto::Lue(tiedosto), t);
}

TEST_F(Tulostiedosto, SaveIsAtomicAndReadable) {
  const QString polku = mAsetukset::Kansiot.Users + QStringLiteral("tulokset.dat");
  // The old contents are no valid record, so a successful read below shows that they were
  // replaced.
  kansio.write(QStringLiteral("Users/tulokset.dat"), "vanha");
  ASSERT_TRUE(Oppilastulostiedosto::Tallenna(polku, Esimerkkitulokset()));
  EXPECT_EQ(Oppilastulostiedosto::Lue(kansio.read(QStringLiteral("Users/tulokset.dat"))), Esimerkkitulokset());
}

// Another session of the pupil saved the file after this program read it:
// counters add up, what only one side changed is that side's.
TEST_F(Tulostiedosto, MergeAddsTheCountsOfBothAndKeepsWhatEachChanged) {
  const OppilastuloksetTietue pohja = Esimerkkitulokset();
  OppilastuloksetTietue omat = pohja, levyllä = pohja;
  omat.Istuntoja += 1;
  omat.Apukerrat += 2;
  omat.Käyttötunnit = 3;
  omat.Käyttöminuutit = 50;  // an hour and 47 minutes on top
  // Exercise 1 keeps the base value on this side and exercise 2 is new here. The file lowers
  // exercise 1 to 60, and 60 stays, as only one side changed it.
  omat.Harjoitustulokset = {0, 93.8530001001, 70};
  // Runs of exercise 1 were 2 in the base and 3 on each side, so 2 + 1 + 1 = 4 is expected.
  omat.Suorituskerrat = {0, 3, 1};
  omat.Ryhmän_tapahtumat[1] += 4;
  // Each side changes a different setting, so both must survive: the block is merged setting by
  // setting, not taken whole from one side.
  omat.Asetukset.Tilarivi = 1;
  omat.Tallennuspäivä = QStringLiteral("17.12.2026");
  levyllä.Istuntoja += 1;
  levyllä.Apukerrat += 5;
  levyllä.Käyttötunnit = 23;  // 21 hours on top
  levyllä.Harjoitustulokset = {0, 60};
  levyllä.Suorituskerrat = {0, 3};
  levyllä.Ryhmän_tapahtumat[1] += 1;
  levyllä.Asetukset.Painikevihjeet = 1;
  levyllä.Salasana = QStringLiteral("koira");

  const Oppilastulostiedosto::Yhdistys y = Oppilastulostiedosto::Yhdistä(omat, levyllä, pohja);
  const OppilastuloksetTietue& t = y.Tulokset;
  EXPECT_EQ(t.Istuntoja, 14);
  EXPECT_EQ(t.Apukerrat, 11);
  // The base is 1 day 2:03. The file's 1 day 23:03 plus our 1:47 is 24:50 past the first day,
  // which carries into 2 days 0:50.
  EXPECT_EQ(t.Käyttöpäivät, 2);
  EXPECT_EQ(t.Käyttötunnit, 0);
  EXPECT_EQ(t.Käyttöminuutit, 50);
  EXPECT_EQ(t.Harjoitustulokset, (std::vector<double>{0, 60, 70}));
  EXPECT_EQ(t.Suorituskerrat, (std::vector<std::int32_t>{0, 4, 1}));
  EXPECT_EQ(t.Ryhmän_tapahtumat[1], 15);
  EXPECT_EQ(t.Asetukset.Tilarivi, 1);
  EXPECT_EQ(t.Asetukset.Painikevihjeet, 1);
  EXPECT_EQ(t.Salasana, QStringLiteral("koira"));
  EXPECT_EQ(t.Tallennuspäivä, QStringLiteral("17.12.2026"));
  EXPECT_EQ(t.Sanakirjakerrat, pohja.Sanakirjakerrat);
  // No group mean and no exercise result was changed on both sides here, so the flag is expected
  // clear.
  EXPECT_FALSE(y.Keskiarvot_ristiriidassa);

  // Nothing changed here: the file's as it is.
  EXPECT_EQ(Oppilastulostiedosto::Yhdistä(pohja, levyllä, pohja).Tulokset, levyllä);
  // A group mean both changed is told.
  omat.Ryhmäkeskiarvot[1] = 60;
  // Both means now differ from the base value 50.5 and from each other.
  levyllä.Ryhmäkeskiarvot[1] = 70;
  EXPECT_TRUE(Oppilastulostiedosto::Yhdistä(omat, levyllä, pohja).Keskiarvot_ristiriidassa);
}

// ---- creating and loading at login --------------------------------------

class Tulosten_lataus : public Pisteytystesti {
protected:
  // Sets up a pupil with a results path, login names and a save service that writes the global
  // results. The lambdas read the members when called, so a test can change polku afterwards.
  void SetUp() override {
    Pisteytystesti::SetUp();
    HarjoitusKohtaTietue a, b;
    a.Numero = 12;
    b.Numero = 5;
    // The numbers 12 and 5 are out of order and exceed the table's size, so lists sized by the
    // entry count or by the last entry would be caught. The right size is 12 + 1 = 13.
    mHarjoitukset::Harjoituskohdat = {HarjoitusKohtaTietue{}, a, b};
    polku = mAsetukset::Kansiot.Users + QStringLiteral("AB\\TULOS.DAT");
    Pisteytyksen_palvelut::Tulostiedoston_polku = [this] { return polku; };
    Pisteytyksen_palvelut::Kirjautumistunnukset = [] {
      return std::pair<QString, QString>{QStringLiteral("Anna"), QStringLiteral("kissa")};
    };
    // Saving writes the results where the pupil record points.
    Pisteytyksen_palvelut::Tallenna_oppilastiedot = [this] {
      ++tallennuksia;
      // An empty path stands for a pupil without a results file: the save is counted, but nothing
      // is written.
      if (!polku.isEmpty()) Oppilastulostiedosto::Tallenna(polku, mYleisetTolp::Oppilastulokset);
    };
    Pisteytyksen_palvelut::Lue_olemus = [this] { ++olemuksia; };
  }

  QString polku;
  // How often the save service was called; tests use it to tell creating or rebuilding results,
  // which saves once, from plain loading, which does not.
  int tallennuksia = 0;
  int olemuksia = 0;
};

TEST_F(Tulosten_lataus, EmptyResultsAreSizedToTheHighestExerciseNumber) {
  // A fixed tick count, so the start of the session can be checked exactly.
  Pisteytyksen_palvelut::Tikkilaskuri = [] { return 1234; };
  // A leftover from earlier results, which setting up anew must clear.
  mYleisetTolp::Oppilastulokset.Apukerrat = 99;
  mYleisetTolp::Alusta_oppilastiedot(QStringLiteral("Anna"), QStringLiteral("kissa"));
  const OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  EXPECT_EQ(t.Harjoitustulokset.size(), 13u);
  EXPECT_EQ(t.Suorituskerrat.size(), 13u);
  EXPECT_EQ(t.Aiheen_virheet.size(), 13u);
  EXPECT_EQ(t.Aiheen_tapahtumat.size(), 13u);
  EXPECT_EQ(t.Apukerrat, 0);
  EXPECT_EQ(t.Nimi, QStringLiteral("Anna"));
  EXPECT_EQ(t.Salasana, QStringLiteral("kissa"));
  EXPECT_EQ(t.Luontipäivä, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(mPisteytys::Istunnon_alkutikit, 1234);
  EXPECT_EQ(tallennuksia, 1);
}

// A book with more topics than exercises: the topic counters hold every
// topic of the index, the exercise lists stay by exercise number; an older
// file's shorter topic lists grow with their counts kept, and are stored so.
TEST_F(Tulosten_lataus, TopicListsHoldEveryTopicOfTheIndex) {
  struct Tapaus {
    std::size_t aiheita;  // lines of the index, its empty element 0 included
    std::size_t aihelista;
  };
  // The topic lists take the larger of the index size and the 13 of the exercise lists. The last
  // case leaves the index at 20 lines, and the loading below depends on that.
  for (const Tapaus& c : {Tapaus{0, 13}, Tapaus{5, 13}, Tapaus{13, 13}, Tapaus{20, 20}}) {
    mYleisetTolp::Aihehakemisto.assign(c.aiheita, AihehakemistoTietue{});
    mYleisetTolp::Alusta_oppilastiedot(QStringLiteral("Anna"), QStringLiteral("kissa"));
    const OppilastuloksetTietue& uudet = mYleisetTolp::Oppilastulokset;
    EXPECT_EQ(uudet.Harjoitustulokset.size(), 13u) << c.aiheita;
    EXPECT_EQ(uudet.Suorituskerrat.size(), 13u) << c.aiheita;
    EXPECT_EQ(uudet.Aiheen_tapahtumat.size(), c.aihelista) << c.aiheita;
    EXPECT_EQ(uudet.Aiheen_virheet.size(), c.aihelista) << c.aiheita;
  }
  // Stored with two topic places: twenty now, the counts where they were.
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), Oppilastulostiedosto::Kirjoita(Esimerkkitulokset()));
  mYleisetTolp::Korjaa_oppilastiedosto();
  // The expected lists: 6 and 7 stay at index 1 and the new places are 0.
  std::vector<std::int32_t> tapahtumat(20, 0), virheet(20, 0);
  tapahtumat[1] = 6;
  virheet[1] = 7;
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Aiheen_tapahtumat, tapahtumat);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Aiheen_virheet, virheet);
  // The exercise lists still have the two elements from the file; loading lengthens only the topic
  // lists here.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset, Esimerkkitulokset().Harjoitustulokset);
  // Saved and read again, to show that the longer topic lists reach the file too.
  Pisteytyksen_palvelut::Tallenna_oppilastiedot();
  const OppilastuloksetTietue luettu = Oppilastulostiedosto::Lue(kansio.read(QStringLiteral("Users/AB/TULOS.DAT")));
  EXPECT_EQ(luettu.Aiheen_tapahtumat, tapahtumat);
  EXPECT_EQ(luettu.Suorituskerrat, Esimerkkitulokset().Suorituskerrat);
}

TEST_F(Tulosten_lataus, StoredResultsAreTakenIntoUse) {
  mAsetukset::IniAsetukset.Ääni = 0;
  OppilastuloksetTietue t = Esimerkkitulokset();
  // The pupil wants sound while the program settings have it off, so the stored choice and the one
  // in use must come out different.
  t.Asetukset.Äänet_käytössä = 1;
  t.Asetukset.Tilarivi = 0;
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), Oppilastulostiedosto::Kirjoita(t));
  mYleisetTolp::Korjaa_oppilastiedosto();
  // The results keep the pupil's own sound choice of 1; the override is applied only to the
  // settings in use, checked below.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset, t);
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, QStringLiteral("Anna"));
  EXPECT_EQ(mYleisetTolp::Oppilaan_salasana, QStringLiteral("kissa"));
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi, 0);
  // Sound is off in the settings file, whatever the pupil chose.
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä, 0);
  EXPECT_EQ(olemuksia, 1);
  // Loading a sound file must not write it back.
  EXPECT_EQ(tallennuksia, 0);
}

// One kind of damage. The contents are a function, so the bytes are built inside the test, after
// the fixture is set up, and not when the cases are registered.
struct Vaurio {
  const char* kuvaus;
  std::function<QByteArray()> sisältö;
};

class Vaurioitunut_tulostiedosto : public Tulosten_lataus, public testing::WithParamInterface<Vaurio> {};

TEST_P(Vaurioitunut_tulostiedosto, IsRebuiltOnceAndKeptBeside) {
  const QByteArray vaurioitunut = GetParam().sisältö();
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), vaurioitunut);
  // The expected message has to be queued before the call that shows it.
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Korjattiin korruptoitunut oppilastiedosto."));
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(testsupport::boxes().shown().at(0).request.title, QStringLiteral("Ilmoitus"));
  // The damaged bytes are kept unchanged under the added suffix, while the original name gets the
  // rebuilt results.
  EXPECT_EQ(kansio.read(QStringLiteral("Users/AB/TULOS.DAT.vioittunut")), vaurioitunut);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Anna"));
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset.size(), 13u);
  EXPECT_EQ(Oppilastulostiedosto::Lue(kansio.read(QStringLiteral("Users/AB/TULOS.DAT"))).Nimi, QStringLiteral("Anna"));
}

// The first case parses without error and counts as damaged only for its empty name and date. The
// second ends after 30 bytes: name, spare text, password and creation date take 6 + 2 + 7 + 12 =
// 27, so the cut falls one character into the save date.
INSTANTIATE_TEST_SUITE_P(
    Vauriot, Vaurioitunut_tulostiedosto,
    testing::Values(Vaurio{"no name and no date", [] { return Oppilastulostiedosto::Kirjoita(OppilastuloksetTietue{}); }},
                    Vaurio{"cut short", [] { return Oppilastulostiedosto::Kirjoita(Esimerkkitulokset()).left(30); }}),
    [](const testing::TestParamInfo<Vaurio>& info) { return "case" + std::to_string(info.index); });

TEST_F(Tulosten_lataus, RebuildThatCannotBeSavedIsNotRepeated) {
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), QByteArray("roskaa"));
  // This save writes nothing, so the damaged file is still there afterwards. One message and one
  // save are expected: a rebuild that read the file again would go round without end.
  Pisteytyksen_palvelut::Tallenna_oppilastiedot = [this] { ++tallennuksia; };
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Korjattiin"));
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(tallennuksia, 1);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Anna"));
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, QStringLiteral("Anna"));
}

TEST_F(Tulosten_lataus, PupilWithoutAResultsFileGetsOne) {
  // The lambda from SetUp now returns an empty path, which is how a pupil without a file appears.
  polku.clear();
  int annettu = 0;
  QString tallennettu_käyttäjä;
  // Only counts the request and leaves the path empty, so the results exist in memory alone.
  Pisteytyksen_palvelut::Anna_tulostiedosto = [&] { ++annettu; };
  Pisteytyksen_palvelut::Tallenna_käyttäjä = [&](const QString& nimi) { tallennettu_käyttäjä = nimi; };
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(annettu, 1);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Anna"));
  EXPECT_EQ(tallennettu_käyttäjä, QStringLiteral("Anna"));
  EXPECT_EQ(tallennuksia, 1);

  // With no login names either, the results and the saved user both fall back to the default name.
  Pisteytyksen_palvelut::Kirjautumistunnukset = [] { return std::pair<QString, QString>{}; };
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Oletus"));
  EXPECT_EQ(tallennettu_käyttäjä, QStringLiteral("Oletus"));
}

// An empty file is the name given to the pupil's results when her entry was
// made: the results start there, with no word of damage.
TEST_F(Tulosten_lataus, EmptyFileIsANameGivenOutAndGetsTheResults) {
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), QByteArray());
  // The path is already known, so asking for a new file would be wrong and fails the test.
  Pisteytyksen_palvelut::Anna_tulostiedosto = [] { ADD_FAILURE() << "the entry is there already"; };
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(tallennuksia, 1);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Anna"));
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Harjoitustulokset.size(), 13u);
  // Nothing was damaged, so no copy may be left beside the file.
  EXPECT_FALSE(kansio.exists(QStringLiteral("Users/AB/TULOS.DAT.vioittunut")));
  EXPECT_EQ(Oppilastulostiedosto::Lue(kansio.read(QStringLiteral("Users/AB/TULOS.DAT"))).Nimi, QStringLiteral("Anna"));
}

TEST_F(Tulosten_lataus, WithTheRegisterOffTheDefaultPupilGetsEmptyResults) {
  mAsetukset::IniAsetukset.Rekisteri = 0;
  // A valid file of another pupil is in place, to show that it is not loaded when the register is
  // off.
  kansio.write(QStringLiteral("Users/AB/TULOS.DAT"), Oppilastulostiedosto::Kirjoita(Esimerkkitulokset()));
  mYleisetTolp::Korjaa_oppilastiedosto();
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Oletus"));
  // The file has lists of two elements, so a size of 13 confirms that the results were set up
  // anew.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Suorituskerrat.size(), 13u);
}

}  // namespace

namespace {

// Two sessions of the pupil both changed an exercise's result: the better
// one stays, whichever saved last; a three-part entry keeps each part's
// better code (compared as text, as the exercise end compares them). The
// runs and help uses of both count.
TEST(Tulosten_yhdistys, AResultBothChangedIsTheBetterOneAndTheCountsAddUp) {
  struct Tapaus {
    const char* mikä;
    double pohja, omat, levyllä, odotettu;
  };
  // In the three-part entries each part has three decimals. In the last case 100|000|500 and
  // 853|600|000 give 853|600|500, and the mean of 85.3, 60 and 50 is 65.1, so the entry starts
  // with 65.
  const Tapaus tapaukset[] = {
      {"90 saved first, then 70", 0, 70, 90, 90},
      {"70 saved first, then 90", 0, 90, 70, 90},
      {"both raised an old 50", 50, 60, 80, 80},
      {"a tie", 0, 85.30000305175781, 85.30000305175781, 85.30000305175781},
      // Part 1 at 85.3 here, part 3 at 100 there: both parts, mean 93.
      {"three parts, each side one", 0, 85.8530000001, 100.0000001001, 93.8530001001},
      // Here part 1 full and part 3 at 50, there part 1 at 85.3 and part 2
      // at 60: "853" is greater than "100" as text and replaces it.
      {"three parts, text comparison", 0, 75.1000005001, 73.8536000001, 65.8536005001},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    OppilastuloksetTietue pohja;
    pohja.Harjoitustulokset = {0, tapaus.pohja};
    pohja.Suorituskerrat = {0, 2};
    pohja.Apukerrat = 4;
    // Both sides start from the same base, so their differences from it are exactly what each
    // session did.
    OppilastuloksetTietue omat = pohja, levyllä = pohja;
    omat.Harjoitustulokset[1] = tapaus.omat;
    levyllä.Harjoitustulokset[1] = tapaus.levyllä;
    omat.Suorituskerrat[1] += 1;
    levyllä.Suorituskerrat[1] += 1;
    omat.Apukerrat += 2;
    levyllä.Apukerrat += 3;
    const auto y = Oppilastulostiedosto::Yhdistä(omat, levyllä, pohja);
    ASSERT_EQ(y.Tulokset.Harjoitustulokset.size(), 2u);
    EXPECT_DOUBLE_EQ(y.Tulokset.Harjoitustulokset[1], tapaus.odotettu);
    // 2 in the base and one run on each side. The count grows by both even when only one result
    // stays.
    EXPECT_EQ(y.Tulokset.Suorituskerrat[1], 4);
    // 4 in the base, 2 here and 3 in the file.
    EXPECT_EQ(y.Tulokset.Apukerrat, 9);
    // Our group means were counted from a result that did not stay.
    EXPECT_EQ(y.Keskiarvot_ristiriidassa, tapaus.odotettu != tapaus.omat);
  }
}

}  // namespace
