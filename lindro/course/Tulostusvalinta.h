#pragma once
// The print dialog of the hidden helper window as Lindro's windows open it:
// title "Tulosta", page numbers selectable, no selection choice, no
// print-to-file box, Cancel raising its error (a print run takes it as the
// end of the print).
namespace platform {
class CommonDialog;
}

platform::CommonDialog& Tulostusdialogi(int sivuja);
