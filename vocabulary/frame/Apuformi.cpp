/*
 * Keeps the pictures that other windows copy to their buttons and plays the feedback animation.
 * Loading the window registers it as the animator with IMAGES and installs the recording
 * time-limit handler in SOUNDS; its destructor takes both back. Lataa_kuvat must have run before
 * the stored pictures are copied.
 */
#include "vocabulary/frame/Apuformi.h"

#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"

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
      Ääni_Ikoni(*this),
      Anim_Kuva(*this),
      Anim_Kello(*this) {
  setCaption(QStringLiteral("Apu"));
  setBorderStyle(platform::border::None);
  Fonttilabel.setAutoSize(true);
  Fonttilabel.setFontBold(true);  // the window's style: the fitted texts are bold
  for (int i = 0; i <= 4; ++i) Kaiutin.Add(i);
  for (int i = 0; i <= 2; ++i) Ääni_Ikoni.Add(i).setStretch(true);
  Im_sk.setStretch(true);
  Anim_Kuva.setVisible(false);
  Anim_Kuva.setAutoSize(true);
  Anim_Kello.setInterval(150);
  Anim_Kello.setEnabled(false);
  Anim_Kello.Timer = [this] { Anim_Kello_Timer(); };
  IMAGES::Aseta_palauteanimaattori(this);
  // A recording that reached its time limit: the record picture again on
  // every window's record button, also behind a help card or bubble that
  // was in front when the limit came.
  SOUNDS::Äänityksen_aikakatkaisu = [] {
    // Form and Äänityspainikkeellinen are unrelated types, so the cast asks each open window at
    // run time whether it has a record button; the others are skipped.
    for (platform::Form* f : platform::forms::all())
      if (auto* w = dynamic_cast<Äänityspainikkeellinen*>(f)) w->Äänitys_pysähtyi();
  };
}

Apuformi::~Apuformi() {
  IMAGES::Irrota_palauteanimaattori(this);
  // Not the handler of a window loaded after this one went.
  if (!platform::forms::Loaded<Apuformi>()) SOUNDS::Äänityksen_aikakatkaisu = nullptr;
}

Kuvan_kohde& Apuformi::Kuvanauha() { return nauha_; }

void Apuformi::Käynnistä_kello() { Anim_Kello.setEnabled(true); }

void Apuformi::Anim_Kello_Timer() {
  auto& a = GLOBAL::Palauteanimaatio;
  const bool oikein = IMAGES::Palautteen_laji != 0;
  const auto& taulu = oikein ? a.Oikein : a.Väärin;
  const int viimeinen = static_cast<int>(taulu.size()) - 1;
  // Ruutu rests at -1 between animations, so the first tick shows frame 0. With nine frames, ticks
  // 1 to 9 show 0 to 8 and the tenth ends the run.
  ++a.Ruutu;
  Kehysikkuna* ikkuna = nullptr;
  for (platform::Form* f : platform::forms::all())
    if ((ikkuna = dynamic_cast<Kehysikkuna*>(f)) != nullptr) break;
  if (a.Ruutu > viimeinen) {
    Anim_Kello.setEnabled(false);
    a.Ruutu = -1;
    if (ikkuna) {
      ikkuna->OL_Palaute_Pohja.setVisible(false);
      ikkuna->OL_Sanakirja.setVisible(true);
    }
    return;
  }
  // With no exercise window open the frames still count up, so the clock stops itself at the end.
  if (!ikkuna) return;
  const auto& r = taulu[a.Ruutu];
  const QImage nauha = Anim_Kuva.Picture();
  // Cuts one cell out of the strip: column 2, row 1 starts at x = 324, y = 120.
  ikkuna->OL_Palaute.setPicture(nauha.copy(162 * r.Sarake, 120 * r.Rivi, 162, 120));
  ikkuna->OL_Palaute.Refresh();
}

// Running this again after a change of button set renews the stores only; buttons that copied a
// picture earlier need to copy it again.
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
  // An instance that is already loaded must be reused, since a second one would register itself
  // again as animator.
  if (auto* apu = platform::forms::Loaded<Apuformi>()) return *apu;
  return platform::forms::Load<Apuformi>();
}
