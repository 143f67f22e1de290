#include "vocabulary/frame/Apuformi.h"

#include "vocabulary/startup/IMAGES.h"

#include "platform/forms/forms.h"

Apuformi::Apuformi()
    : Form(QStringLiteral("Apuformi")),
      Fonttilabel(*this),
      Palaa(*this),
      Lopeta(*this),
      Poistu(*this),
      Apuat(*this),
      OL_Ohje_Kuva(*this),
      Im_sk(*this),
      Kaiutin(*this),
      Ääni_Ikoni(*this) {
  setCaption(QStringLiteral("Apu"));
  setBorderStyle(platform::border::None);
  Fonttilabel.setAutoSize(true);
  for (int i = 0; i <= 4; ++i) Kaiutin.Add(i);
  for (int i = 0; i <= 2; ++i) Ääni_Ikoni.Add(i).setStretch(true);
  Im_sk.setStretch(true);
}

void Apuformi::Lataa_kuvat() {
  const QString W = QStringLiteral("W"), S = QStringLiteral("S");
  IMAGES::Lataa_kuva(Palaa, W, S, 621);
  IMAGES::Lataa_kuva(Lopeta, W, S, 622);
  IMAGES::Lataa_kuva(Poistu, W, S, 624);
  IMAGES::Lataa_kuva(Apuat, W, S, 625);
  IMAGES::Lataa_kuva(OL_Ohje_Kuva, W, S, 626);
  IMAGES::Lataa_kuva(Kaiutin(0), W, S, 628);
  IMAGES::Lataa_kuva(Kaiutin(1), W, S, 633);
  IMAGES::Lataa_kuva(Kaiutin(2), W, S, 630);
  IMAGES::Lataa_kuva(Kaiutin(4), W, S, 632);
  IMAGES::Lataa_kuva(Ääni_Ikoni(0), W, S, 635);
  IMAGES::Lataa_kuva(Ääni_Ikoni(1), W, S, 636);
  IMAGES::Lataa_kuva(Ääni_Ikoni(2), W, S, 637);
  IMAGES::Lataa_kuva(Im_sk, W, S, 9);
}

Apuformi& Apuformi::Apu() {
  if (auto* apu = platform::forms::Loaded<Apuformi>()) return *apu;
  return platform::forms::Load<Apuformi>();
}
