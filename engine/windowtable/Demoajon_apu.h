#pragma once
// What the demo runs of both programs share: the sound devices of a run
// without a sound card, a close from the desktop of a modal window and
// typing into a gap-fill window as soon as it is up.
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The sound devices of a demo run: every clip goes to a recording output
// on a clock the test moves; there is no microphone.
struct Demoäänet {
  class Ei_mikrofonia : public platform::sound::AudioInputs {
  public:
    std::unique_ptr<platform::sound::AudioInput> openDefault() override { return nullptr; }
  };
  void Kytke() { mSounds::Aseta_äänipalvelut(alusta.Palvelut(&kello)); }
  void Irrota() { mSounds::Aseta_äänipalvelut({}); }
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet alusta{nielu, mikrofonit};
};

// A modal window that `avaa` opens, closed from the desktop (the title
// bar's X, Alt+F4) as soon as its modal show runs. A window that stays up
// is unloaded, so that the test goes on.
struct Työpöydän_sulku {
  bool auki = false;       // the window came up
  bool sulkeutui = false;  // the close took it away
};
inline Työpöydän_sulku Sulje_työpöydältä(std::function<platform::Form*()> ikkuna, const std::function<void()>& avaa) {
  // Shared: a window that never came up leaves the step queued.
  auto tulos = std::make_shared<Työpöydän_sulku>();
  testsupport::whenModalOpen(std::move(ikkuna), [tulos](platform::Form& lomake) {
    tulos->auki = true;
    lomake.widget()->close();
    tulos->sulkeutui = !lomake.Visible();
    if (!tulos->sulkeutui) platform::forms::Unload(lomake);
  });
  avaa();
  platform::forms::collectUnloaded();
  return *tulos;
}

// The active gap's answer typed at once, with Enter, where the window's
// keyboard focus is (the window system sends the keys there once the window
// is active): whether the keys went into the text and solved the gap.
struct Heti_kirjoitettu {
  bool aukkoikkuna = false;  // the window was a gap-fill window
  QString vastaus;
  bool tekstiin = false;   // the focus was in the text
  bool ratkaistu = false;  // the gap took the answer
};
inline Heti_kirjoitettu Kirjoita_heti(FrmAukko& f) {
  Heti_kirjoitettu tulos;
  tulos.aukkoikkuna = true;
  Aukkomalli& m = f.Malli();
  const std::int16_t g = m.Aktiivinen_aukko;
  if (g <= 0 || std::size_t(g) >= m.Kentät.size() || !m.Tehtävä.Kohdat.Onko(g)) return tulos;
  tulos.vastaus = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
  QWidget* kohde = f.widget()->focusWidget();
  QWidget* teksti = f.TXa.widget();
  tulos.tekstiin = kohde && (kohde == teksti || teksti->isAncestorOf(kohde));
  if (!kohde) return tulos;
  for (const QChar c : tulos.vastaus) platform::formtesting::typeKey(kohde, Qt::Key_unknown, QString(c));
  platform::formtesting::typeKey(kohde, Qt::Key_Return, QStringLiteral("\r"));
  tulos.ratkaistu = m.Kentät[std::size_t(g)].Ratkaistu == -1;
  return tulos;
}
// The step for the exercise window just opened: types at once into a
// gap-fill window, then back to the menu.
inline std::function<void(platform::Form&)> Kirjoita_heti_ja_palaa(Heti_kirjoitettu& tulos) {
  return [&tulos](platform::Form& lomake) {
    if (auto* f = dynamic_cast<FrmAukko*>(&lomake)) tulos = Kirjoita_heti(*f);
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  };
}
inline void Odota_heti_ratkaistuksi(const Heti_kirjoitettu& k) {
  ASSERT_TRUE(k.aukkoikkuna);
  ASSERT_FALSE(k.vastaus.isEmpty());
  EXPECT_TRUE(k.tekstiin);
  EXPECT_TRUE(k.ratkaistu) << k.vastaus.toStdString();
}
