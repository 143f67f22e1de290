// The results file: five texts, the counters, the settings block, four
// counted lists and the per-group values; Lindro's build adds its course
// and per-section counts after them.
#include "engine/scoring/Oppilastulokset.h"

#include "engine/shell/tuote.h"
#include "platform/files/records.h"

namespace Oppilastulostiedosto {

namespace {

using platform::RecordFormatError;
using platform::RecordReader;
using platform::RecordWriter;

// Lists are stored from lower bound 0. A file with a higher lower bound
// (the array was dimensioned from 1) is read into the same numbering with
// the elements below it left 0.
template <class T, class Lue_alkio>
std::vector<T> Lue_lista(RecordReader& r, int koko, Lue_alkio lue) {
  // The header is a 16-bit dimension count, then for the one dimension a 32-bit element count and
  // lower bound. koko is the stored size of one element in bytes.
  const auto mitat = r.readArrayHeader(1, koko);
  // No dimensions is the stored form of an empty list.
  if (mitat.empty()) return {};
  const auto [määrä, alaraja] = mitat[0];
  // The lower bound becomes the vector's starting size below, so a negative one must not get that
  // far.
  if (alaraja < 0 || alaraja > 1)
    throw RecordFormatError(QStringLiteral("a results list starts at index %1").arg(alaraja));
  // With lower bound 1, one zero element is put first: a single stored 55 becomes {0, 55} and
  // keeps index 1.
  std::vector<T> lista(static_cast<std::size_t>(alaraja), T{});
  lista.reserve(static_cast<std::size_t>(alaraja) + static_cast<std::size_t>(määrä));
  for (std::int32_t i = 0; i < määrä; ++i) lista.push_back(lue(r));
  return lista;
}

template <class T, class Kirjoita_alkio>
void Kirjoita_lista(RecordWriter& w, const std::vector<T>& lista, Kirjoita_alkio kirjoita) {
  if (lista.empty()) {
    w.writeArrayHeader({});
    return;
  }
  // The lower bound is written as 0 whatever the file had, so a list read from bound 1 is saved
  // one element longer, with the same numbering.
  w.writeArrayHeader({{static_cast<std::int32_t>(lista.size()), 0}});
  for (const T& alkio : lista) kirjoita(w, alkio);
}

}  // namespace

// Order and widths here are the file form, and Lue must follow them step for step; there are no
// field marks to resynchronise on.
void Kirjoita(RecordWriter& w, const OppilastuloksetTietue& t) {
  w.writeString(t.Nimi);
  w.writeString(t.Tulokset_varalla);
  w.writeString(t.Salasana);
  w.writeString(t.Luontipäivä);
  w.writeString(t.Tallennuspäivä);
  w.writeInt32(t.Istuntoja);
  w.writeInt16(t.Käyttöpäivät);
  w.writeInt16(t.Käyttötunnit);
  w.writeInt16(t.Käyttöminuutit);
  w.writeInt32(t.Apukerrat);
  w.writeInt32(t.Sanakirjakerrat);
  mKäyttäjäasetukset::Kirjoita_asetuslohko(w, t.Asetukset);
  const auto luku32 = [](RecordWriter& ww, std::int32_t v) { ww.writeInt32(v); };
  Kirjoita_lista(w, t.Aiheen_tapahtumat, luku32);
  Kirjoita_lista(w, t.Aiheen_virheet, luku32);
  Kirjoita_lista(w, t.Harjoitustulokset, [](RecordWriter& ww, double v) { ww.writeDouble(v); });
  Kirjoita_lista(w, t.Suorituskerrat, luku32);
  // Each array is stored whole before the next, groups 1 to 20 without index 0: four runs of 20 *
  // 4 bytes, 320 in all.
  for (int g = 1; g <= Ryhmien_määrä; ++g) w.writeSingle(t.Ryhmäkeskiarvot[g]);
  for (int g = 1; g <= Ryhmien_määrä; ++g) w.writeInt32(t.Ryhmän_suoritukset[g]);
  for (int g = 1; g <= Ryhmien_määrä; ++g) w.writeInt32(t.Ryhmän_virheet[g]);
  for (int g = 1; g <= Ryhmien_määrä; ++g) w.writeInt32(t.Ryhmän_tapahtumat[g]);
  // Adds 4 + 24 * 4 = 100 bytes. Nothing in the record tells which product wrote it, so reading
  // depends on the same product being set.
  if (mTuote::On_lindro()) {
    w.writeInt32(t.Luokka);
    for (int j = 1; j <= Jaksojen_määrä; ++j) w.writeInt32(t.Jakson_tehdyt[j]);
  }
}

QByteArray Kirjoita(const OppilastuloksetTietue& t) {
  RecordWriter w;
  Kirjoita(w, t);
  return w.bytes();
}

OppilastuloksetTietue Lue(RecordReader& r) {
  // Filled as a local, so a throw halfway leaves the caller's results untouched.
  OppilastuloksetTietue t;
  t.Nimi = r.readString();
  t.Tulokset_varalla = r.readString();
  t.Salasana = r.readString();
  t.Luontipäivä = r.readString();
  t.Tallennuspäivä = r.readString();
  t.Istuntoja = r.readInt32();
  t.Käyttöpäivät = r.readInt16();
  t.Käyttötunnit = r.readInt16();
  t.Käyttöminuutit = r.readInt16();
  t.Apukerrat = r.readInt32();
  t.Sanakirjakerrat = r.readInt32();
  t.Asetukset = mKäyttäjäasetukset::Lue_asetuslohko(r);
  const auto luku32 = [](RecordReader& rr) { return rr.readInt32(); };
  t.Aiheen_tapahtumat = Lue_lista<std::int32_t>(r, 4, luku32);
  t.Aiheen_virheet = Lue_lista<std::int32_t>(r, 4, luku32);
  // The 8 is the size of a stored double; the other three lists hold 4-byte integers.
  t.Harjoitustulokset = Lue_lista<double>(r, 8, [](RecordReader& rr) { return rr.readDouble(); });
  t.Suorituskerrat = Lue_lista<std::int32_t>(r, 4, luku32);
  for (int g = 1; g <= Ryhmien_määrä; ++g) t.Ryhmäkeskiarvot[g] = r.readSingle();
  for (int g = 1; g <= Ryhmien_määrä; ++g) t.Ryhmän_suoritukset[g] = r.readInt32();
  for (int g = 1; g <= Ryhmien_määrä; ++g) t.Ryhmän_virheet[g] = r.readInt32();
  for (int g = 1; g <= Ryhmien_määrä; ++g) t.Ryhmän_tapahtumat[g] = r.readInt32();
  if (mTuote::On_lindro()) {
    t.Luokka = r.readInt32();
    for (int j = 1; j <= Jaksojen_määrä; ++j) t.Jakson_tehdyt[j] = r.readInt32();
  }
  // The reader's position is not compared with the end, which is what lets trailing bytes pass.
  return t;
}

OppilastuloksetTietue Lue(const QByteArray& tavut) {
  RecordReader r(tavut);
  return Lue(r);
}

bool Tallenna(const QString& polku, const OppilastuloksetTietue& t) {
  try {
    // The whole record is built in memory first, so a text too long to store fails before the file
    // is touched.
    RecordWriter w;
    Kirjoita(w, t);
    return w.saveTo(polku);
  } catch (const RecordFormatError&) {
    // A record that cannot be stored and a failed write look the same to the caller: false.
    return false;
  }
}

}  // namespace Oppilastulostiedosto
