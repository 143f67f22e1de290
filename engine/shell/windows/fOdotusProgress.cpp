/*
 * Lays out the wait window and plays its frame animation. Form_Load chooses the background and the
 * frame strip, KuvaTimer advances the counter, and Solu cuts the cell to show out of the strip.
 * Whether a frame may move is asked from the shared dialog object behind
 * mOdotusProgress::Odotus(), and each load switches that object's SuljeLopuksi on.
 */
#include "engine/shell/windows/fOdotusProgress.h"

#include "engine/shell/windows/Odotuskuvitus.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/twips.h"

using namespace platform;

namespace {

QSize Pikselikoko(const Visual& v) { return {pixelsFromTwipsX(v.Width()), pixelsFromTwipsY(v.Height())}; }

}  // namespace

fOdotusProgress::fOdotusProgress()
    : Form(QStringLiteral("fOdotusProgress")), lbKehoite(*this), pbAika(*this), lbSelite(*this), pbAni(*this),
      Timer1(*this) {
  setCaption(QStringLiteral("Odota hetki..."));
  setBorderStyle(border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  Move(0, 0, 4980, 1995);
  centreOnScreen();

  lbKehoite.Move(2070, 270, 2865, 465);
  lbKehoite.setBackStyle(0);
  lbKehoite.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  pbAika.Move(2070, 750, 2565, 465);
  pbAika.setScrolling(1);  // the look of Tyyli's start value
  lbSelite.Move(2040, 1320, 2775, 525);
  lbSelite.setBackStyle(0);
  pbAni.Move(240, 360, 1755, 1455);
  pbAni.setBorderStyle(0);
  pbAni.setAutoRedraw(true);

  Timer1.setInterval(10);
  Timer1.setEnabled(false);
  Timer1.Timer = [this] { KuvaTimer(); };
}

QImage fOdotusProgress::Solu(int solu) const {
  // An empty strip gives a null image, so missing pictures leave the box blank. Otherwise a strip
  // 80 pixels wide with eight cells has cell 3 at x = 30.
  if (kehykset_.isEmpty()) return {};
  const int leveys = kehykset_.width() / mOdotusProgress::Kehysten_määrä;
  return kehykset_.image().copy(solu * leveys, 0, leveys, kehykset_.height());
}

void fOdotusProgress::Form_Load() {
  laskuri_ = 0;
  if (mOdotusProgress::On_tarmelo() && mOdotusProgress::Kuvalähde) {
    // The reader's pictures come from its packages; the frame box shows
    // only once the animation runs.
    const Bitmap tausta = mOdotusProgress::Kuvalähde(QStringLiteral("OdotusTausta.bmp"));
    if (!tausta.isEmpty()) setPicture(tausta.image());
    kehykset_ = mOdotusProgress::Kuvalähde(QStringLiteral("OdotusKuva.bmp"));
  } else {
    // The engine's own artwork (also the reader's while no picture store
    // has been given).
    const Bitmap tausta = Odotuskuvitus::Tausta(Pikselikoko(*this));
    setPicture(tausta.image());
    kehykset_ = Odotuskuvitus::Kehykset(Pikselikoko(pbAni), mOdotusProgress::Kehysten_määrä,
                                        tausta.image().copy(pbAni.pixelGeometry()));
  }
  if (mOdotusProgress::On_tarmelo()) pbAni.setVisible(false);
  else pbAni.setPicture(Solu(1));
  mOdotusProgress::Odotus().setSuljeLopuksi(true);
}

void fOdotusProgress::KuvaTimer() {
  clOdotusDlg& dialogi = mOdotusProgress::Odotus();
  // The reader animates while shown, the engine while open, so a hidden but open engine dialog
  // still moves on.
  if (!(mOdotusProgress::On_tarmelo() ? dialogi.Näkyvissä() : dialogi.Auki())) return;
  // After 8 comes 1, not the 0 set at load, so cell 7 is followed by cell 0.
  laskuri_ = laskuri_ == mOdotusProgress::Kehysten_määrä ? 1 : static_cast<std::int16_t>(laskuri_ + 1);
  if (mOdotusProgress::On_tarmelo()) pbAni.setVisible(true);
  pbAni.setPicture(Solu(laskuri_ - 1));
  pbAni.Refresh();
  Refresh();
}

void fOdotusProgress::Form_Resize() { Refresh(); }

void fOdotusProgress::Form_Unload(int& Cancel) {
  // Also covers an unload that bypasses Sulje; a handle left non-zero would keep Näytä from
  // starting a new timer.
  mOdotusProgress::Pysäytä_animaatio(mOdotusProgress::Odotusajastin);
}
