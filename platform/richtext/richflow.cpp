// The text's layout down the pages, around the areas kept free (richflow.h).
// Measures follow the layout device (1440 dots an inch: twips); lengths in
// Qt's formats are in 1/96 inch and are scaled as Qt's own layout scales
// them, so that a text without free areas lies exactly where Qt puts it.
#include "platform/richtext/richflow.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace platform {

namespace {

constexpr double noLimit = std::numeric_limits<double>::max() / 4;
// A side of a free area narrower than this takes no text (in inches).
constexpr double narrowestSide = 567.0 / 1440.0;
// Places tried for one line before it stays where it is.
constexpr int placeTries = 1000;

// Qt's layout counts in whole 1/64 of a unit, cut towards zero.
double fixed64(double value) { return std::trunc(value * 64) / 64; }

Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment) {
  if (!(alignment & Qt::AlignHorizontal_Mask)) alignment |= Qt::AlignLeft;
  if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
    if (direction == Qt::RightToLeft) alignment ^= (Qt::AlignLeft | Qt::AlignRight);
    alignment |= Qt::AlignAbsolute;
  }
  return alignment;
}

// The free stretch of a line's band [top, top + height) between left and
// right: the widest stretch the free areas leave, or none when the widest
// is too narrow; `below` is where the areas that meet the band end.
struct Stretch {
  double left = 0, right = 0;
  bool room = true;
  bool narrowed = false;
  double below = 0;
};

Stretch freeStretch(const std::vector<QRectF>& areas, double top, double height, double left, double right,
                    double narrowest) {
  Stretch out{left, right, true, false, noLimit};
  std::vector<std::pair<double, double>> taken;
  for (const QRectF& area : areas) {
    if (area.top() >= top + height || area.bottom() <= top) continue;
    if (area.right() <= left || area.left() >= right) continue;
    taken.emplace_back(area.left(), area.right());
    out.below = std::min(out.below, area.bottom());
  }
  if (taken.empty()) return out;
  out.narrowed = true;
  std::sort(taken.begin(), taken.end());
  double from = left, bestLeft = left, bestRight = left;
  for (const auto& [l, r] : taken) {
    if (l - from > bestRight - bestLeft) bestLeft = from, bestRight = l;
    from = std::max(from, r);
  }
  if (right - from > bestRight - bestLeft) bestLeft = from, bestRight = right;
  out.left = bestLeft;
  out.right = bestRight;
  out.room = bestRight - bestLeft >= narrowest;
  return out;
}

// How far a line takes the text down, as Qt's layout counts it: the
// advance to the next line, the line's bottom, the height that must fit on
// the page, and how far the line is drawn above its place.
struct LineSpacing {
  double advance = 0, bottom = 0, breakHeight = 0, adjustment = 0;
};

LineSpacing spacingOf(const QTextBlockFormat& format, const QTextLine& line, double scale) {
  LineSpacing out;
  const double raw = std::ceil(line.ascent() + line.descent() + line.leading());
  out.advance = fixed64(format.lineHeight(raw, scale));
  out.bottom = fixed64(format.lineHeight(line.height(), scale));
  out.breakHeight = line.height();
  if (format.lineHeightType() == QTextBlockFormat::FixedHeight) {
    out.breakHeight = out.bottom;
    out.adjustment = fixed64(line.ascent() + std::max(line.leading(), 0.0)) - out.advance * 4 / 5;
  } else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight) {
    out.breakHeight = out.bottom;
    out.adjustment = line.height() - out.advance;
  }
  return out;
}

}  // namespace

// One layout run: where the next line goes, the page it is on, and the
// areas the lines keep clear of.
struct PageFlowLayout::Flow {
  const std::vector<QRectF>* areas = nullptr;
  double narrowest = 0;
  double scale = 1;
  double left = 0, right = 0;  // the text column
  double y = 0;
  double pageHeight = noLimit;
  double pageBottom = noLimit;
  double topMargin = 0, bottomMargin = 0;
  double contentsWidth = 0;

  void newPage() {
    if (pageHeight >= noLimit) return;
    pageBottom += pageHeight;
    y = std::max(y, pageBottom - pageHeight + bottomMargin + topMargin);
  }

  bool crossesPage(double height) const { return y + height > pageBottom && pageHeight >= height; }

  Stretch freeAt(double height, double l, double r) const {
    return areas->empty() ? Stretch{l, r, true, false, noLimit} : freeStretch(*areas, y, height, l, r, narrowest);
  }

  void place(QTextLine& line, const QTextBlockFormat& format, double x, double blockTop, double rightMargin,
             double& bottom) {
    const LineSpacing spacing = spacingOf(format, line, scale);
    line.setPosition(QPointF(x, y - blockTop - spacing.adjustment));
    bottom = y + spacing.bottom;
    y += spacing.advance;
    contentsWidth = std::max(contentsWidth, line.x() + line.naturalTextWidth() + rightMargin);
  }

  // The paragraph's lines as they were broken, moved to the flow's place;
  // false (and the lines left to be broken again) when one of them would
  // meet a free area.
  bool move(QTextLayout& layout, const QTextBlockFormat& format, double l, double r, double rightMargin) {
    const double blockTop = y;
    double bottom = y;
    layout.setPosition(QPointF(left, y));
    for (int i = 0; i < layout.lineCount(); ++i) {
      QTextLine line = layout.lineAt(i);
      const double breakHeight = spacingOf(format, line, scale).breakHeight;
      for (int tries = 0; tries < placeTries; ++tries) {
        if (freeAt(line.height(), l, r).narrowed) return false;
        if (!crossesPage(breakHeight)) break;
        newPage();
      }
      place(line, format, line.x(), blockTop, rightMargin, bottom);
    }
    y = std::max(y, bottom);
    return true;
  }

  // Breaks the paragraph into lines down the column and beside the free
  // areas; true when every line has the column's whole width.
  bool lay(QTextLayout& layout, const QTextBlockFormat& format, Qt::LayoutDirection direction, double l, double r,
           double rightMargin) {
    const double blockTop = y;
    double bottom = y;
    bool wholeColumn = true;
    bool firstLine = true;
    layout.setPosition(QPointF(left, y));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      const double textIndent = firstLine ? fixed64(format.textIndent()) : 0;
      firstLine = false;
      const auto column = [&](double from, double to) {
        return direction == Qt::LeftToRight ? std::pair{from + textIndent, to} : std::pair{from, to - textIndent};
      };
      // Plain names, not a structured binding: the lambda below uses them.
      const std::pair<double, double> full = column(l, r);
      const double fullLeft = full.first, fullRight = full.second;
      const auto wholeWidth = [&] {
        line.setLineWidth(std::max(0.0, fullRight - fullLeft));
        return line.height();
      };
      double height = wholeWidth();
      double x = fullLeft;
      bool narrowed = false;
      for (int tries = 0; tries < placeTries; ++tries) {
        const Stretch free = freeAt(height, l, r);
        if (!free.room) {
          y = free.below;
          height = wholeWidth();
          continue;
        }
        narrowed = free.narrowed;
        x = fullLeft;
        if (narrowed) {
          const auto [from, to] = column(free.left, free.right);
          x = from;
          line.setLineWidth(std::max(0.0, to - from));
          if (line.height() > height) {
            // A taller line may meet more of the areas.
            height = line.height();
            continue;
          }
          if (line.naturalTextWidth() > to - from) {
            // Not even a word fits beside the area: the line goes below it.
            y = free.below;
            height = wholeWidth();
            continue;
          }
        }
        // A line that would cross the page's bottom margin starts the next page.
        if (!crossesPage(spacingOf(format, line, scale).breakHeight)) break;
        newPage();
        height = wholeWidth();
      }
      wholeColumn = wholeColumn && !narrowed;
      place(line, format, x - left, blockTop, rightMargin, bottom);
    }
    layout.endLayout();
    y = std::max(y, bottom);
    return wholeColumn;
  }
};

PageFlowLayout::PageFlowLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

double PageFlowLayout::scale() const {
  const QPaintDevice* device = paintDevice();
  return device ? device->logicalDpiY() / 96.0 : 1.0;
}

void PageFlowLayout::setFreeAreas(std::vector<FreeArea> areas) {
  if (areas == free_) return;
  free_ = std::move(areas);
  areas_.clear();
  for (const FreeArea& free : free_) areas_.push_back(free.area);
  dirty_ = true;
}

void PageFlowLayout::ensureLaidOut() const {
  if (dirty_ && !layingOut_) layOut();
}

void PageFlowLayout::documentChanged(int from, int, int charsAdded) {
  // The changed paragraphs are shaped and broken into lines again; the
  // others keep their lines unless the flow around them changed.
  QTextBlock block = document()->findBlock(from);
  QTextBlock end = document()->findBlock(std::max(0, from + charsAdded - 1));
  if (end.isValid()) end = end.next();
  for (; block.isValid() && block != end; block = block.next()) block.clearLayout();
  dirty_ = true;
}

void PageFlowLayout::layOut() const {
  layingOut_ = true;
  dirty_ = false;
  QTextDocument* doc = document();
  const double s = scale();
  const QSizeF page = doc->pageSize();
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  const double frameLeft = fixed64(frame.leftMargin() * s), frameRight = fixed64(frame.rightMargin() * s);
  const double frameTop = std::round(frame.topMargin() * s), frameBottom = std::round(frame.bottomMargin() * s);

  Flow flow;
  flow.areas = &areas_;
  flow.narrowest = narrowestSide * (paintDevice() ? paintDevice()->logicalDpiX() : 96);
  flow.scale = s;
  flow.left = frameLeft;
  const double pageWidth = fixed64(page.width());
  flow.right = pageWidth - frameRight;
  flow.y = frameTop;
  flow.topMargin = frameTop;
  flow.bottomMargin = frameBottom;
  if (page.height() > 0) {
    flow.pageHeight = fixed64(page.height());
    flow.pageBottom = flow.pageHeight - frameBottom;
  }
  const QTextOption defaults = doc->defaultTextOption();
  std::unordered_map<const QTextLayout*, QPointF> wholeColumn;
  QTextBlockFormat previous;
  bool first = true;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    const QTextBlockFormat format = block.blockFormat();
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) flow.newPage();
    if (!first) {
      // Space between paragraphs: the larger of the two.
      const double margin = std::max(format.topMargin(), previous.bottomMargin());
      if (margin > 0) flow.y += fixed64(margin * s);
    }
    first = false;

    QTextLayout* layout = block.layout();
    const Qt::LayoutDirection direction = block.textDirection();
    const double indent = format.indent() != 0 ? fixed64(format.indent() * s * doc->indentWidth()) : 0;
    const double leftMargin = fixed64(format.leftMargin()) + (direction == Qt::RightToLeft ? 0 : indent);
    const double rightMargin = fixed64(format.rightMargin()) + (direction == Qt::RightToLeft ? indent : 0);
    const double l = flow.left + leftMargin, r = flow.right - rightMargin;
    // Lines broken to the whole column before only move, unless they now
    // meet a free area.
    const auto known = wholeColumn_.find(layout);
    const Flow before = flow;
    bool moved = layout->lineCount() > 0 && known != wholeColumn_.end() && known->second == QPointF(l, r) &&
                 flow.move(*layout, format, l, r, rightMargin);
    if (!moved) {
      flow = before;
      QTextOption option = defaults;
      option.setTextDirection(direction);
      option.setTabs(format.tabPositions());
      option.setAlignment(visualAlignment(
          direction, format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : defaults.alignment()));
      if (format.nonBreakableLines() || page.width() < 0) option.setWrapMode(QTextOption::ManualWrap);
      layout->setTextOption(option);
      moved = flow.lay(*layout, format, direction, l, r, rightMargin);
    }
    if (moved) wholeColumn[layout] = QPointF(l, r);
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) flow.newPage();
    previous = format;
  }
  wholeColumn_ = std::move(wholeColumn);
  // What stands beside the text lengthens it; what stands below its end does not.
  double height = flow.y;
  for (const FreeArea& free : free_)
    if (free.content.top() < flow.y) height = std::max(height, free.content.bottom());
  size_ = QSizeF(std::max(pageWidth, flow.contentsWidth + frameLeft + frameRight), height + frameBottom);
  layingOut_ = false;
}

QSizeF PageFlowLayout::documentSize() const {
  ensureLaidOut();
  return size_;
}

int PageFlowLayout::pageCount() const {
  const QSizeF page = document()->pageSize();
  if (page.height() <= 0) return 1;
  return std::max(1, static_cast<int>(std::ceil(documentSize().height() / page.height())));
}

QRectF PageFlowLayout::frameBoundingRect(QTextFrame*) const { return QRectF(QPointF(0, 0), documentSize()); }

QRectF PageFlowLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid() || !block.isVisible()) return {};
  ensureLaidOut();
  const QTextLayout* layout = block.layout();
  QRectF box = layout->boundingRect();
  box.moveTopLeft(layout->position());
  return box;
}

int PageFlowLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  ensureLaidOut();
  const QTextDocument* doc = document();
  int position = doc->begin().position();
  bool exact = false;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    const QTextLayout* layout = block.layout();
    const QRectF box = layout->boundingRect().translated(layout->position());
    if (point.y() < box.top()) {
      position = std::min(position, block.position());
      break;
    }
    if (point.y() > box.bottom()) {
      position = std::max(position, block.position() + block.length());
      continue;
    }
    const QPointF at = point - layout->position();
    int offset = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QRectF lineBox = line.naturalTextRect();
      if (lineBox.top() > at.y()) {
        offset = std::min(offset, line.textStart());
      } else if (lineBox.bottom() <= at.y()) {
        offset = std::max(offset, line.textStart() + line.textLength());
      } else {
        exact = lineBox.left() <= at.x() && lineBox.right() >= at.x();
        offset = line.xToCursor(at.x(), accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter
                                                                 : QTextLine::CursorBetweenCharacters);
        break;
      }
    }
    position = block.position() + offset;
    break;
  }
  if (accuracy == Qt::ExactHit && !exact) return -1;
  return std::clamp(position, 0, doc->characterCount() - 1);
}

void PageFlowLayout::draw(QPainter* painter, const PaintContext& context) {
  ensureLaidOut();
  const QTextDocument* doc = document();
  const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  const double s = scale();
  // Text stays inside the page's text column, as on paper.
  QRectF column(QPointF(0, 0), size_);
  column.adjust(fixed64(frame.leftMargin() * s), 0, -fixed64(frame.rightMargin() * s), 0);
  const QRectF clip = context.clip.isValid() ? context.clip & column : column;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    const QTextLayout* layout = block.layout();
    const QRectF box = layout->boundingRect().translated(layout->position());
    if (context.clip.isValid() && (box.bottom() < context.clip.top() || box.top() > context.clip.bottom())) continue;
    const QBrush background = block.blockFormat().background();
    if (background != Qt::NoBrush) painter->fillRect(box, background);
    QList<QTextLayout::FormatRange> selections;
    const int start = block.position(), length = block.length();
    for (const Selection& range : context.selections) {
      const int from = range.cursor.selectionStart() - start, to = range.cursor.selectionEnd() - start;
      if (from < length && to > 0 && to > from) {
        QTextLayout::FormatRange piece;
        piece.start = from;
        piece.length = to - from;
        piece.format = range.format;
        selections.append(piece);
      }
    }
    const QPen pen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, QPointF(0, 0), selections, clip);
    if (context.cursorPosition >= start && context.cursorPosition < start + length)
      layout->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start);
    painter->setPen(pen);
  }
}

namespace {

// A picture's size as Qt's picture handler gives it: the format's size in
// whole 1/96 inch, scaled to the device.
QSizeF pictureSize(const QTextDocument* document, const QTextImageFormat& format, double scale) {
  QSizeF size(qRound(format.width()), qRound(format.height()));
  if (!format.hasProperty(QTextFormat::ImageWidth) || !format.hasProperty(QTextFormat::ImageHeight)) {
    const QImage image = document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    if (!format.hasProperty(QTextFormat::ImageWidth)) size.setWidth(image.width());
    if (!format.hasProperty(QTextFormat::ImageHeight)) size.setHeight(image.height());
  }
  return size * scale;
}

}  // namespace

void PageFlowLayout::resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format) {
  const QTextCharFormat look = format.toCharFormat();
  if (!look.isImageFormat()) return;
  const QSizeF size = pictureSize(document(), look.toImageFormat(), scale());
  item.setWidth(size.width());
  if (look.verticalAlignment() == QTextCharFormat::AlignMiddle) {
    const QFontMetricsF metrics(look.font(), paintDevice());
    const double halfX = metrics.xHeight() / 2;
    item.setAscent((size.height() + halfX) / 2);
    item.setDescent((size.height() - halfX) / 2);
  } else {
    item.setDescent(0);
    item.setAscent(size.height());
  }
}

void PageFlowLayout::positionInlineObject(QTextInlineObject, int, const QTextFormat&) {}

void PageFlowLayout::drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject, int,
                                      const QTextFormat& format) {
  const QTextCharFormat look = format.toCharFormat();
  if (!look.isImageFormat()) return;
  const QImage image =
      document()->resource(QTextDocument::ImageResource, QUrl(look.toImageFormat().name())).value<QImage>();
  if (!image.isNull()) painter->drawImage(rect, image);
}

}  // namespace platform
