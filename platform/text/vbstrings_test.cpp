/*
 * Checks the string functions of vbstrings.h against tables of inputs and expected results. Most
 * tests build their rows first and then loop over them with EXPECT checks, so one wrong row is
 * reported and the rows after it still run. Arguments that must raise RuntimeError 5 are gathered
 * in a single test, which runs each call through runtimeErrorOf; the other tests keep to arguments
 * that give a result. The tests share no mutable state, so their order is free.
 */
#include "platform/text/vbstrings.h"

#include "platform/runtime/runtimeerror.h"

#include <functional>
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::vb;

namespace {

// The text is read up to its terminating zero, so a string holding U+0000 cannot come through
// here; the Asc and Chr table builds that one from QChar(0).
QString q(const char16_t* s) {
  return QString::fromUtf16(s);
}

using testsupport::runtimeErrorOf;

// A search of `find` in `s` from position `start` and the position it gives.
struct InStrRow {
  int start;
  QString s;
  QString find;
  // Counted from the beginning of s, not from start: "bc" in "abcabc" searched from 3 gives 5. 0
  // means no match.
  int expected;
};

}  // namespace

TEST(VbStrings, MidLeftRight) {
  struct Row {
    QString got;
    QString expected;
  };
  // Hyvää takes positions 1 to 5, the blank 6 and päivää 7 to 12, so Mid from 12 still gives the
  // last letter and 13 is the first start past the end.
  const QString s = QStringLiteral("Hyvää päivää");
  // The calls run while the table is being built, so an error raised by one of them ends the test
  // before the first comparison.
  const Row rows[] = {
      {Mid(s, 1, 5), q(u"Hyvää")},
      {Mid(s, 7), q(u"päivää")},
      {Mid(s, 7, 100), q(u"päivää")},
      {Mid(s, 12, 1), q(u"ä")},
      {Mid(s, 13), QString()},  // past the end
      {Mid(s, 200, 3), QString()},
      {Mid(s, 3, 0), QString()},
      {Mid(QString(), 1), QString()},
      {Left(s, 0), QString()},
      {Left(s, 3), q(u"Hyv")},
      {Left(s, 50), s},
      {Right(s, 3), q(u"vää")},
      {Right(s, 50), s},
      {Right(s, 0), QString()},
  };
  for (const Row& row : rows) {
    // QString compares a null and an empty text as equal, so the rows expecting QString() accept
    // either.
    EXPECT_EQ(row.got, row.expected);
  }
  // Characters are counted, not bytes: the five ä would make it 17 in UTF-8.
  EXPECT_EQ(Len(s), 12);
}

TEST(VbStrings, InvalidArgumentsRaiseError5) {
  const QString s = QStringLiteral("abc");
  const std::function<void()> calls[] = {
      [&] { Mid(s, 0); },
      [&] { Mid(s, -1, 2); },
      [&] { Mid(s, 1, -2); },
      [&] { Left(s, -1); },
      [&] { Right(s, -1); },
      [&] { InStr(0, s, QStringLiteral("a")); },
      [&] { InStrText(0, s, QStringLiteral("a")); },
      [&] { InStrRev(s, QStringLiteral("a"), 0); },
      [&] { InStrRev(s, QStringLiteral("a"), -2); },
      [&] { Asc(QString()); },
      [&] { Chr(256); },
      [&] { Chr(-1); },
      [&] { Space(-1); },
      [&] { String(-1, u'x'); },
      [&] {
        // MidAssign writes into its argument, so it gets a copy and the shared s stays "abc" for
        // the other calls.
        QString t = s;
        MidAssign(t, 0, QStringLiteral("x"));
      },
      [&] {
        QString t = s;
        // 4 is one past the last character. Mid gives empty text for such a start, but the Mid
        // statement raises the error.
        MidAssign(t, 4, QStringLiteral("x"));
      },
  };
  int i = 0;
  for (const auto& call : calls) {
    EXPECT_EQ(runtimeErrorOf(call), InvalidCall) << "call " << i++;
  }
}

TEST(VbStrings, InStrFindsOneBasedPositions) {
  // From 6 only "c" is left of "abcabc", so "bc" is not found. A start beyond the text gives 0,
  // while a start below 1 is an error.
  const InStrRow rows[] = {
      {1, QStringLiteral("abcabc"), QStringLiteral("bc"), 2},
      {3, QStringLiteral("abcabc"), QStringLiteral("bc"), 5},
      {6, QStringLiteral("abcabc"), QStringLiteral("bc"), 0},
      {1, QStringLiteral("abc"), QStringLiteral("x"), 0},
      {1, QStringLiteral("abc"), QStringLiteral("B"), 0},  // case matters
      {1, QStringLiteral("abc"), QString(), 1},
      {3, QStringLiteral("abc"), QString(), 3},
      {4, QStringLiteral("abc"), QString(), 4},  // Len + 1
      {5, QStringLiteral("abc"), QString(), 0},
      {9, QStringLiteral("abc"), QStringLiteral("a"), 0},
      {1, QString(), QStringLiteral("a"), 0},
      {1, QStringLiteral("ab"), QStringLiteral("abc"), 0},
  };
  for (const InStrRow& row : rows) {
    EXPECT_EQ(InStr(row.start, row.s, row.find), row.expected)
        << row.start << " " << row.s.toStdString() << " " << row.find.toStdString();
  }
  EXPECT_EQ(InStr(QStringLiteral("kissa"), QStringLiteral("ss")), 3);
}

TEST(VbStrings, InStrTextIgnoresCaseOfCp1252Letters) {
  // The positions hold for the unfolded text. Were ß folded to two letters, the last row would
  // find it at 5 in STRASSE.
  const InStrRow rows[] = {
      {1, q(u"HYVÄÄ PÄIVÄÄ"), q(u"päivää"), 7},
      {1, q(u"Ääninumero 5"), q(u"ääninumero"), 1},
      {2, q(u"ÅåÅ"), q(u"Å"), 2},
      {1, q(u"ŠŽŒŸ"), q(u"žœÿ"), 2},
      {1, q(u"abc"), q(u"X"), 0},
      {1, q(u"STRASSE"), q(u"ß"), 0},  // ß never becomes SS
  };
  for (const InStrRow& row : rows) {
    EXPECT_EQ(InStrText(row.start, row.s, row.find), row.expected) << row.s.toStdString();
  }
}

TEST(VbStrings, InStrRevSearchesBackFromStart) {
  struct Row {
    QString s;
    QString find;
    int start;
    int expected;
  };
  // The start bounds the end of the match, not its beginning: the "bc" at 5 ends at 6, so start 5
  // passes over it and gives 2. An empty find gives the start itself, or the length when start is
  // -1.
  const Row rows[] = {
      {QStringLiteral("abcabc"), QStringLiteral("bc"), -1, 5},
      {QStringLiteral("abcabc"), QStringLiteral("bc"), 5, 2},  // a match must end by start
      {QStringLiteral("abcabc"), QStringLiteral("bc"), 6, 5},
      {QStringLiteral("abcabc"), QStringLiteral("abc"), 3, 1},
      {QStringLiteral("abcabc"), QStringLiteral("abc"), 2, 0},
      {QStringLiteral("abcabc"), QStringLiteral("x"), -1, 0},
      {QStringLiteral("abc"), QStringLiteral("a"), 4, 0},  // start past the end
      {QStringLiteral("abc"), QString(), -1, 3},
      {QStringLiteral("abc"), QString(), 2, 2},
      {QString(), QStringLiteral("a"), -1, 0},
      {QStringLiteral("C:\\a\\b.txt"), QStringLiteral("\\"), -1, 5},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(InStrRev(row.s, row.find, row.start), row.expected)
        << row.s.toStdString() << " " << row.find.toStdString() << " " << row.start;
  }
}

TEST(VbStrings, MidStatementOverwritesWithoutChangingLength) {
  struct Row {
    QString s;
    int start;
    QString replacement;
    int length;
    QString expected;
  };
  // The number of characters written is the smallest of length, the replacement's length and the
  // room left: "XYZ" at 5 of six characters has room for two, giving "abcdXY". A length of -1 sets
  // no limit, and 0 writes nothing.
  const Row rows[] = {
      {QStringLiteral("abcdef"), 2, QStringLiteral("XY"), -1, QStringLiteral("aXYdef")},
      {QStringLiteral("abcdef"), 2, QStringLiteral("XYZ"), 1, QStringLiteral("aXcdef")},
      {QStringLiteral("abcdef"), 5, QStringLiteral("XYZ"), -1, QStringLiteral("abcdXY")},
      {QStringLiteral("abcdef"), 1, QString(), -1, QStringLiteral("abcdef")},
      {QStringLiteral("abcdef"), 6, QStringLiteral("Z"), 0, QStringLiteral("abcdef")},
  };
  for (const Row& row : rows) {
    QString s = row.s;
    MidAssign(s, row.start, row.replacement, row.length);
    EXPECT_EQ(s, row.expected);
  }
}

TEST(VbStrings, TrimTakesOnlyBlanks) {
  // Trimming stops at the first character that is not U+0020, so the blank between abc and the
  // line break survives in all three results.
  const QString s = QStringLiteral("  \tabc \r\n  ");
  EXPECT_EQ(Trim(s), QStringLiteral("\tabc \r\n"));
  EXPECT_EQ(LTrim(s), QStringLiteral("\tabc \r\n  "));
  EXPECT_EQ(RTrim(s), QStringLiteral("  \tabc \r\n"));
  EXPECT_EQ(Trim(QStringLiteral("    ")), QString());
  // QString::trimmed would take the hard spaces too, so it cannot stand in for Trim.
  EXPECT_EQ(Trim(q(u"\u00A0x\u00A0")), q(u"\u00A0x\u00A0"));  // a hard space is no blank
}

TEST(VbStrings, CaseFoldingFollowsTheCodePage) {
  struct Row {
    QString text;
    QString lower;
    QString upper;
  };
  // Unicode's capitals of µ and ƒ lie outside cp1252, and that of ß is two letters. × and ÷ lie 32
  // apart like a letter and its capital, so folding by that offset alone would wrongly turn one
  // into the other.
  const Row rows[] = {
      {q(u"Åke Öberg"), q(u"åke öberg"), q(u"ÅKE ÖBERG")},
      {q(u"äÄöÖåÅéÉüÜñÑçÇøØæÆþÞ"), q(u"ääööååééüüññççøøææþþ"), q(u"ÄÄÖÖÅÅÉÉÜÜÑÑÇÇØØÆÆÞÞ")},
      {q(u"šŠžŽœŒÿŸ"), q(u"ššžžœœÿÿ"), q(u"ŠŠŽŽŒŒŸŸ")},
      {q(u"Straße µm ƒ"), q(u"straße µm ƒ"), q(u"STRAßE µM ƒ")},  // ß, µ, ƒ stay
      {q(u"×÷"), q(u"×÷"), q(u"×÷")},
      {q(u"ΩωЖж"), q(u"ωωжж"), q(u"ΩΩЖЖ")},  // outside cp1252: Qt's mapping
      {q(u"1+2=3 €"), q(u"1+2=3 €"), q(u"1+2=3 €")},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LCase(row.text), row.lower) << row.text.toStdString();
    EXPECT_EQ(UCase(row.text), row.upper) << row.text.toStdString();
  }
}

TEST(VbStrings, AscAndChrUseTheCodePage) {
  struct Row {
    int code;
    QString character;
  };
  // From 128 to 159 cp1252 parts from Unicode: 128 is € (U+20AC), so the code cannot simply be
  // taken as a QChar. The text for code 0 is one character long, not empty, so Asc gives 0 instead
  // of an error.
  const Row rows[] = {
      {65, QStringLiteral("A")}, {128, q(u"€")}, {138, q(u"Š")}, {160, q(u"\u00A0")},
      {196, q(u"Ä")},            {228, q(u"ä")}, {246, q(u"ö")}, {0, QString(QChar(0))},
      {10, QStringLiteral("\n")}, {255, q(u"ÿ")},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Chr(row.code), row.character) << row.code;
    EXPECT_EQ(Asc(row.character), row.code) << row.code;
  }
  EXPECT_EQ(Asc(QStringLiteral("Abc")), 65);
  EXPECT_EQ(Asc(q(u"Ω")), 63);  // no code: '?'
}

TEST(VbStrings, SpaceStringReplace) {
  EXPECT_EQ(Space(3), QStringLiteral("   "));
  EXPECT_EQ(Space(0), QString());
  EXPECT_EQ(String(4, u'*'), QStringLiteral("****"));
  struct Row {
    QString s, find, with, expected;
  };
  // The search goes on after each replacement: the comma put in by ", " is not found again, and
  // "aaaa" holds two separate "aa". An empty find leaves the text alone, where QString::replace
  // would insert between the characters.
  const Row rows[] = {
      {QStringLiteral("a,b,,c"), QStringLiteral(","), QStringLiteral(", "), QStringLiteral("a, b, , c")},
      {QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("bb")},
      {QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("Abc")},
      {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},
      {q(u"x\u00A0y\u00A0"), q(u"\u00A0"), QString(), QStringLiteral("xy")},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Replace(row.s, row.find, row.with), row.expected);
  }
}

TEST(VbStrings, MatchesPatternLikeADirectorySearch) {
  struct Row {
    QString name;
    QString pattern;
    bool expected;
  };
  const Row rows[] = {
      {QStringLiteral("koe.asr"), QStringLiteral("*.asr"), true},
      {QStringLiteral("KOE.ASR"), QStringLiteral("*.asr"), true},
      {q(u"Äänet.ASR"), q(u"ää*.asr"), true},
      {QStringLiteral("koe.asrx"), QStringLiteral("*.asr"), false},
      {QStringLiteral("koe.txt"), QStringLiteral("*.asr"), false},
      {QStringLiteral("a.b.asr"), QStringLiteral("*.asr"), true},
      {QStringLiteral("SWE001.eat"), QStringLiteral("SWE???.eat"), true},
      {QStringLiteral("SWE01.eat"), QStringLiteral("SWE???.eat"), false},
      {QStringLiteral("abc"), QStringLiteral("*"), true},
      {QStringLiteral("abc"), QStringLiteral("*.*"), true},
      {QString(), QStringLiteral("*"), true},
      {QStringLiteral("abc"), QStringLiteral("a*b*c*"), true},
      {QStringLiteral("abc"), QStringLiteral("a*d"), false},
      {QStringLiteral("abc"), QStringLiteral("abc"), true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MatchesPattern(row.name, row.pattern), row.expected)
        << row.name.toStdString() << " ~ " << row.pattern.toStdString();
  }
}
