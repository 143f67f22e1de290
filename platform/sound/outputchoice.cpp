/*
 * Keeps one process-wide backend pointer: the automatic choice fills it on the first request, and
 * the setter replaces or empties it.
 */
#include "platform/sound/outputchoice.h"

#include "platform/sound/deviceoutput.h"
#include "platform/sound/silentoutput.h"
#include "platform/sound/sounddevices.h"

#include <QtGlobal>

namespace platform::sound {

namespace {

OutputBackend*& chosen() {
  static OutputBackend* backend = nullptr;
  return backend;
}

// Both candidates are function statics, so the returned reference outlives its callers; any other
// variable value falls through to the device count.
OutputBackend& automaticChoice() {
  static DeviceOutput device;
  static SilentOutput silent;
  const QByteArray wanted = qgetenv("ORVI_SOUND_OUTPUT");
  if (wanted == "silent") return silent;
  if (wanted == "device") return device;
  return waveOutDeviceCount() > 0 ? static_cast<OutputBackend&>(device) : silent;
}

}  // namespace

OutputBackend& defaultOutput() {
  if (!chosen()) chosen() = &automaticChoice();
  return *chosen();
}

void setDefaultOutput(OutputBackend* backend) { chosen() = backend; }

}  // namespace platform::sound
