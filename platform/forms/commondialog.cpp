#include "platform/forms/commondialog.h"

#include "platform/runtime/runtimeerror.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

bool systemPrinterDialog(CommonDialog& d) {
  auto chosen = std::make_shared<QPrinter>();
  QPrinter& printer = *chosen;
  printer.setCopyCount(std::max(1, d.Copies));
  QPrintDialog dialog(&printer);
  if (!d.DialogTitle.isEmpty()) dialog.setWindowTitle(d.DialogTitle);
  if (d.Max > 0) dialog.setMinMax(std::max(1, d.Min), d.Max);
  QPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, (d.Flags & CommonDialog::NoPageNumbers) == 0);
  options.setFlag(QAbstractPrintDialog::PrintSelection, (d.Flags & CommonDialog::NoSelection) == 0);
  options.setFlag(QAbstractPrintDialog::PrintToFile, (d.Flags & CommonDialog::HidePrintToFile) == 0);
  dialog.setOptions(options);
  if (d.FromPage > 0 && d.ToPage >= d.FromPage) {
    printer.setFromTo(d.FromPage, d.ToPage);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    d.FromPage = printer.fromPage();
    d.ToPage = printer.toPage();
  } else if (d.Max > 0) {
    d.FromPage = std::max(1, d.Min);
    d.ToPage = d.Max;
  }
  d.Copies = printer.copyCount();
  d.Printer = std::move(chosen);
  return true;
}

CommonDialog::PrinterDialog& printerDialog() {
  static CommonDialog::PrinterDialog dialog;
  return dialog;
}

}  // namespace

bool CommonDialog::ShowPrinter() {
  const PrinterDialog& dialog = printerDialog();
  const bool chosen = dialog ? dialog(*this) : systemPrinterDialog(*this);
  if (!chosen && CancelError) throw RuntimeError(CancelErrorNumber, QStringLiteral("Cancel was selected."));
  return chosen;
}

void CommonDialog::setPrinterDialog(PrinterDialog dialog) { printerDialog() = std::move(dialog); }

}  // namespace platform
