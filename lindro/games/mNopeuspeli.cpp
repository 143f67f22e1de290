/*
 * Runs the counting side of a speed game with five lights and keeps its best scores and word
 * lists. Sytytä queues each light, and Paina compares a press with the oldest one not yet
 * answered, so presses must follow the lighting order. Syttyneiden_määrä and Oikeiden_määrä are
 * the two ends of that queue: their gap ends the round, and the first also sets the pace.
 * Alusta_kierros has to come before a round.
 */
#include "lindro/games/mNopeuspeli.h"

#include "engine/crossword/Tekstin_luku.h"
#include "engine/scoring/mHarjoitukset.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace mNopeuspeli {

namespace vb = platform::vb;

bool Lisää_ennätys(std::int16_t pisteet, const QDate& päivä) {
  auto& t = Nopeuspelin_parhaat;
  for (std::size_t i = 1; i < t.size(); ++i) {
    // An equal score is passed over, so the older one stays above: 20 added to 30, 20, 10 lands in
    // slot 3.
    if (t[i].Pisteet >= pisteet) continue;
    // Shifts from the end so that no entry is overwritten before it is copied; the last one drops
    // out.
    for (std::size_t j = t.size() - 1; j > i; --j) t[j] = t[j - 1];
    t[i] = {pisteet, päivä.toString(QStringLiteral("dd.MM.yyyy"))};
    return true;
  }
  return false;
}

QString Ennätysrivi(const EnnätysTietue& e) {
  return QStringLiteral("Pisteet: ") + vb::Str(e.Pisteet) + QStringLiteral("   (") + e.Päivä + u')';
}

std::int16_t Harjoituksen_numero(std::int16_t luokka, std::int16_t jakso, float x) {
  // Luokka 2 and jakso 3 give 40 + 60 = 100, hence exercise 101 or 111.
  const int alku = (jakso - 1) * 20 + (luokka - 1) * 60;
  return static_cast<std::int16_t>(alku + (x > 0.5F ? 1 : 11));
}

std::vector<PelisanaTietue> Pelin_sanalista() {
  std::vector<PelisanaTietue> lista;
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  // Items are taken in pairs, so with an upper bound of 5 the unpaired item 5 is left out.
  for (int i = 1; i + 1 <= tehtävät.Yläraja(); i += 2)
    for (int j : {i, i + 1}) {
      if (!tehtävät.Onko(j)) continue;
      const TehtäväTietue& t = tehtävät[j];
      const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
      lista.push_back({t.Teksti, rivi.Teksti1, Tekstin_luku(rivi.Teksti4)});
    }
  return lista;
}

std::vector<PelisanaTietue> Arvo_sanat(const std::vector<PelisanaTietue>& lista, int n) {
  // With fewer usable words than asked the attempt asks all there are: a
  // draw that waits for a word that does not exist would never end.
  std::vector<QString> erilaiset;
  for (const PelisanaTietue& s : lista)
    if (!s.Suomeksi.isEmpty() && std::find(erilaiset.begin(), erilaiset.end(), s.Suomeksi) == erilaiset.end())
      erilaiset.push_back(s.Suomeksi);
  // An empty list makes n 0, so the loop and its clamp to size - 1 are not reached.
  n = std::min<int>(n, static_cast<int>(erilaiset.size()));
  std::vector<PelisanaTietue> sanat;
  while (static_cast<int>(sanat.size()) < n) {
    const auto i = static_cast<std::size_t>(std::clamp<int>(static_cast<int>(vb::Rnd() * lista.size()), 0,
                                                            static_cast<int>(lista.size()) - 1));
    const PelisanaTietue& s = lista[i];
    if (s.Suomeksi.isEmpty()) continue;
    if (std::any_of(sanat.begin(), sanat.end(), [&](const auto& k) { return k.Suomeksi == s.Suomeksi; })) continue;
    sanat.push_back(s);
  }
  return sanat;
}

bool Oikea_vastaus(const QString& odotettu, const QString& vastaus) { return odotettu == vb::Trim(vastaus); }

void Peli::Alusta_kierros() {
  // The two fillers differ, so unused slots of the arrays do not match each other.
  Syttyneet.fill(-1);
  Painetut.fill(-2);
  Syttyneiden_määrä = 0;
  Oikeiden_määrä = 0;
  Viive = 1000;
}

void Peli::Valitse_seuraava() {
  // Draws only while both are equal; a next light that already differs is kept.
  while (Seuraava_pallukka == Palava_pallukka)
    Seuraava_pallukka = static_cast<std::int16_t>(std::min<int>(4, static_cast<int>(vb::Int(vb::Rnd() * 5))));
}

bool Peli::Kierros_täynnä() const {
  return Syttyneiden_määrä - Oikeiden_määrä >= Jäljessä_enintään || Syttyneiden_määrä >= Syttymisiä_enintään;
}

void Peli::Sytytä(std::int16_t pallukka) {
  // Further lights are dropped, as there is no slot left for them.
  if (Syttyneiden_määrä >= Sijainteja) return;
  Syttyneet[static_cast<std::size_t>(Syttyneiden_määrä)] = pallukka;
  ++Syttyneiden_määrä;
}

void Peli::Päivitä_viive() {
  const int n = Syttyneiden_määrä;
  // The factor grows from 0.951 at the first light to 0.999 at the 49th and is applied to the
  // rounded delay: 1000 becomes 951. After that each call takes off 5 until the value is 100 or
  // less.
  if (n < 50) Viive_tarkka = (static_cast<float>(n) / 1000.0F + 0.95F) * static_cast<float>(Viive);
  else if (Viive_tarkka > 100) Viive_tarkka -= 5;
  // Halfway goes to the even neighbour.
  Viive = static_cast<std::int16_t>(std::nearbyint(Viive_tarkka));
}

bool Peli::Paina(std::int16_t pallukka) {
  if (Oikeiden_määrä >= Sijainteja) return false;
  const auto i = static_cast<std::size_t>(Oikeiden_määrä);
  // A wrong press leaves the index alone, so the next press overwrites it.
  Painetut[i] = pallukka;
  if (Painetut[i] != Syttyneet[i]) return false;
  Lisää_pisteet(1);
  return true;
}

void Peli::Lisää_pisteet(std::int16_t pisteet) {
  // The sum is formed as int and capped before it is narrowed, so it cannot wrap to a negative
  // score.
  Pistesumma = static_cast<std::int16_t>(std::min(32767, Pistesumma + pisteet));
  ++Oikeiden_määrä;
}

}  // namespace mNopeuspeli
