#pragma once
// The pictures of the pupil's button-bar skin, decoded once per login into
// memory pictures, and the fixed regions the bars are cut from.
#include "engine/toolbar/cMemoryPic.h"

#include <QRect>

// A region of a source picture: width, height, x and y.
struct Kuva_alue {
  int Leveys = 0;
  int Korkeus = 0;
  int X = 0;
  int Y = 0;
  constexpr QRect Suorakulmio() const { return QRect(X, Y, Leveys, Korkeus); }
};

// "palkki.jpg", 53 pixels high: the button row.
namespace Palkin_alueet {
constexpr Kuva_alue Painike{57, 53, 0, 0};
constexpr Kuva_alue Painike_painettu{57, 53, 57, 0};
constexpr Kuva_alue Tausta{77, 53, 171, 0};
constexpr Kuva_alue Vasen_pää{15, 53, 248, 0};
constexpr Kuva_alue Oikea_pää{15, 53, 263, 0};
}  // namespace Palkin_alueet

// "infobar.jpg", 41 pixels high: the info strip.
namespace Infopalkin_alueet {
constexpr Kuva_alue Erotin{3, 41, 8, 0};
constexpr Kuva_alue Koriste{18, 41, 29, 0};
constexpr Kuva_alue Vasen_pää{15, 41, 47, 0};
constexpr Kuva_alue Oikea_pää{15, 41, 62, 0};
constexpr Kuva_alue Merkkivalo_pois{16, 41, 77, 0};
constexpr Kuva_alue Merkkivalo_päällä{16, 41, 93, 0};
constexpr Kuva_alue Kentän_vasen{11, 41, 109, 0};
constexpr Kuva_alue Kentän_oikea{11, 41, 120, 0};
constexpr Kuva_alue Kentän_keski{2, 41, 131, 0};
constexpr Kuva_alue Edellinen{8, 41, 133, 0};
constexpr Kuva_alue Seuraava{8, 41, 141, 0};
constexpr Kuva_alue Edellinen_painettu{8, 41, 149, 0};
constexpr Kuva_alue Seuraava_painettu{8, 41, 157, 0};
constexpr Kuva_alue Erikoismerkit{56, 41, 165, 0};
constexpr Kuva_alue Erikoismerkit_painettu{56, 41, 221, 0};
constexpr Kuva_alue Harjoitus{21, 41, 277, 0};
constexpr Kuva_alue Harjoitus_painettu{21, 41, 298, 0};
constexpr Kuva_alue Testi{21, 41, 319, 0};
constexpr Kuva_alue Testi_painettu{21, 41, 340, 0};
}  // namespace Infopalkin_alueet

// "captionbar.jpg", 40 pixels high: the caption bar. Item k (1..3) is
// 20 wide at x 1 + 40 (k - 1), its pressed look 20 further right.
namespace Otsikkopalkin_alueet {
constexpr Kuva_alue Tausta{1, 40, 0, 0};
constexpr Kuva_alue Kohta(int numero, bool painettu) { return {20, 40, 1 + 40 * (numero - 1) + (painettu ? 20 : 0), 0}; }
}  // namespace Otsikkopalkin_alueet

// Icon cell of a face in "ikonit.bmp" and its mask.
namespace Ikonin_alueet {
constexpr int Koko = 41;
constexpr Kuva_alue Ikoni(int kasvo) { return {Koko, Koko, (kasvo - 1) * Koko, 0}; }
// Where an icon sits inside a button face.
constexpr QPoint Siirros_normaali{7, 3};
constexpr QPoint Siirros_painettu{9, 5};
}  // namespace Ikonin_alueet

struct PalkkikuvatTietue {
  cMemoryPic Otsikkopalkki;   // "captionbar.jpg"
  cMemoryPic Ikonimaski;      // "ikonit maski.bmp": white where an icon is
  cMemoryPic Ikonit;          // "ikonit.bmp": the icons on white
  cMemoryPic Infopalkki;      // "infobar.jpg"
  cMemoryPic Palkki;          // "palkki.jpg"
  cMemoryPic Valikkotausta;   // the chosen menu background (the main menu's)
  cMemoryPic Kielikuva;       // the target language's picture at the caption's left
};

namespace mVxPalkkiKoodi {

// Created on first use, kept for the run; released by the program's exit
// and clean-up steps.
PalkkikuvatTietue& Palkkikuvat();
void Vapauta_palkkikuvat();

}  // namespace mVxPalkkiKoodi
