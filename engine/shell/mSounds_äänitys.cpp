// Sound devices at start-up and the pupil's voice recording.
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/tuote.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/servicepoint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <array>
#include <utility>

namespace mSounds {

namespace {

platform::ServicePoint<void()> Äänityksen_päättyminen{"mSounds::Aseta_äänityksen_päättyminen", platform::RequiredIn{"pelvio3", "lindro"}};
platform::ServicePoint<void()> Lopetuspalaute{"mSounds::Aseta_lopetuspalaute", platform::RequiredIn{"pelvio3", "lindro"}};
platform::ServicePoint<void()> Harjoitusikkunoiden_sulkeminen{"mSounds::Aseta_harjoitusikkunoiden_sulkeminen",
                                                              platform::RequiredIn{"lindro"}};
// Only the wait in Lopetuskello_Timer uses this one; while it is unset, Päästä_tapahtumat does the
// same job.
platform::ServicePoint<void()> Tapahtumien_läpäisy{"mSounds::Aseta_tapahtumien_läpäisy",
                                                   platform::Optional{"unset: pending events let through"}};

// Pending events through while a wait runs, without spinning the processor.
void Päästä_tapahtumat() {
  // Handles events for at most 20 ms, then sleeps 5 ms, so a loop round this call keeps windows
  // alive.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QThread::msleep(5);
}

// Every recorder call below passes through here, so Tarkista_äänitys can report the last device
// code without carrying it along.
std::int32_t Tulos(std::int32_t tulos) {
  Viimeisin_mci_tulos = tulos;
  return tulos;
}

}  // namespace

bool Onko_äänilaite() { return Laitteet().Toistolaitteita() > 0; }

void Tutki_äänilaitteet() {
  // The flags hold -1 for true and 0 for false; a negative count also means no device.
  Ei_toistolaitetta = Laitteet().Toistolaitteita() <= 0 ? -1 : 0;
  Ei_äänityslaitetta = Laitteet().Äänityslaitteita() <= 0 ? -1 : 0;
}

// The recorder writes into a local, so after a failed open laite is 0 whatever the recorder left
// there.
std::int32_t Avaa_äänilaite(std::int32_t& laite) {
  std::int32_t uusi = 0;
  const std::int32_t tulos = Nauhuri().Avaa(uusi);
  laite = tulos == 0 ? uusi : 0;
  return Tulos(tulos);
}

std::int32_t Aseta_ääniformaatti(std::int32_t laite, std::int32_t bitit, std::int32_t taajuus) {
  return Tulos(Nauhuri().Aseta_formaatti(laite, bitit, taajuus));
}

std::int32_t Aloita_äänitys(std::int32_t laite) { return Tulos(Nauhuri().Äänitä(laite)); }
std::int32_t Pysäytä_laite(std::int32_t laite) { return Tulos(Nauhuri().Pysäytä(laite)); }
std::int32_t Soita_äänitys(std::int32_t laite) { return Tulos(Nauhuri().Soita(laite)); }
std::int32_t Sulje_äänilaite(std::int32_t laite) { return Tulos(Nauhuri().Sulje(laite)); }

// Gives 0 once recording runs, otherwise the code of the device call that failed last. Each
// failing path leaves through lopeta, which switches the limit timer off again.
std::int16_t Tarkista_äänitys() {
  // Frees the device of an earlier recording. On the first call the handle is 0 and the refusal
  // does not matter, because the open below overwrites the stored result.
  Sulje_äänilaite(Äänityslaite);
  Ajastin& raja = TimerÄänitys();
  raja.Aseta_Interval(20000);
  raja.Aseta_Enabled(true);
  const auto lopeta = [&raja] {
    raja.Aseta_Enabled(false);
    return static_cast<std::int16_t>(Viimeisin_mci_tulos);
  };

  if (Avaa_äänilaite(Äänityslaite) != 0) return lopeta();
  // Pairs of bits and sample rate, tried in this order until one is accepted. A device that takes
  // only 8 bits at 22050 is set on the third try, and the 11025 pairs are not asked.
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> formaatit{
      {{16, 44100}, {16, 22050}, {8, 22050}, {16, 11025}, {8, 11025}}};
  bool asetettu = false;
  for (const auto& [bitit, taajuus] : formaatit) {
    if (Aseta_ääniformaatti(Äänityslaite, bitit, taajuus) == 0) {
      asetettu = true;
      break;
    }
  }
  if (!asetettu) return lopeta();
  if (Aloita_äänitys(Äänityslaite) != 0) {
    platform::MsgBox(QStringLiteral("Äänittäminen ei onnistu!"), platform::msgbox::Exclamation,
                     QStringLiteral("Varoitus"));
    return lopeta();
  }
  Äänitys_käynnissä = -1;
  return 0;
}

// The flag is cleared even when the device refuses the stop; the return value tells whether it
// accepted.
bool Pysäytä_äänitys() {
  Äänitys_käynnissä = 0;
  return Pysäytä_laite(Äänityslaite) == 0;
}

void Kuuntele_äänitys() {
  // The device stays open after a stop, so the same recording can be played again and again.
  if (Äänitys_käynnissä == 0) Soita_äänitys(Äänityslaite);
}

// The timer goes off first, so the time limit cannot fire for a device that is already closed.
// Zeroing the handle makes a second call do nothing.
void Unohda_äänitys() {
  if (Äänityslaite == 0) return;
  if (Äänitys_käynnissä != 0) {
    TimerÄänitys().Aseta_Enabled(false);
    Pysäytä_äänitys();
  }
  Sulje_äänilaite(Äänityslaite);
  Äänityslaite = 0;
}

void TimerÄänitys_Timer() {
  // Switched off before anything else, so one recording reports its end once.
  TimerÄänitys().Aseta_Enabled(false);
  Pysäytä_äänitys();
  Äänityksen_päättyminen();
}

void Lopetuskello_Timer() {
  Lopetuskello().Aseta_Enabled(false);
  const bool lindro = mTuote::On_lindro();
  // Lindro lets the queue's last clip be heard out before the feedback.
  if (lindro)
    while (Timer_Äänisoitto().Enabled()) Tapahtumien_läpäisy ? Tapahtumien_läpäisy() : Päästä_tapahtumat();
  // Runs whether or not a recording is on; the result is ignored, so the feedback comes either
  // way.
  Pysäytä_äänitys();
  Lopetuspalaute();
  if (lindro) Harjoitusikkunoiden_sulkeminen();
}

void Aseta_lopetuspalaute(std::function<void()> palaute) { Lopetuspalaute = std::move(palaute); }

void Aseta_harjoitusikkunoiden_sulkeminen(std::function<void()> sulkeminen) {
  Harjoitusikkunoiden_sulkeminen = std::move(sulkeminen);
}

void Aseta_tapahtumien_läpäisy(std::function<void()> läpäisy) { Tapahtumien_läpäisy = std::move(läpäisy); }

void Aseta_äänityksen_päättyminen(std::function<void()> toimenpide) {
  Äänityksen_päättyminen = std::move(toimenpide);
}

void Nollaa() {
  Lopeta_äänet();
  Vapauta_mp3_leike();
  TimerÄänitys().Aseta_Enabled(false);
  TimerÄänitys().Aseta_Interval(20000);
  Lopetuskello().Aseta_Enabled(false);
  Lopetuskello().Aseta_Interval(3000);
  Lopetuspalaute = nullptr;
  Harjoitusikkunoiden_sulkeminen = nullptr;
  Tapahtumien_läpäisy = nullptr;
  Timer_Äänisoitto().Aseta_Interval(0);
  Äänityslaite = 0;
  Äänitys_käynnissä = 0;
  Ei_toistolaitetta = 0;
  Ei_äänityslaitetta = 0;
  Äänitysbitit = 16;
  Äänitystaajuus = 44100;
  Viimeisin_mci_tulos = 0;
  Äänityksen_päättyminen = nullptr;
  Aseta_äänipalvelut({});
  basAukko::Nollaa_leikkeet();
  basAukko::Nollaa_media();
}

}  // namespace mSounds
