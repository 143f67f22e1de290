/*
 * Runs a fixed-size window with two read-only text controls that share the same key and scroll
 * handlers. Form_Load picks the clip kind once for each load, and the sound links of the feedback
 * then play with that kind through Linkki and Apulinkit. The frame is drawn at load, on resize and
 * when the close button is pressed or released.
 */
#include "engine/help/windows/frmPalaute.h"

#include "engine/help/windows/Apulinkit.h"
#include "engine/help/windows/Sulkupainike.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

frmPalaute::frmPalaute()
    : Form(QStringLiteral("frmPalaute")),
      TXohje_(*this),
      TXpalaute_(*this),
      im_poistu(*this),
      IM_TAUSTA_(*this),
      Label1(*this) {
  setBorderStyle(platform::border::FixedToolWindow);
  setShowInTaskbar(false);
  // Key preview lets the form see a key before the focused control does. Lindro needs it for
  // Escape, since the text controls clear the keys they get.
  setKeyPreview(mTuote::On_lindro());
  Move(0, 0, 9000, 6000);
  TXohje_.setName(QStringLiteral("TXohje"));
  TXohje_.Move(360, 180, 8000, 4000);
  TXohje_.setEditMode(2);
  TXpalaute_.setName(QStringLiteral("TXpalaute"));
  TXpalaute_.Move(360, 120, 8000, 4000);
  TXpalaute_.setEditMode(2);
  Sulkupainike::Aseta(im_poistu);
  IM_TAUSTA_.setName(QStringLiteral("IM_TAUSTA"));
  IM_TAUSTA_.setStretch(true);
  IM_TAUSTA_.Move(0, 0, 9000, 5000);
  IM_TAUSTA_.ZOrder(1);
  Label1.setName(QStringLiteral("Label1"));
  Label1.setAutoSize(true);
  Label1.setVisible(false);

  for (platform::RichTextControl* ohjain : {&TXohje_, &TXpalaute_}) {
    ohjain->KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
    ohjain->KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    // The pointer is captured by value, as the loop variable is gone when the event comes; the
    // control it points to is a member and lives as long as the window.
    ohjain->VScroll = [this, ohjain] { Pidä_ylhäällä(*ohjain); };
  }
  TXpalaute_.LinkClick = [this](int, int Kind, const QString& Data) { Linkki(Kind, Apulinkit::Puhdista(Data)); };
  im_poistu.MouseDown = [this](int, int, float, float) { Piirrä_kehys(1); };
  im_poistu.MouseUp = [this](int, int, float X, float Y) {
    Piirrä_kehys(0);
    if (Sulkupainike::Painikkeella(im_poistu, X, Y)) platform::forms::Unload(*this);
  };
}

void frmPalaute::Piirrä_kehys(std::int16_t tila) { mVxPalkkiKoodi::Aseta_formin_ulkoasu(tila, 2, 2, false, *this); }

void frmPalaute::Pidä_ylhäällä(platform::RichTextControl& ohjain) {
  // Setting the position raises the event again; at 0 nothing changes.
  if (ohjain.ScrollPosition() == 0) return;
  ohjain.setScrollPosition(0);
  Refresh();
}

void frmPalaute::Linkki(int laji, const QString& tieto) {
  if (laji == Apulinkit::Oppikirja) {
    // In Lindro a textbook link does nothing here, while sound links still work.
    if (mTuote::On_lindro()) return;
    if (const auto komento = Apulinkit::Palautteen_kirjakomento(tieto)) Apulinkit::Lähetä(*komento, Name());
  } else if (laji == Apulinkit::Ääni) {
    Apulinkit::Soita(Apulinkit::Palautteen_ääni(tieto, Palauteäänilaji));
  }
}

void frmPalaute::Form_Load() {
  // Rnd gives a value from 0 up to but not including 1, and CInt rounds it: 0.3 gives 7 and 0.8
  // gives 8.
  Palauteäänilaji = mTuote::On_lindro() ? 6 : static_cast<std::int16_t>(7 + platform::vb::CInt(platform::vb::Rnd()));
  im_poistu.setAutoRedraw(true);
  setAutoRedraw(true);
  Piirrä_kehys(0);
  Refresh();
}

void frmPalaute::Form_Resize() { Piirrä_kehys(0); }

void frmPalaute::Form_KeyDown(int& KeyCode, int) {
  if (mTuote::On_lindro() && KeyCode == platform::vk::Escape) platform::forms::Unload(*this);
}

void frmPalaute::Form_Activate() {
  // Later activations return here, so a window the pupil has moved is not pulled back to the
  // centre.
  if (keskitetty_) return;
  keskitetty_ = true;
  centreOnScreen();
}
