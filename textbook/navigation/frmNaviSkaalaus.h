#pragma once
// The outline the navigation window's grip drags: a ring 5 pixels wide that
// keeps the navigation window's aspect ratio between 320 and 640 pixels of
// width. It exists only while the grip is held.
#include <QPoint>
#include <functional>

#include "platform/forms/form.h"

namespace Navigointiskaalaus {

struct Mitat {
  double Vasen = 0, Ylä = 0, Leveys = 0, Korkeus = 0;  // twips
};
// The frame's resize rule: the size that follows the cursor (screen pixels)
// in the direction it has gone further, keeping the ratios, then the
// smallest and largest width.
Mitat Sovita(Mitat m, QPoint kursori, float korkeus_per_leveys, float leveys_per_korkeus);

}  // namespace Navigointiskaalaus

class frmNaviSkaalaus : public platform::Form {
 public:
  frmNaviSkaalaus();

  float SuhdeKorkeusLeveys = 1;
  float SuhdeLeveysKorkeus = 1;

  void Form_Load() override;
  void Form_Resize() override;

  // The cursor in screen pixels (tests set their own).
  static inline std::function<QPoint()> Kursori;

 private:
  bool sovitetaan_ = false;
};
