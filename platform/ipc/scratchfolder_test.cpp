#include "platform/ipc/scratchfolder.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/testing/privateruntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t scratchMode(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

bool writable(const QString& folder) {
  QFile f(folder + QStringLiteral("/kuva.dat"));
  return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

}  // namespace

// In the private runtime folder, which is local, not where TMPDIR points (a
// network share that may drop while the pupil works); the user's only.
TEST(ScratchFolder, InThePrivateRuntimeFolderNotInTmpdir) {
  ipctesting::PrivateRuntime rt;
  ipctesting::TmpdirElsewhere jaettu;
  platform::ScratchFolder folder(QStringLiteral("ohjelma"));
  const QString path = folder.path();
  const QString own = platform::privateRuntimeFolder();
  ASSERT_FALSE(own.isEmpty());
  EXPECT_TRUE(own.startsWith(rt.folder().path() + u'/'));
  EXPECT_TRUE(path.startsWith(own + QStringLiteral("/ohjelma-"))) << path.toStdString();
  EXPECT_FALSE(path.startsWith(jaettu.folder().path())) << path.toStdString();
  EXPECT_EQ(scratchMode(path), 0700u);
  EXPECT_TRUE(writable(path));
  EXPECT_EQ(folder.path(), path) << "the same folder while it stays";
}

// Removed under the running program (a clean-up of the runtime folder, its
// own or the whole private folder): made again, and files go in again.
TEST(ScratchFolder, ARemovedFolderIsMadeAgain) {
  ipctesting::PrivateRuntime rt;
  ipctesting::TmpdirElsewhere jaettu;
  platform::ScratchFolder folder(QStringLiteral("ohjelma"));
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "the private folder" : "its own folder");
    const QString before = folder.path();
    ASSERT_TRUE(writable(before));
    ASSERT_TRUE(QDir(whole ? platform::privateRuntimeFolder() : before).removeRecursively());
    const QString after = folder.path();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(QFileInfo(after).isDir());
    EXPECT_TRUE(after.startsWith(platform::privateRuntimeFolder() + u'/')) << after.toStdString();
    EXPECT_EQ(scratchMode(after), 0700u);
    EXPECT_TRUE(writable(after));
  }
}

// Where the private runtime folder cannot be used, the system's temporary
// folder; and remove() takes the folder with what it holds.
TEST(ScratchFolder, TheSystemTemporaryFolderWhereThePrivateOneCannotBeUsed) {
  ipctesting::PrivateRuntime rt;
  ipctesting::TmpdirElsewhere järjestelmän;
  rt.folder().write(QStringLiteral("orvi-") + QString::number(::geteuid()), "ei kansio");
  ASSERT_TRUE(platform::privateRuntimeFolder().isEmpty());
  platform::ScratchFolder folder(QStringLiteral("ohjelma"));
  const QString path = folder.path();
  EXPECT_TRUE(path.startsWith(järjestelmän.folder().path() + QStringLiteral("/ohjelma-"))) << path.toStdString();
  EXPECT_EQ(scratchMode(path), 0700u);
  ASSERT_TRUE(writable(path));
  folder.remove();
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_NE(folder.path(), path);
}
