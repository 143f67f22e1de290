/*
 * Fits the outline to the cursor while the navigation window is resized. Form_Load takes the
 * window's place and ratios, and each Form_Resize passes the current frame through Sovita and then
 * Näytöllä, moves to the result and cuts the ring to it. Mouse moves and the release go to
 * handlers set from outside. Sizes are in twips, while the cursor and the limits are in pixels.
 */
#include "textbook/navigation/frmNaviSkaalaus.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/reader/basTiedot_omistaja.h"
#include "textbook/reader/frmSkaalaus.h"

namespace Navigointiskaalaus {

// The two ratios must be non-zero and each other's inverse. With kl 0.75 a 500 by 300 frame and
// the cursor at its corner gives hx 375; 300 is not below that, so the width leads and the height
// becomes 375.
Mitat Sovita(Mitat m, QPoint kursori, float kl, float lk) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  const double hx = (kursori.x() - m.Vasen / tx) * kl;
  if (m.Ylä / ty + hx < kursori.y())
    m.Leveys = m.Korkeus / kl;
  else
    m.Korkeus = m.Leveys / lk;
  // The height follows the ratio even at the limit: a window twice as wide as high ends at 320 by
  // 160, under the 200 tested here.
  if (m.Leveys / tx < 320 || m.Korkeus / ty < 200) {
    m.Leveys = 320 * tx;
    m.Korkeus = m.Leveys / lk;
  }
  if (m.Leveys / tx > 640 || m.Korkeus / ty > 480) {
    m.Leveys = 640 * tx;
    m.Korkeus = m.Leveys / lk;
  }
  return m;
}

Mitat Näytöllä(Mitat m, double näytön_leveys, double näytön_korkeus) {
  // An empty frame is returned untouched, since its size is the divisor below.
  if (m.Leveys <= 0 || m.Korkeus <= 0) return m;
  // The 1.0 in the list means a frame is shrunk when needed but never enlarged.
  const double k = std::min({1.0, näytön_leveys / m.Leveys, näytön_korkeus / m.Korkeus});
  m.Leveys *= k;
  m.Korkeus *= k;
  // The size is settled first, as the furthest allowed position depends on it. The inner max keeps
  // the upper bound from falling below 0 through rounding, which std::clamp does not allow.
  m.Vasen = std::clamp(m.Vasen, 0.0, std::max(0.0, näytön_leveys - m.Leveys));
  m.Ylä = std::clamp(m.Ylä, 0.0, std::max(0.0, näytön_korkeus - m.Korkeus));
  return m;
}

}  // namespace Navigointiskaalaus

frmNaviSkaalaus::frmNaviSkaalaus() : Form(QStringLiteral("frmNaviSkaalaus")) {
  setControlBox(false);
  setShowInTaskbar(false);
  setBorderStyle(2);
  setBackColor(0x000000);
}

void frmNaviSkaalaus::Form_Load() {
  frmNavigointi* n = platform::forms::Loaded<frmNavigointi>();
  if (!n || n->Width() <= 0 || n->Height() <= 0) return;
  // The ratios are set before Move, because a change of size raises Form_Resize, which uses them.
  // With no usable navigation window both stay 1.
  SuhdeKorkeusLeveys = static_cast<float>(n->Height() / n->Width());
  SuhdeLeveysKorkeus = static_cast<float>(n->Width() / n->Height());
  Move(n->Left(), n->Top(), n->Width(), n->Height());
  basTiedot::Aseta_omistaja(*this, true);
}

void frmNaviSkaalaus::Form_Resize() {
  // Setting the size below raises this again; the nested run finds the size
  // already fitted and changes nothing.
  if (sovitetaan_) return;
  sovitetaan_ = true;
  const QPoint kursori = Kokomuutos::Kursorin_paikka();
  const auto m = Navigointiskaalaus::Näytöllä(
      Navigointiskaalaus::Sovita({Left(), Top(), Width(), Height()}, kursori, SuhdeKorkeusLeveys, SuhdeLeveysKorkeus),
      platform::Screen::Width(), platform::Screen::Height());
  Move(m.Vasen, m.Ylä, m.Leveys, m.Korkeus);
  // The ring is cut in whole pixels, so the fitted size is rounded rather than truncated.
  const int w = static_cast<int>(std::nearbyint(m.Leveys / platform::TwipsPerPixelX()));
  const int h = static_cast<int>(std::nearbyint(m.Korkeus / platform::TwipsPerPixelY()));
  Kokomuutos::Aseta_rengas(widget(), w, h);
  if (tarmelo::Form1* kuva = platform::forms::Loaded<tarmelo::Form1>()) kuva->Refresh();
  Refresh();
  sovitetaan_ = false;
}

void frmNaviSkaalaus::Form_MouseMove(int Button, int, float, float) {
  if (Hiiren_ohjaus) Hiiren_ohjaus(Button);
}

void frmNaviSkaalaus::Form_MouseUp(int Button, int, float, float) {
  if (Button == 1) closeFromDesktop();
}

// Both the left button's release and a close from the desktop end here; without a handler neither
// does anything and the outline stays open.
void frmNaviSkaalaus::closeFromDesktop() {
  if (!Vapautuksen_ohjaus) return;
  // The release unloads this window: the handler goes with a copy.
  const std::function<void()> ohjaus = Vapautuksen_ohjaus;
  ohjaus();
}
