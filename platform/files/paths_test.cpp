/*
 * Checks the path resolver against real files in a temporary folder. The fixture writes names in
 * mixed case, and the tests ask for them in other spellings, through drive letters, after a rename
 * and by pattern, comparing with the exact local path or list expected. Drive roots, the program
 * folder and the settle clock are process-wide, so tests that change them put them back for those
 * that follow.
 */
#include "platform/files/paths.h"

#include "platform/files/filestamp.h"
#include "platform/testsupport/tempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

using namespace platform;

namespace {

// A program folder as the programs see it: names in their own case.
class PathsTest : public testing::Test {
protected:
  void SetUp() override {
    tmp.write(QStringLiteral("Data/Viestit.QVD"), "v");
    tmp.write(QStringLiteral("Data/Sub/ä-Kuva.BMP"), "k");
    // This name and the next differ only in case and must both exist, which needs a case-sensitive
    // file system.
    tmp.write(QStringLiteral("Data/abc.txt"), "1");
    tmp.write(QStringLiteral("Data/ABC.txt"), "2");
  }
  // Runs after a failed assertion too, so a drive set by one test cannot make a path resolve in
  // another.
  void TearDown() override { clearDriveRoots(); }
  QString local(const QString& relative) const { return tmp.path() + QLatin1Char('/') + relative; }
  testsupport::TempFolder tmp;
};

struct ResolveCase {
  const char* given;     // appended to the folder's program form ("...\")
  const char* expected;  // local path relative to the folder
};

class PathsResolve : public PathsTest, public testing::WithParamInterface<ResolveCase> {};

// Compares the path text rather than opening the file, so names that do not exist yet can be cases
// as well.
TEST_P(PathsResolve, FindsTheNameOnDisk) {
  const QString given = tmp.programPath() + QString::fromUtf8(GetParam().given);
  EXPECT_EQ(resolvePath(given), local(QString::fromUtf8(GetParam().expected)));
}

// The case with "sub\..\." walks as follows: the doubled separator adds no part, "data" becomes
// "Data", "sub" becomes "Sub", ".." removes it, "." is skipped, and the last name is found as
// "Viestit.QVD" in "Data".
INSTANTIATE_TEST_SUITE_P(
    Names, PathsResolve,
    testing::Values(ResolveCase{"Data\\Viestit.QVD", "Data/Viestit.QVD"},
                    ResolveCase{"data\\viestit.qvd", "Data/Viestit.QVD"},
                    ResolveCase{"DATA/VIESTIT.qvd", "Data/Viestit.QVD"},
                    ResolveCase{"data/Sub\\Ä-KUVA.bmp", "Data/Sub/ä-Kuva.BMP"},
                    ResolveCase{"Data\\abc.txt", "Data/abc.txt"},      // the exact name wins
                    ResolveCase{"data\\Abc.TXT", "Data/ABC.txt"},      // else the first in name order
                    ResolveCase{"data\\uusi.txt", "Data/uusi.txt"},    // missing: spelt as given
                    ResolveCase{"data\\Puuttuu\\X.txt", "Data/Puuttuu/X.txt"},
                    ResolveCase{"data\\\\sub\\..\\.\\viestit.qvd", "Data/Viestit.QVD"},
                    ResolveCase{"data\\", "Data/"},
                    ResolveCase{"DATA\\SUB", "Data/Sub"}));

TEST_F(PathsTest, ExistenceChecksGoThroughTheResolver) {
  const QString p = tmp.programPath();
  EXPECT_TRUE(fileExists(p + QStringLiteral("DATA\\viestit.QVD")));
  EXPECT_FALSE(folderExists(p + QStringLiteral("DATA\\viestit.QVD")));
  EXPECT_TRUE(folderExists(p + QStringLiteral("data\\SUB\\")));
  EXPECT_FALSE(fileExists(p + QStringLiteral("data\\sub")));
  EXPECT_FALSE(fileExists(p + QStringLiteral("data\\eiole.qvd")));
  // An empty path resolves to an empty text, for which stampOf reports nothing, not the current
  // folder.
  EXPECT_FALSE(fileExists(QString()));
}

// A folder answers when it opens for listing; a file, a missing folder and
// nothing do not (a dead share's case runs in the concurrency cases).
TEST_F(PathsTest, AFolderThatOpensIsReachable) {
  const QString p = tmp.programPath();
  EXPECT_TRUE(folderReachable(p + QStringLiteral("data\\SUB\\")));
  EXPECT_FALSE(folderReachable(p + QStringLiteral("DATA\\viestit.QVD")));
  EXPECT_FALSE(folderReachable(p + QStringLiteral("data\\eiole\\")));
  EXPECT_FALSE(folderReachable(QStringLiteral("\\\\palvelin\\jako")));
}

TEST_F(PathsTest, DrivesMapToTheirRoots) {
  // Set in lower case and with a trailing separator, then used as "Q:" and "q:". The separator has
  // to be removed, or the results would hold "//" and not equal the expected text.
  setDriveRoot(QLatin1Char('q'), tmp.path() + QLatin1Char('/'));
  EXPECT_EQ(resolvePath(QStringLiteral("Q:\\DATA\\viestit.qvd")), local(QStringLiteral("Data/Viestit.QVD")));
  EXPECT_TRUE(fileExists(QStringLiteral("q:\\data\\viestit.qvd")));
  EXPECT_TRUE(fileExists(QStringLiteral("q:/data/viestit.qvd")));
  EXPECT_TRUE(folderExists(QStringLiteral("Q:\\")));
  // ".." stops at the drive's root.
  EXPECT_EQ(resolvePath(QStringLiteral("Q:\\..\\..\\data\\viestit.qvd")), local(QStringLiteral("Data/Viestit.QVD")));

  EXPECT_TRUE(resolvePath(QStringLiteral("R:\\data\\viestit.qvd")).isEmpty());
  EXPECT_FALSE(fileExists(QStringLiteral("R:\\data\\viestit.qvd")));
  EXPECT_FALSE(folderExists(QStringLiteral("R:\\")));

  // Both ways of removing a drive are tried: an empty root for one letter, then, with the drive
  // set again, clearing them all.
  setDriveRoot(QLatin1Char('Q'), QString());
  EXPECT_FALSE(fileExists(QStringLiteral("Q:\\data\\viestit.qvd")));
  setDriveRoot(QLatin1Char('Q'), tmp.path());
  clearDriveRoots();
  EXPECT_FALSE(folderExists(QStringLiteral("Q:\\")));
}

TEST_F(PathsTest, NetworkPathsDoNotExist) {
  EXPECT_TRUE(resolvePath(QStringLiteral("\\\\palvelin\\jako\\x.txt")).isEmpty());
  EXPECT_FALSE(folderExists(QStringLiteral("\\\\palvelin\\jako")));
}

// Shows that a cached listing is given up once its folder changes. Each look-up uses a spelling
// that is not on disk, because an exact name would be found directly and never reach the cache.
TEST_F(PathsTest, RenamedNameIsFoundAfterTheFolderChanges) {
  const QString data = local(QStringLiteral("Data"));
  // Date the folder back and let the cache trust its listing ...
  struct SettledClock {
    // Setting the modification time back moves the inode change time to now, and settled needs
    // both to be old. With the clock an hour ahead, that change looks about 3600 s old. The
    // destructor resets the offset even when an ASSERT leaves the test early.
    SettledClock() { files_detail::setSettleClockOffsetForTests(std::int64_t(3600) * 1'000'000'000); }
    ~SettledClock() { files_detail::setSettleClockOffsetForTests(0); }
  } settledClock;
  const timespec past[2] = {{946684800, 0}, {946684800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(data).constData(), past, 0), 0);
  // This look-up lists the folder and fills the cache; a stale entry would make the last check
  // return "Viestit.QVD".
  EXPECT_EQ(resolvePath(tmp.programPath() + QStringLiteral("data\\VIESTIT.qvd")), local(QStringLiteral("Data/Viestit.QVD")));
  // ... then a rename moves the folder's time, and the new name is found.
  ASSERT_TRUE(QFile::rename(local(QStringLiteral("Data/Viestit.QVD")), local(QStringLiteral("Data/VIESTIT.qvd"))));
  EXPECT_EQ(resolvePath(tmp.programPath() + QStringLiteral("data\\viestit.QVD")), local(QStringLiteral("Data/VIESTIT.qvd")));
}

TEST_F(PathsTest, ManyLookupsInOneFolderStayConsistent) {
  // The files are on disk as "Kuva0.BMP" to "Kuva49.BMP" but asked for in lower case, so each
  // look-up needs the folder's listing. The answers must agree in all three rounds, whether a
  // listing was cached or read afresh.
  for (int i = 0; i < 50; ++i) tmp.write(QStringLiteral("Kuvat/Kuva%1.BMP").arg(i), "x");
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 50; ++i)
      ASSERT_EQ(resolvePath(tmp.programPath() + QStringLiteral("kuvat\\kuva%1.bmp").arg(i)),
                local(QStringLiteral("Kuvat/Kuva%1.BMP").arg(i)));
}

struct ListCase {
  const char* pattern;
  bool includeFolders;
  std::vector<const char*> names;
};

class PathsList : public PathsTest, public testing::WithParamInterface<ListCase> {
protected:
  // Replaces the base set-up without calling it, so these cases have "Lista" but no "Data" files.
  void SetUp() override {
    // The hidden ".piilo.bmp" would match "*.bmp" and "*", yet no case expects it.
    for (const char* n : {"Kuva1.BMP", "kuva2.bmp", "kuva10.bmp", "Teksti.txt", "noext", ".piilo.bmp"})
      tmp.write(QStringLiteral("Lista/") + QString::fromUtf8(n), "x");
    QDir().mkpath(local(QStringLiteral("Lista/Alikansio")));
  }
};

TEST_P(PathsList, MatchesIgnoringCase) {
  QStringList expected;
  for (const char* n : GetParam().names) expected.append(QString::fromUtf8(n));
  const QString folder = tmp.programPath() + QStringLiteral("LISTA\\");
  EXPECT_EQ(listFolder(folder, QString::fromUtf8(GetParam().pattern), GetParam().includeFolders), expected);
}

// Expected names stand in listing order, so the order is tested too. "*.*" must take "noext",
// which has no dot, and "a*" stays empty because "Alikansio" is a folder and that case asks for
// files only.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PathsList,
    testing::Values(ListCase{"*.bmp", false, {"Kuva1.BMP", "kuva10.bmp", "kuva2.bmp"}},
                    ListCase{"KUVA?.BMP", false, {"Kuva1.BMP", "kuva2.bmp"}},
                    ListCase{"*.*", false, {"Kuva1.BMP", "kuva10.bmp", "kuva2.bmp", "noext", "Teksti.txt"}},
                    ListCase{"", false, {"Kuva1.BMP", "kuva10.bmp", "kuva2.bmp", "noext", "Teksti.txt"}},
                    ListCase{"*", true, {"Alikansio", "Kuva1.BMP", "kuva10.bmp", "kuva2.bmp", "noext", "Teksti.txt"}},
                    ListCase{"a*", false, {}},
                    ListCase{"t*", false, {"Teksti.txt"}},
                    ListCase{"*.wav", false, {}}));

// Three ways to have nothing to list: a folder that is missing, a drive without a root, and a path
// that names a file.
TEST_F(PathsTest, ListingAMissingFolderGivesNothing) {
  EXPECT_TRUE(listFolder(tmp.programPath() + QStringLiteral("eiole\\"), QStringLiteral("*")).isEmpty());
  EXPECT_TRUE(listFolder(QStringLiteral("R:\\"), QStringLiteral("*")).isEmpty());
  EXPECT_TRUE(listFolder(tmp.programPath() + QStringLiteral("data\\viestit.qvd"), QStringLiteral("*")).isEmpty());
}

// No separator, "/" and "\" at the end must all give the same single backslash. The last step
// returns to the executable's folder, which also cleans up for later tests.
TEST(ProgramFolder, EndsWithABackslash) {
  setProgramFolder(QStringLiteral("/opt/ohjelma"));
  EXPECT_EQ(programFolder(), QStringLiteral("/opt/ohjelma\\"));
  setProgramFolder(QStringLiteral("/opt/ohjelma/"));
  EXPECT_EQ(programFolder(), QStringLiteral("/opt/ohjelma\\"));
  setProgramFolder(QStringLiteral("/opt/ohjelma\\"));
  EXPECT_EQ(programFolder(), QStringLiteral("/opt/ohjelma\\"));
  setProgramFolder(QString());
  EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('\\'));
}

// The backslash that programFolder adds to a local path must work as a separator when the joined
// text goes back through the resolver.
TEST(ProgramFolder, JoinsWithProgramPaths) {
  testsupport::TempFolder tmp;
  tmp.write(QStringLiteral("Data/viestit.qvd"), "x");
  setProgramFolder(tmp.path());
  EXPECT_TRUE(fileExists(programFolder() + QStringLiteral("DATA\\Viestit.qvd")));
  // The setting outlives this test while the temporary folder does not, so it is reset here.
  setProgramFolder(QString());
}

}  // namespace
