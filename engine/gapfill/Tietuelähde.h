/*
 * Turns records into JSON text and back by recursion over overloads chosen by type. Going out,
 * Arvo builds a JSON value, and for a record it passes a collecting visitor to Kentät. Coming in,
 * Lue does the reverse with Purkaja as the visitor, filling fresh defaults and replacing the
 * target only once everything below it has been read. Errors are exceptions that gain a field name
 * at each record level on their way up. A new record type needs a default constructor and a Kentät
 * that argument-dependent lookup can find.
 */
#pragma once
// Records as editable source text (JSON) for the content tool: one field
// list per record type, `Kentät(v, tietue)` (engine/gapfill/Tietueen_kentät.h),
// serves both directions. Texts are the plain texts; reserved byte blocks
// are hexadecimal; a dynamic array is null when it was never dimensioned,
// else {"alaraja", "alkiot"}.
// Reading is strict: a wrong type, a number out of range, a block of the
// wrong size or an unknown field throws platform::RecordFormatError naming
// the field; a field left out keeps its default.
#include "engine/gapfill/Tietuetaulukko.h"

#include "platform/text/cp1252.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Tietuelähde {

using platform::RecordFormatError;

// ---- to source -----------------------------------------------------------

// Täysi writes every field, the form the engine reads back. Siisti (the
// content tool's dumps) leaves out what the reader fills in again: a field
// at its default, a lower bound 0, an empty element list.
enum class Muoto { Täysi, Siisti };

// Members, so that each overload sees all the others without declarations
// ahead.
template <Muoto M>
struct Lähdemuoto {
  static QJsonValue Arvo(const QString& s) { return s; }
  static QJsonValue Arvo(std::int16_t v) { return v; }
  static QJsonValue Arvo(std::int32_t v) { return v; }
  static QJsonValue Arvo(std::uint8_t v) { return v; }
  // Widening to double is exact, so a finite value narrows back to the same float on reading.
  static QJsonValue Arvo(float v) { return static_cast<double>(v); }
  static QJsonValue Arvo(double v) { return v; }
  static QJsonValue Arvo(const QByteArray& b) { return QString::fromLatin1(b.toHex()); }

  template <class T, std::size_t N>
  static QJsonValue Arvo(const std::array<T, N>& a) {
    return Lista(a);
  }
  template <class T>
  static QJsonValue Arvo(const std::vector<T>& v) {
    return Lista(v);
  }

  template <class T>
  static QJsonValue Arvo(const Tietuetaulukko<T>& t) {
    // Null marks an array never dimensioned; a dimensioned one is an object even when it has no
    // elements, and reading tells them apart by this.
    if (!t.Mitoitettu) return QJsonValue::Null;
    QJsonObject o = Alarajalla(t.Alaraja);
    if (M == Muoto::Täysi || !t.Alkiot.empty()) o.insert(QStringLiteral("alkiot"), Arvo(t.Alkiot));
    return o;
  }

  // A byte array (a document) reads best as its cp1252 text.
  static QJsonValue Arvo(const Tietuetaulukko<std::uint8_t>& t) {
    if (!t.Mitoitettu) return QJsonValue::Null;
    const QByteArray b(reinterpret_cast<const char*>(t.Alkiot.data()), static_cast<qsizetype>(t.Alkiot.size()));
    QJsonObject o = Alarajalla(t.Alaraja);
    // Written in both forms, even when empty.
    o.insert(QStringLiteral("teksti"), platform::fromCp1252(b));
    return o;
  }

  // The fallback for types without a closer overload, that is, for records.
  template <class T>
  static QJsonValue Arvo(const T& tietue) {
    QJsonObject olio;
    QJsonObject oletukset;
    // The defaults are taken in the full form, and each field is compared in the full form as
    // well, so nested records are measured like with like. A RajaTietue with only Loppu set to 7
    // becomes {"Loppu": 7}.
    if constexpr (M == Muoto::Siisti) oletukset = Lähdemuoto<Muoto::Täysi>::Arvo(T{}).toObject();
    auto kokoa = [&](const char* nimi, const auto& kenttä) {
      const QString avain = QString::fromUtf8(nimi);
      if constexpr (M == Muoto::Siisti)
        if (Lähdemuoto<Muoto::Täysi>::Arvo(kenttä) == oletukset.value(avain)) return;
      olio.insert(avain, Arvo(kenttä));
    };
    // Kentät takes a non-const record because reading uses it too. The cast does no harm here, as
    // kokoa receives each field as const.
    Kentät(kokoa, const_cast<T&>(tietue));
    return olio;
  }

 private:
  template <class L>
  static QJsonValue Lista(const L& alkiot) {
    // No element is left out, even in the tidy form: a record at its defaults becomes {} and holds
    // its place, so later elements keep their index.
    QJsonArray j;
    for (const auto& x : alkiot) j.append(Arvo(x));
    return j;
  }
  static QJsonObject Alarajalla(std::int32_t alaraja) {
    QJsonObject o;
    if (M == Muoto::Täysi || alaraja != 0) o.insert(QStringLiteral("alaraja"), alaraja);
    return o;
  }
};

// ---- from source ---------------------------------------------------------

[[noreturn]] inline void Virhe(const QString& mikä) {
  throw RecordFormatError(QStringLiteral("source: %1").arg(mikä));
}

inline void Lue(const QJsonValue& v, QString& s) {
  if (!v.isString()) Virhe(QStringLiteral("a text expected"));
  s = v.toString();
}

// The checks come before the cast because converting an out-of-range double to an integer is
// undefined. For 16 bits, 40000 exceeds 32767, and 1.5 differs from its floor 1; both are refused.
// The limits of the types used here, up to 32 bits, are exact as doubles.
template <class T>
void Lue_kokonaisluku(const QJsonValue& v, T& x) {
  const double d = v.toDouble(std::nan(""));
  if (!v.isDouble() || d != std::floor(d) || d < double(std::numeric_limits<T>::min()) ||
      d > double(std::numeric_limits<T>::max()))
    Virhe(QStringLiteral("a whole number from %1 to %2 expected")
              .arg(std::numeric_limits<T>::min())
              .arg(std::numeric_limits<T>::max()));
  x = static_cast<T>(d);
}

inline void Lue(const QJsonValue& v, std::int16_t& x) { Lue_kokonaisluku(v, x); }
inline void Lue(const QJsonValue& v, std::int32_t& x) { Lue_kokonaisluku(v, x); }
inline void Lue(const QJsonValue& v, std::uint8_t& x) { Lue_kokonaisluku(v, x); }
inline void Lue(const QJsonValue& v, double& x) {
  if (!v.isDouble()) Virhe(QStringLiteral("a number expected"));
  x = v.toDouble();
}
// The double overload does the type check; only the narrowing is added.
inline void Lue(const QJsonValue& v, float& x) {
  double d = 0;
  Lue(v, d);
  x = static_cast<float>(d);
}
// A reserved block keeps the size it has by default.
inline void Lue(const QJsonValue& v, QByteArray& b) {
  if (!v.isString()) Virhe(QStringLiteral("hexadecimal bytes expected"));
  // fromHex skips characters that are not hexadecimal, so the result is turned back and compared:
  // "01 02" yields 0102, which differs from the input and is refused. Capital digits are accepted
  // through toLower.
  const QByteArray heksa = v.toString().toLatin1();
  const QByteArray uusi = QByteArray::fromHex(heksa);
  if (uusi.toHex() != heksa.toLower() || uusi.size() != b.size())
    Virhe(QStringLiteral("%1 bytes in hexadecimal expected").arg(b.size()));
  b = uusi;
}
// Declared ahead because these overloads call one another. For arguments such as a std::array of
// numbers, lookup at instantiation would not search this namespace, so only overloads declared
// before the calling template are found.
template <class T, std::size_t N>
void Lue(const QJsonValue& v, std::array<T, N>& a);
template <class T>
void Lue(const QJsonValue& v, std::vector<T>& lista);
template <class T>
void Lue(const QJsonValue& v, Tietuetaulukko<T>& t);
inline void Lue(const QJsonValue& v, Tietuetaulukko<std::uint8_t>& t);
template <class T>
void Lue(const QJsonValue& v, T& tietue);

// Visitor that fills a record from one JSON object. It holds a reference, so the object must
// outlive it. tunnettuja counts the keys that matched a field, from which the record reader sees
// whether unknown ones remain.
struct Purkaja {
  const QJsonObject& olio;
  int tunnettuja = 0;
  template <class T>
  void operator()(const char* nimi, T& kenttä) {
    const QString avain = QString::fromUtf8(nimi);
    const auto i = olio.constFind(avain);
    // Only an absent key keeps the default; a key that is present with null goes on to Lue.
    if (i == olio.constEnd()) return;
    ++tunnettuja;
    try {
      // Each level puts its own field name in front: a bad Numero inside Tiedot is first reported
      // with Numero, then with Tiedot before it.
      Lue(*i, kenttä);
    } catch (const RecordFormatError& e) {
      Virhe(avain + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
  }
};

template <class T, std::size_t N>
void Lue(const QJsonValue& v, std::array<T, N>& a) {
  // A fixed array needs its exact length; a shorter list is refused, not filled up.
  if (!v.isArray() || v.toArray().size() != static_cast<qsizetype>(N))
    Virhe(QStringLiteral("a list of %1 expected").arg(N));
  const QJsonArray j = v.toArray();
  for (std::size_t i = 0; i < N; ++i) Lue(j[static_cast<qsizetype>(i)], a[i]);
}

template <class T>
void Lue(const QJsonValue& v, std::vector<T>& lista) {
  if (!v.isArray()) Virhe(QStringLiteral("a list expected"));
  std::vector<T> uusi;
  for (const QJsonValue& x : v.toArray()) {
    // The element is created first with its defaults, because a reserved block inside it is
    // checked against its default size.
    uusi.emplace_back();
    Lue(x, uusi.back());
  }
  lista = std::move(uusi);
}

// Shared by both array readers; alkiot is the name of the content key, "alkiot" or "teksti". A key
// other than that or "alaraja" is refused, and a missing "alaraja" means 0, which the tidy form
// relies on.
inline std::int32_t Lue_alaraja(const QJsonObject& o, const QString& alkiot) {
  for (auto i = o.constBegin(); i != o.constEnd(); ++i)
    if (i.key() != QStringLiteral("alaraja") && i.key() != alkiot) Virhe(QStringLiteral("unknown field ") + i.key());
  std::int32_t alaraja = 0;
  if (o.contains(QStringLiteral("alaraja"))) Lue(o.value(QStringLiteral("alaraja")), alaraja);
  return alaraja;
}

// Run after the elements are read, since the check needs both the lower bound and the count. The
// count is passed in 64 bits so that it is not cut before the comparison.
template <class T>
void Tarkista_rajat(const Tietuetaulukko<T>& t) {
  if (!Tietuetaulukko<T>::Rajat_mahtuvat(t.Alaraja, static_cast<std::int64_t>(t.Alkiot.size())))
    Virhe(QStringLiteral("alaraja and the elements go beyond 32 bits"));
}

template <class T>
void Lue(const QJsonValue& v, Tietuetaulukko<T>& t) {
  // Null leaves this undimensioned. An empty object gives a dimensioned array with lower bound 0
  // and no elements, matching what the tidy form leaves out.
  Tietuetaulukko<T> uusi;
  if (!v.isNull()) {
    if (!v.isObject()) Virhe(QStringLiteral("null or {\"alaraja\", \"alkiot\"} expected"));
    const QJsonObject o = v.toObject();
    uusi.Mitoitettu = true;
    uusi.Alaraja = Lue_alaraja(o, QStringLiteral("alkiot"));
    Lue(o.value(QStringLiteral("alkiot")).isUndefined() ? QJsonValue(QJsonArray()) : o.value(QStringLiteral("alkiot")),
        uusi.Alkiot);
    Tarkista_rajat(uusi);
  }
  t = std::move(uusi);
}

// Counterpart of the byte array's Arvo: the content is one text under "teksti", not a list of
// numbers.
inline void Lue(const QJsonValue& v, Tietuetaulukko<std::uint8_t>& t) {
  Tietuetaulukko<std::uint8_t> uusi;
  if (!v.isNull()) {
    if (!v.isObject()) Virhe(QStringLiteral("null or {\"alaraja\", \"teksti\"} expected"));
    const QJsonObject o = v.toObject();
    uusi.Mitoitettu = true;
    uusi.Alaraja = Lue_alaraja(o, QStringLiteral("teksti"));
    QString teksti;
    if (o.contains(QStringLiteral("teksti"))) Lue(o.value(QStringLiteral("teksti")), teksti);
    // Each character is tested before the conversion, so that one without a cp1252 byte, such as
    // U+4E00, is refused and does not reach the stored document.
    bool kaikki = true;
    for (const QChar c : teksti) {
      platform::charToCp1252(c, &kaikki);
      if (!kaikki) Virhe(QStringLiteral("a character outside cp1252 in the text"));
    }
    const QByteArray b = platform::toCp1252(teksti);
    uusi.Alkiot.assign(b.begin(), b.end());
    Tarkista_rajat(uusi);
  }
  t = std::move(uusi);
}

template <class T>
void Lue(const QJsonValue& v, T& tietue) {
  if (!v.isObject()) Virhe(QStringLiteral("a record expected"));
  const QJsonObject o = v.toObject();
  // Starts from the type's defaults and not from the old contents of tietue, so fields left out do
  // not keep earlier values.
  T uusi{};
  Purkaja p{o};
  Kentät(p, uusi);
  // Keys in a JSON object are unique, so equal counts mean that each one matched a field.
  // Otherwise the full form, which lists all names even at their defaults, is built to find the
  // stranger: {"Tuntematon": 1} has 0 matches against size 1.
  if (p.tunnettuja != o.size()) {
    const QJsonObject nimet = Lähdemuoto<Muoto::Täysi>::Arvo(uusi).toObject();
    for (auto i = o.constBegin(); i != o.constEnd(); ++i)
      if (!nimet.contains(i.key())) Virhe(QStringLiteral("unknown field ") + i.key());
  }
  tietue = std::move(uusi);
}

// ---- whole documents -----------------------------------------------------

template <Muoto M = Muoto::Täysi, class T>
QString Lähteeksi(const T& arvo) {
  const QJsonValue v = Lähdemuoto<M>::Arvo(arvo);
  // A QJsonDocument is built from a list or an object, so the value is unpacked into one of the
  // two.
  const QJsonDocument d = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
  return QString::fromUtf8(d.toJson(QJsonDocument::Indented));
}

template <class T>
T Lähteestä(const QString& lähde) {
  QJsonParseError virhe;
  const QJsonDocument d = QJsonDocument::fromJson(lähde.toUtf8(), &virhe);
  // fromJson returns a null document when parsing fails, and virhe then holds the reason.
  if (d.isNull()) Virhe(QStringLiteral("not JSON: ") + virhe.errorString());
  T arvo{};
  Lue(d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object()), arvo);
  return arvo;
}

}  // namespace Tietuelähde
