#pragma once
// Pictures from picture packages into picture boxes, image controls and
// memory pictures: by name (any letter case) or by slot, in three stored
// kinds (JPEG; vector pictures, stored as SVG and stretched to the target;
// stored bitmaps). The last JPEG decoded stays in Kuvapuskuri for the
// picture effects.
#include "engine/toolbar/Kuvakohde.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace mKuvaPaketti {

namespace tila {
constexpr std::int16_t Jpeg = 1, Metatiedosto = 2, Bittikartta = 3;
}  // namespace tila

struct Kuvakoko {
  std::int32_t Leveys = 0;
  std::int32_t Korkeus = 0;
  bool operator==(const Kuvakoko&) const = default;
};

// The size a memory picture gets for a vector picture.
inline Kuvakoko Oletuskuvakoko{300, 300};
// Lindro: the own size of the last picture drawn unstretched into a
// picture box (the tile size of patterned backgrounds); 0 x 0 until then.
inline Kuvakoko Viimeisin_kuvakoko{};

// The last decoded JPEG: a 1064-byte bitmap information block (the 40-byte
// header, then 256 palette entries that stay zero) and its pixels, 24 bits
// (blue, green, red), rows bottom-up, each padded to four bytes.
struct KuvapuskuriTietue {
  QByteArray Tiedot;
  QByteArray Pikselit;
  std::int32_t Leveys() const;
  std::int32_t Korkeus() const;
};
inline KuvapuskuriTietue Kuvapuskuri;

// Packages with rules of their own when no name is given are the entries of
// mMain::Paketit (compared exactly as texts): the theme skin package (a
// random slot 1..10), the menu-background skin package (the picture
// Valikkotaustan_nimi + ".jpg"), VJ (the given slot; 0 is refused with a
// message), PW (the given slot; vector requests are read as JPEG),
// Sovellus (vector pictures by number: "WS" + 00000 + ".WMF"), AukPin and
// PalPin (a random slot 1..5) and Lindro's pin (slot 0 becomes a random
// slot 1..70).
// The chosen menu background, set by the pupil's skin choice.
inline QString Valikkotaustan_nimi;

// Once after the splash.
void Alusta_kuvapaketit();

// One picture: by name, or by slot (0 with an empty name: the package's
// own rule). tila: 1 JPEG, 2 vector picture, 3 stored bitmap. venytä
// (Lindro): false draws a JPEG into a picture box at its own size at the
// top left instead of stretched over the box. True only when a picture box
// had a scale mode other than twips or pixels.
bool Lataa_kuva_paketista(Kuvakohde& kohde, const QString& paketti, std::int16_t paikka, const QString& nimi,
                          std::int16_t tila, bool venytä = true);

// Program end: the cached package directories are dropped.
void Vapauta_paketit();
// Module state back to its start values (tests).
void Nollaa();

}  // namespace mKuvaPaketti
