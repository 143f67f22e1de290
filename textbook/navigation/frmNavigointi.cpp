/*
 * Builds the navigation window, a skinned face with five page buttons over stacked trees, and
 * handles its paging, dragging, menu and closing. A button's release goes through Valitse_sivu,
 * which asks the skin whether it counts, repaints the buttons and has Module1 change the page. The
 * constructor publishes the trees to the book model and the services, and the destructor withdraws
 * them. Control names are working data: the skin finds and paints buttons by them, and
 * Valittu_navinappi remembers the chosen button by its name.
 */
#include "textbook/navigation/frmNavigointi.h"

#include <QPainter>

#include "platform/forms/keycodes.h"
#include "platform/forms/mousepointers.h"
#include "platform/runtime/mousepointer.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_kokoelma.h"
#include "textbook/navigation/Muistilappupuu.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/reader/basTiedot_omistaja.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/basRES.h"
#include "textbook/startup/Dialogin_osat.h"
#include "textbook/startup/basMessage.h"
#include "textbook/skin/SkinModule1_lataus.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"

#include <cmath>

namespace Navigointi {
// This state belongs to the namespace and not to the window, so it outlives an unload; without the
// reset one test's Escape state or expanded notes would reach the next.
void Nollaa() {
  MuistilappuMuuttunut = Hakupyyntö = NaviSkaalausKäynnissä = NaviUudelleenskaalaus = false;
  Hakupykälä.clear();
  Escape_tila = 0;
  Muistilapun_indeksi = 0;
  Navigointipuut::ML_expanded.clear();
}
}  // namespace Navigointi

namespace {

// The node pictures; the skin has none of its own for them.
QImage Solmukuva(QColor väri) {
  // A new QImage has undefined pixels, so it is cleared before painting. With the one-pixel
  // outline the rectangle covers x 2 to 13 and y 3 to 13, leaving a clear margin in the 16 by 16
  // picture.
  QImage kuva(16, 16, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setPen(Qt::black);
  p.setBrush(väri);
  p.drawRect(2, 3, 11, 10);
  return kuva;
}

}  // namespace

// The controls take Pic_TabLoota as their container, so the class must declare it before them:
// members are initialised in the order of declaration, whatever order this list has.
frmNavigointi::frmNavigointi()
    : Form(QStringLiteral("frmNavigointi")),
      Pic_TabLoota(*this),
      Pic_Tab_Nappi1(Pic_TabLoota),
      Pic_Tab_Nappi2(Pic_TabLoota),
      Pic_Tab_Nappi3(Pic_TabLoota),
      Pic_Tab_Nappi4(Pic_TabLoota),
      Pic_Tab_Nappi5(Pic_TabLoota),
      Lbl_Tab_Otsikko(Pic_TabLoota),
      Pic_Tab_Menu(Pic_TabLoota),
      Pic_Tab_Exit(Pic_TabLoota),
      Pic_Tab_Koko(Pic_TabLoota),
      TV_sisällys(Pic_TabLoota),
      TV_etsi(Pic_TabLoota),
      TV_omakokoelma(Pic_TabLoota),
      TV_muistilaput(Pic_TabLoota),
      TV_historia(Pic_TabLoota),
      TB_Etsi(Pic_TabLoota),
      Btn_Etsi(Pic_TabLoota),
      Pic_Tab_Kirjainkoko(static_cast<platform::Visual&>(Pic_TabLoota)),
      Pic_Tab_VainKokoSanat(static_cast<platform::Visual&>(Pic_TabLoota)),
      Pic_Tab_MistäHaetaan1(static_cast<platform::Visual&>(Pic_TabLoota)),
      Pic_Tab_MistäHaetaan2(static_cast<platform::Visual&>(Pic_TabLoota)),
      lblSamaKirjainkoko(Pic_TabLoota),
      lblKokonaisetSanat(Pic_TabLoota),
      lblKokoKirjasta(Pic_TabLoota),
      lblVainTästäPykälästä(Pic_TabLoota),
      ProgressBAR(Pic_TabLoota) {
  // The controls get their names and places first, before the Kytke methods attach behaviour to
  // them. The trees are published after that, so no outside caller reaches a window that is half
  // wired.
  Luo_ohjaimet();
  Kytke_sivut();
  Kytke_sisällys();
  Kytke_haku();
  Kytke_kokoelma();
  Kytke_muistilaput();
  Kytke_historia();
  Kytke_koko();
  Kytke_valikot(Valikot::frm());
  // These are addresses of members, valid only as long as this window. The first group runs
  // contents, search, history, collection, notes, which is not the order of the buttons.
  Kirjan_puut::Nykyiset = Kirjan_puut::Puut{&Sisällys, &Etsi, &Historia, &Kokoelma, &Muistilaput};
  Navigointipuut::Nykyiset = Navigointipuut::Puut{&Sisällys, &Kokoelma, &Muistilaput};
}

// The popup menus outlive the window, so it detaches from them first. The published trees are
// cleared only if they are still this window's own; a window loaded later may have put its trees
// there.
frmNavigointi::~frmNavigointi() {
  Irrota_valikot();
  if (Kirjan_puut::Nykyiset.Sisällys == &Sisällys) Kirjan_puut::Nykyiset = {};
  if (Navigointipuut::Nykyiset.Sisällys == &Sisällys) Navigointipuut::Nykyiset = {};
}

void frmNavigointi::Luo_ohjaimet() {
  setCaption(QStringLiteral("Navigointi"));
  setBorderStyle(0);
  setShowInTaskbar(false);
  // The form sees keys before the focused control does, which Form_KeyDown and Form_KeyUp need to
  // follow Escape while a tree or the search box has the focus.
  setKeyPreview(true);
  // Whenever the window is active its page takes the keys: the tree shown,
  // or on the search page the search box.
  setKeyboardHolder([this]() -> platform::Control* {
    // The box is asked first because the search page can show its result tree as well, and the
    // loop below would then pick the tree.
    if (TB_Etsi.Visible()) return &TB_Etsi;
    for (platform::TreeView* puu : {&TV_sisällys, &TV_etsi, &TV_omakokoelma, &TV_muistilaput, &TV_historia})
      if (puu->Visible()) return puu;
    return nullptr;
  });
  // Positions in this method are in twips: at 15 to the pixel the window is 431 by 269 pixels.
  Move(0, 0, 6465, 4035);
  // Only its grip sizes it: the desktop's resize or maximise would leave
  // the face as it was in a larger window over the reader.
  keepOwnSize();
  Pic_TabLoota.Move(0, 0, 6450, 4065);
  Pic_TabLoota.setBackColor(0x008080FF);
  // What is painted is kept in the control's own picture, so a button's painted state survives a
  // repaint of the window.
  Pic_TabLoota.setAutoRedraw(true);
  Pic_TabLoota.setVisible(false);
  const struct {
    platform::Label* nappi;
    const char16_t* nimi;
  } napit[] = {{&Pic_Tab_Nappi1, u"Pic_Tab_Nappi1"},
               {&Pic_Tab_Nappi2, u"Pic_Tab_Nappi2"},
               {&Pic_Tab_Nappi3, u"Pic_Tab_Nappi3"},
               {&Pic_Tab_Nappi4, u"Pic_Tab_Nappi4"},
               {&Pic_Tab_Nappi5, u"Pic_Tab_Nappi5"}};
  // The buttons are 495 high and 600 apart, so they run from 600 down to 3495 with gaps of 105
  // between them.
  int y = 600;
  for (const auto& n : napit) {
    n.nappi->setName(QString::fromUtf16(n.nimi));
    // A transparent label lets the face picture show through; the visible button is part of the
    // skin and the label just catches the mouse.
    n.nappi->setBackStyle(0);
    n.nappi->Move(120, y, 615, 495);
    y += 600;
  }
  Pic_TabLoota.setName(QStringLiteral("Pic_TabLoota"));
  Lbl_Tab_Otsikko.setName(QStringLiteral("Lbl_Tab_Otsikko"));
  Lbl_Tab_Otsikko.setBackStyle(0);
  Lbl_Tab_Otsikko.setAlignment(1);
  Lbl_Tab_Otsikko.setFontName(QStringLiteral("Tahoma"));
  Lbl_Tab_Otsikko.setFontSize(12);
  Lbl_Tab_Otsikko.setFontBold(true);
  Lbl_Tab_Otsikko.Move(1260, 105, 2235, 315);
  Pic_Tab_Menu.setName(QStringLiteral("Pic_Tab_Menu"));
  Pic_Tab_Menu.setBackStyle(0);
  Pic_Tab_Menu.Move(3360, 120, 255, 255);
  Pic_Tab_Exit.setName(QStringLiteral("Pic_Tab_Exit"));
  Pic_Tab_Exit.setBackStyle(0);
  Pic_Tab_Exit.Move(6240, 0, 255, 255);
  Pic_Tab_Koko.setName(QStringLiteral("Pic_Tab_Koko"));
  Pic_Tab_Koko.setBackStyle(0);
  Pic_Tab_Koko.Move(6195, 3765, 255, 255);
  const struct {
    platform::TreeView* puu;
    const char16_t* nimi;
  } puut[] = {{&TV_sisällys, u"TV_sisällys"},
              {&TV_etsi, u"TV_etsi"},
              {&TV_omakokoelma, u"TV_omakokoelma"},
              {&TV_muistilaput, u"TV_muistilaput"},
              {&TV_historia, u"TV_historia"}};
  // The trees are stacked in the same rectangle, and the page shown is decided by which one is
  // visible.
  for (const auto& p : puut) {
    p.puu->setName(QString::fromUtf16(p.nimi));
    p.puu->Move(840, 600, 5415, 3180);
  }
  // The search tree starts lower to leave room for the box, which ends at 885, and is narrower to
  // leave the options their column from 4440. Its bottom, 960 + 2820 = 3780, matches the other
  // trees.
  TV_etsi.Move(840, 960, 3495, 2820);
  TV_etsi.setVisible(false);
  TB_Etsi.setName(QStringLiteral("TB_Etsi"));
  TB_Etsi.setFontName(QStringLiteral("Tahoma"));
  TB_Etsi.setFontSize(8.25);
  TB_Etsi.setMaxLength(40);
  TB_Etsi.Move(840, 600, 3495, 285);
  Btn_Etsi.setName(QStringLiteral("Btn_Etsi"));
  Btn_Etsi.setVisible(false);
  const struct {
    platform::PictureBox* laatikko;
    platform::Label* nimiö;
    const char16_t* nimi;
    const char16_t* teksti;
  } valinnat[] = {{&Pic_Tab_MistäHaetaan1, &lblVainTästäPykälästä, u"Pic_Tab_MistäHaetaan1", u"Vain tästä pykälästä"},
                  {&Pic_Tab_MistäHaetaan2, &lblKokoKirjasta, u"Pic_Tab_MistäHaetaan2", u"Koko kirjasta"},
                  {&Pic_Tab_Kirjainkoko, &lblSamaKirjainkoko, u"Pic_Tab_Kirjainkoko", u"Sama kirjainkoko"},
                  {&Pic_Tab_VainKokoSanat, &lblKokonaisetSanat, u"Pic_Tab_VainKokoSanat", u"Vain kokonaiset sanat"}};
  // The four options stand at 1000, 1360, 1720 and 2080, each tick box with its label beside it.
  y = 1000;
  for (const auto& v : valinnat) {
    v.laatikko->setName(QString::fromUtf16(v.nimi));
    // The Tag holds the option's state as text; Näytä_navigointi compares it with "valittu" to
    // restore the search scope.
    v.laatikko->setTag(QStringLiteral("ei valittu"));
    v.laatikko->Move(4440, y, 195, 195);
    v.nimiö->setCaption(QString::fromUtf16(v.teksti));
    v.nimiö->setBackStyle(0);
    v.nimiö->Move(4680, y, 1500, 255);
    y += 360;
  }
  lblSamaKirjainkoko.setName(QStringLiteral("lblSamaKirjainkoko"));
  lblKokonaisetSanat.setName(QStringLiteral("lblKokonaisetSanat"));
  lblKokoKirjasta.setName(QStringLiteral("lblKokoKirjasta"));
  lblVainTästäPykälästä.setName(QStringLiteral("lblVainTästäPykälästä"));
  ProgressBAR.setName(QStringLiteral("ProgressBAR"));
  ProgressBAR.setVisible(false);
  const struct {
    const char16_t* avain;
    QColor väri;
  } kuvat[] = {{u"salama", Qt::yellow},
               {u"info", Qt::blue},
               {u"question", Qt::white},
               {u"exclamation", Qt::darkYellow},
               {u"critical", Qt::red},
               {u"kiinni", QColor(0xE0, 0xC0, 0x60)},
               {u"auki", QColor(0xF0, 0xE0, 0xA0)},
               {u"sivu", Qt::lightGray},
               {u"kuva", Qt::darkCyan},
               {u"sisällys", Qt::darkGreen},
               {u"lt", Qt::gray}};
  // Nodes refer to these pictures by key, so renaming a key here means changing the names given to
  // nodes as well.
  for (const auto& k : kuvat) ImageList_muistilaput.Add(Solmukuva(k.väri), QString::fromUtf16(k.avain));
}

// The search starts limited to the current section. All five trees share the one image list, so a
// picture key means the same in each.
void frmNavigointi::Form_Load() {
  Pic_Tab_MistäHaetaan1_Click();
  TV_etsi.setImageList(&ImageList_muistilaput);
  for (platform::TreeView* puu : {&TV_sisällys, &TV_historia, &TV_omakokoelma, &TV_muistilaput})
    puu->setImageList(TV_etsi.imageList());
}

void frmNavigointi::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != 27) return;
  // The low bit flips at each key-down and the value is negative while the key is held. From 0 a
  // press gives -127 and its release 1; the next press gives -128 and its release 0.
  const bool vaihdettu = !(Navigointi::Escape_tila & 1);
  Navigointi::Escape_tila = static_cast<std::int16_t>(vaihdettu ? -127 : -128);
}

void frmNavigointi::Form_KeyUp(int& KeyCode, int) {
  // Keeps the toggle bit and drops the rest, so the value is no longer negative once the key is
  // up.
  if (KeyCode == 27) Navigointi::Escape_tila = static_cast<std::int16_t>(Navigointi::Escape_tila & 1);
}

bool frmNavigointi::CapsLock() { return platform::capsLockOn(); }

void frmNavigointi::Avaa_navigointisivu() {
  using Vapautus = void (frmNavigointi::*)(int, int, float, float);
  // Navigointisivu counts the buttons from 1, and entry 0 repeats the first button for values out
  // of range. These are not the page numbers that Valitse_sivu passes on: the third button is 3
  // here but page 4 there.
  static constexpr Vapautus vapautukset[] = {
      &frmNavigointi::Pic_Tab_Nappi1_MouseUp, &frmNavigointi::Pic_Tab_Nappi1_MouseUp,
      &frmNavigointi::Pic_Tab_Nappi2_MouseUp, &frmNavigointi::Pic_Tab_Nappi3_MouseUp,
      &frmNavigointi::Pic_Tab_Nappi4_MouseUp, &frmNavigointi::Pic_Tab_Nappi5_MouseUp};
  // The range is checked before indexing, so a stray value such as 7 opens the first page. The
  // page is then opened by a simulated left release at 0, 0, which runs the same path as a real
  // click.
  const int sivu = Module1::Navigointisivu >= 1 && Module1::Navigointisivu <= 5 ? Module1::Navigointisivu : 0;
  (this->*vapautukset[sivu])(1, 0, 0, 0);
}

void frmNavigointi::Näytä_navigointi() {
  Show();
  // The reader's own window, kept above it: unowned, a click on the page
  // would send it behind the reader, with no taskbar entry to find it by.
  basTiedot::Aseta_omistaja(*this, true);
  // The flag is set before the page is opened, so code run by the page change already sees the
  // navigation as visible.
  basMessage::NavigointiNäkyvissä = true;
  Avaa_navigointisivu();
  // Both tags are read before either click, since a click may change them. The current section is
  // chosen when its box is ticked or when both tags are empty; otherwise the whole book is.
  const QString t1 = Pic_Tab_MistäHaetaan1.Tag(), t2 = Pic_Tab_MistäHaetaan2.Tag();
  if (t1 == u"valittu" || (t1.isEmpty() && t2.isEmpty()))
    Pic_Tab_MistäHaetaan1_Click();
  else
    Pic_Tab_MistäHaetaan2_Click();
}

// Runs the search through the same handlers as the user's clicks. The text and the scope must be
// set before Btn_Etsi_Click, which starts it.
void frmNavigointi::Etsi_komennosta(const QString& sanat, bool koko_kirjasta) {
  TB_Etsi.setText(sanat);
  if (koko_kirjasta)
    Pic_Tab_MistäHaetaan2_Click();
  else
    Pic_Tab_MistäHaetaan1_Click();
  Btn_Etsi_Click();
}

void frmNavigointi::Aseta_vihjetekstit() {
  // The numbers for the five page buttons are the ones Valitse_sivu uses for the title, so a
  // button's tip and its page's heading show the same text.
  const std::pair<platform::Label*, std::int16_t> vihjeet[] = {
      {&Pic_Tab_Nappi1, 1080}, {&Pic_Tab_Nappi2, 1082}, {&Pic_Tab_Nappi3, 1084}, {&Pic_Tab_Nappi4, 1086},
      {&Pic_Tab_Nappi5, 1088}, {&Pic_Tab_Exit, 1090},   {&Pic_Tab_Menu, 1092}};
  for (const auto& [nappi, teksti] : vihjeet) nappi->setToolTipText(basRES::Hae_teksti(teksti));
}

// State 1 is pressed and 2 is released. The answer for state 2 decides in the callers whether the
// release counts as a click, so it must not be ignored there.
bool frmNavigointi::Aseta_napin_tila(platform::Label& nappi, int tila, float X, float Y) {
  platform::Form* ikkuna = nullptr;
  return SkinModule1::Aseta_napin_tila(ikkuna, nappi.Name(), tila, static_cast<std::int32_t>(std::lround(X)),
                                       static_cast<std::int32_t>(std::lround(Y)));
}

// Paints a button known by name alone, without the release test of Aseta_napin_tila. A name that
// matches no control paints nothing.
void frmNavigointi::Piirrä_napin_tila(const QString& nimi, int tila) {
  if (platform::Control* nappi = SkinModule1::Etsi_kontrolli(*this, nimi, -1))
    SkinModule2::Piirrä_napin_tila(Pic_TabLoota, *nappi, static_cast<std::int16_t>(tila));
}

void frmNavigointi::Näytä_hakukentät(bool näytä) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &TB_Etsi, &Pic_Tab_Kirjainkoko, &Pic_Tab_VainKokoSanat, &Pic_Tab_MistäHaetaan1, &Pic_Tab_MistäHaetaan2,
           &lblSamaKirjainkoko, &lblKokonaisetSanat, &lblKokoKirjasta, &lblVainTästäPykälästä})
    c->setVisible(näytä);
  // The search button stays hidden even when the other search fields are shown; Etsi_komennosta
  // calls its click handler directly.
  Btn_Etsi.setVisible(false);
  // A running whole-book search keeps its bar over the box.
  if (näytä && ProgressBAR.Visible()) TB_Etsi.setVisible(false);
}

void frmNavigointi::Kytke_sivut() {

  const struct {
    platform::Label* nappi;
    void (frmNavigointi::*vapautus)(int, int, float, float);
  } napit[] = {{&Pic_Tab_Nappi1, &frmNavigointi::Pic_Tab_Nappi1_MouseUp},
               {&Pic_Tab_Nappi2, &frmNavigointi::Pic_Tab_Nappi2_MouseUp},
               {&Pic_Tab_Nappi3, &frmNavigointi::Pic_Tab_Nappi3_MouseUp},
               {&Pic_Tab_Nappi4, &frmNavigointi::Pic_Tab_Nappi4_MouseUp},
               {&Pic_Tab_Nappi5, &frmNavigointi::Pic_Tab_Nappi5_MouseUp}};
  for (const auto& n2 : napit) {
    // The pointer is copied out of the loop's entry because the handlers run long after the table
    // is gone; the label it points to is a member and remains.
    platform::Label* nappi = n2.nappi;
    nappi->MouseDown = [this, nappi](int Button, int, float, float) {
      if (Button == 1) Aseta_napin_tila(*nappi, 1, 0, 0);
    };
    nappi->MouseUp = [this, v = n2.vapautus](int Button, int Shift, float X, float Y) {
      (this->*v)(Button, Shift, X, Y);
    };
  }
  // These two share the pressed look with the page buttons but have their own release handlers, as
  // they change no page.
  for (platform::Label* nappi : {&Pic_Tab_Menu, &Pic_Tab_Exit})
    nappi->MouseDown = [this, nappi](int Button, int, float, float) {
      if (Button == 1) Aseta_napin_tila(*nappi, 1, 0, 0);
    };
  Pic_Tab_Menu.MouseUp = [this](int Button, int, float X, float Y) { Pic_Tab_Menu_MouseUp(Button, X, Y); };
  Pic_Tab_Exit.MouseUp = [this](int Button, int, float X, float Y) { Pic_Tab_Exit_MouseUp(Button, X, Y); };
  Kytke_raahaus(Lbl_Tab_Otsikko, true);
  Kytke_raahaus(Pic_TabLoota, false);
}

// Makes a page current when the left button's release counts. The new button is painted down, the
// previous one up, and the page changed before the new name is stored.
void frmNavigointi::Valitse_sivu(platform::Label& nappi, std::int16_t teksti, int sivu, int Button, float X, float Y) {
  if (Button != 1) return;
  if (Aseta_napin_tila(nappi, 2, X, Y)) {
    Lbl_Tab_Otsikko.setCaption(basRES::Hae_teksti(teksti));
    // Clicking the current page's button again must not leave it up: forgetting the name here
    // keeps the repaint of the previous button from undoing the pressed look given next.
    if (Valittu_navinappi == nappi.Name()) Valittu_navinappi.clear();
    Aseta_napin_tila(nappi, 1, 0, 0);
    if (!Valittu_navinappi.isEmpty()) Piirrä_napin_tila(Valittu_navinappi, 2);
    // The page must change before the keyboard is returned, because the keyboard holder picks its
    // control by what is visible.
    Module1::Vaihda_navigointisivu(sivu);
    Valittu_navinappi = nappi.Name();
    // The keys go to the page now shown (the page before took its tree,
    // or its search box, out of sight).
    returnKeyboard();
  } else if (Valittu_navinappi == nappi.Name()) {
    // A release that did not count changes no page, so the current page's button is painted down
    // again.
    Piirrä_napin_tila(nappi.Name(), 1);
  }
}

// The five handlers differ only in title and page number. From the first button to the fifth the
// pages are 0, 1, 4, 2 and 3, so a button's position must not be used as its page.
void frmNavigointi::Pic_Tab_Nappi1_MouseUp(int Button, int, float X, float Y) {
  Valitse_sivu(Pic_Tab_Nappi1, 1080, 0, Button, X, Y);
}
void frmNavigointi::Pic_Tab_Nappi2_MouseUp(int Button, int, float X, float Y) {
  Valitse_sivu(Pic_Tab_Nappi2, 1082, 1, Button, X, Y);
}
void frmNavigointi::Pic_Tab_Nappi3_MouseUp(int Button, int, float X, float Y) {
  Valitse_sivu(Pic_Tab_Nappi3, 1084, 4, Button, X, Y);
}
void frmNavigointi::Pic_Tab_Nappi4_MouseUp(int Button, int, float X, float Y) {
  Valitse_sivu(Pic_Tab_Nappi4, 1086, 2, Button, X, Y);
}
void frmNavigointi::Pic_Tab_Nappi5_MouseUp(int Button, int, float X, float Y) {
  Valitse_sivu(Pic_Tab_Nappi5, 1088, 3, Button, X, Y);
}

// The title drags with the move pointer and shows the grip; the background
// drags for any button with the default pointer.
void frmNavigointi::Kytke_raahaus(platform::Control& kahva, bool otsikko) {
  kahva.MouseDown = [this, otsikko](int Button, int, float X, float Y) {
    if (otsikko && Button != 1) return;
    // The grip point is where in the control the mouse went down; the move handler uses it to keep
    // that point under the cursor.
    TartuntaX = static_cast<std::int32_t>(std::nearbyint(X));
    TartuntaY = static_cast<std::int32_t>(std::nearbyint(Y));
    // A changed note has the page laid out again before the notes are hidden, so the order of
    // these calls matters.
    if (Navigointi::MuistilappuMuuttunut) Lukijaikkuna::Palvelut.Vaihda_sivu(false, true);
    Lukijan_toimet::Piilota_muistilaput();
    Lukijan_toimet::Vapauta_nasta();
  };
  kahva.MouseMove = [this, otsikko](int Button, int, float X, float Y) {
    platform::setMousePointer(otsikko ? platform::pointer::SizeAll : platform::pointer::Default);
    if (otsikko) Pic_Tab_Koko.setVisible(true);
    // Zero in either coordinate means that no drag is under way, which is how the release ends
    // one.
    if (Button != 1 || TartuntaX == 0 || TartuntaY == 0) return;
    // The grip is saved and put back because it is handed to Pidä_näytöllä, and the next move must
    // measure from the same point. X and Y are copied for the call too, so the handler's own
    // arguments stay unchanged.
    const std::int32_t x0 = TartuntaX, y0 = TartuntaY;
    double x = X, y = Y;
    Dialogin_osat::Pidä_näytöllä(*this, x, y, TartuntaX, TartuntaY);
    TartuntaX = x0;
    TartuntaY = y0;
    if (!otsikko) Refresh();
  };
  // Ends the drag for whichever button was released and shows the notes hidden at the press.
  kahva.MouseUp = [this, otsikko](int, int, float, float) {
    TartuntaX = TartuntaY = 0;
    if (otsikko) platform::setMousePointer(platform::pointer::Default);
    Lukijan_toimet::Näytä_muistilaput();
  };
}

void frmNavigointi::Pic_Tab_Menu_MouseUp(int Button, float X, float Y) {
  if (Button != 1) return;
  if (!Aseta_napin_tila(Pic_Tab_Menu, 2, X, Y)) return;
  frmMenu& m = Valikot::frm();
  // The menu button's Tag says which page's popup to open. It is compared in lower case, so
  // capitals do not matter, and a tag that matches none opens nothing.
  const QString tagi = Pic_Tab_Menu.Tag().toLower();
  if (tagi == u"oma kokoelma")
    Avaa_kokoelmavalikko();
  else if (tagi == u"etsi")
    Avaa_hakuvalikko();
  else if (tagi == u"sisällysluettelo")
    platform::PopupMenu(m.mnuPOPUP_Pykälät);
  else if (tagi == u"historia")
    Avaa_historiavalikko();
  else if (tagi == u"muistilaput")
    Avaa_muistilappuvalikko();
}

void frmNavigointi::Pic_Tab_Exit_MouseUp(int Button, float X, float Y) {
  if (Button != 1) return;
  // As with the other buttons, a release that the skin does not accept leaves the window open.
  if (!Aseta_napin_tila(Pic_Tab_Exit, 2, X, Y)) return;
  Sulje();
}

// The window is hidden, not unloaded, so its trees stay filled and published and Näytä_navigointi
// can bring it back. The flag is cleared before the reader repaints, so that the repaint finds the
// navigation closed.
void frmNavigointi::Sulje() {
  Hide();
  basMessage::NavigointiNäkyvissä = false;
  Lukijan_toimet::Päivitä_lukija();
}
