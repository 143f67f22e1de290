// The document without a window: positions, selection, writing over the
// selection, searching, the look of characters and paragraphs, the change
// notifications and the laid-out measures.
#include "platform/richtext/richdocument.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RichDocument, APositionCountsEveryCharacterOnceAndABreakAsOne) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab\r\ncd\re\nf\u00a0g"));
  EXPECT_EQ(doc.Text(), QStringLiteral("ab\ncd\ne\nf\u00a0g"));
  EXPECT_EQ(doc.length(), 11);
  EXPECT_EQ(doc.characterAt(2), QLatin1Char('\n'));
  EXPECT_EQ(doc.characterAt(9), QChar(0xA0));  // no-break spaces stay what they are
  EXPECT_TRUE(doc.characterAt(11).isNull());
}

TEST(RichDocument, SelectionIsStartAndLengthCutToTheText) {
  RichDocument doc;
  doc.setText(QStringLiteral("Hyvää päivää"));
  doc.setSelStart(6);
  doc.setSelLength(100);
  EXPECT_EQ(doc.selStart(), 6);
  EXPECT_EQ(doc.selLength(), 6);
  EXPECT_EQ(doc.selText(), QStringLiteral("päivää"));
  doc.setSelStart(3);  // a new start empties the selection
  EXPECT_EQ(doc.selLength(), 0);
  doc.selectFrom(8, 2);  // made backwards: the caret stays at its start
  EXPECT_EQ(doc.selStart(), 2);
  EXPECT_EQ(doc.selLength(), 6);
  EXPECT_EQ(doc.caretPosition(), 2);
  doc.setSelStart(-5);
  EXPECT_EQ(doc.selStart(), 0);
}

TEST(RichDocument, WrittenTextTakesTheLookOfWhatItReplaces) {
  RichDocument doc;
  doc.setText(QStringLiteral("Hei <Oppilas>!"));
  doc.formatText(4, 9, {.bold = true, .color = 0xFF0000});
  ASSERT_EQ(doc.find(QStringLiteral("<Oppilas>"), 0, 16), 4);
  doc.setSelText(QStringLiteral("Maija"));
  EXPECT_EQ(doc.Text(), QStringLiteral("Hei Maija!"));
  EXPECT_EQ(doc.caretPosition(), 9);
  EXPECT_EQ(doc.selLength(), 0);
  EXPECT_TRUE(*doc.charFormat(4, 5).bold);
  EXPECT_EQ(*doc.charFormat(4, 5).color, 0xFF0000);
  EXPECT_FALSE(*doc.charFormat(9, 1).bold);
}

// Text written line after line at the caret goes on in the look of the
// text before it, each new line as the first.
TEST(RichDocument, WrittenLinesTakeTheLookOfTheTextBeforeThem) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab"));
  doc.formatText(0, 2, {.color = 0x0000FF});
  doc.setSelStart(2);
  for (const QString& kirjoitus : {QStringLiteral("\n"), QStringLiteral("c"), QStringLiteral("\n"), QStringLiteral("d"),
                                   QStringLiteral("\n"), QStringLiteral("e")})
    doc.setSelText(kirjoitus);
  ASSERT_EQ(doc.length(), 8);
  for (const int i : {0, 1, 3, 5, 7}) EXPECT_EQ(doc.charFormat(i, 1).color, 0x0000FF) << i;
}

TEST(RichDocument, TheLookSetAtAnEmptySelectionIsForTheNextText) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab"));
  doc.setSelStart(1);
  doc.formatSelection({.fontSize = 40, .color = 0x0000FF});
  EXPECT_EQ(*doc.selectionFormat().fontSize, 40);
  doc.setSelText(QStringLiteral("X"));
  EXPECT_EQ(*doc.charFormat(1, 1).fontSize, 40);
  EXPECT_EQ(*doc.charFormat(1, 1).color, 0x0000FF);
  EXPECT_EQ(*doc.charFormat(0, 1).fontSize, 10);
  // Moving the caret forgets it.
  doc.setSelStart(3);
  doc.formatSelection({.italic = true});
  doc.setSelStart(0);
  doc.setSelText(QStringLiteral("Y"));
  EXPECT_FALSE(*doc.charFormat(0, 1).italic);
}

TEST(RichDocument, PlainTextSetOnAClearedDocumentTakesTheSizeSetBefore) {
  RichDocument doc;
  doc.clear();
  doc.formatSelection({.fontSize = 40});
  doc.setText(QStringLiteral("Teit tämän harjoituksen ensimmäisen kerran."));
  EXPECT_EQ(*doc.charFormat(0, doc.length()).fontSize, 40);
  // The whole text one point smaller, as the text fitting does.
  doc.formatAll({.fontSize = *doc.charFormat(0, 0).fontSize - 1});
  EXPECT_EQ(*doc.charFormat(0, doc.length()).fontSize, 39);
}

struct FindCase {
  const char* text;
  int start;
  int flags;
  int expected;
};

class RichDocumentFind : public testing::TestWithParam<FindCase> {};

TEST_P(RichDocumentFind, FindsFromTheStartAndSelectsTheHit) {
  RichDocument doc;
  doc.setText(QStringLiteral("<P> on pisteet, <p> toinen ja Äiti äiti\nrivi"));
  const FindCase c = GetParam();
  const int at = doc.find(QString::fromUtf8(c.text), c.start, c.flags);
  EXPECT_EQ(at, c.expected);
  if (at >= 0) {
    EXPECT_EQ(doc.selStart(), at);
    EXPECT_EQ(doc.selLength(), QString::fromUtf8(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RichDocumentFind,
                         testing::Values(FindCase{"<P>", 0, 16, 0}, FindCase{"<P>", 1, 16, 16},
                                         FindCase{"<p>", 0, 16 | findflag::MatchCase, 16},
                                         FindCase{"äiti", 0, 16, 30}, FindCase{"äiti", 0, findflag::MatchCase, 35},
                                         FindCase{"äiti\r\nrivi", 0, 16, 35}, FindCase{"puuttuu", 0, 16, -1},
                                         FindCase{"", 0, 16, -1}, FindCase{"rivi", 100, 16, -1}));

TEST(RichDocument, ATagAloneOnItsLineGoesWithItsLineBreak) {
  // Taking in the line break as the tag replacement does: widen the
  // selection to the break, then back off past what is no break or tab.
  RichDocument doc;
  doc.setText(QStringLiteral("Lisävihje\n<LISÄVIHJE>\nSuomennos"));
  ASSERT_EQ(doc.find(QStringLiteral("<LISÄVIHJE>"), 0, 16), 10);
  for (int k = 0; k < 4; ++k) {
    doc.setSelLength(doc.selLength() + 1);
    const QChar last = doc.selText().back();
    if (last == QLatin1Char('\n') || last == QLatin1Char('\r')) break;
  }
  for (int k = 0; k < 4; ++k) {
    const QChar last = doc.selText().back();
    if (last != QLatin1Char('\n') && last != QLatin1Char('\r') && last != QLatin1Char('\t')) {
      doc.setSelLength(doc.selLength() - 1);
      break;
    }
    doc.setSelLength(doc.selLength() + 1);
  }
  doc.setSelText(QString());
  EXPECT_EQ(doc.Text(), QStringLiteral("Lisävihje\nSuomennos"));
}

TEST(RichDocument, RemovesTheParagraphThatHoldsAPosition) {
  RichDocument doc;
  doc.setText(QStringLiteral("eka\ntoka\nkolmas"));
  doc.removeParagraph(5);
  EXPECT_EQ(doc.Text(), QStringLiteral("eka\nkolmas"));
  doc.removeParagraph(doc.length());  // the last paragraph takes the break before it
  EXPECT_EQ(doc.Text(), QStringLiteral("eka"));
  doc.removeParagraph(0);
  EXPECT_EQ(doc.Text(), QString());
}

TEST(RichDocument, TheLookOfAMixedStretchLeavesUnsetWhatDiffers) {
  RichDocument doc;
  doc.setText(QStringLiteral("abcdef"));
  doc.formatText(0, 3, {.fontName = QStringLiteral("Courier New"), .bold = true, .backColor = 0x00FFFF});
  doc.formatText(2, 4, {.underline = true});
  const CharFormat mixed = doc.charFormat(0, 6);
  EXPECT_FALSE(mixed.fontName.has_value());
  EXPECT_FALSE(mixed.bold.has_value());
  EXPECT_FALSE(mixed.backColor.has_value());
  EXPECT_EQ(*mixed.fontSize, 10);
  EXPECT_EQ(*doc.charFormat(2, 1).underline, true);
  EXPECT_EQ(*doc.charFormat(2, 1).backColor, 0x00FFFF);
  doc.formatText(0, 6, {.backColor = noBackColor});
  EXPECT_EQ(*doc.charFormat(0, 6).backColor, noBackColor);
}

TEST(RichDocument, ParagraphsTakeAlignmentIndentsAndTabs) {
  RichDocument doc;
  doc.setText(QStringLiteral("a\tb\nc"));
  doc.formatParagraphs(0, 1, {.alignment = Alignment::Right, .leftIndent = 300,
                              .tabs = std::vector<TabStop>{{2000, TabStop::Kind::Left}}});
  EXPECT_EQ(*doc.paragraphFormat(0, 0).alignment, Alignment::Right);
  EXPECT_FALSE(doc.paragraphFormat(0, 5).alignment.has_value());
  // The tab takes the text after it to 2000 twips from the text's left edge.
  doc.formatParagraphs(0, 1, {.alignment = Alignment::Left, .leftIndent = 0});
  EXPECT_NEAR(doc.caretRect(2).left() - doc.caretRect(0).left(), 2000, 1);
  // Without stops of its own a tab goes to the next half inch.
  doc.formatParagraphs(0, 1, {.tabs = std::vector<TabStop>{}});
  EXPECT_NEAR(doc.caretRect(2).left() - doc.caretRect(0).left(), 720, 1);
}

// Indents are twips like every other length: a left indent moves the lines,
// a first-line indent moves the first line again, a right indent narrows
// where they wrap.
TEST(RichDocument, IndentsMoveTheLinesByTheirTwips) {
  RichDocument doc;
  doc.setText(QStringLiteral("plain\nindented and long enough to wrap twice or more at this width"));
  PageLayout page = doc.pageLayout();
  page.width = page.left + page.right + 4000;
  doc.setPageLayout(page);
  const double edge = doc.lineRect(1).left();
  const int second = 6;  // after "plain" and its line break
  doc.formatParagraphs(second, 1, {.leftIndent = 1440, .firstLineIndent = 360});
  const int first = doc.lineOf(second);
  EXPECT_NEAR(doc.lineRect(first).left() - edge, 1440 + 360, 1);
  EXPECT_NEAR(doc.lineRect(first + 1).left() - edge, 1440, 1);
  const double wide = doc.lineRect(first + 1).width();
  doc.formatParagraphs(second, 1, {.rightIndent = 1000});
  EXPECT_LE(doc.lineRect(first + 1).right(), edge + 4000 - 1000 + 1);
  EXPECT_LE(doc.lineRect(first + 1).width(), wide);
  EXPECT_NEAR(*doc.paragraphFormat(second, 0).leftIndent, 1440, 0.01);
  EXPECT_NEAR(*doc.paragraphFormat(second, 0).rightIndent, 1000, 0.01);
}

TEST(RichDocument, ChangesAreToldOnceAndOnlyWhenSomethingChanged) {
  RichDocument doc;
  int texts = 0, selections = 0;
  doc.textChanged = [&] { ++texts; };
  doc.selectionChanged = [&] { ++selections; };
  doc.setText(QStringLiteral("abc"));
  EXPECT_EQ(texts, 1);
  doc.setSelStart(1);
  doc.setSelStart(1);
  EXPECT_EQ(selections, 1);
  doc.setSelLength(1);
  EXPECT_EQ(selections, 2);
  doc.setSelText(QStringLiteral("X"));
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(selections, 3);  // the caret went behind the new text
  doc.formatText(0, 1, {.bold = true});
  EXPECT_EQ(texts, 2);  // only the look changed
}

TEST(RichDocument, AParagraphWithAPageMarkEndsItsPage) {
  RichDocument doc;
  doc.setPageLayout({.width = 11906, .height = 4000, .left = 567, .top = 567, .right = 567, .bottom = 567});
  doc.setText(QStringLiteral("sivu 1\f\nsivu 2\f\nsivu 3 a\fb"));
  EXPECT_EQ(doc.pageCount(), 3);
  EXPECT_EQ(doc.pageOf(0), 1);
  EXPECT_EQ(doc.pageOf(static_cast<int>(doc.Text().indexOf(QStringLiteral("sivu 2")))), 2);
  // The mark inside the last paragraph ends the page after that paragraph.
  EXPECT_EQ(doc.pageOf(doc.length()), 3);
  EXPECT_NEAR(doc.caretRect(8).top(), 4000 + 567, 1);
  // The mark removed, the text flows on.
  doc.replace(6, 1, QString());
  EXPECT_EQ(doc.pageCount(), 2);
}

TEST(RichDocument, MeasuresAreTwipsOfTheLaidOutText) {
  RichDocument doc;
  doc.setPageLayout({.width = 6000, .height = 0, .left = 300, .top = 200, .right = 300, .bottom = 100});
  doc.setDefaultFormat({.fontName = QStringLiteral("Liberation Sans"), .fontSize = 12});
  doc.setText(QStringLiteral("yksi\nkaksi"));
  // 12 points is 240 twips; a line is a little more.
  const QRectF first = doc.lineRect(1);
  EXPECT_GT(first.height(), 240);
  EXPECT_LT(first.height(), 360);
  EXPECT_NEAR(first.top(), 200, 1);
  EXPECT_NEAR(first.left(), 300, 1);
  EXPECT_EQ(doc.lineCount(), 2);
  EXPECT_EQ(doc.lineOf(6), 2);
  EXPECT_NEAR(doc.textHeight(), 200 + 2 * first.height() + 100, 2);
  EXPECT_EQ(doc.positionAt(QPointF(310, doc.lineRect(2).center().y())), 5);
  EXPECT_EQ(doc.positionAt(QPointF(310, doc.textHeight() + 10)), -1);
  EXPECT_EQ(doc.characterUnder(QPointF(305, first.center().y())), 0);
  EXPECT_EQ(doc.characterUnder(QPointF(5000, first.center().y())), -1);
  // Long text wraps at the page's text width.
  doc.setText(QString(200, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("sana ")));
  EXPECT_GT(doc.lineCount(), 5);
  for (int line = 1; line <= doc.lineCount(); ++line) EXPECT_LE(doc.lineRect(line).right(), 5700 + 1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RichDocument, LoadingAndClearingKeepThePageLayout) {
  RichDocument doc;
  doc.setPageLayout({.width = 8000, .height = 0, .left = 720, .top = 360, .right = 720, .bottom = 360});
  ASSERT_TRUE(doc.load(QStringLiteral("<orvitext version=\"1\"><p>teksti</p></orvitext>"), TextFormat::Rich));
  EXPECT_NEAR(doc.caretRect(0).left(), 720, 1);
  EXPECT_NEAR(doc.caretRect(0).top(), 360, 1);
  doc.clear();
  doc.setText(QStringLiteral("uusi"));
  EXPECT_NEAR(doc.caretRect(0).left(), 720, 1);
  EXPECT_EQ(doc.pageLayout().width, 8000);
}

}  // namespace
}  // namespace platform
