#pragma once
// Places and sizes in twips (1/1440 inch), converted with the screen's real
// logical resolution: 15 twips a pixel at 96 dpi.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

namespace scale {
// ScaleMode values of forms and picture boxes.
constexpr int User = 0, Twips = 1, Points = 2, Pixels = 3, Inches = 5, Millimeters = 6;
}  // namespace scale

// Device pixels per pixel of the primary screen (1.5 at 150 % scaling), at
// least 1: what a picture drawn in the screen's own pixels multiplies by.
double screenPixelRatio();

// Twips per pixel of the primary screen (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();

int pixelsFromTwipsX(double twips);
int pixelsFromTwipsY(double twips);
double twipsFromPixelsX(double pixels);
double twipsFromPixelsY(double pixels);

// Units of a ScaleMode to pixels and back (User behaves as Twips).
double pixelsPerUnit(int scaleMode, bool horizontal);
double toPixels(double value, int scaleMode, bool horizontal);
double fromPixels(double pixels, int scaleMode, bool horizontal);

// The screen object of the runtime: size in twips and in pixels.
namespace Screen {
double Width();   // twips
double Height();  // twips
int WidthPixels();
int HeightPixels();
inline double TwipsPerPixelX() { return platform::TwipsPerPixelX(); }
inline double TwipsPerPixelY() { return platform::TwipsPerPixelY(); }
}  // namespace Screen

}  // namespace platform
