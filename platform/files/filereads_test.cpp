/*
 * Checks reading, saving and removing files through program paths, in a temporary folder that the
 * fixture sets up afresh for each test. It holds one ten-byte file and one empty subfolder, which
 * the calls name with backslashes and often in another letter case, so finding them depends on the
 * path resolver. Effects are then checked on disk through the folder helper, by content and by
 * directory listing, since a listing also shows temporary files that a save left behind.
 */
#include "platform/files/filereads.h"

#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <csignal>
#include <limits>
#include <sys/resource.h>

using namespace platform;

namespace {

class FileReadsTest : public testing::Test {
protected:
  void SetUp() override {
    tmp.write(QStringLiteral("Data/Luvut.bin"), "0123456789");
    QDir().mkpath(tmp.file(QStringLiteral("Data/Kansio")));
  }
  // Adds no separator of its own, so it relies on programPath() ending in one.
  QString program(const char* relative) const { return tmp.programPath() + QString::fromUtf8(relative); }
  // Names in the folder, to see that a failed save left nothing behind.
  QStringList entries(const QString& relative) const {
    return QDir(tmp.file(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  testsupport::TempFolder tmp;
};

// One range request with its expected code and buffer. The name becomes the test's suffix, so it
// must be unique and made of letters, digits or underscores.
struct RangeCase {
  const char* name;
  std::int64_t offset;
  std::int64_t length;
  int code;
  QByteArray out;
};

class FileReadsRange : public FileReadsTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(FileReadsRange, GivesTheOriginalCodes) {
  // Starts non-empty to prove that old content is dropped even when the call fails before reading.
  QByteArray out("left over");
  EXPECT_EQ(readFileRange(program("DATA\\luvut.BIN"), GetParam().offset, GetParam().length, out), GetParam().code);
  EXPECT_EQ(out, GetParam().out);
}

// The codes follow the order of the checks: seek, then length limit, then file size. Offset 8 with
// length 5 passes the first two; min(5, 10 - 8) leaves 2 bytes to read, and 2 < 5 makes it a short
// read holding "89". With both values negative the seek fails first.
INSTANTIATE_TEST_SUITE_P(
    Codes, FileReadsRange,
    testing::Values(RangeCase{"Whole", 0, 10, ReadOk, "0123456789"},
                    RangeCase{"Middle", 2, 3, ReadOk, "234"},
                    RangeCase{"EmptyInside", 0, 0, ReadOk, ""},
                    RangeCase{"PastTheEndGivesWhatTheFileHolds", 8, 5, ShortRead, "89"},
                    RangeCase{"AtTheEnd", 10, 1, ShortRead, ""},
                    RangeCase{"AtTheEndEmpty", 10, 0, ShortRead, ""},
                    RangeCase{"BeyondTheEnd", 20, 4, ShortRead, ""},
                    RangeCase{"AGibibyteOfATenByteFile", 2, std::int64_t(1) << 30, ShortRead, "23456789"},
                    RangeCase{"NegativeOffset", -1, 4, CannotSeek, ""},
                    RangeCase{"NegativeLength", 0, -1, CannotAllocate, ""},
                    RangeCase{"MoreThanAGibibyte", 0, (std::int64_t(1) << 30) + 1, CannotAllocate, ""},
                    RangeCase{"Absurd", 0, std::numeric_limits<std::int64_t>::max(), CannotAllocate, ""},
                    RangeCase{"SeekFailsBeforeAllocating", -5, -5, CannotSeek, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged table may name an entry of up to 1 GiB in a small file: the
// reader must not allocate it before it finds the file shorter.
TEST_F(FileReadsTest, ARangePastTheFileAllocatesOnlyWhatTheFileHolds) {
  QByteArray out;
  // One byte under 1 GiB passes the length limit, so only the comparison with the file's size can
  // hold the allocation down, here to 10 - 4 = 6 bytes.
  ASSERT_EQ(readFileRange(program("data\\luvut.bin"), 4, (std::int64_t(1) << 30) - 1, out), ShortRead);
  EXPECT_EQ(out, "456789");
  // Capacity shows what was allocated, which the size alone would hide; the bound leaves room for
  // rounding up.
  EXPECT_LT(out.capacity(), 4096);
  ASSERT_EQ(readFileRange(program("data\\luvut.bin"), 40, std::int64_t(1) << 30, out), ShortRead);
  EXPECT_LT(out.capacity(), 4096);
}

TEST_F(FileReadsTest, RangeOfAMissingFileOrFolderCannotOpen) {
  QByteArray out;
  EXPECT_EQ(readFileRange(program("Data\\eiole.bin"), 0, 1, out), CannotOpen);
  EXPECT_EQ(readFileRange(program("Data\\Kansio"), 0, 1, out), CannotOpen);
  // Whether this drive resolves to nothing or to a file that does not exist, the reader ends with
  // an empty local path and the same code.
  EXPECT_EQ(readFileRange(QStringLiteral("R:\\x.bin"), 0, 1, out), CannotOpen);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(FileReadsTest, WholeFileAndSize) {
  EXPECT_EQ(readWholeFile(program("data\\luvut.bin")), std::optional<QByteArray>("0123456789"));
  EXPECT_FALSE(readWholeFile(program("data\\eiole.bin")).has_value());
  EXPECT_FALSE(readWholeFile(program("data\\kansio")).has_value());
  EXPECT_EQ(fileSize(program("data\\luvut.bin")), 10);
  EXPECT_EQ(fileSize(program("data\\eiole.bin")), -1);
  EXPECT_EQ(fileSize(program("data\\kansio")), -1);
  tmp.write(QStringLiteral("tyhjä.txt"), "");
  // An empty file gives an optional holding an empty array, distinct from the nullopt of a missing
  // one. The name also needs case matching beyond ASCII.
  EXPECT_EQ(readWholeFile(program("TYHJÄ.txt")), std::optional<QByteArray>(QByteArray()));
}

TEST_F(FileReadsTest, SaveCreatesAndReplaces) {
  ASSERT_TRUE(saveFileAtomically(program("data\\uusi.bin"), "abc"));
  EXPECT_EQ(tmp.read(QStringLiteral("Data/uusi.bin")), "abc");
  // Another spelling of an existing name must replace that file, not add a second one beside it;
  // the listing below shows a single entry with its old spelling.
  ASSERT_TRUE(saveFileAtomically(program("DATA\\LUVUT.BIN"), "xyz"));
  EXPECT_EQ(tmp.read(QStringLiteral("Data/Luvut.bin")), "xyz");
  EXPECT_EQ(entries(QStringLiteral("Data")), (QStringList{QStringLiteral("Kansio"), QStringLiteral("Luvut.bin"),
                                                          QStringLiteral("uusi.bin")}));
}

TEST_F(FileReadsTest, SaveIntoAMissingFolderCreatesNothing) {
  EXPECT_FALSE(saveFileAtomically(program("Puuttuu\\x.bin"), "abc"));
  EXPECT_FALSE(tmp.exists(QStringLiteral("Puuttuu")));
  EXPECT_FALSE(saveFileAtomically(QStringLiteral("R:\\x.bin"), "abc"));
}

TEST_F(FileReadsTest, SaveOverAFolderFailsAndKeepsIt) {
  tmp.write(QStringLiteral("Data/Kansio/sisältö.txt"), "pysyy");
  // The target is found to be a folder before any temporary file is opened, so the listing stays
  // the same.
  EXPECT_FALSE(saveFileAtomically(program("data\\kansio"), "abc"));
  EXPECT_EQ(tmp.read(QStringLiteral("Data/Kansio/sisältö.txt")), "pysyy");
  EXPECT_EQ(entries(QStringLiteral("Data")), (QStringList{QStringLiteral("Kansio"), QStringLiteral("Luvut.bin")}));
}

// The file system allows 255 bytes per name, so a name that long leaves no
// room for the temporary name beside it: the save must fail, not write in place.
TEST_F(FileReadsTest, SaveThatCannotWriteBesideKeepsTheOldFile) {
  // QSaveFile adds a dot and six characters to the name: 250 + 7 = 257 is over the limit, while
  // 240 + 7 = 247 fits.
  const QString longName = QString(250, QLatin1Char('p'));
  tmp.write(QStringLiteral("Pitkä/") + longName, "vanha");
  EXPECT_FALSE(saveFileAtomically(tmp.programPath() + QStringLiteral("pitkä\\") + longName, "uusi"));
  EXPECT_EQ(tmp.read(QStringLiteral("Pitkä/") + longName), "vanha");
  EXPECT_EQ(entries(QStringLiteral("Pitkä")), QStringList{longName});
  // The same save with room for the temporary name works.
  const QString shorter = QString(240, QLatin1Char('p'));
  tmp.write(QStringLiteral("Pitkä/") + shorter, "vanha");
  EXPECT_TRUE(saveFileAtomically(tmp.programPath() + QStringLiteral("pitkä\\") + shorter, "uusi"));
  EXPECT_EQ(tmp.read(QStringLiteral("Pitkä/") + shorter), "uusi");
}

// A file-size limit makes the write itself fail half-way: a large save in
// its write, a small one (that a buffered file would hold until commit) in
// its only write as well.
TEST_F(FileReadsTest, SaveWhoseWriteFailsKeepsTheOldFile) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write past the limit returns an
  // error that the save can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
  // again afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = saveFileAtomically(program("data\\luvut.bin"), QByteArray(100000, 'x'));
  const bool bufferedSaved = saveFileAtomically(program("data\\luvut.bin"), QByteArray(200, 'x'));
  const bool smallSaved = saveFileAtomically(program("data\\pieni.bin"), QByteArray(32, 'x'));
  // Put back before the expectations, because the limit applies to every file the process writes,
  // such as a test log.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_FALSE(bufferedSaved);
  EXPECT_TRUE(smallSaved);  // under the limit the same save works
  EXPECT_EQ(tmp.read(QStringLiteral("Data/Luvut.bin")), "0123456789");
  // The two failed saves left no temporary file; only the small save added a name.
  EXPECT_EQ(entries(QStringLiteral("Data")), (QStringList{QStringLiteral("Kansio"), QStringLiteral("Luvut.bin"),
                                                          QStringLiteral("pieni.bin")}));
}

TEST_F(FileReadsTest, RemoveTakesFilesOnly) {
  EXPECT_TRUE(removeFile(program("data\\LUVUT.bin")));
  EXPECT_FALSE(tmp.exists(QStringLiteral("Data/Luvut.bin")));
  // The file is already gone, and removing a missing file counts as failure.
  EXPECT_FALSE(removeFile(program("data\\luvut.bin")));
  EXPECT_FALSE(removeFile(program("data\\kansio")));
  EXPECT_TRUE(tmp.exists(QStringLiteral("Data/Kansio")));
}

}  // namespace
