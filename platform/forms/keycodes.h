#pragma once
// Keys as the programs know them: key-down codes are Windows virtual-key
// numbers (with the Finnish layout's codes for Ö, Ä, Å and the punctuation
// keys), key-press codes are cp1252 characters, Shift is the bit set 1 Shift,
// 2 Ctrl, 4 Alt.
#include <QString>
#include <Qt>

class QKeyEvent;

namespace platform {

namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96,
              Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111, F1 = 112,
              NumLock = 144, Scroll = 145,
              Oem1 = 186,       // ¨ ^ ~ (dead keys right of Å)
              OemPlus = 187,    // + ?
              OemComma = 188, OemMinus = 189, OemPeriod = 190,
              Oem2 = 191,       // ' *
              Oem3 = 192,       // Ö
              Oem4 = 219,       // ´ ` (dead keys right of +)
              Oem5 = 220,       // § ½
              Oem6 = 221,       // Å
              Oem7 = 222,       // Ä
              Oem102 = 226;     // < >
}  // namespace vk

namespace shiftbit {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}  // namespace shiftbit

// Mouse buttons as the runtime numbers them (mouseButtonOf).
namespace mousebit {
constexpr int Left = 1, Right = 2, Middle = 4;
}  // namespace mousebit

// The virtual-key number of a key event; 0 when the key has none.
int virtualKeyOf(const QKeyEvent& event);
// The same from a Qt key and keypad flag (what the event carries).
int virtualKeyOf(int qtKey, bool keypad);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
// The key on the keyboard that a press or release is of: the same number
// for a press, its repeats and its release, whatever the modifiers.
int physicalKeyOf(const QKeyEvent& event);
// Mouse buttons as the runtime numbers them: 1 left, 2 right, 4 middle.
int mouseButtonOf(Qt::MouseButton button);
int mouseButtonsOf(Qt::MouseButtons buttons);

// Caps Lock toggle state of the keyboard; tests may set it.
bool capsLockOn();
void setCapsLockForTests(int state);  // -1 asks the system again

}  // namespace platform
