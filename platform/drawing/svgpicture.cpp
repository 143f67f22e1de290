/*
 * Parses the SVG bytes afresh on each call, then paints them into a picture's image or reports
 * their default size.
 */
#include "platform/drawing/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

bool renderSvg(Bitmap& target, const QByteArray& svg, const QRectF& area) {
  QSvgRenderer renderer(svg);
  // Both checks come before a painter is opened, so a refusal leaves the target as it was.
  if (!renderer.isValid() || target.isEmpty()) return false;
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QPainter painter(&target.image());
  renderer.render(&painter, area);
  return true;
}

QSize svgNaturalSize(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  return renderer.isValid() ? renderer.defaultSize() : QSize();
}

}  // namespace platform
