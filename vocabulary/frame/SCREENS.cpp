/*
 * Fits text to a box and draws the wait strip of a form. Asettele_odotus sizes the strip from the
 * screen measures, fits its font, centres it and then calls Näytä_edistyminen with 0. Later calls
 * to Näytä_edistyminen redraw the whole strip, so no progress is kept between them.
 */
#include "vocabulary/frame/SCREENS.h"

#include "engine/shell/mYleinen.h"
#include "vocabulary/startup/GLOBAL.h"

#include "platform/drawing/rasterop.h"
#include "platform/forms/picturebox.h"

#include <cmath>

namespace SCREENS {

std::int16_t Sovita_fonttikoko(const QString& teksti, const QString& fontti, std::int32_t leveys, std::int32_t korkeus,
                               std::int16_t pienin, std::int16_t suurin) {
  // Measured as the helper window's label is: bold.
  return static_cast<std::int16_t>(mYleinen::Sovita_fonttikoko(teksti, fontti, leveys, korkeus, pienin, suurin, 0, true));
}

}  // namespace SCREENS

namespace MODULE1 {

void Näytä_edistyminen(platform::PictureBox& Odota, double osuus) {
  // The fraction as shown with three decimals at most.
  const double w = std::round(osuus * 1000.0) / 1000.0 * Odota.Width();
  const double h = std::round(Odota.Height());
  Odota.setAutoRedraw(true);
  Odota.setBackColor(0xFFFFFF);
  Odota.Cls();
  Odota.setForeColor(0xFF0000);
  // The text must replace the pixels under it, so the plain mode is set before Print.
  Odota.surface().state().drawMode = platform::penmode::CopyPen;
  Odota.setFontTransparent(true);
  Odota.setCurrentX((Odota.Width() - Odota.TextWidth(Odotusteksti)) / 2);
  Odota.setCurrentY((Odota.Height() - Odota.TextHeight(Odotusteksti)) / 2);
  Odota.Print(Odotusteksti);
  // A fraction such as 0.0004 rounds to 0 and draws no bar.
  if (w > 0) {
    // The pen gives not (pen xor pixel): blue 0xFF0000 over white gives blue, over blue text
    // white.
    Odota.surface().state().drawMode = platform::penmode::NotXorPen;
    Odota.Line(0, 0, w, h, 0xFF0000, 2);
    Odota.surface().state().drawMode = platform::penmode::CopyPen;
  }
  Odota.Refresh();
}

void Asettele_odotus(platform::PictureBox& Odota) {
  const auto& n = GLOBAL::Näyttötiedot;
  Odota.setWidth(std::round(0.3 * n.Leveys_twip));
  Odota.setHeight(std::round(0.05 * n.Korkeus_twip));
  Odota.setFontName(QStringLiteral("Arial"));
  // The text gets 20 % of the screen width inside a 30 % box, which leaves a margin at both ends.
  // The height is read back, so it must be set first.
  Odota.setFontSize(SCREENS::Sovita_fonttikoko(Odotusteksti, QStringLiteral("Arial"),
                                               static_cast<std::int32_t>(std::round(0.2 * n.Leveys_twip)),
                                               static_cast<std::int32_t>(std::round(Odota.Height()))));
  Odota.Move(n.Leveys_twip / 2.0 - Odota.Width() / 2, n.Korkeus_twip / 2.0 - Odota.Height() / 2);
  Näytä_edistyminen(Odota, 0);
}

}  // namespace MODULE1
