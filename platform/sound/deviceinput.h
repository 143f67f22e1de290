#pragma once
// The machine's sound input: the sound server's default microphone (a
// sink's monitor is no microphone), asked for at every open, so a server
// that restarted records again.
#include "platform/sound/audioinput.h"

namespace platform::sound {

AudioInputs& deviceAudioInputs();

}  // namespace platform::sound
