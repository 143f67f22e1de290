/*
 * Reads the text of one pupil into a PupilSource, or refuses it with a single reason. Each line
 * passes the checks common to all keys first (an equals sign, a known key, no repetition, storable
 * characters) and then the rule of its own key, with book lines going through parseBook. The first
 * fault ends the reading. Whether the required keys were there can only be told after the last
 * line.
 */
#include "tools/content/formats/pupil_source.h"
#include "tools/content/formats/lines_file.h"

#include <QDate>
#include <QSet>

#include "engine/login/mKirjautuminen.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace content {

namespace {

// The login window's name field takes 45 characters and typed passwords
// have at most 15; a longer source text could never be typed at the login.
constexpr int maxNameLength = 45;
constexpr int maxPasswordLength = 15;

// In lower case, because keys are lowered before the lookup. A key added here also needs a branch
// in parsePupilSource, otherwise its line is accepted and its value dropped without a word.
const QStringList knownKeys{QStringLiteral("nimi"),  QStringLiteral("salasana"),      QStringLiteral("kirja"),
                            QStringLiteral("luotu"), QStringLiteral("harjoituksia"),  QStringLiteral("painikepalkki"),
                            QStringLiteral("teema"), QStringLiteral("valikkotausta"), QStringLiteral("vaalennus")};

// The files hold cp1252 bytes; a character outside it would be stored as '?'.
bool fitsCp1252(const QString& text) {
  // Only the ok flag matters here; the converted byte is thrown away. An empty text fits.
  for (QChar c : text) {
    bool ok = false;
    platform::charToCp1252(c, &ok);
    if (!ok) return false;
  }
  return true;
}

// On refusal the reason goes to *why, which must not be null. The caller adds the line number.
std::optional<PupilBook> parseBook(const QString& value, QString* why) {
  // Runs of spaces count as one, so "englanti   1" still gives two parts.
  const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.size() != 2) {
    *why = QStringLiteral("\"kirja\" takes a language and a book number, e.g. \"ruotsi 3\"");
    return std::nullopt;
  }
  PupilBook b;
  // The word is passed on as written; a negative column means that the language is unknown.
  b.column = mKirjautuminen::Kielen_sarake(parts[0]);
  if (b.column < 0) {
    *why = QStringLiteral("unknown language \"%1\" (englanti, ruotsi, saksa or ranska)").arg(parts[0]);
    return std::nullopt;
  }
  bool ok = false;
  b.book = parts[1].toInt(&ok);
  // Book 0 is the row of the language's look file: results under it would
  // share that file and overwrite each other at every save.
  if (!ok || b.book < 1 || b.book > 3) {
    *why = QStringLiteral("book \"%1\" is not 1, 2 or 3").arg(parts[1]);
    return std::nullopt;
  }
  return b;
}

}  // namespace

// A null error is allowed. On success *error is left as it was, so callers should go by the
// returned optional.
std::optional<PupilSource> parsePupilSource(const QString& text, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  PupilSource pupil;
  pupil.olemus.Vaalennus = 1;  // as the defaults of the settings block
  // Holds the keys met, not their values: that is how "salasana =" with nothing after it still
  // counts as given.
  QSet<QString> seen;
  for (const SourceLine& sourceLine : trimmedSourceLines(text)) {
    const QString& line = sourceLine.text;
    // The reason is filled in last, so a "%1" inside quoted source text is not taken for a place
    // to fill.
    const auto fail = [&](const QString& why) {
      *error = QStringLiteral("line %1: %2").arg(sourceLine.number).arg(why);
      return std::nullopt;
    };
    // Only the first "=" divides the line: "salasana = a=b" gives the password "a=b". Blanks
    // around the value are lost, those inside it stay.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // The line is not quoted, since it may be a password line that lacks its "=".
    if (eq < 0) return fail(QStringLiteral("expected \"key = value\""));
    const QString key = line.left(eq).trimmed().toLower();
    const QString value = line.mid(eq + 1).trimmed();
    if (!knownKeys.contains(key)) return fail(QStringLiteral("unknown key \"%1\"").arg(key));
    // "kirja" may be repeated; its duplicates are found further down, after parsing.
    if (key != QLatin1String("kirja") && seen.contains(key)) return fail(QStringLiteral("\"%1\" given twice").arg(key));
    seen.insert(key);
    // Done before the branches so that it covers the value of every key. The value is not quoted,
    // as it may be the password.
    if (!fitsCp1252(value)) return fail(QStringLiteral("a character that the files cannot hold"));

    if (key == QLatin1String("nimi")) {
      if (value.isEmpty()) return fail(QStringLiteral("empty name"));
      if (value.size() > maxNameLength)
        return fail(QStringLiteral("name longer than %1 characters").arg(maxNameLength));
      try {
        // Called only to see whether it throws. writePupilFiles needs this code for its file
        // names, and here the refusal can still name the line.
        mKirjautuminen::Laske_Tunnusluku(value);
      } catch (const platform::RuntimeError&) {
        return fail(QStringLiteral("no name code can be formed of \"%1\"").arg(value));
      }
      pupil.nimi = value;
    } else if (key == QLatin1String("salasana")) {
      if (value.size() > maxPasswordLength)
        return fail(QStringLiteral("password longer than %1 characters").arg(maxPasswordLength));
      pupil.salasana = value;
    } else if (key == QLatin1String("kirja")) {
      QString why;
      auto book = parseBook(value, &why);
      if (!book) return fail(why);
      // Compares the parsed pairs and not the text, so "ruotsi 1" and "RUOTSI 1" are the same
      // book.
      for (const PupilBook& b : pupil.books)
        if (b == *book) return fail(QStringLiteral("book \"%1\" given twice").arg(value));
      pupil.books.push_back(*book);
    } else if (key == QLatin1String("luotu")) {
      // A real calendar day is required: 31.02.2026 has the right shape but is refused. The text
      // is stored as written.
      if (!QDate::fromString(value, QStringLiteral("dd.MM.yyyy")).isValid())
        return fail(QStringLiteral("\"%1\" is not a date DD.MM.YYYY").arg(value));
      pupil.luotu = value;
    } else if (key == QLatin1String("harjoituksia")) {
      bool ok = false;
      const int n = value.toInt(&ok);
      // The upper limit is the largest 16-bit value, so the cast below loses nothing. With 40,
      // writePupilFiles makes arrays of 41 elements, indexes 0 to 40.
      if (!ok || n < 0 || n > 32767)
        return fail(QStringLiteral("\"%1\" is not an exercise number 0..32767").arg(value));
      pupil.harjoituksia = static_cast<std::int16_t>(n);
    } else if (key == QLatin1String("vaalennus")) {
      // Compared as text, so "01" is refused and the conversion below cannot fail.
      if (value != QLatin1String("0") && value != QLatin1String("1"))
        return fail(QStringLiteral("\"vaalennus\" is 0 or 1"));
      pupil.olemus.Vaalennus = static_cast<std::int16_t>(value.toInt());
    } else if (key == QLatin1String("painikepalkki")) {
      pupil.olemus.Painikepalkin_olemus = value;
    } else if (key == QLatin1String("teema")) {
      pupil.olemus.Teema = value;
    } else if (key == QLatin1String("valikkotausta")) {
      pupil.olemus.Valikkotausta = value;
    }
  }
  // No single line is at fault here, so the message carries no line number.
  if (!seen.contains(QStringLiteral("nimi"))) {
    *error = QStringLiteral("no \"nimi\"");
    return std::nullopt;
  }
  if (!seen.contains(QStringLiteral("salasana"))) {
    *error = QStringLiteral("no \"salasana\" (an empty one is written \"salasana =\")");
    return std::nullopt;
  }
  return pupil;
}

}  // namespace content
