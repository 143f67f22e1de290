#pragma once
// What "Orviqor.ini" sets: the folders (every one ending with "\"), the
// basic settings, the sound mode and the picture-set lists of the display
// themes.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct PolutTietue {
  QString Ohjelmakansio;
  QString Asema;                // "D:\"; empty for a path without a drive
  std::int16_t CD_asema = 0;    // -1: run from a CD-ROM drive
  QString Asetustiedosto;
  QString Ohjetiedosto;
  QString Kuvasto;
  QString Tehtävät;
  QString Äänet;
  QString Oppilastiedot;        // configured folder + Kielen_nimi + "\"; empty when not set
};

struct PerusasetuksetTietue {
  std::int16_t Tervetuloa = 0;
  std::int16_t Taivutus = 0;
  std::int16_t Pikalataus = 0;
  std::array<std::int16_t, 3> Palauterajat{70, 80, 90};
  double Virhevähennys = 0.33;
  std::int16_t Apunäyttö = -1;
  double Apuvähennys = 0.40;
  std::int16_t ProLook_Tausta = 0;
  std::int16_t ProLook_Napit = 0;
  std::int16_t ProLook_Tehtävät = 0;
  std::int16_t Aloitusmusiikki = 0;
  std::int16_t Raportti = 2;  // 0 never, -1 at quit and from the window, 2 from the window only
  std::int16_t PisteidenTallennus = 0;
  std::int16_t PopUp_ohjeet = 0;
};

// One picture set of the display themes; a descriptor that cannot be read
// leaves its entry empty.
struct KuvasarjaTietue {
  QString Nimi;
  double Skaala = 0;
  std::int16_t Numero = 0;
};

namespace GLOBAL {

inline PolutTietue Polut;
inline PerusasetuksetTietue Perusasetukset;
// 0 no sounds, -1 all, 3 only those the pupil asks for, 2 the pupil's own
// choice (the main menu replaces it).
inline std::int16_t Äänitila = 2;
inline std::int16_t Teemakuvamäärä = 0;

// Entry 0 is the built-in set.
inline const KuvasarjaTietue Oletussarja{QStringLiteral("Oletus"), 1.0, 0};
inline std::vector<KuvasarjaTietue> Teemasarjat{Oletussarja};
inline std::vector<KuvasarjaTietue> Painikesarjat{Oletussarja};
inline std::int16_t Ohjelmateema = 0;
inline std::int16_t Painiketeema = 0;
inline double Painikeskaala = 1.0;

}  // namespace GLOBAL
