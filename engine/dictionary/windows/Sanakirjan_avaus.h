#pragma once
// Opening the dictionary from an exercise window, the main menu or a word
// popup, and what the opening needs of the exercise frame.
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
}

namespace mSanakirja {

// Shows frmSanakirja modally at a word: puoli 1 on the Finnish side, 2 on
// the foreign side, other values on the Finnish side without text; numero
// an entry to start from (0 none). The exercise window is locked and the
// toolbar shows its empty preset meanwhile. While an aid window is open
// only the start values are replaced. The caller records the dictionary's
// score event itself.
void Avaa_sanakirja(const QString& sana, std::int32_t puoli, std::int16_t numero);

}  // namespace mSanakirja

// What the opening uses of the exercise frame; each is filled by its owner
// (or the program's main). Unset: locking and unlocking are left out and
// the dictionary keeps its own open flag.
namespace Sanakirjan_palvelut {

// Records and disables the open exercise window's controls.
inline std::function<void()> Lukitse_harjoitusformi;
// Gives them back; mode 5 restores each recorded state.
inline std::function<void(std::int16_t tila)> Vapauta_harjoitusformi;
// The flag shared by the aid windows: True while one is open over the exercise.
inline std::function<bool&()> Apuikkuna_auki;
// The balloon tooltips of a window's controls.
inline std::function<void(platform::Form&)> Luo_työkaluvihjeet;

inline void Nollaa() {
  Lukitse_harjoitusformi = nullptr;
  Vapauta_harjoitusformi = nullptr;
  Apuikkuna_auki = nullptr;
  Luo_työkaluvihjeet = nullptr;
}

}  // namespace Sanakirjan_palvelut
