#pragma once
// The print dialog of the hidden helper window as Lindro's windows open it:
// title "Tulosta", page numbers selectable, no selection choice, no
// print-to-file box, Cancel raising its error (a print run takes it as the
// end of the print).
namespace platform {
class CommonDialog;
class Control;
}  // namespace platform

platform::CommonDialog& Tulostusdialogi(int sivuja);

// The exit and print areas of the diploma and the program contents, 685 x
// 535 twips, over their faces on the bottom bar: the bar's faces are 57
// pixels wide from 15 on, the exit first and the print next; the bar's
// painter sets their tops.
void Sijoita_palkin_painikkeet(platform::Control& poistu, platform::Control& tulosta);
