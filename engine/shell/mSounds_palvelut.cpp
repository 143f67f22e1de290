// The sound devices in use, and the silent stand-ins of a machine without
// sound: a player that opens nothing, an MP3 player and recorder that do
// nothing, no devices.
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/mYleinen.h"
#include "platform/sound/mcierrors.h"

namespace mSounds {

namespace {

class Hiljainen_soitin : public Leikesoitin {
public:
  QString Tiedostonimi() const override { return {}; }
  void Aseta_tiedostonimi(const QString&) override {}
  void Komento(const QString&) override {}
  QString Tila() const override { return QStringLiteral("stopped"); }
};

class Hiljainen_mp3 : public Mp3_soitin {
public:
  void Soita(const QByteArray&, std::int32_t) override {}
  void Pysäytä() override {}
};

class Ei_laitteita : public Äänilaitteet {
public:
  int Toistolaitteita() const override { return 0; }
  int Äänityslaitteita() const override { return 0; }
};

class Ei_nauhuria : public Äänitin {
public:
  std::int32_t Avaa(std::int32_t& laite) override {
    laite = 0;
    return platform::sound::mci::DeviceNotInstalled;
  }
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t, std::int32_t) override { return platform::sound::mci::InvalidDeviceId; }
  std::int32_t Äänitä(std::int32_t) override { return platform::sound::mci::InvalidDeviceId; }
  std::int32_t Pysäytä(std::int32_t) override { return platform::sound::mci::InvalidDeviceId; }
  std::int32_t Soita(std::int32_t) override { return platform::sound::mci::InvalidDeviceId; }
  std::int32_t Sulje(std::int32_t) override { return platform::sound::mci::InvalidDeviceId; }
};

Äänipalvelut Palvelut;

}  // namespace

Leikesoitin& MCISoitin() {
  static Hiljainen_soitin hiljainen;
  return Palvelut.Soitin ? *Palvelut.Soitin : hiljainen;
}

Mp3_soitin& Mp3() {
  static Hiljainen_mp3 hiljainen;
  return Palvelut.Mp3 ? *Palvelut.Mp3 : hiljainen;
}

Äänilaitteet& Laitteet() {
  static Ei_laitteita ei;
  return Palvelut.Laitteet ? *Palvelut.Laitteet : ei;
}

Äänitin& Nauhuri() {
  static Ei_nauhuria ei;
  return Palvelut.Nauhuri ? *Palvelut.Nauhuri : ei;
}

namespace {

// The timers live for the whole run and are never destroyed, so no timer
// outlives the clock it counts on while the process ends.
Ajastin& Uusi_ajastin(std::int32_t väli, void (*käsittelijä)()) {
  auto* ajastin = new Ajastin(väli);
  ajastin->Timer = käsittelijä;
  return *ajastin;
}

}  // namespace

Ajastin& Timer_Äänisoitto() {
  static Ajastin& ajastin = Uusi_ajastin(0, Timer_Äänisoitto_Timer);
  return ajastin;
}

Ajastin& TimerÄänitys() {
  static Ajastin& ajastin = Uusi_ajastin(20000, TimerÄänitys_Timer);
  return ajastin;
}

Ajastin& Lopetuskello() {
  static Ajastin& ajastin = Uusi_ajastin(3000, Lopetuskello_Timer);
  return ajastin;
}

void Aseta_äänipalvelut(const Äänipalvelut& palvelut) {
  Palvelut = palvelut;
  Timer_Äänisoitto().Aseta_kello(palvelut.Kello);
  TimerÄänitys().Aseta_kello(palvelut.Kello);
  Lopetuskello().Aseta_kello(palvelut.Kello);
}

}  // namespace mSounds
