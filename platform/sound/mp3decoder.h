#pragma once
// MP3 to PCM with libmpg123. Every encoded clip of a run is decoded on its
// own, gaplessly (the encoder's delay and padding from its info tag removed),
// so a clip cut out of a package decodes to the same samples as the file it
// was made from, and positions in a run of clips add up exactly.
#include "platform/sound/mp3frames.h"
#include "platform/sound/pcm.h"

#include <QByteArray>
#include <optional>

namespace platform::sound {

// All clips of the bytes, converted to the first clip's format; nothing when
// no frame decodes.
std::optional<PcmAudio> decodeMp3(const QByteArray& bytes);

// Frames [fromFrame, toFrame) of one clip's gapless output in `target`
// format, appended to out (toFrame < 0: to the clip's end). The start is
// reached by a sample-exact seek, not by bytes. False when nothing decodes
// although something was asked for.
bool decodeMp3Stream(const QByteArray& bytes, const Mp3StreamSpan& span, PcmFormat target, qint64 fromFrame,
                     qint64 toFrame, std::vector<std::int16_t>& out);

}  // namespace platform::sound
