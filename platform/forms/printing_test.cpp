// Print runs: the dialog's choice, the jobs on the chosen printer, a PDF
// file where the machine has no printer, and the word afterwards.
#include "platform/forms/commondialog.h"
#include "platform/forms/printing.h"
#include "platform/forms/printserveranswer.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testprinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <cstdlib>
#include <cstdio>
#include <cups/ipp.h>
#include <dlfcn.h>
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

// The print server's queue lists a job by the window that printed it, or the
// program's window on show, or the program; a name the caller gave stays.
TEST_F(Printing, AJobIsNamedByTheWindowThatPrintsIt) {
  printers().installed = true;
  struct Case {
    const char* name;
    QString given, window, expected;
    bool active = true;
  };
  const QString program = QGuiApplication::applicationDisplayName();
  for (const Case& c : {Case{"the window", {}, QStringLiteral("Raportti"), QStringLiteral("Raportti")},
                        Case{"the program", {}, {}, program},
                        Case{"a window on show, the focus elsewhere", {}, QStringLiteral("Kielioppikirja"),
                             QStringLiteral("Kielioppikirja"), false},
                        Case{"the caller's", QStringLiteral("Verkelo Pelvio"), QStringLiteral("Raportti"),
                             QStringLiteral("Verkelo Pelvio")}}) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.setWindowTitle(c.window);
    if (!c.window.isEmpty()) {
      window.show();
      QApplication::setActiveWindow(c.active ? &window : nullptr);
    }
    CommonDialog::setPrinterDialog([](CommonDialog&) { return true; });
    CommonDialog cmd;
    PrintRun run(cmd);
    ASSERT_TRUE(run.choose());
    if (!c.given.isEmpty()) run.printer()->setDocName(c.given);
    printJobs(run, {1});
    EXPECT_EQ(run.printer()->docName(), c.expected);
    boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
    run.finish();
  }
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

// A job the print server refuses: the box says why, and the run sends no
// more jobs, which would be refused too.
TEST_F(Printing, ARefusedJobIsToldWithWhyAndTheRunSendsNoMore) {
  printers().installed = true;
  printers().refuses = QStringLiteral("Tulostin Luokka ei ota nyt vastaan tulosteita.");
  CommonDialog::setPrinterDialog([](CommonDialog&) { return true; });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  ASSERT_NE(run.beginJob(), nullptr);
  run.sheet();
  run.endJob();
  EXPECT_TRUE(run.failed());
  EXPECT_EQ(run.beginJob(), nullptr);
  boxes().expect(msgbox::Ok, QStringLiteral("Tulostus ei onnistunut."));
  run.finish();
  EXPECT_EQ(boxes().lastPrompt(),
            QStringLiteral("Tulostus ei onnistunut.\r\n\r\nTulostin Luokka ei ota nyt vastaan tulosteita."));
  EXPECT_EQ(boxes().shown().back().request.title, QStringLiteral("Ilmoitus"));
}

// A run whose caller tells its own failures raises the printer error with
// the description instead of a box; a run that printed finishes as ever.
TEST_F(Printing, FinishRaisingLeavesTheFailureToTheCaller) {
  printers().installed = true;
  CommonDialog::setPrinterDialog([](CommonDialog&) { return true; });
  for (const QString& refusal : {QStringLiteral("Tulostuspalvelin ei vastaa."), QString()}) {
    printers().refuses = refusal;
    CommonDialog cmd;
    PrintRun run(cmd);
    ASSERT_TRUE(run.choose());
    printJobs(run, {1});
    if (refusal.isEmpty()) {
      boxes().expect(msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
      EXPECT_NO_THROW(run.finishRaising());
      continue;
    }
    try {
      run.finishRaising();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), PrintRun::PrinterErrorNumber);
      EXPECT_EQ(error.description(), refusal);
    }
  }
  EXPECT_EQ(boxes().shown().size(), 1u) << "only the file's notice";
}

// A page in twips on an A4 sheet whose printer prints from 18 points in
// at the sides and 36 at the top and bottom: its text inside its margins
// from the paper's edges and inside the printable part, at its own size
// when it fits, else just small enough.
TEST_F(Printing, APageGoesOnTheSheetInsideItsMarginsAndThePrintablePart) {
  CommonDialog::setPrinterDialog([](CommonDialog& d) {
    d.Printer->setPageMargins(QMarginsF(18, 36, 18, 36), QPageLayout::Point);
    return true;
  });
  CommonDialog cmd;
  PrintRun run(cmd);
  ASSERT_TRUE(run.choose());
  const double pt = run.printer()->resolution() / 72.0;  // device pixels per point
  // From points on the paper to the painter's coordinates, which start at
  // the printable part's corner.
  const auto sheet = [pt](double x, double y) { return QPointF((x - 18) * pt, (y - 36) * pt); };
  const auto near = [pt](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < pt / 10 && std::abs(a.y() - b.y()) < pt / 10; };
  struct Case {
    const char* name;
    QSizeF page;
    QMarginsF margins;                // twips
    QPointF textTopLeft, textBottom;  // points on the paper: where the text starts, and how far down it may go
    bool ownSize;
  };
  const Case cases[] = {
      {"A4 with inch margins fits", {11906, 16838}, {1440, 1440, 1440, 1440}, {72, 72}, {0, 842 - 72}, true},
      {"a top margin inside the border", {11906, 15309}, {567, 567, 567, 567}, {28.35, 36}, {0, 806}, true},
      {"larger than A4", {12038.4, 17107.2}, {864, 864, 864, 864}, {43.2, 43.2}, {0, 842 - 43.2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QTransform t = run.pageOnSheet(c.page, c.margins);
    const QPointF topLeft(c.margins.left(), c.margins.top());
    const QPointF bottomRight(c.page.width() - c.margins.right(), c.page.height() - c.margins.bottom());
    EXPECT_TRUE(near(t.map(topLeft), sheet(c.textTopLeft.x(), c.textTopLeft.y())))
        << t.map(topLeft).x() / pt + 18 << ", " << t.map(topLeft).y() / pt + 36;
    EXPECT_LE(t.map(bottomRight).y(), sheet(0, c.textBottom.y()).y() + pt / 10);
    EXPECT_LE(t.map(bottomRight).x(), sheet(595 - std::max(18.0, c.margins.right() / 20), 0).x() + pt / 10);
    // Qt's A4 is 595 x 842 points, a few twips off the page's: no more
    // than that counts as its own size.
    const double size = t.m11() / (run.printer()->resolution() / 1440.0);
    EXPECT_LE(size, 1.0);
    EXPECT_EQ(size > 0.998, c.ownSize) << size;
  }
}

// The options tab of the system's dialog speaks Finnish also where Qt's
// Finnish texts have nothing for it: the double-sided choices.
TEST_F(Printing, TheSystemDialogsDoubleSidedChoicesAreFinnish) {
  QStringList seen;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (auto* duplex = dialog->findChild<QGroupBox*>(QStringLiteral("duplex"))) seen << duplex->title();
    for (const char* name : {"noDuplex", "duplexLong", "duplexShort"})
      if (auto* choice = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))) seen << choice->text();
    dialog->reject();
  });
  CommonDialog cmd;
  PrintRun run(cmd);
  EXPECT_FALSE(run.choose());
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Kaksipuolinen tulostus"), QStringLiteral("Ei"),
                               QStringLiteral("Pitkän reunan sidonta"), QStringLiteral("Lyhyen reunan sidonta")}));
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

// A program that never prints carries nothing of the print server: its
// client library (and the encryption, Kerberos and Avahi libraries it
// brings) comes with Qt's print plugin at the first print. Seen in a fresh
// start of this test program, whose libraries are the programs'.
bool printServerClientMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcups.so");
}

TEST(PrintServerClient, IsNotLoadedAtTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(printServerClientMapped() ? 1 : 0), testing::ExitedWithCode(0), "");
}

// The print server's answer is read from the client Qt's print plugin
// loaded, under whatever name: here the newer client, which names it
// cupsGetError only. A fresh process, so no other client is loaded.
TEST(PrintServerClient, ItsRefusalIsReadUnderTheNewerClientsName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        void* client = dlopen(ORVI_TEST_PRINT_CLIENT, RTLD_NOW | RTLD_LOCAL);
        auto setAnswer = client ? reinterpret_cast<void (*)(int)>(dlsym(client, "testSetAnswer")) : nullptr;
        if (!setAnswer) std::_Exit(2);
        setAnswer(IPP_STATUS_OK);
        const bool takenSaysNothing = printServerRefusal(QStringLiteral("Luokka")).isEmpty();
        setAnswer(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
        std::fputs(printServerRefusal(QStringLiteral("Luokka")).toUtf8().constData(), stderr);
        std::_Exit(takenSaysNothing ? 0 : 1);
      },
      testing::ExitedWithCode(0), "Tulostin Luokka ei ota nyt vastaan tulosteita\\.");
}

}  // namespace
}  // namespace platform
