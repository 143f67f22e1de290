// Temporary picture files and the picture-size tables.
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/ipc/scratchfolder.h"

#include <QFile>

namespace mKuvaPaketti {

namespace {

// The pictures a text control takes by file stay local: a network share
// that drops under TMPDIR would take them from the help pages and gap-fill
// texts while the pupil works.
platform::ScratchFolder& Kansio() {
  // One object for the whole run, made at the first call, so the folder that Hae_temp_kansio hands
  // out is the same one that Nollaa_väliaikaiset removes.
  static platform::ScratchFolder kansio(QStringLiteral("pelvio"));
  return kansio;
}

// The smallest record of each kind: a text's length and two numbers.
constexpr int Kuvakoon_vähimmäiskoko = 2 + 4 + 4;
constexpr int Metakoon_vähimmäiskoko = 4 + 4;

template <class T, class Lue>
std::vector<T> Lue_taulu(const QByteArray& tavut, int vähimmäiskoko, Lue lue) {
  platform::RecordReader r(tavut);
  // The table starts with its highest index, not its count: -1 is an empty table and 2 means three
  // records.
  const std::int32_t ylä = r.readInt32();
  // The sum is taken in 64 bits because the largest 32-bit index plus 1 would overflow. The bound
  // keeps a damaged count from reserving huge memory: with 25 bytes left and records of at least
  // 10, two fit, so an index above 1 is refused.
  if (ylä < -1 || std::int64_t(ylä) + 1 > r.remaining() / vähimmäiskoko)
    throw platform::RecordFormatError(QStringLiteral("size table: count beyond the file"));
  std::vector<T> taulu;
  taulu.reserve(static_cast<std::size_t>(ylä + 1));
  for (std::int32_t i = 0; i <= ylä; ++i) taulu.push_back(lue(r));
  return taulu;
}

}  // namespace

QString Hae_temp_kansio() {
  const QString kansio = Kansio().path();
  return kansio.isEmpty() ? QString() : kansio + QStringLiteral("\\");
}

QString Seuraava_väliaikaiskuva() {
  const QString kansio = Hae_temp_kansio();
  if (kansio.isEmpty()) return {};
  // Gaps are filled first: with temp(0).jpg and temp(2).jpg present the answer is temp(1).jpg.
  // Nothing is created or listed here, so a second call gives the same path until the caller has
  // written the file.
  for (int k = 0;; ++k) {
    const QString polku = kansio + QStringLiteral("temp(%1).jpg").arg(k);
    if (!platform::fileExists(polku)) return polku;
  }
}

void Poista_väliaikaiset_kuvat() {
  for (QString polku : Väliaikaiskuvat) {
    // Element 0 is empty by rule and names no file.
    if (polku.isEmpty() || !mYleinen::Onko_olemassa(polku, 1)) continue;
    // A file that cannot be deleted stays until the next attempt.
    QFile::remove(platform::resolvePath(polku));
  }
  Väliaikaiskuvat = QStringList{QString()};
}

std::vector<KuvakokoTietue> Lue_kuvakoot(const QByteArray& tavut) {
  return Lue_taulu<KuvakokoTietue>(tavut, Kuvakoon_vähimmäiskoko, [](platform::RecordReader& r) {
    KuvakokoTietue t;
    // The file has no field marks, so the order of reading must stay that of Kirjoita_kuvakoot:
    // name, width, height.
    t.Nimi = r.readString();
    t.Leveys = r.readInt32();
    t.Korkeus = r.readInt32();
    return t;
  });
}

// These records hold no name; only its position in the table tells one from another, so the order
// must be kept.
std::vector<MetakokoTietue> Lue_metakoot(const QByteArray& tavut) {
  return Lue_taulu<MetakokoTietue>(tavut, Metakoon_vähimmäiskoko, [](platform::RecordReader& r) {
    MetakokoTietue t;
    t.Leveys = r.readInt32();
    t.Korkeus = r.readInt32();
    return t;
  });
}

QByteArray Kirjoita_kuvakoot(const std::vector<KuvakokoTietue>& taulu) {
  platform::RecordWriter w;
  // The highest index, as Lue_taulu expects: three records write 2, and an empty table writes -1
  // and reads back empty.
  w.writeInt32(static_cast<std::int32_t>(taulu.size()) - 1);
  for (const KuvakokoTietue& t : taulu) {
    w.writeString(t.Nimi);
    w.writeInt32(t.Leveys);
    w.writeInt32(t.Korkeus);
  }
  return w.bytes();
}

QByteArray Kirjoita_metakoot(const std::vector<MetakokoTietue>& taulu) {
  platform::RecordWriter w;
  w.writeInt32(static_cast<std::int32_t>(taulu.size()) - 1);
  for (const MetakokoTietue& t : taulu) {
    w.writeInt32(t.Leveys);
    w.writeInt32(t.Korkeus);
  }
  return w.bytes();
}

bool Lue_kuvakokotaulut() {
  // Set before anything is read, so it tells that the reading was tried, not that it succeeded;
  // only Nollaa_väliaikaiset clears it.
  Kuvakokotaulut_luettu = true;
  const QString& data = mAsetukset::Kansiot.Data;
  try {
    const auto kuvat = platform::readWholeFile(data + mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral(".vk"));
    if (!kuvat) return false;
    // Assigned only after the whole file has been parsed, so a damaged file leaves the former
    // table untouched. If wmf.kk then fails, this new table stays beside the former Metakokotaulu.
    Kuvakokotaulu = Lue_kuvakoot(*kuvat);
    const auto metat = platform::readWholeFile(data + QStringLiteral("wmf.kk"));
    if (!metat) return false;
    Metakokotaulu = Lue_metakoot(*metat);
  } catch (const platform::RecordFormatError&) {
    return false;
  }
  return true;
}

void Nollaa_väliaikaiset() {
  Kuvanlataus_kesken = false;
  Kuvat_tiedostoina = false;
  Väliaikaiskuvat = QStringList{QString()};
  Kuvakokotaulu.clear();
  Metakokotaulu.clear();
  Kuvakokotaulut_luettu = false;
  Latausvirheet_piiloon = {};
  Kansio().remove();
}

}  // namespace mKuvaPaketti
