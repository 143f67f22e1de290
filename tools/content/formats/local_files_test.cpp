/*
 * Checks that raw reading keeps the bytes as they are while source reading decodes them, and that
 * failures of either name the path.
 */
#include "tools/content/formats/local_files.h"

#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalFiles, MissingFileNamesThePath) {
  testsupport::TempFolder folder;
  const QString path = folder.file(QStringLiteral("none.txt"));
  QString error;
  EXPECT_FALSE(content::readLocalFile(path, &error));
  EXPECT_EQ(error, path + QStringLiteral(": cannot read"));
  // Emptied, so that the next check cannot pass on the message left by the first call.
  error.clear();
  EXPECT_FALSE(content::readSourceText(path, &error));
  EXPECT_EQ(error, path + QStringLiteral(": cannot read"));
}

TEST(LocalFiles, SourceTextIsUtf8WithoutTheMark) {
  testsupport::TempFolder folder;
  // The file holds the three bytes of the UTF-8 mark and then "Hyvä"; reading it raw must keep the
  // mark, reading it as a source must drop it.
  folder.write(QStringLiteral("a.txt"), QByteArray("\xef\xbb\xbfHyv\xc3\xa4"));
  QString error;
  EXPECT_EQ(content::readLocalFile(folder.file(QStringLiteral("a.txt")), &error), QByteArray("\xef\xbb\xbfHyv\xc3\xa4"));
  EXPECT_EQ(content::readSourceText(folder.file(QStringLiteral("a.txt")), &error), QStringLiteral("Hyvä"));
}

TEST(LocalFiles, BadUtf8IsRefusedWithThePath) {
  testsupport::TempFolder folder;
  folder.write(QStringLiteral("b.txt"), QByteArray("\xc3("));
  const QString path = folder.file(QStringLiteral("b.txt"));
  QString error;
  EXPECT_FALSE(content::readSourceText(path, &error));
  // Only the path prefix is fixed here; the rest is the decoder's wording.
  EXPECT_TRUE(error.startsWith(path + QStringLiteral(": "))) << error.toStdString();
}

}  // namespace
