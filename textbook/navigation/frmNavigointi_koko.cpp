// The grip: pressed, the reader goes behind the desktop picture and the
// outline frame follows the pointer; released, the window takes the frame's
// place and size and the skin is applied again for the new size.
#include <cmath>

#include "platform/forms/forms.h"
#include "platform/forms/mousepointers.h"
#include "platform/forms/pointerhold.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmNaviSkaalaus.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/reader/frmSkaalaus.h"
#include "textbook/skin/frmApu.h"
#include "platform/forms/twips.h"

#include <QWidget>
#include <algorithm>

// Handles a resize as a press, a run of moves and a release, which share TartuntaX, TartuntaY and
// the flag NaviSkaalausKäynnissä. The press sets them, loads frmNaviSkaalaus and gives it two
// callbacks that lead back into the grip's own MouseMove and the release handler. The moves resize
// the frame and leave the window alone, so Width() and Height() stay the starting size throughout.
// The release moves the window, drops the pictures made for the old size and then refreshes the
// current tab and the fonts of the trees.
void frmNavigointi::Kytke_koko() {
  Pic_Tab_Koko.MouseDown = [this](int Button, int Shift, float X, float Y) {
    Pic_Tab_koko_MouseDown(Button, Shift, X, Y);
  };
  Pic_Tab_Koko.MouseUp = [this](int Button, int Shift, float X, float Y) { Pic_Tab_koko_MouseUp(Button, Shift, X, Y); };
  Pic_Tab_Koko.MouseMove = [this](int Button, int, float X, float Y) {
    Pic_Tab_Koko.setMousePointer(WindowState() == 2 ? platform::pointer::Default : platform::pointer::SizeNWSE);
    if (Button != 1) return;
    frmNaviSkaalaus* kehys = platform::forms::Loaded<frmNaviSkaalaus>();
    if (!kehys) return;
    // The top left corner stays put and the size changes by the pointer's travel from the point
    // where it took hold. With a width of 6000, TartuntaX at 100 and X now 400, the frame is 6300
    // wide; a negative travel shrinks it.
    kehys->Move(Left(), Top(), Width() + (X - TartuntaX), Height() + (Y - TartuntaY));
  };
}

void frmNavigointi::Pic_Tab_koko_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Navigointi::NaviSkaalausKäynnissä = true;
  TartuntaX = static_cast<std::int32_t>(std::nearbyint(X));
  TartuntaY = static_cast<std::int32_t>(std::nearbyint(Y));
  Lukijan_toimet::Aloita_skaalaus();
  frmNaviSkaalaus& kehys = platform::forms::Load<frmNaviSkaalaus>();
  kehys.Show();
  // The frame follows the pointer while the reader is hidden.
  kehys.Hiiren_ohjaus = [this](int Button) {
    // MouseMove expects twips measured from the grip's own corner, so the screen position is
    // converted and the offsets of the window, the box and the grip are taken off. A cursor at
    // 9000 with offsets 2000, 5000 and 1800 gives x = 200.
    const QPoint kursori = Kokomuutos::Kursorin_paikka();
    const double x = platform::twipsFromPixelsX(kursori.x()) - (Left() + Pic_TabLoota.Left() + Pic_Tab_Koko.Left());
    const double y = platform::twipsFromPixelsY(kursori.y()) - (Top() + Pic_TabLoota.Top() + Pic_Tab_Koko.Top());
    Pic_Tab_Koko.MouseMove(Button, 0, static_cast<float>(x), static_cast<float>(y));
  };
  kehys.Vapautuksen_ohjaus = [this] { Pic_Tab_koko_MouseUp(1, 0, 0, 0); };
  platform::holdPointer(kehys.widget());
}

void frmNavigointi::Pic_Tab_koko_MouseUp(int, int, float, float) {
  // A release can come from the grip's own event or from the frame's callback. Clearing the flag
  // at once lets the first one do the work and makes a second one, or one without a press, return
  // here.
  if (!Navigointi::NaviSkaalausKäynnissä) return;
  Navigointi::NaviSkaalausKäynnissä = false;
  Hide();
  if (frmNaviSkaalaus* kehys = platform::forms::Loaded<frmNaviSkaalaus>()) {
    platform::releasePointer(kehys->widget());
    // The frame's measures have to be read before Unload below.
    const Navigointiskaalaus::Mitat m = Navigointiskaalaus::Näytöllä(
        {kehys->Left(), kehys->Top(), kehys->Width(), kehys->Height()}, platform::Screen::Width(),
        platform::Screen::Height());
    Move(m.Vasen, m.Ylä, m.Leveys, m.Korkeus);
    platform::forms::Unload(*kehys);
  }
  // The skin builds the face and the option pictures again for the new size.
  frmApu::Unohda_navigoinnin_kuvat();
  Pic_TabLoota.setAutoSize(true);
  Pic_TabLoota.setPicture(QImage());
  for (platform::PictureBox* p :
       {&Pic_Tab_MistäHaetaan1, &Pic_Tab_MistäHaetaan2, &Pic_Tab_VainKokoSanat, &Pic_Tab_Kirjainkoko})
    p->setPicture(QImage());
  Navigointi::NaviUudelleenskaalaus = true;
  Lukijan_toimet::Lopeta_skaalaus();
  Navigointi::NaviUudelleenskaalaus = false;
  const int t = Module1::Nykyinen_välilehti;
  const VälilehtiTietue& tab = Module1::Välilehdet[static_cast<std::size_t>(t)];
  if (tab.Sisällys != 0) Lukijaikkuna::Palvelut.Näytä_sisällysluettelo(t);
  if (tab.Tyhjä != 0) Lukijaikkuna::Palvelut.Näytä_kuva(t);
  // The trees take the label's font size but stay within 8 and 12 points: 7 becomes 8, 10.5 is
  // kept and 14 becomes 12.
  const double koko = std::clamp(lblKokoKirjasta.Font().Size, 8.0, 12.0);
  for (platform::TreeView* puu : {&TV_etsi, &TV_sisällys, &TV_historia, &TV_omakokoelma, &TV_muistilaput})
    puu->setFontSize(koko);
  Show();
  TartuntaX = TartuntaY = 0;
}
