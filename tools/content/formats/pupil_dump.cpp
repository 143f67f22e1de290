/*
 * Turns a pupil's binary files into readable text, one line per field, using the programs' own
 * readers and deciphering. Each public function runs its work inside guarded, which turns a broken
 * record into an error message, and starts with a line that compares the file's size with the size
 * of the record in it. Stored texts pass through shown before they are printed, and passwords are
 * reported only by the form they are stored in. Values are printed as stored, apart from the file
 * pairs and the reader's data, which are deciphered first.
 */
#include "tools/content/formats/pupil_dump.h"

#include <QLocale>
#include <utility>

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/tuote.h"
#include "platform/files/records.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

#include <QDateTime>

namespace content {

namespace {

// A text from an untrusted file, with control characters made visible.
QString shown(const QString& text) {
  QString out;
  for (QChar c : text) {
    // Covers both control ranges, 0x00 to 0x1F and 0x7F to 0x9F. A tab becomes \x09, and a line
    // break inside a field becomes \x0a instead of starting what would look like a new field.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

// The kind of the stored form only: neither a password nor its form is shown.
QString passwordField(const QString& stored) {
  // A value in neither known form may be a password as typed, so the last answer says only that it
  // is not shown.
  if (mKirjautuminen::On_vanha_salasanan_muoto(stored))
    return QStringLiteral("(older one-way form: the next login rewrites it)");
  return mKirjautuminen::On_salasanan_muoto(stored) ? QStringLiteral("(one-way form)") : QStringLiteral("(not shown)");
}

QString flag(std::int16_t value) {
  // Booleans are stored as 16-bit numbers with -1 for True. Any other nonzero value is kept
  // visible: 1 gives "1 (not a Boolean)".
  const char* word = value == 0 ? "False" : value == -1 ? "True" : "not a Boolean";
  return QStringLiteral("%1 (%2)").arg(value).arg(QLatin1String(word));
}

QString trailer(const QString& what, qsizetype total, qsizetype record) {
  // The last number is what follows the record: a file of 14 bytes with a 14-byte record gives 0,
  // and a larger number means extra bytes at the end.
  return QStringLiteral("%1, %2 bytes: record %3, after it %4\n").arg(what).arg(total).arg(record).arg(total - record);
}

QString pairLine(const Tiedostopari& pair) {
  // Only a pair with both parts empty counts as empty; a half-filled one is printed and then
  // judged by the programs' own rule.
  if (pair.Tiedosto.isEmpty() && pair.Kansio.isEmpty()) return QStringLiteral("(empty)");
  QString line = QStringLiteral("Tiedosto = %1, Kansio = %2").arg(shown(pair.Tiedosto), shown(pair.Kansio));
  if (!mKirjautuminen::Merkintä_kelpaa(pair)) line += QStringLiteral(" (not a plain entry: the programs refuse it)");
  return line;
}

template <class T>
QString number(T v) {
  // Floating-point values get the fewest digits that still read back as the same number, so 0.1 is
  // printed as 0.1 and 0.0 as 0.
  if constexpr (std::is_floating_point_v<T>)
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
  else
    return QString::number(v);
}

template <class List>
QString listLine(const char* name, const List& list) {
  // Prints every element from index 0, with the count in brackets. An empty list says "(none)", so
  // that the line does not just stop after the equals sign.
  QStringList values;
  for (const auto& v : list) values << number(v);
  return QStringLiteral("%1 (%2) = %3\n")
      .arg(QString::fromUtf8(name))
      .arg(list.size())
      .arg(list.empty() ? QStringLiteral("(none)") : values.join(QLatin1Char(' ')));
}

// Index 0 of the group and section arrays is never stored.
template <class T, std::size_t N>
QString fromOneLine(const char* name, const std::array<T, N>& values) {
  QStringList out;
  // Starts at 1 and names the range in the label: an array of 21 elements is printed as "(1..20)"
  // with 20 values.
  for (std::size_t i = 1; i < N; ++i) out << number(values[i]);
  return QStringLiteral("%1 (1..%2) = %3\n").arg(QString::fromUtf8(name)).arg(N - 1).arg(out.join(QLatin1Char(' ')));
}

QString settingsBlock(const Asetuslohko& a) {
  // A new settings field has to be added here by hand to appear in the dump. Text fields go
  // through shown and the rest through number.
  const std::pair<const char*, QString> fields[] = {
      {"Painikevihjeet", number(a.Painikevihjeet)},
      {"Vaalennetut_taustat", number(a.Vaalennetut_taustat)},
      {"Tekstisarake_vasemmalla", number(a.Tekstisarake_vasemmalla)},
      {"Aukkojen_numerointi", number(a.Aukkojen_numerointi)},
      {"Vihje_keskellä", number(a.Vihje_keskellä)},
      {"Äänet_käytössä", number(a.Äänet_käytössä)},
      {"Palauteäänet", number(a.Palauteäänet)},
      {"Kuuntele_vastaus", number(a.Kuuntele_vastaus)},
      {"Kuuntele_konteksti", number(a.Kuuntele_konteksti)},
      {"Valikon_sijoitus", number(a.Valikon_sijoitus)},
      {"Valikon_sulkeutuminen", number(a.Valikon_sulkeutuminen)},
      {"Tilarivi", number(a.Tilarivi)},
      {"Tuloksen_esitystapa", number(a.Tuloksen_esitystapa)},
      {"Arvosteluasteikon_nimi", shown(a.Arvosteluasteikon_nimi)},
      {"Valikkotyylin_nimi", shown(a.Valikkotyylin_nimi)},
      {"Valikon_fonttikoko", number(a.Valikon_fonttikoko)},
      {"Rivien_numerointi", number(a.Rivien_numerointi)},
      {"Rivien_liukuvärjäys", number(a.Rivien_liukuvärjäys)},
      {"Valikkotausta", shown(a.Valikkotausta)},
  };
  QString out = QStringLiteral("Asetukset:\n");
  // Both places are filled by one arg call, so a "%1" inside a stored text is printed as it is and
  // not taken for a place to fill.
  for (const auto& [name, value] : fields) out += QStringLiteral("  %1 = %2\n").arg(QString::fromUtf8(name), value);
  return out;
}

template <class Dump>
std::optional<QString> guarded(QString* error, Dump dump) {
  // Gives the code below a valid target when the caller passes no error pointer, so the handler
  // can write its message without a check.
  QString ignored;
  if (!error) error = &ignored;
  // Only a record format error becomes a message and an empty result; other exceptions go on to
  // the caller.
  try {
    return dump();
  } catch (const platform::RecordFormatError& e) {
    *error = QStringLiteral("not a whole record: %1").arg(QString::fromUtf8(e.what()));
    return std::nullopt;
  }
}

}  // namespace

// The record size comes from writing the parsed record back and measuring it, which has to happen
// while t is still as it was read.
std::optional<QString> dumpPupilRecord(const QByteArray& bytes, QString* error) {
  return guarded(error, [&] {
    KäyttäjäTietue t = mKirjautuminen::Lue_käyttäjätietue(bytes);
    QString out =
        trailer(QStringLiteral("pupil record"), bytes.size(), mKirjautuminen::Käyttäjätietueen_tavut(t).size());
    // Before the first save the record holds the name and password as typed.
    const bool scrambled = t.Tunnukset_sotkettu != 0;
    const QString nameForm = scrambled ? QStringLiteral("scramble") : QStringLiteral("as typed");
    out += QStringLiteral("Käyttäjänimi = %1 (%2)\n").arg(shown(t.Käyttäjänimi), nameForm);
    out += QStringLiteral("Salasana = %1\n").arg(scrambled ? passwordField(t.Salasana) : QStringLiteral("(not shown)"));
    out += QStringLiteral("Tiedostoparit_salattu = %1\n").arg(flag(t.Tiedostoparit_salattu));
    out += QStringLiteral("Tunnukset_sotkettu = %1\n").arg(flag(t.Tunnukset_sotkettu));
    // Deciphers the pairs inside t itself, so it must come after the size and the flags above,
    // which describe the record as stored.
    mKirjautuminen::Pura_tiedostoparit(t);
    out += QStringLiteral("Kirjatiedostot (deciphered):\n");
    // The textbook slots and the notebook columns below number the languages differently: French
    // is 1 here and 3 there, so the two tables cannot be shared.
    const char* textbookSlots[] = {"englanti", "ranska", "ruotsi", "saksa"};
    for (int i = 0; i < 4; ++i)
      out += QStringLiteral("  %1 %2: %3\n").arg(i).arg(QLatin1String(textbookSlots[i]), pairLine(t.Kirjatiedostot[i]));
    out += QStringLiteral("Vihkotiedostot (deciphered; book 0 is the look file):\n");
    const char* columns[] = {"englanti", "ruotsi", "saksa", "ranska"};
    // Books are the outer loop, so the four look files come first, then book 1 in every language,
    // and so on.
    for (int book = 0; book < 4; ++book)
      for (int column = 0; column < 4; ++column)
        out += QStringLiteral("  %1 %2: %3\n")
                   .arg(QLatin1String(columns[column]))
                   .arg(book)
                   .arg(pairLine(t.Vihkotiedosto(column, book)));
    return out;
  });
}

// Here the reader's position after parsing gives the record size directly, with no need to write
// the record back.
std::optional<QString> dumpResultsFile(const QByteArray& bytes, QString* error) {
  return guarded(error, [&] {
    platform::RecordReader reader(bytes);
    const OppilastuloksetTietue t = Oppilastulostiedosto::Lue(reader);
    QString out = trailer(QStringLiteral("results file"), bytes.size(), reader.position());
    out += QStringLiteral("Nimi = %1\n").arg(shown(t.Nimi));
    out += QStringLiteral("Tulokset_varalla = %1\n").arg(shown(t.Tulokset_varalla));
    out += QStringLiteral("Salasana = %1\n").arg(passwordField(t.Salasana));
    out += QStringLiteral("Luontipäivä = %1\n").arg(shown(t.Luontipäivä));
    out += QStringLiteral("Tallennuspäivä = %1\n").arg(shown(t.Tallennuspäivä));
    out += QStringLiteral("Istuntoja = %1\n").arg(t.Istuntoja);
    out += QStringLiteral("Käyttöpäivät = %1\n").arg(t.Käyttöpäivät);
    out += QStringLiteral("Käyttötunnit = %1\n").arg(t.Käyttötunnit);
    out += QStringLiteral("Käyttöminuutit = %1\n").arg(t.Käyttöminuutit);
    out += QStringLiteral("Apukerrat = %1\n").arg(t.Apukerrat);
    out += QStringLiteral("Sanakirjakerrat = %1\n").arg(t.Sanakirjakerrat);
    out += settingsBlock(t.Asetukset);
    out += listLine("Aiheen_tapahtumat", t.Aiheen_tapahtumat);
    out += listLine("Aiheen_virheet", t.Aiheen_virheet);
    out += listLine("Harjoitustulokset", t.Harjoitustulokset);
    out += listLine("Suorituskerrat", t.Suorituskerrat);
    out += fromOneLine("Ryhmäkeskiarvot", t.Ryhmäkeskiarvot);
    out += fromOneLine("Ryhmän_suoritukset", t.Ryhmän_suoritukset);
    out += fromOneLine("Ryhmän_virheet", t.Ryhmän_virheet);
    out += fromOneLine("Ryhmän_tapahtumat", t.Ryhmän_tapahtumat);
    // This depends on the product the program is currently set to, not on the bytes, so the caller
    // has to set the product first to get these two fields.
    if (mTuote::On_lindro()) {
      out += QStringLiteral("Luokka = %1\n").arg(t.Luokka);
      out += fromOneLine("Jakson_tehdyt", t.Jakson_tehdyt);
    }
    return out;
  });
}

// The size is again that of the record written back; the look file holds no password and needs no
// deciphering.
std::optional<QString> dumpLookFile(const QByteArray& bytes, QString* error) {
  return guarded(error, [&] {
    const OlemusTietue o = Olemustiedosto::Lue(bytes);
    QString out = trailer(QStringLiteral("look file"), bytes.size(), Olemustiedosto::Kirjoita(o).size());
    out += QStringLiteral("Painikepalkin_olemus = %1\n").arg(shown(o.Painikepalkin_olemus));
    out += QStringLiteral("Teema = %1\n").arg(shown(o.Teema));
    out += QStringLiteral("Vaalennus = %1\n").arg(o.Vaalennus);
    out += QStringLiteral("Olemus_varalla = %1\n").arg(o.Olemus_varalla);
    out += QStringLiteral("Valikkotausta = %1\n").arg(shown(o.Valikkotausta));
    return out;
  });
}

// Two copies are kept: stored stays as read, for measuring the record by writing it back, and t is
// deciphered in place for printing.
std::optional<QString> dumpReaderFile(const QByteArray& bytes, QString* error) {
  return guarded(error, [&] {
    const LukijaTiedotTietue stored = LukijaTiedot_tiedosto::Lue(bytes);
    LukijaTiedotTietue t = stored;
    Module2::Pura_käyttäjätiedot(t);
    QString out = trailer(QStringLiteral("reader data"), bytes.size(), LukijaTiedot_tiedosto::Tavut(stored).size());
    out += QStringLiteral("Olemus = %1, Olemustiedosto = %2\n").arg(shown(t.Olemus), shown(t.Olemustiedosto));
    // The time is stored as a number; it is printed both as an ISO date and as the raw value, so
    // that nothing is lost in the conversion.
    out += QStringLiteral("Tallennusaika = %1 (%2)\n")
               .arg(Module2::Päiväysarvosta(t.Tallennusaika).toString(Qt::ISODate))
               .arg(number(t.Tallennusaika));
    // Sections by their place in the section list; element 0 holds nothing.
    int marked = 0;
    // The upper bound is itself a valid index, hence <=. The lower limit is at least 1 even when
    // the array starts at 0.
    for (int p = std::max(1, t.Merkinnät.Alaraja); p <= t.Merkinnät.Yläraja(); ++p) {
      const PykäläMerkinnät& m = t.Merkinnät[p];
      // The items are numbered from 1, so the upper bound is also their count; a negative bound is
      // counted as 0.
      const int notes = std::max(0, m.Muistilaput.Yläraja());
      const int colourings = std::max(0, m.Väritykset.Yläraja());
      // Sections with neither notes nor colourings are left out, and the count of the others
      // decides whether "(none)" is printed at the end.
      if (notes == 0 && colourings == 0) continue;
      ++marked;
      out += QStringLiteral("Merkinnät[%1]: Muistilaput %2, Väritykset %3\n").arg(p).arg(notes).arg(colourings);
      // Notes are listed with kind and text, while colourings are only counted. A negative upper
      // bound means the loop does not run at all.
      for (int n = 1; n <= m.Muistilaput.Yläraja(); ++n)
        out += QStringLiteral("  Muistilappu %1: Laji = %2, Teksti = %3\n")
                   .arg(n)
                   .arg(m.Muistilaput[n].Laji)
                   .arg(shown(m.Muistilaput[n].Teksti));
    }
    if (marked == 0) out += QStringLiteral("Merkinnät: (none)\n");
    // Gives only the number of nodes in the collection, with a negative upper bound shown as 0;
    // the nodes themselves are not listed.
    out += QStringLiteral("Kokoelma: %1 nodes\n").arg(std::max(0, t.Kokoelma.Yläraja()));
    return out;
  });
}

}  // namespace content
