// The course table files, texts plain: Pelvio3's with a 32-bit count N and
// entries 0..N, Lindro's with its 360 cells and no count.
#include "engine/scoring/Harjoitustiedostot.h"

namespace Kurssitaulutiedosto {

namespace {

// Six texts and five 16-bit numbers.
constexpr int Kohdan_vähimmäiskoko = 6 * 2 + 5 * 2;

}  // namespace

// The field order here is the file form: Kirjoita_kohta must write the same order, or each later
// field is read from the wrong bytes.
HarjoitusKohtaTietue Lue_kohta(platform::RecordReader& r) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = r.readString();
  k.Teksti2 = r.readString();
  k.Otsikko = r.readString();
  k.Numero = r.readInt16();
  k.Tasokoodi = r.readString();
  k.Tyyppinimi = r.readString();
  k.Alityyppi = r.readInt16();
  k.Alityyppi_aukko = r.readInt16();
  k.Alityyppi_cloze = r.readInt16();
  k.Alityyppi_valinta = r.readInt16();
  k.Merkki = r.readString();
  return k;
}

std::vector<HarjoitusKohtaTietue> Lue(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  const std::int32_t n = r.readInt32();
  // N is the highest index, not the number of entries, so N = 0 still means one entry and a
  // negative N cannot stand for an empty table.
  if (n < 0) throw platform::RecordFormatError(QStringLiteral("negative entry count %1").arg(n));
  // N + 1 entries must fit in the bytes that follow before any is allocated.
  if ((std::int64_t(n) + 1) * Kohdan_vähimmäiskoko > r.remaining())
    throw platform::RecordFormatError(
        QStringLiteral("%1 entries claimed with %2 bytes left").arg(std::int64_t(n) + 1).arg(r.remaining()));
  std::vector<HarjoitusKohtaTietue> kohdat;
  // The size check above bounds this: N = 2 has passed only if at least 3 * 22 = 66 bytes follow
  // the count.
  kohdat.reserve(static_cast<std::size_t>(n) + 1);
  // The count and the entries are the table; bytes after the last entry are
  // not read.
  for (std::int64_t i = 0; i <= n; ++i) kohdat.push_back(Lue_kohta(r));
  return kohdat;
}

namespace {

void Kirjoita_kohta(platform::RecordWriter& w, const HarjoitusKohtaTietue& k) {
  w.writeString(k.Ryhmäkoodi);
  w.writeString(k.Teksti2);
  w.writeString(k.Otsikko);
  w.writeInt16(k.Numero);
  w.writeString(k.Tasokoodi);
  w.writeString(k.Tyyppinimi);
  w.writeInt16(k.Alityyppi);
  w.writeInt16(k.Alityyppi_aukko);
  w.writeInt16(k.Alityyppi_cloze);
  w.writeInt16(k.Alityyppi_valinta);
  w.writeString(k.Merkki);
}

// Names a record for messages. The course runs fastest, then the section, then the exercise:
// record 25 is course 2, section 2, exercise 2.
QString Lindron_solu(int r) {
  return QStringLiteral("record %1 (course %2, section %3, exercise %4)").arg(r).arg(r % 6 + 1).arg((r / 6) % 3 + 1).arg(r / 18 + 1);
}

}  // namespace

QByteArray Kirjoita(const std::vector<HarjoitusKohtaTietue>& kohdat) {
  if (kohdat.empty()) throw platform::RecordFormatError(QStringLiteral("a course table needs entry 0"));
  platform::RecordWriter w;
  // Stores the highest index, so two entries give a count of 1, which Lue turns back into entries
  // 0 and 1.
  w.writeInt32(static_cast<std::int32_t>(kohdat.size()) - 1);
  for (const HarjoitusKohtaTietue& k : kohdat) Kirjoita_kohta(w, k);
  return w.bytes();
}

std::vector<HarjoitusKohtaTietue> Lue_lindron(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  std::vector<HarjoitusKohtaTietue> kohdat(Lindron_kohtia);
  // A file that ends between two records is accepted, and the entries not reached stay default;
  // one that ends inside a record throws.
  for (int i = 0; i < Lindron_tietueita && !r.atEnd(); ++i) {
    try {
      kohdat[static_cast<std::size_t>(Lindron_tietueen_kohta(i))] = Lue_kohta(r);
    } catch (const platform::RecordFormatError& e) {
      throw platform::RecordFormatError(Lindron_solu(i) + QStringLiteral(" is cut short: ") + QString::fromUtf8(e.what()));
    }
  }
  // Unlike Lue, this reader refuses leftover bytes, as there is no count to tell where the table
  // ends.
  if (!r.atEnd())
    throw platform::RecordFormatError(QStringLiteral("%1 bytes after the last of %2 records").arg(r.remaining()).arg(Lindron_tietueita));
  return kohdat;
}

QByteArray Kirjoita_lindron(const std::vector<HarjoitusKohtaTietue>& kohdat) {
  const HarjoitusKohtaTietue tyhjä;
  // Entry 0 and entries above the last cell have no place in the file. They may be present only
  // when equal to a default entry, so no content is dropped silently.
  for (std::size_t i = 0; i < kohdat.size(); ++i)
    if ((i == 0 || i > static_cast<std::size_t>(Lindron_tietueita)) && kohdat[i] != tyhjä)
      throw platform::RecordFormatError(QStringLiteral("entry %1 is no cell of the course table").arg(i));
  platform::RecordWriter w;
  for (int i = 0; i < Lindron_tietueita; ++i) {
    const auto k = static_cast<std::size_t>(Lindron_tietueen_kohta(i));
    // Cells beyond the end of a short table are written as default entries, which keeps the number
    // of records fixed.
    Kirjoita_kohta(w, k < kohdat.size() ? kohdat[k] : tyhjä);
  }
  return w.bytes();
}

}  // namespace Kurssitaulutiedosto
