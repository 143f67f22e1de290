#pragma once
// The JSON sources of the engine's record files (course-table entries,
// exercise sets, gap-fill records) in the tool's tidy form: the engine's own
// field lists and value forms (engine/gapfill/Tietuelähde.h, Muoto::Siisti),
// where a field that holds its default is left out, as the engine's source
// reader fills it in again. So a dump shows what a source author wrote, not the
// dozens of empty fields of a gap-fill item; keys come in alphabetical order
// (JSON objects are written sorted), indented by four spaces.
#include "engine/gapfill/Tietuelähde.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace content::recordsource {

template <class T>
QString tidySource(const T& value) {
  return Tietuelähde::Lähteeksi<Tietuelähde::Muoto::Siisti>(value);
}

// The line (from 1) of a JSON syntax error, or 0 when the text parses.
int syntaxErrorLine(const QString& source, QString* why);

// Where in a JSON source the engine's reader refused it. The reader names
// the fields on its way down but not the list elements, so the faulty node
// is found by trying the reader on each node from the top, going down into
// the child that fails until no child does; its line is the line of its key
// (or, for a list element, of its value).
QString fieldErrorText(const QString& engineMessage);  // without "source: " repeats

// Offsets of the values (object members: of their keys) by path, "/"
// between the keys and element indexes; "" is the whole document.
QHash<QString, qsizetype> jsonPositions(const QByteArray& utf8);
int lineOfOffset(const QByteArray& utf8, qsizetype offset);

template <class T>
bool readsWhole(const QJsonValue& v) {
  try {
    T x{};
    Tietuelähde::Lue(v, x);
    return true;
  } catch (const Tietuelähde::RecordFormatError&) {
    return false;
  }
}

template <class T>
struct Typed {};

template <class T>
QString faultyPath(const QJsonValue& v, const QString& path, Typed<T>);

// The children of a node by the type it should read as.
template <class T>
QString faultyChild(const QJsonValue&, const QString&, Typed<T>) {
  return {};
}

template <class T>
QString faultyElements(const QJsonValue& v, const QString& path) {
  if (!v.isArray()) return {};
  const QJsonArray a = v.toArray();
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!readsWhole<T>(a[i])) return faultyPath(a[i], path + QLatin1Char('/') + QString::number(i), Typed<T>{});
  return {};
}

template <class T, std::size_t N>
QString faultyChild(const QJsonValue& v, const QString& path, Typed<std::array<T, N>>) {
  return faultyElements<T>(v, path);
}
template <class T>
QString faultyChild(const QJsonValue& v, const QString& path, Typed<std::vector<T>>) {
  return faultyElements<T>(v, path);
}
template <class T>
QString faultyChild(const QJsonValue& v, const QString& path, Typed<Tietuetaulukko<T>>) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return {};
  } else {
    if (!v.isObject()) return {};
    return faultyElements<T>(v.toObject().value(QStringLiteral("alkiot")), path + QStringLiteral("/alkiot"));
  }
}

struct FaultyField {
  const QJsonObject& object;
  const QString& path;
  QString found;
  template <class F>
  void operator()(const char* name, F&) {
    const QString key = QString::fromUtf8(name);
    if (!found.isEmpty() || !object.contains(key) || readsWhole<F>(object.value(key))) return;
    found = faultyPath(object.value(key), path + QLatin1Char('/') + key, Typed<F>{});
  }
};

template <class T>
QString faultyRecord(const QJsonValue& v, const QString& path) {
  if (!v.isObject()) return {};
  const QJsonObject o = v.toObject();
  T record{};
  FaultyField f{o, path, {}};
  Kentät(f, record);
  return f.found;
}

template <class T>
QString faultyPath(const QJsonValue& v, const QString& path, Typed<T> t) {
  QString deeper;
  if constexpr (std::is_class_v<T> && !std::is_same_v<T, QString> && !std::is_same_v<T, QByteArray>) {
    deeper = faultyChild(v, path, t);
    if constexpr (requires(FaultyField & f, T & x) { Kentät(f, x); }) {
      if (deeper.isEmpty()) deeper = faultyRecord<T>(v, path);
    }
  }
  return deeper.isEmpty() ? path : deeper;
}

// The line (from 1) of the node of a source that the engine's reader of T
// refuses; 0 when it cannot be told.
template <class T>
int faultyLine(const QString& source, const QString& engineMessage) {
  const QByteArray utf8 = source.toUtf8();
  const QJsonDocument d = QJsonDocument::fromJson(utf8);
  if (d.isNull()) return 0;
  const QJsonValue root = d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
  if (readsWhole<T>(root)) return 0;  // refused after the reading, not for a place in the text
  QString path = faultyPath(root, QString(), Typed<T>{});
  // An unknown field is refused by the record that holds it.
  const QString unknown = QStringLiteral("unknown field ");
  const qsizetype at = engineMessage.lastIndexOf(unknown);
  if (at >= 0) path += QLatin1Char('/') + engineMessage.mid(at + unknown.size());
  const QHash<QString, qsizetype> positions = jsonPositions(utf8);
  for (;;) {
    if (positions.contains(path)) return lineOfOffset(utf8, positions.value(path));
    if (path.isEmpty()) return 0;
    path.truncate(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 0));
  }
}

}  // namespace content::recordsource
