// Format for dates and times: the runtime's user-defined date patterns.
#include "platform/text/vbnumbers.h"

#include <vector>

namespace platform::vb {
namespace {

// Two kinds have a second source: Week comes from a double w, and Minute comes either from n or
// from an m that the tokenizer's second pass reclassifies.
enum class DateKind { Literal, Day, Month, Year, Hour, Minute, Second, Weekday, Week, Quarter, AmPm };

// The length is the run of the pattern letter and selects the written form, as with d against
// dddd. Literals and AM/PM marks leave it at 0 and carry their text instead.
struct DateToken {
  DateKind kind;
  int length = 0;
  QString literal;  // for AmPm: the pattern text ("AM/PM", "a/p", ...)
};

// The caller passes c in lower case, because just the pattern's side is folded here. An upper-case
// c would count 0 and leave the tokenizer standing on the same character.
int runLength(const QString& pattern, qsizetype i, QChar c) {
  int n = 0;
  while (i + n < pattern.size() && pattern[i + n].toLower() == c) {
    ++n;
  }
  return n;
}

// Works in two passes: the first cuts the pattern into letter runs and literals, the second
// settles which m runs are minutes. The second needs the finished list, since the deciding token
// may come after the m.
std::vector<DateToken> tokenizeDate(const QString& pattern) {
  std::vector<DateToken> tokens;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    const QStringView rest = QStringView(pattern).mid(i);
    // The marks are tested before the single letters; otherwise the m's in "am/pm" would be taken
    // for months.
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
      tokens.push_back({DateKind::AmPm, 0, rest.left(5).toString()});
      i += 5;
      continue;
    }
    if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
      tokens.push_back({DateKind::AmPm, 0, rest.left(3).toString()});
      i += 3;
      continue;
    }
    DateKind kind = DateKind::Literal;
    switch (c.unicode()) {
      case u'd': kind = DateKind::Day; break;
      case u'm': kind = DateKind::Month; break;
      case u'y': kind = DateKind::Year; break;
      case u'h': kind = DateKind::Hour; break;
      case u'n': kind = DateKind::Minute; break;
      case u's': kind = DateKind::Second; break;
      case u'w': kind = DateKind::Weekday; break;
      case u'q': kind = DateKind::Quarter; break;
      default: break;
    }
    if (kind != DateKind::Literal) {
      const int n = runLength(pattern, i, c);
      // Takes two w's at a time, so "www" becomes a week number followed by a weekday number.
      if (kind == DateKind::Weekday && n >= 2) {
        tokens.push_back({DateKind::Week, 2, {}});
        i += 2;
      } else {
        tokens.push_back({kind, n, {}});
        i += n;
      }
      continue;
    }
    // A backslash at the very end has nothing to escape, so it falls through to the last branch
    // and is written as itself.
    if (c == u'\\' && i + 1 < pattern.size()) {
      tokens.push_back({DateKind::Literal, 0, QString(pattern[i + 1])});
      i += 2;
    } else if (c == u'"') {
      const qsizetype close = pattern.indexOf(u'"', i + 1);
      // Without a closing quote the rest of the pattern is literal; i then lands one past the end,
      // which the loop condition accepts.
      const qsizetype end = close < 0 ? pattern.size() : close;
      tokens.push_back({DateKind::Literal, 0, pattern.mid(i + 1, end - i - 1)});
      i = end + 1;
    } else {
      tokens.push_back({DateKind::Literal, 0, QString(pattern[i])});
      ++i;
    }
  }
  // "m"/"mm" after an hour or before a second is the minute.
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    // Runs of three or more ask for a month name and are never minutes.
    if (tokens[t].kind != DateKind::Month || tokens[t].length > 2) {
      continue;
    }
    DateKind before = DateKind::Literal;
    // Separators are skipped, so in "hh:mm" the hour is found across the colon. The decrement
    // inside the condition lets the unsigned index stop at 0 without wrapping.
    for (std::size_t k = t; k-- > 0;) {
      if (tokens[k].kind != DateKind::Literal) {
        before = tokens[k].kind;
        break;
      }
    }
    DateKind after = DateKind::Literal;
    for (std::size_t k = t + 1; k < tokens.size(); ++k) {
      if (tokens[k].kind != DateKind::Literal) {
        after = tokens[k].kind;
        break;
      }
    }
    // In "mm/dd hh:mm" the first run has a day after it and stays the month, while the second
    // follows the hour and becomes the minute. The change is made in place, so in "h:m:m" the last
    // m finds a minute before it and stays a month.
    if (before == DateKind::Hour || after == DateKind::Second) {
      tokens[t].kind = DateKind::Minute;
    }
  }
  return tokens;
}

QString twoOrOne(int value, int length) {
  return length >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
}

// Weeks start on Sunday and week 1 holds 1 January, the runtime's defaults.
int weekOfYear(const QDate& date) {
  const int jan1Weekday = QDate(date.year(), 1, 1).dayOfWeek() % 7;  // Sunday = 0
  // Adding the weekday of 1 January pads the first week back to its Sunday. For 31 December 2024
  // that is (366 - 1 + 1) / 7 + 1 = 53, as the year began on a Monday.
  return (date.dayOfYear() - 1 + jan1Weekday) / 7 + 1;
}

}  // namespace

QString FormatDateTime(const QDateTime& when, const QString& pattern) {
  const std::vector<DateToken> tokens = tokenizeDate(pattern);
  const QLocale locale = regionalLocale();
  const QDate date = when.date();
  const QTime time = when.time();
  bool twelveHour = false;
  // The whole list is scanned before writing, because the AM/PM mark usually stands after the hour
  // it affects.
  for (const DateToken& token : tokens) {
    twelveHour = twelveHour || token.kind == DateKind::AmPm;
  }

  QString out;
  for (const DateToken& token : tokens) {
    switch (token.kind) {
      case DateKind::Literal:
        out += token.literal;
        break;
      case DateKind::Day:
        if (token.length <= 2) {
          out += twoOrOne(date.day(), token.length);
        } else if (token.length == 3) {
          out += locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
        } else if (token.length == 4) {
          out += locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (token.length == 5) {
          // Five d's give the locale's short date and six or more its long date, both in the
          // locale's own layout.
          out += locale.toString(date, QLocale::ShortFormat);
        } else {
          out += locale.toString(date, QLocale::LongFormat);
        }
        break;
      case DateKind::Month:
        if (token.length <= 2) {
          out += twoOrOne(date.month(), token.length);
        } else {
          out += locale.standaloneMonthName(date.month(),
                                            token.length == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        }
        break;
      case DateKind::Year:
        // A single y is the day of the year, two give the last two digits, and three or more the
        // year padded to four.
        if (token.length == 1) {
          out += QString::number(date.dayOfYear());
        } else if (token.length == 2) {
          out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
        } else {
          out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        }
        break;
      case DateKind::Hour: {
        int hour = time.hour();
        if (twelveHour) {
          // Hours 0 and 12 both read 12 on a twelve-hour clock; 23 becomes 11.
          hour = hour % 12 == 0 ? 12 : hour % 12;
        }
        out += twoOrOne(hour, token.length);
        break;
      }
      case DateKind::Minute:
        out += twoOrOne(time.minute(), token.length);
        break;
      case DateKind::Second:
        out += twoOrOne(time.second(), token.length);
        break;
      case DateKind::Weekday:
        // Qt counts Monday as 1 and Sunday as 7, so Tuesday gives 2 % 7 + 1 = 3.
        out += QString::number(date.dayOfWeek() % 7 + 1);  // Sunday = 1
        break;
      case DateKind::Week:
        out += QString::number(weekOfYear(date));
        break;
      case DateKind::Quarter:
        // Months 1 to 3 give 1 and month 12 gives 11 / 3 + 1 = 4. The run length is ignored, so
        // "qq" writes the quarter once.
        out += QString::number((date.month() - 1) / 3 + 1);
        break;
      case DateKind::AmPm: {
        // "AM/PM" gives "AM" or "PM" in the pattern's own case; "a/p" one letter.
        const bool pm = time.hour() >= 12;
        // Five characters can only be the long mark, whose halves start at 0 and 3; the short one
        // has its letters at 0 and 2.
        if (token.literal.size() == 5) {
          out += pm ? token.literal.mid(3, 2) : token.literal.left(2);
        } else {
          out += pm ? token.literal.mid(2, 1) : token.literal.left(1);
        }
        break;
      }
    }
  }
  return out;
}

QString FormatDateTime(const QDateTime& when, const char* pattern) {
  return FormatDateTime(when, QString::fromUtf8(pattern));
}

}  // namespace platform::vb
