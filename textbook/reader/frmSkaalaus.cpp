/*
 * Runs the outline frame and the still screen picture shown while a window is resized. On load the
 * outline takes the reader's place, size and proportions; each resize then passes through
 * Sovita_lukija and the window is cut to a ring again. Mouse moves and the release go to handlers
 * set from outside, and unloading the outline gives its final size to the reader.
 */
#include "textbook/reader/frmSkaalaus.h"

#include "textbook/reader/FrmMain.h"
#include "textbook/reader/basTiedot_omistaja.h"

#include "platform/forms/forms.h"
#include "platform/forms/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Kokomuutos {

Mitat Sovita_lukija(Mitat m, QPoint kursori, float kl, float lk, double näytön_leveys, double näytön_korkeus) {
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // Either side beyond the screen resets both, while the minimum below applies only when both
  // sides are under it.
  if (m.Leveys > näytön_leveys || m.Korkeus > näytön_korkeus) {
    m.Leveys = näytön_leveys;
    m.Korkeus = näytön_korkeus;
  }
  if (m.Leveys / tx < 640 && m.Korkeus / ty < 480) {
    m.Leveys = 640 * tx;
    m.Korkeus = 480 * ty;
  }
  // d: the height the pointer's horizontal distance gives. A pointer below
  // it has gone further down: the width follows the height.
  const double d = (kursori.x() - m.Vasen / tx) * kl;
  // With ratio 0.75 and the frame at the origin, pointer (900, 300) gives d = 675, so width 900
  // sets height 675; pointer (400, 600) gives d = 300, so height 600 sets width 800.
  if (m.Ylä / ty + d >= kursori.y())
    m.Korkeus = m.Leveys / lk;
  else
    m.Leveys = m.Korkeus / kl;
  return m;
}

void Aseta_rengas(QWidget* ikkuna, int w, int h) {
  // XOR of the full rectangle with one inset by 5 leaves just the border. At 10 pixels or less
  // there is no inside to cut out, and the mask stays as it was.
  if (ikkuna && w > 10 && h > 10) ikkuna->setMask(QRegion(0, 0, w, h).xored(QRegion(5, 5, w - 10, h - 10)));
}

QPoint Kursorin_paikka() { return Kursori ? Kursori() : QCursor::pos(); }

}  // namespace Kokomuutos

namespace tarmelo {

frmSkaalaus::frmSkaalaus() : Form(QStringLiteral("frmSkaalaus")) {
  setControlBox(false);
  setShowInTaskbar(false);
  setBorderStyle(0);
  setBackColor(0x000000);
}

void frmSkaalaus::Form_Load() {
  FrmMain* lukija = platform::forms::Loaded<FrmMain>();
  if (!lukija || lukija->Width() <= 0 || lukija->Height() <= 0) return;
  // Both ratios must be set before Move, because the size change raises Form_Resize, which reads
  // them. The check above keeps the divisors from being zero.
  Korkeussuhde = static_cast<float>(lukija->Height() / lukija->Width());
  Leveyssuhde = static_cast<float>(lukija->Width() / lukija->Height());
  Move(lukija->Left(), lukija->Top(), lukija->Width(), lukija->Height());
  basTiedot::Aseta_omistaja(*this, true);
}

void frmSkaalaus::Form_Resize() {
  // Setting the size raises this again; the nested run changes nothing.
  if (sovitetaan_) return;
  sovitetaan_ = true;
  const Kokomuutos::Mitat m =
      Kokomuutos::Sovita_lukija({Left(), Top(), Width(), Height()}, Kokomuutos::Kursorin_paikka(), Korkeussuhde,
                                Leveyssuhde, platform::Screen::Width(), platform::Screen::Height());
  Move(m.Vasen, m.Ylä, m.Leveys, m.Korkeus);
  Kokomuutos::Aseta_rengas(widget(), platform::pixelsFromTwipsX(m.Leveys), platform::pixelsFromTwipsY(m.Korkeus));
  if (Form1* kuva = platform::forms::Loaded<Form1>()) kuva->Refresh();
  Refresh();
  sovitetaan_ = false;
}

void frmSkaalaus::Form_Unload(int&) {
  FrmMain* lukija = platform::forms::Loaded<FrmMain>();
  if (!lukija) return;
  lukija->ImageOdotus.setVisible(true);
  lukija->Picture1.setVisible(false);
  // Only the size comes from the outline; the reader keeps its corner. FormiTausta is fitted last
  // because it takes the reader's inner size after this move.
  lukija->Move(lukija->Left(), lukija->Top(), Width(), Height());
  lukija->Tausta.Move(lukija->Tausta.Left(), lukija->Tausta.Top(), Width(), Height());
  lukija->FormiTausta.Move(0, 0, lukija->ScaleWidth(), lukija->ScaleHeight());
}

void frmSkaalaus::Form_MouseMove(int Button, int, float, float) {
  if (Form_MouseMove_ohjaus) Form_MouseMove_ohjaus(Button);
}

void frmSkaalaus::Form_MouseUp(int Button, int, float, float) {
  if (Button == 1) closeFromDesktop();
}

void frmSkaalaus::closeFromDesktop() {
  if (!Form_MouseUp_ohjaus) return;
  // The release unloads this window: the handler goes with a copy.
  const std::function<void()> ohjaus = Form_MouseUp_ohjaus;
  ohjaus();
}

Form1::Form1() : Form(QStringLiteral("Form1")), Kuva(*this) {
  setControlBox(false);
  setShowInTaskbar(false);
  setBorderStyle(0);
  Kuva.setStretch(false);
}

// The reader's and the navigation window's outlines both show this picture.
void Form1::closeFromDesktop() {
  // The first outline found gets the close; when neither is found nothing happens.
  for (const char* ääriviiva : {"frmSkaalaus", "frmNaviSkaalaus"})
    if (platform::Form* kehys = platform::forms::find(QString::fromLatin1(ääriviiva))) return kehys->closeFromDesktop();
}

void Form1::Form_Load() {
  // The screen as it was when the size change began.
  QImage näyttö;
  // Grabbed before this form is spread over the screen; without a primary screen the picture stays
  // empty.
  if (QScreen* s = QGuiApplication::primaryScreen()) näyttö = s->grabWindow(0).toImage();
  Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  Kuva.Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  Kuva.setPicture(näyttö);
  Kuva.setVisible(true);
  basTiedot::Aseta_omistaja(*this, true);
}

}  // namespace tarmelo
