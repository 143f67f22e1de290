#include "platform/forms/printing.h"

#include "platform/forms/commondialog.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <exception>

namespace platform {

namespace {

class SystemPrinters : public PrinterService {
public:
  bool hasPrinter() const override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
  std::shared_ptr<QPrinter> defaultPrinter() const override {
    return std::make_shared<QPrinter>(QPrinter::HighResolution);
  }
  QString fileFolder() const override {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
  }
};

SystemPrinters& systemPrinters() {
  static SystemPrinters printers;
  return printers;
}

PrinterService*& installedPrinters() {
  static PrinterService* service = nullptr;
  return service;
}

}  // namespace

void setPrinterService(PrinterService* service) { installedPrinters() = service; }

const PrinterService& printerService() {
  if (PrinterService* service = installedPrinters()) return *service;
  return systemPrinters();
}

QString defaultPrintFile(const QDateTime& when) {
  QString program = QCoreApplication::applicationName();
  if (program.isEmpty()) program = QStringLiteral("tuloste");
  const QDir folder(printerService().fileFolder());
  const QString stem = program + QStringLiteral("-tuloste-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString path = folder.filePath(stem + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path); ++n) path = folder.filePath(stem + QStringLiteral("-%1.pdf").arg(n));
  return path;
}

PrintRun::PrintRun(CommonDialog& dialog) : dialog_(&dialog) {}

PrintRun::PrintRun(std::shared_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

PrintRun::~PrintRun() {
  if (finished_) return;
  // While an error unwinds, the caller's handler has its own word to say.
  if (std::uncaught_exceptions() == 0) {
    finish();
  } else if (painter_.isActive()) {
    painter_.end();
  }
}

bool PrintRun::choose() {
  if (!dialog_) return printer_ != nullptr;
  try {
    if (!dialog_->ShowPrinter()) return false;
  } catch (const RuntimeError& error) {
    if (error.number() != CommonDialog::CancelErrorNumber) throw;
    return false;
  }
  printer_ = dialog_->Printer;
  if (printer_) printer_->setCopyCount(1);
  return true;
}

QPainter* PrintRun::beginJob() {
  if (!printer_) {
    failed_ = true;
    return nullptr;
  }
  if (!painter_.isActive()) {
    toFile_ = !printer_->outputFileName().isEmpty();
    if (!painter_.begin(printer_.get())) {
      failed_ = true;
      return nullptr;
    }
    sheetUsed_ = false;
  }
  // Each job starts from the painter's first state, also a file's later one.
  painter_.save();
  jobOpen_ = true;
  return &painter_;
}

void PrintRun::sheet() {
  if (!jobOpen_) return;
  if (sheetUsed_ && !printer_->newPage()) failed_ = true;
  sheetUsed_ = true;
}

void PrintRun::endJob() {
  if (!jobOpen_) return;
  jobOpen_ = false;
  painter_.restore();
  printed_ = true;
  // A file stays open for the run's next job.
  if (toFile_) return;
  if (!painter_.end()) failed_ = true;
}

void PrintRun::finish() {
  if (finished_) return;
  finished_ = true;
  if (jobOpen_) endJob();
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  if (failed_) {
    MsgBox(QStringLiteral("Tulostus ei onnistunut."), msgbox::Exclamation, QStringLiteral("Ilmoitus"));
  } else if (printed_ && toFile_) {
    MsgBox(QStringLiteral("Tuloste tallennettiin tiedostoon ") + QDir::toNativeSeparators(printer_->outputFileName()) +
               QStringLiteral("."),
           msgbox::Information, QStringLiteral("Ilmoitus"));
  }
}

}  // namespace platform
