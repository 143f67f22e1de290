/*
 * Turns a control's font into the types used for drawing and measuring; both QFont conversions go
 * through FontSpec with the same vertical resolution.
 */
#include "platform/forms/vbfont.h"

#include "platform/forms/twips.h"

namespace platform {

double screenDotsPerInch() { return 1440.0 / TwipsPerPixelY(); }

FontSpec toFontSpec(const Font& font) {
  FontSpec spec;
  spec.name = font.Name;
  spec.size = font.Size;
  spec.bold = font.Bold;
  spec.italic = font.Italic;
  spec.underline = font.Underline;
  spec.strikethrough = font.Strikethrough;
  return spec;
}

QFont toQFont(const Font& font) { return toFontSpec(font).toQFont(screenDotsPerInch()); }
QFont toQFont(const TextFont& font) { return FontSpec::from(font).toQFont(screenDotsPerInch()); }
// Underline and strikethrough are not carried over.
TextFont toTextFont(const Font& font) { return {font.Name, font.Size, font.Bold, font.Italic}; }

}  // namespace platform
