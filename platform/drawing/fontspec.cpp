#include "platform/drawing/fontspec.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The old bitmap fonts the forms name have no metric twin on Linux; the
// sans family of the Arial twin stands in. Arial, Times New Roman and
// Courier New are already aliased by fontconfig.
void installSubstitutes() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    return true;
  }();
  (void)done;
}

}  // namespace

FontSpec FontSpec::from(const TextFont& font) {
  FontSpec spec;
  spec.name = font.name;
  spec.size = font.size;
  spec.bold = font.bold;
  spec.italic = font.italic;
  return spec;
}

int FontSpec::pixelSize(double dotsPerInch) const {
  return std::max(1, int(std::lround(size * dotsPerInch / 72.0)));
}

QFont FontSpec::toQFont(double dotsPerInch) const {
  installSubstitutes();
  QFont font(name.isEmpty() ? QStringLiteral("MS Sans Serif") : name);
  font.setPixelSize(pixelSize(dotsPerInch));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikethrough);
  // The system drew whole pixels per glyph; fractional advances would make
  // TextWidth disagree with where Print leaves CurrentX.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace platform
