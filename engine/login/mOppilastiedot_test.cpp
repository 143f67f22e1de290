/*
 * Drives the saving of a pupil's results and look against real files in a temporary folder, then
 * checks the bytes, the log and the failure reports left there. The engine keeps its state in
 * global variables, so the fixture resets them around each test, saves a pupil's record and puts
 * in a fixed clock and a settable tick count. Tests play another session by writing files past the
 * engine, or make a try fail by blocking a folder or spoiling an entry. The usage-time and
 * look-layout tests at the start work on local records and need no fixture.
 */
#include "engine/login/mOppilastiedot.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/records.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>

#include <QDir>
#include <limits>

namespace {

using namespace mOppilastiedot;

constexpr std::int32_t Ms_tunti = 60 * 60 * 1000, Ms_minuutti = 60 * 1000;

// One case of the usage-time sum: tick counts in milliseconds at the last save and now, the stored
// days, hours and minutes before and after, and the tick count the next measurement must start
// from.
struct Käyttöaikaesimerkki {
  const char* kuvaus;
  std::int32_t alku, nyt;
  std::int16_t päivät, tunnit, minuutit;         // before
  std::int16_t u_päivät, u_tunnit, u_minuutit;   // after
  std::int32_t uusi_alku;
};

// The returned start is not simply the current tick: it is moved back by the whole seconds that
// did not fill a minute, so that frequent saves lose no time. After 59999 ms no minute is added
// and the new start is 999, which leaves 59 seconds for the next save to count.
TEST(Lisää_käyttöaika, WorkedExamples) {
  const std::int32_t maksimi = std::numeric_limits<std::int32_t>::max();
  // The two wrap cases hold only if the elapsed time is taken modulo 2^32. From 999 below the
  // signed top to 61000 above the bottom is 62000 ms: one minute, with 2 seconds carried. From
  // -5000 to 4 minutes is 4 min 5 s, with 5 seconds carried.
  const Käyttöaikaesimerkki esimerkit[] = {
      {"26 h 10 min in one save", 1000, 1000 + 26 * Ms_tunti + 10 * Ms_minuutti, 0, 0, 0, 1, 2, 10,
       1000 + 26 * Ms_tunti + 10 * Ms_minuutti},
      {"50 min stored, 15 measured", 0, 15 * Ms_minuutti, 0, 3, 50, 0, 4, 5, 15 * Ms_minuutti},
      {"23 h 50 min stored, 20 min measured", 0, 20 * Ms_minuutti, 2, 23, 50, 3, 0, 10, 20 * Ms_minuutti},
      {"whole seconds carry over, the rest is dropped", 0, 59999, 0, 0, 0, 0, 0, 0, 59999 - 59000},
      // The signed tick count passes its top between the saves.
      {"past the signed top", maksimi - 999, std::numeric_limits<std::int32_t>::min() + 61000, 0, 0, 0, 0, 0, 1,
       std::numeric_limits<std::int32_t>::min() + 61000 - 2000},
      // The 32-bit tick count wraps to 0 between the saves.
      {"past the 32-bit wrap", -5000, 4 * Ms_minuutti, 0, 0, 0, 0, 0, 4, 4 * Ms_minuutti - 5000},
  };
  for (const Käyttöaikaesimerkki& e : esimerkit) {
    OppilastuloksetTietue t;
    t.Käyttöpäivät = e.päivät;
    t.Käyttötunnit = e.tunnit;
    t.Käyttöminuutit = e.minuutit;
    EXPECT_EQ(Lisää_käyttöaika(t, e.alku, e.nyt), e.uusi_alku) << e.kuvaus;
    EXPECT_EQ(t.Käyttöpäivät, e.u_päivät) << e.kuvaus;
    EXPECT_EQ(t.Käyttötunnit, e.u_tunnit) << e.kuvaus;
    EXPECT_EQ(t.Käyttöminuutit, e.u_minuutit) << e.kuvaus;
  }
}

// Fixes the byte layout of the look file: a text is a 16-bit length, low byte first, and then one
// byte per character (ä is E4); a number is 16 bits. The five fields follow each other with no
// header or padding.
TEST(Olemustiedosto, LayoutAndRoundTrip) {
  OlemusTietue o;
  o.Painikepalkin_olemus = QStringLiteral("Sini");
  o.Teema = QStringLiteral(u"Kevät");
  o.Vaalennus = 1;
  o.Olemus_varalla = 7;
  o.Valikkotausta = QString();
  // The length has to be given, as the bytes contain zeros that would end a plain C string: 2+4
  // and 2+5 for the texts, 2+2 for the numbers and 2 for the empty text make 19.
  const QByteArray odotettu = QByteArray("\x04\x00Sini\x05\x00Kev\xE4t\x01\x00\x07\x00\x00\x00", 19);
  EXPECT_EQ(Olemustiedosto::Kirjoita(o), odotettu);
  EXPECT_EQ(Olemustiedosto::Lue(odotettu), o);
  // An empty look still takes 10 bytes: three zero lengths and two zero numbers.
  EXPECT_EQ(Olemustiedosto::Kirjoita(OlemusTietue{}), QByteArray(10, '\0'));
  // Cutting the file at any point, even between two fields, must throw and not yield a half-filled
  // look.
  for (int n = 0; n < odotettu.size(); ++n)
    EXPECT_THROW(Olemustiedosto::Lue(odotettu.left(n)), platform::RecordFormatError) << n;
}

// Base of the tests that save. The pupil has language index 1 and book 3, so the results entry is
// Vihkotiedosto(1, 3) and its folder Ruotsi3; the look file comes from book 0 of the same
// language.
class Oppilastiedot : public ::testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    // The trailing backslash is needed: the save joins this folder, the entry's folder and the
    // file name with nothing between them.
    mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("Users\\");
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("3");
    mAsetukset::Tuotevakiot.Kieli_indeksi = 1;
    mAsetukset::Tuotevakiot.Tuotekoodi = QStringLiteral("4");
    mAsetukset::IniAsetukset.Rekisteri = 1;
    mAsetukset::IniAsetukset.VirheLogi = 1;
    // The clock stands still, so the save date and the time in the report names are known, and all
    // tries of one save fall in the same second.
    Aseta_kello([] { return QDateTime(QDate(2026, 12, 16), QTime(19, 5, 7)); });
    // A try reads the ticks once, after the results entry is resolved and before the folder is
    // checked. The hook therefore runs once per try that gets that far, and can count the tries or
    // change the disk in the middle of one.
    Aseta_tikkilähde([this] {
      if (tikkitoiminto) tikkitoiminto();
      return tikit;
    });
    platform::vb::Randomize(11u);

    // The record is saved before the results are filled in, so the pupil's entries exist and the
    // record already holds the password in its one-way form. The password tests rely on this.
    mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Maija Liisa"), QStringLiteral("kissa"));
    mKirjautuminen::Muodosta_käyttäjäindeksi();
    ASSERT_TRUE(mKirjautuminen::Tallenna_käyttäjä(QStringLiteral("Maija Liisa")));

    OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
    t.Nimi = QStringLiteral("Maija Liisa");
    // Set in plain form on purpose: the save has to replace it before anything reaches the disk.
    t.Salasana = QStringLiteral("kissa");
    t.Luontipäivä = QStringLiteral("01.12.2026");
    t.Apukerrat = 3;
    // Three places, so the highest index is 2; the report prints that number as the bound before
    // the save.
    t.Harjoitustulokset = {0, 80, 93.8530001001};
    t.Suorituskerrat = {0, 2, 1};
    t.Aiheen_tapahtumat = {0, 5, 0};
    t.Aiheen_virheet = {0, 1, 0};
    t.Ryhmäkeskiarvot[1] = 86.5f;
    t.Ryhmän_suoritukset[20] = 4;
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Arvosteluasteikon_nimi = QStringLiteral("Kouluarvosana");
    mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Teema = QStringLiteral("Meri");
  }
  // The tick source holds a pointer to this fixture, so it must be taken out before the fixture is
  // destroyed; mOppilastiedot::Nollaa does that, and restores the clock too.
  void TearDown() override { Nollaa_kaikki(); }

  // Puts back every global the tests here touch, the product included, since one test switches it
  // to Lindro. A test that changes a further global must have it reset here, or the value leaks
  // into the next test.
  static void Nollaa_kaikki() {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mYleisetTolp::Nollaa();
    mHarjoitukset::Nollaa();
    Pisteytyksen_palvelut::Ryhmäkoodit = nullptr;
    mPisteytys::Istunnon_alkutikit = 0;
    mTuote::Nykyinen = Tuote::Pelvio3;
  }

  // Turns a path as the engine sees it into one on the test machine by cutting off the program
  // folder. The path must begin with that folder, as the start is cut by length and not compared.
  QString Paikallinen(const QString& ohjelmapolku) const {
    QString suhteellinen = ohjelmapolku.mid(kansio.programPath().size());
    return kansio.file(suhteellinen);
  }
  // A file that cannot be opened reads as empty, so a test that looks for the absence of something
  // should first make sure that there are bytes.
  QByteArray Lue(const QString& ohjelmapolku) const {
    QFile f(Paikallinen(ohjelmapolku));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // What another program writes to a file, by its program path.
  void Kirjoita(const QString& ohjelmapolku, const QByteArray& tavut) const {
    // Writes straight to the file, without the engine's lock or its memory of what the file held.
    // To the next save the bytes thus look like the work of another session.
    QFile f(Paikallinen(ohjelmapolku));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tavut);
  }
  // Names only, in a fixed order: comparing two lists shows files added or removed, but not a
  // changed content.
  QStringList Käyttäjäkansio() const {
    return QDir(kansio.file(QStringLiteral("Users"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                               QDir::Name);
  }
  // Each log line ends in two carriage returns and a line feed. The empty piece after the last
  // line is dropped, so the size of the list is the number of lines.
  QStringList Lokirivit() const {
    return QString::fromLatin1(kansio.read(QStringLiteral("Users/virheet.log")))
        .split(QStringLiteral("\r\r\n"), Qt::SkipEmptyParts);
  }
  // Blocks the results folder: a regular file where it should be.
  // A file where the results folder should be (the folder made at the
  // entry's creation goes first).
  void Estä_tuloskansio() const {
    // With a file in its place the entry's folder neither exists nor can be made, so a try fails
    // with 76 at step 30, before either data file is opened. The users folder itself is still
    // there, so the message about a missing register is not shown.
    QDir(kansio.file(QStringLiteral("Users/Ruotsi3"))).removeRecursively();
    kansio.write(QStringLiteral("Users/Ruotsi3"), "not a folder");
  }

  testsupport::TempFolder kansio;
  std::int32_t tikit = 0;
  // Runs before each reading of the ticks; empty unless a test sets it.
  std::function<void()> tikkitoiminto;
};

TEST_F(Oppilastiedot, SaveWritesBothFilesAndTheyReadBackIdentical) {
  mOppilastiedot::Istunto_laskematta = -1;
  mPisteytys::Istunnon_alkutikit = 1000;
  // 90 minutes and 1.5 seconds after the start: 1 h 30 min are stored, one whole second is carried
  // and the half second is dropped. The new start is therefore 1000 ms before the current tick.
  tikit = 1000 + 90 * Ms_minuutti + 1500;
  Tallenna_oppilastiedot();

  const OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  EXPECT_EQ(t.Istuntoja, 1);
  EXPECT_EQ(t.Käyttötunnit, 1);
  EXPECT_EQ(t.Käyttöminuutit, 30);
  EXPECT_EQ(t.Tallennuspäivä, QStringLiteral("16.12.2026"));
  EXPECT_EQ(mPisteytys::Istunnon_alkutikit, tikit - 1000);
  EXPECT_EQ(t.Asetukset, mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset);

  const QByteArray tulostavut = Lue(Tulostiedoston_polku());
  ASSERT_FALSE(tulostavut.isEmpty());
  // The live record must equal what was written, since it is the base that the next merge measures
  // changes against.
  EXPECT_EQ(tulostavut, Oppilastulostiedosto::Kirjoita(t));
  const OppilastuloksetTietue luettu = Oppilastulostiedosto::Lue(tulostavut);
  EXPECT_EQ(Oppilastulostiedosto::Kirjoita(luettu), tulostavut);
  EXPECT_EQ(luettu.Asetukset, t.Asetukset);
  EXPECT_EQ(luettu.Harjoitustulokset, t.Harjoitustulokset);
  EXPECT_EQ(luettu.Ryhmäkeskiarvot, t.Ryhmäkeskiarvot);
  EXPECT_EQ(Lue_tulostiedosto(Tulostiedoston_polku()).Tila, Tulostiedoston_tila::Luettu);

  EXPECT_EQ(Lue_olemustiedosto(Olemustiedoston_polku()), mKäyttäjäasetukset::Käyttäjäasetukset.Olemus);
  // The shared path variable is used for both files in turn, and the look file is written last.
  EXPECT_EQ(mKirjautuminen::Oppilastiedosto, Olemustiedoston_polku());
  EXPECT_FALSE(Käyttäjäkansio().contains(QStringLiteral("virheet.log")));

  // The next save before the next login counts no new session.
  Tallenna_oppilastiedot();
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Istuntoja, 1);
}

// The same pupil on another machine saved both files after this program
// read them: its results, counts and look stay beside this program's own.
TEST_F(Oppilastiedot, AnotherSessionsSaveInTheMeantimeIsKept) {
  // The first save gives the engine its base: the state that both sides' later changes are
  // measured from.
  Tallenna_oppilastiedot();
  const QString tulospolku = Tulostiedoston_polku(), olemuspolku = Olemustiedoston_polku();
  OppilastuloksetTietue toisen = Oppilastulostiedosto::Lue(Lue(tulospolku));
  toisen.Harjoitustulokset[1] = 55;
  toisen.Suorituskerrat[1] += 1;
  toisen.Apukerrat += 10;
  toisen.Asetukset.Tilarivi = 1;
  // The other session's changes: result 1 from 80 to 55, its count from 2 to 3, help count from 3
  // to 13, and the status line setting.
  Kirjoita(tulospolku, Oppilastulostiedosto::Kirjoita(toisen));
  OlemusTietue toisen_olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  toisen_olemus.Painikepalkin_olemus = QStringLiteral("Puu");
  Kirjoita(olemuspolku, Olemustiedosto::Kirjoita(toisen_olemus));

  OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset[2] = 40;
  t.Suorituskerrat[2] += 1;
  t.Apukerrat += 1;
  // This side changes only the theme and the other only the button bar. A part still equal to the
  // base is taken from the file, and a changed one stays, so both changes survive.
  mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Teema = QStringLiteral("Vuori");
  Tallenna_oppilastiedot();

  const OppilastuloksetTietue levyllä = Oppilastulostiedosto::Lue(Lue(tulospolku));
  EXPECT_EQ(levyllä.Harjoitustulokset, (std::vector<double>{0, 55, 40}));
  EXPECT_EQ(levyllä.Suorituskerrat, (std::vector<std::int32_t>{0, 3, 2}));
  // 3 at the base, 10 added by the other session and 1 by this one. Taking either side's number as
  // it stands would give 13 or 4.
  EXPECT_EQ(levyllä.Apukerrat, 14);
  EXPECT_EQ(levyllä.Asetukset.Tilarivi, 1);
  // The merge also goes back into memory, so the running program goes on with the other session's
  // results and settings.
  EXPECT_EQ(levyllä, t);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi, 1);
  const std::optional<OlemusTietue> olemus = Lue_olemustiedosto(olemuspolku);
  ASSERT_TRUE(olemus.has_value());
  EXPECT_EQ(olemus->Painikepalkin_olemus, QStringLiteral("Puu"));
  EXPECT_EQ(olemus->Teema, QStringLiteral("Vuori"));
  EXPECT_EQ(*olemus, mKäyttäjäasetukset::Käyttäjäasetukset.Olemus);

  // Saved again with nothing new: the counts are not added twice.
  Tallenna_oppilastiedot();
  // After the write the base is the merged record, so neither side has a difference left to add.
  EXPECT_EQ(Oppilastulostiedosto::Lue(Lue(tulospolku)).Apukerrat, 14);
}

// A group mean changed on both machines is counted again from the merged
// results of the group's exercises.
TEST_F(Oppilastiedot, AGroupMeanBothChangedIsCountedAgain) {
  for (const std::int16_t n : {1, 2}) {
    HarjoitusKohtaTietue k;
    k.Numero = n;
    k.Ryhmäkoodi = QStringLiteral("A");
    mHarjoitukset::Harjoituskohdat.push_back(k);
  }
  // Maps an exercise number to its place in the list: 1 to 0 and 2 to 1, while number 0 has no
  // exercise.
  mHarjoitukset::Harjoitusindeksi = {-1, 0, 1};
  Pisteytyksen_palvelut::Ryhmäkoodit = [] { return QStringList{QStringLiteral("A")}; };
  mYleisetTolp::Oppilastulokset.Ryhmän_suoritukset[1] = 1;
  Tallenna_oppilastiedot();
  const QString tulospolku = Tulostiedoston_polku();
  OppilastuloksetTietue toisen = Oppilastulostiedosto::Lue(Lue(tulospolku));
  toisen.Harjoitustulokset[1] = 90;
  // Both sides move the mean away from the stored 86.5: the other to about 91.9, from 90 and the
  // old second result, and this one to 90, from 80 and 100. Neither fits the merged results 90 and
  // 100, whose mean is 95.
  toisen.Ryhmäkeskiarvot[1] = (90 + 93.8530001001f) / 2;
  Kirjoita(tulospolku, Oppilastulostiedosto::Kirjoita(toisen));

  OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset[2] = 100;
  t.Ryhmäkeskiarvot[1] = (80 + 100) / 2.0f;
  Tallenna_oppilastiedot();
  EXPECT_FLOAT_EQ(Oppilastulostiedosto::Lue(Lue(tulospolku)).Ryhmäkeskiarvot[1], 95.0f);
  EXPECT_FLOAT_EQ(t.Ryhmäkeskiarvot[1], 95.0f);
}

// The results file holds the saved record's form: one form per pupil.
TEST_F(Oppilastiedot, PasswordReachesTheDiskOnlyInTheRecordsOneWayForm) {
  Tallenna_oppilastiedot();
  const QByteArray tavut = Lue(Tulostiedoston_polku());
  EXPECT_FALSE(tavut.contains("kissa"));
  // The upper-case spelling is looked for too, because the password check accepts either case.
  EXPECT_FALSE(tavut.contains("KISSA"));
  const QString muoto = mYleisetTolp::Oppilastulokset.Salasana;
  EXPECT_EQ(muoto, mKirjautuminen::Käyttäjä.Salasana);
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, QStringLiteral("kissa")));
  EXPECT_EQ(Oppilastulostiedosto::Lue(tavut).Salasana, muoto);
  Tallenna_oppilastiedot();  // the form is not made again
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Salasana, muoto);
}

// Before the record's first save (or without a record) the results make a
// form of their own from the plain password.
TEST_F(Oppilastiedot, WithoutASavedRecordTheResultsMakeTheirOwnForm) {
  // With this flag at 0 the save passes over the record's password, finds that the results hold
  // plain text and makes the form from that.
  mKirjautuminen::Käyttäjä.Tunnukset_sotkettu = 0;
  mKirjautuminen::Käyttäjä.Salasana = QStringLiteral("kissa");
  Tallenna_oppilastiedot();
  const QString muoto = mYleisetTolp::Oppilastulokset.Salasana;
  EXPECT_TRUE(mKirjautuminen::On_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, QStringLiteral("KISSA")));
  EXPECT_FALSE(Lue(Tulostiedoston_polku()).contains("kissa"));
}

// With the register off a try returns 0 before it touches the data. That counts as a success, so
// there is no retry and nothing is logged.
TEST_F(Oppilastiedot, RegisterOffWritesNothing) {
  mAsetukset::IniAsetukset.Rekisteri = 0;
  const QStringList ennen = Käyttäjäkansio();
  EXPECT_EQ(Kirjoita_oppilastiedot(), 0);
  EXPECT_EQ(Virhetarkennin, 51);
  Tallenna_oppilastiedot();
  EXPECT_EQ(Käyttäjäkansio(), ennen);
}

// The block is tested before the first try, so not even a failure can be logged.
TEST_F(Oppilastiedot, SavingIsBlockedAfterLeavingFromTheLogin) {
  mOppilastiedot::Tallennus_estetty = -1;
  const QStringList ennen = Käyttäjäkansio();
  Tallenna_oppilastiedot();
  EXPECT_EQ(Käyttäjäkansio(), ennen);
}

TEST_F(Oppilastiedot, EntryWithoutFileNameFailsThreeTimesAndIsLogged) {
  mKirjautuminen::Pura_tiedostoparit();
  // An empty file name passes the check of the entry at step 10 and is refused only when the file
  // is to be opened, hence error 52 at step 31.
  mKirjautuminen::Käyttäjä.Vihkotiedosto(1, 3).Tiedosto.clear();
  Tallenna_oppilastiedot();

  const QStringList rivit = Lokirivit();
  // One line for each of the three tries and a last one for giving up.
  ASSERT_EQ(rivit.size(), 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(rivit[i].contains(QStringLiteral("Virhe oppilastietojen tallennuksessa. Virhe 52/31 - ")))
        << rivit[i].toStdString();
    EXPECT_TRUE(rivit[i].contains(QStringLiteral("\t4\tMaija Liisa\t")));
  }
  EXPECT_TRUE(rivit[3].endsWith(QStringLiteral("Oppilastietoja ei voitu tallentaa kolmen yrityskerran jälkeen.")));
  EXPECT_TRUE(kansio.read(QStringLiteral("Users/virheet.log")).endsWith("\r\r\n"));

  // All three tries in the same second: one report and one copy.
  const QString raportti = QStringLiteral("2026_12_16_19_05_07_Maija_Liisa.ul");
  const QString kopio = QStringLiteral("2026_12_16_19_05_07_Maija_Liisa.uf");
  EXPECT_TRUE(Käyttäjäkansio().contains(raportti));
  EXPECT_TRUE(Käyttäjäkansio().contains(kopio));
  const QString teksti = QString::fromLatin1(kansio.read(QStringLiteral("Users/") + raportti));
  EXPECT_TRUE(teksti.startsWith(QStringLiteral("; Verkelo Pelvio virhelogi\r\n\r\n[Istunto]\r\n")));
  EXPECT_TRUE(teksti.contains(QStringLiteral("\r\nVirhenumero: 52\r\n")));
  EXPECT_TRUE(teksti.contains(QStringLiteral("\r\nVirhetarkennin: 31\r\n")));
  EXPECT_TRUE(teksti.contains(QStringLiteral("\r\nUbound ennen tallennusta: 2\r\n")));
  EXPECT_TRUE(teksti.contains(QStringLiteral("\r\nTunnus: Maija Liisa\r\n")));
  EXPECT_TRUE(teksti.contains(QStringLiteral("\r\nTasovalinta: False\r\n")));
  EXPECT_TRUE(teksti.endsWith(QStringLiteral("OletusTallennus: 0\r\n\r\n")));

  // Neither the report nor the copy holds the password in any form.
  const OppilastuloksetTietue kopioitu = Oppilastulostiedosto::Lue(kansio.read(QStringLiteral("Users/") + kopio));
  // The copy is a readable results file with the pupil's name in it, but its password field is
  // emptied.
  EXPECT_TRUE(kopioitu.Salasana.isEmpty());
  EXPECT_EQ(kopioitu.Nimi, QStringLiteral("Maija Liisa"));
  for (const QString& nimi : Käyttäjäkansio()) {
    if (nimi.endsWith(QStringLiteral(".usr"))) continue;  // the record holds the form by design
    const QByteArray sisältö = kansio.read(QStringLiteral("Users/") + nimi);
    EXPECT_FALSE(sisältö.contains("kissa")) << nimi.toStdString();
    EXPECT_FALSE(sisältö.contains(mKirjautuminen::Käyttäjä.Salasana.toLatin1())) << nimi.toStdString();
  }
}

TEST_F(Oppilastiedot, FolderThatRefusesWritesLosesNothingOnDisk) {
  // A first save puts the look file and a log line on disk.
  kansio.write(QStringLiteral("Users/virheet.log"), "vanha rivi\r\r\n");
  Tallenna_oppilastiedot();
  const QByteArray olemus = Lue(Olemustiedoston_polku());
  const QByteArray tietue =
      kansio.read(QStringLiteral("Users/") + mKirjautuminen::Laske_Tunnusluku(QStringLiteral("Maija Liisa")) +
                  QStringLiteral(".usr"));
  QDir(kansio.file(QStringLiteral("Users/Ruotsi3"))).removeRecursively();
  Estä_tuloskansio();

  // A change that exists only in memory while the folder is blocked; the end of the test looks for
  // it on disk.
  mYleisetTolp::Oppilastulokset.Apukerrat = 99;
  Tallenna_oppilastiedot();
  const QStringList rivit = Lokirivit();
  ASSERT_EQ(rivit.size(), 5);
  EXPECT_EQ(rivit[0], QStringLiteral("vanha rivi"));
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(rivit[i].contains(QStringLiteral("Virhe 76/30 - "))) << rivit[i].toStdString();
  // The results are saved before the look, so a failure there must leave the old look file byte
  // for byte as it was.
  EXPECT_EQ(Lue(Olemustiedoston_polku()), olemus);
  EXPECT_EQ(kansio.read(QStringLiteral("Users/Ruotsi3")), QByteArray("not a folder"));
  EXPECT_EQ(kansio.read(QStringLiteral("Users/") + mKirjautuminen::Laske_Tunnusluku(QStringLiteral("Maija Liisa")) +
                        QStringLiteral(".usr")),
            tietue);

  // Nothing in memory is lost either: once the folder can be made, all of it is saved.
  QFile::remove(kansio.file(QStringLiteral("Users/Ruotsi3")));
  Tallenna_oppilastiedot();
  // The results file went with its folder, so there is nothing to merge with and the live record
  // is written whole.
  EXPECT_EQ(Oppilastulostiedosto::Lue(Lue(Tulostiedoston_polku())).Apukerrat, 99);
}

TEST_F(Oppilastiedot, RetryThatSucceedsIsLogged) {
  Estä_tuloskansio();
  int kutsuja = 0;
  tikkitoiminto = [&] {
    // The first try meets the blocking file. The second removes it at its tick reading, just
    // before the folder check, which can then make the folder.
    if (++kutsuja == 2) QFile::remove(kansio.file(QStringLiteral("Users/Ruotsi3")));
  };
  Tallenna_oppilastiedot();
  const QStringList rivit = Lokirivit();
  // The failed try and the note that a retry worked; the line about giving up must not appear.
  ASSERT_EQ(rivit.size(), 2);
  EXPECT_TRUE(rivit[0].contains(QStringLiteral("Virhe 76/30")));
  EXPECT_TRUE(rivit[1].endsWith(QStringLiteral("Oppilastietojen uudelleentallennus onnistui.")));
  EXPECT_EQ(Lue_tulostiedosto(Tulostiedoston_polku()).Tila, Tulostiedoston_tila::Luettu);
}

TEST_F(Oppilastiedot, EntryPointingOutOfTheUsersFolderIsRefused) {
  mKirjautuminen::Pura_tiedostoparit();
  mKirjautuminen::Käyttäjä.Vihkotiedosto(1, 3).Kansio = QStringLiteral("..\\");
  Tallenna_oppilastiedot();
  const QStringList rivit = Lokirivit();
  ASSERT_EQ(rivit.size(), 4);
  // Step 10 shows that the entry is refused before a path is built from it, so no folder is made
  // and no file opened outside the users folder.
  EXPECT_TRUE(rivit[0].contains(QStringLiteral("Virhe 52/10 - "))) << rivit[0].toStdString();
  EXPECT_TRUE(Tulostiedoston_polku().isEmpty());
  EXPECT_TRUE(QDir(kansio.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Oppilastiedot, LogOffStillTriesThreeTimesButWritesNothing) {
  mAsetukset::IniAsetukset.VirheLogi = 0;
  Estä_tuloskansio();
  int yrityksiä = 0;
  tikkitoiminto = [&] { ++yrityksiä; };
  const QStringList ennen = Käyttäjäkansio();
  Tallenna_oppilastiedot();
  // The tries cannot be counted from a log that is off, so the tick readings stand for them.
  EXPECT_EQ(yrityksiä, 3);
  EXPECT_EQ(Käyttäjäkansio(), ennen);
}

TEST_F(Oppilastiedot, LindroReportHasNoLevelLine) {
  mTuote::Nykyinen = Tuote::Lindro;
  mKirjautuminen::Pura_tiedostoparit();
  mKirjautuminen::Käyttäjä.Vihkotiedosto(1, 3).Tiedosto.clear();
  Tallenna_oppilastiedot();
  const QString teksti =
      QString::fromLatin1(kansio.read(QStringLiteral("Users/2026_12_16_19_05_07_Maija_Liisa.ul")));
  // Needed before the next check, which an absent report would pass as well.
  ASSERT_FALSE(teksti.isEmpty());
  EXPECT_FALSE(teksti.contains(QStringLiteral("Tasovalinta")));
}

TEST_F(Oppilastiedot, ReportNamesStayInsideTheUsersFolder) {
  const QDateTime hetki(QDate(2027, 1, 2), QTime(3, 4, 5));
  struct Esimerkki {
    const char16_t* nimi;
    const char16_t* tiedosto;
  };
  for (const Esimerkki& e : {Esimerkki{u"Anna Maija", u"2027_01_02_03_04_05_Anna_Maija.ul"},
                             Esimerkki{u"Åke-Öhman", u"2027_01_02_03_04_05_Åke-Öhman.ul"},
                             Esimerkki{u"..\\..\\x/y:z", u"2027_01_02_03_04_05_______x_y_z.ul"}})
    EXPECT_EQ(Raportin_nimi(hetki, QString::fromUtf16(e.nimi), QStringLiteral(".ul")),
              mAsetukset::Kansiot.Users + QString::fromUtf16(e.tiedosto));
}

TEST_F(Oppilastiedot, DamagedResultsAreToldApartAndKeptOnce) {
  Tallenna_oppilastiedot();
  const QString polku = Tulostiedoston_polku();
  const QByteArray hyvä = Lue(polku);
  EXPECT_EQ(Lue_tulostiedosto(polku + QStringLiteral("x")).Tila, Tulostiedoston_tila::Puuttuu);

  // Opening for writing cuts the file to nothing, and the temporary object closes it at once. An
  // empty file counts as damaged, not as missing.
  QFile(Paikallinen(polku)).open(QIODevice::WriteOnly);  // emptied
  EXPECT_EQ(Lue_tulostiedosto(polku).Tila, Tulostiedoston_tila::Vaurioitunut);
  {
    // The inner block closes the file, so the shortened bytes are on disk before they are read
    // back.
    QFile f(Paikallinen(polku));
    f.open(QIODevice::WriteOnly);
    f.write(hyvä.left(hyvä.size() - 3));
  }
  EXPECT_EQ(Lue_tulostiedosto(polku).Tila, Tulostiedoston_tila::Vaurioitunut);
  EXPECT_TRUE(Säilytä_vaurioitunut(polku));
  EXPECT_EQ(Lue(polku + QStringLiteral(".vaurio")), hyvä.left(hyvä.size() - 3));
  // A second damage does not replace the copy kept first.
  EXPECT_FALSE(Säilytä_vaurioitunut(polku));

  // A record that can be read in full but has no pupil name is also taken as damaged.
  OppilastuloksetTietue nimetön;
  nimetön.Harjoitustulokset = {0, 1};
  {
    QFile f(Paikallinen(polku));
    f.open(QIODevice::WriteOnly);
    f.write(Oppilastulostiedosto::Kirjoita(nimetön));
  }
  EXPECT_EQ(Lue_tulostiedosto(polku).Tila, Tulostiedoston_tila::Vaurioitunut);
  EXPECT_FALSE(Lue_olemustiedosto(polku + QStringLiteral("x")).has_value());
}

}  // namespace
