#pragma once
// The textbook's MP3 player object: one file at a time, started, paused and
// stopped; a new object is made for every sound and releasing it ends its
// playing. Each member keeps the result of what it asked of the player
// (mp3_error, 0 for success) instead of reporting it.
#include "platform/sound/clipplayer.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class ZLTC251 {
public:
  // The program's folder, the current folder, and the program's drive
  // ("C:"; "" for a folder without a drive letter).
  static QString get_app_dir();
  static QString get_curr_dir();
  static QString get_app_drv();
  static QString Asema(const QString& kansio);

  // Makes the player for the window; the file name, the open flag, the
  // last result and the volume are cleared.
  void setup_mixer_class(std::intptr_t m_hwnd = 0);
  // 0 when no player was made.
  std::intptr_t xaudio_handle() const;
  std::int32_t mp3_error() const { return tulos_; }
  // Closes the file opened before and opens this one.
  void set_mp3(const QString& polku);
  // The open file; "" when none is open.
  QString mp3();
  bool mp3_auki() const { return auki_; }
  bool virhe() const { return tulos_ != 0; }
  void play_it();
  void stop_it();
  // Pauses, or goes on after a pause.
  void pause_it();
  // The level must lie in the 16-bit range; outside it the call fails with
  // run-time error 6 before anything is set.
  void volume_it(std::int32_t p_volume_level);
  std::int32_t volume() const { return taso_; }
  // Sixteen bands for the 32 of each channel: each band two neighbours,
  // the lowest at half strength, then 0; left channel, then right.
  using Taajuuskorjain = std::array<std::int16_t, 66>;
  static Taajuuskorjain Taajuuskorjaimen_lohko(const std::array<std::int16_t, 16>& kaistat);
  void set_equalizer(const std::array<std::int16_t, 16>& kaistat);
  const Taajuuskorjain& equalizer() const { return korjain_; }

private:
  std::unique_ptr<platform::sound::ClipPlayer> soitin_;
  QString tiedosto_;
  bool auki_ = false;
  bool tauolla_ = false;
  std::int32_t tulos_ = 0;
  std::int32_t taso_ = 0;
  Taajuuskorjain korjain_{};
};
