#pragma once
// The engine's own wait-dialog artwork: a quiet background and an
// eight-frame spinner (a ring of dots, one lit per frame), drawn at the
// sizes the window asks for.
#include "platform/drawing/bitmap.h"

#include <QSize>

namespace Odotuskuvitus {

platform::Bitmap Tausta(QSize koko);
// The strip: kehyksiä cells of the given size side by side; cell n lights
// dot n. Each cell is drawn over pohja (what lies behind the frame box),
// or over a plain colour when it is empty.
platform::Bitmap Kehykset(QSize solu, int kehyksiä, const QImage& pohja = {});

}  // namespace Odotuskuvitus
