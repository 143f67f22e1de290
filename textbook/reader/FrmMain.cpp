// The reader window's design and the wiring of its controls' events.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_tila.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/Värit.h"
#include "textbook/skin/SkinModule1_lataus.h"

#include "platform/runtime/mousepointer.h"

#include <QWidget>
#include <cmath>

namespace tarmelo {

namespace {

// A picture box as the container of the controls on it (not one to copy).
void Läpinäkyvä(platform::Label& l, double x, double y, double w, double h) {
  l.Move(x, y, w, h);
  // With this style the label paints no background of its own, so the skin's picture below stays
  // in view and the label serves as an area for the mouse.
  l.setBackStyle(0);
}

}  // namespace

// Each control is given its container when it is made, so Tausta, Picture1, PicSisällysluettelo,
// Pic_Rec, Pic_Työkalut and Pic_Scrolli must be constructed before the controls on them. C++
// follows the order of the declarations in the class, not of this list, so moving a member in the
// header can break it.
FrmMain::FrmMain()
    : Form(QStringLiteral("FrmMain")),
      Tausta(*this),
      FormiTausta(*this),
      LbL_Otsikko(platform::asContainer(Tausta)),
      Pic_KokoNuoli(platform::asContainer(Tausta)),
      Pic_Maximize(platform::asContainer(Tausta)),
      Pic_Minimize(platform::asContainer(Tausta)),
      Pic_Info(platform::asContainer(Tausta)),
      Pic_Poistu(platform::asContainer(Tausta)),
      Pic_Nappi1(platform::asContainer(Tausta)),
      Pic_Nappi2(platform::asContainer(Tausta)),
      Pic_Nappi5(platform::asContainer(Tausta)),
      Pic_Nappi8(platform::asContainer(Tausta)),
      Pic_NaviB_Ylös(platform::asContainer(Tausta)),
      Pic_NaviB_Alas(platform::asContainer(Tausta)),
      Pic_NaviB_Vasen(platform::asContainer(Tausta)),
      Pic_NaviB_Oikea(platform::asContainer(Tausta)),
      Pic_NaviB_Keski(platform::asContainer(Tausta)),
      Pic_Paluu(platform::asContainer(Tausta)),
      Pic_Tab1(platform::asContainer(Tausta)),
      Pic_Tab2(platform::asContainer(Tausta)),
      Pic_Tab3(platform::asContainer(Tausta)),
      Pic_Scrolli(platform::asContainer(Tausta)),
      Pic_Scrolli_Palkki(platform::asContainer(Pic_Scrolli)),
      Pic_Scrolli_ylös(platform::asContainer(Tausta)),
      Pic_Scrolli_alas(platform::asContainer(Tausta)),
      Picture1(*this),
      TX(platform::asContainer(Picture1)),
      lblVäritys(platform::asContainer(Picture1)),
      PicSisällysluettelo(*this),
      PicSis(platform::asContainer(PicSisällysluettelo)),
      ImageSisällys(platform::asContainer(PicSisällysluettelo)),
      ImageNappi(platform::asContainer(PicSisällysluettelo)),
      ImageOdotus(*this),
      TempPicture(*this),
      Pic_Rec(*this),
      Pic_Työkalut(*this),
      Pic_Tussin_Väri(platform::asContainer(Pic_Työkalut)),
      Pic_Muistilappu(platform::asContainer(Pic_Työkalut)),
      Pic_Työkalu_Kynä(platform::asContainer(Pic_Työkalut)),
      Pic_Työkalu_Muisti(platform::asContainer(Pic_Työkalut)),
      Pic_Työkalu_Nasta(platform::asContainer(Pic_Työkalut)),
      Pic_Työkalu_Exit(platform::asContainer(Pic_Työkalut)),
      btnMuistilappu(platform::asContainer(Picture1)),
      TXMuistilappu(platform::asContainer(Picture1)),
      Pic_Rec_Exit(platform::asContainer(Pic_Rec)),
      Pic_Rec_Play(platform::asContainer(Pic_Rec)),
      Pic_Rec_Stop(platform::asContainer(Pic_Rec)),
      Pic_Rec_Rec(platform::asContainer(Pic_Rec)),
      Pic_Rec_OnOff(platform::asContainer(Pic_Rec)),
      TimerREC(*this),
      Btn_HaeIni(*this),
      TimerStart(*this),
      TimerEnable(*this),
      TimerTooltip(*this) {
  // The design has to come before the wiring: Kytke_nappi copies the names given here, and the
  // loop over TX needs its three elements to exist.
  Suunnittele();
  Kytke_tapahtumat();
}

FrmMain::~FrmMain() = default;

// ZOrder(1) sends a control to the very back, so the one sent last ends up lowest. From the bottom
// up the result is FormiTausta, ImageOdotus and then the given control; another order of the calls
// would change that.
void FrmMain::Taakse(platform::Control& kuva) {
  kuva.ZOrder(1);
  ImageOdotus.ZOrder(1);
  FormiTausta.ZOrder(1);
}

// Sets names first, then the form, then the places and starting states of the controls, and the
// stacking order of the large areas last. All measures are twips within a window of 12000 x 9000.
void FrmMain::Suunnittele() {
  // The names are working data, not labels: Aseta_napin_tila finds a button by its name and
  // refuses an empty one, so a button wired with Kytke_nappi needs its name before that. Control
  // arrays get theirs where their elements are made.
  const std::pair<platform::Control*, const char*> nimet[] = {
      {&Tausta, "Tausta"}, {&FormiTausta, "FormiTausta"}, {&LbL_Otsikko, "LbL_Otsikko"},
      {&Pic_KokoNuoli, "Pic_KokoNuoli"}, {&Pic_Maximize, "Pic_Maximize"}, {&Pic_Minimize, "Pic_Minimize"},
      {&Pic_Info, "Pic_Info"}, {&Pic_Poistu, "Pic_Poistu"}, {&Pic_Nappi1, "Pic_Nappi1"},
      {&Pic_Nappi2, "Pic_Nappi2"}, {&Pic_Nappi5, "Pic_Nappi5"}, {&Pic_Nappi8, "Pic_Nappi8"},
      {&Pic_NaviB_Ylös, "Pic_NaviB_Ylös"}, {&Pic_NaviB_Alas, "Pic_NaviB_Alas"},
      {&Pic_NaviB_Vasen, "Pic_NaviB_Vasen"}, {&Pic_NaviB_Oikea, "Pic_NaviB_Oikea"},
      {&Pic_NaviB_Keski, "Pic_NaviB_Keski"}, {&Pic_Tab1, "Pic_Tab1"}, {&Pic_Tab2, "Pic_Tab2"},
      {&Pic_Tab3, "Pic_Tab3"}, {&Pic_Scrolli, "Pic_Scrolli"}, {&Pic_Scrolli_Palkki, "Pic_Scrolli_Palkki"},
      {&Pic_Scrolli_ylös, "Pic_Scrolli_ylös"}, {&Pic_Scrolli_alas, "Pic_Scrolli_alas"},
      {&Picture1, "Picture1"}, {&lblVäritys, "lblVäritys"}, {&PicSisällysluettelo, "PicSisällysluettelo"},
      {&PicSis, "PicSis"}, {&ImageSisällys, "ImageSisällys"}, {&ImageOdotus, "ImageOdotus"},
      {&TempPicture, "TempPicture"}, {&Pic_Rec, "Pic_Rec"}, {&Pic_Työkalut, "Pic_Työkalut"},
      {&Pic_Rec_Exit, "Pic_Rec_Exit"}, {&Pic_Rec_Play, "Pic_Rec_Play"}, {&Pic_Rec_Stop, "Pic_Rec_Stop"},
      {&Pic_Rec_Rec, "Pic_Rec_Rec"}, {&Pic_Rec_OnOff, "Pic_Rec_OnOff"}};
  // Many names contain ä or ö, so they have to be read as UTF-8 to match the names used in
  // lookups.
  for (const auto& [kontrolli, nimi] : nimet) kontrolli->setName(QString::fromUtf8(nimi));
  // Without a border the window has no title bar or sizing edges from the system; the title label,
  // the corner arrow and the small buttons placed below stand in their place.
  setBorderStyle(0);
  setKeyPreview(true);
  setShowInTaskbar(true);
  // Whenever the reader is the active window its reading keys work: the
  // text of the tab shown has the keyboard.
  setKeyboardHolder([this]() -> platform::Control* { return &Nykyinen_TX(); });
  // Tausta and FormiTausta get this same size, so the places of the controls on Tausta are also
  // places in the window.
  Move(0, 0, 12000, 9000);
  Tausta.Move(0, 0, 12000, 9000);
  Tausta.setBorderStyle(0);
  Tausta.setAutoRedraw(true);
  Läpinäkyvä(FormiTausta, 0, 0, 12000, 9000);
  // The size reference lies under the window's pictures, as a label does
  // (the cover image too): the background's buttons take the mouse.
  FormiTausta.ZOrder(1);
  if (QWidget* w = FormiTausta.widget()) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The buttons' tips show also while the navigation window, which the
  // reader owns, is the active window: one program, one set of tips.
  if (QWidget* w = widget()) w->setAttribute(Qt::WA_AlwaysShowToolTips);
  Läpinäkyvä(LbL_Otsikko, 3240, 120, 7515, 345);
  LbL_Otsikko.setAlignment(2);
  LbL_Otsikko.setFontBold(true);
  Läpinäkyvä(Pic_KokoNuoli, 11640, 8640, 375, 375);
  Läpinäkyvä(Pic_Maximize, 10920, 120, 375, 375);
  Läpinäkyvä(Pic_Minimize, 10560, 120, 375, 375);
  Läpinäkyvä(Pic_Info, 10200, 120, 375, 375);
  Läpinäkyvä(Pic_Poistu, 11280, 120, 375, 375);
  // The four buttons stand 1080 twips apart, 975 of width and a gap of 105, and their order from
  // the left is 1, 8, 2, 5.
  Läpinäkyvä(Pic_Nappi1, 2880, 7920, 975, 855);
  Läpinäkyvä(Pic_Nappi8, 3960, 7920, 975, 855);
  Läpinäkyvä(Pic_Nappi2, 5040, 7920, 975, 855);
  Läpinäkyvä(Pic_Nappi5, 6120, 7920, 975, 855);
  // The left and right arrows stand 420 twips to either side of the upper and lower ones: 780 -
  // 420 = 360 and 780 + 420 = 1200. The middle button fills the space between the four.
  Läpinäkyvä(Pic_NaviB_Ylös, 780, 7560, 375, 375);
  Läpinäkyvä(Pic_NaviB_Alas, 780, 8475, 375, 375);
  Läpinäkyvä(Pic_NaviB_Vasen, 360, 8040, 375, 375);
  Läpinäkyvä(Pic_NaviB_Oikea, 1200, 8040, 375, 375);
  Läpinäkyvä(Pic_NaviB_Keski, 765, 8025, 375, 375);
  // A control array starts empty, so element 0 has to be added before it can be named or placed.
  // It stays hidden until it is needed.
  platform::PictureBox& paluu = Pic_Paluu.Add(0);
  paluu.setName(QStringLiteral("Pic_Paluu"));
  paluu.Move(1080, 120, 495, 495);
  paluu.setVisible(false);
  Läpinäkyvä(Pic_Tab1, 600, 420, 615, 495);
  Läpinäkyvä(Pic_Tab2, 1300, 420, 615, 495);
  Läpinäkyvä(Pic_Tab3, 2000, 420, 615, 495);

  Pic_Scrolli.Move(11325, 1125, 240, 6270);
  Pic_Scrolli.setBackColor(0xC0FFC0);
  Pic_Scrolli.setVisible(false);
  Pic_Scrolli.setAutoRedraw(true);
  Pic_Scrolli.setBorderStyle(0);
  // The place is counted from the top of Pic_Scrolli, which contains the bar, not from the window:
  // 240 here is 1125 + 240 = 1365 on the background.
  Pic_Scrolli_Palkki.Move(0, 240, 540, 540);
  Pic_Scrolli_Palkki.setBackColor(0xFFFFFF);
  Pic_Scrolli_Palkki.setAutoRedraw(true);
  Pic_Scrolli_Palkki.setBorderStyle(0);
  Läpinäkyvä(Pic_Scrolli_ylös, 11250, 750, 375, 375);
  Läpinäkyvä(Pic_Scrolli_alas, 11235, 7365, 375, 375);

  Picture1.Move(0, 0, 2415, 2055);
  Picture1.setVisible(false);
  Picture1.setBorderStyle(0);
  // One text pane for each of the three tabs. The first is added and the other two are loaded, and
  // all share the name TX, so the index is what tells them apart. The loop in Kytke_tapahtumat
  // uses the same count and has to follow any change here.
  for (int i = 0; i < 3; ++i) {
    platform::RichTextControl& tx = i == 0 ? TX.Add(0) : TX.Load(i);
    tx.setName(QStringLiteral("TX"));
    tx.Move(0, 200, 10000, 6000);
    tx.setEditMode(2);
    // The pane shows its section as pages: the last one scrolls as far as
    // a page reaches, so a target on it can stand at the top.
    tx.setWholePages(true);
    // The panes lie on top of each other in the same place, so just one of them may be visible at
    // a time.
    tx.setVisible(i == 0);
  }
  lblVäritys.setBackStyle(0);
  lblVäritys.setVisible(false);

  PicSisällysluettelo.Move(0, 0, 4335, 3495);
  PicSisällysluettelo.setVisible(false);
  PicSisällysluettelo.setBorderStyle(0);
  PicSis.setVisible(false);
  PicSis.setAutoRedraw(true);
  PicSis.setBorderStyle(0);
  ImageSisällys.setStretch(true);
  ImageNappi.Add(0).Move(0, 0, 375, 375);
  ImageNappi(0).setName(QStringLiteral("ImageNappi"));
  ImageOdotus.setStretch(true);
  ImageOdotus.setVisible(false);
  // Sent back after FormiTausta, so for now it lies below it; Taakse puts the two the other way
  // round.
  ImageOdotus.ZOrder(1);
  TempPicture.setVisible(false);
  TempPicture.setAutoRedraw(true);
  // The recording buttons are placed relative to this panel, so they move with it when it is
  // dragged and are hidden with it.
  Pic_Rec.Move(7000, 5000, 2655, 1095);
  Pic_Rec.setVisible(false);
  Läpinäkyvä(Pic_Rec_Exit, 2280, 60, 315, 315);
  Läpinäkyvä(Pic_Rec_Play, 120, 480, 495, 495);
  Läpinäkyvä(Pic_Rec_Stop, 660, 480, 495, 495);
  Läpinäkyvä(Pic_Rec_Rec, 1200, 480, 495, 495);
  Läpinäkyvä(Pic_Rec_OnOff, 1860, 480, 495, 495);
  // The interval is in milliseconds, so the timer ticks about ten times a second once recording
  // code enables it.
  TimerREC.setInterval(100);
  TimerREC.setEnabled(false);
  lblVäritys.Move(0, -120, 2655, 1095);
  Suunnittele_työkalut();
  Suunnittele_muistilaput();

  platform::CommandButton& hae = Btn_HaeIni.Add(0);
  hae.setName(QStringLiteral("Btn_HaeIni"));
  hae.setCaption(QStringLiteral("Hae INI"));
  hae.setVisible(false);
  platform::CommandButton& hae2 = Btn_HaeIni.Load(1);
  hae2.setName(QStringLiteral("Btn_HaeIni"));
  hae2.setCaption(QStringLiteral("Hae INI2"));
  hae2.setVisible(false);

  // The three timers get their intervals here but stay off, so that nothing runs until the code
  // that needs one enables it.
  TimerStart.setInterval(100);
  TimerStart.setEnabled(false);
  TimerEnable.setInterval(300);
  TimerEnable.setEnabled(false);
  TimerTooltip.setInterval(2000);
  TimerTooltip.setEnabled(false);

  // The background lies over the page container and the contents page,
  // which show through its reading-area hole (the container is wider than
  // the hole); the panels float over the background.
  Tausta.ZOrder(0);
  // The last control brought to the front is the topmost: the tool panel lies over the recording
  // panel, and both lie over Tausta.
  Pic_Rec.ZOrder(0);
  Pic_Työkalut.ZOrder(0);
}

// Gives a button its two usual events: a press with the left button shows state 1, and the release
// goes to the given method. The release is passed on for any mouse button and any point, so that
// method has to check both itself.
void FrmMain::Kytke_nappi(platform::Label& nappi, void (FrmMain::*toiminto)(int, int, float, float)) {
  // The name is copied into the press handler, so a name set later would not be noticed; the
  // button must be named before it is wired.
  const QString nimi = nappi.Name();
  nappi.MouseDown = [this, nimi](int Button, int, float, float) {
    if (Button == 1) Aseta_napin_tila(nimi, 1, 0, 0);
  };
  nappi.MouseUp = [this, toiminto](int Button, int Shift, float X, float Y) { (this->*toiminto)(Button, Shift, X, Y); };
}

// Each event holds one handler, and assigning another replaces it, so a control must not be wired
// twice. The handlers capture this, which works because the controls are members of the form.
void FrmMain::Kytke_tapahtumat() {
  TimerStart.Timer = [this] { TimerStart_Timer(); };
  TimerEnable.Timer = [this] { TimerEnable_Timer(); };
  TimerTooltip.Timer = [this] { TimerTooltip_Timer(); };
  Btn_HaeIni.Click = [this](int Index) { Btn_HaeIni_Click(Index); };
  Btn_HaeIni.MouseDown = [this](int i, int B, int S, float X, float Y) { Btn_HaeIni_MouseDown(i, B, S, X, Y); };
  Btn_HaeIni.MouseMove = [this](int i, int B, int S, float X, float Y) { Btn_HaeIni_MouseMove(i, B, S, X, Y); };
  Btn_HaeIni.MouseUp = [this](int i, int B, int S, float X, float Y) { Btn_HaeIni_MouseUp(i, B, S, X, Y); };

  ImageNappi.Click = [this](int Index) { ImageNappi_Click(Index); };
  ImageNappi.MouseMove = [this](int Index, int Button, int Shift, float X, float Y) {
    ImageNappi_MouseMove(Index, Button, Shift, X, Y);
  };
  // Moving over the bare contents picture or the background gives the default pointer back, in
  // case a control the mouse has just left had changed it.
  ImageSisällys.MouseMove = [](int, int, float, float) { platform::setMousePointer(0); };
  Tausta.MouseMove = [](int, int, float, float) { platform::setMousePointer(0); };

  LbL_Otsikko.MouseDown = [this](int B, int S, float X, float Y) { LbL_Otsikko_MouseDown(B, S, X, Y); };
  LbL_Otsikko.MouseMove = [this](int B, int S, float X, float Y) { LbL_Otsikko_MouseMove(B, S, X, Y); };
  LbL_Otsikko.MouseUp = [this](int B, int S, float X, float Y) { LbL_Otsikko_MouseUp(B, S, X, Y); };
  LbL_Otsikko.DblClick = [this] { LbL_Otsikko_DblClick(); };
  Pic_KokoNuoli.MouseDown = [this](int B, int S, float X, float Y) { Pic_KokoNuoli_MouseDown(B, S, X, Y); };
  Pic_KokoNuoli.MouseMove = [this](int B, int S, float X, float Y) { Pic_KokoNuoli_MouseMove(B, S, X, Y); };
  Pic_KokoNuoli.MouseUp = [this](int B, int S, float X, float Y) { Pic_KokoNuoli_MouseUp(B, S, X, Y); };
  Pic_Maximize.MouseDown = [this](int B, int S, float X, float Y) { Pic_Maximize_MouseDown(B, S, X, Y); };
  Pic_Maximize.MouseUp = [this](int B, int S, float X, float Y) { Pic_Maximize_MouseUp(B, S, X, Y); };
  Pic_Minimize.MouseDown = [this](int B, int S, float X, float Y) { Pic_Minimize_MouseDown(B, S, X, Y); };
  Pic_Minimize.MouseUp = [this](int B, int S, float X, float Y) { Pic_Minimize_MouseUp(B, S, X, Y); };

  platform::Label* välilehdet[] = {&Pic_Tab1, &Pic_Tab2, &Pic_Tab3};
  // The tabs are numbered from 1 and the array from 0, so n = 3 reaches Pic_Tab3 at index 2. The
  // number is captured by value, because the loop variable is gone by the time an event comes.
  for (int n = 1; n <= 3; ++n) {
    välilehdet[n - 1]->MouseMove = [this, n](int, int, float, float) { Pic_Tab_MouseMove(n); };
    välilehdet[n - 1]->MouseUp = [this, n](int Button, int, float X, float Y) { Pic_Tab_MouseUp(n, Button, X, Y); };
  }

  Pic_Scrolli_alas.MouseDown = [this](int B, int S, float X, float Y) { Pic_Scrolli_alas_MouseDown(B, S, X, Y); };
  Pic_Scrolli_alas.MouseUp = [this](int B, int S, float X, float Y) { Pic_Scrolli_alas_MouseUp(B, S, X, Y); };
  Pic_Scrolli_ylös.MouseDown = [this](int B, int S, float X, float Y) { Pic_Scrolli_Ylös_MouseDown(B, S, X, Y); };
  Pic_Scrolli_ylös.MouseUp = [this](int B, int S, float X, float Y) { Pic_Scrolli_Ylös_MouseUp(B, S, X, Y); };
  Pic_Scrolli.MouseDown = [this](int B, int S, float X, float Y) { Pic_Scrolli_MouseDown(B, S, X, Y); };
  // The move and the release on the track scroll nothing themselves. They leave the rounded height
  // and a flag in members, where other code of the form can read them while the button is held.
  Pic_Scrolli.MouseMove = [this](int, int, float, float Y) { Hiiren_y = static_cast<std::int32_t>(std::lround(Y)); };
  Pic_Scrolli.MouseUp = [this](int, int, float, float) { Painike_vapautettu = true; };
  Pic_Scrolli_Palkki.MouseDown = [this](int B, int S, float X, float Y) { Pic_Scrolli_Palkki_MouseDown(B, S, X, Y); };
  Pic_Scrolli_Palkki.MouseMove = [this](int B, int S, float X, float Y) { Pic_Scrolli_Palkki_MouseMove(B, S, X, Y); };
  Pic_Scrolli_Palkki.MouseUp = [this](int B, int S, float X, float Y) { Pic_Scrolli_Palkki_MouseUp(B, S, X, Y); };
  for (int i = 0; i < 3; ++i) {
    platform::RichTextControl& tx = TX(i);
    tx.VScroll = [this, i] { TX_VScroll(i); };
    tx.LinkClick = [this, i](int FieldId, int Kind, const QString& Data) { TX_LinkClick(i, FieldId, Kind, Data); };
    tx.FieldHover = [this, i](int FieldId, int& Pointer) { TX_FieldHover(i, FieldId, Pointer); };
    // The key goes on by reference, so whatever the handler changes in it is seen by the control,
    // just like the pointer in FieldHover.
    tx.KeyDown = [this, i](int& KeyCode, int Shift) { TX_KeyDown(i, KeyCode, Shift); };
    tx.KeyUp = [this, i](int& KeyCode, int Shift) { TX_KeyUp(i, KeyCode, Shift); };
    tx.MouseDown = [this, i](int B, int S, float X, float Y) { TX_MouseDown(i, B, S, X, Y); };
    tx.MouseMove = [this, i](int B, int S, float X, float Y) { TX_MouseMove(i, B, S, X, Y); };
    tx.MouseUp = [this, i](int B, int S, float X, float Y) { TX_MouseUp(i, B, S, X, Y); };
    tx.DragDrop = [this, i](platform::Control& Source, float X, float Y) { TX_DragDrop(i, Source, X, Y); };
  }

  Kytke_nappi(Pic_Nappi1, &FrmMain::Pic_Nappi1_MouseUp);
  Kytke_nappi(Pic_Nappi8, &FrmMain::Pic_Nappi8_MouseUp);
  Kytke_nappi(Pic_Rec_Stop, &FrmMain::Pic_Rec_Stop_MouseUp);
  Kytke_nappi(Pic_Rec_Play, &FrmMain::Pic_Rec_Play_MouseUp);
  Kytke_nappi(Pic_Rec_Exit, &FrmMain::Pic_Rec_Exit_MouseUp);
  // Not wired with Kytke_nappi, because the look of the press depends on the moment: state 2 while
  // a recording runs and state 1 otherwise.
  Pic_Rec_Rec.MouseDown = [this](int Button, int, float, float) {
    if (Button == 1) Aseta_napin_tila(Pic_Rec_Rec.Name(), Nauhoitus_käynnissä ? 2 : 1, 0, 0);
  };
  Pic_Rec_Rec.MouseUp = [this](int B, int S, float X, float Y) { Pic_Rec_Rec_MouseUp(B, S, X, Y); };
  Pic_Rec_OnOff.MouseDown = [this](int B, int S, float X, float Y) { Pic_Rec_OnOff_MouseDown(B, S, X, Y); };
  Pic_Rec_OnOff.MouseUp = [this](int B, int S, float X, float Y) { Pic_Rec_OnOff_MouseUp(B, S, X, Y); };
  Pic_Rec.MouseDown = [this](int B, int S, float X, float Y) { Pic_Rec_MouseDown(B, S, X, Y); };
  Pic_Rec.MouseMove = [this](int B, int S, float X, float Y) { Pic_Rec_MouseMove(B, S, X, Y); };
  Pic_Rec.MouseUp = [this](int, int, float, float) {
    // Clearing both grab values ends the drag of the panel; with them left set, a later move could
    // go on with it.
    Raahaus_x = Raahaus_y = 0;
    // The notes are shown again after the panel has been released, except in tool state 2.
    if (Lukijan_tila::Työkalutila != 2) Näytä_muistilaput();
  };
  TimerREC.Timer = [this] { TimerREC_Timer(); };
  Kytke_työkalut();
  Kytke_muistilaput();
  lblVäritys.MouseDown = [this](int B, int S, float X, float Y) { lblVäritys_MouseDown(B, S, X, Y); };
  lblVäritys.MouseMove = [this](int B, int S, float X, float Y) { lblVäritys_MouseMove(B, S, X, Y); };
  lblVäritys.MouseUp = [this](int B, int S, float X, float Y) { lblVäritys_MouseUp(B, S, X, Y); };
  Kytke_nappi(Pic_Nappi2, &FrmMain::Pic_Nappi2_MouseUp);
  Kytke_nappi(Pic_Nappi5, &FrmMain::Pic_Nappi5_MouseUp);
  Kytke_nappi(Pic_NaviB_Ylös, &FrmMain::Pic_NaviB_Ylös_MouseUp);
  Kytke_nappi(Pic_NaviB_Alas, &FrmMain::Pic_NaviB_Alas_MouseUp);
  Kytke_nappi(Pic_NaviB_Vasen, &FrmMain::Pic_NaviB_Vasen_MouseUp);
  Kytke_nappi(Pic_NaviB_Oikea, &FrmMain::Pic_NaviB_Oikea_MouseUp);
  Kytke_nappi(Pic_NaviB_Keski, &FrmMain::Pic_NaviB_Keski_MouseUp);
  Kytke_nappi(Pic_Info, &FrmMain::Pic_Info_MouseUp);
  // The exit button takes any mouse button.
  Pic_Poistu.MouseDown = [this](int, int, float, float) { Aseta_napin_tila(Pic_Poistu.Name(), 1, 0, 0); };
  Pic_Poistu.MouseUp = [this](int B, int S, float X, float Y) { Pic_Poistu_MouseUp(B, S, X, Y); };
  // The return button skips Aseta_napin_tila: the press hides the pressed element and writes state
  // 1 straight into Napin_tilat, and the release writes 2. The skin is not asked to draw anything,
  // so the map is what tells of the press.
  Pic_Paluu.MouseDown = [this](int Index, int, int, float, float) {
    Pic_Paluu(Index).setVisible(false);
    Napin_tilat[QStringLiteral("Pic_Paluu")] = 1;
  };
  Pic_Paluu.MouseUp = [this](int, int, int, float, float) { Napin_tilat[QStringLiteral("Pic_Paluu")] = 2; };
}

// Passes the request to the skin and returns its answer. The skin looks the button up by name and
// reports the window it belongs to; the state is recorded in Napin_tilat only when that is this
// form, so the map never gets buttons of other windows from here. An empty name returns false
// before the skin is asked.
bool FrmMain::Aseta_napin_tila(const QString& nimi, int tila, double X, double Y) {
  if (nimi.isEmpty()) return false;
  platform::Form* ikkuna = nullptr;
  // The coordinates are rounded to the nearest whole number rather than cut, so 10.6 becomes 11.
  const bool osuu = SkinModule1::Aseta_napin_tila(ikkuna, nimi, tila, static_cast<std::int32_t>(std::lround(X)),
                                                  static_cast<std::int32_t>(std::lround(Y)));
  if (ikkuna == this) Napin_tilat[nimi] = tila;
  return osuu;
}

// The number of the current tab is used directly as the index, so it has to stay between 0 and 2.
// The keyboard holder set in Suunnittele calls this each time it is asked, so the keyboard follows
// a change of tab without new wiring.
platform::RichTextControl& FrmMain::Nykyinen_TX() { return TX(Module1::Nykyinen_välilehti); }

bool FrmMain::Näyttää_pykälää() const {
  const VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  // Both fields have to be 0: a tab whose Sisällys is -1, or whose Tyhjä is set, does not count as
  // showing a section.
  return v.Sisällys == 0 && v.Tyhjä == 0;
}

}  // namespace tarmelo
