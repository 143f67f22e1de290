#pragma once
// A click on a disabled control moves the focus nowhere. The click goes on
// to the control's container, at last the form, as before; but Qt would
// also give the keyboard focus to the nearest enabled container that takes
// it by a click (a panel, the form), and the box the pupil was typing in
// would lose its caret: a disabled button receives no mouse and no focus
// events, so it leaves the focus where it was.
//
// A press on an enabled control beside what it shows (a wide check box
// right of its caption) gives that control no focus: the focus goes as a
// press on its container gives it, so a panel that takes no keys hands the
// keyboard back to the box that had it (Form::setKeyboardHolder).
namespace platform::disabledclicks {

// Once per program (the event routing calls it with the first form).
void install();

}  // namespace platform::disabledclicks
