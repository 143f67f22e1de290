/*
 * Shows a progress strip in the middle of the screen while a caller's loading function runs.
 * Odota_latausta loads the form, shows the strip at 0, hands the loader a callback that redraws
 * the bar, and hides the window when the loader returns. Sizes come from the screen data in twips,
 * so the strip grows with the screen.
 */
#include "vocabulary/frame/Odotusformi.h"

#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"

#include "platform/forms/forms.h"
#include "platform/runtime/mousepointer.h"

#include <algorithm>
#include <cmath>

Odotusformi::Odotusformi() : Form(QStringLiteral("Odotusformi")), Odota(*this) {
  setCaption(QStringLiteral("Odota"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  Move(0, 0, 4695, 795);
  Odota.Move(0, 0, 4695, 795);
  Odota.setVisible(false);
  Odota.setAutoRedraw(true);
  Odota.setFillStyle(0);
  Odota.setFontName(QStringLiteral("Arial"));
  Odota.setFontSize(8.25);
  Odota.setFontBold(true);
  Odota.setFontItalic(true);
}

void Odotusformi::Form_Load() {
  const auto& n = GLOBAL::Näyttötiedot;
  setWidth(Odota.Width() + 500);
  setHeight(Odota.Height());
  Odota.setFontSize(SCREENS::Sovita_fonttikoko(MODULE1::Odotusteksti, QStringLiteral("Arial"),
                                               static_cast<std::int32_t>(std::lround(0.2 * n.Leveys_twip)),
                                               static_cast<std::int32_t>(std::lround(Height()))));
  Move((n.Leveys_twip - Width()) / 2, (n.Korkeus_twip - Height()) / 2);
}

void Odotusformi::Näytä_odotus() {
  const auto& n = GLOBAL::Näyttötiedot;
  // On a screen 19200 twips wide the strip is 5760, so the window needs 6260, more than the 5195
  // that the design width gives in Form_Load.
  Odota.Move(0, 0, std::round(0.3 * n.Leveys_twip), std::round(0.05 * n.Korkeus_twip));
  // The window holds the whole strip on any screen (its design size is
  // narrower than 30 % of a wide screen).
  if (Width() < Odota.Width() + 500 || Height() < Odota.Height()) {
    setWidth(std::max(Width(), Odota.Width() + 500));
    setHeight(std::max(Height(), Odota.Height()));
    Move((n.Leveys_twip - Width()) / 2, (n.Korkeus_twip - Height()) / 2);
  }
  Odota.setVisible(true);
  Show();
  Odota.Refresh();
  setMousePointer(11);
  MODULE1::Näytä_edistyminen(Odota, 0);
  // The loader runs in the same call chain, so the bar is drawn now instead of waiting for the
  // event loop.
  Odota.Refresh();
}

void Odotusformi::Näytä_edistyminen(double osuus) { MODULE1::Näytä_edistyminen(Odota, osuus); }

void Odotusformi::Piilota_odotus() {
  Hide();
  setMousePointer(0);
}

namespace Odotus {

void Odota_latausta(const std::function<void(const std::function<void(double)>& edistyminen)>& lataa) {
  auto& w = platform::forms::Load<Odotusformi>();
  w.Näytä_odotus();
  // The callback holds the form by reference and is meant only for the duration of this call.
  lataa([&w](double osuus) { w.Näytä_edistyminen(osuus); });
  w.Piilota_odotus();
}

}  // namespace Odotus
