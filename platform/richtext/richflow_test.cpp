// The text's layout: without fixed pictures the lines lie where Qt's own
// layout puts them; with a fixed picture no line runs under the picture's
// place grown by its free distances, and the characters stay as they were.
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace platform {
namespace {

using richtest::pictureBytes;

// The reading panes' page.
constexpr PageLayout bookPage{.width = 11850.3, .height = 16839.9, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5};

// The words run sana0 to sana16 and start over, so one round of 17 words takes 109 characters with
// its spaces. The last space is trimmed: 200 words make 1279 characters. The tests below rely on
// such lengths when they name positions.
QString longParagraph(int words) {
  QString text;
  for (int i = 0; i < words; ++i) text += QStringLiteral("sana%1 ").arg(i % 17);
  return text.trimmed();
}

// Documents of the looks the programs' texts use.
struct Sample {
  const char* name;
  std::function<void(RichDocument&)> fill;
};

const Sample samples[] = {
    {"plain", [](RichDocument& doc) { doc.setText(longParagraph(400)); }},
    {"pages and page marks",
     [](RichDocument& doc) {
       // A page this low spreads the text over several pages, and the fractions test the cutting
       // to 1/64: fixed64 makes 6000.6875 of 6000.7.
       doc.setPageLayout({.width = 11850.3, .height = 6000.7, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5});
       // The two paragraph ends in a row leave an empty paragraph, which must still take up a
       // line's height as in Qt.
       doc.setText(QStringLiteral("%1\n\n%2\f\n%3\nloppu").arg(longParagraph(150), longParagraph(30), longParagraph(300)));
     }},
    {"stored looks",
     [](RichDocument& doc) {
       doc.setPageLayout(bookPage);
       // Each paragraph exercises another part of layOut: alignment, a first line hanging out by
       // 360, space between paragraphs, tab stops, justified text with mixed sizes, and a picture
       // in the line. The picture is a character here, not a free area, so Qt's own layout can
       // place it too. The arguments go in with one call, so nothing inside an inserted text is
       // taken for a place marker.
       const QString text = QStringLiteral(
                                "<orvitext version=\"1\">"
                                "<p align=\"center\" mark-size=\"14\"><t font=\"Arial\" size=\"18\" b=\"1\">Otsikko</t></p>"
                                "<p indent-left=\"720\" indent-right=\"360\" indent-first=\"-360\" space-before=\"240\" "
                                "space-after=\"120\">%1</p>"
                                "<p tabs=\"2268,4536r\">Nimi:&#9;arvo&#9;toinen</p>"
                                "<p align=\"justify\" space-before=\"600\"><t size=\"8\">%2</t> <t size=\"20\">iso</t></p>"
                                "<p align=\"right\">oikealla<img picture=\"1\" scale-x=\"50\" scale-y=\"200\"/>kuva</p>"
                                "<picture id=\"1\" type=\"png\">%3</picture>"
                                "</orvitext>")
                                .arg(longParagraph(120), longParagraph(200),
                                     QString::fromLatin1(pictureBytes(60, 40, Qt::red).toBase64()));
       // A fatal assertion leaves just the function it stands in, and works only in one that
       // returns void, as this lambda does.
       ASSERT_TRUE(doc.load(text, TextFormat::Rich));
     }},
    {"book section",
     [](RichDocument& doc) {
       doc.setPageLayout(bookPage);
       // The \page stands in the middle of a paragraph's text, between the third and fourth
       // fillings, and \fi-360 with \li720 gives that paragraph a hanging first line.
       const QString rtf = QStringLiteral(
                               "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
                               "\\f0\\fs28\\cf1\\b 1.1 Otsikko\\b0\\cf0\\fs24\\par "
                               "{\\*\\bkmkstart kohde}{\\*\\bkmkend kohde}%1 "
                               "{\\field{\\*\\fldinst {HYPERLINK \"*en bil\"}}{\\fldrslt {\\ul en bil}}} %2\\par "
                               "\\li720\\fi-360\\sb240 %3\\page %4\\par}")
                               .arg(longParagraph(60), longParagraph(200), longParagraph(80), longParagraph(90));
       ASSERT_TRUE(loadRtf(doc, rtf));
     }},
    {"changed after its layout",
     [](RichDocument& doc) {
       doc.setPageLayout(bookPage);
       doc.setText(QStringLiteral("%1\n%2\n%3").arg(longParagraph(200), longParagraph(50), longParagraph(300)));
       // Measuring between the changes makes the next change meet lines that are already laid out.
       // Untouched paragraphs can then be moved by Flow::move instead of being broken again, and
       // the result must still match a layout made from nothing.
       doc.textHeight();
       CharFormat look;
       look.backColor = 0x00FFFF;
       look.bold = true;
       // The first paragraph takes positions 0 to 1278 and the second 1280 to 1598, so 300
       // characters from 1500 run over a paragraph end into the third.
       doc.formatText(1500, 300, look);
       doc.textHeight();
       // The inserted text holds a paragraph end, so it splits the first paragraph in two and
       // shifts those after it.
       doc.replace(40, 0, QStringLiteral("lisää tekstiä tähän\nja uusi kappale "));
       doc.textHeight();
       doc.removeParagraph(doc.length() - 5);
     }},
    {"header", [](RichDocument& doc) {
       doc.setPageLayout({.width = 11850, .height = 9000, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5});
       doc.header().setText(QStringLiteral("Otsikkorivi"));
       doc.setText(longParagraph(600));
     }}};

// GoogleTest finds this overload through the parameter's namespace and prints the name in place of
// the object's bytes. It must therefore stay in the same namespace as the type.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

class FlowLikeQt : public testing::TestWithParam<Sample> {};

// A clone of the document does not take over the custom layout, so asking the clone for its layout
// gives Qt's own. The same content is then measured by both and compared from the whole document
// down to single lines. This holds only for samples without fixed pictures, since Qt's layout
// knows no free areas.
TEST_P(FlowLikeQt, LinesLieWhereQtPutsThem) {
  RichDocument doc;
  GetParam().fill(doc);
  const QTextDocument& ours = doc.textDocument();
  // clone() hands over a new document that the caller owns.
  std::unique_ptr<QTextDocument> qt(ours.clone());
  // Font metrics and the scale of lengths come from the paint device, so both layouts must measure
  // on the same one before anything is compared.
  qt->documentLayout()->setPaintDevice(ours.documentLayout()->paintDevice());
  qt->setPageSize(ours.pageSize());
  ASSERT_EQ(qt->blockCount(), ours.blockCount());
  EXPECT_EQ(qt->documentLayout()->documentSize(), ours.documentLayout()->documentSize());
  EXPECT_EQ(qt->documentLayout()->pageCount(), ours.documentLayout()->pageCount());
  for (QTextBlock a = ours.begin(), b = qt->begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
    SCOPED_TRACE(a.blockNumber());
    EXPECT_EQ(ours.documentLayout()->blockBoundingRect(a), qt->documentLayout()->blockBoundingRect(b));
    // The loop below asks both layouts for the same line numbers, so a different count has to end
    // the test here.
    ASSERT_EQ(a.layout()->lineCount(), b.layout()->lineCount());
    for (int i = 0; i < a.layout()->lineCount(); ++i) {
      const QTextLine x = a.layout()->lineAt(i), y = b.layout()->lineAt(i);
      EXPECT_EQ(x.textStart(), y.textStart());
      // The rectangle shows the width the line was given; the natural one below also shows where
      // alignment and indents put the text itself.
      EXPECT_EQ(x.rect(), y.rect()) << "line " << i;
      EXPECT_EQ(x.naturalTextRect(), y.naturalTextRect()) << "line " << i;
    }
  }
  // The points include one in the top margin, one left of the text column and one far below the
  // text. On the page of height 6000.7, y 6500 falls between the first page's text, which ends at
  // 4583.2, and the second's, which starts at 6567.7.
  for (const QPointF point : {QPointF(2000, 100), QPointF(5000, 3000), QPointF(0, 9000), QPointF(11000, 20000),
                              QPointF(3000, 6500), QPointF(1500, 1e6)}) {
    EXPECT_EQ(ours.documentLayout()->hitTest(point, Qt::FuzzyHit), qt->documentLayout()->hitTest(point, Qt::FuzzyHit))
        << point.x() << " " << point.y();
  }
}

// Test names may hold only letters, digits and underscores, so "book section" becomes
// "book_section".
INSTANTIATE_TEST_SUITE_P(Samples, FlowLikeQt, testing::ValuesIn(samples), [](const auto& info) {
  QString name = QString::fromLatin1(info.param.name);
  name.replace(u' ', u'_');
  return name.toStdString();
});

// Where a fixed picture keeps the text away: its place grown by its distances.
QRectF keptFree(const RichDocument& doc, int id) {
  const auto info = doc.picture(id);
  // An unknown number gives an empty rectangle, which no line box intersects.
  if (!info) return {};
  // Scales are per cent and a picture dot is 15 twips: 100 by 100 dots at 50 and 200 per cent is
  // 750 by 3000 twips. With its place at 3000, 1000 and side distances of 60, the area runs from
  // 2940 to 3810 across and from 1000 to 4000 down.
  const QRectF box(info->place, QSizeF(info->naturalSize.width() * info->scaleX / 100.0,
                                       info->naturalSize.height() * info->scaleY / 100.0));
  return box.adjusted(-info->margins[0], -info->margins[1], info->margins[2], info->margins[3]);
}

std::vector<QRectF> lineBoxes(const RichDocument& doc) {
  std::vector<QRectF> boxes;
  for (int line = 1; line <= doc.lineCount(); ++line) boxes.push_back(doc.lineRect(line));
  return boxes;
}

// The lines (from 1) whose box meets the area.
std::vector<int> linesIn(const RichDocument& doc, const QRectF& area) {
  std::vector<int> lines;
  // Boxes that merely touch the area's edge do not intersect it, so a line may end exactly where
  // the area begins.
  const auto boxes = lineBoxes(doc);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].intersects(area)) lines.push_back(static_cast<int>(i) + 1);
  return lines;
}

// The lines (from 1) that run beside the area: their height meets its height.
std::vector<int> linesBeside(const RichDocument& doc, const QRectF& area) {
  std::vector<int> lines;
  // Only the heights are compared, so a line counts wherever it lies across the page. A line that
  // ends exactly at the area's top is not beside it.
  const auto boxes = lineBoxes(doc);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].top() < area.bottom() && boxes[i].bottom() > area.top()) lines.push_back(static_cast<int>(i) + 1);
  return lines;
}

// With the default 90 words a paragraph has 585 characters, so the next one starts 586 positions
// later.
void bookText(RichDocument& doc, int paragraphs = 6, int words = 90) {
  doc.setPageLayout(bookPage);
  QStringList text;
  for (int i = 0; i < paragraphs; ++i) text << QStringLiteral("Kappale %1. ").arg(i + 1) + longParagraph(words);
  doc.setText(text.join(u'\n'));
}

struct PagePicture {
  const char* name;
  QPointF place;
  QSize pixels;
  int scaleX, scaleY;
  // Left, top, right, bottom, in twips, the order in which keptFree adds them.
  double margins[4];
  enum Side { Left, Right, Below } side;  // where the lines beside it run
};

// The text column runs from 1134 to 11283.3, and the wider free side wins. In the first case the
// area spans 5900 to 7600, leaving 4766 on the left and 3683.3 on the right. In the last it spans
// 500 to 11000, leaving 283.3 on the right, which is under the narrowest side of 567, so the lines
// go below.
const PagePicture pagePictures[] = {
    {"right_of_the_middle", {6000, 1500}, {100, 80}, 100, 100, {100, 100, 100, 100}, PagePicture::Left},
    {"at_the_left_edge", {1134, 3000}, {120, 60}, 100, 100, {0, 0, 200, 0}, PagePicture::Right},
    {"first_of_a_section", {2500, 2500}, {40, 30}, 100, 100, {1, 2, 3, 12345}, PagePicture::Right},
    {"scaled", {3000, 1000}, {100, 100}, 50, 200, {60, 0, 60, 0}, PagePicture::Right},
    {"across_the_column", {500, 2000}, {700, 60}, 100, 100, {0, 0, 0, 300}, PagePicture::Below},
};

void PrintTo(const PagePicture& picture, std::ostream* out) { *out << picture.name; }

class FixedPictureFlow : public testing::TestWithParam<PagePicture> {
protected:
  int insert(RichDocument& doc) const {
    const PagePicture& p = GetParam();
    return doc.insertFixedPicture(pictureBytes(p.pixels.width(), p.pixels.height(), Qt::red), p.place, p.scaleX,
                                  p.scaleY, p.margins);
  }
};

TEST_P(FixedPictureFlow, NoLineRunsUnderThePictureOrItsFreeDistances) {
  RichDocument doc;
  bookText(doc);
  const int id = insert(doc);
  ASSERT_NE(id, 0);
  const QRectF area = keptFree(doc, id);
  EXPECT_EQ(linesIn(doc, area), std::vector<int>{});
  const auto beside = linesBeside(doc, area);
  // When neither side has room, the whole height of the area must stay free of lines, not just the
  // area itself.
  if (GetParam().side == PagePicture::Below) {
    EXPECT_EQ(beside, std::vector<int>{});
    return;
  }
  // Without a line beside the picture the loop below would check nothing and still pass.
  ASSERT_FALSE(beside.empty());
  for (int line : beside) {
    const QRectF box = doc.lineRect(line);
    if (GetParam().side == PagePicture::Left)
      EXPECT_LE(box.right(), area.left()) << line;
    else
      EXPECT_GE(box.left(), area.right()) << line;
  }
}

// A fixed picture takes up no character, so text, selection, search results and fields must read
// the same before and after it is inserted.
TEST_P(FixedPictureFlow, TheCharactersAndTheirPositionsStayAsTheyAre) {
  RichDocument doc;
  bookText(doc);
  doc.select(40, 9);
  const int field = doc.insertField(QStringLiteral("linkki"));
  doc.select(300, 25);
  const QString text = doc.Text();
  const int found = doc.find(QStringLiteral("Kappale 4."), 0);
  const auto fieldBefore = doc.field(field);
  // find() selects what it finds, so the selection is set again before the insertion that must
  // leave it alone.
  doc.select(300, 25);
  insert(doc);
  EXPECT_EQ(doc.Text(), text);
  EXPECT_EQ(doc.length(), text.size());
  EXPECT_EQ(doc.selStart(), 300);
  EXPECT_EQ(doc.selLength(), 25);
  EXPECT_EQ(doc.find(QStringLiteral("Kappale 4."), 0), found);
  EXPECT_EQ(doc.field(field), fieldBefore);
  for (int position : {0, 100, 301, 900, doc.length()}) EXPECT_EQ(doc.pictureAt(position), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, FixedPictureFlow, testing::ValuesIn(pagePictures),
                         [](const auto& info) { return std::string(info.param.name); });

// A book page with a picture right of the middle; the text runs left of it.
struct FlowedPage {
  RichDocument doc;
  int picture = 0;
  // Spans 5900 to 7600 across and 1400 to 2800 down. It is a copy taken at construction, so a
  // change to the picture's place or size has to renew it.
  QRectF area;
  FlowedPage() {
    bookText(doc);
    const double margins[4] = {100, 100, 100, 100};
    picture = doc.insertFixedPicture(pictureBytes(100, 80, Qt::red), QPointF(6000, 1500), 100, 100, margins);
    area = keptFree(doc, picture);
  }
};

// The parameterised tests run under the prefix Places/, so these plain tests form a suite of their
// own despite the shared name.
TEST(FixedPictureFlow, AClickOnTheFarSideOfThePictureEndsTheLineBesideIt) {
  FlowedPage page;
  const auto beside = linesBeside(page.doc, page.area);
  ASSERT_GE(beside.size(), 2u);
  const QRectF line = page.doc.lineRect(beside[1]);
  const int start = page.doc.positionAt(QPointF(line.left() + 1, line.center().y()));
  EXPECT_EQ(page.doc.lineOf(start), beside[1]);
  EXPECT_LT(page.doc.caretRect(start).left(), line.left() + 30);
  // This point is at x 7900, right of the free area, where the line has no text. The layout
  // chooses the line by height alone and then the nearest place in it, which is its end left of
  // the picture.
  const int far = page.doc.positionAt(QPointF(page.area.right() + 300, line.center().y()));
  EXPECT_EQ(page.doc.lineOf(far), beside[1]);
  EXPECT_GT(far, start);
  EXPECT_LE(page.doc.caretRect(far).left(), page.area.left());
}

// The area reaches from 2498 down to 15445, past the end of the page's text at 15422.4, and leaves
// 4280.3 of the column's 10149.3 twips. The lines beside it are less than half as long, so the
// text no longer fits on one page.
TEST(FixedPictureFlow, ThePageCountGrowsWhenTheFlowPushesTheTextDown) {
  RichDocument doc;
  bookText(doc, 6, 120);
  ASSERT_EQ(doc.pageCount(), 1);
  const double height = doc.textHeight();
  const double margins[4] = {1, 2, 3, 12345};
  const int id = doc.insertFixedPicture(pictureBytes(300, 40, Qt::red), QPointF(2500, 2500), 100, 100, margins);
  EXPECT_EQ(linesIn(doc, keptFree(doc, id)), std::vector<int>{});
  EXPECT_GT(doc.textHeight(), height);
  EXPECT_GE(doc.pageCount(), 2);
  EXPECT_GE(doc.pageOf(doc.length()), 2);
  doc.deletePicture(id);
  // The height must come back exactly: paragraphs narrowed by the picture are not among those kept
  // for the whole column, so they are broken again.
  EXPECT_EQ(doc.textHeight(), height);
  EXPECT_EQ(doc.pageCount(), 1);
}

TEST(FixedPictureFlow, APictureBesideTheTextLengthensItAndOneFarBelowDoesNot) {
  RichDocument doc;
  doc.setPageLayout(bookPage);
  doc.setText(QStringLiteral("Lyhyt teksti."));
  const double none[4] = {0, 0, 0, 0};
  doc.insertFixedPicture(pictureBytes(100, 200, Qt::red), QPointF(6000, 700), 100, 100, none);
  // The picture starts at 700, above the end of the only line, so the document reaches down to the
  // picture's bottom at 3700.
  EXPECT_GE(doc.textHeight(), 700 + 200 * 15);
  EXPECT_EQ(doc.pageCount(), 1);
  // This one starts far below the end of the text and must not count; otherwise the document would
  // have thousands of pages.
  doc.insertFixedPicture(pictureBytes(10, 10, Qt::red), QPointF(6000, 1e8), 100, 100, none);
  EXPECT_EQ(doc.pageCount(), 1);
}

TEST(FixedPictureFlow, AFreeDistanceReachesAtMostTheLargestTheMarkUpHolds) {
  RichDocument doc;
  bookText(doc);
  const double margins[4] = {0, 0, 0, 1e9};
  doc.insertFixedPicture(pictureBytes(700, 60, Qt::red), QPointF(500, 1500), 100, 100, margins);
  // The picture leaves no usable side, so the text goes on below the limited distance: 1500 + 900
  // + 32767 = 35167 twips, which is on the third page. An unlimited distance would give far more
  // than the four pages allowed below.
  EXPECT_GE(doc.lineRect(doc.lineCount()).top(), 1500 + 60 * 15 + 32767);
  EXPECT_LE(doc.pageCount(), 4);
}

TEST(FixedPictureFlow, APrintedPageShowsTheSameFlow) {
  FlowedPage page;
  QImage sheet(800, 1130, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  // The painter now takes twips, 15 to a dot, so the page of 11850.3 by 16839.9 fits the sheet of
  // 800 by 1130.
  painter.scale(1 / 15.0, 1 / 15.0);
  page.doc.drawPage(painter, 1);
  // Painting must have ended before the sheet's dots are read.
  painter.end();
  const auto pixel = [](double twips) { return static_cast<int>(twips / 15); };
  // Taking the four distances of 100 off again leaves the picture itself, whose own colour must
  // not count as ink.
  const QRectF picture = page.area.adjusted(100, 100, -100, -100);
  int ink = 0, inkBeside = 0;
  for (int y = pixel(page.area.top()); y < pixel(page.area.bottom()); ++y) {
    for (int x = pixel(page.area.left()); x < pixel(page.area.right()); ++x) {
      const QColor c = sheet.pixelColor(x, y);
      // One dot around the picture is left out because its edges need not fall on whole dots.
      // Elsewhere in the area anything but pure white counts, while beside it only dark dots count
      // as text.
      if (!picture.adjusted(-15, -15, 15, 15).contains(QPointF(x * 15.0, y * 15.0)) && c != QColor(Qt::white)) ++ink;
    }
    for (int x = pixel(bookPage.left); x < pixel(page.area.left()); ++x)
      if (qGray(sheet.pixel(x, y)) < 128) ++inkBeside;
  }
  EXPECT_EQ(ink, 0) << "nothing is printed in the free distances";
  EXPECT_GT(inkBeside, 0) << "the text is printed beside the picture";
}

// What lays the text out again, and must keep the flow.
struct Relayout {
  const char* name;
  // Must renew the page's area when it changes the picture, as the check afterwards reads it.
  std::function<void(FlowedPage&)> change;
};

const Relayout relayouts[] = {
    {"highlight",
     [](FlowedPage& p) {
       CharFormat look;
       look.backColor = 0x00FFFF;
       p.doc.formatText(100, 400, look);
     }},
    {"bold_everything",
     [](FlowedPage& p) {
       CharFormat look;
       look.bold = true;
       p.doc.formatAll(look);
     }},
    {"typing", [](FlowedPage& p) { p.doc.replace(20, 4, QStringLiteral("paljon pidempi sana tähän kohtaan")); }},
    {"narrower_page",
     [](FlowedPage& p) {
       PageLayout narrower = bookPage;
       // The column now ends at 8433, which leaves 833 on the right of the area and still 4766 on
       // the left, so the text stays on the same side.
       narrower.width = 9000;
       p.doc.setPageLayout(narrower);
     }},
    {"picture_scaled",
     [](FlowedPage& p) {
       p.doc.setPictureScale(p.picture, 150, 200);
       p.area = keptFree(p.doc, p.picture);
     }},
    {"reloaded", [](FlowedPage& p) {
       // Setting the text anew must not drop the fixed picture, as it is no part of the
       // characters; clear() does drop it, as the last test shows.
       const QString text = p.doc.Text();
       p.doc.setText(text);
     }}};

void PrintTo(const Relayout& relayout, std::ostream* out) { *out << relayout.name; }

class FixedPictureRelayout : public testing::TestWithParam<Relayout> {};

TEST_P(FixedPictureRelayout, KeepsTheFlow) {
  FlowedPage page;
  const QString text = page.doc.Text();
  ASSERT_FALSE(linesBeside(page.doc, page.area).empty());
  GetParam().change(page);
  // Both checks are needed: an area free of lines proves little unless lines still run beside it.
  EXPECT_EQ(linesIn(page.doc, page.area), std::vector<int>{});
  EXPECT_FALSE(linesBeside(page.doc, page.area).empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, FixedPictureRelayout, testing::ValuesIn(relayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The area still holds the rectangle of the picture that was taken away, so lines meeting it show
// that the place is free for text again, after deletePicture and after clear alike.
TEST(FixedPictureFlow, LinesTakeTheWholeColumnAgainWhenThePictureGoes) {
  FlowedPage page;
  page.doc.deletePicture(page.picture);
  EXPECT_FALSE(linesIn(page.doc, page.area).empty());
  FlowedPage cleared;
  cleared.doc.clear();
  bookText(cleared.doc);
  EXPECT_FALSE(linesIn(cleared.doc, cleared.area).empty());
}

}  // namespace
}  // namespace platform
