#pragma once
// Qt Multimedia's back end, chosen once before its first use: FFmpeg, whose
// decoders come with the library, unless QT_MEDIA_BACKEND names another.
// (A GStreamer back end without its plugin packages crashes on the first
// player it makes.) Every entry of platform/sound into Qt Multimedia calls it.
namespace platform::sound {

void chooseMediaBackend();

}  // namespace platform::sound
