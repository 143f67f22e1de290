#pragma once
// The engine's sound devices on the platform's sound layer: the helper
// window's clip player, the MP3 player of package clips, the device counts
// and the voice recorder. The program makes one at start-up and installs it
// with Aseta_äänipalvelut(Palvelut()).
#include "engine/shell/mSounds_laitteet.h"
#include "platform/sound/audioinput.h"
#include "platform/sound/clipplayer.h"
#include "platform/sound/outputchoice.h"
#include "platform/sound/voicerecorder.h"

#include <memory>

namespace mSounds {

class Alustan_äänet {
public:
  // `äänityksen_raja_ms`: the longest recording the recorder keeps, a guard
  // of the memory; a program's own limit timer ends a recording first.
  explicit Alustan_äänet(platform::sound::OutputBackend& ulostulo = platform::sound::defaultOutput(),
                         platform::sound::AudioInputs& sisääntulot = platform::sound::deviceAudioInputs(),
                         qint64 äänityksen_raja_ms = platform::sound::VoiceRecorder::defaultLimitMs);
  ~Alustan_äänet();
  Alustan_äänet(const Alustan_äänet&) = delete;
  Alustan_äänet& operator=(const Alustan_äänet&) = delete;

  // The services, the timers counting on `kello` (null: the steady clock).
  Äänipalvelut Palvelut(platform::sound::SoundClock* kello = nullptr);

  platform::sound::ClipPlayer& Leikkeiden_soitin() { return Leikkeet_; }
  platform::sound::ClipPlayer& Mp3_leikkeiden_soitin() { return Mp3_; }
  platform::sound::VoiceRecorder& Äänitys() { return Nauhuri_; }

  // The player control over a clip player.
  class Soitin;

private:
  class Mp3;
  class Laitteet;
  class Nauhuri;

  platform::sound::ClipPlayer Leikkeet_;
  platform::sound::ClipPlayer Mp3_;
  platform::sound::VoiceRecorder Nauhuri_;
  std::unique_ptr<Soitin> Soitin_;
  std::unique_ptr<Mp3> Mp3_liitin_;
  std::unique_ptr<Laitteet> Laitteet_;
  std::unique_ptr<Nauhuri> Nauhuri_liitin_;
};

// A player control of its own on the default output (the settings window's
// hidden player for its playback tests).
std::unique_ptr<Leikesoitin> Uusi_leikesoitin();

// The program's sound at start-up: the platform's devices (the default
// output and input) installed for the whole run, and the sound step of the
// clean-up registered. Call once, before the login window shows. A program
// whose own limit lets a recording run longer than 20 s gives the recorder
// a longer guard.
void Ota_äänilaitteet_käyttöön(qint64 äänityksen_raja_ms = platform::sound::VoiceRecorder::defaultLimitMs);
// The longest recording the installed recorder keeps; 0 before it is
// installed.
qint64 Äänityksen_raja_ms();

}  // namespace mSounds
