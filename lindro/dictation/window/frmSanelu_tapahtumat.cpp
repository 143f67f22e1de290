// The dictation window's events: typing, focus and the mouse in the answer
// boxes, the feedback boxes, the pictures, the listen button, the panel and
// the three timers. The run model decides; the window forwards.
#include "lindro/dictation/window/frmSanelu.h"

#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"

#include <cmath>

namespace lindro {

void frmSanelu::Kytke_tapahtumat() {
  Teksti.Wire = [this](int k, platform::RichTextControl& kenttä) { Kytke_kenttä(k, kenttä); };
  Kytke_kenttä(0, Teksti(0));
  Teksti.GotFocus = [this](int k) { Teksti_GotFocus(k); };
  Teksti.KeyDown = [this](int k, int& koodi, int tila) { Teksti_KeyDown(k, koodi, tila); };
  Teksti.KeyPress = [this](int k, int& merkki) { Teksti_KeyPress(k, merkki); };
  Teksti.MouseDown = [this](int k, int b, int s, float x, float y) { Teksti_MouseDown(k, b, s, x, y); };
  Teksti.MouseUp = [this](int k, int b, int, float, float) { Teksti_MouseUp(k, b); };
  Teksti.MouseMove = [this](int k, int, int, float, float) { Teksti_MouseMove(k); };
  Palaute.GotFocus = [this](int k) { Peli.Palaute_sai_fokuksen(k); };
  Palaute.MouseDown = [this](int k, int, int, float, float) { Peli.Palautetta_painettiin(k); };
  kuva.Click = [this](int i) { Peli.kuva_Click(i); };
  kuva.MouseMove = [this](int, int, int, float, float) { kuva_MouseMove(); };
  Kuuntelu_Näppäin->MouseReleased = [this](int&, int&, float&, float&) { Peli.Kuuntelu_Click(); };
  Kuuntelu_Näppäin->MouseMove = [this](int&, int&, float&, float&) { Kuuntelu_Näppäin_MouseMove(); };
  Kuvapaneeli.MouseMove = [this](int, int b, int s, float x, float y) {
    // A hover highlight left on the bars is cleared.
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
  TimerFocus.Timer = [this] { TimerFocus_Timer(); };
  NelosTaimeri.Timer = [this] { Peli.NelosTaimeri_Timer(); };
  oldLopetuskello.Timer = [this] { Peli.oldLopetuskello_Timer(); };
}

void frmSanelu::Kytke_kenttä(int k, platform::RichTextControl& kenttä) {
  kenttä.Change = [this, k] {
    if (Teksti.exists(k)) Peli.Teksti_muuttui(k, Teksti(k).document().Text());
  };
}

void frmSanelu::TimerFocus_Timer() {
  if (Peli.Laji() == 4) return;
  // The first box's focus plays its word: not under a help window, be it
  // the screen help of the first activation (which gives the focus once it
  // is closed) or a help page the pupil opened before this tick. The timer
  // then stays on and comes again.
  if (!aktivoitu_ || mYleisetTolp::Apuikkuna_auki) {
    fokus_odottaa_ = true;
    return;
  }
  TimerFocus.setEnabled(false);
  fokus_odottaa_ = false;
  platform::DoEvents();
  Peli.TimerFocus_Timer();
  holdInputUntilOpen(false);
}

void frmSanelu::Teksti_GotFocus(int Index) {
  fokuksen_saanut_ = Index;
  napsautus_.Fokus(Index);
  Peli.Kenttä_sai_fokuksen(Index);
}

void frmSanelu::Teksti_KeyDown(int Index, int& KeyCode, int Shift) {
  if (!Visible() || !Teksti.exists(Index)) return;
  Peli.Näppäin_alas(Index, KeyCode, Shift, platform::capsLockOn());
}

void frmSanelu::Teksti_KeyPress(int Index, int& KeyAscii) {
  if (!Visible() || !Teksti.exists(Index)) return;
  const platform::RichTextControl& kenttä = Teksti(Index);
  const platform::RichDocument& d = kenttä.document();
  // A full box takes no more letters, over a selection too; only the old
  // wrong answer shown selected gives way whole to the first letter.
  const bool vanha_valittuna = Peli.Vanha_vastaus(Index) && d.length() > 0 && d.selLength() == d.length();
  const bool täynnä = kenttä.MaxLength() > 0 && d.length() - (vanha_valittuna ? d.selLength() : 0) >= kenttä.MaxLength();
  Peli.Merkki_painettu(Index, KeyAscii, täynnä);
  // A letter over a selection (an old answer) replaces it in black.
  platform::RichTextControl& laatikko = Teksti(Index);
  if (KeyAscii != 0 && laatikko.EditMode() == 0 && laatikko.document().selLength() > 0)
    laatikko.document().formatSelection({.color = 0});
}

void frmSanelu::Teksti_MouseDown(int Index, int Button, int, float X, float Y) {
  napsautus_.Painettu(Index, Button,
                      Peli.Vanha_vastaus(Index) && Teksti.exists(Index) && Teksti(Index).document().selLength() > 0);
  Peli.Kenttää_painettiin(Index, Button, static_cast<std::int32_t>(std::nearbyint(X)),
                          static_cast<std::int32_t>(std::nearbyint(Y)));
}

// The click that brought the focus into a box with an old answer, or that
// came on it shown selected, shows that answer selected, as the other ways
// into the box do.
void frmSanelu::Teksti_MouseUp(int Index, int Button) {
  if (napsautus_.Vapautettu(Index, Button) && Peli.Vanha_vastaus(Index) && Teksti.exists(Index) &&
      Teksti(Index).document().selLength() == 0)
    Valitse_vastaus(Index);
}

void frmSanelu::Teksti_MouseMove(int Index) { Näytä_infoteksti(Peli.Kentän_ohjeviesti(Index)); }

void frmSanelu::kuva_MouseMove() {
  if (Peli.Laji() == 3 || Peli.Laji() == 4) Näytä_infoteksti(407);
}

void frmSanelu::Kuuntelu_Näppäin_MouseMove() {
  switch (Peli.Laji()) {
    case 1:
    case 2: {
      const bool ratkaistu = Peli.Ratkaistu(Peli.Fokuskenttä);
      Näytä_infoteksti(Peli.Laji() == 1 ? (ratkaistu ? 140 : 132) : (ratkaistu ? 246 : 241));
      break;
    }
    case 3: Näytä_infoteksti(391); break;
    case 4: Näytä_infoteksti(401); break;
    default: mVxPalkkiKoodi::Näytä_infoteksti(QString(), *this);
  }
}

}  // namespace lindro
