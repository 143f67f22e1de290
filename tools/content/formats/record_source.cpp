/*
 * Finds places in JSON source texts and tidies the engine's messages about them. The scanner walks
 * the text once and notes a byte offset for every value under its path; lineOfOffset turns such an
 * offset, or that of a syntax error, into a line number. All offsets count UTF-8 bytes, not
 * characters of a QString.
 */
#include "tools/content/formats/record_source.h"

namespace content::recordsource {

namespace {

const QString enginePrefix = QStringLiteral("source: ");

// Just enough of JSON to know where each value starts; the text has
// already been parsed, so it is well formed.
class PositionScanner {
 public:
  explicit PositionScanner(const QByteArray& text) : text_(text) {}
  QHash<QString, qsizetype> scan() {
    value(QString(), -1);
    return positions_;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  QString string() {
    QByteArray raw;
    // Expects to stand on the opening quote and leaves the position just after the closing one.
    ++at_;  // the opening quote
    while (at_ < text_.size() && text_[at_] != '"') {
      // Takes the backslash along with the character after it, so the \" in "a\"b" does not end
      // the string.
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) raw += text_[at_++];
      raw += text_[at_++];
    }
    ++at_;
    // Keys with escapes are decoded by the JSON reader itself.
    const QJsonDocument d = QJsonDocument::fromJson("[\"" + raw + "\"]");
    return d.isArray() ? d.array().at(0).toString() : QString::fromUtf8(raw);
  }
  // keyAt is the offset of the member's key, or -1 for the root and for list elements, which are
  // noted where the value itself starts.
  void value(const QString& path, qsizetype keyAt) {
    skipBlanks();
    if (at_ >= text_.size()) return;
    positions_.insert(path, keyAt >= 0 ? keyAt : at_);
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      for (;;) {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] == '}') break;
        if (text_[at_] == ',') {
          ++at_;
          continue;
        }
        const qsizetype start = at_;
        const QString key = string();
        skipBlanks();
        ++at_;  // the colon
        value(path + QLatin1Char('/') + key, start);
      }
      ++at_;
    } else if (c == '[') {
      ++at_;
      int index = 0;
      for (;;) {
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] == ']') break;
        if (text_[at_] == ',') {
          ++at_;
          continue;
        }
        value(path + QLatin1Char('/') + QString::number(index++), -1);
      }
      ++at_;
    } else if (c == '"') {
      // The text is not needed, but it must be stepped over as a string, or a bracket or comma
      // inside it would count as structure.
      string();
    } else {
      while (at_ < text_.size() && !QByteArrayView(",]} \n\r\t").contains(text_[at_])) ++at_;
    }
  }

  // Only a reference: the text has to outlive the scanner.
  const QByteArray& text_;
  qsizetype at_ = 0;
  QHash<QString, qsizetype> positions_;
};

}  // namespace

int lineOfOffset(const QByteArray& utf8, qsizetype offset) {
  return static_cast<int>(utf8.left(offset).count('\n')) + 1;
}

QHash<QString, qsizetype> jsonPositions(const QByteArray& utf8) { return PositionScanner(utf8).scan(); }

int syntaxErrorLine(const QString& source, QString* why) {
  const QByteArray utf8 = source.toUtf8();
  QJsonParseError error;
  QJsonDocument::fromJson(utf8, &error);
  if (error.error == QJsonParseError::NoError) return 0;
  if (why) *why = error.errorString();
  return lineOfOffset(utf8, error.offset);
}

QString fieldErrorText(const QString& engineMessage) {
  // "source: a: source: b" splits into "source: a" and "b"; the first part then loses its prefix
  // and the result is "a: b".
  QStringList parts = engineMessage.split(QStringLiteral(": ") + enginePrefix);
  if (!parts.isEmpty() && parts.first().startsWith(enginePrefix)) parts.first().remove(0, enginePrefix.size());
  return parts.join(QStringLiteral(": "));
}

}  // namespace content::recordsource
