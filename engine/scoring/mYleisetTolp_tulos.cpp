// The end of a run and the stored result of an exercise: the best total, or
// for the three parts of a "Tripla" entry a packed value whose decimal
// writing is M "." aaa bbb ccc "1" (mean of the done parts, then each part's
// code).
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pakattu_tulos.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/Rajattu_alkio.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mYleisetTolp {

namespace {

double Tallennettu_tulos(int numero) {
  const double* arvo = Rajattu_alkio(Oppilastulokset.Harjoitustulokset, numero);
  return arvo ? *arvo : 0.0;
}

}  // namespace

double Pakkaa_tulos(float tulos) {
  const std::int16_t n = mHarjoitukset::Nykyinen_harjoitus;
  const int k = mHarjoitukset::Tripla_osa;
  Pakattu_tulos::Osat p = Pakattu_tulos::Jaa(Pakattu_tulos::Teksti(Tallennettu_tulos(n)));
  // A stored value that is no packed result still gives three codes.
  for (QString& koodi : p.Koodit) koodi = koodi.leftJustified(3, u'0', true);

  QString kirjoitettu = platform::vb::Format(std::clamp(tulos, 0.0f, 100.0f), QStringLiteral("00.0"));
  kirjoitettu.replace(u',', u'.');
  // "100" is taken by a full 100, so 10.0 and 10.1 move up a step.
  if (kirjoitettu == QStringLiteral("10.1"))
    kirjoitettu = QStringLiteral("10.2");
  else if (kirjoitettu == QStringLiteral("10.0"))
    kirjoitettu = QStringLiteral("10.1");
  const QString uusi = kirjoitettu.remove(u'.').left(3);

  // Codes compare as text: "853" replaces a full "100", and "100" does not
  // replace "853".
  if (k >= 1 && k <= 3 && uusi > p.Koodit[static_cast<std::size_t>(k - 1)])
    p.Koodit[static_cast<std::size_t>(k - 1)] = uusi;

  return Pakattu_tulos::Koota(p.Koodit);
}

float Hae_harjoituksen_tulos(std::int16_t numero, std::int16_t osa) {
  const Pakattu_tulos::Osat p = Pakattu_tulos::Jaa(Pakattu_tulos::Teksti(Tallennettu_tulos(numero)));
  if (osa == 0) return static_cast<float>(platform::vb::Val(p.Alku));
  if (osa >= 1 && osa <= 3) return static_cast<float>(Pakattu_tulos::Koodin_arvo(p.Koodit[static_cast<std::size_t>(osa - 1)]));
  return 0;
}

std::int16_t Ryhmän_numero(const QString& koodi) {
  const QStringList koodit = Pisteytyksen_palvelut::Ryhmäkoodit();
  for (qsizetype i = 0; i < koodit.size() && i < INT16_MAX; ++i)
    if (koodit[i] == koodi) return static_cast<std::int16_t>(i + 1);
  return 0;
}

namespace {

// The course-table entry of an exercise number through the menu's exercise
// index (a number that several rows hold finds the last of them).
const HarjoitusKohtaTietue* Indeksin_kohta(std::size_t numero) {
  const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
  if (numero >= indeksi.size()) return nullptr;
  const std::int16_t rivi = indeksi[numero];
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  return rivi >= 0 && static_cast<std::size_t>(rivi) < kohdat.size() ? &kohdat[static_cast<std::size_t>(rivi)] : nullptr;
}

}  // namespace

void Laske_keskiarvot() {
  OppilastuloksetTietue& t = Oppilastulokset;
  std::array<float, Ryhmien_määrä + 1> summat{};
  std::array<std::int32_t, Ryhmien_määrä + 1> määrät{};
  for (std::size_t j = 1; j < t.Harjoitustulokset.size(); ++j) {
    if (j >= t.Suorituskerrat.size() || t.Suorituskerrat[j] == 0) continue;
    const HarjoitusKohtaTietue* kohta = Indeksin_kohta(j);
    if (!kohta) continue;
    const int g = Ryhmän_numero(kohta->Ryhmäkoodi);
    if (g < 1 || g > Ryhmien_määrä) continue;
    summat[static_cast<std::size_t>(g)] += static_cast<float>(Pakattu_tulos::Keskiarvoon(t.Harjoitustulokset[j]));
    ++määrät[static_cast<std::size_t>(g)];
  }
  // The groups of the menu grid's first column are divided by their done
  // exercises, those with a run counted; one whose run counter is 0 keeps
  // the plain sum.
  const int ryhmiä = std::min<int>(Ryhmien_määrä, static_cast<int>(Pisteytyksen_palvelut::Ryhmäkoodit().size()));
  for (int g = 1; g <= Ryhmien_määrä; ++g) {
    const auto i = static_cast<std::size_t>(g);
    t.Ryhmäkeskiarvot[i] = summat[i];
    if (g <= ryhmiä && määrät[i] != 0 && t.Ryhmän_suoritukset[i] != 0) t.Ryhmäkeskiarvot[i] /= static_cast<float>(määrät[i]);
  }
}

namespace {

// Lindro: the section's exercises 1..20 that have a counted run.
void Laske_jakson_tehdyt() {
  using namespace Pisteytyksen_palvelut;
  const int jakso = Nykyisen_jakson_numero();
  if (jakso < 1 || jakso > Jaksojen_määrä) return;
  std::int32_t tehdyt = 0;
  for (std::int16_t k = 1; k <= 20; ++k) {
    const std::int32_t* kerrat = Rajattu_alkio(Oppilastulokset.Suorituskerrat, Jakson_harjoitus(k));
    if (kerrat && *kerrat > 0) ++tehdyt;
  }
  Oppilastulokset.Jakson_tehdyt[static_cast<std::size_t>(jakso)] = tehdyt;
}

void Anna_pelikerrat() {
  const int jakso = Pisteytyksen_palvelut::Nykyisen_jakson_numero();
  if (jakso >= 1 && jakso <= Jaksojen_määrä) Pelikerrat[static_cast<std::size_t>(jakso)] = 3;
}

}  // namespace

void Harjoitus_päättyi() {
  const bool lindro = mTuote::On_lindro();
  if (Harjoitusta_yritettiin() && Harjoitus_aloitettu) {
    if (!Loppupalaute_näytetty && !Työpöytä_lopettaa) Pisteytyksen_palvelut::Näytä_loppupalaute(true);
    const std::int16_t n = mHarjoitukset::Nykyinen_harjoitus;
    const float kokonais = mPisteytys::Pistepaikat.at(0).Ansaitut;
    if (std::int32_t* kerrat = Rajattu_alkio(Oppilastulokset.Suorituskerrat, n)) Lisää_arvoon(*kerrat, 1);
    if (double* tulos = Rajattu_alkio(Oppilastulokset.Harjoitustulokset, n)) {
      if (mHarjoitukset::Tripla_osa != 0) {
        *tulos = Pakkaa_tulos(kokonais);
      } else if (static_cast<float>(*tulos) < kokonais) {
        *tulos = kokonais;
        if (lindro && kokonais > 70) Anna_pelikerrat();
      }
    }
    if (lindro) {
      Laske_jakson_tehdyt();
    } else {
      // A group outside 1..20 is not counted, and nothing else is lost.
      const int g = mHarjoitukset::Nykyinen_ryhmä;
      if (g >= 1 && g <= Ryhmien_määrä) Lisää_arvoon(Oppilastulokset.Ryhmän_suoritukset[static_cast<std::size_t>(g)], 1);
      Laske_keskiarvot();
    }
    if (mAsetukset::IniAsetukset.Rekisteri != 1) return;
    Harjoitus_aloitettu = false;
  }
  mHarjoitukset::Nykyinen_tyyppi = 0;
  mHarjoitukset::Nykyinen_alityyppi = 1;
  mHarjoitukset::Tripla_osa = 0;
  Pisteytyksen_palvelut::Tallenna_oppilastiedot();
  Pisteytyksen_palvelut::Päivitä_pistemittari(0, 100);
}

}  // namespace mYleisetTolp
