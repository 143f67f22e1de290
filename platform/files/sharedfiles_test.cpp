// Programs at the same moment on one folder: the lock beside a file, the
// append and the exclusive creation, each by children released together.
#include "platform/files/sharedfiles.h"

#include "platform/files/filereads.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/together.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

class SharedFilesTest : public testing::Test {
protected:
  QString program(const QString& relative) const { return tmp.programPath() + relative; }
  // Names beginning with a dot, the form createFileExclusively gives the file it writes beside its
  // target. QDir leaves such names out unless Hidden is asked for; an empty list means nothing of
  // that kind was left behind.
  QStringList hiddenEntries() const {
    return QDir(tmp.path()).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
  }
  testsupport::TempFolder tmp;
};

// No value and text that is not a number both count as 0, so a counter that was lost shows up as a
// total that is too low.
int counterIn(const QString& path) { return readWholeFile(path).value_or("0").toInt(); }

// One read-modify-write of a counter; with the lock when `locked`.
bool addOne(const QString& path, bool locked) {
  // Lives until the function returns, so the lock is let go only after the save has finished.
  // Without `locked` the object exists but takes nothing.
  FileLock lock(path);
  if (locked && !lock.lock()) return false;
  const int now = counterIn(path);
  std::this_thread::sleep_for(1ms);  // another writer would come in here
  return saveFileAtomically(path, QByteArray::number(now + 1));
}

TEST_F(SharedFilesTest, ALockedReadModifyWriteLosesNoUpdateOfChildrenReleasedTogether) {
  const QString counter = program(QStringLiteral("laskuri.dat"));
  ASSERT_TRUE(saveFileAtomically(counter, "0"));
  constexpr int Children = 20, Rounds = 5;
  const auto reports = testsupport::runTogether(Children, nullptr, [&](int) {
    int done = 0;
    for (int k = 0; k < Rounds; ++k) done += addOne(counter, true) ? 1 : 0;
    return done;
  });
  for (const auto& r : reports) {
    ASSERT_TRUE(r.finished) << r.fault.toStdString();
    EXPECT_EQ(r.result, Rounds);
  }
  // 20 children adding 5 each give 100. Had two of them read the same value, both would have saved
  // the same successor and the total would fall short.
  EXPECT_EQ(counterIn(counter), Children * Rounds);
  // Releasing the lock removes its file, so none remains once the children are done.
  EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("laskuri.dat.lock"))));
}

TEST_F(SharedFilesTest, ALockWhoseHolderDiedIsTakenAtOnce) {
  const QString file = program(QStringLiteral("tietue.usr"));
  const auto reports = testsupport::runTogether(1, nullptr, [&](int) {
    FileLock lock(file);
    if (!lock.lock()) return 1;
    ::_exit(0);  // no unlock: the lock file stays as a crash leaves it
  });
  // The child left through _exit before returning a result, so it does not count as finished;
  // neither did the destructor of its lock run.
  ASSERT_FALSE(reports.front().finished);
  ASSERT_TRUE(QFile::exists(tmp.file(QStringLiteral("tietue.usr.lock"))));
  FileLock lock(file);
  // 200 ms is far below the default stale time of 15 s, so the lock can be had here because its
  // holder is found dead, not because of its age.
  EXPECT_TRUE(lock.lock(200ms));
}

TEST_F(SharedFilesTest, ALiveHolderKeepsTheLockUntilItEnds) {
  const QString file = program(QStringLiteral("tietue.usr"));
  // Carries one byte from the child to the parent: the read below blocks until the child has tried
  // for the lock, so the parent cannot get in first.
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    FileLock lock(file);
    const char c = lock.lock() ? 'y' : 'n';
    (void)!::write(held[1], &c, 1);
    // Never returns, so the destructor does not release the lock; it stays held until the child is
    // killed.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(held[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  FileLock lock(file);
  EXPECT_FALSE(lock.lock(150ms));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL gives the child no chance to remove the lock file. It is reaped first, since a dead
  // child that nobody has waited for keeps its process id and could still look alive.
  EXPECT_TRUE(lock.lock(200ms));
  ::close(held[0]);
  ::close(held[1]);
}

// A lock left by a program on another machine that crashed: its process
// cannot be asked, so only its age tells.
TEST_F(SharedFilesTest, ALockFromAnotherMachineIsTakenOnlyOnceStale) {
  const QString file = program(QStringLiteral("tietue.usr"));
  const QString lockFile = tmp.file(QStringLiteral("tietue.usr.lock"));
  // Process id, program and machine, one to a line, as QLockFile writes them. With another
  // machine's name there, looking for process 4321 on this one would prove nothing.
  tmp.write(QStringLiteral("tietue.usr.lock"), "4321\npelvio3\nluokan-kone-7\n");
  {
    // The lock file was written a moment ago, so after the 100 ms wait it is still far younger
    // than 60 s and must be respected.
    FileLock fresh(file, 60s);
    EXPECT_FALSE(fresh.lock(100ms));
  }
  QFile f(lockFile);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // QLockFile takes a lock's age from the modification time of its file. Set back 120 s, it is
  // twice as old as the 60 s allowed, with no need to wait in the test.
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
  f.close();
  FileLock stale(file, 60s);
  EXPECT_TRUE(stale.lock(100ms));
}

TEST_F(SharedFilesTest, ALockInAFolderThatIsNotThereFailsAtOnce) {
  FileLock lock(program(QStringLiteral("Puuttuu/tietue.usr")));
  const auto start = std::chrono::steady_clock::now();
  // Where the lock file cannot be made, lock() returns at the first attempt instead of trying
  // again for the 5 s it was given; the 2 s bound leaves room for a slow machine.
  EXPECT_FALSE(lock.lock(5s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(SharedFilesTest, AppendsOfChildrenReleasedTogetherAreAllKeptWhole) {
  const QString log = program(QStringLiteral("virheet.log"));
  constexpr int Children = 10, Lines = 40;
  const auto reports = testsupport::runTogether(Children, nullptr, [&](int i) {
    int written = 0;
    for (int k = 0; k < Lines; ++k) {
      // Child number, line number and a run of the child's own letter make each line distinct, and
      // a line mixed from two writers would match none of those expected. Only the final newline
      // separates lines; the two carriage returns stay part of the line after the split.
      const QByteArray line = "lapsi " + QByteArray::number(i) + " rivi " + QByteArray::number(k) + ' ' +
                              QByteArray(64, char('a' + i)) + "\r\r\n";
      written += appendToFile(log, line) ? 1 : 0;
    }
    return written;
  });
  for (const auto& r : reports) EXPECT_EQ(r.result, Lines) << r.fault.toStdString();
  const QList<QByteArray> lines = readWholeFile(log).value_or(QByteArray()).split('\n');
  QSet<QByteArray> seen;
  for (const QByteArray& line : lines)
    if (!line.isEmpty()) seen.insert(line);
  // 10 children with 40 lines each give 400 distinct lines. A lost line lowers the count and a
  // torn one can raise it, so the loop below also looks for each line by its exact text.
  EXPECT_EQ(seen.size(), Children * Lines);
  for (int i = 0; i < Children; ++i)
    for (int k = 0; k < Lines; ++k)
      EXPECT_TRUE(seen.contains("lapsi " + QByteArray::number(i) + " rivi " + QByteArray::number(k) + ' ' +
                                QByteArray(64, char('a' + i)) + "\r\r"));
}

TEST_F(SharedFilesTest, AppendCreatesTheFileButNotItsFolder) {
  EXPECT_TRUE(appendToFile(program(QStringLiteral("uusi.log")), "a\r\n"));
  // The second call finds the file there and must add to it, not start it afresh.
  EXPECT_TRUE(appendToFile(program(QStringLiteral("uusi.log")), "b\r\n"));
  EXPECT_EQ(tmp.read(QStringLiteral("uusi.log")), QByteArray("a\r\nb\r\n"));
  EXPECT_FALSE(appendToFile(program(QStringLiteral("Puuttuu/uusi.log")), "a"));
}

TEST_F(SharedFilesTest, OfChildrenCreatingOneNameTogetherExactlyOneGetsIt) {
  const QString record = program(QStringLiteral("sama.usr"));
  constexpr int Children = 20;
  const auto reports = testsupport::runTogether(Children, nullptr, [&](int i) {
    // A child reports back an int, so the enum travels as its number and is turned back below.
    return static_cast<int>(createFileExclusively(record, "tekijä " + QByteArray::number(i)));
  });
  int created = 0, winner = -1;
  for (int i = 0; i < Children; ++i) {
    ASSERT_TRUE(reports[static_cast<std::size_t>(i)].finished);
    const auto result = static_cast<CreateResult>(reports[static_cast<std::size_t>(i)].result);
    // Losing is AlreadyExists whether the child saw the name at the first check or was beaten to
    // it at the link.
    EXPECT_NE(result, CreateResult::Failed);
    if (result == CreateResult::Created) {
      ++created;
      winner = i;
    }
  }
  ASSERT_EQ(created, 1);
  // The content must be that of the child that was told Created: a later child replacing the file
  // would leave another number here.
  EXPECT_EQ(tmp.read(QStringLiteral("sama.usr")), "tekijä " + QByteArray::number(winner));
  EXPECT_TRUE(hiddenEntries().isEmpty()) << hiddenEntries().join(u' ').toStdString();
}

TEST_F(SharedFilesTest, ExclusiveCreationNeverTouchesAnExistingFile) {
  tmp.write(QStringLiteral("vanha.usr"), "vanha");
  EXPECT_EQ(createFileExclusively(program(QStringLiteral("vanha.usr")), "uusi"), CreateResult::AlreadyExists);
  EXPECT_EQ(tmp.read(QStringLiteral("vanha.usr")), QByteArray("vanha"));
  EXPECT_EQ(createFileExclusively(program(QStringLiteral("Puuttuu/uusi.usr")), "uusi"), CreateResult::Failed);
  QDir().mkpath(tmp.file(QStringLiteral("kansio.usr")));
  // A folder is tested for before the name is, otherwise this would come out as AlreadyExists.
  EXPECT_EQ(createFileExclusively(program(QStringLiteral("kansio.usr")), "uusi"), CreateResult::Failed);
  EXPECT_TRUE(hiddenEntries().isEmpty());
}

}  // namespace
