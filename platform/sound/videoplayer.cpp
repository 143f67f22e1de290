/*
 * Drives a Qt media player by MCI command strings and keeps a mode of its own beside the player's
 * state. openFile() loads a source and waits for it in a local event loop; sendCommand() then
 * parses a command, moves the player and sets the mode, and the player's signals report back when
 * the media or the asked range ends. A non-empty fileName_ is what counts as open. Both "stop" and
 * the end of a range pause the player, so the mode can say stopped while the player itself is
 * paused.
 */
#include "platform/sound/videoplayer.h"

#include "platform/files/paths.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/mediabackend.h"

#include <QEventLoop>
#include <algorithm>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace platform::sound {

namespace {
// A function of its own, so that the back end is chosen before the player is built, even inside
// the constructor's initializer list.
QMediaPlayer* newMediaPlayer() {
  chooseMediaBackend();
  return new QMediaPlayer;
}
}  // namespace

VideoPlayer::VideoPlayer(QObject* parent) : QObject(parent), player_(newMediaPlayer()) {
  // No audio output: the picture only. The mode is the commands' own: the
  // back end follows them when it gets to it, and its stop is the end.
  QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
    if (s == QMediaPlayer::StoppedState && mode_ == Mode::Playing) setMode(Mode::Stopped);
  });
  QObject::connect(player_.get(), &QMediaPlayer::positionChanged, this, [this](qint64 ms) { stopAtEnd(ms); });
}

VideoPlayer::~VideoPlayer() {
  // Disconnected first, or the stop below could call back into an object that is being destroyed.
  QObject::disconnect(player_.get(), nullptr, this, nullptr);
  player_->stop();
  if (widget_) widget_->deleteLater();
}

bool VideoPlayer::available() {
  // A player without a back end reports itself unavailable at once.
  chooseMediaBackend();
  QMediaPlayer probe;
  return probe.isAvailable();
}

bool VideoPlayer::openFile(const QString& programPath, int waitMs) {
  // Closing first means that each failure below leaves nothing open, not the previous file.
  close();
  const QString path = platform::resolvePath(programPath);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !player_->isAvailable()) return false;
  QEventLoop wait;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
  auto readOrFailed = [](QMediaPlayer::MediaStatus s) {
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::BufferedMedia ||
           s == QMediaPlayer::NoMedia;
  };
  // Connected before the source is set, so no status change slips by. A quit before exec() has no
  // effect, which is why the status is looked at again before waiting.
  const auto connection = QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &wait,
                                           [&](QMediaPlayer::MediaStatus s) {
                                             if (readOrFailed(s)) wait.quit();
                                           });
  player_->setSource(QUrl::fromLocalFile(path));
  // NoMedia straight after setSource() can just mean that loading has not begun, so it is waited
  // out here, though a later change to it ends the wait.
  if (!readOrFailed(player_->mediaStatus()) || player_->mediaStatus() == QMediaPlayer::NoMedia) {
    limit.start(waitMs);
    // Timers and other events still run during the wait; clicks and keys are held back until it
    // ends.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  QObject::disconnect(connection);
  const auto status = player_->mediaStatus();
  // A timeout lands here too, with the status still at loading. A file with sound but no picture
  // is refused by hasVideo().
  if (player_->error() != QMediaPlayer::NoError ||
      (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia) || !player_->hasVideo()) {
    player_->setSource(QUrl());
    return false;
  }
  // The name is set last because it makes isOpen() true. lastMode_ is set by hand, so opening does
  // not emit modeChanged.
  fileName_ = programPath;
  mode_ = Mode::Stopped;
  lastMode_ = modeText();
  return true;
}

void VideoPlayer::close() {
  player_->stop();
  player_->setSource(QUrl());
  fileName_.clear();
  // An end left from this file must not stop the next one.
  playTo_ = -1;
  mode_ = Mode::Stopped;
}

qint64 VideoPlayer::lengthMs() const { return isOpen() ? player_->duration() : 0; }
qint64 VideoPlayer::positionMs() const { return isOpen() ? player_->position() : 0; }

void VideoPlayer::seek(qint64 ms) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With a length of 5000, 9000 becomes 5000 and -5 becomes 0.
  if (isOpen()) player_->setPosition(std::clamp<qint64>(ms, 0, std::max<qint64>(0, lengthMs())));
}

QString VideoPlayer::modeText() const {
  if (!isOpen()) return QStringLiteral("not ready");
  switch (mode_) {
    case Mode::Playing: return QStringLiteral("playing");
    case Mode::Paused: return QStringLiteral("paused");
    default: return QStringLiteral("stopped");
  }
}

void VideoPlayer::setMode(Mode mode) {
  mode_ = mode;
  const QString text = modeText();
  // The signal follows the word, not the call: "play" while already playing emits nothing.
  if (text != lastMode_) {
    lastMode_ = text;
    emit modeChanged(text);
  }
}

void VideoPlayer::stopAtEnd(qint64 position) {
  // Positions arrive in steps and may jump past the end, hence >= and not ==. A playTo_ of -1
  // means no end was asked for.
  if (playTo_ >= 0 && position >= playTo_ && mode_ == Mode::Playing) {
    playTo_ = -1;
    player_->pause();  // stays on its last picture, as a stopped player does
    setMode(Mode::Stopped);
  }
}

// Case and extra spaces do not matter, and "notify" and "wait" are dropped: "Play from 1000 to
// 2500 notify" becomes the verb "play" and four words. With nothing open, any verb, even "close",
// gives DeviceNotReady.
int VideoPlayer::sendCommand(const QString& command) {
  QStringList words = command.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  words.removeAll(QStringLiteral("notify"));
  words.removeAll(QStringLiteral("wait"));
  if (words.isEmpty()) return mci::UnrecognizedCommand;
  const QString verb = words.takeFirst();
  if (!isOpen()) return mci::DeviceNotReady;
  bool ok = true;
  // One bad number clears ok for the whole command; later good ones do not set it again.
  const auto number = [&ok](const QString& text) {
    bool good = false;
    const qint64 value = text.toLongLong(&good);
    ok = ok && good;
    return value;
  };
  if (verb == QLatin1String("play")) {
    qint64 from = -1, to = -1;
    // Words are taken in pairs; an odd one left over is caught by the size check below, before the
    // player is touched.
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
      if (words[i] == QLatin1String("from")) from = number(words[i + 1]);
      else if (words[i] == QLatin1String("to")) to = number(words[i + 1]);
      else ok = false;
    }
    if (!ok || words.size() % 2 != 0) return mci::UnrecognizedKeyword;
    if (from >= 0) seek(from);
    // A "play" without "to" puts -1 here and so drops the end of an earlier range.
    playTo_ = to;
    player_->play();
    setMode(Mode::Playing);
    return mci::Ok;
  }
  if (verb == QLatin1String("pause")) {
    player_->pause();
    // A stopped player stays "stopped" when paused. playTo_ is kept, so "resume" still halts at
    // the end of the range.
    if (mode_ == Mode::Playing) setMode(Mode::Paused);
    return mci::Ok;
  }
  if (verb == QLatin1String("resume")) {
    player_->play();
    setMode(Mode::Playing);
    return mci::Ok;
  }
  if (verb == QLatin1String("stop")) {
    // A stopped control keeps its place and picture.
    playTo_ = -1;
    player_->pause();
    setMode(Mode::Stopped);
    return mci::Ok;
  }
  if (verb == QLatin1String("close")) {
    close();
    return mci::Ok;
  }
  if (verb == QLatin1String("seek")) {
    if (words.size() != 2 || words[0] != QLatin1String("to")) return mci::UnrecognizedKeyword;
    if (words[1] == QLatin1String("start")) seek(0);
    else if (words[1] == QLatin1String("end")) seek(lengthMs());
    else seek(number(words[1]));
    return ok ? mci::Ok : mci::UnrecognizedKeyword;
  }
  return mci::UnrecognizedCommand;
}

QWidget* VideoPlayer::surface() const { return widget_; }

// The first call makes the picture's widget; later calls for the same window just move it. Without
// a window nothing changes.
void VideoPlayer::place(QWidget* window, const QRect& pixels) {
  if (!window) return;
  if (!widget_ || widget_->parentWidget() != window) {
    if (widget_) widget_->deleteLater();
    widget_ = new QVideoWidget(window);
    widget_->setAspectRatioMode(Qt::KeepAspectRatio);
    widget_->setStyleSheet(QStringLiteral("background: black"));
    player_->setVideoOutput(widget_);
    QObject::connect(widget_, &QObject::destroyed, this, [this] { widget_ = nullptr; });
  }
  widget_->setGeometry(pixels);
  widget_->setVisible(visible_);
  if (visible_) widget_->raise();
}

void VideoPlayer::setVisible(bool visible) {
  // Remembered even before there is a widget; place() applies it to the one it makes.
  visible_ = visible;
  if (widget_) {
    widget_->setVisible(visible);
    if (visible) widget_->raise();
  }
}

}  // namespace platform::sound
