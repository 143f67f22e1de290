// One word of the vocabulary file: its 13 columns in and out.
#include "vocabulary/startup/Luku.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/files/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace MODULE1 {

namespace {

// Column c (1..13) of a record; empty past a short record's end.
QString Sarake(const QString& tietue, int c) {
  // Bounds c - 1 and c are both read, so c must start at 1; the upper bound belongs to the next
  // column.
  return Poimi_kenttä(tietue, Sarakkeiden_rajat[c - 1], Sarakkeiden_rajat[c]);
}

int Leveys(int c) { return Sarakkeiden_rajat[c] - Sarakkeiden_rajat[c - 1]; }

// The code is the letter's place in the list plus one: S gives 1, V 2, X 5. Sanatietueen_teksti
// turns the code back with its own list, so the two must keep the same order. A blank, a lower
// case letter or more than one character gives Ei.
std::int16_t Sanaluokka_kirjaimesta(const QString& kirjain) {
  static const QString kirjaimet = QStringLiteral("SVADX");
  if (kirjain.size() != 1) return Sanaluokka::Ei;
  const qsizetype i = kirjaimet.indexOf(kirjain.at(0));  // upper case only
  return i < 0 ? Sanaluokka::Ei : static_cast<std::int16_t>(i + 1);
}

// Trimming comes first so that the padding added by Lue_sanatietue doesn't count against the
// width. A text that is still too long throws, because cutting it would lose data and writing it
// whole would move every later column.
QString Tekstisarake(const QString& sisältö, int c) {
  const QString teksti = platform::vb::Trim(sisältö);
  if (teksti.size() > Leveys(c))
    throw platform::RecordFormatError(QStringLiteral("Sarakkeen %1 teksti on liian pitkä: %2").arg(c).arg(teksti));
  return teksti.leftJustified(Leveys(c), u' ');
}

// A minus sign takes a place too: -12 needs a column of three.
QString Lukusarake(std::int16_t luku, int c) {
  const QString teksti = QString::number(luku);
  if (teksti.size() > Leveys(c))
    throw platform::RecordFormatError(QStringLiteral("Sarakkeen %1 luku ei mahdu: %2").arg(c).arg(luku));
  return teksti.rightJustified(Leveys(c), u' ');
}

bool On_cp1252(const QString& teksti) {
  for (const QChar c : teksti) {
    bool ok = false;
    platform::charToCp1252(c, &ok);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Position b is exclusive: 3 and 7 give the four characters 3 to 6. The early return matters
// because mid() takes a length of -1 as "to the end".
QString Poimi_kenttä(const QString& teksti, std::int16_t a, std::int16_t b) {
  if (b <= a) return {};
  return teksti.mid(a, b - a);
}

// Subtracts the powers of two from 128 down, so index 0 of the result is the highest bit and index
// 7 the lowest: 5 gives "00000101". A negative code gives eight zeros, and one above 255 eight
// ones.
QString Muunna_biteiksi(std::int16_t koodi) {
  QString bitit;
  int jäljellä = koodi;
  for (int k = 7; k >= 0; --k) {
    const int arvo = 1 << k;
    if (jäljellä >= arvo) {
      bitit += u'1';
      jäljellä -= arvo;
    } else {
      bitit += u'0';
    }
  }
  return bitit;
}

// The low three bits of the character's code carry the state: 1 errors, 2 solved, 4 solved twice.
// For example "3" has code 51, "00110011", which sets Ratkaistu and Virheitä and clears
// Ratkaistu_kahdesti.
void Aseta_tila(SanaTietue& sana, QChar tilamerkki) {
  const QString b = Muunna_biteiksi(platform::charToCp1252(tilamerkki));
  sana.Ratkaistu = b.at(6) == u'1' ? -1 : 0;
  sana.Ratkaistu_kahdesti = b.at(5) == u'1' ? -1 : 0;
  sana.Virheitä = b.at(7) == u'1' ? -1 : 0;
}

// Texts are padded to full column width even when the record is short. The state fields aren't
// touched here; they come from Aseta_tila.
SanaTietue Lue_sanatietue(const QString& tietue) {
  SanaTietue s;
  s.Vierassana = Sarake(tietue, 1).leftJustified(Leveys(1), u' ');
  s.Taivutus = Sarake(tietue, 2).leftJustified(Leveys(2), u' ');
  s.Suomisana = Sarake(tietue, 3).leftJustified(Leveys(3), u' ');
  s.Taso = GLOBAL::Alkuluku16(Sarake(tietue, 4));
  s.Sanaluokka = Sanaluokka_kirjaimesta(Sarake(tietue, 5));
  s.Aihepiiri = GLOBAL::Alkuluku16(Sarake(tietue, 6));
  s.Vieraslause = Sarake(tietue, 7).leftJustified(Leveys(7), u' ');
  s.Suomilause = Sarake(tietue, 8).leftJustified(Leveys(8), u' ');
  s.Kuvanumero = GLOBAL::Alkuluku16(Sarake(tietue, 9));
  s.On_kuva = platform::vb::UCase(Sarake(tietue, 10)) == u"K" ? -1 : 0;
  s.Sanaääni = GLOBAL::Alkuluku16(Sarake(tietue, 11));
  s.Lauseääni = GLOBAL::Alkuluku16(Sarake(tietue, 12));
  s.Lisäääni = GLOBAL::Alkuluku16(Sarake(tietue, 13));
  return s;
}

QString Sanatietueen_teksti(const SanaTietue& sana) {
  static const QString luokat = QStringLiteral(" SVADX");
  // A class outside 0 to 5 is written as a blank, which reads back as Ei.
  const int luokka = sana.Sanaluokka >= 0 && sana.Sanaluokka <= 5 ? sana.Sanaluokka : 0;
  const QString teksti = Tekstisarake(sana.Vierassana, 1) + Tekstisarake(sana.Taivutus, 2) +
                         Tekstisarake(sana.Suomisana, 3) + Lukusarake(sana.Taso, 4) + luokat.at(luokka) +
                         Lukusarake(sana.Aihepiiri, 6) + Tekstisarake(sana.Vieraslause, 7) +
                         Tekstisarake(sana.Suomilause, 8) + Lukusarake(sana.Kuvanumero, 9) +
                         (sana.On_kuva ? u'K' : u' ') + Lukusarake(sana.Sanaääni, 11) +
                         Lukusarake(sana.Lauseääni, 12) + Lukusarake(sana.Lisäääni, 13);
  // Checked once on the joined record, before the caller gets any text to write.
  if (!On_cp1252(teksti))
    throw platform::RecordFormatError(QStringLiteral("Sanassa on merkki, jota tiedosto ei voi tallentaa: %1")
                                          .arg(platform::vb::Trim(sana.Vierassana)));
  return teksti;
}

}  // namespace MODULE1
