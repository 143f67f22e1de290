// The frame's controls, their standard mouse handling and the release
// actions every exercise window shares.
#include "vocabulary/frame/Kehysikkuna.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"

#include "engine/dictation/window/mSanelu_kehys.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/keycodes.h"
#include "platform/runtime/messagebox.h"

#include <QTimer>

namespace {

enum Lausepainike { Kaiutin = 0, Vieras = 1, Koti = 2 };

}  // namespace

// Members are built in the order the header declares them, whatever the order here. Each panel
// must therefore stay declared before the controls that take it as their parent, and
// OL_Palaute_Pohja before OL_Palaute.
Kehysikkuna::Kehysikkuna(const QString& nimi, const QString& tagi)
    : Form(nimi),
      Otsikkorivi(*this),
      Paneeli(*this),
      LK_Panel(*this),
      LK_tausta(static_cast<platform::Visual&>(LK_Panel)),
      LK(static_cast<platform::Visual&>(LK_Panel)),
      LK_Kaiutin(static_cast<platform::Visual&>(LK_Panel)),
      LK_Vieras_Nappi(static_cast<platform::Visual&>(LK_Panel)),
      LK_Koti_Nappi(static_cast<platform::Visual&>(LK_Panel)),
      LK_Vieras_lause(static_cast<platform::Visual&>(LK_Panel)),
      LK_koti_lause(static_cast<platform::Visual&>(LK_Panel)),
      OL_Panel(*this),
      OL_Tausta(static_cast<platform::Visual&>(OL_Panel)),
      OL(static_cast<platform::Visual&>(OL_Panel)),
      OL_Poistu(static_cast<platform::Visual&>(OL_Panel)),
      OL_Apua(static_cast<platform::Visual&>(OL_Panel)),
      OL_Ohje(static_cast<platform::Visual&>(OL_Panel)),
      OL_Sanakirja(static_cast<platform::Visual&>(OL_Panel)),
      OL_Lausu(static_cast<platform::Visual&>(OL_Panel)),
      OL_Palaute_Pohja(static_cast<platform::Visual&>(OL_Panel)),
      OL_Palaute(static_cast<platform::Visual&>(OL_Palaute_Pohja)),
      Play(static_cast<platform::Visual&>(OL_Panel)),
      Rec_Stop(static_cast<platform::Visual&>(OL_Panel)),
      Viiva(static_cast<platform::Visual&>(OL_Panel)),
      Lopetuskello(*this) {
  setTag(tagi);
  // Covers the screen; the desktop cannot resize it.
  makeFullScreen();
  setKeyPreview(true);
  // Return checks or picks the answer in every exercise window: held down,
  // it does so once.
  setAnswerKeys([](int KeyCode, int) { return KeyCode == platform::vk::Return; });
  for (platform::Image* kuva : {&LK_Kaiutin, &LK_Vieras_Nappi, &LK_Koti_Nappi, &OL_Poistu, &OL_Apua, &OL_Ohje,
                                &OL_Sanakirja, &OL_Lausu, &OL_Palaute, &Play, &Rec_Stop, &OL_Tausta, &LK_tausta})
    kuva->setStretch(true);
  OL_Lausu.setVisible(false);
  Play.setVisible(false);
  Rec_Stop.setVisible(false);
  OL_Palaute_Pohja.setVisible(false);
  for (platform::Label* lause : {&LK_Vieras_lause, &LK_koti_lause}) {
    lause->setAutoSize(true);
    lause->setBackStyle(0);
    lause->setFontName(QStringLiteral("Arial"));
    lause->setFontBold(true);
  }
  LK_Vieras_lause.setForeColor(0x800000);
  LK_koti_lause.setForeColor(0x8000);
  for (int i = 0; i < 4; ++i) {
    auto& v = Viiva.Add(i);
    v.setBorderWidth(2);
    v.setVisible(false);
  }
  // The clock stands still until the exercise ends. At 100 ms a tick, the 30 ticks of the closing
  // pause make 3 seconds.
  Lopetuskello.setEnabled(false);
  Lopetuskello.setInterval(100);
  Lopetuskello.Timer = [this] { Lopetuskello_Timer(); };
  // The stop of an exercise switches off the end timer of the window open.
  GLOBAL::Lopetuskellon_pysäytys = [this] { Lopetuskello.setEnabled(false); };
  // Vaihda_äänitys is a toggle, so this hook stops a recording only if one is running when it is
  // called; called while idle, it would start one.
  GLOBAL::Äänityksen_pysäytys = [this] { SCREENS::Vaihda_äänitys(*this); };

  // The number is the button's tooltip message. The 0 of Rec_Stop is a placeholder, because its
  // message is chosen at each mouse move from the picture it shows.
  Kytke_työkalupainike(OL_Poistu, 71, &Kehysikkuna::OL_Poistu_MouseUp);
  Kytke_työkalupainike(OL_Ohje, 72, &Kehysikkuna::OL_Ohje_MouseUp);
  Kytke_työkalupainike(OL_Apua, 73, &Kehysikkuna::OL_Apua_MouseUp);
  Kytke_työkalupainike(OL_Sanakirja, 74, &Kehysikkuna::OL_Sanakirja_MouseUp);
  Kytke_työkalupainike(OL_Lausu, 75, &Kehysikkuna::OL_Lausu_MouseUp);
  Kytke_työkalupainike(Play, 76, &Kehysikkuna::Play_MouseUp);
  Kytke_työkalupainike(Rec_Stop, 0, &Kehysikkuna::Rec_Stop_MouseUp);
  Kytke_lausepainike(LK_Kaiutin, Kaiutin);
  Kytke_lausepainike(LK_Vieras_Nappi, Vieras);
  Kytke_lausepainike(LK_Koti_Nappi, Koti);
  for (platform::Control* c : {static_cast<platform::Control*>(&OL_Palaute), static_cast<platform::Control*>(&OL_Palaute_Pohja)})
    c->MouseMove = [this, c](int, int, float X, float Y) {
      // The feedback area gives message 74, the same as the dictionary button OL_Sanakirja.
      VELMARO::Aseta_vihjeteksti(*c, X, Y, 74, -1);
      Piilota_kehys();
    };
  for (platform::Control* c : {static_cast<platform::Control*>(&OL_Tausta), static_cast<platform::Control*>(&OL_Panel),
                               static_cast<platform::Control*>(&LK_Panel), static_cast<platform::Control*>(&LK_tausta),
                               static_cast<platform::Control*>(&Otsikkorivi), static_cast<platform::Control*>(&Paneeli),
                               static_cast<platform::Control*>(&LK_Vieras_lause),
                               static_cast<platform::Control*>(&LK_koti_lause)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
}

// Wires one toolbar button. The handlers keep a reference to the button, so it must be a member
// that lives as long as the window. With a mouse button held, a move goes on with the press
// drawing; with none held, it draws the hover frame round the button.
void Kehysikkuna::Kytke_työkalupainike(platform::Image& painike, std::int16_t viesti,
                                       void (Kehysikkuna::*vapautus)(int, int, float, float)) {
  painike.MouseDown = [this, &painike](int Button, int, float X, float Y) {
    MODULE1::Paina_painiketta(&Viiva, painike, Button, X, Y, MODULE1::Painettu);
  };
  painike.MouseMove = [this, &painike, viesti](int Button, int, float X, float Y) {
    std::int16_t n = viesti;
    // Copies of one image share a cache key, so equal keys mean the button still holds the very
    // picture taken from Ääni_Ikoni(0). A separately loaded image with the same pixels would not
    // match, so the button's picture must always be set from Apuformi.
    if (&painike == &Rec_Stop)
      n = Rec_Stop.Picture().cacheKey() == Apuformi::Apu().Ääni_Ikoni(0).Picture().cacheKey() ? 77 : 78;
    VELMARO::Aseta_vihjeteksti(painike, X, Y, n, -1);
    if (Button != 0)
      MODULE1::Paina_painiketta(&Viiva, painike, Button, X, Y, MODULE1::Liikkuu);
    else
      mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, painike, -1);
  };
  // The call through the member pointer is virtual: a window that overrides the handler gets the
  // release without wiring anything again.
  painike.MouseUp = [this, vapautus](int Button, int Shift, float X, float Y) { (this->*vapautus)(Button, Shift, X, Y); };
}

// Chooses the picture number of a sentence-bar button. The speaker has no state: 633 pressed, 119
// up. Example for a sentence that is showing: during the press it gives 118 down and 117 up, but
// for the release the state counts as already switched, which gives 116 down and 115 up.
std::int16_t Kehysikkuna::Lausepainikkeen_kuva(int laji, bool vapautus, bool alas) const {
  if (laji == Kaiutin) return alas ? 633 : 119;
  const bool näkyy = (laji == Vieras ? GLOBAL::Vieraslause_näkyy : GLOBAL::Kotilause_näkyy) != 0;
  // The release shows the state it switches to.
  const bool näytetty = vapautus ? !näkyy : näkyy;
  return näytetty ? (alas ? 118 : 117) : (alas ? 116 : 115);
}

void Kehysikkuna::Kytke_lausepainike(platform::Image& painike, int laji) {
  // Only the speaker's message is fixed; the two sentence buttons take theirs at each move, from
  // whether their sentence is showing at that moment.
  const std::int16_t viesti = laji == Kaiutin ? 81 : 0;
  painike.MouseDown = [this, &painike, laji](int Button, int, float X, float Y) {
    MODULE1::Paina_kuvapainiketta(painike, Button, X, Y, Lausepainikkeen_kuva(laji, false, false),
                                  Lausepainikkeen_kuva(laji, false, true), MODULE1::Painettu);
  };
  painike.MouseMove = [this, &painike, laji, viesti](int Button, int, float X, float Y) {
    std::int16_t n = viesti;
    if (laji == Vieras) n = GLOBAL::Vieraslause_näkyy != 0 ? 85 : 84;
    if (laji == Koti) n = GLOBAL::Kotilause_näkyy != 0 ? 83 : 82;
    VELMARO::Aseta_vihjeteksti(painike, X, Y, n, -1);
    Piilota_kehys();
    // Unlike the toolbar buttons, this runs on every move, whether or not a mouse button is held;
    // Button tells the routine which it is.
    MODULE1::Paina_kuvapainiketta(painike, Button, X, Y, Lausepainikkeen_kuva(laji, false, false),
                                  Lausepainikkeen_kuva(laji, false, true), MODULE1::Liikkuu);
  };
  painike.MouseUp = [this, laji](int Button, int Shift, float X, float Y) {
    if (laji == Kaiutin) LK_Kaiutin_MouseUp(Button, Shift, X, Y);
    else if (laji == Vieras) LK_Vieras_Nappi_MouseUp(Button, Shift, X, Y);
    else LK_Koti_nappi_MouseUp(Button, Shift, X, Y);
  };
}

// Finishes the drawing of the press as well as testing the release, so a handler must call it
// exactly once, and before it changes any state. The drawing call stands first in the condition:
// while an action block is set the button is still released on screen, and only the action is
// refused.
bool Kehysikkuna::Vapautus_kelpaa(platform::Image& painike, int Button, float X, float Y) {
  if (&painike == &LK_Kaiutin || &painike == &LK_Vieras_Nappi || &painike == &LK_Koti_Nappi) {
    const int laji = &painike == &LK_Kaiutin ? Kaiutin : &painike == &LK_Vieras_Nappi ? Vieras : Koti;
    return MODULE1::Paina_kuvapainiketta(painike, Button, X, Y, Lausepainikkeen_kuva(laji, true, false),
                                         Lausepainikkeen_kuva(laji, true, true), MODULE1::Vapautettu) &&
           !MODULE1::Toiminta_estetty();
  }
  return MODULE1::Paina_painiketta(&Viiva, painike, Button, X, Y, MODULE1::Vapautettu) && !MODULE1::Toiminta_estetty();
}

// The last argument is 0 here and -1 where a button is pointed at; with 0 the frame goes away.
void Kehysikkuna::Piilota_kehys() { mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, OL_Tausta, 0); }

// Both hooks capture this window. Left set, a later stop of an exercise would call into a
// destroyed object.
Kehysikkuna::~Kehysikkuna() {
  GLOBAL::Lopetuskellon_pysäytys = nullptr;
  GLOBAL::Äänityksen_pysäytys = nullptr;
}

void Kehysikkuna::OL_Poistu_MouseUp(int Button, int, float X, float Y) {
  if (Vapautus_kelpaa(OL_Poistu, Button, X, Y)) Poistu_tehtävästä();
}

void Kehysikkuna::OL_Ohje_MouseUp(int Button, int, float X, float Y) {
  // The release test comes first so that the button is drawn released even when no bubble follows:
  // while the end timer runs, or when the window keeps the default message number 0.
  if (!Vapautus_kelpaa(OL_Ohje, Button, X, Y) || Lopetuskello.Enabled() || Ohjeviestin_numero() == 0) return;
  Puhekupla::Näytä(Ohjeviestin_numero());
}

// The result is dropped on purpose: the default only lets the button come up again, and a window
// with a help action overrides it.
void Kehysikkuna::OL_Apua_MouseUp(int Button, int, float X, float Y) { Vapautus_kelpaa(OL_Apua, Button, X, Y); }

void Kehysikkuna::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  Vapautus_kelpaa(OL_Sanakirja, Button, X, Y);
}

void Kehysikkuna::OL_Lausu_MouseUp(int Button, int, float X, float Y) { Vapautus_kelpaa(OL_Lausu, Button, X, Y); }

void Kehysikkuna::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) { Vapautus_kelpaa(LK_Kaiutin, Button, X, Y); }

void Kehysikkuna::LK_Vieras_Nappi_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Vieras_Nappi, Button, X, Y)) return;
  // The flag may change only after the release test, which picks the picture for the opposite of
  // the current flag. Flipped earlier, the button would show the old state. The values are -1 for
  // showing and 0 for hidden.
  GLOBAL::Vieraslause_näkyy = GLOBAL::Vieraslause_näkyy != 0 ? 0 : -1;
  LK_Vieras_lause.setVisible(GLOBAL::Vieraslause_näkyy != 0);
}

void Kehysikkuna::LK_Koti_nappi_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Koti_Nappi, Button, X, Y)) return;
  // The flag is global, so the choice outlives this window, and Aseta_LK_painikkeet reads it when
  // it switches the button on again.
  GLOBAL::Kotilause_näkyy = GLOBAL::Kotilause_näkyy != 0 ? 0 : -1;
  LK_koti_lause.setVisible(GLOBAL::Kotilause_näkyy != 0);
}

void Kehysikkuna::Play_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(Play, Button, X, Y)) return;
  SOUNDS::Pysäytä_mp3();
  // The sound playing is stopped in either case, but the pupil's recording is played back only
  // when none is being made.
  if (mSounds::Äänitys_käynnissä == 0) mSounds::Kuuntele_äänitys();
}

void Kehysikkuna::Rec_Stop_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(Rec_Stop, Button, X, Y)) return;
  SOUNDS::Pysäytä_mp3();
  SCREENS::Vaihda_äänitys(*this);
}

// Changes the picture only and leaves the recorder alone.
void Kehysikkuna::Äänitys_pysähtyi() { Rec_Stop.setPicture(Apuformi::Apu().Ääni_Ikoni(0).Picture()); }

void Kehysikkuna::Form_KeyDown(int& KeyCode, int) { MODULE1::Käsittele_toimintonäppäin(*this, KeyCode); }

void Kehysikkuna::Ilmoita_puuttuva_tehtävä(const QString& viesti) {
  // Set before the hide and the message, so that an activation coming later finds it and closes
  // the window again.
  Tehtävä_puuttuu = true;
  Hide();
  platform::MsgBox(viesti + GLOBAL::Rivinvaihto + QStringLiteral("Vaihda sanastoasetuksia ja yritä uudestaan."),
                   platform::msgbox::OkOnly, GLOBAL::Ohjelman_nimi);
}

// The hide waits for the modal loop: one inside the activation would not
// end it.
void Kehysikkuna::Form_Activate() {
  // The client widget is the context of the call: if it is destroyed before the event loop gets
  // there, Qt drops the call and the lambda never touches a dead window.
  if (Tehtävä_puuttuu) QTimer::singleShot(0, clientWidget(), [this] { Hide(); });
}

namespace SCREENS {

void Vaihda_äänitys(Kehysikkuna& ikkuna) {
  auto& apu = Apuformi::Apu();
  // The recorder's own state, which the button's picture follows.
  if (mSounds::Äänitys_käynnissä == 0) {
    // A start that returns anything but 0 leaves the record picture in place, so the button never
    // offers to stop a recording that did not begin.
    if (SOUNDS::Aloita_äänitys() == 0) ikkuna.Rec_Stop.setPicture(apu.Ääni_Ikoni(1).Picture());
  } else {
    SOUNDS::Lopeta_äänitys();
    ikkuna.Rec_Stop.setPicture(apu.Ääni_Ikoni(0).Picture());
  }
  ikkuna.Rec_Stop.Refresh();
}

}  // namespace SCREENS

namespace MODULE1 {

// Turns a key into a left release at point (1, 1) of its button, so keys and clicks share one path
// and one release test. F2, F6, F7 and F8 need a button that is enabled and visible, F11 only a
// visible one. Esc, F1, F3, F5 and F12 ignore the state of their buttons.
void Käsittele_toimintonäppäin(Kehysikkuna& w, int näppäin) {
  if (Toiminta_estetty()) return;
  const auto käytössä = [](const platform::Image& p) { return p.Enabled() && p.Visible(); };
  if (näppäin == 27) w.OL_Poistu_MouseUp(1, 0, 1, 1);
  if (näppäin == 112) w.OL_Ohje_MouseUp(1, 0, 1, 1);
  if (näppäin == 113 && käytössä(w.OL_Apua)) w.OL_Apua_MouseUp(1, 0, 1, 1);
  if (näppäin == 114) w.OL_Sanakirja_MouseUp(1, 0, 1, 1);
  if (näppäin == 116) w.OL_Lausu_MouseUp(1, 0, 1, 1);
  if (näppäin == 117 && käytössä(w.LK_Kaiutin)) w.LK_Kaiutin_MouseUp(1, 0, 1, 1);
  if (näppäin == 118 && käytössä(w.LK_Vieras_Nappi)) w.LK_Vieras_Nappi_MouseUp(1, 0, 1, 1);
  if (näppäin == 119 && käytössä(w.LK_Koti_Nappi)) w.LK_Koti_nappi_MouseUp(1, 0, 1, 1);
  if (näppäin == 122 && w.Play.Visible()) w.Play_MouseUp(1, 0, 1, 1);
  if (näppäin == 123) w.Rec_Stop_MouseUp(1, 0, 1, 1);
}

void Salli_apu(Kehysikkuna& w) {
  // With help switched off in the settings the button is left as it is; this does not disable it.
  if (GLOBAL::Perusasetukset.Apunäyttö == 0) return;
  w.OL_Apua.setEnabled(true);
  w.OL_Apua.setPicture(Apuformi::Apu().Apuat.Picture());
}

void Estä_apu(Kehysikkuna& w) {
  w.OL_Apua.setEnabled(false);
  IMAGES::Lataa_kuva(w.OL_Apua, QStringLiteral("W"), QStringLiteral("S"), 1);
}

namespace {

// Acts only on a real change, so repeated calls do not load the picture again. Example: arvo -1 on
// a disabled button with näkyy 0 enables it with picture 115 and keeps the sentence hidden.
void Aseta_lausepainike(platform::Image& nappi, platform::Label& lause, std::int16_t näkyy, std::int16_t arvo) {
  if (arvo == -1 && !nappi.Enabled()) {
    nappi.setEnabled(true);
    lause.setVisible(näkyy != 0);
    IMAGES::Lataa_kuva(nappi, QStringLiteral("W"), QStringLiteral("S"), näkyy != 0 ? 117 : 115);
  } else if (arvo == 0 && nappi.Enabled()) {
    nappi.setEnabled(false);
    Harmaanna_kuva(nappi, QString());
    // Only the label is hidden. The global flag keeps the pupil's choice, and switching the button
    // on again brings the sentence back if it was showing.
    lause.setVisible(false);
  }
}

}  // namespace

void Aseta_LK_painikkeet(Kehysikkuna& w, std::int16_t vieras, std::int16_t koti, std::int16_t kaiutin) {
  Aseta_lausepainike(w.LK_Vieras_Nappi, w.LK_Vieras_lause, GLOBAL::Vieraslause_näkyy, vieras);
  Aseta_lausepainike(w.LK_Koti_Nappi, w.LK_koti_lause, GLOBAL::Kotilause_näkyy, koti);
  // The speaker follows the same rule of -1, 0 and anything else, but it has no label and loads
  // picture 2 when it is switched off.
  if (kaiutin == -1 && !w.LK_Kaiutin.Enabled()) {
    w.LK_Kaiutin.setEnabled(true);
    IMAGES::Lataa_kuva(w.LK_Kaiutin, QStringLiteral("W"), QStringLiteral("S"), 119);
  } else if (kaiutin == 0 && w.LK_Kaiutin.Enabled()) {
    w.LK_Kaiutin.setEnabled(false);
    IMAGES::Lataa_kuva(w.LK_Kaiutin, QStringLiteral("W"), QStringLiteral("S"), 2);
  }
}

}  // namespace MODULE1
