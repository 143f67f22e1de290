#pragma once
// The video player control: a video file (MPEG and what Qt Multimedia's
// back end decodes) shown in a rectangle of a window, with the MCI commands
// the programs give it ("play", "play from N to M", "pause", "stop", "seek
// to N"), its mode word, position and length in milliseconds. It plays no
// sound: the programs' soundtracks are separate clips on the clip player.
#include <QObject>
#include <QRect>
#include <QString>
#include <memory>

class QMediaPlayer;
class QVideoWidget;
class QWidget;

namespace platform::sound {

class VideoPlayer : public QObject {
  Q_OBJECT
public:
  explicit VideoPlayer(QObject* parent = nullptr);
  ~VideoPlayer() override;

  // Opens a file by its program path and waits until the back end has read
  // it (at most waitMs); false, with nothing open, when it is missing or no
  // video the back end can play.
  bool openFile(const QString& programPath, int waitMs = 5000);
  void close();
  bool isOpen() const { return !fileName_.isEmpty(); }
  QString fileName() const { return fileName_; }
  qint64 lengthMs() const;

  int sendCommand(const QString& command);  // 0 or an MCI error number
  QString modeText() const;                 // "not ready", "stopped", "playing", "paused"
  qint64 positionMs() const;
  void seek(qint64 ms);

  // Where the picture stands: a child of `window` at `pixels`; the widget is
  // made on first use.
  void place(QWidget* window, const QRect& pixels);
  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  QWidget* surface() const;

  // Whether this machine has a back end that plays video at all.
  static bool available();

signals:
  void modeChanged(const QString& mode);

private:
  enum class Mode { Stopped, Playing, Paused };
  void stopAtEnd(qint64 position);
  void setMode(Mode mode);

  std::unique_ptr<QMediaPlayer> player_;
  QVideoWidget* widget_ = nullptr;  // owned by its window
  QString fileName_;
  qint64 playTo_ = -1;
  bool visible_ = true;
  Mode mode_ = Mode::Stopped;  // "stop" and a play's end hold the picture, paused
  QString lastMode_;
};

}  // namespace platform::sound
