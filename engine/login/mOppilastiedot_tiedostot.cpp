// The look file's form, the paths of the two data files, and reading them
// back for the loader.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/text/vbnumbers.h"

namespace Olemustiedosto {

// The order and the widths here are the file's layout: two strings, two 16-bit numbers, one
// string. Lue takes the fields back in the same order, so both must change together, and a changed
// layout would misread the files already on disk.
QByteArray Kirjoita(const OlemusTietue& o) {
  platform::RecordWriter w;
  w.writeString(o.Painikepalkin_olemus);
  w.writeString(o.Teema);
  w.writeInt16(o.Vaalennus);
  w.writeInt16(o.Olemus_varalla);
  w.writeString(o.Valikkotausta);
  return w.bytes();
}

// Catches nothing itself: a RecordFormatError from the reader passes up to Lue_olemustiedosto,
// which turns it into an empty result.
OlemusTietue Lue(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  OlemusTietue o;
  o.Painikepalkin_olemus = r.readString();
  o.Teema = r.readString();
  o.Vaalennus = r.readInt16();
  o.Olemus_varalla = r.readInt16();
  o.Valikkotausta = r.readString();
  return o;
}

}  // namespace Olemustiedosto

namespace mOppilastiedot {

namespace {

const QString Vaurion_tarkenne = QStringLiteral(".vaurio");

// The entry (Kieli_indeksi, book) of the current record as a full path.
QString Merkinnän_polku(bool kirjan_tiedosto) {
  const int sarake = mAsetukset::Tuotevakiot.Kieli_indeksi;
  const double kirja = kirjan_tiedosto ? platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero) : 0;
  // Both indexes must be 0 to 3 and the book a whole number: "2.5" gives 2.5, which differs from
  // its cast 2, so the path is empty.
  if (sarake < 0 || sarake > 3 || kirja < 0 || kirja > 3 || kirja != static_cast<int>(kirja)) return {};
  const Tiedostopari& pari = mKirjautuminen::Käyttäjä.Vihkotiedosto(sarake, static_cast<int>(kirja));
  if (pari.Tiedosto.isEmpty() || !mKirjautuminen::Merkintä_kelpaa(pari)) return {};
  return mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto;
}

}  // namespace

QString Tulostiedoston_polku() { return Merkinnän_polku(true); }
QString Olemustiedoston_polku() { return Merkinnän_polku(false); }

Luettu_tulostiedosto Lue_tulostiedosto(const QString& polku) {
  Luettu_tulostiedosto tulos;
  if (!platform::fileExists(polku)) return tulos;
  // Damage is assumed before the file is read, so that the early returns below and the caught
  // exception all report it; only a complete read changes the state to Luettu.
  tulos.Tila = Tulostiedoston_tila::Vaurioitunut;
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return tulos;
  try {
    OppilastuloksetTietue luettu = Oppilastulostiedosto::Lue(*tavut);
    // A record that parses but has neither name nor creation date counts as damaged; one of the
    // two is enough.
    if (luettu.Nimi.isEmpty() && luettu.Luontipäivä.isEmpty()) return tulos;
    tulos.Tulokset = std::move(luettu);
    tulos.Tila = Tulostiedoston_tila::Luettu;
  } catch (const platform::RecordFormatError&) {
  }
  return tulos;
}

bool Säilytä_vaurioitunut(const QString& polku) {
  const QString kopio = polku + Vaurion_tarkenne;
  // An earlier copy is never overwritten. False therefore means that no new copy was made, also
  // when one is already there.
  if (platform::fileExists(kopio)) return false;
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  return tavut && platform::saveFileAtomically(kopio, *tavut);
}

std::optional<OlemusTietue> Lue_olemustiedosto(const QString& polku) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return std::nullopt;
  try {
    return Olemustiedosto::Lue(*tavut);
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

}  // namespace mOppilastiedot
