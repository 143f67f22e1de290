#pragma once
// The "Kumman kuulet" window: a listen button, the two answer buttons and a
// grid of task buttons, one per word pair. The run is Kummankuulet_malli's;
// the window lays the buttons out once at load, paints them from the model
// after every event and tick it forwards, and offers the toolbar methods.
// Lindro's own button control is not part of this program part yet: the
// buttons are labels whose back and fore colours carry the buttons' face
// and caption colours.
#include "lindro/dialogue/window/Lindron_harjoitusikkuna.h"
#include "lindro/listening/Kummankuulet_malli.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

class Frmkummankuulet : public Lindron_harjoitusikkuna {
public:
  Frmkummankuulet();
  ~Frmkummankuulet() override;

  platform::PictureBox Picture1;
  platform::Label Kuuntelu_nappi;
  platform::Label Teksti1_nappi;
  platform::Label Teksti2_nappi;
  platform::Label Vihje_Nappi;
  platform::ControlArray<platform::Label> Numero_Nappi;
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
  void Vastauksen_vihje(const platform::Label& nappi);
  bool Näytön_ohje_näytetty = false;
};
