/*
 * Runs the question tasks as plain state: which task is current, how its choices are shuffled,
 * what is selected and how buttons and labels are coloured. Aloita must succeed before the other
 * calls, because they index the question table and the vectors it sizes. A selection sets
 * Valinnan_tila, a check passes it to Merkitse for colours, counts and scoring, and Ajastin_käy
 * then holds off further choices until Ajastimen_tikki ends the pause and moves on. The questions
 * themselves live in mKummankuulet, where a solved one is marked.
 */
#include "lindro/listening/Ymmärtämismalli.h"

#include "lindro/dialogue/Lindron_pisteet.h"
#include "engine/shell/mSounds.h"
#include "platform/text/random.h"

#include <algorithm>

namespace Värit = Ymmärtämisvärit;

// AsetaINFO and Päivitä_pistemittari stay empty here; the window supplies its own, and AsetaINFO
// is tested before each call.
Ymmärtämisen_palvelut Ymmärtämisen_oletuspalvelut() {
  Ymmärtämisen_palvelut p;
  p.Pisteytä = Lindron_pisteet::Pisteytä;
  p.Kirjaa_maksutta = mPisteytys::Kirjaa_maksutta;
  p.Käynnistä_lopetuskello = [] { mSounds::Lopetuskello().Aseta_Enabled(true); };
  return p;
}

Ymmärtämismalli::Ymmärtämismalli(Ymmärtämisen_palvelut palvelut) : p_(std::move(palvelut)) {}

bool Ymmärtämismalli::Aloita() {
  std::int16_t harjoitus = 0, lisä = 0;
  if (!mKummankuulet::Muodosta_kysymykset(harjoitus, lisä) || mKummankuulet::Kysymykset.empty()) return false;
  const int n = Tehtäviä();
  Lindron_pisteet::Mitoita_pistepaikat(n, n);
  Valinnan_tila = Nykyinen_tehtävä = Oikeat_vastaukset = Väärät_vastaukset = 0;
  Ajastin_käy = false;
  Vaihtoehtokenttiä = 0;
  // Vaihtoehtokenttiä becomes the highest label index, not the number of labels: a longest
  // question of four choices gives 3, and Kentät gets four elements.
  for (const KysymysTietue& k : mKummankuulet::Kysymykset)
    Vaihtoehtokenttiä = std::max<std::int16_t>(Vaihtoehtokenttiä, static_cast<std::int16_t>(k.Vaihtoehdot.size() - 1));
  Kentät.assign(static_cast<std::size_t>(Vaihtoehtokenttiä + 1), Vaihtoehtokenttä{});
  Napit.assign(static_cast<std::size_t>(n), Tehtävänappi{});
  // The first showing skips the status line and the meter, so the caller draws those itself once
  // its controls exist.
  Näytä_tehtävä(true, false);
  return true;
}

QString Ymmärtämismalli::Pisin_teksti() const {
  QString pisin;
  for (const KysymysTietue& k : mKummankuulet::Kysymykset) {
    if (k.Kysymys.size() > pisin.size()) pisin = k.Kysymys;
    for (const QString& v : k.Vaihtoehdot)
      if (v.size() > pisin.size()) pisin = v;
  }
  return pisin;
}

void Ymmärtämismalli::Mittari() { Lindron_pisteet::Päivitä_mittari(p_.Päivitä_pistemittari, Nykyinen_tehtävä + 1); }

// Draws numbers from 1 to c and repeats a draw until it is not among the first i entries, which
// yields a permutation. With c = 3 a random 0.7 gives 2.1, cut to 2, plus 1 = 3. The numbers count
// from 1, hence the -1 where Näytä_tehtävä reads them.
void Ymmärtämismalli::Sekoita_vaihtoehdot() {
  const int c = static_cast<int>(Kysymys().Vaihtoehdot.size());
  Vaihtoehtojen_järjestys.assign(static_cast<std::size_t>(c), 0);
  for (int i = 0; i < c; ++i) {
    std::int16_t a = 0;
    do {
      a = static_cast<std::int16_t>(static_cast<int>(platform::vb::Rnd() * static_cast<float>(c)) + 1);
    } while (std::find(Vaihtoehtojen_järjestys.begin(), Vaihtoehtojen_järjestys.begin() + i, a) !=
             Vaihtoehtojen_järjestys.begin() + i);
    Vaihtoehtojen_järjestys[static_cast<std::size_t>(i)] = a;
  }
}

void Ymmärtämismalli::Näytä_tehtävä(bool ensimmäinen, bool sama) {
  if (!ensimmäinen) {
    if (p_.AsetaINFO) p_.AsetaINFO();
    Mittari();
  }
  if (!sama) {
    Sekoita_vaihtoehdot();
    Valinnan_tila = 0;
    for (int k = 0; k < static_cast<int>(Napit.size()); ++k) {
      // The current button is left alone here because the test after the loop still needs its old
      // face colour.
      if (k == Nykyinen_tehtävä) continue;
      Tehtävänappi& n = Napit[static_cast<std::size_t>(k)];
      n = n.Ratkaistu() ? Tehtävänappi{Värit::Vihreä, Värit::Valkoinen} : Tehtävänappi{Värit::Valkoinen, Värit::Harmaa};
    }
    if (ensimmäinen || Nappi().Pinta != Värit::Vihreä) Nappi() = {Värit::Keltainen, Värit::Tummansininen};
  }
  const KysymysTietue& k = Kysymys();
  for (int j = 0; j < static_cast<int>(Kentät.size()); ++j) {
    Vaihtoehtokenttä& kenttä = Kenttä(j);
    if (j > Viimeinen_vaihtoehto()) {
      kenttä.Näkyvä = false;
      continue;
    }
    kenttä.Kuvateksti = k.Vaihtoehdot[Vaihtoehtojen_järjestys[static_cast<std::size_t>(j)] - 1];
    // The right choice is found by its text, since its label differs from one shuffle to the next.
    const bool oikea = Ratkaistu() && kenttä.Kuvateksti == k.Vaihtoehdot[0];
    kenttä.Tausta = oikea ? Värit::Vihreä : Värit::Ei_valittu;
    kenttä.Tekstiväri = oikea ? Värit::Valkoinen : Värit::Musta;
    kenttä.Näkyvä = true;
  }
}

void Ymmärtämismalli::Arvioi(int i) {
  Valinnan_tila = Kenttä(i).Kuvateksti == Kysymys().Vaihtoehdot[0] ? 1 : 2;
}

void Ymmärtämismalli::Korosta_valinta(int i) {
  for (int j = 0; j <= Viimeinen_vaihtoehto(); ++j) {
    Kenttä(j).Tausta = j == i ? Värit::Valittu : Värit::Ei_valittu;
    Kenttä(j).Tekstiväri = Värit::Musta;
  }
}

void Ymmärtämismalli::Valitse(int i) {
  if (Ratkaistu() || Ajastin_käy || i < 0 || i > Viimeinen_vaihtoehto()) return;
  Arvioi(i);
  Valittu_vaihtoehto = static_cast<std::int16_t>(i);
  Korosta_valinta(i);
}

void Ymmärtämismalli::Käsittele_näppäin(int koodi) {
  const int n = Tehtäviä();
  if (koodi == Näppäinkoodi::Vasen || koodi == Näppäinkoodi::Oikea) {
    Valinnan_tila = 0;
    // Adding n - 1 steps back without a negative remainder: with five tasks, Left from 0 gives 4,
    // and Right from 4 gives 0.
    Nykyinen_tehtävä = static_cast<std::int16_t>((Nykyinen_tehtävä + (koodi == Näppäinkoodi::Oikea ? 1 : n - 1)) % n);
    Näytä_tehtävä(false, false);
    return;
  }
  if ((koodi != Näppäinkoodi::Ylös && koodi != Näppäinkoodi::Alas) || Ratkaistu()) return;
  const int viimeinen = Viimeinen_vaihtoehto();
  int i = 0;
  // With nothing selected, Up starts at the last choice and Down at the first; otherwise they step
  // by one and wrap round at the ends.
  if (koodi == Näppäinkoodi::Ylös)
    i = Valinnan_tila != 0 ? (Valittu_vaihtoehto == 0 ? viimeinen : Valittu_vaihtoehto - 1) : viimeinen;
  else
    i = Valinnan_tila != 0 ? (Valittu_vaihtoehto >= viimeinen ? 0 : Valittu_vaihtoehto + 1) : 0;
  Valittu_vaihtoehto = static_cast<std::int16_t>(i);
  Arvioi(i);
  Korosta_valinta(i);
}

void Ymmärtämismalli::Merkitse() {
  Tarkistettu_tehtävä = Nykyinen_tehtävä;
  Vaihtoehtokenttä& kenttä = Kenttä(Valittu_vaihtoehto);
  const std::int16_t kohta = static_cast<std::int16_t>(Nykyinen_tehtävä + 1);
  if (Valinnan_tila == 1) {
    kenttä.Tausta = Värit::Vihreä;
    kenttä.Tekstiväri = Värit::Valkoinen;
    mKummankuulet::Kysymykset[static_cast<std::size_t>(Nykyinen_tehtävä)].Tila = -1;
    // A button that is already green ends the marking here, so a task is not counted as right
    // twice.
    if (Nappi().Pinta == Värit::Vihreä) return;
    if (Nappi().Teksti != Värit::Vihreä) {
      ++Oikeat_vastaukset;
      p_.Pisteytä(kohta, Pistetapahtuma::Ratkaistu);
      if (p_.AsetaINFO) p_.AsetaINFO();
    }
    Nappi() = {Värit::Vihreä, Värit::Valkoinen};
    return;
  }
  kenttä.Tausta = Värit::Punainen;
  kenttä.Tekstiväri = Värit::Valkoinen;
  // A wrong answer leaves the question open: the button keeps its look, and another wrong try is
  // counted and scored again.
  if (!Nappi().Ratkaistu()) {
    ++Väärät_vastaukset;
    p_.Pisteytä(kohta, Pistetapahtuma::Virhe);
    if (p_.AsetaINFO) p_.AsetaINFO();
  }
}

void Ymmärtämismalli::Tarkista_valinta() {
  if (Valinnan_tila == 0 || Ajastin_käy) return;
  // Blocks further selecting and checking until the tick; the window starts its timer from this
  // flag.
  Ajastin_käy = true;
  Merkitse();
}

void Ymmärtämismalli::Kaksoisnapsautus(int i) {
  if (Ratkaistu() || Ajastin_käy || i < 0 || i > Viimeinen_vaihtoehto()) return;
  Ajastin_käy = true;
  Valittu_vaihtoehto = static_cast<std::int16_t>(i);
  Arvioi(i);
  Merkitse();
}

void Ymmärtämismalli::Numeronappi(int k) {
  if (k < 1 || k > Tehtäviä()) return;
  Valinnan_tila = 0;
  // Pressing the current task's own button keeps the order of the choices and only clears the
  // selection.
  const bool sama = k - 1 == Nykyinen_tehtävä;
  Nykyinen_tehtävä = static_cast<std::int16_t>(k - 1);
  Näytä_tehtävä(false, sama);
}

// Searches from task 0, so a task skipped earlier comes before later ones; -1 means that they are
// all solved.
int Ymmärtämismalli::Etsi_ratkaisematon_tehtävä() const {
  for (int k = 0; k < static_cast<int>(Napit.size()); ++k)
    if (Napit[static_cast<std::size_t>(k)].Pinta != Värit::Vihreä) return k;
  return -1;
}

void Ymmärtämismalli::Ajastimen_tikki() {
  // A task button pressed during the pause shows its own task: the judged
  // choice of the previous one is not selected in it.
  if (Nykyinen_tehtävä == Tarkistettu_tehtävä && Valittu_vaihtoehto >= 0 &&
      Valittu_vaihtoehto < static_cast<int>(Kentät.size())) {
    Kenttä(Valittu_vaihtoehto).Tausta = Värit::Valittu;
    Kenttä(Valittu_vaihtoehto).Tekstiväri = Värit::Musta;
  }
  // Numeronappi zeroes the state, so a task picked during the pause stays on screen instead of
  // being replaced by the next unsolved one.
  if (Valinnan_tila == 1) {
    const int seuraava = Etsi_ratkaisematon_tehtävä();
    if (seuraava < 0) {
      Nykyinen_tehtävä = static_cast<std::int16_t>(Tehtäviä() - 1);
      if (p_.Käynnistä_lopetuskello) p_.Käynnistä_lopetuskello();
    } else {
      Nykyinen_tehtävä = static_cast<std::int16_t>(seuraava);
      Näytä_tehtävä(false, false);
    }
  }
  Ajastin_käy = false;
}
