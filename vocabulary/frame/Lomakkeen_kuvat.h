#pragma once
// Pictures that belong to a window's own design rather than to a picture
// package: drawn here, so that they are there on every installation.
#include <QImage>

namespace Lomakkeen_kuvat {

// The pointer that marks the target picture at its top right corner: an
// arrow pointing down and left into the picture.
QImage Kuvaosoitin();

// A small mark on a page edge of the book view: a ribbon showing from
// under the left page (vasen) or the right one.
QImage Sivun_reunamerkki(bool vasen);

}  // namespace Lomakkeen_kuvat
