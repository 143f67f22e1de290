/*
 * Checks that the cipher undoes itself, first on raw bytes in place, then on text and on a file
 * written to a temporary folder. Besides the round trip, the cases pin what callers rely on:
 * unchanged length, no new NUL, and no visible runs.
 */
#include "platform/cipher/textcipher.h"

#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray everyNonNulByte(int repeat) {
  QByteArray b;
  for (int r = 0; r < repeat; ++r)
    for (int v = 1; v < 256; ++v) b.append(static_cast<char>(v));
  return b;
}

}  // namespace

// 255 values leave remainder 15 against the 16 schedule bytes, so each repetition moves a value to
// another schedule slot, and 16 of the 40 repetitions already reach every slot.
TEST(TextCipher, EveryByteValueAtEveryPositionRoundTripsWithoutNul) {
  // Several repetitions put every value at many positions of the key schedule.
  const QByteArray plain = everyNonNulByte(40);
  QByteArray c = plain;
  encipherInPlace(c);
  EXPECT_EQ(c.size(), plain.size());
  EXPECT_FALSE(c.contains('\0'));
  EXPECT_NE(c, plain);
  decipherInPlace(c);
  EXPECT_EQ(c, plain);
}

TEST(TextCipher, RunsOfOneByteDoNotEncipherToRuns) {
  QByteArray c(64, 'a');
  encipherInPlace(c);
  int repeats = 0;
  for (int i = 1; i < c.size(); ++i) repeats += c[i] == c[i - 1];
  EXPECT_LT(repeats, 4);
}

TEST(TextCipher, NulPassesUnchangedAndTheRestStillRoundTrips) {
  // The explicit length keeps the bytes after the NUL; without it the array would end at "ab".
  QByteArray plain("ab\0cd", 5);
  QByteArray c = plain;
  encipherInPlace(c);
  EXPECT_EQ(c[2], '\0');
  decipherInPlace(c);
  EXPECT_EQ(c, plain);
}

TEST(TextCipher, EmptyInputStaysEmpty) {
  QByteArray empty;
  encipherInPlace(empty);
  decipherInPlace(empty);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(TextCipher, TextsAndFilesRoundTripInCp1252) {
  const QString text = QStringLiteral("Hyvää päivää! Åsa läser böcker för 5 €.\r\nToinen rivi");
  const QByteArray c = encipherText(text);
  EXPECT_EQ(c.size(), text.size());  // one byte a character
  EXPECT_EQ(decipherText(c), text);

  testsupport::TempFolder dir;
  dir.write(QStringLiteral("viestit.qvd"), c);
  // Written in lower case but asked for in upper case, so the file must be found whatever its
  // case.
  auto plain = decipherFile(dir.programPath() + QStringLiteral("VIESTIT.QVD"));
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(*plain, text);
  EXPECT_FALSE(decipherFile(dir.programPath() + QStringLiteral("puuttuu.qvd")).has_value());
}
