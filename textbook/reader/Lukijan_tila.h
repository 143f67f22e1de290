#pragma once
// Program-wide state of the reader window that other windows and the
// remote commands read: pending size change, which panels are to be shown,
// the tool mode, the help file and how the start went.
#include <QString>
#include <cstdint>

namespace Lukijan_tila {

inline QString Ohjetiedosto;
inline bool Automaattikäynnistys_valmis = false;
inline bool Koon_muutos_kesken = false;
inline bool Navigointia_skaalataan = false;
inline bool Nauhuri_näkyvissä = false;
inline bool Työkalut_näkyvissä = false;
inline bool Navigointi_oli_näkyvissä = false;
// 1 reading, 2 a pen chosen.
inline std::int32_t Työkalutila = 1;
// The pin keeps a pen for more than one stroke.
inline bool Nasta_päällä = false;
// The palette page chosen last: 0 the pens, 1 the notes.
inline std::int16_t Viimeksi_valittu_työkalu = 0;
// Sticky notes: changed since recorded; the note the note menu acts on; a
// box moved or resized through that menu; the press point inside a note
// button or a swatch (whole twips, -1 none).
inline bool Muistilappuja_muutettu = false;
inline std::int16_t Valittu_muistilappu = 0;
inline bool Muistilapun_siirto = false;
inline bool Muistilapun_koon_muutos = false;
inline std::int32_t Tartuntakohta_x = -1, Tartuntakohta_y = -1;
// What the info button hid while the about box is shown.
struct Tallennettu_näkymäTietue {
  QString Avain;
  std::int16_t Tyhjä = 0, Sisällys = 0;
  bool Sivu = false, Navigointi = false, Nauhuri = false, Työkalut = false;
};
inline Tallennettu_näkymäTietue Tallennettu_näkymä;
inline std::int16_t Viimeksi_valittu_välilehti = 0;

void Nollaa();

}  // namespace Lukijan_tila
