#pragma once
// The print dialog of the hidden helper window as the exercise, report and
// info windows open it: title "Tulosta", page numbers 1..sivuja selectable,
// all of them chosen, no selection choice, no print-to-file box, Cancel
// raising its error (a print run takes it as the end of the print).
namespace platform {
class CommonDialog;
}  // namespace platform

platform::CommonDialog& Tulostusdialogi(int sivuja);
