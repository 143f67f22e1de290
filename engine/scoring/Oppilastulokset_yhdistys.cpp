// Two sessions of one pupil saving the same results file: the live results
// laid over what the file holds now, measured against what this program
// last read from the file or wrote there.
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pakattu_tulos.h"

#include <algorithm>
#include <limits>

namespace Oppilastulostiedosto {

namespace {

// A value this program changed goes over the file's; one it did not change
// keeps the file's.
template <class T>
T Oma_jos_muutettu(const T& omat, const T& levyllä, const T& pohja) {
  return omat == pohja ? levyllä : omat;
}

// A counter: the file's count and what this program counted on top.
std::int32_t Laskuri(std::int32_t omat, std::int32_t levyllä, std::int32_t pohja) {
  const std::int64_t arvo = std::int64_t{levyllä} + std::int64_t{omat} - std::int64_t{pohja};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(arvo, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

template <class T>
T Alkio(const std::vector<T>& lista, std::size_t i) {
  return i < lista.size() ? lista[i] : T{};
}

// A list element by element, as long as the longer of the two.
template <class T, class Yhdistä>
std::vector<T> Alkioittain(const std::vector<T>& omat, const std::vector<T>& levyllä, const std::vector<T>& pohja,
                           Yhdistä yhdistä) {
  std::vector<T> tulos(std::max(omat.size(), levyllä.size()));
  for (std::size_t i = 0; i < tulos.size(); ++i) tulos[i] = yhdistä(Alkio(omat, i), Alkio(levyllä, i), Alkio(pohja, i));
  return tulos;
}

template <class T, std::size_t N, class Yhdistä>
std::array<T, N> Alkioittain(const std::array<T, N>& omat, const std::array<T, N>& levyllä,
                             const std::array<T, N>& pohja, Yhdistä yhdistä) {
  std::array<T, N> tulos{};
  for (std::size_t i = 0; i < N; ++i) tulos[i] = yhdistä(omat[i], levyllä[i], pohja[i]);
  return tulos;
}

// Each setting on its own: one this program changed goes over the file's.
template <auto... Kentät>
Asetuslohko Asetuksittain(const Asetuslohko& omat, const Asetuslohko& levyllä, const Asetuslohko& pohja) {
  Asetuslohko tulos = levyllä;
  ((tulos.*Kentät = Oma_jos_muutettu(omat.*Kentät, levyllä.*Kentät, pohja.*Kentät)), ...);
  return tulos;
}

Asetuslohko Asetukset(const Asetuslohko& omat, const Asetuslohko& levyllä, const Asetuslohko& pohja) {
  using A = Asetuslohko;
  return Asetuksittain<&A::Painikevihjeet, &A::Vaalennetut_taustat, &A::Tekstisarake_vasemmalla,
                       &A::Aukkojen_numerointi, &A::Vihje_keskellä, &A::Äänet_käytössä, &A::Palauteäänet,
                       &A::Kuuntele_vastaus, &A::Kuuntele_konteksti, &A::Valikon_sijoitus, &A::Valikon_sulkeutuminen,
                       &A::Tilarivi, &A::Tuloksen_esitystapa, &A::Arvosteluasteikon_nimi, &A::Valikkotyylin_nimi,
                       &A::Valikon_fonttikoko, &A::Rivien_numerointi, &A::Rivien_liukuvärjäys, &A::Valikkotausta>(
      omat, levyllä, pohja);
}

std::int64_t Minuutteina(const OppilastuloksetTietue& t) {
  return (std::int64_t{t.Käyttöpäivät} * 24 + t.Käyttötunnit) * 60 + t.Käyttöminuutit;
}

// The use time of the file and this program's time on top, in days, hours
// and minutes as the save keeps them.
void Käyttöaika(OppilastuloksetTietue& tulos, const OppilastuloksetTietue& omat, const OppilastuloksetTietue& levyllä,
                const OppilastuloksetTietue& pohja) {
  const std::int64_t lisä = Minuutteina(omat) - Minuutteina(pohja);
  if (lisä == 0) return;
  const std::int64_t minuutit = std::max<std::int64_t>(0, Minuutteina(levyllä) + lisä);
  const std::int64_t päivät = minuutit / (24 * 60);
  tulos.Käyttöpäivät = static_cast<std::int16_t>(std::min<std::int64_t>(päivät, std::numeric_limits<std::int16_t>::max()));
  tulos.Käyttötunnit = static_cast<std::int16_t>(minuutit / 60 % 24);
  tulos.Käyttöminuutit = static_cast<std::int16_t>(minuutit % 60);
}

}  // namespace

Yhdistys Yhdistä(const OppilastuloksetTietue& omat, const OppilastuloksetTietue& levyllä,
                 const OppilastuloksetTietue& pohja) {
  Yhdistys y;
  OppilastuloksetTietue& t = y.Tulokset;
  // Nobody saved meanwhile: ours as it is.
  if (levyllä == pohja) {
    t = omat;
    return y;
  }
  t = levyllä;
  t.Nimi = Oma_jos_muutettu(omat.Nimi, levyllä.Nimi, pohja.Nimi);
  t.Tulokset_varalla = Oma_jos_muutettu(omat.Tulokset_varalla, levyllä.Tulokset_varalla, pohja.Tulokset_varalla);
  t.Salasana = Oma_jos_muutettu(omat.Salasana, levyllä.Salasana, pohja.Salasana);
  t.Luontipäivä = Oma_jos_muutettu(omat.Luontipäivä, levyllä.Luontipäivä, pohja.Luontipäivä);
  t.Tallennuspäivä = omat.Tallennuspäivä.isEmpty() ? levyllä.Tallennuspäivä : omat.Tallennuspäivä;
  t.Istuntoja = Laskuri(omat.Istuntoja, levyllä.Istuntoja, pohja.Istuntoja);
  Käyttöaika(t, omat, levyllä, pohja);
  t.Apukerrat = Laskuri(omat.Apukerrat, levyllä.Apukerrat, pohja.Apukerrat);
  t.Sanakirjakerrat = Laskuri(omat.Sanakirjakerrat, levyllä.Sanakirjakerrat, pohja.Sanakirjakerrat);
  t.Asetukset = Asetukset(omat.Asetukset, levyllä.Asetukset, pohja.Asetukset);
  t.Aiheen_tapahtumat = Alkioittain(omat.Aiheen_tapahtumat, levyllä.Aiheen_tapahtumat, pohja.Aiheen_tapahtumat, Laskuri);
  t.Aiheen_virheet = Alkioittain(omat.Aiheen_virheet, levyllä.Aiheen_virheet, pohja.Aiheen_virheet, Laskuri);
  // A result both sessions changed is the better of the two: a merge never
  // lowers what the pupil has earned. The group means then follow the
  // merged results.
  t.Harjoitustulokset = Alkioittain(omat.Harjoitustulokset, levyllä.Harjoitustulokset, pohja.Harjoitustulokset,
                                    [&y](double o, double l, double p) {
                                      if (o == p || l == p) return Oma_jos_muutettu(o, l, p);
                                      const double parempi = Pakattu_tulos::Parempi(o, l);
                                      if (parempi != o) y.Keskiarvot_ristiriidassa = true;
                                      return parempi;
                                    });
  t.Suorituskerrat = Alkioittain(omat.Suorituskerrat, levyllä.Suorituskerrat, pohja.Suorituskerrat, Laskuri);
  // A group mean both changed is this program's until the means are
  // counted again from the merged results.
  t.Ryhmäkeskiarvot = Alkioittain(omat.Ryhmäkeskiarvot, levyllä.Ryhmäkeskiarvot, pohja.Ryhmäkeskiarvot,
                                  [&y](float o, float l, float p) {
                                    if (o != p && l != p && o != l) y.Keskiarvot_ristiriidassa = true;
                                    return Oma_jos_muutettu(o, l, p);
                                  });
  t.Ryhmän_suoritukset = Alkioittain(omat.Ryhmän_suoritukset, levyllä.Ryhmän_suoritukset, pohja.Ryhmän_suoritukset, Laskuri);
  t.Ryhmän_virheet = Alkioittain(omat.Ryhmän_virheet, levyllä.Ryhmän_virheet, pohja.Ryhmän_virheet, Laskuri);
  t.Ryhmän_tapahtumat = Alkioittain(omat.Ryhmän_tapahtumat, levyllä.Ryhmän_tapahtumat, pohja.Ryhmän_tapahtumat, Laskuri);
  t.Luokka = Oma_jos_muutettu(omat.Luokka, levyllä.Luokka, pohja.Luokka);
  // Exercises done in a section, counted on both: the larger count.
  t.Jakson_tehdyt = Alkioittain(omat.Jakson_tehdyt, levyllä.Jakson_tehdyt, pohja.Jakson_tehdyt,
                                [](std::int32_t o, std::int32_t l, std::int32_t p) {
                                  return o != p && l != p ? std::max(o, l) : Oma_jos_muutettu(o, l, p);
                                });
  return y;
}

}  // namespace Oppilastulostiedosto
