/*
 * Places four line controls round a given control, or hides them, working from the control's
 * position and size. A draw call finds the lines that share the control's container, then moves,
 * colours and shows one line per side. Nothing is remembered between calls: whether a frame is
 * already in place is read from the first line itself.
 */
#include "engine/dictation/window/mSanelu_kehys.h"

#include <cmath>

namespace mSanelu {

namespace {
constexpr std::int32_t Valkoinen = 0xFFFFFF, Harmaa = 0x808080;
}

void Piirrä_kehys(const Kehysviivat& lomake, const platform::Control& kontrolli, std::int16_t näytä) {
  platform::ControlArray<platform::LineControl>* viivat = lomake.Viiva;
  if (!viivat || !viivat->exists(0)) return;
  const double L = kontrolli.Left(), T = kontrolli.Top(), W = kontrolli.Width(), H = kontrolli.Height();
  // The gap is 3 % of the control's width but at least 15: width 1000 gives 30, width 400 would
  // give 12 and so takes 15.
  const double m = 0.03 * W > 15 ? std::nearbyint(0.03 * W) : 15;
  const platform::LineControl& ensimmäinen = (*viivat)(0);
  if (ensimmäinen.Visible() && ensimmäinen.X1() == L - m && ensimmäinen.Y1() == T - m) return;

  if (näytä == 0) {
    for (int i = 0; i <= 3; ++i)
      if (viivat->exists(i)) (*viivat)(i).setVisible(false);
    return;
  }
  if (näytä != -1) return;
  // The first group that lies in the control's own container.
  int i = -1;
  for (int j = viivat->LBound(); j <= viivat->UBound(); ++j) {
    if (viivat->exists(j) && &(*viivat)(j).Container() == &kontrolli.Container()) {
      i = j;
      break;
    }
  }
  if (i < 0) return;
  const int b = lomake.OL_Panel ? static_cast<int>(std::floor(0.002 * lomake.OL_Panel->Height())) : 0;
  struct Reuna {
    double x1, y1, x2, y2;
    std::int32_t väri;
  };
  // Sides run top, right, bottom, left, matching the order of lines within a group.
  const Reuna reunat[4] = {{L - m, T - m, L + W + m, T - m, Valkoinen},
                           {L + W + m, T - m, L + W + m, T + H, Harmaa},
                           {L + W + m, T + H + m - b, L - m - b, T + H + m - b, Harmaa},
                           {L - m - b, T + H + m - b, L - m - b, T - m, Valkoinen}};
  for (int r = 0; r < 4; ++r) {
    if (!viivat->exists(i + r)) continue;
    platform::LineControl& viiva = (*viivat)(i + r);
    viiva.setPoints(reunat[r].x1, reunat[r].y1, reunat[r].x2, reunat[r].y2);
    viiva.setBorderColor(reunat[r].väri);
    viiva.setBorderWidth(b);
    viiva.setVisible(true);
  }
}

}  // namespace mSanelu
