// The pupil's use time, measured from save to save on the tick count.
#include "engine/login/mOppilastiedot.h"
#include "platform/runtime/servicepoint.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace mOppilastiedot {

namespace {

platform::ServicePoint<std::int32_t()> Tikkilähde{"mOppilastiedot::Aseta_tikkilähde",
                                                  platform::Optional{"tests; unset: the monotonic clock"}};
platform::ServicePoint<QDateTime()> Kello{"mOppilastiedot::Aseta_kello", platform::Optional{"tests; unset: the time of day"}};

constexpr std::uint32_t Sekunti = 1000, Minuutti = 60 * Sekunti, Tunti = 60 * Minuutti, Vuorokausi = 24 * Tunti;

// Adds in 64 bits and then holds the sum at the 16-bit limits: 32767 + 1 stays 32767 instead of
// turning negative.
std::int16_t Lisää(std::int16_t arvo, std::int64_t lisä) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(arvo + lisä, INT16_MIN, INT16_MAX));
}

}  // namespace

// Milliseconds of the monotonic clock, cut to 32 bits as the system's tick
// count is: it wraps every 49.7 days.
std::int32_t Tikit() {
  if (Tikkilähde) return Tikkilähde();
  const qint64 ms = QDeadlineTimer::current(Qt::PreciseTimer).deadline();
  // Going through the unsigned type keeps the low 32 bits, so later counts may be negative; only
  // differences between two counts mean anything.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void Aseta_tikkilähde(std::function<std::int32_t()> lähde) { Tikkilähde = std::move(lähde); }

QDateTime Nyt() { return Kello ? Kello() : QDateTime::currentDateTime(); }
void Aseta_kello(std::function<QDateTime()> kello) { Kello = std::move(kello); }

// Splits the elapsed time from the largest unit down. From 0 to 3725500 gives 1 h, 2 min and 5 s;
// the 5 s are not stored but returned as the start 3720500, so the next call counts them.
std::int32_t Lisää_käyttöaika(OppilastuloksetTietue& t, std::int32_t alku, std::int32_t nyt) {
  // Unsigned subtraction survives the wrap: from -296 to 704 is 1000 ms.
  std::uint32_t jäljellä = static_cast<std::uint32_t>(nyt) - static_cast<std::uint32_t>(alku);
  const std::uint32_t d = jäljellä / Vuorokausi;
  jäljellä -= d * Vuorokausi;
  const std::uint32_t h = jäljellä / Tunti;
  jäljellä -= h * Tunti;
  const std::uint32_t m = jäljellä / Minuutti;
  jäljellä -= m * Minuutti;
  const std::uint32_t s = jäljellä / Sekunti;

  t.Käyttöpäivät = Lisää(t.Käyttöpäivät, d);
  t.Käyttötunnit = Lisää(t.Käyttötunnit, h);
  t.Käyttöminuutit = Lisää(t.Käyttöminuutit, m);
  // Minutes must carry before hours, since this carry can fill a day: 23 h 50 min plus 20 min
  // becomes 24 h 10 min here, then 1 day 0 h 10 min below.
  if (t.Käyttöminuutit > 59) {
    t.Käyttötunnit = Lisää(t.Käyttötunnit, t.Käyttöminuutit / 60);
    t.Käyttöminuutit = static_cast<std::int16_t>(t.Käyttöminuutit % 60);
  }
  if (t.Käyttötunnit > 23) {
    t.Käyttöpäivät = Lisää(t.Käyttöpäivät, t.Käyttötunnit / 24);
    t.Käyttötunnit = static_cast<std::int16_t>(t.Käyttötunnit % 24);
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(nyt) - s * Sekunti);
}

}  // namespace mOppilastiedot
