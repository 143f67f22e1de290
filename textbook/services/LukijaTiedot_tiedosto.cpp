/*
 * Turns a reader data record into the bytes of its file and back. Tavut and Lue walk the same
 * fields in one fixed order, and the small writer and reader of an element type pair up the same
 * way: nothing in the bytes names a field, so a change to one side needs the same change to the
 * other. Lists go through the shared tt::Kirjoita and tt::Lue, which are handed the function for
 * one element. No step here enciphers or deciphers a text; it goes in and comes out as the record
 * has it.
 */
#include "textbook/services/LukijaTiedot_tiedosto.h"

#include "platform/files/records.h"

namespace LukijaTiedot_tiedosto {

namespace {

using platform::RecordReader;
using platform::RecordWriter;
namespace tt = Tietuetaulukot;

// The fewest bytes an element can take, so that a count is checked against
// the bytes present before anything is made.
constexpr int Lapun_vähimmäiskoko = 2 + 2 + 2 + 2 + 5 * 4;
constexpr int Värityksen_koko = 3 * 4;
// A section whose two lists were never dimensioned is just two dimension counts, 4 bytes.
constexpr int Merkintöjen_vähimmäiskoko = 2 + 2;
// Three empty texts and the flag, 8 bytes, which is what the empty element 0 takes. A larger value
// here would refuse good files.
constexpr int Solmun_vähimmäiskoko = 2 + 2 + 2 + 2;
constexpr int Puutilan_koko = 2 + 2;
constexpr int Tekstin_vähimmäiskoko = 2;

// With both texts empty this writes 28 bytes, the value of Lapun_vähimmäiskoko; a field added here
// changes that constant too.
void Kirjoita_lappu(RecordWriter& w, const MuistilappuTietue& l) {
  w.writeInt16(l.Laji);
  w.writeString(l.Otsikko);
  w.writeString(l.Teksti);
  w.writeInt16(l.Näkyvissä);
  w.writeInt32(l.Vasen);
  w.writeInt32(l.Ylä);
  w.writeInt32(l.Korkeus);
  w.writeInt32(l.Leveys);
  w.writeInt32(l.Varattu);
}

// Each read moves the reader on, so the order of these statements is the file's layout.
MuistilappuTietue Lue_lappu(RecordReader& r) {
  MuistilappuTietue l;
  l.Laji = r.readInt16();
  l.Otsikko = r.readString();
  l.Teksti = r.readString();
  l.Näkyvissä = r.readInt16();
  l.Vasen = r.readInt32();
  l.Ylä = r.readInt32();
  l.Korkeus = r.readInt32();
  l.Leveys = r.readInt32();
  l.Varattu = r.readInt32();
  return l;
}

void Kirjoita_väritys(RecordWriter& w, const VäritysTietue& v) {
  w.writeInt32(v.Alku);
  w.writeInt32(v.Loppu);
  w.writeInt32(v.Väri);
}

VäritysTietue Lue_väritys(RecordReader& r) {
  VäritysTietue v;
  v.Alku = r.readInt32();
  v.Loppu = r.readInt32();
  v.Väri = r.readInt32();
  return v;
}

// Lists inside a list element: each carries its own dimension count, so a section with notes but
// no colourings keeps that difference.
void Kirjoita_merkinnät(RecordWriter& w, const PykäläMerkinnät& m) {
  tt::Kirjoita(w, m.Muistilaput, Kirjoita_lappu);
  tt::Kirjoita(w, m.Väritykset, Kirjoita_väritys);
}

PykäläMerkinnät Lue_merkinnät(RecordReader& r) {
  PykäläMerkinnät m;
  m.Muistilaput = tt::Lue<MuistilappuTietue>(r, Lapun_vähimmäiskoko, Lue_lappu);
  m.Väritykset = tt::Lue<VäritysTietue>(r, Värityksen_koko, Lue_väritys);
  return m;
}

void Kirjoita_solmu(RecordWriter& w, const KokoelmaSolmu& s) {
  w.writeString(s.Teksti);
  w.writeInt16(s.Alisolmu);
  w.writeString(s.Avain);
  w.writeString(s.Yläavain);
}

KokoelmaSolmu Lue_solmu(RecordReader& r) {
  KokoelmaSolmu s;
  s.Teksti = r.readString();
  s.Alisolmu = r.readInt16();
  s.Avain = r.readString();
  s.Yläavain = r.readString();
  return s;
}

void Kirjoita_puutila(RecordWriter& w, const Puutila& p) {
  w.writeInt16(p.Avattu);
  w.writeInt16(p.Valittu);
}

Puutila Lue_puutila(RecordReader& r) {
  Puutila p;
  p.Avattu = r.readInt16();
  p.Valittu = r.readInt16();
  return p;
}

}  // namespace

QByteArray Tavut(const LukijaTiedotTietue& t) {
  RecordWriter w;
  w.writeInt16(t.Näytä_numerointi);
  w.writeInt16(t.Näytä_kohteet);
  w.writeInt16(t.Varattu1);
  w.writeString(t.Olemus);
  w.writeString(t.Olemustiedosto);
  w.writeInt16(t.Versio);
  w.writeInt32(t.Ikkunaväri);
  w.writeInt16(t.Palauta_tila);
  w.writeInt16(t.Vihjelippu);
  w.writeInt16(t.Alkulippu);
  w.writeInt32(t.Varattu2);
  w.writeDouble(t.Tallennusaika);
  tt::Kirjoita(w, t.Merkinnät, Kirjoita_merkinnät);
  tt::Kirjoita(w, t.Kokoelma, Kirjoita_solmu);
  w.writeInt16(t.Varattu3);
  w.writeInt32(t.Lapun_leveys);
  w.writeInt32(t.Lapun_korkeus);
  tt::Kirjoita(w, t.Sisällyspuun_tila, Kirjoita_puutila);
  tt::Kirjoita(w, t.Kokoelmapuun_tila, Kirjoita_puutila);
  tt::Kirjoita(w, t.Lappupuun_tila, Kirjoita_puutila);
  // The number of histories is not stored; the array's fixed size of 3 decides it on both sides,
  // so resizing the array changes the file format.
  for (const SivuhistoriaTietue& h : t.Historiat) {
    tt::Kirjoita(w, h.Avaimet, tt::Kirjoita_teksti);
    w.writeInt16(h.Kohta);
  }
  return w.bytes();
}

// A failed read throws out of here before the return, so a caller gets a whole record or none.
LukijaTiedotTietue Lue(const QByteArray& tavut) {
  RecordReader r(tavut);
  LukijaTiedotTietue t;
  t.Näytä_numerointi = r.readInt16();
  t.Näytä_kohteet = r.readInt16();
  t.Varattu1 = r.readInt16();
  t.Olemus = r.readString();
  t.Olemustiedosto = r.readString();
  t.Versio = r.readInt16();
  t.Ikkunaväri = r.readInt32();
  t.Palauta_tila = r.readInt16();
  t.Vihjelippu = r.readInt16();
  t.Alkulippu = r.readInt16();
  t.Varattu2 = r.readInt32();
  t.Tallennusaika = r.readDouble();
  t.Merkinnät = tt::Lue<PykäläMerkinnät>(r, Merkintöjen_vähimmäiskoko, Lue_merkinnät);
  t.Kokoelma = tt::Lue<KokoelmaSolmu>(r, Solmun_vähimmäiskoko, Lue_solmu);
  t.Varattu3 = r.readInt16();
  t.Lapun_leveys = r.readInt32();
  t.Lapun_korkeus = r.readInt32();
  t.Sisällyspuun_tila = tt::Lue<Puutila>(r, Puutilan_koko, Lue_puutila);
  t.Kokoelmapuun_tila = tt::Lue<Puutila>(r, Puutilan_koko, Lue_puutila);
  t.Lappupuun_tila = tt::Lue<Puutila>(r, Puutilan_koko, Lue_puutila);
  for (SivuhistoriaTietue& h : t.Historiat) {
    h.Avaimet = tt::Lue<QString>(r, Tekstin_vähimmäiskoko, tt::Lue_teksti);
    h.Kohta = r.readInt16();
  }
  return t;
}

}  // namespace LukijaTiedot_tiedosto
