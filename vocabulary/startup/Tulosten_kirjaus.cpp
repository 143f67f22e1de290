// Recording answers, help and exercise results of the run.
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/programend.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace GLOBAL {

// Call this after the vocabulary is loaded, since Käytetyt_sanat takes its size from it.
// Apu_käytetty gets entry 0 alone, so the exercise must enlarge it before help is charged to item
// 1 or later. The score, Tehtävämäärä and Tuloksia are left as they are.
void Aloita_harjoitustila(std::int16_t tyyppi) {
  HarjoitustilaTietue& h = Harjoitustila;
  h.Tyyppi = tyyppi;
  h.Aloitettu = 0;
  h.Apu_käytetty.assign(1, 0);
  h.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  h.Käytetyt_aihekuvat.fill(0);
}

// Each step has its own guard, so a failing sound or clock does not keep the result from being
// recorded. A program end still passes through and skips the remaining steps.
void Pysäytä_tehtävä() {
  const auto ohita_virheet = [](const auto& vaihe) {
    try {
      vaihe();
    } catch (const platform::ProgramEnded&) {
      throw;
    } catch (...) {
    }
  };
  ohita_virheet([] { SOUNDS::Pysäytä_mp3(); });
  ohita_virheet([] {
    if (Lopetuskellon_pysäytys) Lopetuskellon_pysäytys();
  });
  ohita_virheet([] {
    if (!mSounds::Äänitys_käynnissä) return;
    if (Äänityksen_pysäytys) Äänityksen_pysäytys();
    else SOUNDS::Lopeta_äänitys();
  });
  ohita_virheet([] {
    // CInt rounds halves to even: 8450.5 is recorded as 8450.
    MODULE1::Kirjaa_tehtävän_tulos(Harjoitustila.Tyyppi, platform::vb::CInt(Harjoitustila.Pisteet));
  });
}

}  // namespace GLOBAL

namespace MODULE1 {

namespace {

constexpr float Alin_pistemäärä = -30000;

void Lisää_pisteet(float pisteet) {
  float& p = GLOBAL::Harjoitustila.Pisteet;
  // With the floor, -29990 and a loss of 50 give -30000, not -30040.
  p = std::max(p + pisteet, Alin_pistemäärä);
}

// Adds the item count to the session once per exercise, whether an answer or a help request comes
// first. The sum is formed as int and then limited to 16 bits.
void Aloita(HarjoitustilaTietue& h) {
  if (h.Aloitettu) return;
  h.Istunnon_tehtävät = static_cast<std::int16_t>(
      std::clamp<int>(h.Istunnon_tehtävät + h.Tehtävämäärä, INT16_MIN, INT16_MAX));
  h.Aloitettu = -1;
}

// A running average with one more result. The sum is formed wider than the
// stored figures, so a long run keeps counting; the count stops at its
// 16-bit limit.
void Lisää_keskiarvoon(std::int16_t& määrä, std::int16_t& keskiarvo, int prosentti) {
  if (määrä == INT16_MAX) return;
  // The sum is rebuilt from the rounded average, so it is approximate. One result of 100 followed
  // by 67 gives 167 / 2 = 83.5, stored as 84.
  const double summa = double(määrä) * keskiarvo + prosentti;
  keskiarvo = platform::vb::CInt(summa / (määrä + 1));
  ++määrä;
}

}  // namespace

void Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, std::int16_t oikein) {
  HarjoitustilaTietue& h = GLOBAL::Harjoitustila;
  // Every answer counts as a result to save, also after a help card began
  // the exercise.
  h.Tuloksia = -1;
  Aloita(h);
  Lisää_pisteet(pisteet);
  // Word 0 means an answer tied to no word: the score has changed, the topic figures stay.
  if (sana == 0) return;
  if (sana < 0 || std::size_t(sana) >= Sanasto.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  const SanaTietue& s = Sanasto[std::size_t(sana)];
  if (s.Aihepiiri < 0 || s.Aihepiiri > 35) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  AiheTulosTietue& aihe = Istunnon_tulokset.Aiheet[std::size_t(s.Aihepiiri)];
  const bool on_oikein = oikein == -1;
  if (on_oikein && aihe.Oikein < INT16_MAX) ++aihe.Oikein;
  if (aihe.Yrityksiä < INT16_MAX) ++aihe.Yrityksiä;
  // At least one attempt is counted by now, so the divisor is not zero. Halves go to even: 1 of 8
  // gives 12, 3 of 8 gives 38.
  aihe.Prosentti = platform::vb::CInt(double(aihe.Oikein) / double(aihe.Yrityksiä) * 100);
  if (on_oikein) return;
  const QString vierassana = platform::vb::Trim(s.Vierassana);
  // Slots are filled in order from 1, so the first empty one ends the list. A word already listed
  // is written over in its own slot, and with all 51 taken a new word is dropped.
  for (std::size_t i = 1; i <= 51; ++i) {
    VirhesanaTietue& paikka = aihe.Virhesanat[i];
    if (paikka.Sana.isEmpty() || paikka.Sana == vierassana) {
      paikka = {vierassana, s.Taso};
      return;
    }
  }
}

// Charges help once per item: the mark in Apu_käytetty makes later calls for that item do nothing.
// Tuloksia is not touched, so help alone gives no results to save.
void Vähennä_avusta(std::int16_t pisteet, std::int16_t tehtävä) {
  HarjoitustilaTietue& h = GLOBAL::Harjoitustila;
  Aloita(h);
  if (tehtävä < 0 || std::size_t(tehtävä) >= h.Apu_käytetty.size())
    throw platform::RuntimeError(platform::SubscriptOutOfRange);
  std::int16_t& käytetty = h.Apu_käytetty[std::size_t(tehtävä)];
  if (käytetty) return;
  Lisää_pisteet(pisteet);
  if (Istunnon_tulokset.Apuja < INT16_MAX) ++Istunnon_tulokset.Apuja;
  käytetty = -1;
}

void Kirjaa_tehtävän_tulos(std::int16_t tyyppi, std::int16_t pisteet) {
  if (pisteet == 0) return;
  if (tyyppi < 1 || tyyppi > 19) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  // 10000 points are 100 %. Halves go up here, unlike in CInt: 50 points give 1 %, 49 give 0. A
  // negative score counts as 0 % but is still recorded, while exactly 0 was left out above.
  const int prosentti = static_cast<int>(std::floor(std::max<int>(pisteet, 0) / 10000.0 * 100 + 0.5));
  TulosTietue& t = Istunnon_tulokset;
  Lisää_keskiarvoon(t.Tehtäviä, t.Keskiarvo, prosentti);
  // Types run from 1, entries from 0: type 12 is kept in entry 11.
  TyyppiTulosTietue& tyyppitulos = t.Tyypit[std::size_t(tyyppi - 1)];
  Lisää_keskiarvoon(tyyppitulos.Määrä, tyyppitulos.Keskiarvo, prosentti);
}

}  // namespace MODULE1
