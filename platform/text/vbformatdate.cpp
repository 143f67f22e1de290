// Format for dates and times: the runtime's user-defined date patterns.
#include "platform/text/vbnumbers.h"

#include <vector>

namespace platform::vb {
namespace {

enum class Kind { Literal, Day, Month, Year, Hour, Minute, Second, Weekday, Week, Quarter, AmPm };

struct Token {
  Kind kind;
  int length = 0;
  QString literal;  // for AmPm: the pattern text ("AM/PM", "a/p", ...)
};

int runLength(const QString& pattern, qsizetype i, QChar c) {
  int n = 0;
  while (i + n < pattern.size() && pattern[i + n].toLower() == c) {
    ++n;
  }
  return n;
}

std::vector<Token> tokenize(const QString& pattern) {
  std::vector<Token> tokens;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i].toLower();
    const QStringView rest = QStringView(pattern).mid(i);
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
      tokens.push_back({Kind::AmPm, 0, rest.left(5).toString()});
      i += 5;
      continue;
    }
    if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
      tokens.push_back({Kind::AmPm, 0, rest.left(3).toString()});
      i += 3;
      continue;
    }
    Kind kind = Kind::Literal;
    switch (c.unicode()) {
      case u'd': kind = Kind::Day; break;
      case u'm': kind = Kind::Month; break;
      case u'y': kind = Kind::Year; break;
      case u'h': kind = Kind::Hour; break;
      case u'n': kind = Kind::Minute; break;
      case u's': kind = Kind::Second; break;
      case u'w': kind = Kind::Weekday; break;
      case u'q': kind = Kind::Quarter; break;
      default: break;
    }
    if (kind != Kind::Literal) {
      const int n = runLength(pattern, i, c);
      if (kind == Kind::Weekday && n >= 2) {
        tokens.push_back({Kind::Week, 2, {}});
        i += 2;
      } else {
        tokens.push_back({kind, n, {}});
        i += n;
      }
      continue;
    }
    if (c == u'\\' && i + 1 < pattern.size()) {
      tokens.push_back({Kind::Literal, 0, QString(pattern[i + 1])});
      i += 2;
    } else if (c == u'"') {
      const qsizetype close = pattern.indexOf(u'"', i + 1);
      const qsizetype end = close < 0 ? pattern.size() : close;
      tokens.push_back({Kind::Literal, 0, pattern.mid(i + 1, end - i - 1)});
      i = end + 1;
    } else {
      tokens.push_back({Kind::Literal, 0, QString(pattern[i])});
      ++i;
    }
  }
  // "m"/"mm" after an hour or before a second is the minute.
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    if (tokens[t].kind != Kind::Month || tokens[t].length > 2) {
      continue;
    }
    Kind before = Kind::Literal;
    for (std::size_t k = t; k-- > 0;) {
      if (tokens[k].kind != Kind::Literal) {
        before = tokens[k].kind;
        break;
      }
    }
    Kind after = Kind::Literal;
    for (std::size_t k = t + 1; k < tokens.size(); ++k) {
      if (tokens[k].kind != Kind::Literal) {
        after = tokens[k].kind;
        break;
      }
    }
    if (before == Kind::Hour || after == Kind::Second) {
      tokens[t].kind = Kind::Minute;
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
  return (date.dayOfYear() - 1 + jan1Weekday) / 7 + 1;
}

}  // namespace

QString FormatDateTime(const QDateTime& when, const QString& pattern) {
  const std::vector<Token> tokens = tokenize(pattern);
  const QLocale locale = regionalLocale();
  const QDate date = when.date();
  const QTime time = when.time();
  bool twelveHour = false;
  for (const Token& token : tokens) {
    twelveHour = twelveHour || token.kind == Kind::AmPm;
  }

  QString out;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Kind::Literal:
        out += token.literal;
        break;
      case Kind::Day:
        if (token.length <= 2) {
          out += twoOrOne(date.day(), token.length);
        } else if (token.length == 3) {
          out += locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
        } else if (token.length == 4) {
          out += locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (token.length == 5) {
          out += locale.toString(date, QLocale::ShortFormat);
        } else {
          out += locale.toString(date, QLocale::LongFormat);
        }
        break;
      case Kind::Month:
        if (token.length <= 2) {
          out += twoOrOne(date.month(), token.length);
        } else {
          out += locale.standaloneMonthName(date.month(),
                                            token.length == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        }
        break;
      case Kind::Year:
        if (token.length == 1) {
          out += QString::number(date.dayOfYear());
        } else if (token.length == 2) {
          out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
        } else {
          out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        }
        break;
      case Kind::Hour: {
        int hour = time.hour();
        if (twelveHour) {
          hour = hour % 12 == 0 ? 12 : hour % 12;
        }
        out += twoOrOne(hour, token.length);
        break;
      }
      case Kind::Minute:
        out += twoOrOne(time.minute(), token.length);
        break;
      case Kind::Second:
        out += twoOrOne(time.second(), token.length);
        break;
      case Kind::Weekday:
        out += QString::number(date.dayOfWeek() % 7 + 1);  // Sunday = 1
        break;
      case Kind::Week:
        out += QString::number(weekOfYear(date));
        break;
      case Kind::Quarter:
        out += QString::number((date.month() - 1) / 3 + 1);
        break;
      case Kind::AmPm: {
        // "AM/PM" gives "AM" or "PM" in the pattern's own case; "a/p" one letter.
        const bool pm = time.hour() >= 12;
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
