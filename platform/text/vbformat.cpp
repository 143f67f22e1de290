// Format for numbers: the user-defined patterns of the runtime.
#include "platform/text/decimaldigits.h"
#include "platform/text/vbnumbers.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace platform::vb {
namespace {

enum class Kind { Literal, Zero, Hash, Point, Comma, Percent };

// The literal text is filled only for Kind::Literal.
struct Token {
  Kind kind;
  QString literal;
};

// Only the first '.' is the decimal point. Later points, and commas after it, become plain text,
// as does a backslash at the very end.
std::vector<Token> tokenize(const QString& section) {
  std::vector<Token> tokens;
  bool seenPoint = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == u'0') {
      tokens.push_back({Kind::Zero, {}});
    } else if (c == u'#') {
      tokens.push_back({Kind::Hash, {}});
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      tokens.push_back({Kind::Point, {}});
    } else if (c == u',' && !seenPoint) {
      tokens.push_back({Kind::Comma, {}});
    } else if (c == u'%') {
      tokens.push_back({Kind::Percent, {}});
    } else if (c == u'\\' && i + 1 < section.size()) {
      tokens.push_back({Kind::Literal, QString(section[++i])});
    } else if (c == u'"') {
      const qsizetype close = section.indexOf(u'"', i + 1);
      // An unclosed quote takes the rest of the section as its text.
      const qsizetype end = close < 0 ? section.size() : close;
      tokens.push_back({Kind::Literal, section.mid(i + 1, end - i - 1)});
      // The loop's own step then moves past the closing quote.
      i = end;
    } else {
      tokens.push_back({Kind::Literal, QString(c)});
    }
  }
  return tokens;
}

// ';' separates sections except inside quotes or after a backslash.
QStringList splitSections(const QString& pattern) {
  QStringList sections;
  QString current;
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'"') {
      quoted = !quoted;
    } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
      // The backslash and the quotes stay in the section, because tokenize still has to interpret
      // them.
      current += c;
      current += pattern[++i];
      continue;
    } else if (c == u';' && !quoted) {
      sections.append(current);
      current.clear();
      continue;
    }
    current += c;
  }
  // Added even when empty, so there is at least one section and Format may index the first without
  // a check.
  sections.append(current);
  return sections;
}

bool isDigitPlaceholder(Kind k) {
  return k == Kind::Zero || k == Kind::Hash;
}

// nonZero refers to the digits after scaling and rounding, not to the value passed in.
struct Formatted {
  QString text;
  bool nonZero = false;
};

// One section, applied to |value|; the sign is the caller's.
Formatted formatSection(double value, const QString& section) {
  const std::vector<Token> tokens = tokenize(section);
  const QLocale locale = regionalLocale();

  // Without a point this stays at the token count, so every placeholder belongs to the whole part.
  std::size_t pointAt = tokens.size();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Kind::Point) {
      pointAt = i;
      break;
    }
  }

  int wholePlaces = 0;
  int fractionPlaces = 0;
  // Index of the last '0' placeholder after the point; digits up to it show even when they are
  // zero.
  int lastFractionZero = -1;
  bool grouping = false;
  double scale = 1;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Kind kind = tokens[i].kind;
    if (isDigitPlaceholder(kind)) {
      if (i < pointAt) {
        ++wholePlaces;
      } else {
        if (kind == Kind::Zero) {
          lastFractionZero = fractionPlaces;
        }
        ++fractionPlaces;
      }
    } else if (kind == Kind::Percent) {
      // Each percent sign scales again, so "0%%" multiplies by 10000.
      scale *= 100;
    } else if (kind == Kind::Comma) {
      // Between digit placeholders: grouping; after the last whole-part
      // placeholder: thousands scaling.
      bool placeholderBefore = false;
      bool placeholderAfter = false;
      for (std::size_t k = 0; k < i; ++k) {
        placeholderBefore = placeholderBefore || isDigitPlaceholder(tokens[k].kind);
      }
      for (std::size_t k = i + 1; k < pointAt; ++k) {
        placeholderAfter = placeholderAfter || isDigitPlaceholder(tokens[k].kind);
      }
      // "#,##0" groups, while both commas in "0,," divide by 1000, so 1500000 becomes 1.5 and
      // shows as 2. A comma before the first placeholder has no effect.
      if (placeholderBefore && placeholderAfter) {
        grouping = true;
      } else if (placeholderBefore) {
        scale /= 1000;
      }
    }
  }

  // Scaling comes before rounding: 0.125 with "0%" is rounded as 12.5 and shows 13%.
  const detail::DecimalDigits digits = detail::decimalDigits(std::fabs(value) * scale, fractionPlaces);
  Formatted out;
  out.nonZero = digits.whole.find_first_not_of('0') != std::string::npos ||
                digits.fraction.find_first_not_of('0') != std::string::npos;
  const QString groupSeparator = locale.groupSeparator();
  const int wholeLength = static_cast<int>(digits.whole.size());

  // fromRight counts the whole digits still to come. In 1234567 the separators follow the 1 (6 to
  // come) and the 4 (3 to come).
  auto emitWholeDigit = [&](QChar digit, int fromRight) {
    out.text += digit;
    if (grouping && fromRight > 0 && fromRight % 3 == 0) {
      out.text += groupSeparator;
    }
  };
  // Writes the leading digits that have no placeholder of their own: 12345 with "0" emits 1234
  // here and leaves the 5 to the placeholder.
  auto emitExtraDigits = [&](int places) {
    for (int d = 0; d < wholeLength - places; ++d) {
      emitWholeDigit(QLatin1Char(digits.whole[d]), wholeLength - 1 - d);
    }
  };

  int lastFractionDigit = -1;
  for (int j = 0; j < fractionPlaces; ++j) {
    if (digits.fraction[j] != '0') {
      lastFractionDigit = j;
    }
  }
  // For 1.25 with "0.0##" the fraction is "250", the forced index is 0 and the last non-zero index
  // is 1, so two digits show. Both are -1 when no fraction digit is needed.
  const int fractionShown = std::max(lastFractionZero, lastFractionDigit);

  int wholeIndex = 0;
  int fractionIndex = 0;
  bool extraEmitted = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    switch (token.kind) {
      case Kind::Zero:
      case Kind::Hash:
        if (i < pointAt) {
          // The extra digits go out at the first whole placeholder, after any literal text that
          // precedes it.
          if (!extraEmitted) {
            emitExtraDigits(wholePlaces);
            extraEmitted = true;
          }
          const int fromRight = wholePlaces - 1 - wholeIndex++;
          // Negative when the number has fewer digits than the pattern: 7 with "000" gives -2, -1
          // and 0, so two zeros are filled in before the 7. A '#' writes nothing there.
          const int d = wholeLength - 1 - fromRight;
          if (d >= 0) {
            emitWholeDigit(QLatin1Char(digits.whole[d]), fromRight);
          } else if (token.kind == Kind::Zero) {
            emitWholeDigit(QChar(u'0'), fromRight);
          }
        } else {
          if (fractionIndex <= fractionShown) {
            out.text += QLatin1Char(digits.fraction[fractionIndex]);
          }
          // Counts hidden places too, so that the index stays in step with the pattern.
          ++fractionIndex;
        }
        break;
      case Kind::Point:
        // No whole-part placeholder: the whole digits still show.
        if (!extraEmitted) {
          // With ".00", 12.5 shows as 12.50. If a whole placeholder came earlier, these digits are
          // already out.
          emitExtraDigits(0);
          extraEmitted = true;
        }
        // Written even when no fraction digit follows: 3 with "0.##" ends in the decimal point.
        out.text += locale.decimalPoint();
        break;
      case Kind::Comma:
        break;
      case Kind::Percent:
        out.text += u'%';
        break;
      case Kind::Literal:
        out.text += token.literal;
        break;
    }
  }
  return out;
}

// The name is matched without regard to case; other patterns come back unchanged, so their literal
// text keeps its case.
QString namedFormat(const QString& pattern) {
  const QString name = pattern.toLower();
  if (name == u"fixed") {
    return QStringLiteral("0.00");
  }
  if (name == u"standard") {
    return QStringLiteral("#,##0.00");
  }
  if (name == u"percent") {
    return QStringLiteral("0.00%");
  }
  return pattern;
}

}  // namespace

QString Format(double value, const QString& pattern) {
  if (pattern.isEmpty() || pattern.compare(u"General Number", Qt::CaseInsensitive) == 0) {
    return CStrDouble(value);
  }
  const QStringList sections = splitSections(namedFormat(pattern));
  // Tests the value before rounding, so 0.001 does not use the zero section. An empty section
  // falls through to the first one.
  if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
    return formatSection(0, sections[2]).text;
  }
  // No minus is added here, since the section supplies its own marking: -5 with "0;(0)" gives (5).
  if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
    return formatSection(value, sections[1]).text;
  }
  const Formatted formatted = formatSection(value, sections[0]);
  // A value that rounds to zero loses its sign: -0.001 with "0.00" gives 0.00.
  if (value < 0 && formatted.nonZero) {
    return u'-' + formatted.text;
  }
  return formatted.text;
}

QString Format(double value, const char* pattern) {
  return Format(value, QString::fromUtf8(pattern));
}

}  // namespace platform::vb
