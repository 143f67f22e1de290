#pragma once
// A form with the two bars of the toolbar: picPalkki and picCaptionBar,
// borderless picture boxes in pixels with a persistent image, whose mouse
// events go to the bar entry points of mVxPalkkiKoodi. Windows derive from
// it and implement the toolbar methods; their resize handler lays the bars
// out (mVxPalkkiKoodi::Aseta_palkkien_paikat) and paints them.
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

class Palkkilomake : public platform::Form, public Palkki_ikkuna {
public:
  explicit Palkkilomake(const QString& nimi);

  platform::Form& Lomake() override { return *this; }
  platform::PictureBox& Painikepalkki() override { return picPalkki; }
  platform::PictureBox& Otsikkopalkki() override { return picCaptionBar; }

  // A close from the desktop is the caption bar's close button: back out of
  // a running exercise, else the program's exit.
  void closeFromDesktop() override;

  platform::PictureBox picPalkki;
  platform::PictureBox picCaptionBar;
};

// A bar window that knows one way out, back: quit and the caption bar's
// close take it too, and the buttons it has no use for (textbook, printing,
// previous and next exercise, minimise) do nothing.
class Paluulomake : public Palkkilomake {
public:
  using Palkkilomake::Palkkilomake;

  void ppPoistu() override { ppPalaa(); }
  void ppExit() override { ppPalaa(); }
  void ppTarmelo() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
  void ppMinimize() override {}
};
