// Reading and writing of sound packages.
#include "engine/shell/mSounds_paketti.h"

#include "platform/files/filereads.h"
#include "platform/files/records.h"

#include <QtEndian>
#include <limits>

namespace mSounds {

QString Äänipaketin_indeksi(const QString& snd_polku) {
  const qsizetype piste = snd_polku.lastIndexOf(u'.');
  if (piste < 0) return {};
  // piste + 1 keeps the dot itself, so "p.snd" becomes "p.IND".
  return snd_polku.left(piste + 1) + QStringLiteral("IND");
}

std::optional<Leikkeen_sijainti> Etsi_äänipaketin_leike(const QString& snd_polku, std::int32_t n) {
  if (n < 1) return std::nullopt;
  const QString indeksi = Äänipaketin_indeksi(snd_polku);
  if (indeksi.isEmpty()) return std::nullopt;
  const std::int64_t snd_koko = platform::fileSize(snd_polku);
  // A negative size means the ".snd" file could not be measured.
  if (snd_koko < 0) return std::nullopt;
  const std::optional<QByteArray> tavut = platform::readWholeFile(indeksi);
  if (!tavut) return std::nullopt;
  // Whole entries only: the division drops a partial entry at the end, so a 2-byte index holds
  // none.
  const std::int64_t määrä = tavut->size() / 4;
  if (n > määrä) return std::nullopt;
  // Takes a 1-based number; callers keep i within 1..määrä, as nothing is checked here.
  const auto merkintä = [&](std::int64_t i) {
    return qFromLittleEndian<std::int32_t>(tavut->constData() + 4 * (i - 1));
  };
  // Held in 64 bits so that the subtraction below cannot overflow, whatever the index contains.
  const std::int64_t alku = merkintä(n);
  if (alku == 0) return std::nullopt;
  // Positions are 1-based, so the end of the last clip is one past the file size. With 9 bytes and
  // the index {1, 0, 8}, clip 1 skips the zero and gets 8 - 1 = 7 bytes, and clip 3 gets 10 - 8 =
  // 2.
  std::int64_t loppu = snd_koko + 1;
  for (std::int64_t i = n + 1; i <= määrä; ++i) {
    if (merkintä(i) != 0) {
      loppu = merkintä(i);
      break;
    }
  }
  const std::int64_t pituus = loppu - alku;
  // A damaged index may point before the file or past its end.
  if (pituus <= 0 || alku < 1 || alku - 1 + pituus > snd_koko) return std::nullopt;
  return Leikkeen_sijainti{alku - 1, pituus};
}

std::optional<QByteArray> Lue_äänipaketin_leike(const QString& snd_polku, std::int32_t n) {
  const std::optional<Leikkeen_sijainti> paikka = Etsi_äänipaketin_leike(snd_polku, n);
  if (!paikka) return std::nullopt;
  QByteArray leike;
  // A read that succeeds but returns fewer bytes is refused too, so a caller never gets a cut
  // clip.
  if (platform::readFileRange(snd_polku, paikka->Alku, paikka->Pituus, leike) != platform::ReadOk ||
      leike.size() != paikka->Pituus)
    return std::nullopt;
  return leike;
}

std::optional<Äänipaketin_tavut> Muodosta_äänipaketti(const std::vector<QByteArray>& leikkeet) {
  Äänipaketin_tavut tulos;
  platform::RecordWriter ind;
  for (const QByteArray& leike : leikkeet) {
    if (leike.isEmpty()) {
      ind.writeInt32(0);
      continue;
    }
    // Both the 1-based start and the new total must fit the signed 32-bit index entries.
    if (tulos.snd.size() + 1 > std::numeric_limits<std::int32_t>::max() ||
        tulos.snd.size() + leike.size() > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    ind.writeInt32(static_cast<std::int32_t>(tulos.snd.size() + 1));
    tulos.snd.append(leike);
  }
  tulos.ind = ind.bytes();
  return tulos;
}

bool Kirjoita_äänipaketti(const QString& snd_polku, const std::vector<QByteArray>& leikkeet) {
  const QString indeksi = Äänipaketin_indeksi(snd_polku);
  if (indeksi.isEmpty()) return false;
  // Both byte arrays are ready before the first save, so a package that is too large touches
  // neither file.
  const std::optional<Äänipaketin_tavut> tavut = Muodosta_äänipaketti(leikkeet);
  return tavut && platform::saveFileAtomically(snd_polku, tavut->snd) &&
         platform::saveFileAtomically(indeksi, tavut->ind);
}

}  // namespace mSounds
