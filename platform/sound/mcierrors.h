#pragma once
// Error numbers of the media control interface that the players and the
// recorder return; callers only tell 0 (success) from the rest, and keep the
// number as the original's "last result".
namespace platform::sound::mci {

constexpr int Ok = 0;
constexpr int InvalidDeviceId = 257;
constexpr int UnrecognizedKeyword = 259;
constexpr int UnrecognizedCommand = 261;
constexpr int Hardware = 262;
constexpr int FileNotFound = 275;
constexpr int DeviceNotReady = 276;
constexpr int OutOfRange = 282;
constexpr int DeviceNotInstalled = 306;
constexpr int WaveInputsUnsuitable = 328;

}  // namespace platform::sound::mci
