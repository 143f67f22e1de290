#pragma once
// The sound devices the engine drives, as the engine sees them. The program
// installs ones that play through the platform's sound layer; without any,
// the silent stand-ins below behave as a machine with no sound device.
#include "platform/sound/soundclock.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace mSounds {

// The clip player control of the hidden helper window: setting a file name
// opens the file, and reading it back tells whether that worked; commands
// are the MCI texts ("play from 120 to 900", "stop", "pause", "play"); the
// mode word is "playing", "paused" or "stopped".
// Lindro's multimedia control is the same player driven by its properties:
// the commands "Close", "Open", "Stop", "Seek" (to From) and "Play" (From to
// To), the mode number (526 playing, 529 paused) and the position.
class Leikesoitin {
public:
  virtual ~Leikesoitin() = default;
  virtual QString Tiedostonimi() const = 0;
  virtual void Aseta_tiedostonimi(const QString& polku) = 0;
  virtual void Komento(const QString& komento) = 0;
  virtual QString Tila() const = 0;
  // From and To in milliseconds.
  virtual void Aseta_alku(std::int32_t) {}
  virtual void Aseta_loppu(std::int32_t) {}
  virtual std::int32_t Tilanumero() const { return 525; }
  virtual std::int32_t Sijainti() const { return 0; }
};

// Plays one MP3 clip held in memory; a new clip replaces the old one.
class Mp3_soitin {
public:
  virtual ~Mp3_soitin() = default;
  virtual void Soita(const QByteArray& leike, std::int32_t tila) = 0;
  virtual void Pysäytä() = 0;
};

// Counts of the machine's wave-out and wave-in devices.
class Äänilaitteet {
public:
  virtual ~Äänilaitteet() = default;
  virtual int Toistolaitteita() const = 0;
  virtual int Äänityslaitteita() const = 0;
};

// The voice recorder, one recording device at a time. Each call returns 0
// or an MCI error code (platform/sound/mcierrors.h).
class Äänitin {
public:
  virtual ~Äänitin() = default;
  // A new, empty recording; its device id (> 0) into laite.
  virtual std::int32_t Avaa(std::int32_t& laite) = 0;
  // Mono PCM at the given bits and rate.
  virtual std::int32_t Aseta_formaatti(std::int32_t laite, std::int32_t bitit, std::int32_t taajuus) = 0;
  virtual std::int32_t Äänitä(std::int32_t laite) = 0;
  virtual std::int32_t Pysäytä(std::int32_t laite) = 0;
  // Plays the recording from its start and returns when it has ended.
  virtual std::int32_t Soita(std::int32_t laite) = 0;
  virtual std::int32_t Sulje(std::int32_t laite) = 0;
};

// The devices in use. Each pointer may be null: its silent stand-in is used.
// Not owned; the program sets them once before the login window shows.
struct Äänipalvelut {
  Leikesoitin* Soitin = nullptr;
  Mp3_soitin* Mp3 = nullptr;
  Äänilaitteet* Laitteet = nullptr;
  Äänitin* Nauhuri = nullptr;
  // The clock of the sound-queue and recording timers; null: steady clock.
  platform::sound::SoundClock* Kello = nullptr;
};

void Aseta_äänipalvelut(const Äänipalvelut& palvelut);

// The devices in use (the silent stand-ins when none was set).
Leikesoitin& MCISoitin();
Mp3_soitin& Mp3();
Äänilaitteet& Laitteet();
Äänitin& Nauhuri();

}  // namespace mSounds
