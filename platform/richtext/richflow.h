#pragma once
// The layout of a rich document's text: its paragraphs down the pages' text
// column, lines broken to the column's width, a line that would cross a
// page's bottom margin moved to the next page, a paragraph that ends its
// page followed by the next page. Areas kept free on the page (a fixed
// picture with its free distances) take no text: a line beside one runs on
// the wider side of it, or below it when neither side leaves room.
//
// The areas are no characters of the text, so every position stays as it
// is. The lines are laid out again after every change that Qt reports
// (text, looks, page size and margins) and every change of the areas,
// before the next measure, hit test or drawing reads them.
#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <QSizeF>
#include <unordered_map>
#include <vector>

class QTextBlock;
class QTextLayout;

namespace platform {

class PageFlowLayout : public QAbstractTextDocumentLayout {
public:
  explicit PageFlowLayout(QTextDocument* document);

  // An area kept free (twips from the top left of page 1) and what stands
  // in it: the text reaches down to the bottom of what stands beside it.
  struct FreeArea {
    QRectF area;
    QRectF content;
    bool operator==(const FreeArea&) const = default;
  };
  void setFreeAreas(std::vector<FreeArea> areas);
  // Lays the text out now when anything changed since the last layout.
  void ensureLaidOut() const;

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override;
  QSizeF documentSize() const override;
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;
  void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat& format) override;
  void positionInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat& format) override;
  void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject object, int posInDocument,
                        const QTextFormat& format) override;

private:
  struct Flow;
  void layOut() const;
  double scale() const;

  std::vector<FreeArea> free_;
  std::vector<QRectF> areas_;
  mutable bool dirty_ = true;
  mutable bool layingOut_ = false;
  mutable QSizeF size_;
  // Paragraphs whose lines have the column's whole width, with the column's
  // edges they were broken for.
  mutable std::unordered_map<const QTextLayout*, QPointF> wholeColumn_;
};

}  // namespace platform
