#pragma once
// Opening the dictionary from an exercise window, the main menu or a word
// popup, and what the opening needs of the exercise frame.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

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

// What the opening uses of the exercise frame, in modules the dictionary
// does not link. The program's wiring fills them.
namespace Sanakirjan_palvelut {

// Records and disables the open exercise window's controls.
inline platform::ServicePoint<void()> Lukitse_harjoitusformi{
    "Sanakirjan_palvelut::Lukitse_harjoitusformi", platform::RequiredIn{"pelvio3", "lindro"}};
// Gives them back; mode 5 restores each recorded state.
inline platform::ServicePoint<void(std::int16_t tila)> Vapauta_harjoitusformi{
    "Sanakirjan_palvelut::Vapauta_harjoitusformi", platform::RequiredIn{"pelvio3", "lindro"}};
// The flag shared by the aid windows: True while one is open over the exercise.
inline platform::ServicePoint<bool&()> Apuikkuna_auki{
    "Sanakirjan_palvelut::Apuikkuna_auki", platform::RequiredIn{"pelvio3", "lindro"}};
// The balloon tooltips of a window's controls.
inline platform::ServicePoint<void(platform::Form&)> Luo_työkaluvihjeet{
    "Sanakirjan_palvelut::Luo_työkaluvihjeet", platform::RequiredIn{"pelvio3", "lindro"}};

inline void Nollaa() {
  Lukitse_harjoitusformi = nullptr;
  Vapauta_harjoitusformi = nullptr;
  Apuikkuna_auki = nullptr;
  Luo_työkaluvihjeet = nullptr;
}

}  // namespace Sanakirjan_palvelut
