// The login form's design, load, layout, pictures, texts, title timer and
// platform::vk::Escape.
#include "platform/forms/keycodes.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Värit.h"
#include "textbook/services/basRES.h"
#include "textbook/skin/SkinModule2_olemukset.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/mKirjautuminen.h"
#include "platform/forms/twips.h"

namespace tarmelo {

namespace {


const platform::Font Selite{QStringLiteral("Tahoma"), 8.25, true};
const platform::Font Kenttä{QStringLiteral("Tahoma"), 12, true};

// The box's own border is off, because the Line1 lines in the constructor draw the frame around
// it. pituus caps what can be typed: 45 characters for the name, 15 for the password.
void Aseta_kenttä(platform::TextBox& t, double x, double y, double w, double h, int pituus) {
  t.Move(x, y, w, h);
  t.setBorderStyle(0);
  t.setBackColor(0xC0FFFF);
  t.setForeColor(0);
  t.setFont(Kenttä);
  t.setMaxLength(pituus);
}

// The transparent back lets the panel's picture show behind the text.
void Aseta_selite(platform::Label& l, double x, double y, double w, double h) {
  l.Move(x, y, w, h);
  l.setBackStyle(0);
  l.setFont(Selite);
}

// A picture box as the container of the controls on it (not one to copy).
}  // namespace

// The initialiser list settles who contains whom: what is built on PictureTiedot or PictureSkini
// moves and hides with that panel. C++ initialises members in the order the class declares them,
// whatever the order here, so a panel must be declared before the controls on it.
frmKirjautuminen::frmKirjautuminen()
    : Form(QStringLiteral("frmKirjautuminen")),
      ImageTausta(*this),
      PictureTiedot(*this),
      lblOtsikko(PictureTiedot),
      lblNimi(PictureTiedot),
      txtNimi(PictureTiedot),
      lblSalasana(PictureTiedot),
      txtSalasana(PictureTiedot),
      lblViimeksiKäytetty(PictureTiedot),
      Line1(PictureTiedot),
      btnOK(platform::asContainer(PictureTiedot)),
      btnLopeta(platform::asContainer(PictureTiedot)),
      btnPeruuta(platform::asContainer(PictureTiedot)),
      btnUusi(platform::asContainer(PictureTiedot)),
      btnMuuta(platform::asContainer(PictureTiedot)),
      btnSkini(platform::asContainer(PictureTiedot)),
      lblOdota(*this),
      lblOhjelma(*this),
      LineReunaviiva(*this),
      ImageKirTausta(*this),
      timerOtsikko(*this),
      PictureSkini(*this),
      lblOlemus(PictureSkini),
      btnOKP(PictureSkini),
      chkRandomSkini(PictureSkini),
      lblSatunnainen(PictureSkini),
      TV_Skinit(PictureSkini),
      lblSkinit(PictureSkini),
      PicPreview(platform::asContainer(PictureSkini)),
      lblEsikatselu(PictureSkini),
      PicTMP(*this) {
  setBorderStyle(0);
  // The form sees keys before the focused control does, which is how Form_KeyPress gets an Escape
  // typed in a field.
  setKeyPreview(true);
  setAutoRedraw(true);
  Move(0, 0, 7680, 8220);
  ImageTausta.Move(240, 120, 480, 480);
  ImageTausta.setStretch(true);
  PictureTiedot.Move(240, 1560, 5850, 3210);
  PictureTiedot.setBorderStyle(0);
  PictureTiedot.setAutoSize(true);
  PictureTiedot.setBackColor(0xC0C0FF);
  PictureTiedot.Paint = [this] { PictureTiedot_Paint(); };
  lblOtsikko.Move(1440, 240, 4215, 735);
  lblOtsikko.setAlignment(2);
  lblOtsikko.setBackStyle(0);
  lblOtsikko.setFont(platform::Font{QStringLiteral("Tahoma"), 15.75, false});
  Aseta_selite(lblNimi, 1680, 840, 3075, 195);
  Aseta_kenttä(txtNimi, 1695, 1095, 2970, 300, 45);
  Aseta_selite(lblSalasana, 1680, 1545, 2985, 195);
  Aseta_kenttä(txtSalasana, 1695, 1770, 1695, 300, 15);
  txtSalasana.setPasswordChar(QStringLiteral("*"));
  Aseta_selite(lblViimeksiKäytetty, 1680, 2520, 4065, 195);
  lblViimeksiKäytetty.setCaption(QStringLiteral("pvm..."));
  lblViimeksiKäytetty.setVisible(false);
  // A sunken frame around each field: dark top and left, white bottom and right.
  const double viivat[8][4] = {{1680, 1080, 4690, 1080}, {1680, 1095, 1680, 1405}, {1680, 1410, 4700, 1410},
                               {4680, 1095, 4680, 1415}, {3405, 1770, 3405, 2090}, {1680, 2085, 3405, 2085},
                               {1680, 1770, 1680, 2080}, {1680, 1755, 3405, 1755}};
  const std::int32_t värit[8] = {0x404040, 0x404040, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x404040, 0x404040};
  for (int i = 0; i < 8; ++i) {
    platform::LineControl& v = Line1.Add(i);
    v.setPoints(viivat[i][0], viivat[i][1], viivat[i][2], viivat[i][3]);
    v.setBorderColor(värit[i]);
  }
  const std::pair<platform::PictureBox*, double> napit[] = {{&btnOK, 480},    {&btnLopeta, 960}, {&btnPeruuta, 960},
                                                          {&btnUusi, 1440}, {&btnMuuta, 1920}, {&btnSkini, 2400}};
  for (const auto& [nappi, ylä] : napit) {
    nappi->Move(360, ylä, 975, 375);
    nappi->setBorderStyle(0);
    nappi->setAutoSize(nappi != &btnPeruuta);
  }
  lblOdota.Move(1560, 960, 4815, 495);
  lblOdota.setVisible(false);
  lblOhjelma.Move(1575, 120, 4785, 525);
  lblOhjelma.setVisible(false);
  // Element 0 stays hidden; Form_Load adds elements 1 to 4 for the visible frame.
  LineReunaviiva.Add(0).setVisible(false);
  ImageKirTausta.setVisible(false);
  timerOtsikko.setInterval(2000);
  timerOtsikko.setEnabled(false);
  // Runs once per start: it switches itself off and puts the ordinary title back two seconds after
  // Näytä_otsikko showed a timed one.
  timerOtsikko.Timer = [this] {
    timerOtsikko.setEnabled(false);
    lblOtsikko.setCaption(basRES::Hae_teksti(800));
  };

  txtNimi.KeyDown = [this](int& KeyCode, int Shift) { txtNimi_KeyDown(KeyCode, Shift); };
  txtNimi.Change = [this] { txtNimi_Change(); };
  txtNimi.KeyUp = [this](int& KeyCode, int Shift) { txtNimi_KeyUp(KeyCode, Shift); };
  // Remembers which field had the focus last, for the keyboard holder below to return to after the
  // focus has gone elsewhere.
  txtNimi.GotFocus = [this] { Salasana_aktiivinen = false; };
  txtSalasana.Change = [this] { txtSalasana_Change(); };
  txtSalasana.KeyUp = [this](int& KeyCode, int Shift) { txtSalasana_KeyUp(KeyCode, Shift); };
  txtSalasana.GotFocus = [this] { Salasana_aktiivinen = true; };
  for (platform::TextBox* t : {&txtNimi, &txtSalasana}) {
    t->KeyPress = [](int& KeyAscii) {
      // Zero consumes the character in the field. Escape has its effect in Form_KeyPress.
      if (KeyAscii == platform::vk::Return || KeyAscii == platform::vk::Escape) KeyAscii = 0;
    };
    // Return acts on its release: keys typed while it is down follow it.
    mKirjautuminen::Näppäinjono::Vartioi(t->widget());
  }
  Kytke_nappi(btnOK, &frmKirjautuminen::btnOK_MouseUp);
  Kytke_nappi(btnUusi, &frmKirjautuminen::btnUusi_MouseUp);
  Kytke_nappi(btnMuuta, &frmKirjautuminen::btnMuuta_MouseUp);
  Kytke_nappi(btnPeruuta, &frmKirjautuminen::btnPeruuta_MouseUp);
  Kytke_nappi(btnLopeta, &frmKirjautuminen::btnLopeta_MouseUp);
  Kytke_nappi(btnSkini, &frmKirjautuminen::btnSkini_MouseUp);
  Rakenna_olemuspaneeli();
  // A click beside the boxes (the picture, the panel) leaves the keyboard in
  // the box the user was typing in; the skin panel has keys of its own.
  setKeyboardHolder([this]() -> platform::Control* {
    if (PictureSkini.Visible()) return nullptr;
    return Salasana_aktiivinen ? &txtSalasana : &txtNimi;
  });
}

// Makes a picture box work as a button. Picture 1 is the pressed look, 2 the normal and 3 the
// disabled one, and a border marks the focus. toiminto is called on every release, whichever mouse
// button it was, so a handler that wants only the left one must check Button itself.
void frmKirjautuminen::Kytke_nappi(platform::PictureBox& nappi,
                                  void (frmKirjautuminen::*toiminto)(int, int, float, float)) {
  // The handlers outlive this call, so they copy a pointer to the button, which is a member of the
  // form; capturing the local by reference would leave it dangling.
  platform::PictureBox* b = &nappi;
  nappi.GotFocus = [b] { b->setBorderStyle(1); };
  // The normal picture comes back too, so a button that loses the focus while held down does not
  // go on looking pressed.
  nappi.LostFocus = [b] {
    b->setBorderStyle(0);
    Module2::Vaihda_kirjautumisen_nappikuva(*b, 2);
  };
  nappi.MouseDown = [b](int Button, int, float, float) {
    if (Button == platform::mousebit::Left) Module2::Vaihda_kirjautumisen_nappikuva(*b, 1);
  };
  nappi.MouseUp = [this, toiminto](int Button, int Shift, float X, float Y) { (this->*toiminto)(Button, Shift, X, Y); };
  // Space and Return go through the mouse handlers, pressed on key down and acting on key up, so
  // keyboard and mouse share one path.
  nappi.KeyDown = [b](int& KeyCode, int) {
    if (KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) b->MouseDown(platform::mousebit::Left, 0, 0, 0);
  };
  nappi.KeyUp = [b](int& KeyCode, int) {
    if (KeyCode == platform::vk::Space || KeyCode == platform::vk::Return) b->MouseUp(platform::mousebit::Left, 0, 0, 0);
  };
}

// Enabled state and picture are changed together here and in Pois, so that a button's look tells
// whether it works.
void frmKirjautuminen::Normaali(platform::PictureBox& nappi) {
  nappi.setEnabled(true);
  Module2::Vaihda_kirjautumisen_nappikuva(nappi, 2);
}

// The disabled state is also read as a condition: Form_KeyPress asks btnPeruuta whether Escape
// means cancel or quit.
void frmKirjautuminen::Pois(platform::PictureBox& nappi) {
  nappi.setEnabled(false);
  Module2::Vaihda_kirjautumisen_nappikuva(nappi, 3);
}

void frmKirjautuminen::Hae_tekstit() {
  lblOtsikko.setCaption(basRES::Hae_teksti(800));
  // The desktop lists the window by the title it draws.
  widget()->setWindowTitle(basRES::Hae_teksti(800));
  lblSatunnainen.setCaption(basRES::Hae_teksti(805));
  lblOlemus.setCaption(basRES::Hae_teksti(807));
  lblSkinit.setCaption(basRES::Hae_teksti(803));
  lblEsikatselu.setCaption(basRES::Hae_teksti(809));
  // The skin panel's OK and cancel share texts 810 and 811 with the form's own, so changing either
  // text changes both places.
  btnOKP(0).setToolTipText(basRES::Hae_teksti(810));
  btnOKP(1).setToolTipText(basRES::Hae_teksti(811));
  TV_Skinit.setToolTipText(basRES::Hae_teksti(802));
  PicPreview.setToolTipText(basRES::Hae_teksti(804));
  lblNimi.setCaption(basRES::Hae_teksti(801));
  lblSalasana.setCaption(basRES::Hae_teksti(806));
  btnOK.setToolTipText(basRES::Hae_teksti(810));
  btnPeruuta.setToolTipText(basRES::Hae_teksti(811));
  btnUusi.setToolTipText(basRES::Hae_teksti(813));
  btnMuuta.setToolTipText(basRES::Hae_teksti(814));
  btnSkini.setToolTipText(basRES::Hae_teksti(815));
}

// The picture calls are given only a button and a state number, so keep this ahead of Lataa_kuvat,
// which makes such calls. The two buttons of the skin panel carry the same tags as the form's OK
// and cancel.
void frmKirjautuminen::Aseta_tagit() {
  btnOK.setTag(QStringLiteral("ok"));
  btnPeruuta.setTag(QStringLiteral("peruuta"));
  btnLopeta.setTag(QStringLiteral("lopeta"));
  btnSkini.setTag(QStringLiteral("skini"));
  btnMuuta.setTag(QStringLiteral("muuta"));
  btnUusi.setTag(QStringLiteral("uusi"));
  btnOKP(0).setTag(QStringLiteral("ok"));
  btnOKP(1).setTag(QStringLiteral("peruuta"));
}

// Quit and cancel share one place; while quit shows it lies over the
// greyed cancel, so that the pupil always has a way out.
void frmKirjautuminen::Näytä_lopetus() {
  btnLopeta.setVisible(true);
  btnLopeta.ZOrder(0);
}

// Sets the starting state along with the pictures: OK, quit and skins can be used, while cancel,
// change and new are disabled.
void frmKirjautuminen::Lataa_kuvat() {
  // Form_Unload empties these pictures, so they are fetched again at each load of the form.
  Module2::Lataa_kirjautumiskuvat();
  Normaali(btnOK);
  Pois(btnPeruuta);
  Normaali(btnLopeta);
  Näytä_lopetus();
  Normaali(btnSkini);
  Pois(btnMuuta);
  Pois(btnUusi);
  Normaali(btnOKP(0));
  Normaali(btnOKP(1));
  ImageTausta.setPicture(Module2::Nappikuvat.PicLogin_Tausta.Kuva);
  ImageTausta.setTag(QStringLiteral("tausta.jpg"));
  ImageTausta.Move(0, 0, Width(), Height());
  // This hidden image keeps the picture that PictureTiedot_Paint tiles. The panel itself is
  // autosized, so giving it the picture also settles its size, which Form_Resize and the frame in
  // Form_Load rely on.
  ImageKirTausta.setPicture(Module2::Nappikuvat.PicLogin_Kehys.Kuva);
  PictureTiedot.setPicture(Module2::Nappikuvat.PicLogin_Kehys.Kuva);
}

// Picks the text and background colours of the two labels by language, ignoring case. A language
// outside the list gets 0 for both.
void frmKirjautuminen::Aseta_tekstit() {
  const QString k = Module1::Kieli.toLower();
  QString teksti, tausta;
  if (k == u"ruotsi") teksti = QStringLiteral("sininen5"), tausta = QStringLiteral("keltainen1");
  else if (k == u"ranska") teksti = QStringLiteral("sininen5"), tausta = QStringLiteral("valkoinen");
  else if (k == u"englanti") teksti = QStringLiteral("sininen5"), tausta = QStringLiteral("punainen1");
  else if (k == u"saksa") teksti = QStringLiteral("Musta"), tausta = QStringLiteral("keltainen3");
  else if (k == u"suomi" || k == u"suomikir") teksti = QStringLiteral("valkoinen"), tausta = QStringLiteral("sininen5");
  const std::int32_t etu = teksti.isEmpty() ? 0 : Värit::Väriarvo(teksti);
  const std::int32_t taka = tausta.isEmpty() ? 0 : Värit::Väriarvo(tausta);
  for (platform::Label* l : {&lblOhjelma, &lblOdota}) {
    l->setForeColor(etu);
    l->setBackColor(taka);
  }
  lblOhjelma.setVisible(false);
}

// The assignment replaces the whole record, so the defaults have to be set after it. The flags use
// -1 for true.
void frmKirjautuminen::Tyhjennä_käyttäjätiedot() {
  Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
  Module2::LukijaTiedot.Versio = 1;
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  Module2::LukijaTiedot.Näytä_kohteet = -1;
  Module2::LukijaTiedot.Vihjelippu = -1;
  Module2::LukijaTiedot.Alkulippu = -1;
}

// Brings the form back to the state without a user: the login record, the data file's name, the
// shared data and the reader's settings all go together, so nothing of one user is carried over to
// the next.
void frmKirjautuminen::Unohda_käyttäjä() {
  // The qualified name calls the login engine's function, not this method again.
  mKirjautuminen::Unohda_käyttäjä();
  Module2::Käyttäjätiedosto.clear();
  Module2::Yhteiset.reset();
  Tyhjennä_käyttäjätiedot();
  // The chosen skin goes only if it is the one from the user's record. With "A" in the record and
  // "A" chosen it is cleared; if "B" was chosen since, "B" stays. tietueen_skini_ is needed for
  // the comparison and is therefore cleared last.
  if (!tietueen_skini_.isEmpty() && Valittu_skini == tietueen_skini_) {
    Valittu_skini.clear();
    Valittu_skinipaketti.clear();
  }
  tietueen_skini_.clear();
}

// The order matters: tags before pictures, pictures before anything measures the panel, and the
// full screen size before the layout.
void frmKirjautuminen::Form_Load() {
  setTop(0);
  Module2::Aseta_kielikoodi();
  Hae_tekstit();
  Kirjautumistila = 3;
  SalasanaVäärin = true;
  Aseta_tagit();
  Lataa_kuvat();
  Aseta_tekstit();
  makeFullScreen();
  // Called directly, so that the panel stands in its final place before the frame lines are worked
  // out from its edges.
  Form_Resize();
  lblOhjelma.setLeft((Width() - lblOhjelma.Width()) / 2);
  lblOhjelma.setTop(100);
  // The panel's black frame: four lines of the form around the panel.
  const double l = PictureTiedot.Left(), t = PictureTiedot.Top(), w = PictureTiedot.Width(),
               h = PictureTiedot.Height();
  const double reunat[4][4] = {{l, t, l + w, t}, {l, t, l, t + h}, {l, t + h, l + w, t + h}, {l + w, t, l + w, t + h}};
  for (int i = 0; i < 4; ++i) {
    platform::LineControl& v = LineReunaviiva.Load(i + 1);
    v.setPoints(reunat[i][0], reunat[i][1], reunat[i][2], reunat[i][3]);
    v.setVisible(true);
    v.ZOrder(0);
    v.setBorderWidth(3);
    v.setBorderColor(0);
  }
  SkinModule2::Hae_olemukset();
  Täytä_olemuspuu();
  // Done before the fields may be disabled below, since a disabled control cannot take the focus.
  txtNimi.SetFocus();
  // Where nothing may be saved no user can be named or made: the fields are disabled and the new
  // and change buttons hidden. OK, quit and skins stay in use.
  if (Module1::AjetaanCDltä || !Module1::TallennusSallittu) {
    txtNimi.setEnabled(false);
    txtSalasana.setEnabled(false);
    for (platform::PictureBox* b : {&btnUusi, &btnMuuta}) {
      b->setEnabled(false);
      b->setVisible(false);
    }
  }
}

void frmKirjautuminen::Form_Resize() {
  PictureTiedot.setLeft(Width() / 2 - PictureTiedot.Width() / 2);
  // Leaves three tenths of the panel's height free below it: a form 9000 high and a panel of 3000
  // give a top of 5100, a bottom edge at 8100 and a gap of 900.
  PictureTiedot.setTop(Height() - 1.3 * PictureTiedot.Height());
  ImageTausta.Move(0, 0, Width(), Height());
  lblOhjelma.setLeft((Width() - lblOhjelma.Width()) / 2);
  lblOhjelma.setTop(100);
}

// Covers the panel with copies of the frame picture from the top left corner; without a picture
// nothing is drawn.
void frmKirjautuminen::PictureTiedot_Paint() {
  const QImage kuva = ImageKirTausta.Picture();
  if (kuva.isNull()) return;
  const auto w = static_cast<std::int16_t>(platform::twipsFromPixelsX(kuva.width()));
  const auto h = static_cast<std::int16_t>(platform::twipsFromPixelsY(kuva.height()));
  // A step of zero or less would keep the loops below from ever reaching the panel's edge.
  if (w <= 0 || h <= 0) return;
  // With a panel 5850 wide and a picture of 2000 the copies start at 0, 2000 and 4000; the last
  // one runs over the edge, so no strip is left bare.
  for (std::int16_t x = 0; x <= PictureTiedot.Width(); x = static_cast<std::int16_t>(x + w))
    for (std::int16_t y = 0; y <= PictureTiedot.Height(); y = static_cast<std::int16_t>(y + h))
      PictureTiedot.PaintPicture(kuva, x, y);
}

// Releases the login pictures held in the shared Nappikuvat by putting empty ones in their place;
// its other pictures are left alone. The argument that could stop the unload is not used.
void frmKirjautuminen::Form_Unload(int&) {
  NappikuvatTietue& k = Module2::Nappikuvat;
  for (auto* taulu : {&k.PicLogin_Olemus, &k.PicLogin_Lopeta, &k.PicLogin_Muuta, &k.PicLogin_OK, &k.PicLogin_Peruuta,
                      &k.PicLogin_Uusi})
    for (Nappikuva& n : *taulu) n = Nappikuva{};
  k.PicLogin_Tausta = Nappikuva{};
  k.PicLogin_Kehys = Nappikuva{};
}

// Escape closes the nearest thing first: an open skin panel through its cancel button (index 1),
// then whatever the enabled cancel button would undo, and otherwise it quits. Each case calls the
// button's own release handler, so key and click do the same.
void frmKirjautuminen::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != platform::vk::Escape) return;
  KeyAscii = 0;
  if (PictureSkini.Visible())
    btnOKP_MouseUp(1, platform::mousebit::Left, 0, 0, 0);
  else if (btnPeruuta.Enabled())
    btnPeruuta_MouseUp(platform::mousebit::Left, 0, 0, 0);
  else
    btnLopeta_MouseUp(platform::mousebit::Left, 0, 0, 0);
}

// A timed text gives way to the ordinary title when timerOtsikko fires; an untimed one stays until
// the title is set again.
void frmKirjautuminen::Näytä_otsikko(std::int16_t teksti, bool ajastettu) {
  lblOtsikko.setCaption(basRES::Hae_teksti(teksti));
  if (ajastettu) timerOtsikko.setEnabled(true);
}

}  // namespace tarmelo
