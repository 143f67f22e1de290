/*
 * These tests pin down the content build from both ends: the manifest parser on its own, and a
 * whole build of a small source tree whose results are read back. The fixture writes a manifest
 * and its sources to one temporary folder and builds into another, and the tests check the build
 * report, the bytes on disk or the dump of a built file. Tests that need a different input
 * overwrite a source before they build. The last test covers how a dump kind is chosen from a
 * path.
 */
#include "tools/content/formats/program_build.h"

#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Outputs and sources come back with "/" between components whichever slash the line used, and a
// trailing separator is dropped, so "Users\" is read as "Users".
TEST(Manifest, ReadsKindsOutputsAndSources) {
  QString error;
  auto m = content::parseManifest(QStringLiteral("# kommentti\n\n"
                                                 "ini | OrviXq.ini | OrviXq.ini\n"
                                                 "lines | Data\\viestit.qvd | Data/viestit.txt\n"
                                                 "package | Kuvat\\SSWE.KIZ | Kuvat/SSWE | lisa.txt\n"
                                                 "folder | Users\\\n"),
                                  &error);
  ASSERT_TRUE(m) << error.toStdString();
  ASSERT_EQ(m->size(), 4u);
  EXPECT_EQ((*m)[1].kind, content::OutputKind::Lines);
  EXPECT_EQ((*m)[1].output, QStringLiteral("Data/viestit.qvd"));
  EXPECT_EQ((*m)[1].line, 4);
  EXPECT_EQ((*m)[2].sources, (QStringList{QStringLiteral("Kuvat/SSWE"), QStringLiteral("lisa.txt")}));
  EXPECT_EQ((*m)[3].kind, content::OutputKind::Folder);
  EXPECT_EQ((*m)[3].output, QStringLiteral("Users"));
}

// Each text must be refused for its own reason: the check looks for a fragment of the message, so
// a line that fails on some other rule does not pass by accident. The outputs Data/a and data/A
// count as the same file, although they differ in case.
TEST(Manifest, RefusesUnclearLines) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"unknown kind", "copy | a | b", "unknown kind"},
      {"no output", "plain", "no output"},
      {"absolute output", "plain | /etc/x | b", "relative"},
      {"output outside the tree", "plain | ../x | b", "relative"},
      {"drive in the source", "plain | x | C:\\b", "relative"},
      {"two sources for a copy", "plain | x | a | b", "exactly one"},
      {"source for a folder", "folder | x | a", "no source"},
      {"package without source", "package | x.KIZ", "needs a source"},
      {"pupils without source", "pupil | Users", "needs a source"},
      {"same output twice in other case", "plain | Data/a | a\nplain | data/A | b", "twice"},
      {"two sources for a course table", "course | Data/SWE.KT | a | b", "exactly one"},
      {"gap-fill record without source", "gapfill | Tehtavat/SWE001.tht", "exactly one"},
      {"dictionary without source", "dictionary | Data/SWEsanasto", "a dictionary takes"},
      {"dictionary with four sources", "dictionary | Data/SWEsanasto | a | b | c | d", "a dictionary takes"},
      {"clip file without its list", "clips | Aanet/SWE_easy", "exactly one"},
      {"clip file from two lists", "clips | Aanet/SWE_easy | a.txt | b.txt", "exactly one"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::parseManifest(QString::fromUtf8(c.text), &error)) << c.name;
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
  }
}

// One source tree with five entries that make files and one that makes a folder. The two package
// entries take their contents in different ways: K.KIZ from a folder, L.KIZ from a list file.
class SmallProgram : public ::testing::Test {
protected:
  void SetUp() override {
    sources.write(QStringLiteral("manifest.txt"),
                  "lines | Data\\a.qvd | a.txt\n"
                  "ini | Asetus.ini | asetus.ini\n"
                  "plain | Data\\kopio.bin | kopio.bin\n"
                  "package | Kuvat\\K.KIZ | kuvat\n"
                  "package | Kuvat\\L.KIZ | lista.txt\n"
                  "folder | Users\n");
    sources.write(QStringLiteral("a.txt"), "1 = yksi\nYksi\n");
    sources.write(QStringLiteral("asetus.ini"), "[Osio]\nAvain = arvo\n");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty.
    sources.write(QStringLiteral("kopio.bin"), QByteArray("\x00\x01\x02", 3));
    sources.write(QStringLiteral("kuvat/b.jpg"), "BB");
    sources.write(QStringLiteral("kuvat/ala/a.jpg"), "A");
    sources.write(QStringLiteral("kuvat/.piilo"), "editor's leftover");
    // The list mixes what the reader has to accept: a comment, a blank line, spaces around the
    // semicolon and either slash in the file path. The name before the semicolon is what the
    // package stores, so kuvat/b.jpg goes in as x\eka.jpg.
    sources.write(QStringLiteral("lista.txt"), "# nimi;tiedosto\nx\\eka.jpg;kuvat/b.jpg\n\ntoka.jpg ; kuvat\\ala\\a.jpg\n");
  }
  QString out(const QString& relative) const { return QDir(target.path()).filePath(relative); }

  testsupport::TempFolder sources;
  testsupport::TempFolder target;
};

TEST_F(SmallProgram, BuildsEveryKindAndDumpsItBack) {
  QString error;
  auto report = content::buildProgram(sources.path(), target.path(), &error);
  ASSERT_TRUE(report) << error.toStdString();
  // Six manifest lines give five written files, since the folder entry is not counted among them.
  EXPECT_EQ(report->written.size(), 5);
  EXPECT_TRUE(QFileInfo(out(QStringLiteral("Users"))).isDir());

  EXPECT_EQ(content::dumpFile(out(QStringLiteral("Data/a.qvd")), content::DumpKind::Lines, &error),
            QStringLiteral("1 = yksi\nYksi\n"));
  EXPECT_EQ(content::dumpFile(out(QStringLiteral("Asetus.ini")), content::DumpKind::Ini, &error),
            QStringLiteral("[Osio]\nAvain = arvo\n"));
  EXPECT_EQ(target.read(QStringLiteral("Data/kopio.bin")), QByteArray("\x00\x01\x02", 3));

  // Folder order is by name: "ala\a.jpg" before "b.jpg"; hidden files stay out.
  auto folderDump = content::dumpFile(out(QStringLiteral("Kuvat/K.KIZ")), content::DumpKind::Package, &error);
  ASSERT_TRUE(folderDump) << error.toStdString();
  EXPECT_TRUE(folderDump->contains(QStringLiteral("  ala\\a.jpg;1\n  b.jpg;2\n"))) << folderDump->toStdString();
  // The second slot holds b.jpg, whose source is the two bytes "BB".
  EXPECT_TRUE(folderDump->contains(QStringLiteral("slot 2 = 2, 2 bytes"))) << folderDump->toStdString();
  EXPECT_TRUE(folderDump->contains(QStringLiteral("slots = 2\n"))) << folderDump->toStdString();
  auto listDump = content::dumpFile(out(QStringLiteral("Kuvat/L.KIZ")), content::DumpKind::Package, &error);
  ASSERT_TRUE(listDump) << error.toStdString();
  // A list keeps its own order, unlike a folder: x\eka.jpg stays before toka.jpg.
  EXPECT_TRUE(listDump->contains(QStringLiteral("  x\\eka.jpg;1\n  toka.jpg;2\n"))) << listDump->toStdString();
}

// Both builds pass a null error pointer, which buildProgram must accept. The five files move from
// written to unchanged.
TEST_F(SmallProgram, SecondBuildChangesNothing) {
  ASSERT_TRUE(content::buildProgram(sources.path(), target.path(), nullptr));
  const QByteArray first = target.read(QStringLiteral("Kuvat/K.KIZ"));
  auto again = content::buildProgram(sources.path(), target.path(), nullptr);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->written.isEmpty());
  EXPECT_EQ(again->unchanged.size(), 5);
  EXPECT_EQ(target.read(QStringLiteral("Kuvat/K.KIZ")), first);
}

TEST_F(SmallProgram, ChangedSourceRewritesOnlyItsOutput) {
  ASSERT_TRUE(content::buildProgram(sources.path(), target.path(), nullptr));
  sources.write(QStringLiteral("a.txt"), "2 = kaksi\nKaksi\n");
  auto again = content::buildProgram(sources.path(), target.path(), nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->written, QStringList{QStringLiteral("Data/a.qvd")});
}

// The first entry is still sound, and the second holds a character the ini output refuses. That
// Data/a.qvd is absent shows nothing is saved until all entries have compiled.
TEST_F(SmallProgram, FaultySourceLeavesTheTreeUntouched) {
  sources.write(QStringLiteral("a.txt"), "ok\n");
  sources.write(QStringLiteral("asetus.ini"), "[Osio]\nAvain = ☺\n");
  QString error;
  EXPECT_FALSE(content::buildProgram(sources.path(), target.path(), &error));
  EXPECT_TRUE(error.contains(QLatin1String("manifest line 2"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QLatin1String("asetus.ini"))) << error.toStdString();
  EXPECT_FALSE(target.exists(QStringLiteral("Data/a.qvd")));
}

TEST_F(SmallProgram, MissingSourceIsNamed) {
  sources.write(QStringLiteral("manifest.txt"), "plain | x | puuttuu.bin\n");
  QString error;
  EXPECT_FALSE(content::buildProgram(sources.path(), target.path(), &error));
  EXPECT_TRUE(error.contains(QLatin1String("puuttuu.bin"))) << error.toStdString();
}

// The extension is matched without regard to case (KIZ, Pak), and an unknown one gives no kind
// instead of a default.
TEST(DumpKind, FollowsTheExtension) {
  EXPECT_EQ(content::kindForPath(QStringLiteral("Kuvat/SSWE.KIZ")), content::DumpKind::Package);
  EXPECT_EQ(content::kindForPath(QStringLiteral("skini.ptz")), content::DumpKind::Package);
  EXPECT_EQ(content::kindForPath(QStringLiteral("Data/SWE3.Pak")), content::DumpKind::Lines);
  EXPECT_EQ(content::kindForPath(QStringLiteral("Data/viestit.qvd")), content::DumpKind::Lines);
  EXPECT_EQ(content::kindForPath(QStringLiteral("Extra.ini")), content::DumpKind::Ini);
  EXPECT_EQ(content::kindForPath(QStringLiteral("kuva.jpg")), std::nullopt);
}

}  // namespace
