#pragma once
// The printers of a window test: none installed unless the test says so,
// and every file a print makes in a temporary folder of the test, never in
// the user's documents. The GUI test main installs it and resets it before
// each test.
#include "platform/forms/printing.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testsupport {

class TestPrinters : public platform::PrinterService {
public:
  // "A printer is installed": its prints go to PDF files "tulostin-N.pdf"
  // in the folder, so a test can read what reached it.
  bool installed = false;
  // The stand-in printers made so far.
  int printersMade() const { return made_; }
  // What the print server answers each job: empty when it takes them, else
  // why not (a queue that refuses jobs).
  QString refuses;

  bool hasPrinter() const override { return installed; }
  std::shared_ptr<QPrinter> defaultPrinter() const override;
  QString fileFolder() const override;
  QString refusal(const QPrinter&) const override { return refuses; }
  void reset();

private:
  std::unique_ptr<QTemporaryDir> folder_;
  mutable int made_ = 0;
};

TestPrinters& printers();
void installTestPrinters();

// The ways a print fails that a program tells the pupil: a job the print
// server refuses, a file that cannot be written. arrange() installs a
// printer that fails so and answers the print dialog "print"; the
// description told ends in `why`.
struct PrintFailure {
  const char* name;
  QString why;
  void (*arrange)();
};
const std::vector<PrintFailure>& printFailures();

// The file that a "Tuloste tallennettiin tiedostoon <path>." box names;
// empty for any other text.
QString printedFile(const QString& prompt);
// The pages of a PDF file; -1 when it cannot be read.
int pdfPages(const QString& path);

}  // namespace testsupport
