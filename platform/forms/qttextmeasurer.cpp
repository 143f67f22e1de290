/*
 * Asks Qt's font metrics for the pixel box of a text, wrapped or unwrapped, and returns it in
 * twips.
 */
#include "platform/forms/qttextmeasurer.h"

#include "platform/forms/twips.h"
#include "platform/forms/vbfont.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform {

TextExtent QtTextMeasurer::measure(const TextFont& font, const QString& text, int wrapWidth) const {
  const QFontMetricsF metrics(toQFont(font));
  QString plain = text;
  // A CR LF pair must count as one line break.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QRectF box;
  if (wrapWidth > 0) {
    const double widthPixels = wrapWidth / TwipsPerPixelX();
    // The huge height keeps the rectangle from limiting the wrapped text.
    box = metrics.boundingRect(QRectF(0, 0, widthPixels, 1e6), Qt::TextWordWrap, plain);
  } else {
    box = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, plain);
  }
  // An empty text still takes one line, as a label does.
  const double height = plain.isEmpty() ? metrics.height() : box.height();
  // Rounds up to whole pixels before converting: at 15 twips a pixel, 40.2 pixels give 41, so 615.
  return {static_cast<int>(std::lround(std::ceil(box.width()) * TwipsPerPixelX())),
          static_cast<int>(std::lround(std::ceil(height) * TwipsPerPixelY()))};
}

}  // namespace platform
