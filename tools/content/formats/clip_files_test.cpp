// The clips kind: demo MP3s packed by manifest into a clip file that the
// engine's package reader, clip index reader and decoder read back.
#include "tools/content/formats/clip_files.h"

#include "engine/shell/basAukko_leikehakemisto.h"
#include "engine/shell/mSounds_paketti.h"
#include "platform/sound/mp3decoder.h"
#include "platform/sound/mp3timeline.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds small clip packages from demo MP3s and reads the results back through the engine's
// readers, the MP3 decoder and the tool's own dumps. The fixture writes a manifest, a clip list
// and the MP3s before each test; a test may overwrite some of them, then runs buildProgram into a
// second temporary folder and looks at what landed there. The fault cases reuse the same good
// sources and change one file each, so an error can be traced to that change. The last test needs
// no files, since it checks only how package names are classed.
QByteArray demoClip(const QString& name) {
  QFile file(QDir(QStringLiteral(ORVI_DEMO_SOURCE)).filePath(QStringLiteral("Aanet/clips/") + name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// Gives each test a fresh pair of folders, so a build in one test cannot make the files of another
// look unchanged. SetUp only writes sources; a test that needs output has to call buildProgram
// itself.
class ClipFiles : public ::testing::Test {
protected:
  // Both packages share one list, so the build has to pick out the rows of each. The MP3 names
  // follow the rows: number 3 of SWE_easy needs clips/SWE_easy_003.mp3.
  void SetUp() override {
    sources.write(QStringLiteral("manifest.txt"),
                  "clips | Aanet\\SWE_easy | Aanet/clips.txt\n"
                  "clips | Aanet\\SWE_a01_ohje | Aanet/clips.txt\n");
    // Numbers out of order and with a gap; another package's rows between.
    sources.write(QStringLiteral("Aanet/clips.txt"),
                  "# paketti\tnumero\tkieli\tteksti\n"
                  "SWE_easy\t3\tsv\ten buss\n"
                  "SWE_a01_ohje\t5\tfi\tYhdistä.\n"
                  "SWE_a01_ohje\t7\tfi\tKuuntele.\n"
                  "\n"
                  "SWE_easy\t1\tsv\ten bil\n");
    for (const char* name : {"SWE_easy_001.mp3", "SWE_easy_003.mp3", "SWE_a01_ohje_005.mp3", "SWE_a01_ohje_007.mp3"})
      sources.write(QStringLiteral("Aanet/clips/") + QString::fromUtf8(name), demoClip(QString::fromUtf8(name)));
  }
  QString out(const QString& relative) const { return QDir(target.path()).filePath(relative); }
  // Pads the number with zeros to three digits, as the build expects: 1 gives SWE_easy_001.mp3. It
  // reads the fixture's copy, so a test compares the output with the very bytes that were packed.
  QByteArray source(int number, const char* package = "SWE_easy") const {
    return sources.read(QStringLiteral("Aanet/clips/%1_%2.mp3").arg(QString::fromUtf8(package)).arg(number, 3, 10, QLatin1Char('0')));
  }
  // The dump kind comes from the path alone. The Plain fallback only keeps the call valid once the
  // expectation above it has failed.
  std::optional<QString> dump(const char* relative, QString* error) const {
    const QString path = out(QString::fromUtf8(relative));
    auto kind = content::kindForPath(path);
    EXPECT_TRUE(kind) << relative;
    return content::dumpFile(path, kind.value_or(content::DumpKind::Plain), error);
  }

  testsupport::TempFolder sources;
  testsupport::TempFolder target;
};

TEST_F(ClipFiles, BuildsThePackageAndItsIndexesThatTheEngineReadsBack) {
  QString error;
  auto report = content::buildProgram(sources.path(), target.path(), &error);
  ASSERT_TRUE(report) << error.toStdString();
  // Two packages of three files each: .snd, .IND and .in2.
  EXPECT_EQ(report->written.size(), 6);
  EXPECT_TRUE(report->written.contains(QStringLiteral("Aanet/SWE_easy.IND")));

  const QString snd = out(QStringLiteral("Aanet/SWE_easy.snd"));
  // Entry 2 has no clip; 1 and 3 are the source files byte for byte.
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 1), source(1));
  // Number 2 is a gap between the entries and number 4 lies past the last one; the reader answers
  // both with an empty optional.
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 2), std::nullopt);
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 3), source(3));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 4), std::nullopt);

  auto index = basAukko::Pura_leikehakemisto(target.read(QStringLiteral("Aanet/SWE_easy.in2")));
  ASSERT_TRUE(index);
  // Rows stand at their clip numbers, so the upper bound is the highest number, 3, and not the
  // count of clips, 2. The gap at 2 keeps a default record.
  ASSERT_EQ(index->Leikkeet.Yläraja(), 3);
  EXPECT_EQ(index->Leikkeet[2], LeikeTietue{});
  const LeikeTietue first = index->Leikkeet[1], third = index->Leikkeet[3];
  EXPECT_EQ((std::pair{first.Tunnus, first.Leikenumero}), (std::pair{1, 1}));
  EXPECT_EQ((std::pair{third.Tunnus, third.Leikenumero}), (std::pair{3, 3}));
  EXPECT_EQ(first.Alku, 0);
  EXPECT_EQ(third.Alku, first.Loppu);  // back to back on the file's time line
  // A word file belongs to no exercise.
  EXPECT_TRUE(index->Harjoitusvälit.Mitoitettu);
  EXPECT_EQ(index->Harjoitusvälit.Yläraja(), 0);

  // The range of clip 3 decodes to its own length, give or take a frame.
  auto timeline = platform::sound::Mp3Timeline::fromBytes(target.read(QStringLiteral("Aanet/SWE_easy.snd")));
  ASSERT_TRUE(timeline);
  auto range = timeline->decodeMs(third.Alku, third.Loppu);
  auto alone = platform::sound::decodeMp3(source(3));
  ASSERT_TRUE(range && alone);
  // The limit is a 500th of a second of samples, 88.2 at a rate of 44100 Hz. It leaves room for a
  // range given in milliseconds that does not fall exactly on a sample.
  EXPECT_NEAR(double(range->samples.size()), double(alone->samples.size()), timeline->format().sampleRate / 500.0);

  // Instructions: each clip is its exercise's range of one row.
  auto instructions = basAukko::Pura_leikehakemisto(target.read(QStringLiteral("Aanet/SWE_a01_ohje.in2")));
  ASSERT_TRUE(instructions);
  ASSERT_EQ(instructions->Harjoitusvälit.Yläraja(), 7);
  // Exercise, clip number and row are the same here, so exercise 5 has the range 5 to 5. Exercise
  // 6 has no clip and keeps the default record.
  EXPECT_EQ(instructions->Harjoitusvälit[5], (LeikeväliTietue{5, 5}));
  EXPECT_EQ(instructions->Harjoitusvälit[6], LeikeväliTietue{});
  EXPECT_EQ(instructions->Harjoitusvälit[7], (LeikeväliTietue{7, 7}));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(out(QStringLiteral("Aanet/SWE_a01_ohje.snd")), 7), source(7, "SWE_a01_ohje"));

  // A second build finds every byte already there.
  report = content::buildProgram(sources.path(), target.path(), &error);
  ASSERT_TRUE(report) << error.toStdString();
  // The six outputs are split between written and unchanged; the first build had all six in
  // written.
  EXPECT_TRUE(report->written.isEmpty());
  EXPECT_EQ(report->unchanged.size(), 6);
}

// Clip numbers here are far larger than the row count: 3790001, 3790002 and 3800001 fill rows 1 to
// 3, and their leading digits 379 and 380 name the ranges. The list has 3800001 first, so the row
// order checked below can only come from sorting by id.
TEST_F(ClipFiles, LindroTextClipsStandInTheirRecordsRanges) {
  sources.write(QStringLiteral("manifest.txt"), "clips | Aanet\\lin_TXT | Aanet/clips.txt\n");
  sources.write(QStringLiteral("Aanet/clips.txt"),
                "lin_TXT\t3800001\tsv\tOlle och pappa.\n"
                "lin_TXT\t3790002\tsv\tEmma har en katt.\n"
                "lin_TXT\t3790001\tsv\tEmma \u00e4r nio \u00e5r.\n");
  // All three clips carry the same sound, since only ids and ranges are checked here.
  for (const char* name : {"lin_TXT_3790001.mp3", "lin_TXT_3790002.mp3", "lin_TXT_3800001.mp3"})
    sources.write(QStringLiteral("Aanet/clips/") + QString::fromUtf8(name), demoClip(QStringLiteral("SWE_easy_001.mp3")));
  QString error;
  ASSERT_TRUE(content::buildProgram(sources.path(), target.path(), &error)) << error.toStdString();
  auto index = basAukko::Pura_leikehakemisto(target.read(QStringLiteral("Aanet/lin_TXT.in2")));
  ASSERT_TRUE(index);
  // Rows in id order; each record's sentences are its range.
  ASSERT_EQ(index->Leikkeet.Yläraja(), 3);
  EXPECT_EQ(index->Leikkeet[1].Tunnus, 3790001);
  EXPECT_EQ(index->Leikkeet[2].Tunnus, 3790002);
  EXPECT_EQ(index->Leikkeet[3].Tunnus, 3800001);
  // Ranges are indexed by exercise number, so the array reaches 380 although the clips belong to
  // only two exercises.
  ASSERT_EQ(index->Harjoitusvälit.Yläraja(), 380);
  EXPECT_EQ(index->Harjoitusvälit[379], (LeikeväliTietue{1, 2}));
  EXPECT_EQ(index->Harjoitusvälit[380], (LeikeväliTietue{3, 3}));
}

TEST_F(ClipFiles, DumpsThePackageFromEitherFileAndTheClipIndex) {
  QString error;
  ASSERT_TRUE(content::buildProgram(sources.path(), target.path(), &error)) << error.toStdString();
  auto package = dump("Aanet/SWE_easy.snd", &error);
  ASSERT_TRUE(package) << error.toStdString();
  // The dump needs the .snd and the .IND together, so naming either one gives the same text.
  EXPECT_EQ(dump("Aanet/SWE_easy.IND", &error), package);
  const qsizetype one = source(1).size(), three = source(3).size();
  // The entry count runs to the highest number, gap included, while the clip count leaves the gap
  // out. The size is the plain sum of the two MP3s, so nothing is stored between them.
  EXPECT_TRUE(package->startsWith(QStringLiteral("package size = %1\nentries = 3\nclips = 2\n").arg(one + three)))
      << package->toStdString();
  EXPECT_TRUE(package->contains(QStringLiteral("  clip 1: %1 bytes at offset 0, ").arg(one)));
  EXPECT_TRUE(package->contains(QStringLiteral("  clip 3: %1 bytes at offset %2, ").arg(three).arg(one)));
  EXPECT_FALSE(package->contains(QStringLiteral("clip 2:")));
  EXPECT_FALSE(package->contains(QStringLiteral("does not decode")));

  auto index = dump("Aanet/SWE_a01_ohje.in2", &error);
  ASSERT_TRUE(index) << error.toStdString();
  // The comparison stops before the row's end time, which depends on the length of the demo clip.
  EXPECT_TRUE(index->startsWith(QStringLiteral("exercise ranges: 1 to 7, 2 used\n"
                                               "  exercise 5: rows 5 to 5\n"
                                               "  exercise 7: rows 7 to 7\n"
                                               "segment rows: 1 to 7, 2 used\n"
                                               "  row 5: id 5, 0 to ")))
      << index->toStdString();
  EXPECT_TRUE(dump("Aanet/SWE_easy.in2", &error)->startsWith(QStringLiteral("exercise ranges: empty, 0 used\n")));

  // A cut index and a torn record are errors, not dumps.
  target.write(QStringLiteral("Aanet/SWE_easy.IND"), "\1\0\0\0\0\0");
  // The .snd is still whole, but its dump reads the index too, and the index size is no longer a
  // multiple of four bytes.
  EXPECT_FALSE(dump("Aanet/SWE_easy.snd", &error));
  EXPECT_TRUE(error.contains(QStringLiteral("not whole 32-bit entries"))) << error.toStdString();
  target.write(QStringLiteral("Aanet/SWE_easy.in2"), target.read(QStringLiteral("Aanet/SWE_easy.in2")).chopped(1));
  EXPECT_FALSE(dump("Aanet/SWE_easy.in2", &error));
}

struct BadSource {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* list;  // empty: keep the fixture's list
  const char* mp3;   // written as clips/SWE_easy_001.mp3 when given
  // A part of the error text, not the whole of it, so the wording around it is free to change.
  const char* expected;
};

class ClipFaults : public ClipFiles, public ::testing::WithParamInterface<BadSource> {};

TEST_P(ClipFaults, RefusedWithTheReasonAndNothingWritten) {
  const BadSource& c = GetParam();
  // A kept list is marked by an empty string, so the first character is tested; a kept MP3 is
  // marked by a null pointer.
  if (*c.list) sources.write(QStringLiteral("Aanet/clips.txt"), c.list);
  if (c.mp3) sources.write(QStringLiteral("Aanet/clips/SWE_easy_001.mp3"), c.mp3);
  QString error;
  EXPECT_FALSE(content::buildProgram(sources.path(), target.path(), &error));
  EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected))) << error.toStdString();
  // A fault has to stop the build before its first write, or a half-made package would be left in
  // the target.
  EXPECT_TRUE(QDir(target.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ClipFaults,
    ::testing::Values(
        BadSource{"NoRowsOfThePackage", "SWE_a01_ohje\t5\tfi\tx\n", nullptr, "no clips of SWE_easy"},
        BadSource{"MissingMp3", "SWE_easy\t2\tsv\ten bok\n", nullptr, "SWE_easy_002.mp3: cannot read"},
        BadSource{"NumberNotPositive", "SWE_easy\t0\tsv\tx\n", nullptr, "line 1: number \"0\""},
        BadSource{"NumberNotANumber", "# h\nSWE_easy\tyksi\tsv\tx\n", nullptr, "line 2: number \"yksi\""},
        BadSource{"NumberTwice", "SWE_easy\t1\tsv\ta\nSWE_easy\t01\tsv\tb\n", nullptr,
                  "line 2: SWE_easy number 1 is also on line 1"},
        BadSource{"FieldMissing", "SWE_easy\t1\tsv\n", nullptr, "line 1: 3 fields"},
        BadSource{"PackageNotAName", "../x\t1\tsv\ta\n", nullptr, "package \"../x\" is not a file name"},
        BadSource{"NotAnMp3", "", "not sound at all", "SWE_easy_001.mp3: not one MP3 clip"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ending decides and its case does not matter: SWE_a01_AUKOT counts, while SWE_ohje_sanat does
// not, because its "_ohje" stands in the middle. The names lin_TXT and lin_AU count as well.
TEST(ClipFileNames, PerExerciseFilesByTheirEnding) {
  for (const char* name : {"SWE_a01_ohje", "SWE_a01_tekstit", "SWE_a01_AUKOT", "SWE_e01_bg", "lin_TXT", "lin_AU"})
    EXPECT_TRUE(content::isPerExerciseClipFile(QString::fromUtf8(name))) << name;
  for (const char* name : {"SWE_easy", "SWE_sk", "SWE_pal1", "SWE_ohje_sanat", "lin_easy", "lin_sk", "lin_pal"})
    EXPECT_FALSE(content::isPerExerciseClipFile(QString::fromUtf8(name))) << name;
}

}  // namespace
