/*
 * Checks the dictionary compilers and dumpers against a small Swedish-Finnish sample, partly by
 * reading the compiled bytes with the engine's own readers. The sample constants are shared by the
 * sorting and round-trip tests, so a change to them moves the expected orders and entry numbers
 * there. The remaining tests cover the choice of dump kind by path, the line numbers in refusals,
 * and stored tables that cannot be read.
 */
#include "tools/content/formats/dictionary_files.h"

#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "tools/content/formats/file_dump.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The replacements {, | and } follow z in ASCII in that order, which is what places å, ä and ö at
// the end of the alphabet.
const QString alphabet = QStringLiteral("# ruotsi\nå={\nä=|\nö=}\n\né=e\n");
// The capital in "Ett" is deliberate: the list must still match "ett kafé" when sorting and must
// come back as "ett".
const QString exclusions = QStringLiteral("# alkusanat\nen\nEtt\natt\n");
// The lines are out of order and differ in how many fields they fill. "bilen" spells out a final 0
// while others stop early, and the round trip expects both forms back unchanged.
const QString words = QStringLiteral(
    "# sana, perusmuoto, taivutus, suomennos\n"
    "en älg\t\tälgen, älgar\thirvi\n"
    "en bil\t\tbilen, bilar\tauto\tsubstantiivi\t1\t7\n"
    "att åka\t\t\tmatkustaa\n"
    "bilen\ten bil\t\tauto\t\t\t\t0\n"
    "ett kafé\t\tkaféet\tkahvila\n"
    "en vän\t\tvännen, vänner\tystävä\n");

// Leaves out what the stored files do not keep, so a source and its dump can be compared line by
// line.
QStringList contentLines(const QString& text) {
  QStringList out;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) out << line;
  return out;
}

TEST(Dictionary, SortsTheWordsTheSwedishWayAndIndexesTheFinnishOnes) {
  QString error;
  auto files = content::compileDictionary(words, alphabet, exclusions, &error);
  ASSERT_TRUE(files) << error.toStdString();
  const auto table = Sanakirjatiedostot::Lue_vieras_sanasto(files->foreignTable);
  QStringList order;
  // Slot 0 is not a word, in this table or in the index below, so both loops start at 1.
  for (std::size_t i = 1; i < table.size(); ++i) order << table[i].Sana;
  // The leading article does not count; é sorts as e; å, ä, ö after z.
  EXPECT_EQ(order, (QStringList{QStringLiteral("en bil"), QStringLiteral("bilen"), QStringLiteral("ett kafé"),
                                QStringLiteral("en vän"), QStringLiteral("att åka"), QStringLiteral("en älg")}));
  const auto index = Sanakirjatiedostot::Lue_sanastoindeksi(files->finnishIndex);
  QStringList finnish;
  // An index place holds an entry number of the foreign table, so the Finnish word is found by
  // going through `table`.
  for (std::size_t p = 1; p < index.size(); ++p) finnish << table[static_cast<std::size_t>(index[p])].Suomennos;
  EXPECT_EQ(finnish, (QStringList{QStringLiteral("auto"), QStringLiteral("auto"), QStringLiteral("hirvi"),
                                  QStringLiteral("kahvila"), QStringLiteral("matkustaa"), QStringLiteral("ystävä")}));
}

TEST(Dictionary, EveryFileDumpsBackToItsSource) {
  QString error;
  auto files = content::compileDictionary(words, alphabet, exclusions, &error);
  ASSERT_TRUE(files) << error.toStdString();
  // The word list comes back in the stored order: the same lines.
  auto dumped = content::dumpForeignTable(files->foreignTable, &error);
  ASSERT_TRUE(dumped) << error.toStdString();
  QStringList expected = contentLines(words), got = contentLines(*dumped);
  // The dump is in collation order and the source is not. Sorting both sides still catches a lost,
  // altered or doubled line; the order itself is checked in the test above.
  expected.sort();
  got.sort();
  EXPECT_EQ(got, expected);

  auto index = content::dumpFinnishIndex(files->finnishIndex, files->foreignTable, &error);
  ASSERT_TRUE(index) << error.toStdString();
  // Place 3 points at entry 6 because "en älg" is last among the Swedish words while "hirvi" is
  // third among the Finnish ones.
  EXPECT_TRUE(index->startsWith(QStringLiteral("1\t1\tauto\n2\t2\tauto\n3\t6\thirvi\n"))) << index->toStdString();
  EXPECT_TRUE(content::dumpFinnishIndex(files->finnishIndex, {}, &error)->startsWith(QStringLiteral("1\t1\n")));

  auto alphabetBytes = content::compileAlphabet(alphabet, &error);
  ASSERT_TRUE(alphabetBytes) << error.toStdString();
  // Compared without sorting, since the alphabet lines must keep their source order.
  EXPECT_EQ(contentLines(*content::dumpAlphabet(*alphabetBytes, &error)), contentLines(alphabet));
  auto exclusionBytes = content::compileExclusions(exclusions, &error);
  ASSERT_TRUE(exclusionBytes) << error.toStdString();
  // The programs read the list lower-cased.
  EXPECT_EQ(contentLines(*content::dumpExclusions(*exclusionBytes, &error)), contentLines(exclusions.toLower()));
  EXPECT_EQ(mYleisetTolp::Pura_poikkeuslista(*exclusionBytes),
            (QStringList{QStringLiteral("en"), QStringLiteral("ett"), QStringLiteral("att")}));
}

// An extension alone does not settle the kind: exclSWE.qvd and palSWE.qvd differ, as do the two
// .tolp tables, so the rest of the file name has to count.
TEST(Dictionary, DumpKindsFollowTheFileNames) {
  const std::pair<const char*, content::DumpKind> cases[] = {
      {"Data/SWEsanastoVieras.tolp", content::DumpKind::Words},
      {"Data/SWEsanastoINDEX.tolp", content::DumpKind::WordIndex},
      {"Data/chrSWE.qor", content::DumpKind::Alphabet},
      {"Data/exclSWE.qvd", content::DumpKind::Exclusion},
      {"Data/palSWE.qvd", content::DumpKind::Lines},
      {"Data/index.SWE", content::DumpKind::Lines},
      {"Data/SWE.KT", content::DumpKind::Course},
      {"Tehtavat/SWE005.eat", content::DumpKind::Exercise},
      {"Tehtavat/SWE001.tht", content::DumpKind::GapFill},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(content::kindForPath(QString::fromUtf8(path)), kind) << path;
}

TEST(Dictionary, BadSourcesAreRefusedWithTheLine) {
  struct Case {
    const char* name;
    const char* words;
    const char* alphabet;
    const char* expected;
  };
  const Case cases[] = {
      {"too many fields", "en bil\n\nen båt\t\t\t\t\t\t\t\t1\n", "", "line 3: more than 8 fields"},
      {"flag neither 0 nor 1", "en bil\t\t\tauto\t\t\t\t2\n", "", "line 1: the flag"},
      {"entry without a word", "en bil\n\tx\n", "", "line 2: no word"},
      {"character outside cp1252", "en bil\nett \u0416\n", "", "line 2: the character U+0416"},
      {"alphabet line without =", "en bil\n", "# a\nå{\n", "line 2: not \"character=replacement\""},
      {"alphabet line with two =", "en bil\n", "å=={\n", "line 1: not"},
      {"alphabet line with two characters", "en bil\n", "\nåå={\n", "line 2: not"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by one case cannot satisfy the next.
    QString error;
    EXPECT_FALSE(content::compileDictionary(QString::fromUtf8(c.words), QString::fromUtf8(c.alphabet), QString(), &error))
        << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected))) << c.name << ": " << error.toStdString();
  }
}

TEST(Dictionary, ExclusionListRefusesACharacterTheFileCannotHold) {
  QString error;
  EXPECT_FALSE(content::compileExclusions(QStringLiteral("en\nett\u2603\n"), &error));
  EXPECT_TRUE(error.startsWith(QLatin1String("line 2: "))) << error.toStdString();
  EXPECT_FALSE(content::compileDictionary(QStringLiteral("en bil\n"), QString(), QStringLiteral("\n\u2603\n"), &error));
  EXPECT_TRUE(error.startsWith(QLatin1String("line 2: "))) << error.toStdString();
}

TEST(Dictionary, DamagedTablesDoNotDump) {
  QString error;
  // The length is given because the data contains zero bytes; without it QByteArray would stop at
  // the first one and hold a single byte.
  EXPECT_FALSE(content::dumpForeignTable(QByteArray("\x01\x00\x05\x00", 4), &error));
  EXPECT_FALSE(error.isEmpty());
  // Cleared so that the last check sees the index's own message and not the one from the foreign
  // table.
  error.clear();
  // The empty foreign table keeps word lookup out of the way, so the failure comes from reading
  // the index.
  EXPECT_FALSE(content::dumpFinnishIndex(QByteArray("\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\x01", 11), {}, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
