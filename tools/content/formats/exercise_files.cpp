#include "tools/content/formats/exercise_files.h"

#include "engine/gapfill/Aukkotehtävä_lähde.h"
#include "engine/scoring/Harjoitustiedostot_lähde.h"
#include "platform/files/records.h"
#include "tools/content/formats/record_source.h"
#include "tools/content/formats/text_encoding.h"

#include <QSet>
#include <QStringList>
#include <exception>
#include <type_traits>

namespace content {

namespace {

const QString separator = QStringLiteral(" | ");

struct FieldNames {
  QStringList names;
  template <class T>
  void operator()(const char* name, T&) {
    names << QString::fromUtf8(name);
  }
};

struct RowWriter {
  QStringList columns;
  QString problem;
  template <class T>
  void operator()(const char* name, T& field) {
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
  if (const int line = recordsource::syntaxErrorLine(source, &why)) {
    *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return std::nullopt;
  }
  if (auto stored = toStoredText(source, &why); !stored) {
    *error = why;  // a character the files cannot hold, with its line
    return std::nullopt;
  }
  try {
    return convert(source);
  } catch (const platform::RecordFormatError& e) {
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

std::optional<QByteArray> compileCourseTable(const QString& source, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const int fieldCount = static_cast<int>(courseFieldNames().size());
  std::vector<HarjoitusKohtaTietue> entries;
  QHash<std::int16_t, int> lineOfNumber;
  const QStringList lines = source.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const auto fail = [&](const QString& why) {
      *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
      return std::nullopt;
    };
    QString why;
    if (!toStoredText(line, &why)) return fail(why.mid(why.indexOf(QStringLiteral(": ")) + 2));
    const QStringList columns = line.split(QLatin1Char('|'));
    if (columns.size() != fieldCount)
      return fail(QStringLiteral("%1 fields; an entry has %2").arg(columns.size()).arg(fieldCount));
    HarjoitusKohtaTietue entry;
    RowReader reader{columns, 0, {}};
    Kentät(reader, entry);
    if (!reader.problem.isEmpty()) return fail(reader.problem);
    if (!entries.empty()) {
      if (!levelCodes.contains(entry.Tasokoodi))
        return fail(QStringLiteral("level code \"%1\" is none of A, AK, KA, K, KE, EK, E").arg(entry.Tasokoodi));
      if (lineOfNumber.contains(entry.Numero))
        return fail(QStringLiteral("exercise %1 is also on line %2").arg(entry.Numero).arg(lineOfNumber.value(entry.Numero)));
      lineOfNumber.insert(entry.Numero, i + 1);
    }
    entries.push_back(entry);
  }
  if (entries.empty()) {
    *error = QStringLiteral("no entries; the table needs at least entry 0");
    return std::nullopt;
  }
  try {
    return Kurssitaulutiedosto::Kirjoita(entries);
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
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
    RowWriter writer;
    Kentät(writer, entries[i]);
    if (!writer.problem.isEmpty()) {
      *error = QStringLiteral("entry %1: %2").arg(i).arg(writer.problem);
      return std::nullopt;
    }
    out += writer.columns.join(separator) + QLatin1Char('\n');
  }
  return out;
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
        basAukko::Pura_tehtävän_salaus(t);
        return recordsource::tidySource(t);
      },
      error ? error : &ignored);
}

}  // namespace content
