/*
 * Checks the numeric and date functions mostly through tables of inputs and expected results, with
 * the failing row's input printed as the message. Expected errors go through runtimeErrorOf, whose
 * result is compared with the error code. Tests that depend on regional settings use a fixture
 * that starts in US English and may switch to Finnish midway, since the locale is shared by the
 * whole process.
 */
#include "platform/text/vbnumbers.h"

#include "platform/runtime/runtimeerror.h"

#include <cmath>
#include <functional>
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::vb;

namespace {

using testsupport::runtimeErrorOf;

// Format and CDbl follow the regional settings; each test picks its own.
class RegionalNumbers : public testing::Test {
protected:
  // Replaces the process-wide locale, so the change also reaches code that runs later in the same
  // test.
  void useLocale(QLocale::Language language, QLocale::Territory territory) {
    setRegionalLocale(QLocale(language, territory));
  }
  // Starting from US English makes '.' the decimal sign and ',' the group sign, whatever the
  // machine is set to.
  void SetUp() override { useLocale(QLocale::English, QLocale::UnitedStates); }
  // Puts the system locale back so that a Finnish setting does not leak into the tests that
  // follow.
  void TearDown() override { setRegionalLocale(QLocale::system()); }
};

}  // namespace

// Both functions share the rows because each result fits 16 bits. The edge cases matter most:
// -32768.5 lies halfway between -32769 and -32768, and the even neighbour is the one still in
// range.
TEST(VbNumbers, CIntAndCLngRoundHalvesToEven) {
  struct Row {
    double value;
    int expected;
  };
  const Row rows[] = {
      {2.5, 2},   {3.5, 4},       {-2.5, -2},     {0.5, 0},          {1.5, 2},          {-1.5, -2},
      {2.4, 2},   {2.6, 3},       {-2.6, -3},     {-0.4, 0},         {32767.0, 32767},  {32767.4, 32767},
      {-32768.5, -32768},         {-32768.0, -32768},                {12.5, 12},        {13.5, 14},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CInt(row.value), row.expected) << row.value;
    EXPECT_EQ(CLng(row.value), row.expected) << row.value;
  }
  // These values lie beyond 16 bits, so they are tried on CLng alone.
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  // The expected value is written as a subtraction because 2147483648 does not fit an int before
  // the minus is applied.
  EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
  EXPECT_EQ(CLng(100000.5), 100000);
}

// The smallest failing values come from rounding: 32767.5 ties to the even 32768 and -32768.6 goes
// to -32769. IntDiv overflows in two ways, from an operand that CLng refuses and from a quotient
// one past the 32-bit maximum.
TEST(VbNumbers, OutOfRangeConversionsOverflow) {
  const std::function<void()> calls[] = {
      [] { CInt(32767.5); },       [] { CInt(32768); },        [] { CInt(-32768.6); },
      [] { CInt(1e10); },          [] { CInt(std::nan("")); }, [] { CLng(2147483647.5); },
      [] { CLng(-2147483649.0); }, [] { CLng(INFINITY); },     [] { IntDiv(1e10, 2); },
      [] { IntDiv(-2147483648.0, -1); },
  };
  // The calls have no printable form, so a running index identifies the one that failed.
  int i = 0;
  for (const auto& call : calls) {
    EXPECT_EQ(runtimeErrorOf(call), Overflow) << "call " << i++;
  }
}

TEST(VbNumbers, IntFloorsAndFixTruncates) {
  struct Row {
    double value, intValue, fixValue;
  };
  const Row rows[] = {
      {2.5, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {7.999, 7, 7}, {-8, -8, -8}, {0, 0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Int(row.value), row.intValue) << row.value;
    EXPECT_EQ(Fix(row.value), row.fixValue) << row.value;
  }
}

TEST(VbNumbers, IntDivAndModRoundTheirOperandsFirst) {
  struct Row {
    double a, b;
    int quotient, remainder;
  };
  const Row rows[] = {
      {7.5, 2, 4, 0},   // 7.5 -> 8
      {6.5, 2, 3, 0},   // 6.5 -> 6
      {-7, 2, -3, -1},  // truncating; the remainder has the dividend's sign
      {7, -2, -3, 1},   {-7, -2, 3, -1}, {10, 3, 3, 1}, {1, 2.5, 0, 1},  // 2.5 -> 2
      {9, 1.5, 4, 1},   // 1.5 -> 2
      {0, 5, 0, 0},     {-2147483648.0, -1, 0, 0},
  };
  for (const Row& row : rows) {
    // IntDiv raises Overflow for this pair, which the overflow test covers, so the quotient in its
    // row is not read and only the remainder is compared.
    if (row.a == -2147483648.0) {
      EXPECT_EQ(Mod(row.a, row.b), row.remainder);
      continue;
    }
    EXPECT_EQ(IntDiv(row.a, row.b), row.quotient) << row.a << " \\ " << row.b;
    EXPECT_EQ(Mod(row.a, row.b), row.remainder) << row.a << " Mod " << row.b;
  }
  // The divisor is judged after rounding, so 0.4 and the tie 0.5 count as zero just as 0 does.
  EXPECT_EQ(runtimeErrorOf([] { IntDiv(5, 0); }), DivisionByZero);
  EXPECT_EQ(runtimeErrorOf([] { IntDiv(5, 0.4); }), DivisionByZero);  // 0.4 -> 0
  EXPECT_EQ(runtimeErrorOf([] { Mod(5, 0.5); }), DivisionByZero);     // 0.5 -> 0
}

// The rows cover where reading stops as much as what is read: a second sign, a second point, a
// comma or a carriage return ends the number. The radix rows sit on both sides of the 16-bit
// limit, with 7FFF positive, 8000 negative and 10000 positive again.
TEST(VbNumbers, ValReadsTheLeadingNumber) {
  struct Row {
    const char16_t* text;
    double expected;
  };
  const Row rows[] = {
      {u"  12abc", 12},  {u"&H1F", 31},       {u"&h1f", 31},      {u"&O17", 15},        {u"&o17", 15},
      {u"&HFFFF", -1},   {u"&H8000", -32768}, {u"&H7FFF", 32767}, {u"&H10000", 65536},  {u"&HFFFFFFFF", -1},
      {u"&H7FFFFFFF", 2147483647},            {u"&H", 0},         {u"&", 0},            {u"&Hxyz", 0},
      {u"&H1G", 1},      {u"&O78", 7},        {u"&O177777", -1},  {u"abc", 0},          {u"", 0},
      {u"-.5", -0.5},    {u".5", 0.5},        {u"1,5", 1},        {u"1 2 3", 123},      {u"\t\n 42", 42},
      {u"1\t2", 12},     {u"- 5", -5},        {u"+7", 7},         {u"--5", 0},          {u"1.2.3", 1.2},
      {u"1e3", 1000},    {u"1E-2", 0.01},     {u"2D2", 200},      {u"1e", 1},           {u"1e+", 1},
      {u"3ex", 3},       {u"1 e 2", 100},     {u"5.", 5},         {u".", 0},            {u"-", 0},
      {u"12 abc", 12},   {u"0012", 12},       {u"1e-400", 0},     {u"true", 0},         {u"\r5", 0},
      {u"007 James", 7}, {u"-3.25kg", -3.25},
  };
  for (const Row& row : rows) {
    const QString text = QString::fromUtf16(row.text);
    EXPECT_DOUBLE_EQ(Val(text), row.expected) << text.toStdString();
  }
  // The same two texts are then given to ValOrZero, which must turn the error into 0 yet still
  // pass an ordinary number through.
  EXPECT_EQ(runtimeErrorOf([] { Val(QStringLiteral("1e400")); }), Overflow);
  EXPECT_EQ(runtimeErrorOf([] { Val(QStringLiteral("&H100000000")); }), Overflow);
  EXPECT_DOUBLE_EQ(ValOrZero(QStringLiteral("1e400")), 0);
  EXPECT_DOUBLE_EQ(ValOrZero(QStringLiteral("&H100000000")), 0);
  EXPECT_DOUBLE_EQ(ValOrZero(QStringLiteral("&H1F")), 31);
}

// The rows mark where the notation changes: fifteen digits are still written out and 1e15 is not,
// while 0.0001 is plain and 1.5e-5 takes an exponent. The sum 0.1 + 0.2 shows that the stray
// digits past the fifteenth are rounded off.
TEST(VbNumbers, StrWritesTheRuntimesForm) {
  struct Row {
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {5, " 5"},
      {-5, "-5"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {1.5, " 1.5"},
      {12345, " 12345"},
      {0.1 + 0.2, " .3"},  // 15 significant digits
      {1.0 / 3, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {1.5e-5, " 1.5E-05"},
      {0.0001, " .0001"},
      {-1e20, "-1E+20"},
      {32767, " 32767"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Str(row.value), QString::fromLatin1(row.expected)) << row.value;
  }
}

TEST(VbNumbers, CStrOfWholeNumbers) {
  EXPECT_EQ(CStr(0), QStringLiteral("0"));
  EXPECT_EQ(CStr(-42), QStringLiteral("-42"));
  // One more than a 32-bit int can hold, which shows that the argument is taken as 64 bits.
  EXPECT_EQ(CStr(2147483648LL), QStringLiteral("2147483648"));
}

TEST_F(RegionalNumbers, CStrDoubleUsesTheRegionalDecimalSign) {
  EXPECT_EQ(CStrDouble(0.5), QStringLiteral("0.5"));
  EXPECT_EQ(CStrDouble(-2), QStringLiteral("-2"));
  EXPECT_EQ(CStrDouble(1e15), QStringLiteral("1E+15"));
  // Switching within the test shows that the decimal sign is looked up at each call and not
  // remembered from the first.
  useLocale(QLocale::Finnish, QLocale::Finland);
  EXPECT_EQ(CStrDouble(0.5), QStringLiteral("0,5"));
  EXPECT_EQ(CStrDouble(3.125), QStringLiteral("3,125"));
  EXPECT_EQ(CStrDouble(0), QStringLiteral("0"));
}

TEST_F(RegionalNumbers, CDblReadsTheRegionalFormOrRaisesTypeMismatch) {
  EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" 1.5 ")), 1.5);
  EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("&H1F")), 31);
  EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("-3")), -3);
  useLocale(QLocale::Finnish, QLocale::Finland);
  EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1,25")), 1.25);
  EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("-1,5")), -1.5);
  // These fail in different places: "&H" and "&Hxyz" have no valid digits after the prefix, and
  // the others are refused by the locale's own parser. Val would have accepted "1,5x" as 1.
  for (const char* bad : {"", "abc", "1,5x", "&H", "&Hxyz"}) {
    EXPECT_EQ(runtimeErrorOf([&] { CDbl(QString::fromLatin1(bad)); }), TypeMismatch) << bad;
  }
}

// Runs in the fixture's US English, so the signs in the patterns and in the results look alike.
// The table groups digit places, rounding, optional digits, grouping, percent and scaling,
// literals, sections and named formats. In "0," the comma scales by 1000, so 1234567 becomes
// 1234.567 and then 1235.
TEST_F(RegionalNumbers, FormatPatterns) {
  struct Row {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Row rows[] = {
      {7, "000", "007"},
      {12, "000", "012"},
      {1234, "000", "1234"},  // more digits than places: all shown
      {3, "0000", "0003"},
      {0, "00", "00"},
      {5, "00000", "00005"},
      {-5, "000", "-005"},
      {2.5, "0", "3"},  // halves away from zero, unlike CInt
      {3.5, "0", "4"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {12.25, "0.0", "12.3"},
      {0.15, "0.0", "0.2"},  // on the 15-digit decimal form, not 0.1499...
      {0.05, "0.0", "0.1"},
      {10.04, "0.0", "10.0"},
      {9.96, "0.0", "10.0"},
      {0, "0.0", "0.0"},
      {-0.04, "0.0", "0.0"},  // rounds to zero: no sign
      {1, "0.00", "1.00"},
      {3.7857142857, "0.00", "3.79"},
      {2.675, "0.00", "2.68"},
      {10.05, "00.0", "10.1"},
      {5.05, "00.0", "05.1"},
      {5, "#0.0##", "5.0"},
      {5.1234, "#0.0##", "5.123"},
      {0.25, "#0.0##", "0.25"},
      {0, "#", ""},
      {7, "#", "7"},
      {1234567, "#,##0", "1,234,567"},
      {123, "#,##0", "123"},
      {1234.5, "#,##0.00", "1,234.50"},
      {0, "#,##0", "0"},
      {0.256, "0%", "26%"},
      {0.5, "0.0%", "50.0%"},
      {5.5, ".0", "5.5"},
      {1234567, "0,", "1235"},
      {3, "0 \"p\"", "3 p"},
      {3, "\\#0", "#3"},
      {-3, "0;(0)", "(3)"},
      {0, "0;(0);\"nolla\"", "nolla"},
      {1e20, "0", "100000000000000000000"},
      {5, "General Number", "5"},
      {5, "Fixed", "5.00"},
      {1234.5, "Standard", "1,234.50"},
      {0.5, "", "0.5"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Format(row.value, QString::fromLatin1(row.pattern)), QString::fromLatin1(row.expected))
        << row.value << " with \"" << row.pattern << "\"";
  }
}

// The patterns keep '.' and ',' whatever the locale is; only the output takes the Finnish signs.
TEST_F(RegionalNumbers, FormatWritesTheFinnishDecimalComma) {
  useLocale(QLocale::Finnish, QLocale::Finland);
  EXPECT_EQ(Format(3.7857, QStringLiteral("0.00")), QStringLiteral("3,79"));
  EXPECT_EQ(Format(1, QStringLiteral("0.00")), QStringLiteral("1,00"));
  EXPECT_EQ(Format(12.25, QStringLiteral("0.0")), QStringLiteral("12,3"));
  // A plain literal here exercises the overload that takes a const char pattern.
  EXPECT_EQ(Format(12, "000"), QStringLiteral("012"));
  const QString grouped = Format(1234567, QStringLiteral("#,##0"));
  // The separator is asked from QLocale instead of being written out, so the test does not depend
  // on which space character Qt's locale data holds.
  const QString group = QLocale(QLocale::Finnish, QLocale::Finland).groupSeparator();
  EXPECT_EQ(grouped, QStringLiteral("1") + group + QStringLiteral("234") + group + QStringLiteral("567"));
}

TEST_F(RegionalNumbers, FormatDateTimePatterns) {
  // Month, day, hour, minute and second are different single digits, so a mixed-up field or
  // missing padding shows in the result. In this leap year 5 March is day 31 + 29 + 5 = 65.
  const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
  struct Row {
    const char* pattern;
    const char* expected;
  };
  const Row rows[] = {
      {"dd.mm.yyyy", "05.03.2024"},
      {"d.m.yyyy", "5.3.2024"},
      {"hh:mm:ss", "07:08:09"},
      {"h:m:s", "7:8:9"},
      {"yyyymmdd", "20240305"},
      {"hhnnss", "070809"},
      {"hhmmss", "070809"},  // mm after an hour: minutes
      {"mm:ss", "08:09"},    // mm before seconds: minutes
      {"dd.mm.yy hh:mm", "05.03.24 07:08"},
      {"mm/dd/yyyy", "03/05/2024"},
      {"hh:nn AM/PM", "07:08 AM"},
      {"y", "65"},
      {"q", "1"},
      {"w", "3"},  // Tuesday; Sunday = 1
      {"\"klo\" hh", "klo 07"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatDateTime(when, QString::fromLatin1(row.pattern)), QString::fromLatin1(row.expected))
        << row.pattern;
  }
  useLocale(QLocale::Finnish, QLocale::Finland);
  // Finnish inflects month names inside a date; the expected "maaliskuu" is the standalone form
  // that the formatter asks for.
  EXPECT_EQ(FormatDateTime(when, QStringLiteral("dddd d. mmmm yyyy")), QStringLiteral("tiistai 5. maaliskuu 2024"));
  const QDateTime evening(QDate(2024, 12, 31), QTime(23, 59, 0));
  EXPECT_EQ(FormatDateTime(evening, QStringLiteral("h:nn am/pm")), QStringLiteral("11:59 pm"));
  // The last day of a leap year that began on a Monday falls in a 53rd week, as (365 + 1) / 7 + 1
  // shows.
  EXPECT_EQ(FormatDateTime(evening, "ww"), QStringLiteral("53"));
  // Midnight is hour 0, which a twelve-hour clock writes as 12.
  EXPECT_EQ(FormatDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QStringLiteral("hh a/p")),
            QStringLiteral("12 a"));
}

// The ties 0.125 and 0.375 are exact in binary, so they go to the even digits 0.12 and 0.38. The
// expected -0.0 does not test the sign of zero, because the comparison treats both zeros as equal.
TEST(VbNumbers, RoundHalvesToEven) {
  struct Row {
    double value;
    int digits;
    double expected;
  };
  const Row rows[] = {
      {2.5, 0, 2},      {3.5, 0, 4},     {-2.5, 0, -2},    {2.51, 0, 3},   {0.125, 2, 0.12},
      {0.375, 2, 0.38}, {1.2345, 3, 1.234}, {1.23456, 3, 1.235}, {-0.5, 0, -0.0}, {7, 2, 7},
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(Round(row.value, row.digits), row.expected) << row.value << ", " << row.digits;
  }
  // Scaled by 100 this is far past the limit where a Double has fractions, so it must come back
  // unchanged.
  EXPECT_DOUBLE_EQ(Round(1e300, 2), 1e300);
  EXPECT_EQ(runtimeErrorOf([] { Round(1.5, -1); }), InvalidCall);
}
