// Score events of a run and the set-up of its score slots.
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/Rajattu_alkio.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"

#include <algorithm>
#include <limits>

namespace mYleisetTolp {

namespace {

template <class T>
void Lisää_rajoissa(T& kohde, std::int32_t määrä) {
  const std::int64_t summa = std::int64_t(kohde) + määrä;
  kohde = static_cast<T>(std::clamp<std::int64_t>(summa, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

void Lisää_arvoon(std::int16_t& kohde, std::int32_t määrä) { Lisää_rajoissa(kohde, määrä); }
void Lisää_arvoon(std::int32_t& kohde, std::int32_t määrä) { Lisää_rajoissa(kohde, määrä); }

bool Alusta_pistepaikat(std::int16_t n, const QStringList& otsikot) {
  if (mTuote::On_lindro() && n < 0) {
    // Lindro's windows without scored items only mark the run.
    Loppupalaute_näytetty = false;
    Harjoitus_aloitettu = true;
    return true;
  }
  if (n < 1) {
    // No share without items: the run is not set up.
    mPisteytys::Pistepaikat.assign(1, PistePaikkaTietue{});
    return false;
  }
  mPisteytys::Pistepaikat.assign(static_cast<std::size_t>(n) + 1, PistePaikkaTietue{});
  const float osuus = 100.0f / static_cast<float>(n);
  for (std::int16_t k = 0; k <= n; ++k) {
    mPisteytys::Pistepaikat[static_cast<std::size_t>(k)].Jäljellä = osuus;
    mPisteytys::Aseta_pistepaikan_otsikko(k, k < otsikot.size() ? otsikot[k] : QString());
  }
  if (!mTuote::On_lindro()) {
    for (PalauteTietue& aihe : mPisteytys::Aiheosaaminen) {
      aihe.Luku3 = 0;
      aihe.Luku4 = 0;
    }
  }
  Loppupalaute_näytetty = false;
  Harjoitus_aloitettu = true;
  return true;
}

bool Harjoitusta_yritettiin() {
  if (mPisteytys::Pistepaikat.empty()) return false;
  const PistePaikkaTietue& s0 = mPisteytys::Pistepaikat[0];
  return s0.Ansaitut != 0 || s0.Virheet != 0;
}

}  // namespace mYleisetTolp

namespace mPisteytys {

using mYleisetTolp::Lisää_arvoon;

void Aseta_pistepaikan_otsikko(std::int16_t k, const QString& otsikko) {
  if (k >= 0 && static_cast<std::size_t>(k) < Pistepaikat.size()) Pistepaikat[static_cast<std::size_t>(k)].Otsikko = otsikko;
}

namespace {

// The topic line number of a slot's title, or -1.
int Aiheen_numero(const PistePaikkaTietue& paikka) {
  const QVariant numero = mYleinen::Hae_kielioppiaihe(paikka.Otsikko, 1);
  return numero.isValid() ? numero.toInt() : -1;
}

// A near miss (a wrong answer weighed below a whole one) costs the run
// next to nothing, so the run's own counters behind the end feedback leave
// it out: its topic line then agrees with the points beside it. The stored
// counters count it as any wrong answer.
void Laske_aiheelle(int aihe, bool virhe, bool läheltä_piti = false) {
  OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;
  if (PalauteTietue* a = Rajattu_alkio(Aiheosaaminen, aihe)) {
    Lisää_arvoon(virhe ? a->Luku2 : a->Luku1, 1);
    if (!läheltä_piti) Lisää_arvoon(virhe ? a->Luku4 : a->Luku3, 1);
  }
  if (virhe)
    if (std::int32_t* v = Rajattu_alkio(tulokset.Aiheen_virheet, aihe)) Lisää_arvoon(*v, 1);
  if (std::int32_t* t = Rajattu_alkio(tulokset.Aiheen_tapahtumat, aihe)) Lisää_arvoon(*t, 1);
}

void Laske_ryhmälle(bool virhe) {
  const int g = mHarjoitukset::Nykyinen_ryhmä;
  if (g < 1 || g > Ryhmien_määrä) return;
  OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;
  if (virhe) Lisää_arvoon(tulokset.Ryhmän_virheet[static_cast<std::size_t>(g)], 1);
  Lisää_arvoon(tulokset.Ryhmän_tapahtumat[static_cast<std::size_t>(g)], 1);
}

}  // namespace

void Päivitä_pisteet(std::int16_t kohta, std::int16_t tapahtuma, bool& sakotetaan, float& paino) {
  PistePaikkaTietue* s = Rajattu_alkio(Pistepaikat, kohta);
  PistePaikkaTietue* s0 = Rajattu_alkio(Pistepaikat, 0);
  const bool lindro = mTuote::On_lindro();
  OppilastuloksetTietue& tulokset = mYleisetTolp::Oppilastulokset;

  switch (tapahtuma) {
    case Pistetapahtuma::Virhe:
      if (s) Lisää_arvoon(s->Virheet, 1);
      if (s0) Lisää_arvoon(s0->Virheet, 1);
      if (!lindro) {
        if (s) Laske_aiheelle(Aiheen_numero(*s), true, paino < 100.0f);
        Laske_ryhmälle(true);
      }
      break;
    case Pistetapahtuma::Apu:
      if (s) Lisää_arvoon(s->Apukerrat, 1);
      if (s0) Lisää_arvoon(s0->Apukerrat, 1);
      Lisää_arvoon(tulokset.Apukerrat, 1);
      break;
    case Pistetapahtuma::Sanakirja:
      if (s) Lisää_arvoon(s->Sanakirjakerrat, 1);
      if (s0) Lisää_arvoon(s0->Sanakirjakerrat, 1);
      Lisää_arvoon(tulokset.Sanakirjakerrat, 1);
      break;
    case Pistetapahtuma::Kuuntelu:
      if (s) Lisää_arvoon(s->Kuuntelukerrat, 1);
      if (s0) Lisää_arvoon(s0->Kuuntelukerrat, 1);
      break;
    case Pistetapahtuma::Ratkaistu:
      if (s) {
        s->Ansaitut = s->Jäljellä;
        if (s0) s0->Ansaitut += s->Jäljellä;
      }
      if (!lindro) {
        if (s) Laske_aiheelle(Aiheen_numero(*s), false);
        Laske_ryhmälle(false);
      }
      break;
    default:
      break;
  }

  const bool ratkaistu = s && s->Ansaitut != 0 && !(lindro && Ratkaistukin_sakotetaan);
  if (s && s0 && sakotetaan && tapahtuma != Pistetapahtuma::Ratkaistu && s->Jäljellä > 0 && !ratkaistu) {
    if (tapahtuma == Pistetapahtuma::Apu && s->Apukerrat > 1) {
      // A tenth of the item's full share for each further help; the step
      // may end below 0, and the next help then takes nothing.
      s->Jäljellä = s->Jäljellä - 0.1f * s0->Jäljellä;
    } else {
      const float p = Hae_sakkoprosentti(tapahtuma);
      const float F = mAsetukset::IniAsetukset.Arvostelutiukkuus;
      // A negative percentage, strictness or weight never adds points.
      const float sakko = std::max(0.0f, p * F * (paino / 100.0f) * s0->Jäljellä);
      s->Jäljellä = std::max(0.0f, s->Jäljellä - sakko);
    }
  }

  if (s && s0)
    Pisteytyksen_palvelut::Päivitä_pistemittari(s->Jäljellä, s0->Jäljellä);
}

void Kirjaa_maksutta(std::int16_t kohta, std::int16_t tapahtuma) {
  bool sakotetaan = false;
  float paino = 100.0f;
  Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
}

void Mitoita_aiheosaaminen() {
  Aiheosaaminen.assign(mYleisetTolp::Aihehakemisto.size(), PalauteTietue{});
}

void Nollaa() {
  Pisteytystaulu.clear();
  Pistepaikat.clear();
  Aiheosaaminen.clear();
  Palautetekstit.clear();
  Kumupalaute.clear();
  Palauteryhmät = {};
  Aiherivit.clear();
  Istunnon_alku.clear();
  Istunnon_alkutikit = 0;
  Ratkaistukin_sakotetaan = false;
}

}  // namespace mPisteytys
