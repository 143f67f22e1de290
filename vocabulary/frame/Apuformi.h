#pragma once
// The hidden helper window: the stored toolbar pictures of the current
// button set that every window's buttons copy, and the measuring label of
// the font fitting. Loaded on its first use and kept for the whole run.
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "vocabulary/startup/IMAGES.h"

// A window with a record button: when the recording limit stops a
// recording, the button shows the record picture again.
class Äänityspainikkeellinen {
public:
  virtual void Äänitys_pysähtyi() = 0;

protected:
  ~Äänityspainikkeellinen() = default;
};

class Apuformi : public platform::Form, private IMAGES::Palauteanimaattori {
public:
  Apuformi();
  ~Apuformi() override;

  platform::Label Fonttilabel;
  platform::Image Palaa;
  platform::Image Lopeta;
  platform::Image Poistu;
  platform::Image Apuat;
  platform::Image OL_Ohje_Kuva;
  platform::Image Im_sk;
  platform::ControlArray<platform::Image> Kaiutin;     // 0 off, 1 pressed, 2 all, 3 none, 4 asked only
  platform::ControlArray<platform::Image> Ääni_Ikoni;  // 0 record, 1 stop, 2 play

  // The strip of the right/wrong feedback animation (3 x 3 cells of
  // 162 x 120 pixels) and its frame timer.
  platform::PictureBox Anim_Kuva;
  platform::TimerControl Anim_Kello;

  // The stores from the system pictures of the current button set.
  void Lataa_kuvat();
  // One frame of the feedback animation into the open exercise window's
  // OL_Palaute; after the last one the dictionary button is back.
  void Anim_Kello_Timer();

  // The loaded instance (loading it on first use).
  static Apuformi& Apu();

private:
  Kuvan_kohde& Kuvanauha() override;
  void Käynnistä_kello() override;
  IMAGES::Kuvaruutu nauha_{Anim_Kuva};
};
