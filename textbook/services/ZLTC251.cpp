#include "textbook/services/ZLTC251.h"

void ZLTC251::setup_mixer_class() {
  soitin_ = std::make_unique<platform::sound::ClipPlayer>(QStringLiteral("mp3"));
  tiedosto_.clear();
  auki_ = false;
  virhe_ = false;
}

void ZLTC251::set_mp3(const QString& polku) {
  if (!soitin_) setup_mixer_class();
  soitin_->close();
  tiedosto_ = polku;
  auki_ = soitin_->openFile(polku);
  virhe_ = !auki_;
}

void ZLTC251::play_it() {
  if (soitin_ && auki_) virhe_ = soitin_->play() != 0;
}

void ZLTC251::stop_it() {
  if (soitin_) soitin_->stop();
}
