#pragma once
// The comprehension exercise's recording: which clip record holds the text's
// sentence ranges, where a playback starts from the slider, the clip id it
// plays and how the slider follows the player.
#include "engine/gapfill/Aukkotehtävä.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace Ymmärtämisen_soitin {

// The clip record of an exercise number, 0 for an exercise without one.
std::int16_t Hae_leiketietueen_numero(std::int16_t harjoitus);
// The clip a playback starts with for the slider's value: at least clip 1,
// one clip back from inside the text and on over every clip marked to
// continue backwards.
std::int32_t Aloitusleike(const AukkotehtäväTietue& tietue, std::int32_t liukuarvo);
// The record number "000" followed by the clip "0000".
QString Leikkeen_tunnus(std::int16_t tietue, std::int32_t leike);
// The slider's value for the player's position within the played range
// (alku..loppu) when playback started at `alkukohta`; nothing when the
// slider stays (started at its end, or fewer position units than steps).
std::optional<std::int32_t> Liukuarvo(std::int32_t alku, std::int32_t loppu, std::int32_t max,
                                      std::int32_t alkukohta, std::int32_t sijainti);

}  // namespace Ymmärtämisen_soitin

namespace Ymmärtämisen_soitin {

// The player as the window uses it; the engine's clip service by default,
// tests put their own in (Nollaa puts the engine's back).
struct Soitinpalvelut {
  // The text sound file opened on the player; false when it cannot be.
  std::function<bool()> Avaa_tekstitiedosto;
  // Plays from the clip id through the last clip; `tietue` is the clip
  // record whose clip index names the clip.
  std::function<void(const QString& tunnus, std::int16_t tietue)> Soita;
  // True while the player holds the clip file and plays.
  std::function<bool()> Soittaa;
  std::function<bool()> Tiedosto_soittimessa;
  // The player's position and the range last sent, in the player's units.
  std::function<std::int32_t()> Sijainti;
  std::function<std::pair<std::int32_t, std::int32_t>()> Soitettu_väli;
};
inline Soitinpalvelut Palvelut;
void Nollaa();

}  // namespace Ymmärtämisen_soitin
