#pragma once
// Sorvanta3's picture packages (Kuvapakkaus): an index file stem + ".IND"
// of 32-bit little-endian 1-based start positions (entry N for picture N,
// 0 for none) and a data file stem + ".PIC" of the pictures back to back.
// A picture runs to the next non-zero start or to the end of the data file.
// The stem names the format ("W" vector picture, stored as SVG; "B" bitmap;
// "J" JPEG) and the kind ("S" interface pictures, "T" and "KT" theme and
// fixed backgrounds, "P" word pictures, "V" topic pictures).
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

// What the staging box holds after a load: a bitmap, or a vector picture
// that is drawn at the size it is shown.
struct Pakkauskuva {
  QImage Bittikartta;
  QByteArray Svg;
  bool On_kuva() const { return !Bittikartta.isNull() || !Svg.isEmpty(); }
  // The picture in pixels: a vector picture drawn at `koko`, a bitmap as it is.
  QImage Kuvana(QSize koko) const;
};

namespace PAKKAUS {

// Result codes of Lue_pakkauskuva.
namespace tulos {
constexpr std::int16_t Valmis = 0, Ei_tavuja = 1, Data_ei_aukea = 2, Siirto_epäonnistui = 3, Lyhyt_luku = 6,
                       Muu_virhe = 16, Ei_kuvaa = 21, Kuva_ei_tullut = 22;
}

// The index and data file of a lookup (folder included); `perus` is the
// second pass, which takes the base package.
struct Pakkauksen_tiedostot {
  QString Indeksi;
  QString Data;
  std::int16_t Numero = 0;  // the picture number looked up (|N| in an additional package)
  bool Lisäpakkaus = false;
  bool Sarjapakkaus = false;
};
Pakkauksen_tiedostot Valitse_pakkaus(const QString& muoto, const QString& laji, std::int16_t numero, bool perus);

// Reads picture `numero` into `kuva` and decodes it; the result code.
std::int16_t Lue_pakkauskuva(const QString& muoto, const QString& laji, std::int16_t numero, Pakkauskuva& kuva);

// Where picture n lies in a data file of `datan_koko` bytes by the index
// bytes: 0 and the range, Ei_kuvaa for an entry 0 or one beyond the index,
// Ei_tavuja for a picture of no bytes, Muu_virhe for n below 1. The writer
// is mSounds::Muodosta_äänipaketti: the index has the sound packages' form.
struct Kuvan_alue {
  std::int64_t Alku = 0;  // 0-based
  std::int64_t Pituus = 0;
};
std::int16_t Etsi_kuva(const QByteArray& indeksi, std::int64_t datan_koko, std::int32_t n, Kuvan_alue& alue);

}  // namespace PAKKAUS
