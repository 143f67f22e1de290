#pragma once
// Measures texts with the real fonts (QFontMetrics), in twips of the screen.
#include "platform/runtime/textmeasurer.h"

namespace platform {

class QtTextMeasurer : public TextMeasurer {
public:
  TextExtent measure(const TextFont& font, const QString& text, int wrapWidth = 0) const override;
};

}  // namespace platform
