#pragma once
// How large a text is drawn, for the loops that fit a font to a box. The
// windowing layer installs one that measures with real fonts; tests install
// a fixed-metric one so that layouts are deterministic.
#include <QString>

namespace platform {

struct TextFont {
  QString name;
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
};

struct TextExtent {
  int width = 0;   // twips
  int height = 0;  // twips
};

class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  // wrapWidth 0: one line per line break; otherwise words wrap at that width
  // (twips), as a word-wrapping label does.
  virtual TextExtent measure(const TextFont& font, const QString& text, int wrapWidth = 0) const = 0;
};

// Every character is 0.6 em wide and a line is 1.2 em high.
class FixedTextMeasurer : public TextMeasurer {
public:
  TextExtent measure(const TextFont& font, const QString& text, int wrapWidth = 0) const override;
};

// The measurer in use (a FixedTextMeasurer until one is installed). Not owned.
void setTextMeasurer(const TextMeasurer* measurer);
const TextMeasurer& textMeasurer();

}  // namespace platform
