#pragma once
// Sound packages: a ".snd" file of MP3 clips back to back and beside it an
// index file of 32-bit little-endian 1-based start positions, entry n for
// clip n, 0 = no clip. A clip ends where the next non-zero entry starts, or
// at the end of the ".snd" file.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace mSounds {

// The index file of a package: everything after the last "." replaced by
// "IND"; empty when the path has no ".".
QString Äänipaketin_indeksi(const QString& snd_polku);

// Where clip n lies in the ".snd" file: its 0-based offset and length.
struct Leikkeen_sijainti {
  std::int64_t Alku = 0;
  std::int64_t Pituus = 0;
};

// The place of clip n, or nothing when the index is missing, n is outside it,
// its entry is 0 or the clip is empty or reaches past the ".snd" file.
std::optional<Leikkeen_sijainti> Etsi_äänipaketin_leike(const QString& snd_polku, std::int32_t n);
// The bytes of clip n, under the same conditions and a whole read.
std::optional<QByteArray> Lue_äänipaketin_leike(const QString& snd_polku, std::int32_t n);

// Writes a package: clip n (from 1) is leikkeet[n - 1]; an empty clip gets
// the entry 0. Both files are saved atomically; false on any failure (a
// package above 2 GiB included).
// The ".snd" bytes and their ".IND" index for clips by number (an empty clip
// leaves its entry 0); nothing when the package would pass 2 GB.
struct Äänipaketin_tavut {
  QByteArray snd;
  QByteArray ind;
};
std::optional<Äänipaketin_tavut> Muodosta_äänipaketti(const std::vector<QByteArray>& leikkeet);
bool Kirjoita_äänipaketti(const QString& snd_polku, const std::vector<QByteArray>& leikkeet);

}  // namespace mSounds
