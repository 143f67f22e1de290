/*
 * Gives window tests one shared printer service whose printers write PDF files into a temporary
 * folder, ready-made ways for a print to fail, and readers that check what a print produced.
 * installTestPrinters hands the shared object to the platform and adds a listener that resets it
 * as each test starts, so a test has to switch its printer on after that point.
 */
#include "platform/testsupport/testprinters.h"

#include "platform/forms/commondialog.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

class ResetPrinters : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { printers().reset(); }
};

}  // namespace

std::shared_ptr<QPrinter> TestPrinters::defaultPrinter() const {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  if (installed) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Numbering restarts with each reset, so a test's first installed printer writes
    // tulostin-1.pdf; printers made while none is installed are not counted.
    printer->setOutputFileName(QDir(fileFolder()).filePath(QStringLiteral("tulostin-%1.pdf").arg(++made_)));
  }
  return printer;
}

QString TestPrinters::fileFolder() const { return folder_ ? folder_->path() : QDir::tempPath(); }

void TestPrinters::reset() {
  installed = false;
  refuses.clear();
  made_ = 0;
  // Replacing the folder object deletes the previous folder with its files, so paths kept from
  // before a reset are dead.
  folder_ = std::make_unique<QTemporaryDir>();
}

TestPrinters& printers() {
  static TestPrinters instance;
  return instance;
}

void installTestPrinters() {
  printers().reset();
  platform::setPrinterService(&printers());
  // The listener list takes ownership of the object, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new ResetPrinters);
}

const std::vector<PrintFailure>& printFailures() {
  static const std::vector<PrintFailure> failures = {
      {"refused", QStringLiteral("Tulostin Luokka ei ota nyt vastaan tulosteita."),
       [] {
         printers().installed = true;
         printers().refuses = QStringLiteral("Tulostin Luokka ei ota nyt vastaan tulosteita.");
         platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
       }},
      {"unwritable", QStringLiteral("ei voi kirjoittaa."),
       [] {
         printers().installed = true;
         platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
           // The folders ei/ole are not created here, so opening the output file fails.
           d.Printer->setOutputFileName(printers().fileFolder() + QStringLiteral("/ei/ole/tuloste.pdf"));
           return true;
         });
       }},
  };
  return failures;
}

QString printedFile(const QString& prompt) {
  static const QRegularExpression saved(QStringLiteral("^Tuloste tallennettiin tiedostoon (.+)\\.$"));
  const QRegularExpressionMatch match = saved.match(prompt);
  return match.hasMatch() ? QDir::fromNativeSeparators(match.captured(1)) : QString();
}

int pdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString pdf = QString::fromLatin1(file.readAll());
  // The [^s] keeps the "/Type /Pages" tree node out of the count of "/Type /Page" objects.
  return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

}  // namespace testsupport
