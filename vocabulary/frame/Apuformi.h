#pragma once
// The hidden helper window: the stored toolbar pictures of the current
// button set that every window's buttons copy, and the measuring label of
// the font fitting. Loaded on its first use and kept for the whole run.
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Apuformi : public platform::Form {
public:
  Apuformi();

  platform::Label Fonttilabel;
  platform::Image Palaa;
  platform::Image Lopeta;
  platform::Image Poistu;
  platform::Image Apuat;
  platform::Image OL_Ohje_Kuva;
  platform::Image Im_sk;
  platform::ControlArray<platform::Image> Kaiutin;     // 0 off, 1 pressed, 2 all, 3 none, 4 asked only
  platform::ControlArray<platform::Image> Ääni_Ikoni;  // 0 record, 1 stop, 2 play

  // The stores from the system pictures of the current button set.
  void Lataa_kuvat();

  // The loaded instance (loading it on first use).
  static Apuformi& Apu();
};
