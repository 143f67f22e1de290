/*
 * Checks the compile and dump functions by round trips and by refused input. The round trips
 * compile a source, read the bytes with the engine's own reader to check single fields, then dump
 * the bytes and compare with the source, so a fault shared by compile and dump can still show. The
 * refusal tests run tables of faulty sources and check both the line number and the reason in the
 * message. The last test feeds damaged bytes to the dumps.
 */
#include "tools/content/formats/exercise_files.h"

#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Comparing parsed documents instead of strings leaves indentation and key order out of the
// comparison.
QJsonDocument jsonOf(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()); }

// Laid out exactly as the dump writes it, with the field line and trailing blanks, because the
// test compares strings. The first line of data is the blank entry 0.
const QString courseSource = QStringLiteral(
    "# Ryhmäkoodi | Teksti2 | Otsikko | Numero | Tasokoodi | Tyyppinimi | Alityyppi | Alityyppi_aukko | "
    "Alityyppi_cloze | Alityyppi_valinta | Merkki\n"
    " |  |  | 0 |  |  | 0 | 0 | 0 | 0 | \n"
    "Verbit | x | Preesens | 1 | A | Aukko | 1 | 0 | 0 | 0 | A\n"
    "Pronominit |  | Kolme tapaa | 12 | KE | Tripla | 1 | 2 | 3 | -1 | \n");

TEST(CourseTable, BuildsEntriesInFileOrderAndDumpsBackToTheSource) {
  QString error;
  auto bytes = content::compileCourseTable(courseSource, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  const auto entries = Kurssitaulutiedosto::Lue(*bytes);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], HarjoitusKohtaTietue{});
  EXPECT_EQ(entries[1].Ryhmäkoodi, QStringLiteral("Verbit"));
  EXPECT_EQ(entries[1].Teksti2, QStringLiteral("x"));
  EXPECT_EQ(entries[1].Merkki, QStringLiteral("A"));
  EXPECT_EQ(entries[2].Numero, 12);
  EXPECT_EQ(entries[2].Tasokoodi, QStringLiteral("KE"));
  EXPECT_EQ(entries[2].Alityyppi_cloze, 3);
  EXPECT_EQ(entries[2].Alityyppi_valinta, -1);
  EXPECT_EQ(content::dumpCourseTable(*bytes, &error), courseSource);
}

// The first two lines of each source are valid, so the error has to come from the third.
TEST(CourseTable, RefusesABadLineWithItsNumber) {
  struct Case {
    const char* name;
    const char* line;  // becomes line 3
    const char* reason;
  };
  const Case cases[] = {
      {"too few fields", "Verbit | | Preesens | 2 | A | Aukko | 1 | 0 | 0 | 0", "10 fields; an entry has 11"},
      {"number not a number", "Verbit | | Preesens | kaksi | A | Aukko | 1 | 0 | 0 | 0 | ", "Numero \"kaksi\""},
      {"number out of range", "Verbit | | Preesens | 40000 | A | Aukko | 1 | 0 | 0 | 0 | ", "from -32768 to 32767"},
      {"unknown level", "Verbit | | Preesens | 2 | X | Aukko | 1 | 0 | 0 | 0 | ", "level code \"X\""},
      {"same number twice", "Verbit | | Preesens | 1 | A | Aukko | 1 | 0 | 0 | 0 | ", "also on line 2"},
      {"character outside cp1252", "Verbit | | Preesens \u0394 | 2 | A | Aukko | 1 | 0 | 0 | 0 | ", "U+0394"},
  };
  for (const Case& c : cases) {
    const QString source = QStringLiteral(" |  |  | 0 |  |  | 0 | 0 | 0 | 0 | \n"
                                          "Verbit | | Preesens | 1 | A | Aukko | 1 | 0 | 0 | 0 | \n") +
                           QString::fromUtf8(c.line) + QLatin1Char('\n');
    QString error;
    EXPECT_FALSE(content::compileCourseTable(source, &error)) << c.name;
    EXPECT_TRUE(error.startsWith(QLatin1String("line 3: "))) << c.name << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
  }
  // A source with only a comment has no faulty line to name, so the message asks for entry 0
  // instead.
  QString error;
  EXPECT_FALSE(content::compileCourseTable(QStringLiteral("# vain kommentti\n"), &error));
  EXPECT_TRUE(error.contains(QLatin1String("entry 0"))) << error.toStdString();
}

TEST(CourseTable, DumpOfADamagedFileSaysWhy) {
  QString error;
  auto bytes = content::compileCourseTable(courseSource, &error);
  ASSERT_TRUE(bytes);
  // Losing the last three bytes must make the engine's reader fail, and the dump must pass its
  // reason on.
  EXPECT_FALSE(content::dumpCourseTable(bytes->left(bytes->size() - 3), &error));
  EXPECT_FALSE(error.isEmpty());
}

// The cells stand in the order of the dump's loops, because the round trip compares strings.
const QString cellSource = QStringLiteral(
    "# kurssi | jakso | harjoitus | Ryhmäkoodi | Teksti2 | Otsikko | Numero | Tasokoodi | Tyyppinimi | Alityyppi | "
    "Alityyppi_aukko | Alityyppi_cloze | Alityyppi_valinta | Merkki\n"
    "1 | 1 | 1 |  |  | Kuvat | 1 | A | Sanelu | 3 | 0 | 0 | 0 | \n"
    "1 | 1 | 2 |  |  | Eläimet | 2 | A | Kuvasana | 5 | 0 | 0 | 0 | \n"
    "2 | 1 | 1 |  |  | Kotona | 41 | AK | Dialogi | 1 | 0 | 0 | 0 | \n");

TEST(CourseCells, BuildsTheCellsCourseFastestAndDumpsBackToTheSource) {
  QString error;
  auto bytes = content::compileCourseCells(cellSource, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  const auto entries = Kurssitaulutiedosto::Lue_lindron(*bytes);
  EXPECT_EQ(entries[1].Otsikko, QStringLiteral("Kuvat"));
  EXPECT_EQ(entries[2].Alityyppi, 5);
  // Cell 2 | 1 | 1 lands at index 61, while 1 | 1 | 1 and 1 | 1 | 2 are at 1 and 2: a course spans
  // 3 × 20 = 60 cells. Index 0 belongs to no cell and stays blank.
  EXPECT_EQ(entries[61].Numero, 41);
  EXPECT_EQ(entries[0], HarjoitusKohtaTietue{});
  EXPECT_EQ(content::dumpCourseCells(*bytes, &error), cellSource);
  // A ".KT" dump reads either form.
  EXPECT_EQ(content::dumpAnyCourseTable(*bytes, &error), cellSource);
  auto counted = content::compileCourseTable(courseSource, &error);
  ASSERT_TRUE(counted);
  // The same function must also recognise the counted form, with nothing but the bytes to go by.
  EXPECT_EQ(content::dumpAnyCourseTable(*counted, &error), courseSource);
  EXPECT_FALSE(content::dumpAnyCourseTable(QByteArray("\x05\x00ab", 4), &error));
  EXPECT_TRUE(error.contains(QLatin1String("neither"))) << error.toStdString();
}

TEST(CourseCells, RefusesABadLineWithItsNumber) {
  struct Case {
    const char* name;
    const char* line;  // becomes line 2
    const char* reason;
  };
  // The cases avoid setting off an earlier check. The repeated cell carries the unused number 2,
  // since the number is checked before the cell, and the repeated number sits in the free cell 1 |
  // 1 | 2. Without its positions a line has 11 columns instead of 14.
  const Case cases[] = {
      {"no such course", "7 | 1 | 1 |  |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "courses 1-6"},
      {"no such section", "1 | 4 | 1 |  |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "sections 1-3"},
      {"no such exercise", "1 | 1 | 21 |  |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "exercises 1-20"},
      {"cell twice", "1 | 1 | 1 |  |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "cell is also on line 1"},
      {"position not a number", "1 | yksi | 1 |  |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "position 2"},
      {"no position", " |  | X | 2 | A | Sanelu | 1 | 0 | 0 | 0 | ", "11 fields; an entry has 14"},
      {"same number twice", "1 | 1 | 2 |  |  | X | 1 | A | Sanelu | 1 | 0 | 0 | 0 | ", "also on line 1"},
      {"unknown level", "1 | 1 | 2 |  |  | X | 2 | Q | Sanelu | 1 | 0 | 0 | 0 | ", "level code \"Q\""},
  };
  for (const Case& c : cases) {
    // This line occupies cell 1 | 1 | 1 and exercise number 1, the two things the duplicate cases
    // collide with.
    const QString source = QStringLiteral("1 | 1 | 1 |  |  | Kuvat | 1 | A | Sanelu | 3 | 0 | 0 | 0 | \n") +
                           QString::fromUtf8(c.line) + QLatin1Char('\n');
    QString error;
    EXPECT_FALSE(content::compileCourseCells(source, &error)) << c.name;
    EXPECT_TRUE(error.startsWith(QLatin1String("line 2: "))) << c.name << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
  }
}

// Covers a blank list element, a list with a lower bound of its own, a negative number and a block
// of bytes written as hex.
const QString exerciseSource = QStringLiteral(R"({
    "Otsikko": {
        "Aiheet": {"alkiot": [{"Teksti1": "1.1", "Teksti2": "Suku"}]},
        "Teksti2": "Yhdistä sana ja suomennos.",
        "Tyyppinimi": "yhdistely",
        "Varalla6": "000000000001"
    },
    "Tehtävät": {
        "alkiot": [
            {},
            {"Pisteytysmerkki": 1, "Rivit": {"alkiot": [{"Teksti1": "en bil", "Teksti2": "auto"}]}},
            {"Parit": {"alkiot": [{"Teksti1": "1.2"}]}, "Rivit": {"alaraja": 1, "alkiot": [{"Luku": -3, "Teksti1": "ett hus"}]}}
        ]
    }
})");

TEST(ExerciseSet, BuildsEncipheredTextsAndDumpsBackToTheSource) {
  QString error;
  auto bytes = content::compileExerciseSet(exerciseSource, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  HarjoitusTiedostoTietue stored = Harjoitustiedosto::Lue(*bytes);
  // The texts are stored enciphered, each on its own.
  EXPECT_EQ(stored.Otsikko.Tyyppinimi, platform::fromCp1252(platform::encipherText(QStringLiteral("yhdistely"))));
  // Deciphers in place, so the stored form has to be checked before this call and the plain texts
  // after it.
  Harjoitustiedosto::Pura(stored);
  EXPECT_EQ(stored.Otsikko.Tyyppinimi, QStringLiteral("yhdistely"));
  ASSERT_EQ(stored.Tehtävät.Alkiot.size(), 3u);
  EXPECT_EQ(stored.Tehtävät[1].Pisteytysmerkki, 1);
  // The source gives this list "alaraja" 1, so its only element is Rivit[1]. Tehtävät has no such
  // bound and counts from 0, which makes index 2 its third element.
  EXPECT_EQ(stored.Tehtävät[2].Rivit.Alaraja, 1);
  EXPECT_EQ(stored.Tehtävät[2].Rivit[1].Teksti1, QStringLiteral("ett hus"));
  EXPECT_EQ(stored.Otsikko.Varalla6, QByteArray::fromHex("000000000001"));

  auto dumped = content::dumpExerciseSet(*bytes, &error);
  ASSERT_TRUE(dumped) << error.toStdString();
  EXPECT_EQ(jsonOf(*dumped), jsonOf(exerciseSource)) << dumped->toStdString();
  // Compiling the dump again must give the same bytes, which also shows that fields left out of
  // the tidy form lose nothing here.
  EXPECT_EQ(content::compileExerciseSet(*dumped, &error), bytes);
}

TEST(GapFill, BuildsAndDumpsBackToTheSource) {
  const QString source = QStringLiteral(R"({
      "Kohdat": {"alkiot": [{}, {"Suomennokset": {"alkiot": ["asuu"]}, "Tilat": [1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],
                                 "Vastaukset": {"alkiot": [{"Teksti": "bor"}, {"Teksti": "bodde", "Tila": 1}]}, "Vihje": "bo"}]},
      "Rakenne": {"Virkkeitä": 1, "Virkkeet": {"alkiot": [{}, {"Loppu": 21}]}},
      "Teksti": {"teksti": "Jag bor i Helsingfors."},
      "Tiedot": {"Numero": 1, "Ohjeteksti": "Kirjoita verbi.", "Tyyppiasetukset": [{}, {"Numerointi_1": 1}, {}, {}]}
  })");
  QString error;
  auto bytes = content::compileGapFill(source, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  AukkotehtäväTietue t = Aukkotehtävätiedosto::Lue(*bytes);
  basAukko::Pura_tehtävän_salaus(t);
  ASSERT_EQ(t.Kohdat.Alkiot.size(), 2u);
  EXPECT_EQ(t.Kohdat[1].Vastaukset[0].Teksti, QStringLiteral("bor"));
  EXPECT_EQ(t.Kohdat[1].Vastaukset[1].Tila, 1);
  EXPECT_EQ(t.Kohdat[1].Tilat[1], 1);
  EXPECT_EQ(t.Tiedot.Ohjeteksti, QStringLiteral("Kirjoita verbi."));
  EXPECT_EQ(t.Tiedot.Tyyppiasetukset[1].Numerointi_1, 1);
  // "Jag bor i Helsingfors." has 22 characters, and the stored text has one element for each.
  EXPECT_EQ(t.Teksti.Alkiot.size(), 22u);

  auto dumped = content::dumpGapFill(*bytes, &error);
  ASSERT_TRUE(dumped) << error.toStdString();
  EXPECT_EQ(jsonOf(*dumped), jsonOf(source)) << dumped->toStdString();
  EXPECT_EQ(content::compileGapFill(*dumped, &error), bytes);
}

TEST(RecordSources, BadSourcesAreRefusedWithTheLine) {
  struct Case {
    const char* name;
    bool gapFill;
    const char* source;
    const char* expected;  // the start of the message
  };
  const Case cases[] = {
      {"not JSON", false, "{\n  \"Otsikko\": {\n    \"Teksti2\": \"a\",,\n  }\n}", "line 3: "},
      {"wrong type", false, "{\n  \"Otsikko\": {\n    \"Teksti2\": 5\n  }\n}", "line 3: Otsikko: Teksti2: a text expected"},
      {"unknown field", false, "{\n  \"Otsikko\": {\n    \"Tyyppi\": \"a\"\n  }\n}", "line 3: Otsikko: unknown field Tyyppi"},
      {"fault in a later list element", false,
       "{\"Tehtävät\": {\"alkiot\": [\n{},\n{\"Teksti\": \"a\"},\n{\"Rivit\": {\"alkiot\": [\n{\"Luku\": 1},\n{\"Luku\": \"2\"}]}}]}}",
       "line 6: Tehtävät: Rivit: Luku: a whole number"},
      {"number out of range", true, "{\n \"Tiedot\": {\n  \"Numero\": 70000\n }\n}", "line 3: Tiedot: Numero: a whole"},
      {"block of the wrong size", true, "{\n \"Tiedot\":\n {\"Varalla4\": \"00\"}\n}", "line 3: Tiedot: Varalla4: 4 bytes"},
      {"short fixed list", true, "{\"Kohdat\": {\"alkiot\": [\n{},\n{\"Tilat\": [1]}]}}", "line 3: Kohdat: Tilat: a list of 21"},
      {"character outside cp1252", true, "{\n\"Teksti\": {\"teksti\": \"\u03a9\"}}", "line 2: "},
  };
  for (const Case& c : cases) {
    QString error;
    const QString source = QString::fromUtf8(c.source);
    const auto bytes = c.gapFill ? content::compileGapFill(source, &error) : content::compileExerciseSet(source, &error);
    EXPECT_FALSE(bytes) << c.name;
    // Only the start is compared, so the wording after the expected part may change freely.
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.expected))) << c.name << ": " << error.toStdString();
  }
}

TEST(RecordSources, DamagedFilesDoNotDump) {
  QString error;
  // The explicit length keeps the zero byte, which would otherwise end the string.
  EXPECT_FALSE(content::dumpExerciseSet(QByteArray("\x01\x00", 2), &error));
  EXPECT_FALSE(error.isEmpty());
  // Cleared so that the last check cannot pass on the message left by dumpExerciseSet.
  error.clear();
  EXPECT_FALSE(content::dumpGapFill(QByteArray(3, '\xff'), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
