/*
 * Provides the set-up, work area, score gauge and ending shared by windows that run an exercise. A
 * refused load only sets a flag; the window unloads itself later, when its activation asks
 * Sulje_hylätty.
 */
#include "lindro/dialogue/window/Lindron_harjoitusikkuna.h"

#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/forms.h"
#include "platform/forms/picturebox.h"
#include "platform/runtime/messagebox.h"
#include "platform/forms/twips.h"

Lindron_harjoitusikkuna::Lindron_harjoitusikkuna(const QString& nimi) : Paluulomake(nimi) {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setKeyPreview(true);
  setShowInTaskbar(false);
}

void Lindron_harjoitusikkuna::ppMinimize() { setWindowState(platform::windowstate::Minimized); }

void Lindron_harjoitusikkuna::Päätä_harjoitus() {
  // The closing flag is raised before anything is stopped, and the unload comes last.
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

void Lindron_harjoitusikkuna::Sijoita_työalue(platform::PictureBox& alue) {
  const double ylä = Palkkimitat::Otsikon_korkeus * platform::Screen::TwipsPerPixelY();
  const double ala = mVxPalkkiKoodi::Painiketaulu.Palkin_yläreuna * platform::Screen::TwipsPerPixelY();
  // Bar measures are pixels and are converted to twips; the height stops at 0 if the bars would
  // overlap.
  alue.Move(0, ylä, platform::Screen::Width(), std::max(0.0, ala - ylä));
}

std::function<void(float, float)> Lindron_harjoitusikkuna::Pistemittari() {
  // The returned function holds this window, so it must not be called after the window is gone.
  return [this](float arvo, float täysi) { mVxPalkkiKoodi::Päivitä_pistemittari(*this, arvo, täysi); };
}

void Lindron_harjoitusikkuna::Hylkää_harjoitus() {
  mOdotusProgress::Odotus().Sulje(1);
  platform::MsgBox(QStringLiteral("Tehtävää ei saada ladattua!"), platform::msgbox::OkOnly);
  hylätty_ = true;
}

bool Lindron_harjoitusikkuna::Sulje_hylätty() {
  if (!hylätty_) return false;
  platform::forms::Unload(*this);
  // True tells the caller that the window was unloaded.
  return true;
}
