// The grip: pressed, the reader goes behind the desktop picture and the
// outline frame follows the pointer; released, the window takes the frame's
// place and size and the skin is applied again for the new size.
#include <cmath>

#include "platform/forms/forms.h"
#include "platform/forms/mousepointers.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/navigation/Navigoinnin_lukija.h"
#include "textbook/navigation/frmNaviSkaalaus.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Välilehdet.h"

using Lukijaikkuna::Kutsu;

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
    kehys->Move(Left(), Top(), Width() + (X - TartuntaX), Height() + (Y - TartuntaY));
  };
}

void frmNavigointi::Pic_Tab_koko_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Navigointi::NaviSkaalausKäynnissä = true;
  TartuntaX = static_cast<std::int32_t>(std::nearbyint(X));
  TartuntaY = static_cast<std::int32_t>(std::nearbyint(Y));
  Kutsu(Navigoinnin_lukija::Palvelut.Aloita_skaalaus);
  platform::forms::Load<frmNaviSkaalaus>().Show();
}

void frmNavigointi::Pic_Tab_koko_MouseUp(int, int, float, float) {
  if (!Navigointi::NaviSkaalausKäynnissä) return;
  Navigointi::NaviSkaalausKäynnissä = false;
  Hide();
  if (frmNaviSkaalaus* kehys = platform::forms::Loaded<frmNaviSkaalaus>()) {
    Move(kehys->Left(), kehys->Top(), kehys->Width(), kehys->Height());
    platform::forms::Unload(*kehys);
  }
  platform::DoEvents();
  // The skin builds the face and the option pictures again for the new size.
  Pic_TabLoota.setAutoSize(true);
  Pic_TabLoota.setPicture(QImage());
  for (platform::PictureBox* p :
       {&Pic_Tab_MistäHaetaan1, &Pic_Tab_MistäHaetaan2, &Pic_Tab_VainKokoSanat, &Pic_Tab_Kirjainkoko})
    p->setPicture(QImage());
  Navigointi::NaviUudelleenskaalaus = true;
  Kutsu(Navigoinnin_lukija::Palvelut.Lopeta_skaalaus);
  Navigointi::NaviUudelleenskaalaus = false;
  const int t = Module1::Nykyinen_välilehti;
  const VälilehtiTietue& tab = Module1::Välilehdet[static_cast<std::size_t>(t)];
  if (tab.Sisällys != 0) Kutsu(Lukijaikkuna::Palvelut.Näytä_sisällysluettelo, t);
  if (tab.Tyhjä != 0) Kutsu(Lukijaikkuna::Palvelut.Näytä_kuva, t);
  const double koko = std::clamp(lblKokoKirjasta.Font().Size, 8.0, 12.0);
  for (platform::TreeView* puu : {&TV_etsi, &TV_sisällys, &TV_historia, &TV_omakokoelma, &TV_muistilaput})
    puu->setFontSize(koko);
  Show();
  TartuntaX = TartuntaY = 0;
}
