#include "platform/forms/commondialog.h"

#include "platform/forms/printing.h"
#include "platform/forms/windowroles.h"
#include "platform/runtime/runtimeerror.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

bool systemPrinterDialog(CommonDialog& d) {
  QPrinter& printer = *d.Printer;
  // Over the window that prints, as a box is.
  QPrintDialog dialog(&printer, desktop::ownerFor(nullptr));
  if (!d.DialogTitle.isEmpty()) dialog.setWindowTitle(d.DialogTitle);
  if (d.Max > 0) dialog.setMinMax(std::max(1, d.Min), d.Max);
  QPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, (d.Flags & CommonDialog::NoPageNumbers) == 0);
  options.setFlag(QAbstractPrintDialog::PrintSelection, (d.Flags & CommonDialog::NoSelection) == 0);
  // Without a printer the file is the only way to print, whatever the flags.
  options.setFlag(QAbstractPrintDialog::PrintToFile,
                  (d.Flags & CommonDialog::HidePrintToFile) == 0 || !printerService().hasPrinter());
  dialog.setOptions(options);
  if (d.FromPage > 0 && d.ToPage >= d.FromPage) dialog.setPrintRange(QAbstractPrintDialog::PageRange);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    d.FromPage = printer.fromPage();
    d.ToPage = printer.toPage();
  } else if (d.Max > 0) {
    d.FromPage = std::max(1, d.Min);
    d.ToPage = d.Max;
  }
  d.Copies = printer.copyCount();
  return true;
}

CommonDialog::PrinterDialog& printerDialog() {
  static CommonDialog::PrinterDialog dialog;
  return dialog;
}

// The printer the dialog starts from: the default one, or where the machine
// has none, a PDF file in the pupil's documents.
std::shared_ptr<QPrinter> startingPrinter(const CommonDialog& d) {
  std::shared_ptr<QPrinter> printer = printerService().defaultPrinter();
  if (!printerService().hasPrinter()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(defaultPrintFile());
  }
  if (d.Orientation == CommonDialog::Portrait) printer->setPageOrientation(QPageLayout::Portrait);
  if (d.Orientation == CommonDialog::Landscape) printer->setPageOrientation(QPageLayout::Landscape);
  printer->setCopyCount(std::max(1, d.Copies));
  if (d.FromPage > 0 && d.ToPage >= d.FromPage) printer->setFromTo(d.FromPage, d.ToPage);
  return printer;
}

}  // namespace

bool CommonDialog::ShowPrinter() {
  Printer = startingPrinter(*this);
  const PrinterDialog& dialog = printerDialog();
  const bool chosen = dialog ? dialog(*this) : systemPrinterDialog(*this);
  if (!chosen) {
    Printer.reset();
    if (CancelError) throw RuntimeError(CancelErrorNumber, QStringLiteral("Cancel was selected."));
  }
  return chosen;
}

void CommonDialog::setPrinterDialog(PrinterDialog dialog) { printerDialog() = std::move(dialog); }

}  // namespace platform
