#pragma once
// Printing from a window: the print dialog of a common dialog control, the
// jobs on the printer chosen in it, and the word to the pupil afterwards:
// where a print to a file went, or that printing failed, also when the print
// server refused the job. Where the machine has no printer the dialog offers
// a PDF file in the documents folder, so a pupil can always keep what was
// printed. Every job asks the printer for the orientation the program drew
// it in, whatever the printer's own default.
//
//   platform::PrintRun tuloste(cmd);
//   if (!tuloste.choose()) return;         // cancelled: nothing to say
//   if (QPainter* p = tuloste.beginJob()) { tuloste.sheet(); ...; tuloste.endJob(); }
//   tuloste.finish();                      // "Tuloste tallennettiin tiedostoon ..."
#include <QDateTime>
#include <QMarginsF>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <memory>

class QPrinter;

namespace platform {

class CommonDialog;

// The machine's printers as printing sees them. The system's own unless a
// program or a test installs another.
class PrinterService {
public:
  virtual ~PrinterService() = default;
  // At least one printer is installed.
  virtual bool hasPrinter() const = 0;
  // A printer set to the default one, for the dialog to change or for a
  // print that asks nothing.
  virtual std::shared_ptr<QPrinter> defaultPrinter() const = 0;
  // Where a print to a file goes unless the pupil names another place.
  virtual QString fileFolder() const = 0;
  // Asked right after a job was handed to the printer: empty when it was
  // taken, else why not, in words for the pupil (a print server that
  // refuses jobs, a printer that is gone).
  virtual QString refusal(const QPrinter& printer) const;
};

// The service in use; nullptr restores the system's (Qt's printer list, the
// documents folder or else the home folder). Not owned.
void setPrinterService(PrinterService* service);
const PrinterService& printerService();

// The PDF file a print goes to where there is no printer: the program's name
// and the time in the file folder, never an existing file.
QString defaultPrintFile(const QDateTime& when = QDateTime::currentDateTime());

class PrintRun {
public:
  // The run-time error a failed print raises (finishRaising).
  static constexpr int PrinterErrorNumber = 482;

  // A run on the printer chosen in the dialog.
  explicit PrintRun(CommonDialog& dialog);
  // A run on a given printer, without a dialog.
  explicit PrintRun(std::shared_ptr<QPrinter> printer);
  ~PrintRun();
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;

  // Shows the dialog; false when the pupil cancelled it, also where the
  // dialog raises its cancel error: a cancel ends the print quietly. The
  // dialog's copies are for the caller's own loop: the printer prints each
  // sheet once.
  bool choose();
  QPrinter* printer() const { return printer_.get(); }

  // Starts a job. On a file the run's jobs go into one file, each job on
  // sheets of its own, since a second job would overwrite the first.
  // nullptr when the printer cannot be drawn on, and once a job of the run
  // was refused: the rest would be refused too.
  QPainter* beginJob();
  // Before drawing each sheet of the job: the job's first sheet is the one
  // it began on, every later one a new page.
  void sheet();
  QPainter* painter() { return painter_.isActive() ? &painter_ : nullptr; }
  void endJob();

  // Where a page laid out in twips goes on the sheet, in the painter's
  // coordinates: the page's corner on the paper's, its text inside its
  // margins measured from the paper's edges and inside the part of the
  // sheet the printer can print on. A page or a text larger than that is
  // made just small enough to fit, so no line falls off the sheet; one that
  // fits keeps its size.
  QTransform pageOnSheet(const QSizeF& page, const QMarginsF& margins) const;

  // Ends the run: says in which file the print went, or that it failed and
  // why. Once; the destructor finishes a run left unfinished.
  void finish();
  // The same, but a failure is the caller's to tell: it is raised as the
  // run-time error PrinterErrorNumber with the failure's description.
  void finishRaising();
  bool failed() const { return failed_; }
  // Why the run failed, for the pupil; empty while it has not.
  QString failure() const { return failure_; }

private:
  void fail(const QString& why);
  // Ends the run once: true the first time.
  bool end();
  void tell() const;

  CommonDialog* dialog_ = nullptr;
  std::shared_ptr<QPrinter> printer_;
  QPainter painter_;
  bool toFile_ = false;
  bool jobOpen_ = false;
  bool sheetUsed_ = false;
  bool printed_ = false;
  bool failed_ = false;
  bool refused_ = false;
  bool finished_ = false;
  QString failure_;
};

}  // namespace platform
