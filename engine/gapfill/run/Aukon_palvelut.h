#pragma once
// What the gap-fill run opens in other subsystems: the help page of a gap,
// the dictionary window, the rule presentation. Each is set by the subsystem
// (or program main) that offers it; while one is unset its step is left out.
// The modal ones return when their window has closed.
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
class PictureBox;
}  // namespace platform

namespace Aukon_palvelut {

// The help and solution page of an item of the current gap-fill exercise,
// with the text around its gap.
inline std::function<void(std::int16_t kohta, const QString& teksti, const QString& ennen, const QString& jälkeen)>
    Näytä_aukon_apusivu;
// The dictionary window at a word; side 1 the home-language field, 2 the
// foreign one; entry 0 looks the word itself up.
inline std::function<void(const QString& sana, std::int32_t puoli, std::int32_t numero)> Avaa_sanakirja;
// The rule presentation of a rule exercise, modal, and its unload (nothing
// when it is not loaded).
inline std::function<void()> Näytä_sääntö;
inline std::function<void()> Sulje_sääntö;
// The picture effects of the side panel's background: the panel's picture
// lightened (Lindro: a pattern tiled first) and drawn back into the panel;
// unset: the picture stays as loaded.
inline std::function<void(platform::PictureBox& paneeli)> Sävytä_sivupaneeli;
// Balloon tooltips for the window's controls; unset: none.
inline std::function<void(platform::Form& ikkuna)> Luo_työkaluvihjeet;

inline void Nollaa() {
  Näytä_aukon_apusivu = nullptr;
  Avaa_sanakirja = nullptr;
  Näytä_sääntö = nullptr;
  Sulje_sääntö = nullptr;
  Sävytä_sivupaneeli = nullptr;
  Luo_työkaluvihjeet = nullptr;
}

}  // namespace Aukon_palvelut
