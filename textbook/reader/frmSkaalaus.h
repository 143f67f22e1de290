#pragma once
// The two helper windows of a size change by a resize arrow: the outline
// frame (a ring 5 pixels wide that follows the pointer) and Form1, a still
// picture of the whole screen that covers the desktop while the window
// being resized is hidden. The reader's arrow and the navigation window's
// grip use both.
#include "platform/forms/form.h"
#include "platform/forms/image.h"

#include <QPoint>
#include <functional>

class QWidget;

namespace Kokomuutos {

struct Mitat {
  double Vasen = 0, Ylä = 0, Leveys = 0, Korkeus = 0;  // twips
};
// The reader's outline rule: at most the screen; a frame both narrower
// than 640 and lower than 480 pixels becomes 640 x 480; then the ratio by
// the direction the pointer (screen pixels) has gone further.
Mitat Sovita_lukija(Mitat m, QPoint kursori, float korkeus_per_leveys, float leveys_per_korkeus, double näytön_leveys,
                   double näytön_korkeus);
// Only the outer ring of the window shows.
void Aseta_rengas(QWidget* ikkuna, int leveys_px, int korkeus_px);
// The pointer in screen pixels (tests set their own).
inline std::function<QPoint()> Kursori;
QPoint Kursorin_paikka();

}  // namespace Kokomuutos

namespace tarmelo {

class frmSkaalaus : public platform::Form {
public:
  frmSkaalaus();
  float Korkeussuhde = 1;
  float Leveyssuhde = 1;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  // The window being resized is hidden: the outline, which holds the
  // mouse, hands the drag and the release to it.
  std::function<void(int Button)> Form_MouseMove_ohjaus;
  std::function<void()> Form_MouseUp_ohjaus;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;
  // As the release: the size change ends where the outline is, and the
  // window comes back.
  void closeFromDesktop() override;

private:
  bool sovitetaan_ = false;
};

class Form1 : public platform::Form {
public:
  Form1();
  platform::Image Kuva;
  void Form_Load() override;
  // The picture goes when the outline's size change ends: a close ends it.
  void closeFromDesktop() override;
};

}  // namespace tarmelo
