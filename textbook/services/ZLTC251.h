#pragma once
// The textbook's MP3 player object: one file at a time, started and stopped;
// a new object is made for every sound and releasing it ends its playing.
#include "platform/sound/clipplayer.h"

#include <QString>
#include <memory>

class ZLTC251 {
public:
  // Makes the player; the file name, the open flag and the error are cleared.
  void setup_mixer_class();
  // Closes the file opened before and opens this one; mp3_auki() tells
  // whether that succeeded.
  void set_mp3(const QString& polku);
  QString mp3() const { return tiedosto_; }
  bool mp3_auki() const { return auki_; }
  bool virhe() const { return virhe_; }
  void play_it();
  void stop_it();

private:
  std::unique_ptr<platform::sound::ClipPlayer> soitin_;
  QString tiedosto_;
  bool auki_ = false;
  bool virhe_ = false;
};
