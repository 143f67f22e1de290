/*
 * Plays stretches of an MP3 time line by decoding them to PCM and handing them to an output
 * channel. Both ways of opening meet in adopt, which closes whatever was open, and plays asked for
 * by method or by command text meet in playRange. While a play runs or is paused, the position is
 * worked out from what the channel has played; otherwise the stored position holds. State changes
 * go through setState, which tells listeners only of real changes, and done reports how a play
 * ended.
 */
#include "platform/sound/clipplayer.h"

#include "platform/files/filereads.h"
#include "platform/sound/mcierrors.h"

#include <QStringList>
#include <algorithm>

namespace platform::sound {

ClipPlayer::ClipPlayer(const QString& channelName, OutputBackend& output, QObject* parent)
    : QObject(parent), channel_(output.openChannel(channelName)) {
  channel_->setFinishedCallback([this] {
    // The state check drops an end report that arrives when no play is running. The channel has
    // finished by itself here, so endPlay is told not to stop it.
    if (state_ == Playing) endPlay(Successful, playTo_, false);
  });
}

ClipPlayer::~ClipPlayer() {
  // The callback holds this object's address, so it is removed before the stop can set it off
  // during destruction.
  channel_->setFinishedCallback({});
  channel_->stop();
}

bool ClipPlayer::openFile(const QString& programPath) {
  const auto bytes = platform::readWholeFile(programPath);
  if (!bytes) {
    // A file that cannot be read still closes the one before it, as a file that does not decode
    // does in adopt.
    close();
    return false;
  }
  return adopt(Mp3Timeline::fromBytes(*bytes), programPath, programPath, {});
}

bool ClipPlayer::openClip(const QByteArray& mp3, const QString& label) {
  return adopt(Mp3Timeline::fromBytes(mp3), {}, label, mp3);
}

bool ClipPlayer::adopt(std::optional<Mp3Timeline> timeline, const QString& fileName, const QString& source,
                       const QByteArray& clip) {
  close();
  if (!timeline) return false;
  timeline_ = std::move(timeline);
  fileName_ = fileName;
  source_ = source;
  clip_ = clip;
  position_ = playFrom_ = playTo_ = 0;
  setState(Stopped);
  return true;
}

void ClipPlayer::close() {
  // The time line is still present here, so listeners hear of Stopped and the aborted play before
  // NotOpen follows.
  if (state_ == Playing || state_ == Paused) endPlay(Aborted, position_);
  timeline_.reset();
  fileName_.clear();
  source_.clear();
  clip_.clear();
  position_ = playFrom_ = playTo_ = 0;
  setState(NotOpen);
}

void ClipPlayer::setVolume(double volume) { channel_->setVolume(volume); }
double ClipPlayer::volume() const { return channel_->volume(); }

qint64 ClipPlayer::lengthMs() const { return timeline_ ? timeline_->durationMs() : 0; }

int ClipPlayer::play() {
  if (!timeline_) return mci::DeviceNotReady;
  // A player standing at the end starts over from 0.
  const qint64 from = positionMs() >= lengthMs() ? 0 : positionMs();
  return playRange(from, lengthMs());
}

int ClipPlayer::playRange(qint64 fromMs, qint64 toMs) {
  if (!timeline_) return mci::DeviceNotReady;
  // Index ends may lie a rounding past the file's end; a start past it or
  // before the beginning is refused as the control refused it.
  toMs = std::min(toMs, lengthMs());
  // In a 5000 ms file, 4800 to 5003 has become 4800 to 5000, while 5001 to 5003 is refused. The
  // check comes before the old play is stopped, so a refused range leaves that play running.
  if (fromMs < 0 || fromMs > toMs) return mci::OutOfRange;
  if (state_ == Playing || state_ == Paused) {
    // The state is not changed here. If the old play was running, setState(Playing) below finds no
    // change and modeChanged is not emitted for the new one.
    channel_->stop();
    emit done(Superseded);
  }
  auto pcm = timeline_->decodeMs(fromMs, toMs);
  playFrom_ = fromMs;
  playTo_ = toMs;
  position_ = fromMs;
  if (!pcm) {  // an empty range plays nothing and is done at once
    position_ = toMs;
    setState(Stopped);
    emit done(Successful);
    return mci::Ok;
  }
  PlayItem item;
  item.source = source_;
  item.clip = clip_;
  item.fromMs = fromMs;
  item.toMs = toMs;
  item.pcm = std::make_shared<const PcmAudio>(std::move(*pcm));
  // The channel has the new item before "playing" is told: a listener that
  // asks the mode or the position then hears of this play, not of the
  // last one's end, and a stop it sends reaches the sound.
  channel_->start(std::move(item));
  setState(Playing);
  return mci::Ok;
}

int ClipPlayer::pause() {
  if (!timeline_) return mci::DeviceNotReady;
  // A play that has passed its end is left to finish and report Successful instead of being held
  // as paused.
  if (state_ == Playing && !reachedEnd()) {
    channel_->pause();
    setState(Paused);
  }
  return mci::Ok;
}

int ClipPlayer::resume() {
  if (!timeline_) return mci::DeviceNotReady;
  if (state_ == Paused) {
    setState(Playing);
    channel_->resume();
  }
  return mci::Ok;
}

int ClipPlayer::stop() {
  if (!timeline_) return mci::DeviceNotReady;
  // The position is read as an argument, before endPlay stops the channel it is computed from.
  if (state_ == Playing || state_ == Paused) endPlay(Aborted, positionMs());
  return mci::Ok;
}

int ClipPlayer::seek(qint64 ms) {
  if (!timeline_) return mci::DeviceNotReady;
  if (ms < 0 || ms > lengthMs()) return mci::OutOfRange;
  // Stopping stores the place where the play was cut off, so the new position has to be set
  // afterwards.
  stop();
  position_ = ms;
  return mci::Ok;
}

void ClipPlayer::endPlay(int notify, qint64 position, bool stopChannel) {
  if (stopChannel) channel_->stop();
  // Position and state are settled before done is emitted, so a listener reads the final values
  // and may start another play from there.
  position_ = position;
  setState(timeline_ ? Stopped : NotOpen);
  emit done(notify);
}

void ClipPlayer::setState(int state) {
  if (state == state_) return;
  state_ = state;
  emit modeChanged(state);
}

bool ClipPlayer::reachedEnd() const {
  // The channel counts from the start of the range: a play from 400 to 1150 is over at 750 played.
  return channel_->playedMs() >= playTo_ - playFrom_;
}

int ClipPlayer::mode() const {
  // A play whose end has passed is stopped even before its end is reported.
  if (state_ == Playing && reachedEnd()) return Stopped;
  return state_;
}

QString ClipPlayer::modeText() const {
  switch (mode()) {
    case Playing: return QStringLiteral("playing");
    case Paused: return QStringLiteral("paused");
    case Stopped: return QStringLiteral("stopped");
    case Seeking: return QStringLiteral("seeking");
    default: return QStringLiteral("not ready");
  }
}

qint64 ClipPlayer::positionMs() const {
  // The channel's count may run past the range, so the sum is held at the range's end.
  if (state_ == Playing || state_ == Paused) return std::min(playTo_, playFrom_ + channel_->playedMs());
  return position_;
}

int ClipPlayer::sendCommand(const QString& command) {
  QStringList words = command.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  words.removeAll(QStringLiteral("notify"));
  words.removeAll(QStringLiteral("wait"));
  if (words.isEmpty()) return mci::UnrecognizedCommand;
  const QString verb = words.takeFirst();
  const auto number = [](const QString& text, qint64& out) {
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok;
  };
  if (verb == QLatin1String("play")) {
    if (!timeline_) return mci::DeviceNotReady;
    // Here -1 means that the keyword was not given.
    qint64 from = -1, to = -1;
    for (qsizetype i = 0; i < words.size(); i += 2) {
      // Keywords and values come in pairs. In "play from 100 to" the second keyword has no value,
      // so the command is refused before anything plays.
      if (i + 1 >= words.size()) return mci::UnrecognizedKeyword;
      qint64 value = 0;
      if (!number(words[i + 1], value)) return mci::UnrecognizedKeyword;
      if (words[i] == QLatin1String("from")) from = value;
      else if (words[i] == QLatin1String("to")) to = value;
      else return mci::UnrecognizedKeyword;
    }
    if (from < 0 && to < 0) return play();
    // After "seek to 500", "play to 600" covers 500 to 600.
    if (from < 0) from = positionMs() >= lengthMs() ? 0 : positionMs();
    if (to < 0) to = lengthMs();
    if (to > lengthMs()) to = lengthMs();
    return playRange(from, to);
  }
  // Stray words are refused before the verb is looked at, so an unknown verb followed by words
  // gives UnrecognizedKeyword, and alone it gives UnrecognizedCommand.
  if (!words.isEmpty() && verb != QLatin1String("seek")) return mci::UnrecognizedKeyword;
  if (verb == QLatin1String("pause")) return pause();
  if (verb == QLatin1String("resume")) return resume();
  if (verb == QLatin1String("stop")) return stop();
  if (verb == QLatin1String("close")) {
    close();
    return mci::Ok;
  }
  if (verb == QLatin1String("seek")) {
    if (words.size() != 2 || words[0] != QLatin1String("to")) return mci::UnrecognizedKeyword;
    if (words[1] == QLatin1String("start")) return seek(0);
    if (words[1] == QLatin1String("end")) return seek(lengthMs());
    qint64 value = 0;
    if (!number(words[1], value)) return mci::UnrecognizedKeyword;
    return seek(value);
  }
  return mci::UnrecognizedCommand;
}

}  // namespace platform::sound
