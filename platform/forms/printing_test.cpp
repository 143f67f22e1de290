// Print runs: the dialog's choice, the jobs on the chosen printer, a PDF
// file where the machine has no printer, and the word afterwards.
#include "platform/forms/commondialog.h"
#include "platform/forms/printing.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testprinters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testsupport::boxes;
using testsupport::printers;

class Printing : public testing::Test {
protected:
  void TearDown() override { CommonDialog::setPrinterDialog(nullptr); }

  // A run of `jobs` jobs of the given sheets each, every sheet with its text.
  static void printJobs(PrintRun& run, const std::vector<int>& jobs) {
    for (int sheets : jobs) {
      QPainter* painter = run.beginJob();
      if (!painter) continue;
      for (int i = 0; i < sheets; ++i) {
        run.sheet();
        painter->drawText(100, 100, QStringLiteral("Sivu %1").arg(i + 1));
      }
      run.endJob();
    }
  }
  // The file the last box named, in a plain notice.
  static QString savedFile() {
    if (boxes().shown().empty()) {
      ADD_FAILURE() << "no box";
      return {};
    }
    const MessageBoxRequest& last = boxes().shown().back().request;
    EXPECT_EQ(last.title, QStringLiteral("Ilmoitus"));
    return testsupport::printedFile(last.prompt);
  }
};

TEST_F(Printing, WithoutAPrinterThePrintGoesToAPdfInTheDocumentsAndTheBoxSaysWhere) {
  QString started;
  CommonDialog::setPrinterDialog([&](CommonDialog& d) {
    EXPECT_NE(d.Printer, nullptr);
    if (!d.Printer) return false;
    EXPECT_EQ(d.Printer->outputFormat(), QPrinter::PdfFormat);
    started = d.Printer->outputFileName();
    return true;
  });
  CommonDialog cmd;
  cmd.Flags = CommonDialog::HidePrintToFile;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  EXPECT_EQ(QFileInfo(started).absolutePath(), QFileInfo(printers().fileFolder()).absoluteFilePath());
  const QString name = QFileInfo(started).fileName();
  EXPECT_TRUE(name.startsWith(QCoreApplication::applicationName() + QStringLiteral("-tuloste-"))) << name.toStdString();
  printJobs(run, {2});
  boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  run.finish();
  EXPECT_FALSE(run.failed());
  const QString file = savedFile();
  EXPECT_EQ(file, started);
  EXPECT_EQ(testsupport::pdfPages(file), 2);
}

TEST_F(Printing, TheJobsOfARunOnAFileMakeOneFile) {
  CommonDialog::setPrinterDialog([](CommonDialog&) { return true; });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  printJobs(run, {2, 1, 3});
  boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  run.finish();
  EXPECT_EQ(testsupport::pdfPages(savedFile()), 6);
}

TEST_F(Printing, ThePrintGoesToThePrinterChosenInTheDialog) {
  printers().installed = true;
  testsupport::TempFolder folder;
  const QString chosen = folder.file(QStringLiteral("valittu.pdf"));
  CommonDialog::setPrinterDialog([&](CommonDialog& d) {
    d.Copies = 3;
    d.Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    d.Printer->setOutputFormat(QPrinter::PdfFormat);
    d.Printer->setOutputFileName(chosen);
    return true;
  });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  // The copies are the caller's loop; the printer prints each sheet once.
  EXPECT_EQ(cmd.Copies, 3);
  EXPECT_EQ(run.printer()->copyCount(), 1);
  printJobs(run, {1});
  boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  run.finish();
  EXPECT_EQ(savedFile(), chosen);
  EXPECT_EQ(testsupport::pdfPages(chosen), 1);
}

TEST_F(Printing, WithAPrinterTheDialogStartsOnTheDefaultPrinter) {
  printers().installed = true;
  CommonDialog::setPrinterDialog([](CommonDialog& d) {
    EXPECT_EQ(d.Printer->outputFileName(), QStringLiteral("%1/tulostin-1.pdf").arg(printers().fileFolder()));
    return true;
  });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  EXPECT_EQ(printers().printersMade(), 1);
}

// The dialog starts on the paper orientation the program asks for, else on
// the printer's own.
TEST_F(Printing, TheDialogStartsOnTheOrientationAskedFor) {
  const std::vector<std::pair<int, QPageLayout::Orientation>> cases = {
      {CommonDialog::Portrait, QPageLayout::Portrait}, {CommonDialog::Landscape, QPageLayout::Landscape}};
  for (const auto& [asked, expected] : cases) {
    QPageLayout::Orientation started{};
    CommonDialog::setPrinterDialog([&](CommonDialog& d) {
      started = d.Printer->pageLayout().orientation();
      return true;
    });
    CommonDialog cmd;
    cmd.Orientation = asked;
    PrintRun run(cmd);
    ASSERT_TRUE(run.choose());
    EXPECT_EQ(started, expected) << asked;
  }
}

TEST_F(Printing, APrintThatCannotBeWrittenSaysSo) {
  testsupport::TempFolder folder;
  CommonDialog::setPrinterDialog([&](CommonDialog& d) {
    d.Printer->setOutputFileName(folder.path() + QStringLiteral("/ei/ole/tuloste.pdf"));
    return true;
  });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  EXPECT_EQ(run.beginJob(), nullptr);
  boxes().expect(msgbox::Ok, QStringLiteral("Tulostus ei onnistunut."));
  run.finish();
  EXPECT_TRUE(run.failed());
  EXPECT_EQ(boxes().shown().back().request.title, QStringLiteral("Ilmoitus"));
}

TEST_F(Printing, ACancelEndsTheRunQuietlyAlsoWithTheCancelError) {
  CommonDialog::setPrinterDialog([](CommonDialog&) { return false; });
  for (bool cancelError : {false, true}) {
    SCOPED_TRACE(cancelError);
    CommonDialog cmd;
    cmd.CancelError = cancelError;
    PrintRun run(cmd);
    EXPECT_FALSE(run.choose());
    EXPECT_EQ(cmd.Printer, nullptr);
    run.finish();
  }
  EXPECT_TRUE(boxes().shown().empty());
  // The control itself raises the cancel error, as the programs' own
  // handlers expect.
  CommonDialog cmd;
  cmd.CancelError = true;
  try {
    cmd.ShowPrinter();
    ADD_FAILURE() << "no cancel error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), CommonDialog::CancelErrorNumber);
  }
}

TEST_F(Printing, ARunWithoutADialogPrintsOnItsPrinter) {
  printers().installed = true;
  PrintRun run(printerService().defaultPrinter());
  ASSERT_TRUE(run.choose());
  printJobs(run, {1});
  boxes().expect(msgbox::Ok, QStringLiteral("tulostin-1.pdf"));
  run.finish();
  EXPECT_EQ(testsupport::pdfPages(savedFile()), 1);
}

TEST_F(Printing, AnUnfinishedRunFinishesAtItsEnd) {
  CommonDialog::setPrinterDialog([](CommonDialog&) { return true; });
  CommonDialog cmd;
  {
    PrintRun run(cmd);
    ASSERT_TRUE(run.choose());
    printJobs(run, {1});
    boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
  }
  EXPECT_EQ(testsupport::pdfPages(savedFile()), 1);
}

TEST_F(Printing, TheDefaultFileNamesTheProgramAndTheTimeAndIsNew) {
  const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
  const QString first = defaultPrintFile(when);
  EXPECT_EQ(QFileInfo(first).fileName(),
            QCoreApplication::applicationName() + QStringLiteral("-tuloste-2024-03-05-140709.pdf"));
  QFile file(first);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(QFileInfo(defaultPrintFile(when)).fileName(),
            QCoreApplication::applicationName() + QStringLiteral("-tuloste-2024-03-05-140709-2.pdf"));
}

// The system's dialog without a printer: the file is offered although the
// flags hide it, and it is the default file.
TEST_F(Printing, TheSystemDialogWithoutAPrinterOffersTheFile) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tulosta"));
    EXPECT_EQ(QFileInfo(dialog->printer()->outputFileName()).absolutePath(),
              QFileInfo(printers().fileFolder()).absoluteFilePath());
    dialog->reject();
  });
  CommonDialog cmd;
  cmd.DialogTitle = QStringLiteral("Tulosta");
  cmd.Flags = CommonDialog::PageNumbers | CommonDialog::NoSelection | CommonDialog::HidePrintToFile;
  cmd.Min = cmd.FromPage = 1;
  cmd.Max = cmd.ToPage = 3;
  cmd.CancelError = true;
  PrintRun run(cmd);
  EXPECT_FALSE(run.choose());
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace platform
