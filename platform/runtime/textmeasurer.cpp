/*
 * Measures text by fixed proportions, so that a result depends on the font size, the character
 * count and the wrap width but not on the font's name or style. It also keeps the process-wide
 * pointer to the measurer in use, and answers with the fixed one while that pointer is null.
 */
#include "platform/runtime/textmeasurer.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whoever installs a measurer must keep it alive until another one or null is set.
const TextMeasurer* installed = nullptr;

int lineWidth(double em, const QString& line) { return static_cast<int>(std::lround(line.size() * 0.6 * em)); }

}  // namespace

TextExtent FixedTextMeasurer::measure(const TextFont& font, const QString& text, int wrapWidth) const {
  // At size 10 an em is 200 twips, so five characters on one line measure 600 by 240.
  const double em = font.size * 20.0;  // twips per em
  int lines = 0;
  int widest = 0;
  for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
    if (wrapWidth <= 0) {
      ++lines;
      widest = std::max(widest, lineWidth(em, paragraph));
      continue;
    }
    QString current;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
      // A word wider than the limit stays whole on its own line, so the returned width can exceed
      // wrapWidth.
      if (!current.isEmpty() && lineWidth(em, candidate) > wrapWidth) {
        ++lines;
        widest = std::max(widest, lineWidth(em, current));
        current = word;
      } else {
        current = candidate;
      }
    }
    ++lines;
    widest = std::max(widest, lineWidth(em, current));
  }
  return {widest, static_cast<int>(std::lround(lines * 1.2 * em))};
}

void setTextMeasurer(const TextMeasurer* measurer) { installed = measurer; }

const TextMeasurer& textMeasurer() {
  static const FixedTextMeasurer fallback;
  return installed ? *installed : fallback;
}

}  // namespace platform
