#pragma once
// A font as the programs set it (name, size in points, bold, italic,
// underline) and the QFont that draws it. The size becomes a whole pixel
// height at the logical resolution, as the system's font mapper rounds it,
// so that 8.25 points is an 11-pixel font at 96 dots per inch.
#include "platform/runtime/textmeasurer.h"

#include <QFont>
#include <QString>

namespace platform {

struct FontSpec {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  static FontSpec from(const TextFont& font);
  // The em height in pixels: size x dpi / 72, rounded, at least 1.
  int pixelSize(double dotsPerInch = 96.0) const;
  QFont toQFont(double dotsPerInch = 96.0) const;
};

}  // namespace platform
