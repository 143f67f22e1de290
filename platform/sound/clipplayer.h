#pragma once
// The clip player: what the programs' MCI player controls did. It opens an
// MP3 file (or holds one clip in memory), plays it whole or by millisecond
// range on the decoded time line, pauses, stops, reports its mode word or
// number and its position, and says when a play has ended.
#include "platform/sound/mp3timeline.h"
#include "platform/sound/outputchoice.h"
#include "platform/sound/soundoutput.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace platform::sound {

class ClipPlayer : public QObject {
  Q_OBJECT
public:
  // Mode numbers of the multimedia control.
  enum Mode : int { NotOpen = 524, Stopped = 525, Playing = 526, Recording = 527, Seeking = 528, Paused = 529,
                    Open = 530 };
  // What done() reports about the play that ended.
  enum Notify : int { Successful = 1, Superseded = 2, Aborted = 4, Failure = 8 };

  explicit ClipPlayer(const QString& channelName = QStringLiteral("clips"),
                      OutputBackend& output = defaultOutput(), QObject* parent = nullptr);
  ~ClipPlayer() override;

  // Opens a file by its program path; false (and nothing open, an empty file
  // name) when it is missing or holds no MP3 that decodes.
  bool openFile(const QString& programPath);
  // Holds one MP3 clip given as bytes (a clip cut out of a sound package).
  bool openClip(const QByteArray& mp3, const QString& label = QStringLiteral("memory"));
  void close();
  bool isOpen() const { return timeline_.has_value(); }
  // The program path as opened; empty for a clip in memory or nothing open.
  QString fileName() const { return fileName_; }
  qint64 lengthMs() const;

  // Each returns 0 or an MCI error number (mcierrors.h).
  int play();  // from the position to the end
  int playRange(qint64 fromMs, qint64 toMs);
  int pause();
  int resume();
  int stop();
  int seek(qint64 ms);
  // "play", "play from 12340 to 15020", "pause", "resume", "stop",
  // "seek to N|start|end", "close"; "notify" and "wait" are accepted and
  // ignored. Keywords ignore letter case.
  int sendCommand(const QString& command);

  int mode() const;
  // The mode word: "not ready", "stopped", "playing", "paused".
  QString modeText() const;
  qint64 positionMs() const;
  // Where the current or last play ends.
  qint64 playEndMs() const { return playTo_; }
  // Loudness from 0 (silent) to 1 (as recorded), for this and later plays.
  void setVolume(double volume);
  double volume() const;

signals:
  void done(int notify);
  void modeChanged(int mode);

private:
  bool adopt(std::optional<Mp3Timeline> timeline, const QString& fileName, const QString& source,
             const QByteArray& clip);
  void endPlay(int notify, qint64 position, bool stopChannel = true);
  void setState(int state);
  bool reachedEnd() const;

  std::unique_ptr<OutputChannel> channel_;
  std::optional<Mp3Timeline> timeline_;
  QString fileName_;
  QString source_;
  QByteArray clip_;
  int state_ = NotOpen;
  qint64 position_ = 0;
  qint64 playFrom_ = 0;
  qint64 playTo_ = 0;
};

}  // namespace platform::sound
