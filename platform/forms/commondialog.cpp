#include "platform/forms/commondialog.h"

#include "platform/forms/printing.h"
#include "platform/forms/windowroles.h"
#include "platform/runtime/runtimeerror.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTranslator>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The texts of Qt's print dialog that its Finnish catalogue lacks: the
// double-sided choices of the options tab.
class PrintDialogTexts : public QTranslator {
public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "QPrintSettingsOutput") != 0) return {};
    static const std::pair<const char*, const char*> texts[] = {
        {"Double Sided Printing", "Kaksipuolinen tulostus"},
        {"Off", "Ei"},
        {"Long side binding", "Pitkän reunan sidonta"},
        {"Short side binding", "Lyhyen reunan sidonta"},
    };
    for (const auto& [english, finnish] : texts)
      if (qstrcmp(source, english) == 0) return QString::fromUtf8(finnish);
    return {};
  }
  bool isEmpty() const override { return false; }
};

void installPrintDialogTexts() {
  static const bool installed = [] { return QCoreApplication::installTranslator(new PrintDialogTexts); }();
  (void)installed;
}

// The printer's properties as the dialog opens them: the driver's own
// options, named in the driver's English, stay with the print server's
// settings; the paper names say "borderless" in Finnish.
class FinnishPrinterProperties : public QObject {
public:
  FinnishPrinterProperties() { qApp->installEventFilter(this); }
  ~FinnishPrinterProperties() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog")) polish(*static_cast<QWidget*>(watched));
    return false;
  }

private:
  static void polish(QWidget& properties) {
    for (QTabWidget* tabs : properties.findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == QStringLiteral("cupsPropertiesPage")) tabs->setTabVisible(i, false);
    if (auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
      for (int i = 0; i < sizes->count(); ++i)
        sizes->setItemText(i, sizes->itemText(i).replace(QStringLiteral("(Borderless)"), QStringLiteral("(reunaton)")));
  }
};

bool systemPrinterDialog(CommonDialog& d) {
  QPrinter& printer = *d.Printer;
  installPrintDialogTexts();
  const FinnishPrinterProperties properties;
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
