/*
 * Wraps one clip player and keeps the open flag, the pause flag and the last result beside it.
 * set_mp3 makes the player if needed and opens a file; play_it, stop_it and pause_it then act on
 * it and store what the player answers. Volume and equalizer values are held in the object.
 */
#include "textbook/services/ZLTC251.h"

#include "platform/files/paths.h"
#include "platform/runtime/runtimeerror.h"

#include <QDir>
#include <limits>

QString ZLTC251::get_app_dir() { return platform::programFolder(); }
QString ZLTC251::get_curr_dir() { return QDir::currentPath(); }
QString ZLTC251::get_app_drv() { return Asema(get_app_dir()); }

// The length is tested before the second character is read, so short texts give "".
QString ZLTC251::Asema(const QString& kansio) {
  return kansio.size() >= 2 && kansio[1] == u':' ? kansio.left(2) : QString();
}

// Assigning the new player destroys the earlier one. The equalizer block is the one member left as
// it was.
void ZLTC251::setup_mixer_class(std::intptr_t) {
  soitin_ = std::make_unique<platform::sound::ClipPlayer>(QStringLiteral("mp3"));
  tiedosto_.clear();
  auki_ = false;
  tauolla_ = false;
  tulos_ = 0;
  taso_ = 0;
}

std::intptr_t ZLTC251::xaudio_handle() const { return reinterpret_cast<std::intptr_t>(soitin_.get()); }

// The earlier file is closed before the next is opened. After a failed opening the path is stored,
// but mp3() hides it because auki_ is false.
void ZLTC251::set_mp3(const QString& polku) {
  if (!soitin_) setup_mixer_class();
  if (auki_) soitin_->close();
  tiedosto_ = polku;
  const bool avattu = soitin_->openFile(polku);
  auki_ = avattu;
  tulos_ = avattu ? 0 : 1;
  tauolla_ = false;
}

// Asking for the name also clears the last result, so read mp3_error() first.
QString ZLTC251::mp3() {
  tulos_ = 0;
  return auki_ ? tiedosto_ : QString();
}

// A failure also drops the open flag; later calls then give 1 until set_mp3 opens a file again.
void ZLTC251::play_it() {
  tauolla_ = false;
  if (!soitin_ || !auki_) {
    tulos_ = 1;
    auki_ = false;
    return;
  }
  tulos_ = soitin_->play();
  if (tulos_ != 0) auki_ = false;
}

void ZLTC251::stop_it() {
  tauolla_ = false;
  tulos_ = soitin_ ? soitin_->stop() : 0;
}

// The flag chooses between pausing and resuming. set_mp3, play_it and stop_it clear it, so the
// next call after them pauses.
void ZLTC251::pause_it() {
  if (!soitin_) return;
  tulos_ = tauolla_ ? soitin_->resume() : soitin_->pause();
  tauolla_ = !tauolla_;
}

void ZLTC251::volume_it(std::int32_t p_volume_level) {
  // Checked before the assignments, so a refused level leaves the old level and result in place.
  if (p_volume_level < std::numeric_limits<std::int16_t>::min() || p_volume_level > std::numeric_limits<std::int16_t>::max())
    throw platform::RuntimeError(6);
  taso_ = p_volume_level;
  tulos_ = 0;
}

// Bands 10, 20, ... 160 give 5, 10, 20, 20, 30, 30, ... 160, 160, 0 for a channel; the second
// channel repeats this from index 33.
ZLTC251::Taajuuskorjain ZLTC251::Taajuuskorjaimen_lohko(const std::array<std::int16_t, 16>& kaistat) {
  Taajuuskorjain lohko{};
  for (std::size_t kanava = 0; kanava < 2; ++kanava) {
    std::int16_t* t = lohko.data() + 33 * kanava;
    t[0] = static_cast<std::int16_t>(kaistat[0] / 2);
    for (std::size_t k = 0; k < 16; ++k) {
      t[1 + 2 * k] = kaistat[k];
      // The last band has no successor; index 32 is set to 0 after the loop.
      if (k + 1 < 16) t[2 + 2 * k] = kaistat[k + 1];
    }
    t[32] = 0;
  }
  return lohko;
}

void ZLTC251::set_equalizer(const std::array<std::int16_t, 16>& kaistat) {
  korjain_ = Taajuuskorjaimen_lohko(kaistat);
  tulos_ = 0;
}
