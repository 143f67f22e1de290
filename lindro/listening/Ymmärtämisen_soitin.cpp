/*
 * Turns an exercise number and a slider value into the clip id a playback starts from, and a
 * player position back into a slider value. These calculations use only their arguments and a
 * constant table. The sound engine is reached through the function table Palvelut, which Nollaa
 * fills with lambdas over basAukko, mSounds and mHarjoitukset, once at program start and again
 * whenever it is called.
 */
#include "lindro/listening/Ymmärtämisen_soitin.h"

#include <array>

namespace Ymmärtämisen_soitin {

namespace {
// The position in the table fixes the clip record, so inserting or reordering an entry shifts the
// record of the entries behind it.
constexpr std::array<std::int16_t, 58> Harjoitukset{
    6,   8,   18,  38,  45,  48,  58,  72,  75,  85,  88,  98,  102, 106, 108, 116, 118, 123, 128, 134,
    136, 148, 155, 158, 166, 175, 178, 186, 195, 205, 208, 213, 215, 228, 234, 238, 245, 248, 255, 257,
    265, 267, 268, 276, 278, 288, 298, 305, 308, 314, 318, 325, 328, 336, 338, 346, 348, 358};
constexpr std::int16_t Ensimmäinen_tietue = 379;
}  // namespace

std::int16_t Hae_leiketietueen_numero(std::int16_t harjoitus) {
  // Exercise 8 stands at index 1 and gives 379 + 1 = 380; 358 at index 57 gives 436.
  for (std::size_t i = 0; i < Harjoitukset.size(); ++i)
    if (Harjoitukset[i] == harjoitus) return static_cast<std::int16_t>(Ensimmäinen_tietue + i);
  return 0;
}

std::int32_t Aloitusleike(const AukkotehtäväTietue& tietue, std::int32_t liukuarvo) {
  const auto& virkkeet = tietue.Rakenne.Virkkeet;
  std::int32_t k = liukuarvo == 0 ? 1 : liukuarvo;
  // A range the record does not hold ends the walk where it is.
  if (k <= 1 || !virkkeet.Onko(k) || virkkeet[k].Edellisen_leike == 0) return k;
  for (;;) {
    k -= 1;
    if (!virkkeet.Onko(k) || virkkeet[k].Jatka_taaksepäin != -1) return k;
    if (k <= 1 || virkkeet[k].Edellisen_leike == 0) return k;
  }
}

QString Leikkeen_tunnus(std::int16_t tietue, std::int32_t leike) {
  return QStringLiteral("%1%2").arg(tietue, 3, 10, QLatin1Char('0')).arg(leike, 4, 10, QLatin1Char('0'));
}

std::optional<std::int32_t> Liukuarvo(std::int32_t alku, std::int32_t loppu, std::int32_t max,
                                      std::int32_t alkukohta, std::int32_t sijainti) {
  if (alkukohta >= max) return std::nullopt;
  // Whole-number division: a range 1000..11000 with max 10 and start 0 gives a step of 1000, so
  // position 6000 becomes slider value 5.
  const std::int32_t askel = (loppu - alku) / (max - alkukohta);
  if (askel == 0) return std::nullopt;
  return (sijainti - alku) / askel + alkukohta;
}

}  // namespace Ymmärtämisen_soitin

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds_laitteet.h"

namespace Ymmärtämisen_soitin {

namespace {
std::int32_t Luku(const QString& teksti) { return teksti.toInt(); }
}  // namespace

void Nollaa() {
  Palvelut.Avaa_tekstitiedosto = [] {
    if (basAukko::MCI_soita.isEmpty()) basAukko::Alusta_MCI_komennot();
    const bool auki = basAukko::Avaa_äänitiedosto(2);
    basAukko::Leiketiedosto_soittimessa = auki ? QStringLiteral("True") : QStringLiteral("False");
    return auki;
  };
  Palvelut.Soita = [](const QString& tunnus, std::int16_t tietue) {
    basAukko::Nykyinen_äänikansio = mAsetukset::Kansiot.Aanet;
    // The clip service finds the clip in the clip record's index.
    const std::int16_t harjoitus = mHarjoitukset::Nykyinen_harjoitus;
    // The record number stands in as the current exercise only for the call, and the real number
    // is put back after it.
    mHarjoitukset::Nykyinen_harjoitus = tietue;
    QString id = tunnus;
    basAukko::Soita_leike(mSounds::MCISoitin(), id, -1, 2, 1);
    mHarjoitukset::Nykyinen_harjoitus = harjoitus;
  };
  Palvelut.Soittaa = [] { return basAukko::Soittimen_tila(mSounds::MCISoitin()) == basAukko::MCI_tila_soi; };
  Palvelut.Tiedosto_soittimessa = [] { return basAukko::Leiketiedosto_soittimessa == QStringLiteral("True"); };
  Palvelut.Sijainti = [] { return mSounds::MCISoitin().Sijainti(); };
  Palvelut.Soitettu_väli = [] {
    return std::pair{Luku(basAukko::Soiton_alku), Luku(basAukko::Soiton_loppu)};
  };
}

namespace {
// Runs Nollaa during static initialisation, so Palvelut is filled without a call from the window.
const bool alustettu = (Nollaa(), true);
}  // namespace

}  // namespace Ymmärtämisen_soitin
