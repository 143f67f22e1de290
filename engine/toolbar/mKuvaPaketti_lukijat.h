#pragma once
// Inside the picture-package module: the choice of slot and the three
// readers. Each reader returns 1 when it drew and -1 when it did not.
#include "engine/toolbar/Kuvakohde.h"
#include "engine/toolbar/Pakettihakemisto.h"

#include <QString>
#include <cstdint>

namespace mKuvaPaketti::sisäinen {

// A slot, or a name to find the slot by.
struct Valinta {
  std::int32_t Paikka = 0;
  bool Nimellä = false;
  QString Nimi;
};

// The reader's choice for the package, slot and name (shows the refusal of
// the VJ package's slot 0).
Valinta Valitse_jpg_paikka(const QString& paketti, std::int16_t paikka, const QString& nimi);
Valinta Valitse_metatiedoston_paikka(const QString& paketti, std::int16_t paikka, const QString& nimi);
Valinta Valitse_bittikartan_paikka(std::int16_t paikka, const QString& nimi);

// The slot of a choice in the package's directory; -1 when a name is not
// there. kokopolku as in Etsi_nimellä.
std::int32_t Ratkaise_paikka(const Pakettihakemisto& hakemisto, const Valinta& valinta, bool kokopolku);

// "Kuvan lataaminen epäonnistui.", titled "Virhe".
void Ilmoita_latausvirhe();

// leveys -1 (and korkeus -1): the picture's own size, the target resized to
// it; otherwise stretched onto (0, 0, leveys, korkeus). venytä false
// (Lindro) draws at the own size even then.
std::int32_t Lataa_jpg_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus, const QString& paketti,
                                 std::int16_t paikka, QString& nimi, bool venytä = true);
// pohja: what the picture is drawn over for an image control (its
// background), which then receives the result.
std::int32_t Lataa_metatiedosto_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus,
                                          const QString& paketti, std::int16_t paikka, QString& nimi,
                                          const platform::Bitmap* pohja = nullptr);
// A negative width: the bitmap's own size (a memory picture is resized).
std::int32_t Lataa_bittikartta_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus,
                                         const QString& paketti, std::int16_t paikka, const QString& nimi);

// Kuvapuskuri from a decoded picture.
void Täytä_kuvapuskuri(const platform::Bitmap& kuva);

}  // namespace mKuvaPaketti::sisäinen
