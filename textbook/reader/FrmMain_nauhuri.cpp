// The recorder panel: rolled in and out by its command button, recording
// the user's voice for at most about thirty seconds, playing it back, the
// program's sound switched on and off, and dragged inside the window.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/skin/SkinModule1_paneelit.h"
#include "textbook/skin/SkinModule1_sovitus.h"

#include "textbook/book/basRecord.h"
#include "textbook/services/Module1_asetukset.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

#include "platform/forms/twips.h"

#include <cmath>

namespace tarmelo {

namespace {

// Runs the recorder panel as a small state machine over its buttons. Nauhoitus_käynnissä tells
// whether the record button starts or stops, while TimerREC serves both as the time limit and as
// the sign of a running recording when the sound is switched off or the panel closed. The sound
// switch keeps its position in its Tag, as one of the two words here: pressing flips it, and
// releasing acts on it or flips it back. Opening and closing read the panel's place before rolling
// it, so that it can be put back. Button looks and enabled states are set separately and have to
// be kept in step.
const QString Ylhäällä = QStringLiteral("ylhäällä"), Alhaalla = QStringLiteral("alhaalla");
// Ticks of 100 ms a recording may last.
constexpr int Nauhoituksen_tikit = 300;

// Tells whether a release came on the control. X and Y are counted from the control's own corner,
// and all four edges belong to it.
bool Päällä(const platform::Control& c, float X, float Y) {
  return X >= 0 && X <= c.Width() && Y >= 0 && Y <= c.Height();
}

// Without a recording device the workbook's switch leaves record off.
bool Äänitys_mahdollinen() { return mSounds::Laitteet().Äänityslaitteita() > 0; }

}  // namespace

// Greyed only without sound out: without a microphone the record button
// says so when pressed.
void FrmMain::Aseta_äänitinnapit(bool päällä) {
  // Look 2 is the normal one and 3 the greyed one; the picture does not follow from setEnabled, so
  // both are set for each button.
  for (platform::Label* n : {&Pic_Rec_Play, &Pic_Rec_Rec, &Pic_Rec_Stop}) {
    n->setEnabled(päällä);
    Aseta_napin_tila(n->Name(), päällä ? 2 : 3, 0, 0);
  }
}

// The workbook's "sound_change": the sound switch goes with the three, in
// the look the workbook asks for (1 on, 3 off); record only where there is
// something to record with.
void FrmMain::Äänimuutos(bool päällä) {
  for (platform::Label* n : {&Pic_Rec_Play, &Pic_Rec_Rec, &Pic_Rec_Stop, &Pic_Rec_OnOff}) {
    // With sound on but no recording device, play, stop and the switch get look 1 and work, while
    // record gets look 3 and is disabled.
    const bool käytössä = päällä && (n != &Pic_Rec_Rec || Äänitys_mahdollinen());
    Aseta_napin_tila(n->Name(), käytössä ? 1 : 3, 0, 0);
    n->setEnabled(käytössä);
  }
}

void FrmMain::Salli_nauhoituksen_ohjaimet(bool päällä) {
  // The window itself is enabled for either value of päällä: a disabled form would take the
  // recorder's own buttons with it.
  setEnabled(true);
  // While a recording runs only the recorder's own buttons work.
  for (platform::Label* n : {&Pic_Tab1, &Pic_Tab2, &Pic_Tab3, &Pic_Nappi1, &Pic_Nappi2, &Pic_Nappi5, &Pic_Nappi8,
                             &Pic_NaviB_Ylös, &Pic_NaviB_Alas, &Pic_NaviB_Vasen, &Pic_NaviB_Oikea, &Pic_NaviB_Keski,
                             &Pic_Poistu, &Pic_Info, &Pic_Minimize, &Pic_Maximize, &Pic_KokoNuoli})
    n->setEnabled(päällä);
}

// The open panel stands its skin offsets away from where it was hidden: a
// closed one goes back there, so that each opening finds the same place.
static void Palauta_paikka(platform::Control& paneeli, std::int32_t vasen, std::int32_t ylä,
                           const SkinModule1::Ominaisuuden_lukija& lukija) {
  // Undoes the skin's offset. With the open panel at 3000 and an offset of 200, the place handed
  // on is 2800; without the subtraction the panel would creep by 200 at each opening.
  const QPoint d = SkinModule1::Paneelin_siirtymä(paneeli, lukija);
  SkinModule1::Siirrä_paneeli(paneeli, 2, vasen - d.x(), ylä - d.y(), lukija);
}

// Opens or closes the recorder panel. The place is taken first, since rolling and placing can
// change it, and the button stays disabled until the roll is over.
void FrmMain::Pic_Nappi8_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1 || !Aseta_napin_tila(Pic_Nappi8.Name(), 2, X, Y)) return;
  Piilota_muistilaput();
  const std::int32_t vasen = static_cast<std::int32_t>(std::lround(Pic_Rec.Left()));
  const std::int32_t ylä = static_cast<std::int32_t>(std::lround(Pic_Rec.Top()));
  const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, Lukija::Navigointilomake());
  std::int32_t suunta = -1;
  Pic_Nappi8.setEnabled(false);
  Pic_Rec.ZOrder(0);
  // The order differs by direction: a closing panel is rolled first and then put back, an opening
  // one is placed first and then rolled.
  if (Pic_Rec.Visible()) {
    SkinModule1::Näytä_paneeli(Pic_Rec, suunta, 100);
    Palauta_paikka(Pic_Rec, vasen, ylä, lukija);
  } else {
    SkinModule1::Siirrä_paneeli(Pic_Rec, 1, vasen, ylä, lukija);
    SkinModule1::Näytä_paneeli(Pic_Rec, suunta, 100);
  }
  Pic_Nappi8.setEnabled(true);
  // Closing by the panel's exit button leaves the three buttons enabled, so with the sound off
  // they are greyed again here.
  if (!Module1::Äänilaite) {
    Aseta_äänitinnapit(false);
    Aseta_napin_tila(Pic_Rec_OnOff.Name(), 1, 0, 0);
  }
  Lukijan_tila::Nauhuri_näkyvissä = Pic_Rec.Visible();
  Näytä_muistilaput();
}

void FrmMain::Pic_Rec_Rec_MouseUp(int Button, int, float, float) {
  if (Button != 1) return;
  // The second press of the same button ends the recording. Play, disabled while recording, is
  // enabled again here.
  if (Nauhoitus_käynnissä) {
    Nauhoitus_käynnissä = false;
    Aseta_napin_tila(Pic_Rec_Rec.Name(), 2, 0, 0);
    Aseta_napin_tila(Pic_Rec_Play.Name(), 2, 0, 0);
    Pic_Rec_Play.setEnabled(true);
    basRecord::Lopeta_nauhoitus();
    return;
  }
  Nauhoitus_käynnissä = true;
  Aseta_napin_tila(Pic_Rec_Rec.Name(), 1, 0, 0);
  Aseta_napin_tila(Pic_Rec_Play.Name(), 3, 0, 0);
  Aseta_napin_tila(Pic_Rec_Stop.Name(), 2, 0, 0);
  Pic_Rec_Stop.setEnabled(true);
  // Draws the new looks at once, before the device is started.
  Pic_Rec.Refresh();
  Pic_Rec_Play.setEnabled(false);
  basRecord::Aloita_nauhoitus();
}

// Works without a running recording too: the device is then left alone, and record and play simply
// return to normal.
void FrmMain::Pic_Rec_Stop_MouseUp(int Button, int, float, float) {
  if (Button != 1) return;
  if (Nauhoitus_käynnissä) basRecord::Lopeta_nauhoitus();
  for (platform::Label* n : {&Pic_Rec_Rec, &Pic_Rec_Play}) {
    Aseta_napin_tila(n->Name(), 2, 0, 0);
    n->setEnabled(true);
  }
  Nauhoitus_käynnissä = false;
}

// Plays the last recording. Record and stop are disabled for the length of the call, and the looks
// return to normal when it comes back.
void FrmMain::Pic_Rec_Play_MouseUp(int Button, int, float, float) {
  if (Button != 1) return;
  Aseta_napin_tila(Pic_Rec_Play.Name(), 1, 0, 0);
  Aseta_napin_tila(Pic_Rec_Rec.Name(), 3, 0, 0);
  Aseta_napin_tila(Pic_Rec_Stop.Name(), 3, 0, 0);
  Pic_Rec.Refresh();
  Pic_Rec_Rec.setEnabled(false);
  Pic_Rec_Stop.setEnabled(false);
  // Nothing recorded yet: nothing to play.
  if (basRecord::Nauhoituslaite != 0) mSounds::Soita_äänitys(basRecord::Nauhoituslaite);
  for (platform::Label* n : {&Pic_Rec_Play, &Pic_Rec_Rec, &Pic_Rec_Stop}) Aseta_napin_tila(n->Name(), 2, 0, 0);
  Pic_Rec_Rec.setEnabled(true);
}

void FrmMain::Pic_Rec_OnOff_MouseDown(int Button, int, float, float) {
  if (Button != 1) return;
  // The Tag flips already on the press. Any value but "ylhäällä" counts as down, so a Tag not yet
  // set becomes "ylhäällä".
  const bool ylös = Pic_Rec_OnOff.Tag() != Ylhäällä;
  Aseta_napin_tila(Pic_Rec_OnOff.Name(), ylös ? 2 : 1, 0, 0);
  Pic_Rec_OnOff.setTag(ylös ? Ylhäällä : Alhaalla);
}

void FrmMain::Pic_Rec_OnOff_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (!Päällä(Pic_Rec_OnOff, X, Y)) {
    // Released outside the button: the flip made by the press is undone, and the sound stays as it
    // was.
    Pic_Rec_OnOff.setTag(Pic_Rec_OnOff.Tag() == Alhaalla ? Ylhäällä : Alhaalla);
    return;
  }
  if (!Aseta_napin_tila(Pic_Rec_OnOff.Name(), 2, X, Y)) return;
  // From "ylhäällä", a press makes the Tag "alhaalla" and the release turns the sound on here; the
  // next press and release go past this branch and turn it off.
  if (Pic_Rec_OnOff.Tag() == Alhaalla) {
    if (mSounds::Onko_äänilaite()) {
      Module1::Äänilaite = true;
      Aseta_äänitinnapit(true);
    } else {
      Aseta_napin_tila(Pic_Rec_OnOff.Name(), 1, 0, 0);
      Aseta_äänitinnapit(false);
      Module1::Äänilaite = false;
      // No sound device was found, so the Tag goes back up and the next click tries to switch on
      // again.
      Pic_Rec_OnOff.setTag(Ylhäällä);
    }
    return;
  }
  Aseta_napin_tila(Pic_Rec_OnOff.Name(), 1, 0, 0);
  // A running recording is ended before its buttons are greyed, since the user could no longer
  // stop it with them.
  if (TimerREC.Enabled()) basRecord::Lopeta_nauhoitus();
  Module1::Äänilaite = false;
  Aseta_äänitinnapit(false);
}

// Closes the panel if the release came on the button. In either case the button is redrawn and the
// notes hidden at the start come back.
void FrmMain::Pic_Rec_Exit_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Piilota_muistilaput();
  if (Päällä(Pic_Rec_Exit, X, Y)) {
    const std::int32_t vasen = static_cast<std::int32_t>(std::lround(Pic_Rec.Left()));
    const std::int32_t ylä = static_cast<std::int32_t>(std::lround(Pic_Rec.Top()));
    const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, Lukija::Navigointilomake());
    // Ended first and closed after, so that the device is not closed in the middle of a recording.
    if (TimerREC.Enabled()) basRecord::Lopeta_nauhoitus();
    basRecord::Sulje_nauhoitus();
    Aseta_äänitinnapit(true);
    Pic_Nappi8.setEnabled(false);
    SkinModule1::Siirrä_paneeli(Pic_Rec, 1, vasen, ylä, lukija);
    std::int32_t suunta = -1;
    SkinModule1::Näytä_paneeli(Pic_Rec, suunta, 100);
    Palauta_paikka(Pic_Rec, vasen, ylä, lukija);
    Pic_Nappi8.setEnabled(true);
    Lukijan_tila::Nauhuri_näkyvissä = false;
  }
  Aseta_napin_tila(Pic_Rec_Exit.Name(), 2, 0, 0);
  Näytä_muistilaput();
}

void FrmMain::TimerREC_Timer() {
  // Counts from 0 to 300 each add one, so the stop comes on the 302nd tick, about 30.2 seconds at
  // 100 ms a tick.
  if (Ajastinlaskuri <= Nauhoituksen_tikit) {
    ++Ajastinlaskuri;
    return;
  }
  Ajastinlaskuri = 0;
  basRecord::Lopeta_nauhoitus();
  for (platform::Label* n : {&Pic_Rec_Rec, &Pic_Rec_Stop, &Pic_Rec_Play}) {
    Aseta_napin_tila(n->Name(), 2, 0, 0);
    n->setEnabled(true);
  }
  TimerREC.setEnabled(false);
}

void FrmMain::Pic_Rec_MouseDown(int Button, int, float X, float Y) {
  // No drag begins while the panel is rolling. Otherwise the grabbed point inside the panel is
  // kept, and the move handler measures from it.
  if (Button != 1 || SkinModule1::PaneeliLiikkuu[1]) return;
  Raahaus_x = static_cast<std::int32_t>(std::lround(X));
  Raahaus_y = static_cast<std::int32_t>(std::lround(Y));
  setScaleMode(platform::scale::Twips);
  Piilota_muistilaput();
  Pic_Rec.ZOrder(0);
}

void FrmMain::Pic_Rec_MouseMove(int Button, int, float X, float Y) {
  if (Button != 1 || SkinModule1::PaneeliLiikkuu[1]) return;
  double dx = X - Raahaus_x, dy = Y - Raahaus_y;
  // Keeps the panel inside the window. In a window 6000 high, a panel 1500 high at 4400 moved by
  // 300 would end at 6200, so it is set to 4500 and dy becomes 0, or the final Move would add the
  // 300 again.
  if (Pic_Rec.Top() + dy + Pic_Rec.Height() > Height()) {
    Pic_Rec.setTop(Height() - Pic_Rec.Height());
    Raahaus_y = 0;
    dy = 0;
  }
  if (Pic_Rec.Top() + dy < 0) {
    Pic_Rec.setTop(0);
    dy = 0;
  }
  if (Pic_Rec.Left() + dx + Pic_Rec.Width() > Width()) {
    Pic_Rec.setLeft(Width() - Pic_Rec.Width());
    Raahaus_x = 0;
    dx = 0;
  }
  if (Pic_Rec.Left() + dx < 0) {
    Pic_Rec.setLeft(0);
    dx = 0;
  }
  Pic_Rec.Move(Pic_Rec.Left() + dx, Pic_Rec.Top() + dy);
}

}  // namespace tarmelo
