// Storage faults made for tests: the layer's writes below a faulty folder
// fail as a full disk or a read-only folder makes them fail, and nothing
// else is touched.
#include "platform/files/storagefaults.h"

#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/sharedfiles.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class StorageFaultsTest : public testing::Test {
protected:
  void SetUp() override {
    tmp.write(QStringLiteral("reg/old.dat"), "old bytes");
    QDir().mkpath(tmp.file(QStringLiteral("other")));
  }
  // The faults belong to the process, not to the fixture, so one left set would reach into the
  // next test.
  void TearDown() override { clearStorageFaults(); }
  QString program(const QString& relative) const { return tmp.programPath() + relative; }
  testsupport::TempFolder tmp;
};

TEST_F(StorageFaultsTest, EachWriteOfTheLayerMeetsTheFaultOfItsFolder) {
  struct Row {
    const char* what;
    StorageFault fault;
    bool saves, createsEmpty, creates, appends, locks, removes, makesFolder;
  };
  // A full disk refuses what needs bytes: an empty file, a removal and a new folder still go
  // through, while a lock fails because its file carries its holder.
  const Row rows[] = {
      {"no fault", StorageFault::None, true, true, true, true, true, true, true},
      {"full disk", StorageFault::DiskFull, false, true, false, false, false, true, true},
      {"read-only", StorageFault::ReadOnly, false, false, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    clearStorageFaults();
    tmp.write(QStringLiteral("reg/old.dat"), "old bytes");
    // What an earlier row created must go, or the exclusive creation would find the name taken and
    // fail for the wrong reason.
    QFile::remove(tmp.file(QStringLiteral("reg/new.dat")));
    QFile::remove(tmp.file(QStringLiteral("reg/empty.dat")));
    QFile::remove(tmp.file(QStringLiteral("reg/log.txt")));
    QDir(tmp.file(QStringLiteral("reg/sub"))).removeRecursively();
    setStorageFault(tmp.file(QStringLiteral("reg")), r.fault);

    EXPECT_EQ(saveFileAtomically(program(QStringLiteral("reg\\old.dat")), "new bytes"), r.saves);
    EXPECT_EQ(tmp.read(QStringLiteral("reg/old.dat")), r.saves ? QByteArray("new bytes") : QByteArray("old bytes"));
    // Zero bytes are not refused on a full disk, which sets this row apart from the one-byte file
    // below.
    EXPECT_EQ(createFileExclusively(program(QStringLiteral("reg\\empty.dat")), {}) == CreateResult::Created,
              r.createsEmpty);
    EXPECT_EQ(createFileExclusively(program(QStringLiteral("reg\\new.dat")), "x") == CreateResult::Created, r.creates);
    EXPECT_EQ(appendToFile(program(QStringLiteral("reg\\log.txt")), "line\r\n"), r.appends);
    FileLock lock(program(QStringLiteral("reg\\old.dat")));
    // A wait of zero still makes one attempt. The fault is looked up for the lock file's own path,
    // which lies in the same folder.
    EXPECT_EQ(lock.lock(std::chrono::milliseconds(0)), r.locks);
    lock.unlock();
    EXPECT_EQ(createFolder(program(QStringLiteral("reg\\sub"))), r.makesFolder);
    // Comes last because it takes away the file that the save and the read above work on; the next
    // row writes it again.
    EXPECT_EQ(removeFile(program(QStringLiteral("reg\\old.dat"))), r.removes);
    // A folder beside the faulty one is untouched by its fault.
    EXPECT_TRUE(saveFileAtomically(program(QStringLiteral("other\\x.dat")), "x"));
  }
}

TEST_F(StorageFaultsTest, AFaultCoversEveryFolderBelowItAndIsLiftedAgain) {
  QDir().mkpath(tmp.file(QStringLiteral("reg/a/b")));
  setStorageFault(tmp.file(QStringLiteral("reg")), StorageFault::ReadOnly);
  // The lookup climbs from f.dat through b and a before it meets the entry for reg.
  EXPECT_FALSE(saveFileAtomically(program(QStringLiteral("reg\\a\\b\\f.dat")), "x"));
  setStorageFault(tmp.file(QStringLiteral("reg")), StorageFault::None);
  EXPECT_TRUE(saveFileAtomically(program(QStringLiteral("reg\\a\\b\\f.dat")), "x"));
}

TEST_F(StorageFaultsTest, CreateFolderNeverMakesAMissingParent) {
  // Only the last folder of a path is ever made, and here its parent "gone" is missing, so nothing
  // may appear on the disk.
  EXPECT_FALSE(createFolder(program(QStringLiteral("gone\\Verkelo\\"))));
  EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("gone"))));
  EXPECT_TRUE(createFolder(program(QStringLiteral("reg\\Ruotsi3\\"))));
  EXPECT_TRUE(folderExists(program(QStringLiteral("reg\\Ruotsi3"))));
  EXPECT_TRUE(createFolder(program(QStringLiteral("reg\\Ruotsi3"))));  // already there
  // What already exists settles the answer: true for a folder, false for a file, with no attempt
  // to create anything.
  EXPECT_FALSE(createFolder(program(QStringLiteral("reg\\old.dat"))));  // a file in its place
}

TEST_F(StorageFaultsTest, DisplayPathUsesThisSystemsSeparators) {
  EXPECT_EQ(displayPath(program(QStringLiteral("reg\\old.dat"))), tmp.file(QStringLiteral("reg/old.dat")));
  // A path on a drive that leads nowhere here is expected back unchanged, backslashes included.
  EXPECT_EQ(displayPath(QStringLiteral("Q:\\nowhere\\")), QStringLiteral("Q:\\nowhere\\"));
}

}  // namespace
