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
// The grip must stay within reach: a frame larger than the screen shrinks,
// keeping its ratio, and one that would leave it moves back onto it.
Mitat Näytöllä(Mitat m, double näytön_leveys, double näytön_korkeus);

}  // namespace Navigointiskaalaus

class frmNaviSkaalaus : public platform::Form {
 public:
  frmNaviSkaalaus();

  float SuhdeKorkeusLeveys = 1;
  float SuhdeLeveysKorkeus = 1;

  void Form_Load() override;
  void Form_Resize() override;

  // The reader and this window's own navigation window are hidden or
  // behind the frame: it takes the mouse and hands the drag and the
  // release on.
  std::function<void(int Button)> Hiiren_ohjaus;
  std::function<void()> Vapautuksen_ohjaus;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;
  // As the release: the navigation window takes the outline's size.
  void closeFromDesktop() override;

 private:
  bool sovitetaan_ = false;
};
