#pragma once
// The letters the typing windows give for Ctrl combinations: the key-down
// chooses the letter, the key press that follows types it instead of its
// own character. Ctrl+S (Ctrl alone) "ß"; Ctrl with C "ç" or "Ç", Ctrl with
// O "œ" or "Œ", capital when exactly one of Shift and Caps Lock is on.
#include <cstdint>

namespace Erikoismerkit {

inline std::int16_t Erikoismerkki = 0;        // cp1252 code
inline bool Erikoismerkki_odottaa = false;

// At a key-down: the letter of the combination waits for the key press.
void Valitse(int KeyCode, int Shift);
// At a key press: the waiting letter instead of the key's own, and the
// letter no longer waits.
int Ota(int KeyAscii);

inline void Nollaa() {
  Erikoismerkki = 0;
  Erikoismerkki_odottaa = false;
}

}  // namespace Erikoismerkit
