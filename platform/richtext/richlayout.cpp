// The laid-out rich document: page layout, the measures callers ask for,
// the page header, drawing and printing. Layout units are twips.
#include "platform/drawing/colorvalue.h"
#include "platform/forms/printing.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richflow.h"
#include "platform/richtext/richproperties.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using richformat::twipsPerPixel;
// The selection's colours: the system's highlight.
const QColor highlightColor(0x33, 0x99, 0xFF);
const QColor highlightTextColor(Qt::white);
// Used when the selection keeps the text's own colours; highlightTextColor is then not applied.
const QColor lightHighlightColor(0x8C, 0xC4, 0xFF);

}  // namespace

// Widens a page too narrow for its margins so that at least one twip is left for text: margins of
// 1440 on both sides and a width of 2000 give 2881.
void RichDocument::setPageLayout(const PageLayout& layout) {
  page_ = layout;
  page_.width = std::max(layout.width, page_.left + page_.right + 1);
  applyPageLayout();
  if (changed) changed();
}

// Lays out the header first, because its height decides where the body starts. It calls the
// header's applyPageLayout() and not setPageLayout(), which would call the header's `changed` and
// so come back here.
void RichDocument::applyPageLayout() {
  const double textWidth = std::max(1.0, page_.width - page_.left - page_.right);
  double headerHeight = 0;
  if (header_) {
    PageLayout headerPage;
    headerPage.width = textWidth;
    headerPage.height = 0;
    headerPage.left = headerPage.top = headerPage.right = headerPage.bottom = 0;
    // The header gets the body's text width, no margins and an endless page. It is laid out again
    // only when that differs from what it has.
    if (header_->page_ != headerPage) {
      header_->page_ = headerPage;
      header_->applyPageLayout();
    }
    // An empty header takes no room, even though an empty document can still have a line's height.
    if (header_->length() > 0) headerHeight = header_->textHeight();
  }
  // Without a page height the text is one endless page.
  doc_->setPageSize(QSizeF(page_.width, page_.height > 0 ? page_.height : -1));
  QTextFrameFormat frame = doc_->rootFrame()->frameFormat();
  const double unit = richformat::twipsPerFormatUnit;
  // Frame margins are in format units: 1440 twips become 96. The header's height is added to the
  // top margin, so a top of 1440 with a header of 300 gives 116 units.
  frame.setLeftMargin(page_.left / unit);
  frame.setRightMargin(page_.right / unit);
  frame.setTopMargin((page_.top + headerHeight) / unit);
  frame.setBottomMargin(page_.bottom / unit);
  doc_->rootFrame()->setFrameFormat(frame);
}

// The first call creates the header. Its callback lays out this document again, since an edit can
// change the header's height, and it holds `this`, so this object must stay at its address while
// the header lives.
RichDocument& RichDocument::header() {
  if (!header_) {
    header_ = std::make_unique<RichDocument>();
    header_->setDefaultFormat(defaults_);
    header_->changed = [this] {
      applyPageLayout();
      if (changed) changed();
    };
    applyPageLayout();
  }
  return *header_;
}

int RichDocument::pageCount() const {
  if (page_.height <= 0) return 1;
  // The small slack keeps rounding noise from adding a page. With a page height of 15840, a text
  // of 31680 gives 2 pages and one of 31700 gives 3.
  return std::max(1, static_cast<int>(std::ceil(textHeight() / page_.height - 1e-6)));
}

int RichDocument::pageOf(int position) const {
  if (page_.height <= 0) return 1;
  const QRectF caret = caretRect(position);
  // Pages count from 1, and a caret exactly on a boundary belongs to the later page: a top of
  // 15840 on pages of 15840 gives 2.
  return std::max(1, static_cast<int>(std::floor(caret.top() / page_.height)) + 1);
}

double RichDocument::textHeight() const { return doc_->documentLayout()->documentSize().height(); }

// Gives -1 outside the page's width or the text's height; inside, the fuzzy hit finds the nearest
// position even in a margin.
int RichDocument::positionAt(QPointF point) const {
  if (point.x() < 0 || point.y() < 0 || point.x() > page_.width || point.y() > textHeight()) return -1;
  return doc_->documentLayout()->hitTest(point, Qt::FuzzyHit);
}

// Stricter than positionAt(), which is used only to find the paragraph. The point must then lie
// within a line's height and its text, otherwise the result is -1.
int RichDocument::characterUnder(QPointF point) const {
  const int near = positionAt(point);
  if (near < 0) return -1;
  const QTextBlock block = doc_->findBlock(near);
  const QRectF box = doc_->documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const QPointF inBlock = point - box.topLeft();
  for (int k = 0; k < layout->lineCount(); ++k) {
    const QTextLine line = layout->lineAt(k);
    if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height()) continue;
    if (inBlock.x() < line.x() || inBlock.x() > line.x() + line.naturalTextWidth()) return -1;
    // CursorOnCharacter picks the character that covers x, not the nearest gap between two. The
    // check below rejects a position at the line's end, which is no character of this line.
    const int at = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
    if (at < line.textStart() || at >= line.textStart() + line.textLength()) return -1;
    return block.position() + at;
  }
  return -1;
}

QRectF RichDocument::caretRect(int position) const {
  position = std::clamp(position, 0, length());
  const QTextBlock block = doc_->findBlock(position);
  const QRectF box = doc_->documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const int inBlock = position - block.position();
  const QTextLine line = layout->lineForTextPosition(inBlock);
  if (!line.isValid()) return QRectF(box.left(), box.top(), twipsPerPixel, box.height());
  // cursorToX() already includes the line's own x, so only the block's left is added.
  return QRectF(box.left() + line.cursorToX(inBlock), box.top() + line.y(), twipsPerPixel, line.height());
}

// The cast relies on doc_ having a PageFlowLayout installed. The line functions below call this
// first because they read lines straight from the blocks' layouts.
const PageFlowLayout& RichDocument::laidOut() const {
  const auto* layout = static_cast<const PageFlowLayout*>(doc_->documentLayout());
  layout->ensureLaidOut();
  return *layout;
}

int RichDocument::lineCount() const {
  laidOut();
  int lines = 0;
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) lines += block.layout()->lineCount();
  return lines;
}

int RichDocument::lineOf(int position) const {
  position = std::clamp(position, 0, length());
  laidOut();
  int lines = 0;
  const QTextBlock target = doc_->findBlock(position);
  for (QTextBlock block = doc_->begin(); block.isValid() && block != target; block = block.next())
    lines += block.layout()->lineCount();
  const QTextLine line = target.layout()->lineForTextPosition(position - target.position());
  // lineNumber() counts from 0 within its block. After blocks of 3 and 1 lines, the second line of
  // the next block is 4 + 1 + 1 = 6.
  return lines + (line.isValid() ? line.lineNumber() : 0) + 1;
}

QRectF RichDocument::lineRect(int line) const {
  laidOut();
  int first = 1;
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (line < first + layout->lineCount()) {
      // Holds only for numbers below 1, which would otherwise become a negative index.
      if (line < first) return {};
      const QTextLine l = layout->lineAt(line - first);
      const QRectF box = doc_->documentLayout()->blockBoundingRect(block);
      return QRectF(box.left() + l.x(), box.top() + l.y(), l.width(), l.height());
    }
    first += layout->lineCount();
  }
  return {};
}

// Paints in document coordinates, with the pages stacked downwards. The order matters: text, then
// fixed pictures over it, then headers, and the caret on top.
void RichDocument::draw(QPainter& painter, const QRectF& area, const Highlight& selection, int caret) const {
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = area;
  context.palette.setColor(QPalette::Text, colorFromRgbValue(defaults_.color.value_or(0)));
  if (selection.length > 0) {
    QAbstractTextDocumentLayout::Selection highlight;
    highlight.cursor = cursorAt(selection.start, selection.length);
    highlight.format.setBackground(selection.keepColors ? lightHighlightColor : highlightColor);
    if (!selection.keepColors) highlight.format.setForeground(highlightTextColor);
    context.selections.append(highlight);
  }
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  doc_->documentLayout()->draw(&painter, context);
  for (const FixedPicture& fixed : fixed_) {
    const QRectF box = fixedBox(fixed);
    if (!box.isEmpty() && box.intersects(area)) painter.drawImage(box, resources_.at(fixed.resource).image);
  }
  if (header_ && header_->length() > 0) {
    // An endless page counts as slightly taller than its text, so an area ending within the text
    // gets one header, and the divisions below never divide by zero.
    const double pageHeight = page_.height > 0 ? page_.height : textHeight() + 1;
    const int firstPage = std::max(0, static_cast<int>(area.top() / pageHeight));
    const int lastPage = static_cast<int>(area.bottom() / pageHeight);
    for (int p = firstPage; p <= lastPage; ++p) {
      painter.save();
      painter.translate(page_.left, p * pageHeight + page_.top);
      // The area moves opposite to the painter, so the header's clip covers the same spot. An area
      // ending exactly on a page boundary also reaches the next page's header, but the clip hides
      // it.
      header_->draw(painter, area.translated(-page_.left, -(p * pageHeight + page_.top)), {}, -1);
      painter.restore();
    }
  }
  if (caret >= 0) painter.fillRect(caretRect(caret), colorFromRgbValue(defaults_.color.value_or(0)));
  painter.restore();
}

// Pages count from 1, and lower numbers mean the first. The clip is set before the shift, so it
// stays on the page at the origin while page 3 of height 15840 is moved up by 31680.
void RichDocument::drawPage(QPainter& painter, int page) const {
  const double height = page_.height > 0 ? page_.height : textHeight();
  const double top = (std::max(1, page) - 1) * height;
  painter.save();
  painter.setClipRect(QRectF(0, 0, page_.width, height), Qt::IntersectClip);
  painter.translate(0, -top);
  draw(painter, QRectF(0, top, page_.width, height), {}, -1);
  painter.restore();
}

bool RichDocument::print(PrintRun& run, int first, int last, int copies) const {
  QPainter* painter = run.painter();
  if (!painter) return false;
  // On 10 pages, a range of 0 to 99 becomes 1 to 10, and a `last` before `first` prints just
  // `first`.
  first = std::clamp(first, 1, pageCount());
  last = std::clamp(last, first, pageCount());
  const QSizeF size(page_.width, page_.height > 0 ? page_.height : textHeight());
  const QTransform onSheet = run.pageOnSheet(size, QMarginsF(page_.left, page_.top, page_.right, page_.bottom));
  // Each copy runs through the whole range before the next begins, and a count below 1 still
  // prints one.
  for (int copy = 0; copy < std::max(1, copies); ++copy) {
    for (int page = first; page <= last; ++page) {
      run.sheet();
      painter->save();
      // Combines with the transform already set, so without the save and restore around it the
      // scaling would build up from page to page.
      painter->setTransform(onSheet, true);
      drawPage(*painter, page);
      painter->restore();
    }
  }
  return true;
}

}  // namespace platform
