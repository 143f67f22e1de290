#pragma once
// What the diploma and the program contents share on their bottom bar; their
// print dialog is the engine's (Tulostusdialogi).
#include "engine/shell/windows/Tulostusdialogi.h"

namespace platform {
class Control;
}  // namespace platform

// The exit and print areas of the diploma and the program contents, 685 x
// 535 twips, over their faces on the bottom bar: the bar's faces are 57
// pixels wide from 15 on, the exit first and the print next; the bar's
// painter sets their tops.
void Sijoita_palkin_painikkeet(platform::Control& poistu, platform::Control& tulosta);
