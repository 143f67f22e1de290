#pragma once
// The common dialog control: no window of its own; ShowPrinter opens the
// system print dialog with the control's page range and copies and reads
// the choice back. With CancelError on, Cancel raises run-time error 32755
// as the control did. Where the machine has no printer the dialog starts on
// a PDF file and offers the file whatever the flags (printing.h). Tests
// answer the dialog through setPrinterDialog.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {

class CommonDialog {
public:
  static constexpr int CancelErrorNumber = 32755;
  // Flags of the print dialog that the programs set.
  static constexpr int PageNumbers = 0x2, NoSelection = 0x4, NoPageNumbers = 0x8, HidePrintToFile = 0x100000;

  QString DialogTitle;
  int Flags = 0;
  int Min = 0;
  int Max = 0;
  int FromPage = 0;
  int ToPage = 0;
  int Copies = 1;
  // The paper's orientation the dialog starts on: 0 the printer's own,
  // Portrait or Landscape.
  static constexpr int Portrait = 1, Landscape = 2;
  int Orientation = 0;
  bool CancelError = false;
  // The printer the pupil chose in the dialog (a printer or a PDF file),
  // set up with the range and copies; a scripted dialog gets the starting
  // one and may put another in its place. Empty after a cancel.
  std::shared_ptr<QPrinter> Printer;

  // True when the pupil chose to print; the page range and copies then hold
  // the choice.
  bool ShowPrinter();

  // The dialog itself: gets the control, may change its values, returns
  // false for Cancel. nullptr restores the system dialog.
  using PrinterDialog = std::function<bool(CommonDialog&)>;
  static void setPrinterDialog(PrinterDialog dialog);
};

}  // namespace platform
