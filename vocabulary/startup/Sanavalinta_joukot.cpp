// The word sets of the picture-word exercise and the word hunt, and the
// topic pictures of a word.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace GEN_YLE {

namespace {

namespace vb = platform::vb;

struct Poiminta {
  std::int16_t Sana = 0;
  QString Teksti;
  bool Toistoja = false;  // the pick had to allow used words again
};

Poiminta Poimi_kuvasana() {
  std::int16_t ohita = -1, ratkaisemattomat = 2, virheelliset = 2, kuva = -1, merkit = 0, merkitse = -1;
  Poiminta p;
  p.Sana = MODULE1::Valitse_sana(ohita, ratkaisemattomat, virheelliset, 0, 0, 0, kuva, merkit, merkitse);
  p.Toistoja = ohita == 0;
  if (p.Sana == 0) return p;
  const SanaTietue& s = MODULE1::Sanasto[std::size_t(p.Sana)];
  p.Teksti = vb::Trim(s.Vierassana);
  if (GLOBAL::Perusasetukset.Taivutus && vb::Trim(s.Taivutus).size() < 10) p.Teksti = MODULE1::Muodosta_sanateksti(p.Sana);
  return p;
}

const QString& Näkyvä_teksti(const KuvasanaTietue& t) { return t.Teksti; }
const QString& Näkyvä_teksti(const OsumasanaTietue& t) { return t.Sana; }

// Builds `määrä` items through `aseta(k, poiminta)`, each different from the
// ones before it in text and picture. A word picked again after all
// candidates were used, or no word at all, ends the set there (the set is
// then shorter): asking again would never end. Returns the items built.
template <class Tietue>
int Rakenna(std::vector<Tietue>& kohteet, int määrä, const std::function<void(double)>& edistyminen,
            const std::function<void(Tietue&, const Poiminta&)>& täytä) {
  auto& h = GLOBAL::Harjoitustila;
  h.Sijoitusliput.assign(MODULE1::Sanasto.size(), 0);
  h.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  int k = 0;
  while (k < määrä) {
    if (edistyminen) edistyminen(double(k + 1) / määrä);
    const Poiminta p = Poimi_kuvasana();
    if (p.Sana == 0) break;
    h.Sanajoukko[std::size_t(k) + 1] = p.Sana;
    Tietue& kohde = kohteet[std::size_t(k)];
    täytä(kohde, p);
    const bool sama = std::any_of(kohteet.begin(), kohteet.begin() + k, [&](const Tietue& aiempi) {
      return vb::UCase(vb::Trim(Näkyvä_teksti(aiempi))) == vb::UCase(vb::Trim(Näkyvä_teksti(kohde))) ||
             aiempi.Kuvanumero == kohde.Kuvanumero;
    });
    if (!sama) {
      ++k;
    } else if (p.Toistoja) {
      kohde = {};
      break;
    }
  }
  return k;
}

}  // namespace

void Muodosta_sanajoukko(const std::function<void(double)>& edistyminen) {
  const int määrä = std::clamp<int>(MODULE1::Kuvasanamäärä, 0, 9);
  Kuvasanat.assign(std::size_t(määrä), {});
  Kuvasanaäänet.assign(std::size_t(määrä), 0);
  GLOBAL::Harjoitustila.Sanajoukko.assign(std::size_t(määrä) + 1, 0);
  const int tehty = Rakenna<KuvasanaTietue>(Kuvasanat, määrä, edistyminen, [](KuvasanaTietue& t, const Poiminta& p) {
    const SanaTietue& s = MODULE1::Sanasto[std::size_t(p.Sana)];
    t = {p.Sana, p.Teksti, vb::Trim(s.Suomisana), s.Kuvanumero, 0};
  });
  for (int k = 0; k < tehty; ++k) Kuvasanaäänet[std::size_t(k)] = MODULE1::Sanasto[std::size_t(Kuvasanat[k].Sana)].Sanaääni;
  Kuvasanat.resize(std::size_t(tehty));
  Kuvasanaäänet.resize(std::size_t(tehty));
  GLOBAL::Harjoitustila.Sanajoukko.resize(std::size_t(tehty) + 1);
}

void Muodosta_osumasanat(std::int16_t viimeinen, const std::function<void(double)>& edistyminen) {
  const int n = std::max<int>(viimeinen, 0);
  Osumasanat.assign(std::size_t(n) + 1, {});
  GLOBAL::Harjoitustila.Sanajoukko.assign(std::size_t(n) + 2, 0);
  Osumasanojen_määrä = 0;
  const int tehty = Rakenna<OsumasanaTietue>(Osumasanat, n, edistyminen, [](OsumasanaTietue& t, const Poiminta& p) {
    const SanaTietue& s = MODULE1::Sanasto[std::size_t(p.Sana)];
    t = {p.Sana, p.Teksti, vb::Trim(s.Suomisana), s.Kuvanumero, s.Sanaääni, 0, 0};
  });
  Osumasanojen_määrä = static_cast<std::int16_t>(tehty);
  // Items not built stay cleared, as the window expects items 0 .. n.
  for (int k = tehty; k <= n; ++k) Osumasanat[std::size_t(k)] = {};
}

}  // namespace GEN_YLE

namespace MODULE1 {

std::int16_t Aihekuvien_alku(std::int16_t aihepiiri, std::int16_t tila) {
  return static_cast<std::int16_t>((aihepiiri - 1) * 20 + 4 + (tila == 2 ? 10 : 0));
}

void Lataa_aihepiirikuva(Kuvan_kohde& kohde, std::int16_t sana, std::int16_t tila) {
  if (sana < 0 || std::size_t(sana) >= Sanasto.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  const int ala = Aihekuvien_alku(Sanasto[std::size_t(sana)].Aihepiiri, tila);
  const int ylä = ala + 10;
  const int alku = ala + static_cast<int>(platform::vb::Int(platform::vb::Rnd() * 10));
  auto& käytetyt = GLOBAL::Harjoitustila.Käytetyt_aihekuvat;
  const auto käytetty = [&](int p) { return p >= 0 && p < int(käytetyt.size()) && käytetyt[std::size_t(p)]; };
  int p = alku;
  while (käytetty(p)) {
    if (++p > ylä) p = ala;
    if (p == alku) break;  // every picture of the range used: the start again
  }
  if (p >= 0 && p < int(käytetyt.size())) käytetyt[std::size_t(p)] = -1;
  IMAGES::Lataa_kuva(kohde, QStringLiteral("J"), QStringLiteral("V"), static_cast<std::int16_t>(p));
}

}  // namespace MODULE1
