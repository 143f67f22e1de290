/*
 * Runs one recording at a time on an mSounds device and reports each step to the reader window
 * through the Paneeli hooks. The device number in Nauhoituslaite links the calls: Aloita_nauhoitus
 * fills it, and the other two stop that device. A stop does not close the device, which stays open
 * until the next start closes it.
 */
#include "textbook/book/basRecord.h"

#include "engine/shell/mSounds.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"

#include <exception>

namespace basRecord {

namespace {

constexpr std::int32_t Bitit = 16, Taajuus = 44100;

void Ilmoita(std::int16_t teksti) {
  basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(850), basRES::Hae_teksti(teksti), 0, 4);
}

}  // namespace

void Aloita_nauhoitus() {
  try {
    Module2::Vapauta_mp3soitin();
  } catch (const std::exception&) {
    // The book goes on recording without its player.
  }
  Paneeli.Ajastin(true);
  if (Nauhoituslaite != 0) {
    mSounds::Sulje_äänilaite(Nauhoituslaite);
    Nauhoituslaite = 0;
  }
  // A return of 0 is not enough; the device number must also have been filled in.
  const bool avattu = mSounds::Avaa_äänilaite(Nauhoituslaite) == 0 && Nauhoituslaite != 0;
  mSounds::Aseta_ääniformaatti(Nauhoituslaite, Bitit, Taajuus);
  std::int16_t virhe = 0;
  if (!avattu)
    virhe = 851;
  else if (mSounds::Aloita_äänitys(Nauhoituslaite) != 0)
    virhe = 852;
  if (virhe == 0) {
    Paneeli.Salli_ohjaimet(false);
    return;
  }
  Paneeli.Ajastin(false);
  Paneeli.Nauhoitus_päättyi();
  Ilmoita(virhe);
  mSounds::Sulje_äänilaite(Nauhoituslaite);
  Paneeli.Napit_valmiiksi();
}

void Lopeta_nauhoitus() {
  Paneeli.Nauhoitus_päättyi();
  Paneeli.Ajastin(false);
  // A refused stop is only reported; the controls come back either way.
  if (mSounds::Pysäytä_laite(Nauhoituslaite) != 0) Ilmoita(853);
  Paneeli.Salli_ohjaimet(true);
}

void Sulje_nauhoitus() { mSounds::Pysäytä_laite(Nauhoituslaite); }

}  // namespace basRecord
