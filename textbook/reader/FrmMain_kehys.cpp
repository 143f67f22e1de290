// The window frame drawn by the skin: moving by the title, maximise and
// restore by the title or the button, minimise, and the apply step that
// lays the window out again at its new size.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/frmSkaalaus.h"

#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basRES.h"
#include "textbook/startup/basMessage.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/forms.h"
#include "platform/forms/pointerhold.h"
#include "platform/runtime/mousepointer.h"
#include "platform/forms/twips.h"

#include <algorithm>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace tarmelo {

namespace {

constexpr int Normaali = 0, Pienennetty = 1, Suurennettu = 2;
constexpr int Siirtonuoli = 15;

std::int32_t Kokonaisina(float luku) { return static_cast<std::int32_t>(std::lround(luku)); }

}  // namespace

void FrmMain::Form_Resize() {
  Nykyinen_TX().setVisible(false);
  FormiTausta.Move(0, 0, ScaleWidth(), ScaleHeight());
  Tausta.Move(Tausta.Left(), Tausta.Top(), FormiTausta.Width(), FormiTausta.Height());
  if (Top() < 0) setTop(0);
  if (Left() < 0) setLeft(0);
  const VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  if (v.Sisällys != 0) Näytä_sisällysluettelo(Module1::Nykyinen_välilehti);
  else if (v.Tyhjä != 0) Näytä_kuva();
  ResizeAreas();
  Nykyinen_TX().setVisible(true);
  // A size the window did not lay out itself came from the desktop: fitted
  // once its own event has ended.
  if (!Sovitus_jonossa && Visible() && Sovitettu_koko.isValid() && Pikselikoko() != Sovitettu_koko && widget()) {
    Sovitus_jonossa = true;
    QTimer::singleShot(0, widget(), [this] {
      Sovitus_jonossa = false;
      Sovita_työpöydän_koko();
    });
  }
}

QSize FrmMain::Pikselikoko() const {
  return {platform::pixelsFromTwipsX(Width()), platform::pixelsFromTwipsY(Height())};
}

void FrmMain::Sovita_työpöydän_koko() {
  if (!Visible() || !widget() || Sovitetaan || Lukijan_tila::Koon_muutos_kesken || WindowState() == Pienennetty ||
      !Sovitettu_koko.isValid() || Pikselikoko() == Sovitettu_koko)
    return;
  const QSize annettu = Pikselikoko();
  // A desktop that answers a changed fit with the size it gave before keeps
  // that size: the window is laid out for it, and the fit is not tried again.
  // Wayland leaves every size to the desktop, which keeps its own (a tile,
  // full screen) whatever the window asks: there the size given is the one.
  const bool pysyvä = annettu == Työpöydän_antama || QGuiApplication::platformName().startsWith(u"wayland");
  Työpöydän_antama = QSize();
  // The desktop's full screen is its maximise without a frame.
  const bool suurennettu = widget()->isMaximized() || widget()->isFullScreen();
  if (suurennettu != Työpöydän_suurennus) {
    Työpöydän_suurennus = suurennettu;
    Suurenna_tai_palauta(suurennettu);
    // The desktop's maximise may leave part of the screen to the desktop (a
    // tile under its title, a panel): the window keeps the desktop's size.
    if (suurennettu && Pikselikoko() != annettu) {
      Move(Left(), Top(), platform::twipsFromPixelsX(annettu.width()), platform::twipsFromPixelsY(annettu.height()));
      Koon_muutos_pakotettu = true;
      Asettele_annettuun_kokoon();
      Koon_muutos_pakotettu = false;
    }
    return;
  }
  if (WindowState() == Suurennettu) {
    setWindowState(Normaali);
    Pic_Maximize.setToolTipText(basRES::Hae_teksti(1060));
  }
  if (pysyvä) return Asettele_annettuun_kokoon();
  // As if the corner had been dragged to where the desktop put it: the ratio
  // the window had, the screen and the smallest size.
  const double kl = double(Sovitettu_koko.height()) / Sovitettu_koko.width();
  const QPoint kulma(platform::pixelsFromTwipsX(Left() + Width()), platform::pixelsFromTwipsY(Top() + Height()));
  const Kokomuutos::Mitat m =
      Kokomuutos::Sovita_lukija({Left(), Top(), Width(), Height()}, kulma, static_cast<float>(kl),
                                static_cast<float>(1 / kl), platform::Screen::Width(), platform::Screen::Height());
  Move(m.Vasen, m.Ylä, m.Leveys, m.Korkeus);
  if (Pikselikoko() != annettu) Työpöydän_antama = annettu;
  Lukijan_tila::Koon_muutos_kesken = true;
  Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
}

void FrmMain::Asettele_annettuun_kokoon() {
  Lukijan_tila::Koon_muutos_kesken = true;
  Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
}

// The maximise button's work, also for the desktop's maximise and restore.
void FrmMain::Suurenna_tai_palauta(bool suurenna) {
  if (!suurenna) {
    setWindowState(Normaali);
    // Maximised by the desktop: the desktop gives the normal place back.
    if (widget() && (widget()->isMaximized() || widget()->isFullScreen())) widget()->showNormal();
    Pic_Maximize.setToolTipText(basRES::Hae_teksti(1060));
  } else {
    setWindowState(Suurennettu);
    if (Module1::Välilehdet[Module1::Nykyinen_välilehti].Sisällys != 0) Asettele_sisällys();
    Pic_Maximize.setToolTipText(basRES::Hae_teksti(1062));
  }
  Koon_muutos_pakotettu = true;
  Lukijan_tila::Koon_muutos_kesken = true;
  Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
  Koon_muutos_pakotettu = false;
  if (widget()) Työpöydän_suurennus = widget()->isMaximized() || widget()->isFullScreen();
}

void FrmMain::LbL_Otsikko_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Raahaus_x = Kokonaisina(X);
  Raahaus_y = Kokonaisina(Y);
}

void FrmMain::LbL_Otsikko_MouseMove(int Button, int, float X, float Y) {
  if (Button == 1 && Raahaus_x != 0 && Raahaus_y != 0 && WindowState() != Suurennettu) {
    // The window stays on the screen; the drag goes on from an edge stop.
    const double vasen = std::clamp(Left() + (X - Raahaus_x), 0.0, std::max(0.0, platform::Screen::Width() - Width()));
    const double ylä = std::clamp(Top() + (Y - Raahaus_y), 0.0, std::max(0.0, platform::Screen::Height() - Height()));
    Move(vasen, ylä);
  } else {
    LbL_Otsikko.setMousePointer(WindowState() == Suurennettu ? 0 : Siirtonuoli);
  }
  LbL_Otsikko.setCaption(LbL_Otsikko.Caption());
}

void FrmMain::LbL_Otsikko_MouseUp(int, int, float, float) { Raahaus_x = Raahaus_y = 0; }

void FrmMain::LbL_Otsikko_DblClick() {
  FormiTausta.Move(FormiTausta.Left(), FormiTausta.Top(), ScaleWidth(), ScaleHeight());
  Tausta.Move(Tausta.Left(), Tausta.Top(), ScaleWidth(), ScaleHeight());
  setWindowState(WindowState() == Suurennettu ? Normaali : Suurennettu);
  Pic_Maximize.setToolTipText(basRES::Hae_teksti(WindowState() == Suurennettu ? 1062 : 1060));
  Koon_muutos_pakotettu = true;
  Lukijan_tila::Koon_muutos_kesken = true;
  Pic_KokoNuoli_MouseUp(1, 0, 0, 0);
  Koon_muutos_pakotettu = false;
  if (widget()) Työpöydän_suurennus = widget()->isMaximized() || widget()->isFullScreen();
}

void FrmMain::Pic_KokoNuoli_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Lukijan_tila::Koon_muutos_kesken = true;
  if (WindowState() == Suurennettu) return;
  Raahaus_x = Kokonaisina(X);
  Raahaus_y = Kokonaisina(Y);
  basMessage::NavigointiNäkyvissä = Lukija::Navigointi.Näkyvissä();
  Lukijan_tila::Nauhuri_näkyvissä = Pic_Rec.Visible();
  Lukijan_tila::Työkalut_näkyvissä = Pic_Työkalut.Visible();
  Lukija::Navigointi.Aseta_näkyvyys(false);
  Pic_Rec.setVisible(false);
  Pic_Työkalut.setVisible(false);
  // The screen as it was covers the desktop while the outline is dragged.
  platform::forms::Load<Form1>().Show();
  PicSisällysluettelo.setVisible(false);
  setVisible(false);
  frmSkaalaus& kehys = platform::forms::Load<frmSkaalaus>();
  kehys.Show();
  // The outline takes the mouse while this window is hidden.
  kehys.Form_MouseMove_ohjaus = [this](int B) {
    const QPoint kursori = Kokomuutos::Kursorin_paikka();
    const double x = platform::twipsFromPixelsX(kursori.x()) - (Left() + Tausta.Left() + Pic_KokoNuoli.Left());
    const double y = platform::twipsFromPixelsY(kursori.y()) - (Top() + Tausta.Top() + Pic_KokoNuoli.Top());
    Pic_KokoNuoli_MouseMove(B, 0, static_cast<float>(x), static_cast<float>(y));
  };
  kehys.Form_MouseUp_ohjaus = [this] { Pic_KokoNuoli_MouseUp(1, 0, 0, 0); };
  platform::holdPointer(kehys.widget());
}

void FrmMain::Pic_KokoNuoli_MouseMove(int Button, int, float X, float Y) {
  Pic_KokoNuoli.setMousePointer(WindowState() == Suurennettu ? 0 : platform::pointer::SizeNWSE);
  if (Button != 1) return;
  frmSkaalaus* kehys = platform::forms::Loaded<frmSkaalaus>();
  if (!kehys) return;
  kehys->Move(Left(), Top(), Width() + (X - Raahaus_x), Height() + (Y - Raahaus_y));
}

void FrmMain::Pic_KokoNuoli_MouseUp(int, int, float, float) {
  if (!Lukijan_tila::Koon_muutos_kesken) return;
  Lukijan_tila::Koon_muutos_kesken = false;
  if (WindowState() == Suurennettu && !Koon_muutos_pakotettu) return;
  // The skin pass lets events run: a desktop fit waiting meanwhile finds the
  // window laid out already.
  Sovitetaan = true;
  Nykyinen_TX().setVisible(false);
  if (WindowState() != Suurennettu) {
    // Without a drag the outline opens at the window's own place and size.
    frmSkaalaus& kehys = platform::forms::Load<frmSkaalaus>();
    platform::releasePointer(kehys.widget());
    Move(kehys.Left(), kehys.Top(), kehys.Width(), kehys.Height());
    FormiTausta.Move(FormiTausta.Left(), FormiTausta.Top(), Width(), Height());
    Tausta.Move(Tausta.Left(), Tausta.Top(), FormiTausta.Width(), FormiTausta.Height());
    platform::forms::Unload<frmSkaalaus>();
    platform::forms::Unload<Form1>();
  }
  setVisible(true);
  // The reload paints the panels and swatches afresh.
  Pic_Rec.setPicture(QImage());
  Pic_Työkalut.setPicture(QImage());
  Pic_Muistilappu.forEach([](int, platform::PictureBox& lappu) { lappu.setPicture(QImage()); });
  if (Pic_Tussin_Väri.Count() > 0) Pic_Tussin_Väri(Pic_Tussin_Väri.UBound()).setPicture(QImage());
  const int valittu = Kynän_indeksi(Tussin_väri);
  Pic_Tussin_Väri.forEach([valittu](int k, platform::PictureBox& kynä) {
    if (k == valittu) kynä.setPicture(QImage());
  });
  Btn_HaeIni_Click(2);
  mOdotusProgress::Odotus().Sulje(1);
  Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
  Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
  Lukija::Navigointi.Aseta_näkyvyys(basMessage::NavigointiNäkyvissä);
  Nykyinen_TX().setVisible(true);
  const VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  if (v.Sisällys != 0) Näytä_sisällysluettelo(Module1::Nykyinen_välilehti);
  if (Module1::Välilehdet[Module1::Nykyinen_välilehti].Tyhjä != 0) Näytä_kuva();
  Raahaus_x = Raahaus_y = 0;
  Sovitetaan = false;
}

void FrmMain::Pic_Maximize_MouseDown(int Button, int, float, float) {
  if (Button != 1) return;
  Aseta_napin_tila(Pic_Maximize.Name(), WindowState() == Suurennettu ? 2 : 1, 0, 0);
  if (Näyttää_pykälää()) {
    Pic_Scrolli.setVisible(true);
    Pic_Scrolli.Refresh();
  }
}

void FrmMain::Pic_Maximize_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (!(X >= 0 && X <= Pic_Maximize.Width() && Y >= 0 && Y <= Pic_Maximize.Height())) {
    // Released beside it: the button is drawn up again.
    Aseta_napin_tila(Pic_Maximize.Name(), 2, 0, 0);
    return;
  }
  Suurenna_tai_palauta(WindowState() != Suurennettu);
}

void FrmMain::Pic_Minimize_MouseDown(int Button, int, float, float) {
  if (Button == 1) Aseta_napin_tila(Pic_Minimize.Name(), 1, 0, 0);
}

void FrmMain::Pic_Minimize_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (!Aseta_napin_tila(Pic_Minimize.Name(), 2, std::lround(X), std::lround(Y)) || Module1::Pykälää_avataan) return;
  if (basMessage::Etäohjattu) {
    setVisible(false);
    Lukijan_tila::Navigointi_oli_näkyvissä = Lukija::Navigointi.Näkyvissä();
    Lukija::Navigointi.Aseta_näkyvyys(false);
  } else {
    setWindowState(Pienennetty);
  }
}

}  // namespace tarmelo
