#pragma once
// The machine's sound inputs through Qt Multimedia.
#include "platform/sound/audioinput.h"

namespace platform::sound {

AudioInputs& deviceAudioInputs();

}  // namespace platform::sound
