// Print, TextOut, TextWidth and TextHeight with the state's font. Metrics
// are whole pixels, as the system's text extents are, so that where Print
// leaves CurrentX and what TextWidth says agree with the fitting loops.
#include "platform/drawing/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

QStringList textLines(const QString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  return text.split(lineBreak);
}

int lineHeight(const QFontMetrics& metrics) { return metrics.ascent() + metrics.descent(); }

}  // namespace

double Canvas::textWidth(const QString& text) const {
  const QFontMetrics metrics(state_.font.toQFont());
  int widest = 0;
  for (const QString& line : textLines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

double Canvas::textHeight(const QString& text) const {
  const QFontMetrics metrics(state_.font.toQFont());
  return lineHeight(metrics) * double(textLines(text).size());
}

void Canvas::textOut(QPointF at, const QString& text, const QColor& color, bool centred) {
  if (target_.isEmpty()) return;
  const QFont font = state_.font.toQFont();
  const QFontMetrics metrics(font);
  QPainter painter(&target_.image());
  painter.setFont(font);
  painter.setPen(color);
  const double x = centred ? at.x() - metrics.horizontalAdvance(text) / 2.0 : at.x();
  painter.drawText(QPointF(x, at.y() + metrics.ascent()), text);
}

void Canvas::print(const QString& text, PrintEnd end) {
  const QFont font = state_.font.toQFont();
  const QFontMetrics metrics(font);
  const int height = lineHeight(metrics);
  const QStringList lines = textLines(text);
  // A picture of no size still moves CurrentX/Y, as printing off the edge does.
  std::optional<QPainter> painter;
  if (!target_.isEmpty()) {
    painter.emplace(&target_.image());
    painter->setFont(font);
    painter->setPen(state_.foreColor);
  }
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const int width = metrics.horizontalAdvance(line);
    if (painter) {
      if (!state_.fontTransparent)
        painter->fillRect(QRectF(state_.currentX, state_.currentY, width, height), state_.backColor);
      painter->drawText(QPointF(state_.currentX, state_.currentY + metrics.ascent()), line);
    }
    const bool last = i + 1 == lines.size();
    if (last && end == PrintEnd::Stay) {
      state_.currentX += width;
    } else {
      state_.currentX = 0;
      state_.currentY += height;
    }
  }
}

}  // namespace platform
