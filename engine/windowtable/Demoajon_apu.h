#pragma once
// What the demo runs of both programs share: the sound devices of a run
// without a sound card and a close from the desktop of a modal window.
#include "engine/shell/mSounds_alusta.h"
#include "platform/forms/forms.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

#include <functional>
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
