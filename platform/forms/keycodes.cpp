/*
 * Translates Qt keyboard and mouse input into Windows virtual-key numbers, shift bits and button
 * bits, and reports whether Caps Lock is on. The event form of virtualKeyOf reads the key and
 * keypad flag from the event and passes them to the plain form, which tries ranges and then
 * tables. It also flips the tracked Caps Lock state, so each press should pass through it once.
 * capsLockOn uses that state last, after the test override and the X server.
 */
#include "platform/forms/keycodes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <dlfcn.h>

namespace platform {

namespace {

struct KeyRow {
  int qtKey;
  int virtualKey;
};

// Keys whose Qt code differs from the Windows number. Shifted and AltGr
// characters map back to the key that types them on the Finnish layout,
// since Windows reports the key, not the character.
constexpr KeyRow keyRows[] = {
    {Qt::Key_Backspace, vk::Back}, {Qt::Key_Tab, vk::Tab}, {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return}, {Qt::Key_Enter, vk::Return}, {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control}, {Qt::Key_Alt, vk::Menu}, {Qt::Key_AltGr, vk::Menu},
    {Qt::Key_Pause, vk::Pause}, {Qt::Key_CapsLock, vk::Capital}, {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space}, {Qt::Key_PageUp, vk::Prior}, {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End}, {Qt::Key_Home, vk::Home}, {Qt::Key_Left, vk::Left}, {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right}, {Qt::Key_Down, vk::Down}, {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete}, {Qt::Key_NumLock, vk::NumLock}, {Qt::Key_ScrollLock, vk::Scroll},
    {Qt::Key_Odiaeresis, vk::Oem3}, {Qt::Key_Adiaeresis, vk::Oem7}, {Qt::Key_Aring, vk::Oem6},
    {Qt::Key_Dead_Diaeresis, vk::Oem1}, {Qt::Key_Dead_Circumflex, vk::Oem1},
    {Qt::Key_Dead_Tilde, vk::Oem1}, {Qt::Key_diaeresis, vk::Oem1}, {Qt::Key_AsciiCircum, vk::Oem1},
    {Qt::Key_AsciiTilde, vk::Oem1}, {Qt::Key_Dead_Acute, vk::Oem4}, {Qt::Key_Dead_Grave, vk::Oem4},
    {Qt::Key_acute, vk::Oem4}, {Qt::Key_QuoteLeft, vk::Oem4}, {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Question, vk::OemPlus}, {Qt::Key_Backslash, vk::OemPlus}, {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Semicolon, vk::OemComma}, {Qt::Key_Minus, vk::OemMinus}, {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod}, {Qt::Key_Colon, vk::OemPeriod}, {Qt::Key_Apostrophe, vk::Oem2},
    {Qt::Key_Asterisk, vk::Oem2}, {Qt::Key_section, vk::Oem5}, {Qt::Key_onehalf, vk::Oem5},
    {Qt::Key_Less, vk::Oem102}, {Qt::Key_Greater, vk::Oem102}, {Qt::Key_Bar, vk::Oem102},
    {Qt::Key_Exclam, '1'}, {Qt::Key_QuoteDbl, '2'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'},
    {Qt::Key_sterling, '3'}, {Qt::Key_currency, '4'}, {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'},
    {Qt::Key_Ampersand, '6'}, {Qt::Key_Slash, '7'}, {Qt::Key_BraceLeft, '7'},
    {Qt::Key_ParenLeft, '8'}, {Qt::Key_BracketLeft, '8'}, {Qt::Key_ParenRight, '9'},
    {Qt::Key_BracketRight, '9'}, {Qt::Key_Equal, '0'}, {Qt::Key_BraceRight, '0'},
};

// Searched before keyRows when the keypad flag is set, so keypad * gives 106 while * on the main
// block gives 191. Keypad keys not listed here, such as Home, fall through to the general lookup.
constexpr KeyRow keypadRows[] = {
    {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add}, {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Slash, vk::Divide}, {Qt::Key_Period, vk::Decimal}, {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Enter, vk::Return},
};

// Negative means no override; 0 forces off and any positive value forces on.
int capsOverride = -1;
bool capsTracked = false;

// Asks the X server for the keyboard's indicator lights; libX11 is loaded
// only when the program runs on X.
int x11CapsLock() {
  // The interface is null when Qt runs on another platform than X11. Every -1 from this function
  // means unknown, which sends capsLockOn to its tracked state.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return -1;
  using Query = int (*)(void*, unsigned int, unsigned int*);
  // Resolved once, on the first call that has a display. A failed load is remembered too and not
  // tried again. The library is left open because the stored pointer leads into it.
  static Query query = [] {
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<Query>(dlsym(library, "XkbGetIndicatorState")) : nullptr;
  }();
  if (!query) return -1;
  unsigned int state = 0;
  constexpr unsigned int useCoreKeyboard = 0x100;
  if (query(x11->display(), useCoreKeyboard, &state) != 0) return -1;
  // Only the lowest indicator bit counts: a state of 2 gives 0, a state of 3 gives 1.
  return (state & 1u) ? 1 : 0;
}

}  // namespace

int virtualKeyOf(int qtKey, bool keypad) {
  if (keypad) {
    // Keypad 5 becomes 96 + 5 = 101.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::Numpad0 + (qtKey - Qt::Key_0);
    for (const KeyRow& row : keypadRows)
      if (row.qtKey == qtKey) return row.virtualKey;
  }
  // Qt numbers digits and letters by their ASCII capitals, as Windows does, so A is 65 in both.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  // Both numberings run without gaps here: F5 becomes 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
  for (const KeyRow& row : keyRows)
    if (row.qtKey == qtKey) return row.virtualKey;
  return 0;
}

int virtualKeyOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_CapsLock && event.type() == QEvent::KeyPress) capsTracked = !capsTracked;
  return virtualKeyOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

// The extra high bit keeps Qt key codes apart from real scan codes: without a scan code, A (0x41)
// becomes 0x40000041.
int physicalKeyOf(const QKeyEvent& event) {
  // Events made by the program or a test carry no scan code: their Qt key.
  return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key() | 0x40000000;
}

// Bits are combined with OR, so Ctrl held together with AltGr still counts once; Shift with AltGr
// gives 1 + 6 = 7.
int shiftStateOf(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ShiftModifier) state |= shiftbit::Shift;
  if (modifiers & Qt::ControlModifier) state |= shiftbit::Ctrl;
  if (modifiers & Qt::AltModifier) state |= shiftbit::Alt;
  // AltGr is Ctrl+Alt to Windows.
  if (modifiers & Qt::GroupSwitchModifier) state |= shiftbit::Ctrl | shiftbit::Alt;
  return state;
}

int mouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// Unlike mouseButtonOf, takes a whole set of held buttons: left and middle together give 5. Other
// buttons add nothing.
int mouseButtonsOf(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

bool capsLockOn() {
  if (capsOverride >= 0) return capsOverride != 0;
  const int x11 = x11CapsLock();
  return x11 >= 0 ? x11 != 0 : capsTracked;
}

void setCapsLockForTests(int state) { capsOverride = state; }

}  // namespace platform
