#pragma once
// The two scale modes the programs use: twips (ScaleMode 1) and pixels
// (ScaleMode 3). Pictures work in pixels; a control measuring in twips
// converts with the screen's twips per pixel (15 at 96 dpi).
namespace platform {

namespace scalemode {
constexpr int Twips = 1, Pixels = 3;
}  // namespace scalemode

constexpr double DefaultTwipsPerPixel = 15.0;

struct ScaleUnits {
  int mode = scalemode::Twips;
  double twipsPerPixelX = DefaultTwipsPerPixel;
  double twipsPerPixelY = DefaultTwipsPerPixel;

  // Control units to pixels (not rounded) and back.
  double toPixelsX(double value) const { return mode == scalemode::Twips ? value / twipsPerPixelX : value; }
  double toPixelsY(double value) const { return mode == scalemode::Twips ? value / twipsPerPixelY : value; }
  double fromPixelsX(double pixels) const { return mode == scalemode::Twips ? pixels * twipsPerPixelX : pixels; }
  double fromPixelsY(double pixels) const { return mode == scalemode::Twips ? pixels * twipsPerPixelY : pixels; }
};

// Nearest whole pixel of a twips length, halves away from zero.
int twipsToPixels(double twips, double twipsPerPixel = DefaultTwipsPerPixel);
double pixelsToTwips(double pixels, double twipsPerPixel = DefaultTwipsPerPixel);

}  // namespace platform
