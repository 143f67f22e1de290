#pragma once
// What the toolbar actions open in subsystems above the bars. The program's
// wiring fills them; the modal ones return when their window has closed.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace Palkin_palvelut {

// The screen help of the active window, modal (help pages; Lindro's own).
inline platform::ServicePoint<void()> Näytä_näytön_ohje{
    "Palkin_palvelut::Näytä_näytön_ohje", platform::RequiredIn{"pelvio3", "lindro"}};
// Builds and shows the progress report, modal.
inline platform::ServicePoint<void()> Luo_raportti{"Palkin_palvelut::Luo_raportti", platform::RequiredIn{"pelvio3"}};
// Lindro: the diploma window, modal.
inline platform::ServicePoint<void()> Näytä_diplomi{"Palkin_palvelut::Näytä_diplomi", platform::RequiredIn{"lindro"}};
// In place of the settings window frmAsetukset, modal.
inline platform::ServicePoint<void()> Näytä_asetukset{"Palkin_palvelut::Näytä_asetukset",
                                                       platform::Optional{"unset: frmAsetukset"}};
// Lindro: the program-contents window frmOhjelmaInfo, modal.
inline platform::ServicePoint<void()> Näytä_ohjelmainfo{"Palkin_palvelut::Näytä_ohjelmainfo",
                                                         platform::RequiredIn{"lindro"}};
// Selects the main menu's cell of an exercise number (the menu's index and
// menu paths find the cell).
inline platform::ServicePoint<void(std::int16_t harjoitusnumero)> Valitse_valikkokohta{
    "Palkin_palvelut::Valitse_valikkokohta", platform::RequiredIn{"pelvio3"}};
// The dictionary window at a word, modal (mSanakirja::Avaa_sanakirja):
// puoli 1 the Finnish side, 2 the foreign side; numero an entry, 0 none.
// The windows' ppSanakirja call it.
inline platform::ServicePoint<void(const QString& sana, std::int32_t puoli, std::int16_t numero)> Avaa_sanakirja{
    "Palkin_palvelut::Avaa_sanakirja", platform::RequiredIn{"pelvio3", "lindro"}};
// Opens the manual file (a local path that exists).
inline platform::ServicePoint<void(const QString& tiedosto)> Avaa_ohjetiedosto{
    "Palkin_palvelut::Avaa_ohjetiedosto", platform::Optional{"unset: the desktop's viewer for the file"}};

inline void Nollaa() {
  Näytä_näytön_ohje = nullptr;
  Luo_raportti = nullptr;
  Näytä_diplomi = nullptr;
  Näytä_asetukset = nullptr;
  Näytä_ohjelmainfo = nullptr;
  Valitse_valikkokohta = nullptr;
  Avaa_ohjetiedosto = nullptr;
  Avaa_sanakirja = nullptr;
}

}  // namespace Palkin_palvelut
