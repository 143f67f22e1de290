#pragma once
// The listening and reading comprehension window: the exercise's picture,
// the current question with its choices, a task button per question, the
// reading text as a zoomed page with its own scroll bar (reading sub-kind)
// and the recording's play and stop buttons with a position slider. The
// tasks are Ymmärtämismalli's; the window lays itself out, paints the
// model after every event and tick, runs the player and offers the toolbar.
#include "lindro/dialogue/window/Lindron_harjoitusikkuna.h"
#include "lindro/button/Näppäinjoukko.h"
#include "lindro/listening/Ymmärtämismalli.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/slider.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <functional>

class FrmYmmärtäminen : public Lindron_harjoitusikkuna {
public:
  FrmYmmärtäminen();
  ~FrmYmmärtäminen() override;

  platform::PictureBox Picture1;
  platform::PictureBox Piirroskuva;
  platform::Label Kysymys;
  platform::ControlArray<platform::Label> Vaihtoehto;
  Näppäinjoukko NumeroNappi;       // 1..n, a task button per question
  Näppäinjoukko Kuuntelu_Näppäin;  // 0 play, 1 hidden, 2 stop
  platform::Slider mci_slider;
  platform::Label frameSoitinNapit;
  platform::RichTextControl Teksti;
  platform::VScrollBar TX_Scrolli;
  platform::TimerControl mci_timer;
  platform::TimerControl TimerUusiTehtävä;

  Ymmärtämismalli Peli;
  std::int16_t Marginaali = 0;
  std::int16_t Napsautusalue = 1;  // 1 question or choice, 2 the reading text
  QString Valittu_sana;
  bool Vieritys_päivittyy = false;
  std::int32_t Soiton_alkukohta = 0;
  std::int16_t Leiketietue = 0;
  float Fonttikoko = 8;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  void AsetaINFO();
  void ppPalaa() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;

  // Layout.
  void Alusta_teksti_ja_ääni();
  void Sijoita_kuva();
  void Sijoita_kysymys();
  void Luo_vaihtoehdot();
  void Luo_numeronapit();
  void Luo_soitinnapit();
  float Laske_fonttikoko();
  void PäivitäScrollipalkki();

  // The player.
  void Aloita_soitto();
  void mci_timer_Timer();

  // The question, choices and task buttons from the model.
  void Näytä_tila();

private:
  void Kytke_tapahtumat();
  void Päivitä_liukusäädin();
  // A control's hover text, once per entry of the pointer: the status line
  // a click brings back stays while the pointer rests on the control.
  void Näytä_vihje(std::int32_t viesti);
  bool Näytön_ohje_näytetty = false;
  std::int32_t Näytetty_vihje = 0;
};
