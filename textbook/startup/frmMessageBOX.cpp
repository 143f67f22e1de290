/*
 * Shows a modal message box in the textbook's own look and turns the pressed button into a number.
 * Näytä_olemusviesti loads the form and sets the texts before Aseta_MB_tyyppi, because that call
 * ends by fitting the box to the height of the text. A button, or a close from the desktop, goes
 * through Vastaa, which leaves the button's tag in DialoginVastaus and unloads the form. The form
 * is gone by the time the modal call returns, so the shared string carries the answer.
 */
#include "textbook/startup/frmMessageBOX.h"

#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Värit.h"
#include "textbook/services/basOrviMB_IB.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

frmMessageBOX::frmMessageBOX()
    : Form(QStringLiteral("frmMessageBOX")),
      lblOtsikko(*this),
      lblTXT(*this),
      ImageIkoni(*this),
      PicNappi1(*this),
      PicNappi2(*this),
      PicNappi3(*this),
      Image1(*this),
      LineReuna(*this) {
  setBorderStyle(0);
  setShowInTaskbar(false);
  Move(0, 0, 4995, 2055);
  lblOtsikko.Move(1320, 120, 3495, 255);
  lblTXT.Move(1320, 480, 3495, 255);
  lblTXT.setBackStyle(0);
  ImageIkoni.Move(480, 600, 480, 480);
  // These lefts last only until Aseta_MB_tyyppi places the buttons from the right; an unknown type
  // keeps them.
  const double vasen[3] = {1320, 2535, 3720}, leveys[3] = {1155, 1095, 1125};
  platform::PictureBox* napit[3] = {&PicNappi1, &PicNappi2, &PicNappi3};
  for (int i = 0; i < 3; ++i) {
    napit[i]->Move(vasen[i], 1560, leveys[i], 405);
    napit[i]->setBorderStyle(0);
    napit[i]->setAutoSize(true);
    napit[i]->setTabIndex(i);
    // A copy of the pointer for each round, so that every handler answers with its own button.
    platform::PictureBox* nappi = napit[i];
    Dialogin_osat::Kytke_kuvanappi(*nappi, [this, nappi] { Vastaa(*nappi); });
  }
  Image1.Move(0, -120);
  Image1.ZOrder(1);
  LineReuna.Add(0);
  Raahaus.Kytke(*this, lblOtsikko);
}

void frmMessageBOX::Form_Load() {
  Dialogin_osat::Piirrä_kehys(*this, LineReuna);
  centreOnScreen();
}

void frmMessageBOX::Form_Activate() { PicNappi1.SetFocus(); }

void frmMessageBOX::Form_Paint() {
  const QImage kuva = Image1.Picture();
  Dialogin_osat::Laatoita(*this, kuva);
  // A box grown for its text goes on below the picture in the colours of
  // the picture's lowest row inside its edge line, not with the title band
  // of a second row of tiles.
  const double loppu = Image1.Top() + platform::twipsFromPixelsY(kuva.height());
  // A picture tall enough needs no filling. At 15 twips to the pixel, a box 2055 high with the
  // picture starting at -120 is covered from 145 pixels on.
  if (kuva.isNull() || loppu >= Height()) return;
  const double w = std::round(platform::twipsFromPixelsX(kuva.width()));
  // The test of w keeps a picture without width from looping for ever. The row drawn is the last
  // but one: 28 in a picture 30 pixels high.
  for (double x = 0; w > 0 && x <= Width(); x += w)
    PaintPicture(kuva, x, loppu, w, Height() - loppu, QRect(0, std::max(0, kuva.height() - 2), kuva.width(), 1));
}

void frmMessageBOX::Aseta_MB_tyyppi(std::int32_t tyyppi, std::int32_t kuvake) {
  for (platform::PictureBox* b : {&PicNappi1, &PicNappi2, &PicNappi3}) b->setVisible(true);
  lblOtsikko.setAlignment(2);
  Dialogin_osat::Aseta_fontti(lblOtsikko, 10, true);
  lblOtsikko.setBackColor(Värit::Väriarvo(QStringLiteral("violetti6")));
  lblOtsikko.setForeColor(Värit::Väriarvo(QStringLiteral("valkoinen")));
  lblTXT.setAlignment(0);
  Dialogin_osat::Aseta_fontti(lblTXT, 8, true);
  lblTXT.setAutoSize(true);
  lblTXT.setWordWrap(true);

  // From the right, each button 100 twips left of its neighbour; the
  // rightmost one's place always comes from the middle button's width.
  const double oikea = Width() - PicNappi2.Width() - 200;
  // With the designed widths in a box 4995 wide the rightmost place is 4995 - 1095 - 200 = 3700.
  // Type 1 then puts PicNappi2 at 3700 and PicNappi1 at 3700 - 100 - 1155 = 2445.
  switch (tyyppi) {
    case 1:
    case 2:
      PicNappi2.setLeft(oikea);
      PicNappi1.setLeft(PicNappi2.Left() - 100 - PicNappi1.Width());
      break;
    case 3:
      PicNappi3.setLeft(oikea);
      PicNappi2.setLeft(PicNappi3.Left() - 100 - PicNappi2.Width());
      PicNappi1.setLeft(PicNappi2.Left() - 100 - PicNappi1.Width());
      break;
    case 4:
      PicNappi1.setLeft(oikea);
      break;
    default:
      break;
  }
  if (tyyppi == 1 || tyyppi == 2 || tyyppi == 4) PicNappi3.setVisible(false);
  if (tyyppi == 4) PicNappi2.setVisible(false);

  const char16_t* tagit[5][3] = {{u"", u"", u""},
                                 {u"ok", u"peruuta", u""},
                                 {u"kyllä", u"ei", u""},
                                 {u"kyllä", u"ei", u"peruuta"},
                                 {u"ok", u"", u""}};
  // An unknown type uses row 0: its three buttons stay visible but have empty tags, so pressing
  // one answers 0.
  const int rivi = tyyppi >= 1 && tyyppi <= 4 ? tyyppi : 0;
  PicNappi1.setTag(QString::fromUtf16(tagit[rivi][0]));
  PicNappi2.setTag(QString::fromUtf16(tagit[rivi][1]));
  PicNappi3.setTag(QString::fromUtf16(tagit[rivi][2]));

  ImageIkoni.setPicture(Dialogin_osat::Kuvake(kuvake));
  ImageIkoni.ZOrder(0);
  // The pictures come before the fitting, since the buttons size themselves to them and their
  // height goes into the height of the box.
  Aseta_kuvat();
  Sovita_tekstiin();
  // A keystroke still pending from what led to the message must not answer it.
  QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
}

void frmMessageBOX::Aseta_kuvat() {
  // The flag is shared by all boxes of the run: after one failed load, later boxes go without
  // pictures and do not try again.
  if (Module2::Nappikuvat.PicTausta.Kuva.isEmpty() && !DialogikuvatYritetty) {
    Module2::Lataa_dialogikuvat();
    if (!Module2::DialogikuvatLadattu) DialogikuvatYritetty = true;
  }
  for (platform::PictureBox* b : {&PicNappi1, &PicNappi2, &PicNappi3}) Module2::Vaihda_dialogin_nappikuva(*b, false);
  Image1.setPicture(Module2::Nappikuvat.PicTausta.Kuva);
  Refresh();
}

void frmMessageBOX::Sovita_tekstiin() {
  // As designed: the buttons at 1560 and the box 2055 high.
  constexpr double Napit_ylhäällä = 1560, Korkeus = 2055, Väli_tekstiin = 120, Alareuna = 90;
  Dialogin_osat::Rivitä_pitkät_sanat(lblTXT);
  // A text 1200 high at 480 puts the buttons at 480 + 1200 + 120 = 1800, and with buttons 405 high
  // the box becomes 1800 + 405 + 90 = 2295. A text of 255 would give 855, so the designed 1560 and
  // 2055 hold.
  const double napit = std::max(Napit_ylhäällä, lblTXT.Top() + lblTXT.Height() + Väli_tekstiin);
  double korkein = 0;
  for (platform::PictureBox* b : {&PicNappi1, &PicNappi2, &PicNappi3}) {
    b->setTop(napit);
    if (b->Visible()) korkein = std::max(korkein, b->Height());
  }
  const double korkeus =
      napit > Napit_ylhäällä ? std::min(napit + korkein + Alareuna, platform::Screen::Height()) : Korkeus;
  if (std::abs(korkeus - Height()) < 1) return;
  setHeight(korkeus);
  const double w = Width(), h = Height();
  LineReuna(1).setPoints(0, 0, 0, h);
  LineReuna(2).setPoints(0, h - 10, w, h - 10);
  LineReuna(3).setPoints(w - 10, 0, w - 10, h);
  centreOnScreen();
  Refresh();
}

void frmMessageBOX::closeFromDesktop() {
  // From the right, the first visible button with a tag answers. With an unknown type none has
  // one, and the plain close below leaves the answer empty.
  for (platform::PictureBox* nappi : {&PicNappi3, &PicNappi2, &PicNappi1})
    if (nappi->Visible() && !nappi->Tag().isEmpty()) return Vastaa(*nappi);
  platform::Form::closeFromDesktop();
}

void frmMessageBOX::Vastaa(platform::PictureBox& nappi) {
  // The tag is copied before the unloading, because the button belongs to the form.
  basOrviMB_IB::DialoginVastaus = nappi.Tag();
  platform::forms::Unload(*this);
}

namespace basOrviMB_IB {

std::int16_t Näytä_olemusviesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake,
                                std::int32_t painikkeet) {
  platform::logMessageBox(otsikko, teksti);
  frmMessageBOX& box = platform::forms::Load<frmMessageBOX>();
  box.lblOtsikko.setCaption(otsikko);
  // The desktop lists the box by the title it draws.
  box.widget()->setWindowTitle(otsikko.simplified());
  box.lblTXT.setWordWrap(true);
  box.lblTXT.setAutoSize(true);
  box.lblTXT.setCaption(teksti);
  box.Aseta_MB_tyyppi(painikkeet, kuvake);
  if (mOdotusProgress::Odotus().Näkyvissä()) mOdotusProgress::Odotus().Piilota();
  // A box already on screen cannot be shown again: it answers its first caller.
  if (box.isModalRunning()) {
    DialoginVastaus.clear();
    return 0;
  }
  // A box closed without a button answers 0, not the previous box's answer.
  DialoginVastaus.clear();
  box.Show(1);
  if (DialoginVastaus == u"ok" || DialoginVastaus == u"kyllä") return 1;
  if (DialoginVastaus == u"ei") return 2;
  if (DialoginVastaus == u"peruuta") return 3;
  return 0;
}

}  // namespace basOrviMB_IB
