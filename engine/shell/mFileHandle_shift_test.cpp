/*
 * Shifts text with a given start, reverses the shift with that same start and expects the first
 * text back, for every cp1252 code, a short mixed string and the empty string.
 */
#include "engine/shell/mFileHandle.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

QString allCodes() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
  return platform::fromCp1252(bytes);
}

class StartedShift : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(StartedShift, IsUndoneByTheEnginesReverseShiftOfTheSameStart) {
  const std::int32_t start = GetParam();
  for (const QString& text : {allCodes(), QStringLiteral("käyn SWE 3.jpg"), QString()}) {
    const QString shifted = mFileHandle::Sekoita_merkit(text, start);
    ASSERT_EQ(shifted.size(), text.size());
    EXPECT_EQ(mFileHandle::Palauta_merkit(shifted, start), text) << "start " << start;
  }
}

// Slot starts of the package writer (4(n - 1)) and values around the modulus.
INSTANTIATE_TEST_SUITE_P(Starts, StartedShift,
                         ::testing::Values(0, 1, 4, 8, mFileHandle::Siirtomoduli - 1, mFileHandle::Siirtomoduli,
                                           mFileHandle::Siirtomoduli + 1, 400, 19996));

TEST(StartedShiftAtZero, EqualsTheEnginesForwardShift) {
  EXPECT_EQ(mFileHandle::Sekoita_merkit(allCodes(), 0), mFileHandle::Sekoita_merkit(allCodes()));
}

TEST(StartedShiftAtZero, DiffersByStartForTheSameText) {
  // The length is passed because the bytes hold zeros. Code 1 at position 1 shifts by 1 from start
  // 0 and becomes 0, but by 5 from start 4, where it wraps to 252.
  const QString text = platform::fromCp1252(QByteArray("\x01\x00\x00\x00", 4));
  EXPECT_NE(mFileHandle::Sekoita_merkit(text, 0), mFileHandle::Sekoita_merkit(text, 4));
}

}  // namespace
