// Sound-package clips to the MP3 player, word and sentence requests, the
// sound queue and the stop of all sound.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/mSounds_paketti.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <optional>

namespace mSounds {

namespace {

// The clip last handed to the MP3 player; it stays alive while the player
// plays it and is released by the next call.
std::optional<QByteArray> Mp3_muistilohko;
bool Mp3_kesken = false;

class Kesken_lippu {
public:
  Kesken_lippu() { Mp3_kesken = true; }
  ~Kesken_lippu() { Mp3_kesken = false; }
};

QString Paketin_polku(std::int32_t rivi) {
  std::int32_t r = rivi;
  const QString nimi = basAukko::Äänitiedoston_nimi(r, -1);
  return nimi.isEmpty() ? QString() : basAukko::Nykyinen_äänikansio + nimi + QStringLiteral(".snd");
}

// The word and sentence rows play as segments on the player control.
bool Segmenttirivi(std::int32_t rivi) {
  return mTuote::On_lindro() ? (rivi == 4 || rivi == 5) : (rivi == 12 || rivi == 13);
}

// The clip kind whose package file a queue row names; nothing for a row of
// no file.
std::optional<std::int32_t> Rivin_laji(std::int32_t rivi) {
  if (mTuote::On_lindro()) {
    if ((rivi >= 0 && rivi <= 3) || rivi == 6) return rivi;
    return std::nullopt;
  }
  if (rivi >= 0 && rivi <= 8) return rivi % 3 + 1;
  if (rivi >= 9 && rivi <= 11) return 4;
  if (rivi == 14) return 7;
  if (rivi == 15) return 8;
  return std::nullopt;
}

}  // namespace

QVariant Soita_mp3_leike(std::int32_t laji, std::int16_t leikenumero, std::int32_t tila, const QString&,
                         const QString& polku) {
  if (Mp3_kesken) return {};
  const Kesken_lippu lippu;
  Mp3().Pysäytä();
  Mp3_muistilohko.reset();

  QString paketti = polku;
  if (paketti.isEmpty()) {
    const bool lindro = mTuote::On_lindro();
    if (laji == 1) paketti = Paketin_polku(lindro ? 4 : 12);
    else if (laji == 2) paketti = Paketin_polku(lindro ? 5 : 13);
  }
  QString tarkistettava = paketti;
  if (paketti.isEmpty() || !mYleinen::Onko_olemassa(tarkistettava, 1) || leikenumero < 1) return {};

  std::optional<QByteArray> leike = Lue_äänipaketin_leike(paketti, leikenumero);
  if (!leike) return {};
  Mp3_muistilohko = std::move(leike);
  Mp3().Soita(*Mp3_muistilohko, tila);
  return {};
}

QVariant Soita_ääni(std::int32_t laji, std::int16_t tunnus, std::int32_t korvattava, const QString&,
                    const QString&) {
  if (basAukko::MCI_soita_väli.isEmpty()) basAukko::Alusta_MCI_komennot();
  const bool lindro = mTuote::On_lindro();
  if (lindro && tunnus <= 0) return {};
  if (laji != 1 && laji != 2) return {};
  // A book-series exercise speaks its words from the sentence clips.
  if (lindro && laji == 1 && mHarjoitukset::Kirjasarjan_harjoitus) laji = 2;
  QString teksti = platform::vb::CStr(tunnus);
  const std::int32_t leikelaji = lindro ? (laji == 1 ? 4 : 5) : (laji == 1 ? 5 : 6);
  basAukko::Soita_leike(MCISoitin(), teksti, -2, leikelaji, korvattava);
  return {};
}

bool Lopeta_äänet() {
  Äänijono.assign(1, ÄänijonoTietue{});
  Ajastin& ajastin = Timer_Äänisoitto();
  ajastin.Aseta_Enabled(false);
  ajastin.Tag.clear();
  Äänijonon_kohta = 0;
  try {
    // Lindro's control is stopped only while it holds the current clip file.
    if (mTuote::On_lindro()) {
      if (basAukko::Leiketiedosto_soittimessa == QStringLiteral("True")) MCISoitin().Komento(QStringLiteral("Stop"));
    } else if (!basAukko::MCI_pysäytä.isEmpty()) {
      MCISoitin().Komento(basAukko::MCI_pysäytä);
    }
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
  }
  try {
    Mp3().Pysäytä();
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
  }
  return true;
}

void Vapauta_mp3_leike() { Mp3_muistilohko.reset(); }

void Lisää_äänten_siivous() {
  mYleinen::Lisää_siivousvaihe([] {
    Lopeta_äänet();
    Vapauta_mp3_leike();
  });
}

void Timer_Äänisoitto_Timer() {
  Ajastin& ajastin = Timer_Äänisoitto();
  if (basAukko::MCI_soita_väli.isEmpty()) basAukko::Alusta_MCI_komennot();
  const bool soi = mTuote::On_lindro() ? basAukko::Soittaa_yhä(MCISoitin())
                                       : MCISoitin().Tila() == basAukko::MCI_tila_soi;
  if (soi) {
    ajastin.Aseta_Interval(500);
    return;
  }
  const double n = platform::vb::Val(ajastin.Tag) + 1;
  if (n > double(Äänijono.size()) - 1 || n < 1) {
    Lopeta_äänet();
    return;
  }
  const std::size_t kohta = std::size_t(n);
  Äänijonon_kohta = std::int16_t(kohta);
  ajastin.Tag = platform::vb::CStr(std::int64_t(kohta));
  const ÄänijonoTietue merkintä = Äänijono[kohta];

  try {
    if (Segmenttirivi(merkintä.Tiedostolaji)) {
      const LeikeTietue& leike =
          basAukko::Leikehakemisto_kohta(merkintä.Tiedostolaji, 1).Leikkeet[merkintä.Leikenumero];
      const std::int32_t alku = std::max(leike.Alku - 3, 0);
      basAukko::Soita_väli(MCISoitin(), alku, leike.Loppu);
    } else if (const std::optional<std::int32_t> laji = Rivin_laji(merkintä.Tiedostolaji)) {
      std::int32_t rivi = merkintä.Tiedostolaji;
      const QString nimi = basAukko::Äänitiedoston_nimi(rivi, *laji);
      Soita_mp3_leike(0, merkintä.Leikenumero, 1, {}, basAukko::Nykyinen_äänikansio + nimi + QStringLiteral(".snd"));
    }
  } catch (const platform::ProgramEnded&) {
    // The program ends even from inside a silenced step.
    throw;
  } catch (...) {
    // A segment row outside its clip index plays nothing; the queue goes on.
  }

  ajastin.Aseta_Enabled(false);
  // An interval of 0 would never tick again and stall the queue.
  ajastin.Aseta_Interval(std::max<std::int32_t>(merkintä.Tauko, 1));
  ajastin.Aseta_Enabled(true);
}

}  // namespace mSounds
