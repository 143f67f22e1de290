#pragma once
// The frame of Sorvanta3's exercise windows and book view: the title bar,
// the exercise area, the sentence bar (LK: speaker and the two sentence
// buttons) and the toolbar (OL: exit, help, instructions, dictionary,
// pronunciation, play-back and record, feedback area), with the standard
// mouse handling, tooltips and hover frame of these controls.
//
// A window derives from Kehysikkuna, places its own controls in Paneeli
// and overrides the release handlers whose actions are its own; each
// handler starts with its release test (Vapautus_kelpaa), so the function
// keys reach it with a release inside the button (X 1, Y 1).
#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/startup/IMAGES.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "platform/runtime/servicepoint.h"

#include <array>
#include <cstdint>
#include <functional>

class Kehysikkuna : public platform::Form, public IMAGES::Palauteikkuna, public Äänityspainikkeellinen {
public:
  Kehysikkuna(const QString& nimi, const QString& tagi);

  platform::PictureBox Otsikkorivi;
  platform::PictureBox Paneeli;
  platform::PictureBox LK_Panel;
  platform::Image LK_tausta;
  platform::Shape LK;
  platform::Image LK_Kaiutin;
  platform::Image LK_Vieras_Nappi;
  platform::Image LK_Koti_Nappi;
  platform::Label LK_Vieras_lause;
  platform::Label LK_koti_lause;
  platform::PictureBox OL_Panel;
  platform::Image OL_Tausta;
  platform::Shape OL;
  platform::Image OL_Poistu;
  platform::Image OL_Apua;
  platform::Image OL_Ohje;
  platform::Image OL_Sanakirja;
  platform::Image OL_Lausu;
  platform::PictureBox OL_Palaute_Pohja;
  platform::Image OL_Palaute;
  platform::Image Play;
  platform::Image Rec_Stop;
  platform::ControlArray<platform::LineControl> Viiva;
  platform::TimerControl Lopetuskello;

  // The ten release handlers the function keys call. Play, Rec_Stop and
  // the two sentence buttons act the same in every window; the others
  // belong to the window (the defaults do nothing but the release test).
  virtual void OL_Poistu_MouseUp(int Button, int Shift, float X, float Y);
  virtual void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y);
  virtual void OL_Apua_MouseUp(int Button, int Shift, float X, float Y);
  virtual void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y);
  virtual void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y);
  virtual void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y);
  virtual void LK_Vieras_Nappi_MouseUp(int Button, int Shift, float X, float Y);
  virtual void LK_Koti_nappi_MouseUp(int Button, int Shift, float X, float Y);
  virtual void Play_MouseUp(int Button, int Shift, float X, float Y);
  virtual void Rec_Stop_MouseUp(int Button, int Shift, float X, float Y);
  void Äänitys_pysähtyi() override;

  // The window's instruction message for OL_Ohje (the speech bubble).
  virtual std::int16_t Ohjeviestin_numero() const { return 0; }

  // The key-down of the window (key preview on) goes to the function keys.
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // A close from the desktop leaves as the window's exit button does: the
  // pupil saved, the exercise stopped and its score recorded.
  void closeFromDesktop() override { OL_Poistu_MouseUp(1, 0, 1, 1); }
  // A window whose words cannot make the exercise ends its modal show as
  // soon as it begins.
  void Form_Activate() override;
  bool Tehtävä_puuttuu = false;

  // The window over the screen with the frame's bands at their defaults
  // and the exercise area between the title bar and the sentence bar.
  void Asettele_kaistat();
  // The sentence labels at the size of the widest example sentence of the
  // exercise's word set.
  void Sovita_lausefontti();

  // The last item done: item hints and help off, the end timer counting
  // from 0; its 30th tick (3 s) asks whether to leave (YLEISET::
  // Lopeta_tehtävä).
  void Aloita_lopetus();
  virtual void Lopetuskello_Timer();
  // The exit button's steps past its release test: the pupil saved (a
  // named one), the end timer off, the exercise stopped and its score
  // recorded, the window hidden. A window adds its own first (its timers);
  // the desktop's end takes the same way out of the window open.
  virtual void Poistu_tehtävästä();
  ~Kehysikkuna() override;

  // The feedback area of the right/wrong animation.
  void Tyhjennä_palautekuva() override { OL_Palaute.setPicture(QImage()); }
  void Näytä_palautepohja() override {
    OL_Palaute_Pohja.setVisible(true);
    OL_Palaute_Pohja.Refresh();
  }
  void Piilota_sanakirjapainike() override { OL_Sanakirja.setVisible(false); }

protected:
  // The selection cannot make the exercise: the pupil is told so (the
  // line given and the advice to change the word choices) and the window
  // hides itself.
  void Ilmoita_puuttuva_tehtävä(const QString& viesti);
  // The release test of a toolbar button: a left release inside it while
  // no action block is set.
  bool Vapautus_kelpaa(platform::Image& painike, int Button, float X, float Y);
  // The hover frame hidden (a move over anything but a toolbar button).
  void Piilota_kehys();

private:
  void Kytke_työkalupainike(platform::Image& painike, std::int16_t viesti,
                            void (Kehysikkuna::*vapautus)(int, int, float, float));
  void Kytke_lausepainike(platform::Image& painike, int laji);
  std::int16_t Lausepainikkeen_kuva(int laji, bool vapautus, bool alas) const;
};

namespace MODULE1 {

// The function keys of an exercise window: Esc, F1, F2, F3, F5, F6, F7,
// F8, F11 and F12 call their handlers; nothing while an action block is set.
void Käsittele_toimintonäppäin(Kehysikkuna& ikkuna, int näppäin);

// The help button on (only while help is allowed) and off.
void Salli_apu(Kehysikkuna& ikkuna);
void Estä_apu(Kehysikkuna& ikkuna);

// The sentence-bar buttons on (-1) or off (0); any other value leaves a
// button as it is, and so does a button already in the asked state.
void Aseta_LK_painikkeet(Kehysikkuna& ikkuna, std::int16_t vieras, std::int16_t koti, std::int16_t kaiutin);

// The size of the sentence labels: the widest example sentence of the
// current word set fitted into the box (8 to 48 points).
std::int16_t Sovita_sanojen_fonttikoko(std::int32_t leveys, std::int32_t korkeus);

}  // namespace MODULE1

namespace SCREENS {

// Starts a recording when Rec_Stop shows the record picture (the stop
// picture then), else stops it (the record picture again).
void Vaihda_äänitys(Kehysikkuna& ikkuna);

}  // namespace SCREENS

namespace YLEISET {

// The end of an exercise after its end timer: a running recording stopped;
// nothing more while an action block is set; else the speech bubble with
// the praise asks, and unless the pupil goes back the pupil is saved, the
// exercise stopped and the window hidden.
void Lopeta_tehtävä(Kehysikkuna& ikkuna);

// The crosswords' visited cells: column x 100 + row, 9999 in every entry
// not in use.
inline std::array<std::int16_t, 701> Käydyt_ruudut{};
inline std::int16_t Käytyjä_ruutuja = 0;
// The current cell: column first, row second.
inline std::array<std::int16_t, 2> Nykyinen_ruutu{};
void Tyhjennä_käydyt_ruudut();
// The current cell added once.
void Lisää_käyty_ruutu();

}  // namespace YLEISET

namespace MODULE1 {

// Kills the operating-system timer; true in every case.
bool Lopeta_ajastin(int ajastin);
// The word hunt's timer callback: one step of its words, through the
// window that started the timer.
inline platform::ServicePoint<void()> Siirtoajastimen_kohde{
    "MODULE1::Siirtoajastimen_kohde", platform::Optional{"set only while the word hunt runs"}};
void Kutsu_siirtoajastinta(int ajastin);

}  // namespace MODULE1
