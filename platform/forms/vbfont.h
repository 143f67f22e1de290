#pragma once
// A control's Font property: name, size in points, bold, italic, underline,
// drawn as platform/drawing's FontSpec draws it.
#include "platform/drawing/fontspec.h"
#include "platform/runtime/textmeasurer.h"

#include <QFont>
#include <QString>

namespace platform {

struct Font {
  QString Name = QStringLiteral("MS Sans Serif");
  double Size = 8.25;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;

  bool operator==(const Font&) const = default;
};

FontSpec toFontSpec(const Font& font);
// At the screen's logical resolution.
QFont toQFont(const Font& font);
QFont toQFont(const TextFont& font);
TextFont toTextFont(const Font& font);
double screenDotsPerInch();

}  // namespace platform
