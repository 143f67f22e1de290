#pragma once
// Window shapes from point files: a polygon drawn for a reference size,
// scaled to the window's present size and made the window's region.
//
// Point file: plain text, CR LF lines, each two numbers separated by a
// capital "A"; the first line is the reference width and height in pixels,
// every further line one corner (lines that do not split into exactly two
// parts are skipped).
#include "platform/drawing/region.h"
#include "platform/drawing/scaleunits.h"

#include <QPolygon>
#include <QString>
#include <QStringList>
#include <optional>

namespace mRegion {

// The window being shaped.
class Muotoiltava_ikkuna {
public:
  virtual ~Muotoiltava_ikkuna() = default;
  virtual int ScaleMode() const = 0;
  virtual void setScaleMode(int mode) = 0;
  // Outer size in twips.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual double TwipsPerPixelX() const { return platform::DefaultTwipsPerPixel; }
  virtual double TwipsPerPixelY() const { return platform::DefaultTwipsPerPixel; }
  // The window shows only the region from now on and is redrawn; an empty
  // region gives it its whole rectangle back.
  virtual void Aseta_alue(const platform::Region& alue) = 0;
};

// The corners of the point file's lines scaled to a window of leveys x
// korkeus pixels: x becomes round(leveys × x ÷ reference width), halves to
// even, likewise y. Nothing for a file of one line, a reference line that
// is not two numbers, a reference size of 0, or a corner farther from the
// window than the window's own width or height (a damaged file).
std::optional<QPolygon> Skaalaa_kulmat(const QStringList& rivit, double leveys, double korkeus);

// Reads the point file (a missing or unreadable one ends the program, as
// every line reader does), scales it to the window and gives the window
// the polygon region (winding fill). A file name ending in ".inv" (exact
// case) is read and scaled but shapes nothing. Returns the region given
// to the window, nothing when none was made. The window's scale mode is
// the same afterwards. nimi is not used.
std::optional<platform::Region> Aseta_ikkunan_muoto(Muotoiltava_ikkuna& ikkuna, const QString& nimi,
                                                    const QString& pistetiedosto);

}  // namespace mRegion
