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
inline bool Olemus_ladattu = false;
inline bool Navigointi_näkyvissä = false;
inline bool Nauhuri_näkyvissä = false;
inline bool Työkalut_näkyvissä = false;
inline bool Navigointi_oli_näkyvissä = false;
// 1 reading, 2 a pen chosen.
inline std::int32_t Työkalutila = 1;
inline std::int16_t Viimeksi_valittu_välilehti = 0;
// The last "region" and "ulkoregion" files the skin named.
inline QString Regiontiedosto, Ulkoregiontiedosto;

void Nollaa();

}  // namespace Lukijan_tila
