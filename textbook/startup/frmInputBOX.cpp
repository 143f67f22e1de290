/*
 * Builds the dialog, fills it, shows it modally and hands the answer back through the shared
 * basOrviMB_IB::DialoginVastaus. The buttons, the keys and closing from the desktop all end in
 * Vastaa, which stores the answer and unloads the form; Show then returns and the variable is
 * read. An empty answer stands for a cancel as well as for an empty field that was accepted.
 */
#include "textbook/startup/frmInputBOX.h"

#include "platform/forms/keycodes.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Värit.h"
#include "textbook/startup/frmMessageBOX.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/forms.h"

#include <QCoreApplication>

frmInputBOX::frmInputBOX()
    : Form(QStringLiteral("frmInputBOX")),
      lblOtsikko(*this),
      lblTXT(*this),
      txtVastaus(*this),
      ImageIkoni(*this),
      PicOK(*this),
      PicPeruuta(*this),
      Image1(*this),
      LineReuna(*this) {
  setBorderStyle(0);
  setShowInTaskbar(false);
  Move(0, 0, 4995, 2295);
  lblOtsikko.Move(1320, 120, 3495, 255);
  lblOtsikko.setBackColor(Värit::Väriarvo(QStringLiteral("violetti6")));
  lblOtsikko.setFont(platform::Font{QStringLiteral("Tahoma"), 9.75, true});
  lblTXT.Move(1320, 480, 3495, 255);
  lblTXT.setBackStyle(0);
  lblTXT.setFont(platform::Font{QStringLiteral("Tahoma"), 8.25, true});
  txtVastaus.Move(1320, 1440, 3495, 285);
  txtVastaus.setTabIndex(0);
  ImageIkoni.Move(480, 720, 480, 480);
  PicOK.Move(2520, 1800, 1125, 375);
  PicPeruuta.Move(3720, 1800, 1095, 375);
  // Tab goes from the field (0) to OK (1) and cancel (2).
  int järjestys = 1;
  for (platform::PictureBox* b : {&PicOK, &PicPeruuta}) {
    b->setBorderStyle(0);
    b->setAutoSize(true);
    b->setTabIndex(järjestys++);
  }
  Dialogin_osat::Kytke_kuvanappi(PicOK, [this] { Vastaa(txtVastaus.Text()); });
  Dialogin_osat::Kytke_kuvanappi(PicPeruuta, [this] { Vastaa(QString()); });
  txtVastaus.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == platform::vk::Return) {
      // Zero consumes the key, so the text box itself does not act on it.
      KeyAscii = 0;
      Vastaa(txtVastaus.Text());
    } else if (KeyAscii == platform::vk::Escape) {
      KeyAscii = 0;
      Vastaa(QString());
    }
  };
  Image1.ZOrder(1);
  LineReuna.Add(0);
  Raahaus.Kytke(*this, lblOtsikko);
}

void frmInputBOX::Form_Load() {
  Dialogin_osat::Piirrä_kehys(*this, LineReuna);
  centreOnScreen();
}

void frmInputBOX::Form_Activate() { txtVastaus.SetFocus(); }

void frmInputBOX::Form_Paint() { Dialogin_osat::Laatoita(*this, Image1.Picture()); }

// A type outside 1 to 4 keeps the title colours, fonts and field position the form already has;
// the icon and the pictures are set in any case. The prompt must have its caption by now, because
// the field is placed by the prompt's height.
void frmInputBOX::Aseta_tyyppi(std::int32_t tyyppi, std::int32_t kuvake) {
  PicOK.setTag(QStringLiteral("ok"));
  PicPeruuta.setTag(QStringLiteral("peruuta"));
  struct Ilme {
    const char16_t* tausta;
    const char16_t* teksti;
    bool lihava, kursiivi;
  };
  static constexpr Ilme Ilmeet[4] = {{u"violetti6", u"valkoinen", true, false},
                                     {u"punainen1", u"musta", false, true},
                                     {u"sininen1", u"musta", true, false},
                                     {u"sininen5", u"valkoinen", true, false}};
  if (tyyppi >= 1 && tyyppi <= 4) {
    const Ilme& i = Ilmeet[tyyppi - 1];
    lblOtsikko.setAlignment(2);
    Dialogin_osat::Aseta_fontti(lblOtsikko, 10, i.lihava, i.kursiivi);
    lblOtsikko.setBackColor(Värit::Väriarvo(QString::fromUtf16(i.tausta)));
    lblOtsikko.setForeColor(Värit::Väriarvo(QString::fromUtf16(i.teksti)));
    lblTXT.setAlignment(0);
    Dialogin_osat::Aseta_fontti(lblTXT, 8, true);
    lblTXT.setAutoSize(true);
    lblTXT.setWordWrap(true);
    // The field follows the font the prompt ended up with: Tahoma if it got that, else Arial.
    const bool tahoma = lblTXT.Font().Name == u"Tahoma";
    txtVastaus.setFont(platform::Font{tahoma ? QStringLiteral("Tahoma") : QStringLiteral("Arial"), 10, true});
    // A prompt at 480 with a height of 255 puts the field at 480 + 255 + 300 = 1035; a longer
    // prompt pushes it down.
    txtVastaus.setTop(lblTXT.Top() + lblTXT.Height() + 300);
  }
  ImageIkoni.setPicture(Dialogin_osat::Kuvake(kuvake));
  ImageIkoni.ZOrder(0);
  // An empty background picture is taken as the sign that the dialog pictures are not loaded yet.
  if (Module2::Nappikuvat.PicTausta.Kuva.isEmpty()) Module2::Lataa_dialogikuvat();
  Module2::Vaihda_dialogin_nappikuva(PicOK, false);
  Module2::Vaihda_dialogin_nappikuva(PicPeruuta, false);
  Image1.setPicture(Module2::Nappikuvat.PicTausta.Kuva);
  // Drops key presses still queued for any object, so that an Enter queued before the box came up
  // cannot answer it.
  QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
}

void frmInputBOX::Vastaa(const QString& vastaus) {
  // Stored before the unload, which ends the modal Show and lets the caller read it.
  basOrviMB_IB::DialoginVastaus = vastaus;
  platform::forms::Unload(*this);
}

namespace basOrviMB_IB {

QString Näytä_syöttöikkuna(const QString& otsikko, const QString& kehote, const QString& oletus,
                           std::int32_t kuvake, std::int32_t tyyppi) {
  frmInputBOX& box = platform::forms::Load<frmInputBOX>();
  box.lblOtsikko.setCaption(otsikko);
  box.widget()->setWindowTitle(otsikko.simplified());
  box.lblTXT.setWordWrap(true);
  box.lblTXT.setAutoSize(true);
  box.lblTXT.setCaption(kehote);
  box.txtVastaus.setText(oletus);
  // The whole proposal is selected, so typing replaces it.
  box.txtVastaus.setSelStart(0);
  box.txtVastaus.setSelLength(oletus.size());
  box.Aseta_tyyppi(tyyppi, kuvake);
  if (mOdotusProgress::Odotus().Näkyvissä()) mOdotusProgress::Odotus().Piilota();
  box.Show(1);
  // The form has been unloaded by now, so the answer comes from the shared variable and box must
  // not be used any more.
  return DialoginVastaus;
}

}  // namespace basOrviMB_IB
