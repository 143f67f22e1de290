// The exercise and dictionary kinds through a whole build by manifest.
#include "tools/content/formats/program_build.h"

#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Writes a complete set of sources to one temporary folder and leaves a second one for the build's
// output. The tests break or compare single files of this set.
class ExerciseProgram : public ::testing::Test {
protected:
  void SetUp() override {
    sources.write(QStringLiteral("manifest.txt"),
                  "course | Data\\SWE.KT | kt.txt\n"
                  "exercise | Tehtavat\\SWE005.eat | e.json\n"
                  "gapfill | Tehtavat\\SWE001.tht | g.json\n"
                  "alphabet | Data\\chrSWE.qor | chr.txt\n"
                  "exclusion | Data\\exclSWE.qvd | excl.txt\n"
                  "dictionary | Data\\SWEsanasto | sanat.txt | chr.txt | excl.txt\n");
    sources.write(QStringLiteral("kt.txt"),
                  " |  |  | 0 |  |  | 0 | 0 | 0 | 0 | \n"
                  "Verbit |  | Preesens | 1 | A | Aukko | 1 | 0 | 0 | 0 | \n"
                  "Substantiivit |  | Parit | 5 | K | Yhdistely | 1 | 0 | 0 | 0 | \n");
    sources.write(QStringLiteral("e.json"), "{\"Otsikko\": {\"Tyyppinimi\": \"yhdistely\"}}\n");
    sources.write(QStringLiteral("g.json"), "{\"Tiedot\": {\"Numero\": 1}}\n");
    sources.write(QStringLiteral("chr.txt"), "å={\nä=|\nö=}\n");
    sources.write(QStringLiteral("excl.txt"), "en\nett\n");
    sources.write(QStringLiteral("sanat.txt"), "en älg\t\t\thirvi\nen bil\t\t\tauto\n");
  }
  QString out(const QString& relative) const { return QDir(target.path()).filePath(relative); }

  testsupport::TempFolder sources;
  testsupport::TempFolder target;
};

TEST_F(ExerciseProgram, BuildsEveryKindAndDumpsItBack) {
  QString error;
  auto report = content::buildProgram(sources.path(), target.path(), &error);
  ASSERT_TRUE(report) << error.toStdString();
  // Six manifest lines: five give one file each and the dictionary gives two, hence 7.
  EXPECT_EQ(report->written.size(), 7);  // the dictionary gives two tables
  // The lambda returns a value, so gtest's ASSERT macros cannot be used in it. Failures are
  // recorded with EXPECT, and value_or supplies a fallback so that the remaining files are still
  // checked.
  const auto dump = [&](const char* path) {
    const QString file = out(QString::fromUtf8(path));
    auto kind = content::kindForPath(file);
    EXPECT_TRUE(kind) << path;
    auto text = content::dumpFile(file, kind.value_or(content::DumpKind::Plain), &error);
    EXPECT_TRUE(text) << path << ": " << error.toStdString();
    return text.value_or(QString());
  };
  // endsWith lets the dump put text of its own before the rows, which must match the source
  // exactly.
  EXPECT_TRUE(dump("Data/SWE.KT").endsWith(QString::fromUtf8(sources.read(QStringLiteral("kt.txt")))));
  EXPECT_TRUE(dump("Tehtavat/SWE005.eat").contains(QStringLiteral("\"Tyyppinimi\": \"yhdistely\"")));
  EXPECT_TRUE(dump("Tehtavat/SWE001.tht").contains(QStringLiteral("\"Numero\": 1")));
  EXPECT_EQ(dump("Data/chrSWE.qor"), QStringLiteral("å={\nä=|\nö=}\n"));
  EXPECT_EQ(dump("Data/exclSWE.qvd"), QStringLiteral("en\nett\n"));
  // The source lists "en älg" first; "en" is skipped in sorting and ä counts as |, so "en bil"
  // becomes entry 1.
  EXPECT_EQ(dump("Data/SWEsanastoVieras.tolp"), QStringLiteral("en bil\t\t\tauto\nen älg\t\t\thirvi\n"));
  EXPECT_EQ(dump("Data/SWEsanastoINDEX.tolp"), QStringLiteral("1\t1\tauto\n2\t2\thirvi\n"));
}

TEST_F(ExerciseProgram, FaultySourceNamesTheManifestLineTheFileAndItsLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* manifestLine;
    const char* sourceLine;
  };
  // The faults differ in kind: e.json is valid JSON with a number where text belongs, while g.json
  // breaks the syntax. Both must still lead to a line.
  const Case cases[] = {
      {"kt.txt", " |  |  | 0 |  |  | 0 | 0 | 0 | 0 | \nVerbit | Preesens | 1\n", "manifest line 1", "kt.txt: line 2: "},
      {"e.json", "{\n\"Otsikko\": {\"Tyyppinimi\": 1}}\n", "manifest line 2", "e.json: line 2: Otsikko: Tyyppinimi"},
      {"g.json", "{\"Tiedot\":\n\n{\"Numero\": }}\n", "manifest line 3", "g.json: line 3: "},
      {"chr.txt", "å={\n\nä|\n", "manifest line 4", "chr.txt: line 3: "},
      {"sanat.txt", "en bil\n# x\n\tauto\n", "manifest line 6", "sanat.txt: line 3: no word"},
  };
  for (const Case& c : cases) {
    // Writes the good sources again, undoing the previous case's damage, so that one file is
    // faulty at a time.
    SetUp();
    sources.write(QString::fromUtf8(c.file), c.text);
    QString error;
    EXPECT_FALSE(content::buildProgram(sources.path(), target.path(), &error)) << c.file;
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.manifestLine))) << c.file << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.sourceLine))) << c.file << ": " << error.toStdString();
    EXPECT_FALSE(target.exists(QStringLiteral("Data/SWE.KT"))) << c.file;
  }
}

}  // namespace
