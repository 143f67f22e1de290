// Reading a ".tht" file. Every count is checked against the bytes present by
// the record reader; the record is built in a local and handed out whole.
#include "engine/gapfill/Aukkotehtävä.h"

namespace Aukkotehtävätiedosto {

namespace {

using platform::RecordReader;
using Tietuetaulukot::Lue_teksti;

// Smallest stored sizes of the elements, for the count checks.
constexpr int Linkin_koko = 4, Harhasanan_koko = 4, Kuva2_koko = 22, Kuva1_koko = 32, Upotuksen_koko = 28,
              Vaihtoehdon_koko = 12, Tekstin_koko = 2, Valinnan_koko = 6, Kohdan_koko = 102, Rajan_koko = 8,
              Laatikon_koko = 8;

// Each field is read in a statement of its own, here and in the readers below, because the reader
// moves forward with every call and the order of the statements is the file layout.
PykälälinkkiTietue Lue_linkki(RecordReader& r) {
  PykälälinkkiTietue l;
  l.Teksti1 = r.readString();
  l.Teksti2 = r.readString();
  return l;
}

// The text is still enciphered after reading, like the others marked so in the record;
// basAukko::Pura_tehtävän_salaus has to run on the finished record before they are shown.
TyyppiasetusTietue Lue_tyyppiasetus(RecordReader& r) {
  TyyppiasetusTietue a;
  a.Varalla = r.readBytes(8);
  a.Numerointi_1 = r.readInt16();
  a.Numerointi_2 = r.readInt16();
  a.Numerointi_3 = r.readInt16();
  a.Tyyppiteksti = r.readString();
  return a;
}

HarhasanaTietue Lue_harhasana(RecordReader& r) {
  HarhasanaTietue h;
  h.Sana = r.readString();
  h.Lisäteksti = r.readString();
  return h;
}

// At least 22 bytes: 4 for the number, 2 for each of four empty texts and 10 reserved. Kuva2_koko
// must follow if a field is added.
Kuva2Tietue Lue_kuva2(RecordReader& r) {
  Kuva2Tietue k;
  k.Ikkuna = r.readInt32();
  k.Objektinimi = r.readString();
  k.Kuvanimi = r.readString();
  k.Teksti3 = r.readString();
  k.Teksti4 = r.readString();
  k.Varalla = r.readBytes(10);
  return k;
}

// Differs from Lue_kuva2 in more than size: the first 4 bytes are kept raw, and 20 reserved bytes
// follow the texts as blocks of 12 and 8. The minimum is 4 + 8 + 12 + 8 = 32.
Kuva1Tietue Lue_kuva1(RecordReader& r) {
  Kuva1Tietue k;
  k.Varalla1 = r.readBytes(4);
  k.Objektinimi = r.readString();
  k.Kuvanimi = r.readString();
  k.Teksti3 = r.readString();
  k.Teksti4 = r.readString();
  k.Varalla2 = r.readBytes(12);
  k.Varalla3 = r.readBytes(8);
  return k;
}

// The text sits between fixed fields, so it must be read even though it is not used; Ankkuri
// begins where it ends. Empty, it takes 2 of the 28 bytes in Upotuksen_koko.
UpotusTietue Lue_upotus(RecordReader& r) {
  UpotusTietue u;
  u.Ikkuna = r.readInt32();
  u.Varalla1 = r.readBytes(4);
  u.Pystysiirto = r.readInt32();
  u.Teksti = r.readString();
  u.Ankkuri = r.readInt32();
  u.Varalla2 = r.readBytes(4);
  u.Objekti = r.readInt16();
  u.Syöttörivi = r.readInt32();
  return u;
}

TehtävätiedotTietue Lue_tiedot(RecordReader& r) {
  TehtävätiedotTietue t;
  t.Numero = r.readInt16();
  t.Teksti2 = r.readString();
  t.Teksti3 = r.readString();
  t.Varalla4 = r.readBytes(4);
  t.Teksti5 = r.readString();
  t.Varalla6 = r.readBytes(6);
  // Fills slots 1 to 3 and leaves slot 0 at its default, matching the writer. As the number is
  // fixed, there is no count to check and no minimum size for this type.
  for (int i = 1; i <= 3; ++i) t.Tyyppiasetukset[i] = Lue_tyyppiasetus(r);
  // The size argument lets an impossible count be refused before any element is read: with 10
  // bytes left, a count of 3 links needs at least 3 × 4 = 12 and cannot fit.
  t.Tehtäväpykälät = Tietuetaulukot::Lue<PykälälinkkiTietue>(r, Linkin_koko, Lue_linkki);
  t.Harhasanat = Tietuetaulukot::Lue<HarhasanaTietue>(r, Harhasanan_koko, Lue_harhasana);
  t.Lisäohje = r.readString();
  t.Toinen_ohje = r.readString();
  t.Ohjeteksti = r.readString();
  t.Kuvat2 = Tietuetaulukot::Lue<Kuva2Tietue>(r, Kuva2_koko, Lue_kuva2);
  t.Kuvat1 = Tietuetaulukot::Lue<Kuva1Tietue>(r, Kuva1_koko, Lue_kuva1);
  t.Upotukset = Tietuetaulukot::Lue<UpotusTietue>(r, Upotuksen_koko, Lue_upotus);
  return t;
}

// The minimum of 12 bytes is 2 for an empty text, 2 for Tila and 4 for each of the two clip
// numbers.
VaihtoehtoTietue Lue_vaihtoehto(RecordReader& r) {
  VaihtoehtoTietue v;
  v.Teksti = r.readString();
  v.Tila = r.readInt16();
  v.Leike_vastaus = r.readInt32();
  v.Leike_konteksti = r.readInt32();
  return v;
}

ValintaTietue Lue_valinta(RecordReader& r) {
  ValintaTietue v;
  v.Teksti = r.readString();
  v.Leike = r.readInt32();
  return v;
}

// Kohdan_koko adds up as 9 texts and 5 tables at 2 bytes each when empty (28), 24 two-byte numbers
// (48) counting Tilat, and 6 four-byte numbers (24), which makes 100, plus 2 for Ohitetaan: 102.
AukkokohtaTietue Lue_kohta(RecordReader& r) {
  AukkokohtaTietue k;
  k.Ohitetaan = r.readInt16();
  k.Vastaukset = Tietuetaulukot::Lue<VaihtoehtoTietue>(r, Vaihtoehdon_koko, Lue_vaihtoehto);
  k.Suomennokset = Tietuetaulukot::Lue<QString>(r, Tekstin_koko, Lue_teksti);
  k.Vaihtoehdot = Tietuetaulukot::Lue<ValintaTietue>(r, Valinnan_koko, Lue_valinta);
  k.Tekstit5 = Tietuetaulukot::Lue<QString>(r, Tekstin_koko, Lue_teksti);
  k.Aukon_infoteksti = r.readString();
  k.Vihje = r.readString();
  k.Teksti8 = r.readString();
  for (QString& s : k.Tekstit9) s = r.readString();
  // Starts at 1 because slot 0 is not in the file; reading four texts here would take the bytes of
  // Pois_1 as a text length.
  for (int i = 1; i <= 3; ++i) k.Cloze_vihjeet[i] = r.readString();
  k.Pois_1 = r.readInt16();
  k.Pois_2 = r.readInt16();
  k.Aukkopykälät = Tietuetaulukot::Lue<PykälälinkkiTietue>(r, Linkin_koko, Lue_linkki);
  for (std::int16_t& t : k.Tilat) t = r.readInt16();
  k.Pistenumero = r.readInt16();
  k.Merkintä_ennen = r.readInt32();
  k.Merkintä_jälkeen = r.readInt32();
  k.Kontekstimerkit_ennen = r.readInt32();
  k.Kontekstimerkit_jälkeen = r.readInt32();
  k.Vihjeen_siirto = r.readInt32();
  k.Varalla21 = r.readInt32();
  return k;
}

RajaTietue Lue_raja(RecordReader& r) {
  RajaTietue raja;
  raja.Alku = r.readInt16();
  raja.Loppu = r.readInt16();
  raja.Edellisen_leike = r.readInt16();
  raja.Jatka_taaksepäin = r.readInt16();
  return raja;
}

LaatikkoTietue Lue_laatikko(RecordReader& r) {
  LaatikkoTietue l;
  l.Alku = r.readInt16();
  l.Loppu = r.readInt16();
  l.Varalla = r.readInt16();
  l.Pykälä = r.readString();
  return l;
}

TekstirakenneTietue Lue_rakenne(RecordReader& r) {
  TekstirakenneTietue t;
  // These counts are stored apart from the sizes of the tables that follow and are kept as read;
  // the tables bring their own.
  t.Virkkeitä = r.readInt16();
  t.Varalla = r.readInt16();
  t.Laatikoita = r.readInt16();
  t.Virkkeet = Tietuetaulukot::Lue<RajaTietue>(r, Rajan_koko, Lue_raja);
  t.Kappaleet = Tietuetaulukot::Lue<RajaTietue>(r, Rajan_koko, Lue_raja);
  t.Laatikot = Tietuetaulukot::Lue<LaatikkoTietue>(r, Laatikon_koko, Lue_laatikko);
  return t;
}

}  // namespace

// Returns the record with its texts still enciphered. Errors come out as exceptions from the
// reader, so a caller gets either a complete record or none.
AukkotehtäväTietue Lue(const QByteArray& tavut) {
  RecordReader r(tavut);
  AukkotehtäväTietue t;
  // The exercise text is a table of single bytes, so its count is checked against a minimum of 1
  // byte each.
  t.Teksti = Tietuetaulukot::Lue<std::uint8_t>(r, 1, [](RecordReader& rr) { return rr.readByte(); });
  t.Tiedot = Lue_tiedot(r);
  t.Kohdat = Tietuetaulukot::Lue<AukkokohtaTietue>(r, Kohdan_koko, Lue_kohta);
  t.Rakenne = Lue_rakenne(r);
  // Bytes left over mean that the file does not have this layout, even if every field before them
  // could be read, so the record is rejected.
  r.expectEnd();
  return t;
}

}  // namespace Aukkotehtävätiedosto
