/*
 * Holds one letter between a key-down and the key press after it; Ota hands it over once.
 */
#include "vocabulary/frame/Erikoismerkit.h"

#include "platform/forms/keycodes.h"

namespace Erikoismerkit {

void Valitse(int KeyCode, int Shift) {
  if ((Shift & platform::shiftbit::Ctrl) == 0) return;
  const bool iso = ((Shift & platform::shiftbit::Shift) != 0) != platform::capsLockOn();
  std::int16_t merkki = 0;
  // Needs Ctrl with no other modifier; C and O accept more.
  if (KeyCode == 83 && Shift == platform::shiftbit::Ctrl) merkki = 223;
  if (KeyCode == 67) merkki = iso ? 199 : 231;
  if (KeyCode == 79) merkki = iso ? 140 : 156;
  // Other Ctrl combinations leave an already waiting letter in place.
  if (merkki == 0) return;
  Erikoismerkki = merkki;
  Erikoismerkki_odottaa = true;
}

int Ota(int KeyAscii) {
  if (Erikoismerkki_odottaa) KeyAscii = Erikoismerkki;
  Erikoismerkki_odottaa = false;
  return KeyAscii;
}

}  // namespace Erikoismerkit
