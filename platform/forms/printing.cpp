#include "platform/forms/printing.h"

#include "platform/forms/commondialog.h"
#include "platform/forms/printserveranswer.h"
#include "platform/ipc/scratchfolder.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <exception>

namespace platform {

namespace {

// The window that prints, else the program's window on show: a reader the
// workbook steers prints while the workbook has the focus, and its job would
// otherwise carry the file name of the program.
QString jobTitle() {
  for (const QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (window && !window->windowTitle().isEmpty()) return window->windowTitle();
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
        !window->windowTitle().isEmpty())
      return window->windowTitle();
  return QGuiApplication::applicationDisplayName();
}

bool toPrintServer(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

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
  QString refusal(const QPrinter& printer) const override {
    return toPrintServer(printer) ? printServerRefusal(printer.printerName()) : QString();
  }
};

// A printer set to landscape turns a job that asks for nothing, and Qt asks
// only for landscape: a portrait job says so itself. The job options are
// Qt's name and value pairs for the print server.
void askForOrientation(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return;
  constexpr auto serverOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
  QPrintEngine* engine = printer.printEngine();
  QStringList options = engine->property(serverOptions).toStringList();
  const QString key = QStringLiteral("orientation-requested");
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == key)
      options.remove(i, 2);
    else
      i += 2;
  }
  if (printer.pageLayout().orientation() == QPageLayout::Portrait) options << key << QStringLiteral("3");
  engine->setProperty(serverOptions, options);
}

// Qt's print plugin spools a job for the print server into a file that the
// server's client library opens in TMPDIR as the painting begins. TMPDIR may
// be a network share that dropped while the pupil worked, and the printout
// would fail: the spool goes into a local scratch folder of the program's
// instead, TMPDIR pointing there only while the painting begins. Only a set
// TMPDIR is replaced (without one the spool is in the local /tmp), so the
// environment's list is never rebuilt under another thread reading it.
class LocalSpool {
public:
  explicit LocalSpool(bool toServer) {
    if (!toServer || !qEnvironmentVariableIsSet("TMPDIR")) return;
    static ScratchFolder spool(QStringLiteral("tuloste"));
    const QString folder = spool.path();
    if (folder.isEmpty()) return;
    old_ = qgetenv("TMPDIR");
    set_ = qputenv("TMPDIR", QFile::encodeName(folder));
  }
  ~LocalSpool() {
    if (set_) qputenv("TMPDIR", old_);
  }
  LocalSpool(const LocalSpool&) = delete;
  LocalSpool& operator=(const LocalSpool&) = delete;

private:
  QByteArray old_;
  bool set_ = false;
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

QString PrinterService::refusal(const QPrinter&) const { return {}; }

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
    fail({});
    return nullptr;
  }
  if (refused_) return nullptr;
  if (!painter_.isActive()) {
    toFile_ = !printer_->outputFileName().isEmpty();
    askForOrientation(*printer_);
    // The print server's queue lists the job by this name.
    if (printer_->docName().isEmpty()) printer_->setDocName(jobTitle());
    bool begun = false;
    {
      const LocalSpool spool(toPrintServer(*printer_));
      begun = painter_.begin(printer_.get());
    }
    if (!begun) {
      fail(toFile_ ? QStringLiteral("Tiedostoon %1 ei voi kirjoittaa.")
                         .arg(QDir::toNativeSeparators(printer_->outputFileName()))
                   : QStringLiteral("Tulostinta %1 ei voi käyttää.").arg(printer_->printerName()));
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
  if (sheetUsed_ && !printer_->newPage()) fail({});
  sheetUsed_ = true;
}

void PrintRun::endJob() {
  if (!jobOpen_) return;
  jobOpen_ = false;
  painter_.restore();
  printed_ = true;
  // A file stays open for the run's next job.
  if (!toFile_ && !painter_.end()) fail({});
  // The server's word on the job, before anything else asks it.
  const QString why = printerService().refusal(*printer_);
  if (!why.isEmpty()) {
    refused_ = true;
    fail(why);
  }
}

QTransform PrintRun::pageOnSheet(const QSizeF& page, const QMarginsF& margins) const {
  QTransform onSheet;
  if (!printer_) return onSheet;
  const double perTwip = printer_->resolution() / 1440.0;
  const QRectF printable = printer_->pageRect(QPrinter::DevicePixel);
  const QPointF origin = printer_->fullPage() ? QPointF() : printable.topLeft();
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel).translated(-origin);
  const QRectF text = paper.adjusted(margins.left() * perTwip, margins.top() * perTwip, -margins.right() * perTwip,
                                     -margins.bottom() * perTwip)
                          .intersected(printable.translated(-origin));
  const QRectF pageText(margins.left(), margins.top(), page.width() - margins.left() - margins.right(),
                        page.height() - margins.top() - margins.bottom());
  double scale = perTwip;
  if (pageText.width() > 0) scale = std::min(scale, text.width() / pageText.width());
  if (pageText.height() > 0) scale = std::min(scale, text.height() / pageText.height());
  onSheet.translate(text.left(), text.top());
  onSheet.scale(scale, scale);
  onSheet.translate(-pageText.left(), -pageText.top());
  return onSheet;
}

void PrintRun::fail(const QString& why) {
  failed_ = true;
  if (failure_.isEmpty()) failure_ = why;
}

bool PrintRun::end() {
  if (finished_) return false;
  finished_ = true;
  if (jobOpen_) endJob();
  if (painter_.isActive() && !painter_.end()) fail({});
  return true;
}

void PrintRun::finish() {
  if (end()) tell();
}

void PrintRun::finishRaising() {
  if (!end()) return;
  if (failed_)
    throw RuntimeError(PrinterErrorNumber, failure_.isEmpty() ? QStringLiteral("Tulostus ei onnistunut.") : failure_);
  tell();
}

void PrintRun::tell() const {
  if (failed_) {
    QString text = QStringLiteral("Tulostus ei onnistunut.");
    if (!failure_.isEmpty()) text += QStringLiteral("\r\n\r\n") + failure_;
    MsgBox(text, msgbox::Exclamation, QStringLiteral("Ilmoitus"));
  } else if (printed_ && toFile_) {
    MsgBox(QStringLiteral("Tuloste tallennettiin tiedostoon ") + QDir::toNativeSeparators(printer_->outputFileName()) +
               QStringLiteral("."),
           msgbox::Information, QStringLiteral("Ilmoitus"));
  }
}

}  // namespace platform
