#pragma once
// The output backend the players use unless given one. Chosen at first use:
// the environment variable ORVI_SOUND_OUTPUT ("device", "silent") when set,
// else the device when the machine has an audio output, else silent, so that
// a program without sound still runs its players on time.
#include "platform/sound/soundoutput.h"

namespace platform::sound {

OutputBackend& defaultOutput();
// Not owned; nullptr returns to the automatic choice.
void setDefaultOutput(OutputBackend* backend);

}  // namespace platform::sound
