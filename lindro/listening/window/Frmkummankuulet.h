#pragma once
// The "Kumman kuulet" window: a listen button, the two answer buttons and a
// grid of task buttons, one per word pair. The run is Kummankuulet_malli's;
// the window lays the buttons out once at load, paints them from the model
// after every event and tick it forwards, and offers the toolbar methods.
#include "lindro/button/Näppäinjoukko.h"
#include "lindro/dialogue/window/Lindron_harjoitusikkuna.h"
#include "lindro/listening/Kummankuulet_malli.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

class Frmkummankuulet : public Lindron_harjoitusikkuna {
public:
  Frmkummankuulet();
  ~Frmkummankuulet() override;

  platform::PictureBox Picture1;
  Näppäin Kuuntelu_nappi;
  Näppäin Teksti1_nappi;
  Näppäin Teksti2_nappi;
  Näppäin Vihje_Nappi;
  Näppäinjoukko Numero_Nappi;  // 1..n, a task button per pair
  platform::TimerControl Timer1;
  platform::TimerControl Timer2;

  Kummankuulet_malli Peli;
  int Tekstikoko = 0;  // the answer buttons' common caption size

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  void AsetaINFO();
  void ppPalaa() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;

  // Layout steps of the load.
  void Sijoita_näppäimet();
  int Laske_fonttikoko();
  void Sijoita_numeronapit();
  // Every button from the model; the timers follow it.
  void Näytä_tila();

  // Hover texts of the info field.
  QString Kuuntelun_ohje, Numeron_ohje, Vastauksen_ohje;

private:
  void Kytke_tapahtumat();
  void Vastauksen_vihje(const Näppäin& nappi);
  bool Näytön_ohje_näytetty = false;
};
