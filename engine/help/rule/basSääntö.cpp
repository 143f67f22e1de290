/*
 * Turns the bytes of the presentation file into nested arrays and back, and keeps the loaded
 * result in one shared record, Diaesitys. Reading goes from the outside in: Lue hands Lue_esitys
 * to the array helper, and Lue_esitys hands on the row and slide readers in the same way.
 * Lue_PicDat fills the shared record and Pura_tekstit then deciphers its texts in place, so Esitys
 * gives plain subtitles only after both have run in that order.
 */
#include "engine/help/rule/basSääntö.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"

namespace basSääntö {

namespace {

// The fewest bytes an element can take, so that counts are checked against
// the bytes before anything is made.
constexpr int Tekstirivin_koko = 8 + 8 + 2 + 2;
constexpr int Dian_koko = 8 + 8;
// Two empty arrays of a bare 16-bit dimension count each and a 16-bit text length: 6 bytes.
constexpr int Esityksen_koko = 2 + 2 + 2;

TekstiriviTietue Lue_tekstirivi(platform::RecordReader& r) {
  TekstiriviTietue t;
  t.Alku = r.readDouble();
  t.Loppu = r.readDouble();
  t.Vieras = r.readString();
  t.Suomennos = r.readString();
  return t;
}

DiaTietue Lue_dia(platform::RecordReader& r) {
  DiaTietue d;
  d.Alku = r.readDouble();
  d.Loppu = r.readDouble();
  return d;
}

// The reads follow the order in which Kirjoita writes; a change in one needs the same change in
// the other.
EsitysTietue Lue_esitys(platform::RecordReader& r) {
  EsitysTietue e;
  e.Tekstit = Tietuetaulukot::Lue<TekstiriviTietue>(r, Tekstirivin_koko, Lue_tekstirivi);
  e.Diat = Tietuetaulukot::Lue<DiaTietue>(r, Dian_koko, Lue_dia);
  e.Videotunnus = r.readString();
  return e;
}

// The text is assigned only once deciphering has succeeded, so an exception leaves the stored
// form.
void Pura(QString& teksti) {
  try {
    teksti = platform::decipherText(platform::toCp1252(teksti));
  } catch (const std::exception&) {
  }
}

}  // namespace

DiaesitysTietue Lue(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  DiaesitysTietue d;
  d.Esitykset = Tietuetaulukot::Lue<EsitysTietue>(r, Esityksen_koko, Lue_esitys);
  return d;
}

QByteArray Kirjoita(const DiaesitysTietue& esitys) {
  platform::RecordWriter w;
  Tietuetaulukot::Kirjoita(w, esitys.Esitykset, [](platform::RecordWriter& w, const EsitysTietue& e) {
    Tietuetaulukot::Kirjoita(w, e.Tekstit, [](platform::RecordWriter& w, const TekstiriviTietue& t) {
      w.writeDouble(t.Alku);
      w.writeDouble(t.Loppu);
      w.writeString(t.Vieras);
      w.writeString(t.Suomennos);
    });
    Tietuetaulukot::Kirjoita(w, e.Diat, [](platform::RecordWriter& w, const DiaTietue& d) {
      w.writeDouble(d.Alku);
      w.writeDouble(d.Loppu);
    });
    w.writeString(e.Videotunnus);
  });
  return w.bytes();
}

bool Lue_PicDat(QString& polku) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return false;
  // Emptied before parsing, so a format error cannot leave the former presentations in use.
  Diaesitys = {};
  try {
    Diaesitys = Lue(*tavut);
  } catch (const platform::RecordFormatError&) {
    return false;
  }
  return true;
}

// Works in place, so it may run once per load: a second run would put plain text through the
// cipher.
void Pura_tekstit() {
  auto& esitykset = Diaesitys.Esitykset;
  for (int i = 1; i <= esitykset.Yläraja(); ++i) {
    if (!esitykset.Onko(i)) continue;
    auto& tekstit = esitykset[i].Tekstit;
    for (int j = 1; j <= tekstit.Yläraja(); ++j) {
      if (!tekstit.Onko(j)) continue;
      Pura(tekstit[j].Vieras);
      Pura(tekstit[j].Suomennos);
    }
  }
}

// The pointer leads into the shared record and is stale after the next Lue_PicDat or Nollaa.
const EsitysTietue* Esitys(int harjoitus) {
  const auto& esitykset = Diaesitys.Esitykset;
  return esitykset.Onko(harjoitus) ? &esitykset[harjoitus] : nullptr;
}

bool On_esityksiä() { return Diaesitys.Esitykset.Yläraja() > 0; }

QString Videonumero(const QString& videotunnus) {
  const int viiva = videotunnus.indexOf(u'-');
  // "7-a" gives "7"; an id without a dash comes back whole.
  return viiva < 0 ? videotunnus : videotunnus.left(viiva);
}

void Nollaa() { Diaesitys = {}; }

}  // namespace basSääntö
