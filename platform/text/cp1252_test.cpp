/*
 * Pins the cp1252 conversions from three sides: all 256 bytes there and back, chosen codes against
 * their expected characters, and text that has no code. The string functions and the
 * single-character functions are both exercised, since callers may use either.
 */
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  // Includes the zero byte, so the size check below also shows that the conversion does not stop
  // at it.
  QByteArray all;
  for (int code = 0; code < 256; ++code) {
    all.append(static_cast<char>(code));
  }
  const QString text = fromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1252(text), all);
  for (int code = 0; code < 256; ++code) {
    // Starts false, so a true afterwards must come from the call. Code 63, the real '?', has to
    // report success as well.
    bool ok = false;
    EXPECT_EQ(charToCp1252(cp1252ToChar(static_cast<std::uint8_t>(code)), &ok), code) << code;
    EXPECT_TRUE(ok) << code;
  }
}

TEST(Cp1252, HighCodesAreTheWindowsCharacters) {
  struct Row {
    std::uint8_t code;
    char16_t character;
  };
  // Besides the remapped range, the rows cover undefined codes, which keep their number, and codes
  // on either side of it that equal Latin-1.
  const Row rows[] = {
      {0x80, u'€'}, {0x81, 0x0081}, {0x84, u'„'}, {0x85, u'…'}, {0x8A, u'Š'}, {0x8C, u'Œ'},
      {0x8D, 0x008D}, {0x8E, u'Ž'}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, u'‘'}, {0x92, u'’'},
      {0x93, u'“'}, {0x94, u'”'}, {0x96, u'–'}, {0x97, u'—'}, {0x99, u'™'}, {0x9A, u'š'},
      {0x9C, u'œ'}, {0x9D, 0x009D}, {0x9E, u'ž'}, {0x9F, u'Ÿ'}, {0xA0, 0x00A0}, {0xA4, u'¤'},
      {0xC4, u'Ä'}, {0xC5, u'Å'}, {0xD6, u'Ö'}, {0xE4, u'ä'}, {0xE5, u'å'}, {0xF6, u'ö'},
      {0xFF, u'ÿ'}, {'A', u'A'}, {0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(cp1252ToChar(row.code).unicode(), row.character) << int(row.code);
  }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Row {
    QString text;
    QByteArray bytes;
  };
  const Row rows[] = {
      {QStringLiteral("Ωa"), QByteArray("?a")},
      {QString(QChar(0x0080)), QByteArray("?")},  // C1 code that cp1252 gives to '€'
      {QString(QChar(0x009F)), QByteArray("?")},
      {QStringLiteral("a😀b"), QByteArray("a?b")},  // one character beyond the BMP, one '?'
      {QStringLiteral("?"), QByteArray("?")},
      {QStringLiteral("Äö€"), QByteArray("\xC4\xF6\x80")},
      {QString(), QByteArray()},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(toCp1252(row.text), row.bytes) << row.text.toStdString();
  }
  // Starts true so that the failing character has to clear it; the real '?' must then set it
  // again.
  bool ok = true;
  EXPECT_EQ(charToCp1252(QChar(0x03A9), &ok), '?');
  EXPECT_FALSE(ok);
  EXPECT_EQ(charToCp1252(QChar(u'?'), &ok), '?');
  EXPECT_TRUE(ok);
}
