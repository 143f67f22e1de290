#pragma once
// Vector pictures. Where the system stored metafiles this one stores SVG;
// playing one stretches it to fill the target rectangle (its aspect ratio
// not kept), as the metafile player did.
#include "platform/drawing/bitmap.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

namespace platform {

// False (the target untouched) when the bytes are no valid SVG.
bool renderSvg(Bitmap& target, const QByteArray& svg, const QRectF& area);
// The picture's own size in pixels; an empty size when it is no valid SVG.
QSize svgNaturalSize(const QByteArray& svg);

}  // namespace platform
