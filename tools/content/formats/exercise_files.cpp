/*
 * Converts workbook exercise data between editable text and stored bytes, in both directions. For
 * course tables, readCourseLines checks a source line, lets RowReader fill an entry and hands it
 * to the caller's place function, while courseLine lets RowWriter turn an entry back into columns.
 * Both directions take the fields and their order from the engine's Kentät, so they stay in step.
 * Exercise sets and gap-fill records pass through compileJson and dumpRecord, which wrap the
 * engine's own conversions. Failures come back as nullopt with the reason in error.
 */
#include "tools/content/formats/exercise_files.h"

#include "engine/gapfill/Aukkotehtävä_lähde.h"
#include "engine/scoring/Harjoitustiedostot_lähde.h"
#include "platform/files/records.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/record_source.h"
#include "tools/content/formats/text_encoding.h"

#include <QSet>
#include <QStringList>
#include <exception>
#include <functional>
#include <type_traits>

namespace content {

namespace {

const QString separator = QStringLiteral(" | ");

// Visitor for Kentät that keeps names and ignores values, so the header line and the expected
// column count follow the record itself.
struct FieldNames {
  QStringList names;
  template <class T>
  void operator()(const char* name, T&) {
    names << QString::fromUtf8(name);
  }
};

// Visitor for Kentät that appends one column per field. A fault does not stop the visit and a
// later one replaces it, so problem must be tested before columns is used.
struct RowWriter {
  QStringList columns;
  QString problem;
  template <class T>
  void operator()(const char* name, T& field) {
    // A bar or line break would split the entry when read back, and outer blanks would be trimmed
    // away: "a|b" would return as two fields.
    if constexpr (std::is_same_v<T, QString>) {
      if (field.contains(QLatin1Char('|')) || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
          field != field.trimmed())
        problem = QStringLiteral("%1 \"%2\" does not fit a line of the source").arg(QString::fromUtf8(name), field);
      columns << field;
    } else {
      columns << QString::number(field);
    }
  }
};

// Visitor for Kentät that takes the next column for each field. It refers to the caller's list,
// which must outlive it. The first problem is kept while reading goes on, so test problem before
// using the entry.
struct RowReader {
  const QStringList& columns;
  int next = 0;
  QString problem;
  template <class T>
  void operator()(const char* name, T& field) {
    const QString text = columns.value(next++).trimmed();
    if constexpr (std::is_same_v<T, QString>) {
      field = text;
    } else {
      bool ok = false;
      const int value = text.toInt(&ok);
      // The limits are those of the field's own type: 40000 parses as an int but exceeds 32767, so
      // a 16-bit field reports it, as the cast below would change it. An empty column fails
      // through ok.
      if ((!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) && problem.isEmpty())
        problem = QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
                      .arg(QString::fromUtf8(name), text)
                      .arg(std::numeric_limits<T>::min())
                      .arg(std::numeric_limits<T>::max());
      field = static_cast<T>(value);
    }
  }
};

QStringList courseFieldNames() {
  FieldNames f;
  HarjoitusKohtaTietue t;
  Kentät(f, t);
  return f.names;
}

const QSet<QString> levelCodes{QStringLiteral("A"),  QStringLiteral("AK"), QStringLiteral("KA"), QStringLiteral("K"),
                               QStringLiteral("KE"), QStringLiteral("EK"), QStringLiteral("E")};

// A JSON source through the engine's reader and writer, with the line of a
// fault.
template <class Record, class Convert>
std::optional<QByteArray> compileJson(const QString& source, Convert convert, QString* error) {
  QString why;
  // Zero means no syntax error. Testing this first gives malformed JSON its line number before the
  // engine's reader sees the text.
  if (const int line = recordsource::syntaxErrorLine(source, &why)) {
    *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return std::nullopt;
  }
  // Only the success of this conversion matters; the bytes are dropped and convert starts again
  // from the source.
  if (auto stored = toStoredText(source, &why); !stored) {
    *error = why;  // a character the files cannot hold, with its line
    return std::nullopt;
  }
  try {
    return convert(source);
  } catch (const platform::RecordFormatError& e) {
    // The message names the field, which faultyLine then looks up in the source. If no line is
    // found, the error goes out without a line prefix.
    const QString message = QString::fromUtf8(e.what());
    const int line = recordsource::faultyLine<Record>(source, message);
    *error = (line > 0 ? QStringLiteral("line %1: ").arg(line) : QString()) + recordsource::fieldErrorText(message);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

template <class Read>
std::optional<QString> dumpRecord(const QByteArray& stored, Read read, QString* error) {
  try {
    return read(stored);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

}  // namespace

namespace {

// The lines of a course-table source: each line's columns after `lead`
// position columns read as an entry. `place` takes the position columns and
// the entry, and says what is wrong with them or nothing.
bool readCourseLines(const QString& source, int lead,
                     const std::function<QString(const QList<int>&, const HarjoitusKohtaTietue&, int)>& place, QString* error) {
  const int fieldCount = static_cast<int>(courseFieldNames().size());
  QHash<std::int16_t, int> lineOfNumber;
  bool first = true;
  for (const auto& [number, line] : sourceLines(source)) {
    // A copy of the line number: clang 14 cannot capture a structured binding.
    const auto fail = [&, number = number](const QString& why) {
      *error = QStringLiteral("line %1: %2").arg(number).arg(why);
      return false;
    };
    QString why;
    // Cuts off the text up to the first ": ", a position counted within this single line, because
    // fail puts the real source line in front.
    if (!toStoredText(line, &why)) return fail(why.mid(why.indexOf(QStringLiteral(": ")) + 2));
    // Empty parts are kept, so a line that ends in a bar still counts its empty last column.
    QStringList columns = line.split(QLatin1Char('|'));
    if (columns.size() != fieldCount + lead)
      return fail(QStringLiteral("%1 fields; an entry has %2").arg(columns.size()).arg(fieldCount + lead));
    QList<int> position;
    // Taking the positions off the front leaves only the entry's fields in columns, which
    // RowReader counts from 0.
    for (int c = 0; c < lead; ++c) {
      bool ok = false;
      position << columns.takeFirst().trimmed().toInt(&ok);
      if (!ok) return fail(QStringLiteral("position %1 is not a whole number").arg(c + 1));
    }
    HarjoitusKohtaTietue entry;
    RowReader reader{columns, 0, {}};
    Kentät(reader, entry);
    if (!reader.problem.isEmpty()) return fail(reader.problem);
    // Entry 0 of the counted table is the empty one before the exercises.
    if (!(lead == 0 && first)) {
      if (!levelCodes.contains(entry.Tasokoodi))
        return fail(QStringLiteral("level code \"%1\" is none of A, AK, KA, K, KE, EK, E").arg(entry.Tasokoodi));
      // Numbers must be unique across the whole source, also between cells. Entry 0 skips this, so
      // its number is not recorded.
      if (lineOfNumber.contains(entry.Numero))
        return fail(QStringLiteral("exercise %1 is also on line %2").arg(entry.Numero).arg(lineOfNumber.value(entry.Numero)));
      lineOfNumber.insert(entry.Numero, number);
    }
    first = false;
    // Runs last, so place sees only entries that passed the checks above. Entries placed before a
    // later line fails remain in the caller's list, which the callers then drop.
    if (const QString wrong = place(position, entry, number); !wrong.isEmpty()) return fail(wrong);
  }
  return true;
}

template <class Write>
std::optional<QByteArray> writeCourse(Write write, const std::vector<HarjoitusKohtaTietue>& entries, QString* error) {
  try {
    return write(entries);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

// One line of a dump: the position columns, then the entry's fields.
std::optional<QString> courseLine(const QStringList& position, const HarjoitusKohtaTietue& entry, const QString& name,
                                  QString* error) {
  RowWriter writer;
  writer.columns = position;
  // The visitor needs a mutable entry: with a const one T would be const QString, which is not the
  // type RowWriter tests for, and texts would take the number branch.
  HarjoitusKohtaTietue k = entry;
  Kentät(writer, k);
  if (!writer.problem.isEmpty()) {
    *error = QStringLiteral("%1: %2").arg(name, writer.problem);
    return std::nullopt;
  }
  return writer.columns.join(separator) + QLatin1Char('\n');
}

const QStringList cellColumns{QStringLiteral("kurssi"), QStringLiteral("jakso"), QStringLiteral("harjoitus")};

}  // namespace

std::optional<QByteArray> compileCourseTable(const QString& source, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<HarjoitusKohtaTietue> entries;
  // Append order decides the index: the first line that is not skipped becomes entry 0. Returning
  // an empty string means accepted.
  const auto add = [&](const QList<int>&, const HarjoitusKohtaTietue& entry, int) {
    entries.push_back(entry);
    return QString();
  };
  if (!readCourseLines(source, 0, add, error)) return std::nullopt;
  if (entries.empty()) {
    *error = QStringLiteral("no entries; the table needs at least entry 0");
    return std::nullopt;
  }
  return writeCourse(Kurssitaulutiedosto::Kirjoita, entries, error);
}

std::optional<QString> dumpCourseTable(const QByteArray& stored, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<HarjoitusKohtaTietue> entries;
  try {
    entries = Kurssitaulutiedosto::Lue(stored);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
    return std::nullopt;
  }
  QString out = QStringLiteral("# ") + courseFieldNames().join(separator) + QLatin1Char('\n');
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto line = courseLine({}, entries[i], QStringLiteral("entry %1").arg(i), error);
    if (!line) return std::nullopt;
    out += *line;
  }
  return out;
}

std::optional<QByteArray> compileCourseCells(const QString& source, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  using namespace Kurssitaulutiedosto;
  // Full size from the start, so place can store by cell index whatever the line order; cells
  // without a line stay blank.
  std::vector<HarjoitusKohtaTietue> entries(Lindron_kohtia);
  QHash<int, int> lineOfCell;
  const auto place = [&](const QList<int>& p, const HarjoitusKohtaTietue& entry, int line) {
    // This must precede the index calculation, whose result is used below as a subscript without
    // another check.
    if (p[0] < 1 || p[0] > 6 || p[1] < 1 || p[1] > 3 || p[2] < 1 || p[2] > 20)
      return QStringLiteral("no cell %1 | %2 | %3: courses 1-6, sections 1-3, exercises 1-20").arg(p[0]).arg(p[1]).arg(p[2]);
    const int cell = Lindron_kohta(p[0], p[1], p[2]);
    if (lineOfCell.contains(cell)) return QStringLiteral("the cell is also on line %1").arg(lineOfCell.value(cell));
    lineOfCell.insert(cell, line);
    entries[static_cast<std::size_t>(cell)] = entry;
    return QString();
  };
  // With three position columns the first line is not exempt as entry 0: it too needs a level code
  // and an unused number.
  if (!readCourseLines(source, 3, place, error)) return std::nullopt;
  return writeCourse(Kirjoita_lindron, entries, error);
}

std::optional<QString> dumpCourseCells(const QByteArray& stored, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<HarjoitusKohtaTietue> entries;
  try {
    entries = Kurssitaulutiedosto::Lue_lindron(stored);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
    return std::nullopt;
  }
  QString out = QStringLiteral("# ") + (cellColumns + courseFieldNames()).join(separator) + QLatin1Char('\n');
  for (int c = 1; c <= 6; ++c)
    for (int s = 1; s <= 3; ++s)
      for (int e = 1; e <= 20; ++e) {
        const HarjoitusKohtaTietue& k = entries[static_cast<std::size_t>(Kurssitaulutiedosto::Lindron_kohta(c, s, e))];
        // Blank cells are left out, since compileCourseCells fills cells it finds no line for with
        // the same blank entry.
        if (k == HarjoitusKohtaTietue{}) continue;
        auto line = courseLine({QString::number(c), QString::number(s), QString::number(e)}, k,
                               QStringLiteral("cell %1 | %2 | %3").arg(c).arg(s).arg(e), error);
        if (!line) return std::nullopt;
        out += *line;
      }
  return out;
}

std::optional<QString> dumpAnyCourseTable(const QByteArray& stored, QString* error) {
  QString counted, cells;
  // The counted form is tried first and wins if the bytes read as both. Separate messages let the
  // error give both reasons.
  if (auto text = dumpCourseTable(stored, &counted)) return text;
  if (auto text = dumpCourseCells(stored, &cells)) return text;
  if (error) *error = QStringLiteral("neither a counted table (%1) nor one of cells (%2)").arg(counted, cells);
  return std::nullopt;
}

std::optional<QByteArray> compileExerciseSet(const QString& source, QString* error) {
  QString ignored;
  return compileJson<HarjoitusTiedostoTietue>(source, [](const QString& s) { return Harjoitustiedosto::Lähteestä(s); }, error ? error : &ignored);
}

std::optional<QString> dumpExerciseSet(const QByteArray& stored, QString* error) {
  QString ignored;
  return dumpRecord(
      stored,
      [](const QByteArray& b) {
        HarjoitusTiedostoTietue h = Harjoitustiedosto::Lue(b);
        // Lue leaves the texts enciphered, so they are deciphered in place before tidySource turns
        // the record into readable JSON.
        Harjoitustiedosto::Pura(h);
        return recordsource::tidySource(h);
      },
      error ? error : &ignored);
}

std::optional<QByteArray> compileGapFill(const QString& source, QString* error) {
  QString ignored;
  return compileJson<AukkotehtäväTietue>(source, [](const QString& s) { return Aukkotehtävätiedosto::Lähteestä(s); },
                     error ? error : &ignored);
}

std::optional<QString> dumpGapFill(const QByteArray& stored, QString* error) {
  QString ignored;
  return dumpRecord(
      stored,
      [](const QByteArray& b) {
        AukkotehtäväTietue t = Aukkotehtävätiedosto::Lue(b);
        // Deciphering comes before tidySource because the source form holds plain texts.
        basAukko::Pura_tehtävän_salaus(t);
        return recordsource::tidySource(t);
      },
      error ? error : &ignored);
}

}  // namespace content
