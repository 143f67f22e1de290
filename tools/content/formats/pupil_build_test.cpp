// A pupil built from its source is the pupil the programs would have made:
// the login finds it, its files read back through the programs' readers,
// the programs' own save goes over it, and no file or dump shows the
// password.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"

namespace {

// These two must stay equal to the nimi and salasana lines of the source written in SetUp; the
// tests log in and search the output with them.
const QString nimi = QStringLiteral("Testi Oppilas");
const QString salasana = QStringLiteral("Kissa123");

// Builds one pupil from a text source and points the engine's global settings at the built tree,
// so that the programs' own login and readers can open it. The engine modules keep their state in
// globals, hence the reset both before and after each test.
class BuiltPupil : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAll();
    sources.write(QStringLiteral("manifest.txt"), "pupil | Users | oppilaat/testi.txt\n");
    // Three books in two languages: each book gets a results file and each language a look file,
    // which with the pupil record makes the six files the tests count.
    sources.write(QStringLiteral("oppilaat/testi.txt"),
                  "# Testioppilas\n"
                  "nimi = Testi Oppilas\n"
                  "salasana = Kissa123\n"
                  "kirja = ruotsi 3\n"
                  "kirja = ruotsi 1\n"
                  "kirja = saksa 2\n"
                  "luotu = 01.09.2026\n"
                  "harjoituksia = 12\n"
                  "teema = Meri\n");
    // The programs' view of the built tree: Pelvio3, Swedish book 3.
    mAsetukset::Kansiot.Users = target.programPath() + QStringLiteral("Users\\");
    // Language and book number together decide which of the pupil's files the path functions name:
    // here the results of Swedish book 3 and the Swedish look file. A test that wants another book
    // changes these after the login.
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("3");
    mAsetukset::Tuotevakiot.Kieli_indeksi = Kielisarake::Ruotsi;
  }
  void TearDown() override { resetAll(); }

  // Puts back every engine global these tests touch, so that no pupil, clock or setting carries
  // over to the next test.
  static void resetAll() {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mPisteytys::Istunnon_alkutikit = 0;
    mTuote::Nykyinen = Tuote::Pelvio3;
  }

  // A failed build is reported here with its message, but EXPECT does not stop the test; callers
  // that go on to use the tree wrap the call in ASSERT_TRUE.
  std::optional<content::BuildReport> build() {
    QString error;
    auto report = content::buildProgram(sources.path(), target.path(), &error);
    EXPECT_TRUE(report) << error.toStdString();
    return report;
  }
  QString local(const QString& relative) const { return QDir(target.path()).filePath(relative); }
  // A failed dump gives an empty text, so the caller's own checks fail too instead of reading an
  // empty optional.
  QString dump(const QString& relative, content::DumpKind kind) const {
    QString error;
    auto text = content::dumpFile(local(relative), kind, &error);
    EXPECT_TRUE(text) << relative.toStdString() << ": " << error.toStdString();
    return text.value_or(QString());
  }
  // Every built file, relative to the tree.
  QStringList builtFiles() const {
    QStringList files;
    QDirIterator it(target.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(target.path()).relativeFilePath(it.next());
    // Directory iteration has no promised order, and the lists of two builds are compared whole.
    files.sort();
    return files;
  }

  testsupport::TempFolder sources;
  testsupport::TempFolder target;
};

// Logs in through the engine and then walks all 16 notebook slots, four languages by four books,
// to see that exactly the expected ones are filled.
TEST_F(BuiltPupil, TheLoginFindsThePupilAndItsEntries) {
  ASSERT_TRUE(build());
  // The record's file name is the code computed from the pupil's name, which is how the login
  // finds it without an index.
  const QString record = QStringLiteral("Users/") + mKirjautuminen::Laske_Tunnusluku(nimi) + QStringLiteral(".usr");
  ASSERT_TRUE(target.exists(record));
  // Name as typed in any case, the password as typed.
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(QStringLiteral(" testi OPPILAS ")));
  const KäyttäjäTietue& k = mKirjautuminen::Käyttäjä;
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(nimi, salasana, k));
  EXPECT_FALSE(mKirjautuminen::Tunnukset_täsmäävät(nimi, QStringLiteral("Kissa124"), k));
  EXPECT_EQ(k.Tunnukset_sotkettu, -1);
  EXPECT_EQ(k.Tiedostoparit_salattu, 0);  // deciphered by the reader
  // On disk as the first save leaves it.
  const KäyttäjäTietue onDisk = mKirjautuminen::Lue_käyttäjätietue(target.read(record));
  // Lue_käyttäjätietue gives the record as stored, so the flag is still -1 here, while
  // Lue_käyttäjä above had already deciphered the pairs and left 0.
  EXPECT_EQ(onDisk.Tiedostoparit_salattu, -1);
  EXPECT_EQ(onDisk.Tunnukset_sotkettu, -1);

  struct Entry {
    int column, book;
    const char* folder;
  };
  // Book 0 of a language stands for its look file. Two Swedish books and one German one therefore
  // give 3 + 2 = 5 filled slots.
  const Entry made[] = {{Kielisarake::Ruotsi, 0, "Ruotsi0\\"},
                        {Kielisarake::Ruotsi, 1, "Ruotsi1\\"},
                        {Kielisarake::Ruotsi, 3, "Ruotsi3\\"},
                        {Kielisarake::Saksa, 0, "Saksa0\\"},
                        {Kielisarake::Saksa, 2, "Saksa2\\"}};
  int entries = 0;
  for (int column = 0; column < 4; ++column) {
    for (int book = 0; book < 4; ++book) {
      const Tiedostopari& pair = k.Vihkotiedosto(column, book);
      if (pair.Tiedosto.isEmpty()) continue;
      ++entries;
      EXPECT_TRUE(mKirjautuminen::Merkintä_kelpaa(pair)) << column << "/" << book;
      // A generated file name is 25 capital letters, a dot and three more capitals.
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{25}\\.[A-Z]{3}$")).match(pair.Tiedosto).hasMatch());
      // Stays false for a filled slot that is missing from the table, so an extra entry fails just
      // as a wrong folder does.
      bool expected = false;
      for (const Entry& e : made)
        if (e.column == column && e.book == book) expected = pair.Kansio == QLatin1String(e.folder);
      EXPECT_TRUE(expected) << column << "/" << book << ": " << pair.Kansio.toStdString();
    }
  }
  EXPECT_EQ(entries, 5);
  // The notebook source fills no textbook slots; they must stay at their default value.
  for (const Tiedostopari& pair : k.Kirjatiedostot) EXPECT_EQ(pair, Tiedostopari{});
  // Record, three results files and two look files, nothing else.
  EXPECT_EQ(builtFiles().size(), 6);
}

// Reads the results and look files with the programs' readers and expects a pupil who has not done
// anything yet: no sessions, no save date, zero results and default settings.
TEST_F(BuiltPupil, DataFilesReadBackAsANewPupilsFiles) {
  ASSERT_TRUE(build());
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(nimi));
  const auto results = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_EQ(results.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  const OppilastuloksetTietue& t = results.Tulokset;
  // The results file carries the name as typed, while the record holds it scrambled.
  EXPECT_EQ(t.Nimi, nimi);
  // The record's own form of the password, in the current form.
  EXPECT_EQ(t.Salasana, mKirjautuminen::Käyttäjä.Salasana);
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(t.Salasana, salasana));
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(t.Salasana));
  EXPECT_EQ(t.Luontipäivä, QStringLiteral("01.09.2026"));
  EXPECT_EQ(t.Tallennuspäivä, QString());
  EXPECT_EQ(t.Istuntoja, 0);
  // The source says harjoituksia = 12 and the arrays have 13 elements, one more than the number of
  // exercises.
  EXPECT_EQ(t.Harjoitustulokset, std::vector<double>(13, 0.0));
  EXPECT_EQ(t.Suorituskerrat, std::vector<std::int32_t>(13, 0));
  EXPECT_EQ(t.Aiheen_tapahtumat.size(), 13u);
  EXPECT_EQ(t.Aiheen_virheet.size(), 13u);
  EXPECT_EQ(t.Asetukset, mKäyttäjäasetukset::Oletusasetukset());

  const auto look = mOppilastiedot::Lue_olemustiedosto(mOppilastiedot::Olemustiedoston_polku());
  ASSERT_TRUE(look);
  // Only the theme comes from the source; the other values are those of a fresh look file, with
  // Vaalennus at 1.
  EXPECT_EQ(*look, (OlemusTietue{{}, QStringLiteral("Meri"), 1, 0, {}}));

  // The other language's files are there too.
  mAsetukset::Tuotevakiot.Kieli_indeksi = Kielisarake::Saksa;
  // The record is already loaded, so changing the language and book is enough to make the path
  // functions name the German files.
  mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("2");
  EXPECT_EQ(mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku()).Tila,
            mOppilastiedot::Tulostiedoston_tila::Luettu);
  EXPECT_TRUE(mOppilastiedot::Lue_olemustiedosto(mOppilastiedot::Olemustiedoston_polku()));
}

// Runs the engine's own save on a built pupil, as at the end of a first session. The results must
// be loaded into the global first, because the save takes them from there.
TEST_F(BuiltPupil, TheProgramsSaveOverIt) {
  ASSERT_TRUE(build());
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(nimi));
  mYleisetTolp::Oppilastulokset = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku()).Tulokset;
  // A fixed tick source and clock make the save repeatable; the date set here comes back below as
  // 16.12.2026.
  mOppilastiedot::Aseta_tikkilähde([] { return 0; });
  mOppilastiedot::Aseta_kello([] { return QDateTime(QDate(2026, 12, 16), QTime(20, 0)); });
  mAsetukset::IniAsetukset.Rekisteri = 1;
  // Marks the session as not yet counted, so that the save brings Istuntoja from 0 to 1.
  mOppilastiedot::Istunto_laskematta = -1;
  ASSERT_EQ(mOppilastiedot::Kirjoita_oppilastiedot(), 0);
  const auto saved = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_EQ(saved.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  EXPECT_EQ(saved.Tulokset.Istuntoja, 1);
  EXPECT_EQ(saved.Tulokset.Tallennuspäivä, QStringLiteral("16.12.2026"));
  EXPECT_EQ(saved.Tulokset.Salasana, mKirjautuminen::Käyttäjä.Salasana);
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(saved.Tulokset.Salasana, salasana));
  // The save wrote the pupil's own files, no new ones.
  EXPECT_EQ(builtFiles().size(), 6);
}

// The generated file names have to repeat as well as the contents: if the names changed between
// builds, the second one would report new files and leave the old ones behind.
TEST_F(BuiltPupil, ARepeatedBuildChangesNothing) {
  auto first = build();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->written.size(), 6);
  const QStringList files = builtFiles();
  auto second = build();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->written.isEmpty());
  EXPECT_EQ(second->unchanged.size(), 6);
  EXPECT_EQ(builtFiles(), files);
}

// Checks the three kinds of pupil file in dumped form, then searches the dumps and the built files
// for the password.
TEST_F(BuiltPupil, DumpsListTheFieldsAndNeverThePassword) {
  ASSERT_TRUE(build());
  const QString code = mKirjautuminen::Laske_Tunnusluku(nimi);
  const QString record = QStringLiteral("Users/") + code + QStringLiteral(".usr");
  ASSERT_EQ(content::kindForPath(record), content::DumpKind::Usr);
  const QString usr = dump(record, content::DumpKind::Usr);
  // The dump shows the name in its stored, scrambled form; the test scrambles the known name to
  // get the text to compare with.
  EXPECT_TRUE(usr.contains(QStringLiteral("Käyttäjänimi = %1 (scramble)").arg(mKirjautuminen::Sala_salasana(nimi))));
  EXPECT_TRUE(usr.contains(QStringLiteral("Salasana = (one-way form)\n")));
  EXPECT_TRUE(usr.contains(QStringLiteral("Tiedostoparit_salattu = -1 (True)\n")));
  EXPECT_TRUE(usr.contains(QStringLiteral("Tunnukset_sotkettu = -1 (True)\n")));
  EXPECT_TRUE(usr.contains(QStringLiteral("  ranska 2: (empty)\n")));

  // The login deciphers the file pairs, which gives the test the generated names it needs to find
  // the results and look files and to check the record's dump.
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(nimi));
  const Tiedostopari& book3 = mKirjautuminen::Käyttäjä.Vihkotiedosto(Kielisarake::Ruotsi, 3);
  const Tiedostopari& look = mKirjautuminen::Käyttäjä.Vihkotiedosto(Kielisarake::Ruotsi, 0);
  EXPECT_TRUE(usr.contains(QStringLiteral("  ruotsi 3: Tiedosto = %1, Kansio = Ruotsi3\\\n").arg(book3.Tiedosto)));

  const QString results = dump(QStringLiteral("Users/Ruotsi3/") + book3.Tiedosto, content::DumpKind::Results);
  for (const char* line : {"Nimi = Testi Oppilas\n", "Salasana = (one-way form)\n", "Luontipäivä = 01.09.2026\n",
                           "Istuntoja = 0\n", "  Tuloksen_esitystapa = 4\n", "  Valikkotausta = Oletus\n",
                           "Harjoitustulokset (13) = 0 0 0", "Ryhmän_tapahtumat (1..20) = 0 0"})
    EXPECT_TRUE(results.contains(QString::fromUtf8(line))) << line;

  const QString lookDump = dump(QStringLiteral("Users/Ruotsi0/") + look.Tiedosto, content::DumpKind::Look);
  // The whole text is compared, so a new field or a changed order in the look dump shows up here.
  // The first line says the record takes up all 14 bytes.
  EXPECT_EQ(lookDump, QStringLiteral("look file, 14 bytes: record 14, after it 0\n"
                                     "Painikepalkin_olemus = \nTeema = Meri\nVaalennus = 1\n"
                                     "Olemus_varalla = 0\nValikkotausta = \n"));

  // Neither the password nor its one-way form, in any case, in any dump or file.
  const QString form = mKirjautuminen::Käyttäjä.Salasana;
  ASSERT_TRUE(mKirjautuminen::Salasana_täsmää(form, salasana));
  for (const QString& text : {usr, results, lookDump}) {
    EXPECT_FALSE(text.contains(salasana, Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(form));
  }
  // The files are searched for the password only, with both sides in lower case. Its one-way form
  // is looked for in the dumps alone, since the record and the results file have to store it.
  for (const QString& file : builtFiles())
    EXPECT_FALSE(target.read(file).toLower().contains(salasana.toLower().toLatin1())) << file.toStdString();
}

// Each manifest must fail with its own message and leave its tree empty. The clashes are between
// two pupils, between a pupil's file and another line, and between a file and a folder of the same
// path.
TEST_F(BuiltPupil, RefusesClashingPupilsAndLeavesTheTreeUntouched) {
  // Computed the way the build names the record, so that the plain line in the second case really
  // aims at the same output as the pupil line.
  const QString record = QStringLiteral("Users/") + mKirjautuminen::Laske_Tunnusluku(nimi) + QStringLiteral(".usr");
  struct Case {
    const char* name;
    QString manifest;
    const char* reason;
  };
  const Case cases[] = {
      {"same name in other case", QStringLiteral("pupil | Users | oppilaat/testi.txt | oppilaat/toinen.txt"),
       "the same name code"},
      {"a pupil's file named by another line",
       QStringLiteral("plain | %1 | oppilaat/toinen.txt\npupil | Users | oppilaat/testi.txt").arg(record),
       "also written by line 1"},
      {"a file where a pupil's folder goes",
       QStringLiteral("plain | Users/Ruotsi3 | oppilaat/toinen.txt\npupil | Users | oppilaat/testi.txt"),
       "Users/Ruotsi3 is a file of manifest line 1 and the folder of Users/Ruotsi3/"},
      {"a file where a folder goes", QStringLiteral("plain | Users | oppilaat/toinen.txt\nfolder | Users/Ruotsi3"),
       "Users is a file of manifest line 1 and a folder"},
      {"a faulty source", QStringLiteral("pupil | Users | oppilaat/viallinen.txt"), "viallinen.txt: line 3"},
  };
  // The name differs from the first pupil's only in case, so both give the same name code and
  // would share one record file.
  sources.write(QStringLiteral("oppilaat/toinen.txt"), "nimi = TESTI oppilas\nsalasana = koira\nkirja = ruotsi 2\n");
  // The fault is on the third line, a book number the build refuses, and comes after the password
  // line. By then the password has been passed, so the check below can show that the message does
  // not quote it.
  sources.write(QStringLiteral("oppilaat/viallinen.txt"),
                "nimi = Viallinen\nsalasana = salasana123\nkirja = ruotsi 9\n");
  for (const Case& c : cases) {
    // A new tree for each case, so that the emptiness check speaks of this build alone.
    testsupport::TempFolder tree;
    sources.write(QStringLiteral("manifest.txt"), c.manifest.toUtf8());
    QString error;
    EXPECT_FALSE(content::buildProgram(sources.path(), tree.path(), &error)) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("salasana123")) || error.contains(QLatin1String("koira"))) << c.name;
    // Empty means no folders either, not just no files.
    EXPECT_TRUE(QDir(tree.path()).isEmpty()) << c.name;
  }
}

}  // namespace
