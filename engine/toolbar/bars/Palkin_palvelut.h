#pragma once
// What the toolbar actions open in other subsystems. Each is set by the
// subsystem (or program main) that offers it; while one is unset its step
// is left out. The modal ones return when their window has closed.
#include <QString>
#include <cstdint>
#include <functional>

namespace Palkin_palvelut {

// The screen help of the active window, modal (help pages; Lindro's own).
inline std::function<void()> Näytä_näytön_ohje;
// Builds and shows the progress report, modal.
inline std::function<void()> Luo_raportti;
// Lindro: the diploma window, modal.
inline std::function<void()> Näytä_diplomi;
// In place of the settings window frmAsetukset (tests); unset: that
// window, modal.
inline std::function<void()> Näytä_asetukset;
// Lindro: the program-contents window frmOhjelmaInfo, modal.
inline std::function<void()> Näytä_ohjelmainfo;
// The about window frmTietoja_ohjelmasta, modal.
inline std::function<void()> Näytä_tietoja_ohjelmasta;
// Selects the main menu's cell of an exercise number (the menu's index and
// menu paths find the cell).
inline std::function<void(std::int16_t harjoitusnumero)> Valitse_valikkokohta;
// The dictionary window at a word, modal (mSanakirja::Avaa_sanakirja):
// puoli 1 the Finnish side, 2 the foreign side; numero an entry, 0 none.
// The windows' ppSanakirja call it.
inline std::function<void(const QString& sana, std::int32_t puoli, std::int16_t numero)> Avaa_sanakirja;
// Opens the manual file (a local path that exists); unset: the desktop's
// viewer for the file.
inline std::function<void(const QString& tiedosto)> Avaa_ohjetiedosto;

inline void Nollaa() {
  Näytä_näytön_ohje = nullptr;
  Luo_raportti = nullptr;
  Näytä_diplomi = nullptr;
  Näytä_asetukset = nullptr;
  Näytä_ohjelmainfo = nullptr;
  Näytä_tietoja_ohjelmasta = nullptr;
  Valitse_valikkokohta = nullptr;
  Avaa_ohjetiedosto = nullptr;
  Avaa_sanakirja = nullptr;
}

}  // namespace Palkin_palvelut
