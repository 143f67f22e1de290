// Writing a ".tht" file in the layout the reader expects; used to build
// content and test fixtures.
#include "engine/gapfill/Aukkotehtävä.h"

namespace Aukkotehtävätiedosto {

namespace {

using platform::RecordFormatError;
using platform::RecordWriter;
using Tietuetaulukot::Kirjoita_teksti;

// Reserved blocks are stored without a length, so the reader takes a fixed number of bytes. A
// block of another size would shift every field after it; it is refused here instead. The default
// values in the record types already have the right sizes.
void Kirjoita_tavut(RecordWriter& w, const QByteArray& b, int koko) {
  if (b.size() != koko)
    throw RecordFormatError(QStringLiteral("a reserved block of %1 bytes holds %2").arg(koko).arg(b.size()));
  w.writeBytes(b);
}

// Used for the links of the whole exercise and of single items. Texts are written exactly as held,
// here and in the other writers, so a record with readable texts must go through
// basAukko::Salaa_tehtävä first.
void Kirjoita_linkki(RecordWriter& w, const PykälälinkkiTietue& l) {
  w.writeString(l.Teksti1);
  w.writeString(l.Teksti2);
}

// The file carries no field names or markers, so position alone tells the reader what a value is.
// Any change of order, width or number of fields must be made in Lue_tiedot too.
void Kirjoita_tiedot(RecordWriter& w, const TehtävätiedotTietue& t) {
  w.writeInt16(t.Numero);
  w.writeString(t.Teksti2);
  w.writeString(t.Teksti3);
  Kirjoita_tavut(w, t.Varalla4, 4);
  w.writeString(t.Teksti5);
  Kirjoita_tavut(w, t.Varalla6, 6);
  // Always three settings, without a count. Slot 0 is not stored, so anything put there is lost
  // and comes back as the default.
  for (int i = 1; i <= 3; ++i) {
    const TyyppiasetusTietue& a = t.Tyyppiasetukset[i];
    Kirjoita_tavut(w, a.Varalla, 8);
    w.writeInt16(a.Numerointi_1);
    w.writeInt16(a.Numerointi_2);
    w.writeInt16(a.Numerointi_3);
    w.writeString(a.Tyyppiteksti);
  }
  Tietuetaulukot::Kirjoita(w, t.Tehtäväpykälät, Kirjoita_linkki);
  Tietuetaulukot::Kirjoita(w, t.Harhasanat, [](RecordWriter& ww, const HarhasanaTietue& h) {
    ww.writeString(h.Sana);
    ww.writeString(h.Lisäteksti);
  });
  w.writeString(t.Lisäohje);
  w.writeString(t.Toinen_ohje);
  w.writeString(t.Ohjeteksti);
  Tietuetaulukot::Kirjoita(w, t.Kuvat2, [](RecordWriter& ww, const Kuva2Tietue& k) {
    ww.writeInt32(k.Ikkuna);
    ww.writeString(k.Objektinimi);
    ww.writeString(k.Kuvanimi);
    ww.writeString(k.Teksti3);
    ww.writeString(k.Teksti4);
    Kirjoita_tavut(ww, k.Varalla, 10);
  });
  Tietuetaulukot::Kirjoita(w, t.Kuvat1, [](RecordWriter& ww, const Kuva1Tietue& k) {
    Kirjoita_tavut(ww, k.Varalla1, 4);
    ww.writeString(k.Objektinimi);
    ww.writeString(k.Kuvanimi);
    ww.writeString(k.Teksti3);
    ww.writeString(k.Teksti4);
    // Two neighbouring blocks, each checked by itself: 14 and 6 bytes would also make 20 but are
    // refused.
    Kirjoita_tavut(ww, k.Varalla2, 12);
    Kirjoita_tavut(ww, k.Varalla3, 8);
  });
  Tietuetaulukot::Kirjoita(w, t.Upotukset, [](RecordWriter& ww, const UpotusTietue& u) {
    ww.writeInt32(u.Ikkuna);
    Kirjoita_tavut(ww, u.Varalla1, 4);
    ww.writeInt32(u.Pystysiirto);
    ww.writeString(u.Teksti);
    ww.writeInt32(u.Ankkuri);
    Kirjoita_tavut(ww, u.Varalla2, 4);
    ww.writeInt16(u.Objekti);
    ww.writeInt32(u.Syöttörivi);
  });
}

// The counterpart of Lue_kohta, field for field. With all texts and tables empty an item takes 102
// bytes, the minimum the reader uses for its count check.
void Kirjoita_kohta(RecordWriter& w, const AukkokohtaTietue& k) {
  w.writeInt16(k.Ohitetaan);
  Tietuetaulukot::Kirjoita(w, k.Vastaukset, [](RecordWriter& ww, const VaihtoehtoTietue& v) {
    ww.writeString(v.Teksti);
    ww.writeInt16(v.Tila);
    ww.writeInt32(v.Leike_vastaus);
    ww.writeInt32(v.Leike_konteksti);
  });
  Tietuetaulukot::Kirjoita(w, k.Suomennokset, Kirjoita_teksti);
  Tietuetaulukot::Kirjoita(w, k.Vaihtoehdot, [](RecordWriter& ww, const ValintaTietue& v) {
    ww.writeString(v.Teksti);
    ww.writeInt32(v.Leike);
  });
  Tietuetaulukot::Kirjoita(w, k.Tekstit5, Kirjoita_teksti);
  w.writeString(k.Aukon_infoteksti);
  w.writeString(k.Vihje);
  w.writeString(k.Teksti8);
  for (const QString& s : k.Tekstit9) w.writeString(s);
  // Slot 0 is skipped as with the type settings, whereas Tekstit9 above and Tilat below are stored
  // from index 0.
  for (int i = 1; i <= 3; ++i) w.writeString(k.Cloze_vihjeet[i]);
  w.writeInt16(k.Pois_1);
  w.writeInt16(k.Pois_2);
  Tietuetaulukot::Kirjoita(w, k.Aukkopykälät, Kirjoita_linkki);
  // All 21 values without a count, 42 bytes in all.
  for (std::int16_t t : k.Tilat) w.writeInt16(t);
  w.writeInt16(k.Pistenumero);
  w.writeInt32(k.Merkintä_ennen);
  w.writeInt32(k.Merkintä_jälkeen);
  w.writeInt32(k.Kontekstimerkit_ennen);
  w.writeInt32(k.Kontekstimerkit_jälkeen);
  w.writeInt32(k.Vihjeen_siirto);
  w.writeInt32(k.Varalla21);
}

// One 8-byte layout serves both the sentence and the paragraph table.
void Kirjoita_raja(RecordWriter& w, const RajaTietue& r) {
  w.writeInt16(r.Alku);
  w.writeInt16(r.Loppu);
  w.writeInt16(r.Edellisen_leike);
  w.writeInt16(r.Jatka_taaksepäin);
}

}  // namespace

// The bytes are handed out only when the whole record has been written; a block of the wrong size
// throws before that, and the caller gets no partial file.
QByteArray Kirjoita(const AukkotehtäväTietue& t) {
  RecordWriter w;
  Tietuetaulukot::Kirjoita(w, t.Teksti, [](RecordWriter& ww, std::uint8_t b) { ww.writeByte(b); });
  Kirjoita_tiedot(w, t.Tiedot);
  Tietuetaulukot::Kirjoita(w, t.Kohdat, Kirjoita_kohta);
  // Both counts are written as the record holds them and are not derived from the tables below, so
  // whoever builds a record sets them as well.
  w.writeInt16(t.Rakenne.Virkkeitä);
  w.writeInt16(t.Rakenne.Varalla);
  w.writeInt16(t.Rakenne.Laatikoita);
  Tietuetaulukot::Kirjoita(w, t.Rakenne.Virkkeet, Kirjoita_raja);
  Tietuetaulukot::Kirjoita(w, t.Rakenne.Kappaleet, Kirjoita_raja);
  Tietuetaulukot::Kirjoita(w, t.Rakenne.Laatikot, [](RecordWriter& ww, const LaatikkoTietue& l) {
    ww.writeInt16(l.Alku);
    ww.writeInt16(l.Loppu);
    ww.writeInt16(l.Varalla);
    ww.writeString(l.Pykälä);
  });
  return w.bytes();
}

}  // namespace Aukkotehtävätiedosto
