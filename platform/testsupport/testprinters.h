#pragma once
// The printers of a window test: none installed unless the test says so,
// and every file a print makes in a temporary folder of the test, never in
// the user's documents. The GUI test main installs it and resets it before
// each test.
#include "platform/forms/printing.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class TestPrinters : public platform::PrinterService {
public:
  // "A printer is installed": its prints go to PDF files "tulostin-N.pdf"
  // in the folder, so a test can read what reached it.
  bool installed = false;
  // The stand-in printers made so far.
  int printersMade() const { return made_; }

  bool hasPrinter() const override { return installed; }
  std::shared_ptr<QPrinter> defaultPrinter() const override;
  QString fileFolder() const override;
  void reset();

private:
  std::unique_ptr<QTemporaryDir> folder_;
  mutable int made_ = 0;
};

TestPrinters& printers();
void installTestPrinters();

// The file that a "Tuloste tallennettiin tiedostoon <path>." box names;
// empty for any other text.
QString printedFile(const QString& prompt);
// The pages of a PDF file; -1 when it cannot be read.
int pdfPages(const QString& path);

}  // namespace testsupport
