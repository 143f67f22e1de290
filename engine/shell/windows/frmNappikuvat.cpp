/*
 * Holds the hidden picture boxes, labels and icon that other windows borrow, and routes three
 * sound timers through the window while it is loaded. The constructor builds and sizes the
 * controls; Form_Load then points the timers' callbacks at this object, and Form_Unload points
 * them back at the mSounds functions. The timers belong to mSounds and are only referenced here,
 * so whatever is set on them is shared with that module and stays after the window has gone.
 */
#include "engine/shell/windows/frmNappikuvat.h"

#include "platform/forms/twips.h"

#include <QPainter>

namespace {

// The picture buttons of the login window are 975 x 375 twips.
constexpr double Napin_leveys = 975, Napin_korkeus = 375;

// Adds elements 0 to 2 to the array. All three get the same name, so only the index tells them
// apart. At 15 twips per pixel a box of 975 x 375 twips is 65 x 25 pixels.
void Kolmen_sarja(platform::ControlArray<platform::PictureBox>& sarja, const QString& nimi) {
  for (int i = 0; i <= 2; ++i) {
    platform::PictureBox& ruutu = sarja.Add(i);
    ruutu.setName(nimi);
    ruutu.setVisible(false);
    ruutu.setBorderStyle(0);
    ruutu.setAutoRedraw(true);
    ruutu.Move(0, 0, Napin_leveys, Napin_korkeus);
  }
}

void Piilotettu_ruutu(platform::PictureBox& ruutu, const QString& nimi, double leveys, double korkeus) {
  ruutu.setName(nimi);
  ruutu.setVisible(false);
  ruutu.setBorderStyle(0);
  ruutu.setAutoRedraw(true);
  ruutu.Move(0, 0, leveys, korkeus);
}

// A small emblem for the engine's dialogs: an open book on a blue tile.
QImage Kuvake() {
  QImage kuva(32, 32, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared first; the corners outside the rounded
  // tile stay transparent.
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 170));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  p.setBrush(Qt::white);
  // The two pages mirror each other about x = 16 (6 and 26, 15 and 17), and the blue gap between
  // them forms the spine.
  p.drawPolygon(QPolygonF({QPointF(6, 10), QPointF(15, 12), QPointF(15, 25), QPointF(6, 23)}));
  p.drawPolygon(QPolygonF({QPointF(17, 12), QPointF(26, 10), QPointF(26, 23), QPointF(17, 25)}));
  return kuva;
}

}  // namespace

frmNappikuvat::frmNappikuvat()
    : Form(QStringLiteral("frmNappikuvat")),
      Timer_Äänisoitto(mSounds::Timer_Äänisoitto()),
      Lopetuskello(mSounds::Lopetuskello()),
      TimerÄänitys(mSounds::TimerÄänitys()),
      fonttilabel(*this),
      lblAPU(*this),
      PictureTMP(*this),
      picSysteemi(*this),
      PicLogin_Tausta(*this),
      PicLogin_Kehys(*this),
      PicLogin_OK(*this),
      PicLogin_Peruuta(*this),
      PicLogin_Uusi(*this),
      PicLogin_Olemus(*this),
      PicLogin_Muuta(*this),
      PicLogin_Lopeta(*this),
      PicLogin_TasoA(*this),
      PicLogin_TasoK(*this),
      PicLogin_TasoE(*this),
      PicOlemus_TabValikkokuva(*this),
      PicOlemus_TabPainikepalkki(*this),
      PicOlemus_TabHarjoitusteema(*this),
      icon_(Kuvake()) {
  setCaption(QStringLiteral("frmNappikuvat"));
  setShowInTaskbar(false);
  Move(0, 0, 6000, 4500);

  // With AutoSize a label follows its caption, so its size gives the extent of the text.
  for (platform::Label* l : {&fonttilabel, &lblAPU}) {
    l->setVisible(false);
    l->setAutoSize(true);
    l->setBackStyle(0);
  }
  fonttilabel.setName(QStringLiteral("fonttilabel"));
  lblAPU.setName(QStringLiteral("lblAPU"));

  Piilotettu_ruutu(PictureTMP, QStringLiteral("PictureTMP"), 3000, 3000);
  Piilotettu_ruutu(picSysteemi, QStringLiteral("picSysteemi"), 3000, 3000);
  // The window's background covers the screen; the panel background is
  // the login panel's size.
  Piilotettu_ruutu(PicLogin_Tausta, QStringLiteral("PicLogin_Tausta"), platform::Screen::Width(),
                   platform::Screen::Height());
  Piilotettu_ruutu(PicLogin_Kehys, QStringLiteral("PicLogin_Kehys"), 5850, 3210);
  Kolmen_sarja(PicLogin_OK, QStringLiteral("PicLogin_OK"));
  Kolmen_sarja(PicLogin_Peruuta, QStringLiteral("PicLogin_Peruuta"));
  Kolmen_sarja(PicLogin_Uusi, QStringLiteral("PicLogin_Uusi"));
  Kolmen_sarja(PicLogin_Olemus, QStringLiteral("PicLogin_Olemus"));
  Kolmen_sarja(PicLogin_Muuta, QStringLiteral("PicLogin_Muuta"));
  Kolmen_sarja(PicLogin_Lopeta, QStringLiteral("PicLogin_Lopeta"));
  Kolmen_sarja(PicLogin_TasoA, QStringLiteral("PicLogin_TasoA"));
  Kolmen_sarja(PicLogin_TasoK, QStringLiteral("PicLogin_TasoK"));
  Kolmen_sarja(PicLogin_TasoE, QStringLiteral("PicLogin_TasoE"));
  Kolmen_sarja(PicOlemus_TabValikkokuva, QStringLiteral("PicOlemus_TabValikkokuva"));
  Kolmen_sarja(PicOlemus_TabPainikepalkki, QStringLiteral("PicOlemus_TabPainikepalkki"));
  Kolmen_sarja(PicOlemus_TabHarjoitusteema, QStringLiteral("PicOlemus_TabHarjoitusteema"));
}

// The lambdas capture this, so they may stay installed only as long as the window exists;
// Form_Unload must replace all three.
void frmNappikuvat::Form_Load() {
  // The window takes the timers over: their ticks run its handlers.
  Timer_Äänisoitto.Timer = [this] { Timer_Äänisoitto_Timer(); };
  Lopetuskello.Timer = [this] { Lopetuskello_Timer(); };
  TimerÄänitys.Timer = [this] { TimerÄänitys_Timer(); };
}

// Replaces the callbacks from Form_Load, since a later tick would otherwise use the pointer to a
// window that is gone. The argument is ignored, so this handler does not cancel the unload.
void frmNappikuvat::Form_Unload(int&) {
  // Only at the program's end (or between tests): the timers go on without
  // the window.
  Timer_Äänisoitto.Timer = mSounds::Timer_Äänisoitto_Timer;
  Lopetuskello.Timer = mSounds::Lopetuskello_Timer;
  TimerÄänitys.Timer = mSounds::TimerÄänitys_Timer;
}
