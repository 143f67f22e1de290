#pragma once
// Reading what a picture of a window shows: pixels of a kind counted in a
// rectangle, the rectangle they take, and the runs they form across it
// (lines of text, marks side by side).
#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace testsupport {

using PixelTest = std::function<bool(QColor)>;

// A colour within `tolerance` of the wanted one in each component.
PixelTest nearColour(QColor wanted, int tolerance = 0);
// Darker than mid-grey: text, lines and marks on a light ground.
bool isDark(QColor c);

int countPixels(const QImage& picture, const QRect& within, const PixelTest& test);
// The smallest rectangle holding every pixel that passes; empty for none.
QRect boundsOf(const QImage& picture, const QRect& within, const PixelTest& test);
// The separate runs of rows (Qt::Vertical) or of columns (Qt::Horizontal)
// of the rectangle that hold a pixel that passes.
int runsOf(const QImage& picture, const QRect& within, Qt::Orientation along, const PixelTest& test);

// Of a picture drawn at a device pixel ratio above 1, the pixels in
// `within` (the picture's own pixels, not the image's) whose block of image
// pixels shows more than one colour: none where the picture is a copy
// stretched from one pixel per pixel, many where text is drawn in the
// image's pixels.
int mixedBlocks(const QImage& picture, const QRect& within);

}  // namespace testsupport
