/*
 * Converts between twips, other scale units and pixels, and reports the primary screen's size and
 * pixel ratio. Unit conversions rest on the logical dpi of the axis asked for. Nothing is cached:
 * each call asks the primary screen again, so results follow a change of screen or resolution.
 * Without a screen, fixed fallback values are used.
 */
#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double logicalDpi(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96.0;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  // Callers divide by this, so it must stay above zero.
  return dpi > 0 ? dpi : 96.0;
}

QSize screenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(800, 600);
}

}  // namespace

double screenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::max(1.0, screen->devicePixelRatio()) : 1.0;
}

double TwipsPerPixelX() { return 1440.0 / logicalDpi(true); }
double TwipsPerPixelY() { return 1440.0 / logicalDpi(false); }

// Rounds to the nearest pixel, halves away from zero: at 96 dpi 22 twips give 1 and 23 give 2.
int pixelsFromTwipsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int pixelsFromTwipsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double twipsFromPixelsX(double pixels) { return pixels * TwipsPerPixelX(); }
double twipsFromPixelsY(double pixels) { return pixels * TwipsPerPixelY(); }

double pixelsPerUnit(int scaleMode, bool horizontal) {
  const double dpi = logicalDpi(horizontal);
  switch (scaleMode) {
    case scale::Pixels: return 1.0;
    case scale::Points: return dpi / 72.0;
    case scale::Inches: return dpi;
    case scale::Millimeters: return dpi / 25.4;
    // Twips, User and any unlisted mode: 1440 units to the inch.
    default: return dpi / 1440.0;
  }
}

double toPixels(double value, int scaleMode, bool horizontal) { return value * pixelsPerUnit(scaleMode, horizontal); }
double fromPixels(double pixels, int scaleMode, bool horizontal) { return pixels / pixelsPerUnit(scaleMode, horizontal); }

namespace Screen {
double Width() { return screenPixels().width() * TwipsPerPixelX(); }
double Height() { return screenPixels().height() * TwipsPerPixelY(); }
int WidthPixels() { return screenPixels().width(); }
int HeightPixels() { return screenPixels().height(); }
}  // namespace Screen

}  // namespace platform
