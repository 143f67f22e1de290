/*
 * Puts a folder, a link or a file where the private folder belongs, then checks what
 * privateRuntimeFolder returns and leaves on disk. The expected path is built here independently,
 * so a change in the naming makes these tests fail.
 */
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/testing/privateruntime.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString expectedFolder(const ipctesting::PrivateRuntime& rt) {
  return rt.folder().path() + QStringLiteral("/orvi-") + QString::number(::geteuid());
}

mode_t modeOf(const QString& path) {
  // Zeroed, so a failed lstat yields mode 0, which no test expects.
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  // Drops the file type bits: 040700 becomes 0700.
  return st.st_mode & 07777;
}

}  // namespace

TEST(RuntimeFolder, CreatedUnderTheRuntimeDirWithMode0700) {
  ipctesting::PrivateRuntime rt;
  QString error;
  const QString folder = platform::privateRuntimeFolder(&error);
  EXPECT_EQ(folder, expectedFolder(rt)) << error.toStdString();
  EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(RuntimeFolder, WiderModeIsTightened) {
  ipctesting::PrivateRuntime rt;
  const QString folder = expectedFolder(rt);
  // mkpath's mode depends on the umask, so the wide mode is set separately afterwards.
  ASSERT_TRUE(QDir().mkpath(folder));
  ::chmod(QFile::encodeName(folder).constData(), 0777);
  EXPECT_EQ(platform::privateRuntimeFolder(), folder);
  EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(RuntimeFolder, SymbolicLinkOrFileIsRefused) {
  ipctesting::PrivateRuntime rt;
  rt.folder().file(QStringLiteral("elsewhere/x"));  // makes the folder the link points to
  // The target is a real folder of the same user, so a check that followed the link would accept
  // it.
  ASSERT_TRUE(QFile::link(rt.folder().path() + QStringLiteral("/elsewhere"), expectedFolder(rt)));
  QString error;
  EXPECT_TRUE(platform::privateRuntimeFolder(&error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(platform::windowSocketPath(1).isEmpty());

  // Removes the link, not its target, freeing the name for a plain file.
  ASSERT_TRUE(QFile::remove(expectedFolder(rt)));
  rt.folder().write(QStringLiteral("orvi-") + QString::number(::geteuid()), "x");
  EXPECT_TRUE(platform::privateRuntimeFolder().isEmpty());
}

TEST(RuntimeFolder, FolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder to another user";
  ipctesting::PrivateRuntime rt;
  const QString folder = expectedFolder(rt);
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
  QString error;
  EXPECT_TRUE(platform::privateRuntimeFolder(&error).isEmpty());
  // The reason is checked too, so a refusal on other grounds does not pass.
  EXPECT_TRUE(error.contains(QStringLiteral("another user")));
}

TEST(RuntimeFolder, SocketNamePerTag) {
  ipctesting::PrivateRuntime rt;
  // The tag's leading zero shows the padding to eight digits.
  EXPECT_EQ(platform::windowSocketPath(0x0A7E5E01u), expectedFolder(rt) + QStringLiteral("/ikkuna-0a7e5e01"));
}
