// Printing: a page range in several copies goes into a print run's job,
// page by page, with the page header on every page.
#include "platform/forms/printing.h"
#include "platform/richtext/richdocument.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testprinters.h"

#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Five pages, each starting with its number.
void fivePages(RichDocument& doc) {
  doc.setPageLayout({.width = 11906, .height = 8000, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5});
  QString text;
  for (int page = 1; page <= 5; ++page) text += QStringLiteral("Sivu %1\f\n").arg(page);
  text.chop(2);
  doc.setText(text);
}

std::shared_ptr<QPrinter> pdfPrinter(const QString& path) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setFullPage(true);
  printer->setPageSize(QPageSize(QSizeF(11906 / 1440.0 * 25.4, 8000 / 1440.0 * 25.4), QPageSize::Millimeter));
  return printer;
}

// One job of the pages into a PDF file.
int printedPages(const RichDocument& doc, int first, int last, int copies) {
  testsupport::TempFolder folder;
  const QString path = folder.file(QStringLiteral("raportti.pdf"));
  PrintRun run(pdfPrinter(path));
  if (!run.beginJob()) return -1;
  EXPECT_TRUE(doc.print(run, first, last, copies));
  run.endJob();
  testsupport::boxes().expect(msgbox::Ok, QStringLiteral("raportti.pdf"));
  run.finish();
  return testsupport::pdfPages(path);
}

TEST(RichPrint, PagesTwoToThreeInTwoCopiesPrintTwoThreeTwoThree) {
  RichDocument doc;
  fivePages(doc);
  ASSERT_EQ(doc.pageCount(), 5);
  EXPECT_EQ(printedPages(doc, 2, 3, 2), 4);
}

TEST(RichPrint, ARangeBeyondTheTextIsCutToItsPages) {
  RichDocument doc;
  fivePages(doc);
  EXPECT_EQ(printedPages(doc, 4, 99, 1), 2);
}

// Dark pixels of a picture of one page within a band of rows.
int inkInRows(const RichDocument& doc, int page, int fromRow, int toRow) {
  QImage image(794, 534, QImage::Format_RGB32);  // the page at 15 twips a pixel
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(1 / 15.0, 1 / 15.0);
  doc.drawPage(painter, page);
  painter.end();
  int ink = 0;
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

TEST(RichPrint, TheHeaderStandsAboveTheTextOnEveryPage) {
  RichDocument doc;
  fivePages(doc);
  const double before = doc.caretRect(0).top();
  doc.header().setDefaultFormat({.fontSize = 20});
  doc.header().setText(QStringLiteral("OTSIKKO"));
  const double headerHeight = doc.header().textHeight();
  EXPECT_NEAR(doc.caretRect(0).top(), before + headerHeight, 1);
  // Header rows: from the top margin (567 twips, 38 pixels) down its height.
  const int top = 38, bottom = static_cast<int>((567 + headerHeight) / 15);
  EXPECT_GT(inkInRows(doc, 1, top, bottom), 50);
  EXPECT_GT(inkInRows(doc, 4, top, bottom), 50);
  EXPECT_EQ(inkInRows(doc, 4, 0, top - 1), 0);
}

}  // namespace
}  // namespace platform
