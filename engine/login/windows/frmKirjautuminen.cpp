// The login window's design, load, layout, painting, unload, timers and Esc.
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/Kuvanappi.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <optional>

namespace {

using platform::vb::LCase;

// The colours are in blue, green, red order, as in the &H form beside them: 0xFFC0C0 is a light
// blue, not a light red.
constexpr std::int32_t Taustaväri = 0xFFC0C0;     // &H00FFC0C0
constexpr std::int32_t Paneelin_väri = 0xC0C0FF;  // &H00C0C0FF
constexpr std::int32_t Kentän_väri = 0xC0FFFF;    // &H00C0FFFF
// A field that cannot be used is drawn grey, its label dimmed.
constexpr std::int32_t Estetyn_kentän_väri = 0xC0C0C0;
constexpr std::int32_t Estetyn_selitteen_väri = 0x606060;
constexpr std::int32_t Tummanharmaa = 0x404040;
constexpr std::int32_t Valkoinen = 0xFFFFFF;
// Sizes are in twips: at 15 to the pixel, 975 by 375 is 65 by 25 pixels.
constexpr double Napin_leveys = 975, Napin_korkeus = 375;

const platform::Font Otsikkofontti{QStringLiteral("Tahoma"), 15.75, false};
const platform::Font Selitefontti{QStringLiteral("Tahoma"), 8.25, true};
const platform::Font Kenttäfontti{QStringLiteral("Tahoma"), 12, true};

// Back style 0 leaves the label transparent, so the panel's picture shows behind the text.
void Selite(platform::Label& l, double x, double y, double w, double h, const QString& teksti) {
  l.Move(x, y, w, h);
  l.setFont(Selitefontti);
  l.setBackStyle(0);
  l.setCaption(teksti);
}

// The border is off because Rakenna_näkymä draws a frame of four lines around the field instead;
// pituus is the most characters the field takes.
void Kenttä(platform::TextBox& t, double x, double y, double w, double h, int pituus) {
  t.Move(x, y, w, h);
  t.setBorderStyle(0);
  t.setBackColor(Kentän_väri);
  t.setForeColor(0);
  t.setFont(Kenttäfontti);
  t.setMaxLength(pituus);
}

// With AutoSize on, the box takes the size of the picture it is given, so the design size counts
// only while the box is empty.
void Kuvanappi(platform::PictureBox& b, double x, double y) {
  b.Move(x, y, Napin_leveys, Napin_korkeus);
  b.setBorderStyle(0);
  b.setAutoSize(true);
}

// A picture box as the container of the controls on it (not as a box to
// copy).
// The tree images: a skin and a button-bar group.
QImage Puun_kuva(bool ryhmä) {
  // A new QImage holds undefined pixels, so the fill has to come before the painting; the alpha
  // format keeps the ground around the shape transparent.
  QImage kuva(16, 16, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  if (ryhmä) {
    p.setBrush(QColor(230, 190, 90));
    p.setPen(QColor(150, 110, 30));
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 6, 3);
  } else {
    p.setBrush(QColor(120, 170, 230));
    p.setPen(QColor(40, 80, 140));
    p.drawEllipse(2, 2, 12, 12);
  }
  return kuva;
}

// One-bit veil of the theme preview: white where x + y is odd.
QImage Vaalennusmaski() {
  // The size is that of picPreview in pixels: 2415 / 15 = 161 and 1695 / 15 = 113. A change of the
  // preview's size needs the same change here. Pixel (0, 0) is black, (1, 0) and (0, 1) are white.
  QImage maski(161, 113, QImage::Format_RGB32);
  for (int y = 0; y < maski.height(); ++y)
    for (int x = 0; x < maski.width(); ++x) maski.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
  return maski;
}

}  // namespace

// Builds the controls on their containers, then lays them out, then wires them. The order of the
// last two matters: Kytke_tapahtumat reaches into control arrays such as btnOKP, whose elements
// Rakenna_näkymä adds.
frmKirjautuminen::frmKirjautuminen()
    : Form(QStringLiteral("frmKirjautuminen")),
      ImageTausta(*this),
      PictureTiedot(*this),
      lblOtsikko(PictureTiedot),
      lblNimi(PictureTiedot),
      txtNimi(PictureTiedot),
      lblSalasana(PictureTiedot),
      txtSalasana(PictureTiedot),
      Line1(PictureTiedot),
      lblViimeksiKäytetty_Otsikko(PictureTiedot),
      lblViimeksiKäytetty(PictureTiedot),
      btnTaso(PictureTiedot),
      lblTaso(PictureTiedot),
      btnOK(platform::asContainer(PictureTiedot)),
      btnPeruuta(platform::asContainer(PictureTiedot)),
      btnLopeta(platform::asContainer(PictureTiedot)),
      btnUusi(platform::asContainer(PictureTiedot)),
      btnMuuta(platform::asContainer(PictureTiedot)),
      btnSkini(platform::asContainer(PictureTiedot)),
      nLuokka(PictureTiedot),
      lblLuokka(PictureTiedot),
      PictureSkini(*this),
      lblOlemus(PictureSkini),
      btnOlemusValinta(PictureSkini),
      lblSkinit(PictureSkini),
      TV_Skinit(PictureSkini),
      picPreview(platform::asContainer(PictureSkini)),
      lblEsikatselu(PictureSkini),
      chkVaalennetut_taustat(PictureSkini),
      lblVaalennetut_taustat(PictureSkini),
      chkRandomSkini(PictureSkini),
      lblSatunnainen(PictureSkini),
      btnOKP(PictureSkini),
      ImageKirTausta(*this),
      LineReunaviiva(*this),
      lblOdota(*this),
      timerOhitaKirjautuminen(*this),
      timerOtsikko(*this),
      picOrig(*this),
      PicTMP(*this),
      picMaski(*this) {
  // A way to the main menu that is already set is kept; the default fills only an empty one.
  if (!Päävalikkoon) Päävalikkoon = [] { mMain::Siirry_päävalikkoon(); };
  Rakenna_näkymä();
  Kytke_tapahtumat();
  mKirjautuminen::Olemusnäkymä = this;
  // The function reads both fields at the time of the call, so its caller gets what is typed then.
  // It holds this window's address, which is why the destructor clears it.
  mKirjautuminen::Kirjautumiskentät = [this] { return std::pair{txtNimi.Text(), txtSalasana.Text()}; };
}

frmKirjautuminen::~frmKirjautuminen() {
  // The pointer is cleared only while it still names this window; if another window has put itself
  // there, it stays.
  if (mKirjautuminen::Olemusnäkymä == this) mKirjautuminen::Olemusnäkymä = nullptr;
  mKirjautuminen::Kirjautumiskentät = nullptr;
}

// Gives every control its design place and look, before any picture from the login package is
// loaded. Form_Load later sizes the window to the screen, and Form_Resize places the panel there;
// the controls on the panel keep their places relative to it.
void frmKirjautuminen::Rakenna_näkymä() {
  const bool lindro = mTuote::On_lindro();
  // Lindro's column of buttons sits 240 twips lower: btnOK is at 720 instead of 480.
  const double alemmas = lindro ? 240 : 0;
  setBorderStyle(platform::border::None);
  setShowInTaskbar(true);
  setBackColor(Taustaväri);
  // The form gets the keys before the focused control does, so Form_KeyPress sees Esc whichever
  // field has the focus.
  setKeyPreview(true);
  Move(0, 0, 7680, lindro ? 9735 : 8220);
  // It covers the screen once loaded: the desktop neither moves nor sizes it.
  makeFullScreen();

  ImageTausta.Move(240, 120, 480, 480);
  ImageTausta.setStretch(true);

  PictureTiedot.Move(240, 1560, 5850, 3210);
  PictureTiedot.setBackColor(Paneelin_väri);
  PictureTiedot.setBorderStyle(0);
  PictureTiedot.setAutoSize(true);
  // Without AutoRedraw the panel raises Paint whenever it must be redrawn, and PictureTiedot_Paint
  // depends on that to lay its tiles.
  PictureTiedot.setAutoRedraw(false);
  PictureTiedot.setTabStop(false);

  lblOtsikko.Move(1440, 240, 4215, 735);
  lblOtsikko.setFont(Otsikkofontti);
  lblOtsikko.setAlignment(2);
  lblOtsikko.setBackStyle(0);
  lblOtsikko.setCaption(Perusotsikko());
  // The desktop lists the window by the title it draws.
  widget()->setWindowTitle(Perusotsikko());
  Selite(lblNimi, 1680, 720, 3075, 195, QStringLiteral("Nimi:"));
  Kenttä(txtNimi, 1695, 975, 3090, 300, 45);
  Selite(lblSalasana, 1680, 1425, 2985, 195, QStringLiteral("Salasana:"));
  Kenttä(txtSalasana, 1695, 1650, 1695, 300, 15);
  txtSalasana.setPasswordChar(QStringLiteral("*"));
  // A sunken frame just outside each field: dark above and left, white
  // below and right.
  const auto kehystä = [this](int alku, const platform::TextBox& t) {
    // For txtNimi the corners are l = 1680, y = 960, r = 4785 and b = 1275. The bottom line runs
    // on to r + 15 = 4800, which closes the lower right corner.
    const double l = t.Left() - 15, y = t.Top() - 15, r = t.Left() + t.Width(), b = t.Top() + t.Height();
    const double viivat[4][4] = {{l, y, r, y}, {l, y, l, b}, {l, b, r + 15, b}, {r, y, r, b}};
    for (int i = 0; i < 4; ++i) {
      // Each field takes four indexes in a row: the name field 0 to 3, the password field 4 to 7.
      // A third frame would have to start at 8.
      platform::LineControl& v = Line1.Add(alku + i);
      v.setPoints(viivat[i][0], viivat[i][1], viivat[i][2], viivat[i][3]);
      v.setBorderColor(i < 2 ? Tummanharmaa : Valkoinen);
    }
  };
  kehystä(0, txtNimi);
  kehystä(4, txtSalasana);

  Selite(lblViimeksiKäytetty_Otsikko, 1680, 2040, 2145, 195, QStringLiteral("Käytit ohjelmaa viimeksi:"));
  lblViimeksiKäytetty_Otsikko.setAutoSize(true);
  lblViimeksiKäytetty_Otsikko.setVisible(false);
  Selite(lblViimeksiKäytetty, 3840, 2040, 1305, 195, QStringLiteral("pvm..."));
  lblViimeksiKäytetty.setVisible(false);

  for (int i = 1; i <= 3; ++i) {
    platform::PictureBox& b = btnTaso.Add(i);
    // The level buttons start at x 1680, 2760 and 3840; the step of 1080 leaves 105 twips between
    // buttons 975 wide.
    Kuvanappi(b, 1680 + (i - 1) * 1080, 2400);
    b.setVisible(!lindro);
  }
  Selite(lblTaso, 1680, 2775, 4065, 195, QStringLiteral("Kaikki tasot valittuna"));
  lblTaso.setVisible(false);

  Kuvanappi(btnOK, 360, 480 + alemmas);
  Kuvanappi(btnPeruuta, 360, 960 + alemmas);
  // Turns off what Kuvanappi just set: this button keeps its 975 by 375 whatever picture it gets.
  btnPeruuta.setAutoSize(false);
  Kuvanappi(btnLopeta, 360, 960 + alemmas);
  Kuvanappi(btnUusi, 360, 1440 + alemmas);
  Kuvanappi(btnMuuta, 360, 1920 + alemmas);
  Kuvanappi(btnSkini, 360, 2400 + alemmas);
  // btnLopeta and btnPeruuta share one place, so the order of depth decides which is seen;
  // btnLopeta starts on top.
  btnLopeta.ZOrder(0);
  btnSkini.setVisible(!lindro);

  // Lindro's class buttons stay hidden, as in its design.
  Selite(lblLuokka, 1680, 2160, 2145, 195, QStringLiteral("Valitse luokka:"));
  lblLuokka.setVisible(false);
  // The index is the class number itself, so the first element is 3, not 0; the labels start at x
  // 1680, 2280, 2880 and 3480.
  for (int luokka = 3; luokka <= 6; ++luokka) {
    platform::Label& l = nLuokka.Add(luokka);
    Selite(l, 1680 + (luokka - 3) * 600, 2400, 495, 375, QString::number(luokka));
    l.setFontSize(15.75);
    l.setAlignment(2);
    l.setForeColor(0xC0C0C0);
    l.setVisible(false);
  }

  PictureSkini.Move(240, 4920, 7215, 3165);
  PictureSkini.setBackColor(Paneelin_väri);
  PictureSkini.setBorderStyle(0);
  // The panel's visibility also serves as state: Form_KeyPress and the keyboard holder ask it
  // whether the skin choice is open.
  PictureSkini.setVisible(false);
  PictureSkini.setTabStop(false);
  lblOlemus.Move(0, 120, 7215, 435);
  lblOlemus.setFont(Otsikkofontti);
  lblOlemus.setAlignment(2);
  lblOlemus.setBackStyle(0);
  lblOlemus.setCaption(QStringLiteral("Valitse olemus:"));
  // The tabs start at x 240, 1320 and 2400 for the kinds 0, 1 and 2.
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) Kuvanappi(btnOlemusValinta.Add(i), 240 + i * 1080, 600);
  Selite(lblSkinit, 240, 1080, 3135, 195, QStringLiteral("Olemukset"));
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) {
    platform::TreeView& puu = TV_Skinit.Add(i);
    // The trees all lie in the same place and start hidden, so showing one means hiding the one
    // shown before it.
    puu.Move(240, 1320, 3135, 1605);
    // Label edit 1 is manual: a click on a node's text does not open it for editing.
    puu.setLabelEdit(1);
    puu.setVisible(false);
  }
  picPreview.Move(3600, 600, 2415, 1695);
  picPreview.setBorderStyle(1);
  // AutoRedraw keeps what is drawn in the preview, so it needs no Paint handler to survive being
  // covered.
  picPreview.setAutoRedraw(true);
  Selite(lblEsikatselu, 3600, 2340, 2415, 195, QStringLiteral("Esikatselu"));
  lblEsikatselu.setAlignment(2);
  chkVaalennetut_taustat.Move(3600, 2625, 255, 255);
  chkVaalennetut_taustat.setBackColor(Paneelin_väri);
  Selite(lblVaalennetut_taustat, 3900, 2655, 2115, 195, QStringLiteral("Vaalennetut taustat"));
  // Never shown and never read: no skin is chosen at random.
  chkRandomSkini.Move(3600, 2880, 255, 255);
  chkRandomSkini.setVisible(false);
  Selite(lblSatunnainen, 3900, 2910, 2115, 195, QStringLiteral("Satunnainen"));
  lblSatunnainen.setVisible(false);
  // Index 0 is the skin panel's OK and index 1 its cancel; the tags, the pictures and Esc all rely
  // on this order.
  Kuvanappi(btnOKP.Add(0), 6120, 600);
  Kuvanappi(btnOKP.Add(1), 6120, 1080);

  ImageKirTausta.Move(240, 720, 1080, 675);
  ImageKirTausta.setStretch(true);
  // The image is never shown by this code: it holds the panel's picture and the tile size for
  // PictureTiedot_Paint.
  ImageKirTausta.setVisible(false);
  // Element 0 is only the hidden model that Form_Load makes the visible frame lines from.
  platform::LineControl& malli = LineReunaviiva.Add(0);
  malli.setVisible(false);

  lblOdota.Move(1560, 960, 4815, 495);
  lblOdota.setFont({QStringLiteral("Tahoma"), 18, true});
  lblOdota.setBackColor(Kentän_väri);
  lblOdota.setForeColor(0x800000);
  lblOdota.setBorderStyle(1);
  lblOdota.setAlignment(2);
  lblOdota.setCaption(QStringLiteral("odota"));
  lblOdota.setVisible(false);

  // Both timers start switched off, so that neither ticks before it is asked for; the intervals
  // are half a second and two seconds.
  timerOhitaKirjautuminen.setEnabled(false);
  timerOhitaKirjautuminen.setInterval(500);
  timerOtsikko.setEnabled(false);
  timerOtsikko.setInterval(2000);

  for (platform::PictureBox* p : {&picOrig, &PicTMP, &picMaski}) {
    p->setVisible(false);
    p->setBorderStyle(0);
    // These three hidden boxes measure in pixels, unlike the rest of the window, so coordinates in
    // them are not twips.
    p->setScaleMode(platform::scale::Pixels);
  }
  picMaski.setAutoSize(true);
  picMaski.setPicture(Vaalennusmaski());
  ImageListSkini.Add(Puun_kuva(false), QStringLiteral("skini"));
  ImageListSkini.Add(Puun_kuva(true), QStringLiteral("parent"));

  // The name field first, the level buttons last; the controls whose place
  // is not given follow them, so none comes between the name and the
  // password.
  int järjestys = 0;
  // The twenty controls listed get 0 to 19 in this order; moving one in the list moves its place
  // in the Tab order.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtNimi,
                                                                        &txtSalasana,
                                                                        &btnOK,
                                                                        &btnLopeta,
                                                                        &btnPeruuta,
                                                                        &btnUusi,
                                                                        &btnMuuta,
                                                                        &btnSkini,
                                                                        &btnOlemusValinta(0),
                                                                        &btnOlemusValinta(1),
                                                                        &btnOlemusValinta(2),
                                                                        &TV_Skinit(0),
                                                                        &TV_Skinit(1),
                                                                        &TV_Skinit(2),
                                                                        &chkVaalennetut_taustat,
                                                                        &btnOKP(0),
                                                                        &btnOKP(1),
                                                                        &btnTaso(1),
                                                                        &btnTaso(2),
                                                                        &btnTaso(3)})
    c->setTabIndex(järjestys++);
  // A control still at 0 is taken as one not listed above. txtNimi has 0 by right and must be left
  // out, or it would lose the first place; the others go on from 20.
  for (platform::Control* c : Controls())
    if (c->TabIndex() == 0 && c != &txtNimi) c->setTabIndex(järjestys++);
}

void frmKirjautuminen::Kytke_tapahtumat() {
  PictureTiedot.Paint = [this] { PictureTiedot_Paint(); };
  // The tick acts as a left release on OK, so a start without login takes the same path as a
  // pupil's click.
  timerOhitaKirjautuminen.Timer = [this] { btnOK_MouseUp(1, 0, 0, 0); };
  // The timer stops itself first, so each start gives one tick, which puts the basic title back
  // after a passing message.
  timerOtsikko.Timer = [this] {
    timerOtsikko.setEnabled(false);
    lblOtsikko.setCaption(Perusotsikko());
  };
  Kytke_kuvanappi(btnOK, [this](int b, int s, float x, float y) { btnOK_MouseUp(b, s, x, y); });
  Kytke_kuvanappi(btnUusi, [this](int b, int s, float x, float y) { btnUusi_MouseUp(b, s, x, y); });
  Kytke_kuvanappi(btnMuuta, [this](int b, int s, float x, float y) { btnMuuta_MouseUp(b, s, x, y); });
  Kytke_kuvanappi(btnPeruuta, [this](int b, int s, float x, float y) { btnPeruuta_MouseUp(b, s, x, y); });
  Kytke_kuvanappi(btnLopeta, [this](int b, int s, float x, float y) { btnLopeta_MouseUp(b, s, x, y); });
  // The index is captured by value, since each button's handler needs its own i after the loop has
  // ended.
  for (int i = 0; i < 2; ++i)
    Kytke_kuvanappi(btnOKP(i), [this, i](int b, int s, float x, float y) { btnOKP_MouseUp(i, b, s, x, y); });
  Kytke_nimikenttä();
  Kytke_salasanakenttä();
  // Return acts on its release: keys typed while it is down follow it.
  for (platform::TextBox* t : {&txtNimi, &txtSalasana}) mKirjautuminen::Näppäinjono::Vartioi(t->widget());
  Kytke_tasonapit();
  Kytke_olemuspaneeli();
  // A click beside the boxes (the picture, the panel) leaves the keyboard in
  // the box the pupil was typing in; the skin panel has keys of its own.
  setKeyboardHolder([this]() -> platform::Control* {
    if (PictureSkini.Visible()) return nullptr;
    return Salasana_aktiivinen ? &txtSalasana : &txtNimi;
  });
}

// The drawn title, the window's title in the desktop's list and the title the timer restores all
// come from here, so they cannot drift apart.
QString frmKirjautuminen::Perusotsikko() const {
  return mTuote::On_lindro() ? QStringLiteral("Käyttäjätietosi") : QStringLiteral("Käyttäjätiedot");
}

// Changes only the drawn title: the desktop's window title stays as it was.
void frmKirjautuminen::Otsikko(const QString& teksti) { lblOtsikko.setCaption(teksti); }

// The picture does not follow from the enabled state, so the two are changed together here and in
// Estä; setting only one would leave a button that looks other than it acts.
void frmKirjautuminen::Salli(platform::PictureBox& nappi) {
  nappi.setEnabled(true);
  mKirjautuminen::Piirrä_kuvanappi(nappi, Napin_tila::Normaali);
}

void frmKirjautuminen::Estä(platform::PictureBox& nappi) {
  nappi.setEnabled(false);
  mKirjautuminen::Piirrä_kuvanappi(nappi, Napin_tila::Estetty);
}

// The visibility is asked relative to this window, not to the screen: a field on a shown panel
// therefore counts as visible even before the window itself is up, while one on a hidden panel
// does not.
void frmKirjautuminen::Kohdista(platform::Control& kenttä) {
  // A field that cannot take the focus (disabled, or on a hidden panel) is
  // left alone.
  if (kenttä.Enabled() && kenttä.widget() && kenttä.widget()->isVisibleTo(widget())) kenttä.SetFocus();
}

// Prepares one login: ends the former session, loads pictures and texts, fits the window to the
// screen, frames the panel and at last applies the register and login settings. Later steps use
// the results of earlier ones, above all the panel's size, which its picture can change.
void frmKirjautuminen::Form_Load() {
  const bool lindro = mTuote::On_lindro();
  Move(0, 0);
  Valittu_olemuslaji = 0;
  Tila = 3;
  Käyttäjähaku = true;
  mKirjautuminen::Kytke_palvelut();
  // Each load starts a login as the first one of the run: the session of
  // the pupil who logged out (her save done) has ended whole.
  if (!mKirjautuminen::Rekisteri_alussa) mKirjautuminen::Rekisteri_alussa = mAsetukset::IniAsetukset.Rekisteri;
  // The register setting is remembered just above, before the session is ended, and only when none
  // is remembered yet, so later loads do not replace the first value.
  mKirjautuminen::Päätä_istunto();
  if (lindro) {
    mKirjautuminen::Valittu_luokka = 1;
    widget()->setWindowIcon(QIcon(QPixmap::fromImage(platform::forms::Load<frmNappikuvat>().Icon())));
  }

  // The tags come before any drawing of the buttons, because Piirrä_kuvanappi finds a button's
  // pictures by its Tag.
  Aseta_tagit();
  Lataa_kuvat();
  Hae_tekstit();
  if (!lindro) Tutki_tasonapit();

  Move(Left(), Top(), platform::Screen::Width(), platform::Screen::Height());
  Move((platform::Screen::Width() - Width()) / 2, (platform::Screen::Height() - Height()) / 2);
  // Called by hand after Lataa_kuvat, as the panel with AutoSize has its final size only once its
  // picture is in.
  Form_Resize();

  for (int i = 1; i <= 4; ++i) {
    // On a window's first load the model is the only element, so the new lines get the indexes 1
    // to 4.
    platform::LineControl& v = LineReunaviiva.Load(LineReunaviiva.UBound() + 1);
    v.setBorderWidth(3);
    v.setBorderColor(0);
  }
  // Follows Form_Resize, since the lines are set from the place the panel has at this moment.
  Piirrä_reunaviivat(PictureTiedot);

  if (!lindro) Lue_olemuspaketit_näkyviin();
  mAsetukset::Palauta_oletusasetukset();

  // With the register off nobody can give a name or a password, so the fields are closed and the
  // buttons for a new pupil and for changes go away; OK stays, and the pupil goes on without a
  // name.
  if (mAsetukset::IniAsetukset.Rekisteri == 0) {
    txtNimi.setEnabled(false);
    txtSalasana.setEnabled(false);
    // The fields look as unusable as they are, and the line under them
    // says why, in the words of the program's own information text.
    txtNimi.setBackColor(Estetyn_kentän_väri);
    txtSalasana.setBackColor(Estetyn_kentän_väri);
    lblNimi.setForeColor(Estetyn_selitteen_väri);
    lblSalasana.setForeColor(Estetyn_selitteen_väri);
    // The text is longer than a date: the label takes the width it needs.
    lblViimeksiKäytetty.setAutoSize(true);
    Näytä_käyttörivi(QStringLiteral("Oppilasrekisteri:"), QStringLiteral("Ei käytettävissä"));
    btnUusi.setEnabled(false);
    btnUusi.setVisible(false);
    btnMuuta.setEnabled(false);
    btnMuuta.setVisible(false);
  }
  if (lindro) Väritä_luokat();
  // The login is left to the timer, so it runs only after this load has returned, not in the
  // middle of it.
  if (mAsetukset::IniAsetukset.Kirjautuminen == 0) {
    Hide();
    timerOhitaKirjautuminen.setEnabled(true);
  }
}

// Moves the same four lines around whichever panel is given, so only one panel is framed at a
// time. At least four lines must have been added before the call.
void frmKirjautuminen::Piirrä_reunaviivat(const platform::Visual& paneeli) {
  const double l = paneeli.Left(), t = paneeli.Top(), w = paneeli.Width(), h = paneeli.Height();
  const double viivat[4][4] = {{l, t, l + w, t}, {l, t, l, t + h}, {l, t + h, l + w, t + h}, {l + w, t, l + w, t + h}};
  // The frame is the last four elements: with UBound 4 it begins at 1 and leaves the model at 0
  // alone.
  const int ensimmäinen = LineReunaviiva.UBound() - 3;
  for (int i = 0; i < 4; ++i) {
    platform::LineControl& v = LineReunaviiva(ensimmäinen + i);
    v.setPoints(viivat[i][0], viivat[i][1], viivat[i][2], viivat[i][3]);
    v.setBorderWidth(3);
    v.setBorderColor(0);
    v.setVisible(true);
    // Brought to the front, as the line is three wide and lies on the panel's edge, where the
    // panel would cover part of it.
    v.ZOrder(0);
  }
}

void frmKirjautuminen::Form_Resize() {
  const double w = PictureTiedot.Width(), h = PictureTiedot.Height();
  // On a window of 15360 by 11520 with a panel of 5850 by 3210, Lindro's panel has its middle at
  // 65 % both ways, so its corner is at 7059, 5883. Pelvio3's is centred across, at 4755, and its
  // top is at 11520 - 4173 = 7347, which leaves 0.3 of its height free below.
  if (mTuote::On_lindro())
    PictureTiedot.Move(0.65 * Width() - w / 2, 0.65 * Height() - h / 2);
  else
    PictureTiedot.Move(Width() / 2 - w / 2, Height() - 1.3 * h);
  Move(Left(), Top(), platform::Screen::Width(), platform::Screen::Height());
  // The background is stretched, so moving it to the window's size is enough to fill the screen
  // again.
  ImageTausta.Move(0, 0, Width(), Height());
  if (mAsetukset::IniAsetukset.Kirjautuminen == 0) Hide();
}

// Without login the window is never seen: a show hides it again at once.
void frmKirjautuminen::Form_Activate() {
  if (mAsetukset::IniAsetukset.Kirjautuminen == 0) Hide();
}

// Covers the panel with copies of one picture, row by row from the upper left corner, each time
// the panel asks to be painted.
void frmKirjautuminen::PictureTiedot_Paint() {
  // Pelvio3 repeats the held panel picture; Lindro the panel's own.
  const QImage laatta = mTuote::On_lindro() ? PictureTiedot.Picture() : ImageKirTausta.Picture();
  // A paint may come before Lataa_kuvat has run; there is nothing to lay then.
  if (laatta.isNull()) return;
  const double w = std::round(mTuote::On_lindro() ? PictureTiedot.Width() : ImageKirTausta.Width());
  const double h = std::round(mTuote::On_lindro() ? PictureTiedot.Height() : ImageKirTausta.Height());
  const double pw = std::round(PictureTiedot.Width()), ph = std::round(PictureTiedot.Height());
  // A tile without width or height would never move the loops forward, and they would not end.
  if (w <= 0 || h <= 0) return;
  // The bounds are included, so a tile as wide as the panel, say 5850, is drawn at 0 and again at
  // 5850; the second falls outside and is cut off.
  for (double x = 0; x <= pw; x += w)
    for (double y = 0; y <= ph; y += h) PictureTiedot.PaintPicture(laatta, x, y, w, h);
}

// Cancel is left as it came, so this handler never stops the unload. The timers are stopped
// because a late tick would press OK in a window that is going away.
void frmKirjautuminen::Form_Unload(int& Cancel) {
  mKirjautuminen::Vapauta_kirjautumiskuvat();
  timerOhitaKirjautuminen.setEnabled(false);
  timerOtsikko.setEnabled(false);
}

void frmKirjautuminen::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != 27) return;
  // Clearing the code uses the key up, so the focused field does not get Esc as well.
  KeyAscii = 0;
  // Esc takes the nearest way back: it cancels the skin panel if that is open, else the action
  // under way if btnPeruuta is enabled, and only then leaves as btnLopeta does. The point 0, 0
  // counts as on the button by Osuu_nappiin.
  if (PictureSkini.Visible())
    btnOKP_MouseUp(1, 1, 0, 0, 0);
  else if (btnPeruuta.Enabled())
    btnPeruuta_MouseUp(1, 0, 0, 0);
  else
    btnLopeta_MouseUp(1, 0, 0, 0);
}

// Unlike Esc, a close from the desktop goes straight to btnLopeta, even with the skin panel open.
void frmKirjautuminen::closeFromDesktop() { btnLopeta_MouseUp(1, 0, 0, 0); }

// Buttons that look alike share a tag: btnOK and btnOKP(0) are both "ok". The level tags follow
// the index, the tab tags are one ahead of it, so tab 0 is "valinta1".
void frmKirjautuminen::Aseta_tagit() {
  btnOK.setTag(QStringLiteral("ok"));
  btnOKP(0).setTag(QStringLiteral("ok"));
  btnPeruuta.setTag(QStringLiteral("peruuta"));
  btnOKP(1).setTag(QStringLiteral("peruuta"));
  btnLopeta.setTag(QStringLiteral("lopeta"));
  btnSkini.setTag(QStringLiteral("skini"));
  btnMuuta.setTag(QStringLiteral("muuta"));
  btnUusi.setTag(QStringLiteral("uusi"));
  for (int i = 1; i <= 3; ++i) btnTaso(i).setTag(QStringLiteral("taso") + QString::number(i));
  for (int i = 0; i < Olemuslaji::Lajeja; ++i)
    btnOlemusValinta(i).setTag(QStringLiteral("valinta") + QString::number(i + 1));
}

// Gives each button its first picture and matching enabled state, then loads the backgrounds. The
// store boxes must be filled first, since every name used here is read from their Tags.
void frmKirjautuminen::Lataa_kuvat() {
  using namespace Kirjautumiskuva;
  mKirjautuminen::Lataa_kirjautumiskuvat();
  const QString& L = mMain::Paketit.L;
  // Takes only the name from the store box and loads the picture from the package into the target.
  // The index picks from the set of three: 0 a, 1 b, 2 c.
  const auto lataa = [&](platform::PictureBox& kohde, const QString& laatikko, int indeksi) {
    mKuvaPaketti::Lataa_kuva_paketista(kohde, L, 0, mKirjautuminen::Kirjautumiskuvan_ruutu(laatikko, indeksi).Tag(),
                                       mKuvaPaketti::tila::Jpeg);
  };
  const bool lindro = mTuote::On_lindro();
  using mKirjautuminen::Olemus_lukittu;
  // The locks are asked only for Pelvio3; under Lindro the first test ends the expression.
  const bool kaikki_kiinni = !lindro && Olemus_lukittu(0) && Olemus_lukittu(1) && Olemus_lukittu(2);

  lataa(btnOK, OK, 0);
  // btnPeruuta, btnMuuta and btnUusi start disabled, so each gets its c picture, index 2, together
  // with the closed state.
  lataa(btnPeruuta, Peruuta, 2);
  btnPeruuta.setEnabled(false);
  lataa(btnLopeta, Lopeta, 0);
  lataa(btnSkini, Olemus, kaikki_kiinni ? 2 : 0);
  lataa(btnMuuta, Muuta, 2);
  btnMuuta.setEnabled(false);
  lataa(btnUusi, Uusi, 2);
  btnUusi.setEnabled(false);
  lataa(btnOKP(0), OK, 0);
  lataa(btnOKP(1), Peruuta, 0);
  const QString välilehdet[] = {TabValikkokuva, TabPainikepalkki, TabHarjoitusteema};
  int estettyjä = 0;
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) {
    // Lindro shows only the first tab, always enabled.
    if (lindro && i > 0) continue;
    const bool kiinni = !lindro && Olemus_lukittu(i);
    lataa(btnOlemusValinta(i), välilehdet[i], kiinni ? 2 : 0);
    btnOlemusValinta(i).setEnabled(!kiinni);
    if (kiinni) ++estettyjä;
  }
  // When every tab is locked there is nothing to choose, so the button that opens the panel is
  // closed too. Lindro counts no locks and does not come here.
  if (estettyjä == Olemuslaji::Lajeja) {
    lataa(btnSkini, Olemus, 2);
    btnSkini.setEnabled(false);
  }

  if (!lindro) {
    // Level 1 gets its a picture for every book. Book "2" also gives level 2 its a picture and
    // leaves it enabled, book "3" does so for level 3; the levels not matched get the c picture
    // and are disabled. With "1" both are.
    const QString& kirja = mAsetukset::Tuotevakiot.Kirjanumero;
    // The level pictures are copied from the store, where Lataa_kirjautumiskuvat has already
    // decoded them.
    btnTaso(1).setPicture(mKirjautuminen::Kirjautumiskuvan_ruutu(TasoA, 0).Picture());
    btnTaso(2).setPicture(
        mKirjautuminen::Kirjautumiskuvan_ruutu(TasoK, kirja == QStringLiteral("2") ? 0 : 2).Picture());
    if (kirja != QStringLiteral("2")) btnTaso(2).setEnabled(false);
    btnTaso(3).setPicture(
        mKirjautuminen::Kirjautumiskuvan_ruutu(TasoE, kirja == QStringLiteral("3") ? 0 : 2).Picture());
    if (kirja != QStringLiteral("3")) btnTaso(3).setEnabled(false);
  }

  ImageTausta.Move(0, 0, Width(), Height());
  ImageTausta.setStretch(true);
  ImageTausta.Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  if (lindro) {
    mKuvaPaketti::Lataa_kuva_paketista(ImageTausta, L, 0, mKirjautuminen::Kirjautumiskuvan_ruutu(Tausta, 0).Tag(),
                                       mKuvaPaketti::tila::Jpeg);
    lataa(PictureTiedot, Kehys, 0);
    // Lindro stops here because its panel holds its own picture, which PictureTiedot_Paint uses
    // directly.
    return;
  }
  // The tile takes the panel's size before the panel gets its picture below; after that AutoSize
  // may have changed the panel, and the tile would follow it.
  ImageKirTausta.Move(ImageKirTausta.Left(), ImageKirTausta.Top(), PictureTiedot.Width(), PictureTiedot.Height());
  mKuvaPaketti::Lataa_kuva_paketista(ImageTausta, L, 0, mKirjautuminen::Kirjautumiskuvan_ruutu(Tausta, 0).Tag(),
                                     mKuvaPaketti::tila::Jpeg);
  mKuvaPaketti::Lataa_kuva_paketista(ImageKirTausta, L, 0, mKirjautuminen::Kirjautumiskuvan_ruutu(Kehys, 0).Tag(),
                                     mKuvaPaketti::tila::Jpeg);
  // The panel gets the picture already decoded for the tile, so it is not read from the package
  // twice.
  PictureTiedot.setPicture(ImageKirTausta.Picture());
}

// Sets the texts again on every load, so a title or label changed during an earlier login does not
// stay. Only the name and password labels and the title differ between the products.
void frmKirjautuminen::Hae_tekstit() {
  const bool lindro = mTuote::On_lindro();
  lblOtsikko.setCaption(Perusotsikko());
  lblNimi.setCaption(lindro ? QStringLiteral("Anna nimesi:") : QStringLiteral("Nimi:"));
  lblSalasana.setCaption(lindro ? QStringLiteral("Anna salasanasi:") : QStringLiteral("Salasana:"));
  lblSatunnainen.setCaption(QStringLiteral("Satunnainen"));
  lblOlemus.setCaption(QStringLiteral("Valitse olemus:"));
  lblSkinit.setCaption(QStringLiteral("Olemukset"));
  lblEsikatselu.setCaption(QStringLiteral("Esikatselu"));
  btnOK.setToolTipText(QStringLiteral("OK"));
  btnOKP(0).setToolTipText(QStringLiteral("OK"));
  btnPeruuta.setToolTipText(QStringLiteral("Peruuta"));
  btnOKP(1).setToolTipText(QStringLiteral("Peruuta"));
  btnUusi.setToolTipText(QStringLiteral("Uusi"));
  btnMuuta.setToolTipText(QStringLiteral("Muuta"));
  btnSkini.setToolTipText(QStringLiteral("Olemus"));
  const QString tasot[] = {QStringLiteral("Alkeet"), QStringLiteral("Keskitaso"), QStringLiteral("Edistynyt")};
  // The level buttons count from 1 and the texts from 0, hence i - 1.
  for (int i = 1; i <= 3; ++i) btnTaso(i).setToolTipText(tasot[i - 1]);
  const QString välilehdet[] = {QStringLiteral("Valikon tausta"), QStringLiteral("Painikepalkki"),
                                QStringLiteral("Harjoitusten teema")};
  const QString puut[] = {QStringLiteral("Valitse valikon taustakuva"), QStringLiteral("Valitse painikepalkki"),
                          QStringLiteral("Valitse harjoitusten teema")};
  // The tab and its tree share the index, so both lists of texts must keep the same order:
  // background, button bar, exercise theme.
  for (int i = 0; i < Olemuslaji::Lajeja; ++i) {
    btnOlemusValinta(i).setToolTipText(välilehdet[i]);
    TV_Skinit(i).setToolTipText(puut[i]);
  }
  picPreview.setToolTipText(QStringLiteral("Esikatselu"));
  if (!lindro) Valitse_taso();
}
