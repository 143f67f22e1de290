// The exercise-set file: a header record and the item list.
#include "engine/scoring/Harjoitustiedostot.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <functional>

namespace Harjoitustiedosto {

namespace {

using platform::RecordReader;
using platform::RecordWriter;

// Smallest stored sizes in bytes, with each text counted as its 2-byte length alone and each
// number as 2. A pair is 2 + 2 = 4, a row of five texts and a number 5 * 2 + 2 = 12, a text with
// its code 2 + 2 = 4. A new stored field must be added here as well as to the reader and the
// writer.
constexpr int Parin_koko = 4, Rivin_koko = 12, Koodin_koko = 4;
// Three lists, four texts, a text, a list and four numbers.
constexpr int Tehtävän_koko = 2 + 8 + 2 + 2 + 8 + 2;

TekstipariTietue Lue_pari(RecordReader& r) {
  TekstipariTietue p;
  p.Teksti1 = r.readString();
  p.Teksti2 = r.readString();
  return p;
}

void Kirjoita_pari(RecordWriter& w, const TekstipariTietue& p) {
  w.writeString(p.Teksti1);
  w.writeString(p.Teksti2);
}

// The fields carry no tags in the file, so the order of the reads is the format. It must match
// Kirjoita_tehtävä step by step; one swapped or missing read shifts every field after it.
TehtäväTietue Lue_tehtävä(RecordReader& r) {
  TehtäväTietue t;
  t.Rivit = Tietuetaulukot::Lue<TehtäväriviTietue>(r, Rivin_koko, [](RecordReader& rr) {
    TehtäväriviTietue rivi;
    rivi.Teksti1 = rr.readString();
    rivi.Teksti2 = rr.readString();
    rivi.Teksti3 = rr.readString();
    rivi.Teksti4 = rr.readString();
    rivi.Teksti5 = rr.readString();
    rivi.Luku = rr.readInt16();
    return rivi;
  });
  t.Tehtäväteksti.Teksti1 = r.readString();
  t.Tehtäväteksti.Teksti2 = r.readString();
  t.Tehtäväteksti.Teksti3 = r.readString();
  t.Tehtäväteksti.Teksti4 = r.readString();
  t.Teksti = r.readString();
  t.Tekstikoodit = Tietuetaulukot::Lue<TekstikoodiTietue>(r, Koodin_koko, [](RecordReader& rr) {
    TekstikoodiTietue k;
    k.Teksti = rr.readString();
    k.Koodi = rr.readInt16();
    return k;
  });
  t.Luku1 = r.readInt16();
  t.Luku2 = r.readInt16();
  t.Luku3 = r.readInt16();
  t.Pisteytysmerkki = r.readInt16();
  t.Parit = Tietuetaulukot::Lue<TekstipariTietue>(r, Parin_koko, Lue_pari);
  return t;
}

// Mirror of Lue_tehtävä. The texts are written as they stand, so they must already be enciphered
// by Salaa when the result is meant for a real file.
void Kirjoita_tehtävä(RecordWriter& w, const TehtäväTietue& t) {
  Tietuetaulukot::Kirjoita(w, t.Rivit, [](RecordWriter& ww, const TehtäväriviTietue& rivi) {
    ww.writeString(rivi.Teksti1);
    ww.writeString(rivi.Teksti2);
    ww.writeString(rivi.Teksti3);
    ww.writeString(rivi.Teksti4);
    ww.writeString(rivi.Teksti5);
    ww.writeInt16(rivi.Luku);
  });
  w.writeString(t.Tehtäväteksti.Teksti1);
  w.writeString(t.Tehtäväteksti.Teksti2);
  w.writeString(t.Tehtäväteksti.Teksti3);
  w.writeString(t.Tehtäväteksti.Teksti4);
  w.writeString(t.Teksti);
  Tietuetaulukot::Kirjoita(w, t.Tekstikoodit, [](RecordWriter& ww, const TekstikoodiTietue& k) {
    ww.writeString(k.Teksti);
    ww.writeInt16(k.Koodi);
  });
  w.writeInt16(t.Luku1);
  w.writeInt16(t.Luku2);
  w.writeInt16(t.Luku3);
  w.writeInt16(t.Pisteytysmerkki);
  Tietuetaulukot::Kirjoita(w, t.Parit, Kirjoita_pari);
}

using Muunnos = std::function<void(QByteArray&)>;

// The cipher changes bytes in place, so the text is turned into cp1252 bytes, converted and turned
// back. Each call uses a fresh buffer holding one whole text; joining texts or converting them in
// pieces would not give the stored form.
void Muunna(QString& s, const Muunnos& m) {
  QByteArray b = platform::toCp1252(s);
  m(b);
  s = platform::fromCp1252(b);
}

void Muunna_parit(Tietuetaulukko<TekstipariTietue>& parit, const Muunnos& m) {
  for (TekstipariTietue& p : parit.Alkiot) {
    Muunna(p.Teksti1, m);
    Muunna(p.Teksti2, m);
  }
}

// One walk serves both directions, which keeps Pura and Salaa covering the same texts. A text
// field added to the records must be added here too, or it would be written plain. Numbers and the
// 6-byte Varalla6 block are not touched.
void Muunna_kaikki(HarjoitusTiedostoTietue& h, const Muunnos& m) {
  HarjoitusOtsikkoTietue& o = h.Otsikko;
  Muunna(o.Teksti2, m);
  Muunna(o.Teksti3, m);
  Muunna(o.Tyyppinimi, m);
  Muunna(o.Tyyppiteksti, m);
  Muunna_parit(o.Aiheet, m);
  Muunna(o.Teksti10, m);
  Muunna(o.Teksti11, m);
  // Items 1 to the last; element 0 is never used and stays as stored.
  for (int j = std::max(1, h.Tehtävät.Alaraja); j <= h.Tehtävät.Yläraja(); ++j) {
    // j is an index counted from the list's own lower bound, not a position: with lower bound 0
    // the loop starts at 1, with lower bound 2 it starts at 2.
    TehtäväTietue& t = h.Tehtävät[j];
    for (TehtäväriviTietue& rivi : t.Rivit.Alkiot) {
      Muunna(rivi.Teksti1, m);
      Muunna(rivi.Teksti2, m);
      Muunna(rivi.Teksti3, m);
      Muunna(rivi.Teksti4, m);
      Muunna(rivi.Teksti5, m);
    }
    Muunna(t.Tehtäväteksti.Teksti1, m);
    Muunna(t.Tehtäväteksti.Teksti2, m);
    Muunna(t.Tehtäväteksti.Teksti3, m);
    Muunna(t.Tehtäväteksti.Teksti4, m);
    Muunna(t.Teksti, m);
    for (TekstikoodiTietue& k : t.Tekstikoodit.Alkiot) Muunna(k.Teksti, m);
    Muunna_parit(t.Parit, m);
  }
}

}  // namespace

// Reads the header field by field, then the items, into a local record, so a throw hands nothing
// half-read to the caller. The texts come back enciphered; call Pura before using them.
HarjoitusTiedostoTietue Lue(const QByteArray& tavut) {
  RecordReader r(tavut);
  HarjoitusTiedostoTietue h;
  HarjoitusOtsikkoTietue& o = h.Otsikko;
  o.Varalla1 = r.readInt16();
  o.Teksti2 = r.readString();
  o.Teksti3 = r.readString();
  o.Luku4 = r.readInt16();
  o.Luku5 = r.readInt16();
  o.Varalla6 = r.readBytes(6);
  o.Tyyppinimi = r.readString();
  o.Tyyppiteksti = r.readString();
  o.Aiheet = Tietuetaulukot::Lue<TekstipariTietue>(r, Parin_koko, Lue_pari);
  o.Teksti10 = r.readString();
  o.Teksti11 = r.readString();
  h.Tehtävät = Tietuetaulukot::Lue<TehtäväTietue>(r, Tehtävän_koko, Lue_tehtävä);
  // Bytes left over after the last item mean the file is not what it claims to be, so they are an
  // error too.
  r.expectEnd();
  return h;
}

QByteArray Kirjoita(const HarjoitusTiedostoTietue& h) {
  RecordWriter w;
  const HarjoitusOtsikkoTietue& o = h.Otsikko;
  // The block is stored without a length and Lue takes exactly 6 bytes, so another size would
  // shift every field after it. The check runs before the first write.
  if (o.Varalla6.size() != 6)
    throw platform::RecordFormatError(QStringLiteral("the header's reserved block must be 6 bytes"));
  w.writeInt16(o.Varalla1);
  w.writeString(o.Teksti2);
  w.writeString(o.Teksti3);
  w.writeInt16(o.Luku4);
  w.writeInt16(o.Luku5);
  w.writeBytes(o.Varalla6);
  w.writeString(o.Tyyppinimi);
  w.writeString(o.Tyyppiteksti);
  Tietuetaulukot::Kirjoita(w, o.Aiheet, Kirjoita_pari);
  w.writeString(o.Teksti10);
  w.writeString(o.Teksti11);
  Tietuetaulukot::Kirjoita(w, h.Tehtävät, Kirjoita_tehtävä);
  return w.bytes();
}

// Nothing in the record tells whether its texts are enciphered, so the caller must keep track:
// Pura once after Lue, Salaa once before Kirjoita.
void Pura(HarjoitusTiedostoTietue& h) { Muunna_kaikki(h, platform::decipherInPlace); }
void Salaa(HarjoitusTiedostoTietue& h) { Muunna_kaikki(h, platform::encipherInPlace); }

}  // namespace Harjoitustiedosto
