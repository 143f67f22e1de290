/*
 * Runs a dialogue exercise line by line as a model without windows: it keeps what the view should
 * show and reaches sound, scoring and pictures through the functions in p_. Avaa reads the
 * dialogue and Ensimmäinen_aktivointi shows the first line through Näytä_repliikki. A line with
 * speaker 0 passes by itself, while a line of speaker 1 or 2 waits for a typed answer in kind 1 or
 * a chosen alternative in the other kinds. A right answer starts the pacing timer, whose tick
 * moves to the next line; on the last line the end clock takes over. Selections and checks are
 * refused while either clock runs, which keeps a line from being scored twice.
 */
#include "lindro/dialogue/Dialogimalli.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "lindro/dialogue/Lindron_pisteet.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds.h"
#include "platform/text/random.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace V = Dialogivärit;

// Binds the services to the engine. AsetaINFO and the picture and panel functions stay unset here,
// and the model tests those before calling them. Sound, clip length, Pisteytä and the end clock
// are called without a test, so a caller that builds its own set must fill them in.
Dialogin_palvelut Dialogin_oletuspalvelut() {
  Dialogin_palvelut p;
  p.Lopeta_äänet = [] { mSounds::Lopeta_äänet(); };
  p.Soita_ääni = [](std::int16_t leike) { mSounds::Soita_ääni(1, leike, 1); };
  p.Leikkeen_kesto = basAukko::Leikkeen_kesto;
  p.Pisteytä = Lindron_pisteet::Pisteytä;
  p.Kirjaa_maksutta = mPisteytys::Kirjaa_maksutta;
  p.Käynnistä_lopetuskello = [] { mSounds::Lopetuskello().Aseta_Enabled(true); };
  p.Lopetuskello_käy = [] { return mSounds::Lopetuskello().Enabled(); };
  return p;
}

Dialogimalli::Dialogimalli(Dialogin_palvelut palvelut) : p_(std::move(palvelut)) {}

namespace {
// In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::int32_t Kokonaisena(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }
}  // namespace

// Starts the exercise afresh by assigning a new model over this one, so no field survives from the
// previous exercise except the services and the number of visible places. Returns false, before
// the score slots are sized, when the dialogue has no lines to answer.
bool Dialogimalli::Avaa() {
  const int paikkoja = paikkoja_;
  *this = Dialogimalli(std::move(p_));
  paikkoja_ = paikkoja;
  Alityyppi = mHarjoitukset::Nykyinen_alityyppi;
  mDialogi::Lue_dialogi(mDialogi::Harjoitusnumero, Tehtävärivejä);
  const int n = mDialogi::Rivejä();
  // Labels count from 0 and lines from 1, so line k is shown in label k - 1. The extra label at
  // index n keeps Nimiö(Nykyinen_rivi) in Ajastimen_tikki within the vector even on the last line.
  Rivinimiöt.assign(static_cast<std::size_t>(n + 1), Rivinimiö{});
  // With 6 places, labels 0 to 5 get places 0 to 5 and the rest get -1, which means not on screen.
  for (int i = 0; i <= n; ++i) Nimiö(i).Paikka = i < paikkoja_ ? i : -1;
  if (Tehtävärivejä == 0) return false;
  Lindron_pisteet::Mitoita_pistepaikat(n, Tehtävärivejä);
  if (Alityyppi == 1) Vastaus.Näkyvä = true;
  if (p_.AsetaINFO) p_.AsetaINFO();
  return true;
}

void Dialogimalli::Mittari() { Lindron_pisteet::Päivitä_mittari(p_.Päivitä_pistemittari, Nykyinen_rivi); }

void Dialogimalli::Käynnistä(std::int32_t väli) {
  Ajastimen_väli = väli;
  Ajastin_käy = true;
}

QString Dialogimalli::Ratkaistu_teksti(const DialogiriviTietue& rivi) const {
  if (rivi.Puhuja == 1 || rivi.Puhuja == 2)
    return mDialogi::Puhujat[static_cast<std::size_t>(rivi.Puhuja)].Nimi + u": "_s + rivi.Repliikki;
  return rivi.Repliikki;
}

void Dialogimalli::Ensimmäinen_aktivointi() {
  if (Tehtävärivejä == 0) return;
  Vastaus.Lukittu = false;
  Näytä_repliikki();
}

// Sets up the view for Nykyinen_rivi. A line with speaker 0 needs no answer and starts the timer
// at once; a spoken line leaves it alone and waits for the user, so a caller must stop a running
// timer itself.
void Dialogimalli::Näytä_repliikki() {
  if (Nykyinen_rivi > mDialogi::Rivejä()) return;
  const DialogiriviTietue& L = Rivi();
  Kuuntelukohde = 1;
  const auto soita = [&] {
    p_.Lopeta_äänet();
    p_.Soita_ääni(L.Ääninumero);
    // The pause before the next line is the clip's length plus 500: a clip of 2300 gives 2800. It
    // is also kept in Seuraava_viive, because a wrong answer overwrites the interval.
    Seuraava_viive = p_.Leikkeen_kesto() + 500.0;
    Ajastimen_väli = Kokonaisena(Seuraava_viive);
  };
  if (Alityyppi != 3) {
    soita();
    if (Alityyppi == 2) Listat[1].Kehys_näkyvä = Listat[2].Kehys_näkyvä = false;
  } else {
    // Kind 3 does not play a spoken line here, since that would give the answer away; it is heard
    // once solved. The interval is carried over from the previous line until then, and soita
    // replaces it for a line with speaker 0.
    Listat[1].Kehys_näkyvä = Listat[2].Kehys_näkyvä = false;
    Ajastimen_väli = Kokonaisena(Seuraava_viive + 10);
    if (L.Puhuja == 0) soita();
  }
  // From the sixth line on, the range and the position of the scroll both grow by one, and
  // Vieritetty gives the labels their new places.
  if (Nykyinen_rivi > 5) {
    Vieritys_näkyvä = true;
    ++Vierityksen_max;
    Vieritetty(Vierityksen_arvo + 1);
  }
  Rivinimiö& nimiö = Nimiö(Nykyinen_rivi - 1);
  if (L.Puhuja == 0) {
    nimiö.Työkaluvihje = Dialogiviestit::Tavallinen_rivi;
    for (int s : {1, 2}) {
      if (!Kuva_vaalennettu[static_cast<std::size_t>(s)] && p_.Vaalenna_kuva) p_.Vaalenna_kuva(s);
      Kuva_vaalennettu[static_cast<std::size_t>(s)] = true;
      Sivupaneeli_näkyvä[static_cast<std::size_t>(s)] = false;
      Vaihtoehtolaatikko_näkyvä[static_cast<std::size_t>(s)] = false;
    }
    Vastaus.Näkyvä = false;
    nimiö.Näkyvä = true;
    nimiö.Läpinäkyvä = true;
    nimiö.Reunus = false;
    // Kind 2 shows the line's hint in place of the reply when there is one; Merkitse_oikea_vastaus
    // follows the same rule.
    nimiö.Kuvateksti = (Alityyppi == 2 && !L.Vihje.isEmpty()) ? L.Vihje : L.Repliikki;
    if (Viimeinen()) {
      p_.Käynnistä_lopetuskello();
    } else {
      // Scrolling is locked while the line passes by itself; the next spoken line unlocks it.
      Vieritys_käytössä = false;
      Ajastin_käy = true;
    }
    return;
  }
  // The speaker is 1 or 2 here, so 3 - s is the other one.
  const int s = L.Puhuja, toinen = 3 - s;
  Vieritys_käytössä = true;
  if (!Kuva_vaalennettu[static_cast<std::size_t>(toinen)] && p_.Vaalenna_kuva) p_.Vaalenna_kuva(toinen);
  Kuva_vaalennettu[static_cast<std::size_t>(toinen)] = true;
  if (p_.Lataa_kuva) p_.Lataa_kuva(s);
  Kuva_vaalennettu[static_cast<std::size_t>(s)] = false;
  Sivupaneeli_näkyvä[static_cast<std::size_t>(toinen)] = false;
  if (Alityyppi != 1) {
    if (p_.Valmistele_sivupaneeli) p_.Valmistele_sivupaneeli(s);
    if (Alityyppi == 3) {
      Vaihtoehtolaatikko_näkyvä[static_cast<std::size_t>(s)] = true;
      Vaihtoehtolaatikko_näkyvä[static_cast<std::size_t>(toinen)] = false;
    }
    Täytä_vaihtoehdot(s);
    // The open gap is shown from the first line on, not only once a pacing
    // step has revealed it.
    nimiö.Näkyvä = true;
    nimiö.Reunus = true;
  }
  Kuuntelunäppäin_näkyvä[static_cast<std::size_t>(s)] = true;
  Kuuntelunäppäin_näkyvä[static_cast<std::size_t>(toinen)] = false;
  Korosta_puhuja(s);
  if (Alityyppi != 1) Sivupaneeli_näkyvä[static_cast<std::size_t>(s)] = true;
  // This colour marks the label as open: Pudotettu_riville accepts a drop only on a label that has
  // it.
  if (Alityyppi == 2) nimiö.Tausta = V::Avoin;
  Mittari();
}

// Fills the speaker's list with the right reply and up to two alternatives, then shuffles them.
// The selection is cleared first, so Enter cannot check a choice left from the previous line.
void Dialogimalli::Täytä_vaihtoehdot(int puhuja) {
  const DialogiriviTietue& L = Rivi();
  Vaihtoehtolista_näkymä& lista = Listat[static_cast<std::size_t>(puhuja)];
  Valittu_vaihtoehto = -1;
  for (Vaihtoehtonimiö& n : lista.Nimiöt) {
    n.Korostettu = false;
    n.Tekstiväri = V::Musta;
  }
  // The right reply starts at index 0, but its place is not remembered after the shuffle: the
  // checks compare the chosen text with the line's reply.
  lista.Nimiöt[0].Kuvateksti = L.Repliikki;
  lista.Nimiöt[0].Ääni = L.Ääninumero;
  lista.Nimiöt[0].Näkyvä = true;
  Vaihtoehtoja = 1;
  for (int i = 1; i <= 2; ++i) {
    Vaihtoehtonimiö& n = lista.Nimiöt[static_cast<std::size_t>(i)];
    const mDialogi::VaihtoehtoTietue& v = L.Vaihtoehdot[static_cast<std::size_t>(i)];
    // An empty caption is what makes Valinta_estetty refuse the label, so the old text must be
    // cleared here.
    if (v.Teksti.isEmpty()) {
      n.Kuvateksti.clear();
      n.Ääni = 0;
      continue;
    }
    n.Kuvateksti = v.Teksti;
    n.Ääni = v.Ääninumero;
    n.Näkyvä = true;
    ++Vaihtoehtoja;
  }
  Sekoita_vaihtoehdot(puhuja, Vaihtoehtoja);
}

// Shuffles the first n labels by drawing a random order of 1 to n. With the order 2, 3, 1, label 0
// gets the old label 1, label 1 the old label 2, and label 2 the old label 0. Text and sound move
// together.
void Dialogimalli::Sekoita_vaihtoehdot(int lista, int n) {
  Valittu_lista = static_cast<std::int16_t>(lista);
  Sekoitusjärjestys.assign(static_cast<std::size_t>(n + 1), 0);
  auto& nimiöt = Listat[static_cast<std::size_t>(lista)].Nimiöt;
  // The labels are overwritten in place, so the originals must be copied first.
  std::vector<std::pair<QString, std::int16_t>> kopio;
  for (int i = 0; i < n; ++i) kopio.emplace_back(nimiöt[static_cast<std::size_t>(i)].Kuvateksti, nimiöt[static_cast<std::size_t>(i)].Ääni);
  for (int i = 1; i <= n; ++i) {
    std::int16_t a = 0;
    // Draws again until the number is new. With n = 3, a Rnd of 0.7 gives int(2.1) + 1 = 3. Slots
    // not yet drawn hold 0, which no draw can equal, and at least one number is still free each
    // time, so the loop can end.
    do {
      a = static_cast<std::int16_t>(static_cast<int>(platform::vb::Rnd() * static_cast<float>(n)) + 1);
    } while (std::find(Sekoitusjärjestys.begin() + 1, Sekoitusjärjestys.end(), a) != Sekoitusjärjestys.end());
    Sekoitusjärjestys[static_cast<std::size_t>(i)] = a;
  }
  for (int i = 1; i <= n; ++i) {
    const auto& [teksti, ääni] = kopio[static_cast<std::size_t>(Sekoitusjärjestys[static_cast<std::size_t>(i)] - 1)];
    nimiöt[static_cast<std::size_t>(i - 1)].Kuvateksti = teksti;
    nimiöt[static_cast<std::size_t>(i - 1)].Ääni = ääni;
  }
}

bool Dialogimalli::Valinta_estetty(int lista, int i) const {
  // The range test must come first: the return below uses both values as indices.
  if ((lista != 1 && lista != 2) || i < 0 || i > 2) return true;
  return Listat[static_cast<std::size_t>(lista)].Nimiöt[static_cast<std::size_t>(i)].Kuvateksti.isEmpty() ||
         p_.Lopetuskello_käy() || Ajastin_käy;
}

// Moves the highlight and the frame to label i and returns the other labels to plain black text. A
// single click leaves the chosen label's text colour as it is; a double click also sets it to
// black.
void Dialogimalli::Valitse(int lista, int i, bool valitun_teksti_musta) {
  Vaihtoehtolista_näkymä& l = Listat[static_cast<std::size_t>(lista)];
  l.Kehys_näkyvä = true;
  l.Kehyksen_väri = V::Avoin;
  l.Kehyksen_rivi = i;
  for (int j = 0; j < 3; ++j) {
    Vaihtoehtonimiö& n = l.Nimiöt[static_cast<std::size_t>(j)];
    if (j == i) {
      n.Korostettu = true;
      n.Tausta = V::Avoin;
      if (valitun_teksti_musta) n.Tekstiväri = V::Musta;
    } else {
      n.Korostettu = false;
      n.Tekstiväri = V::Musta;
    }
  }
}

void Dialogimalli::Vaihtoehto_painettu(int lista, int i) {
  if (Valinta_estetty(lista, i)) return;
  // From now on ppKuuntelu plays the chosen alternative instead of the line.
  Kuuntelukohde = 2;
  Valittu_vaihtoehto = static_cast<std::int16_t>(i);
  Valitse(lista, i, false);
}

// Selects and checks in one step. An alternative whose text equals the reply counts as right,
// wherever the shuffle put it.
void Dialogimalli::Vaihtoehto_kaksoisnapsautettu(int lista, int i) {
  if (Valinta_estetty(lista, i)) return;
  Valittu_vaihtoehto = static_cast<std::int16_t>(i);
  Valitse(lista, i, true);
  if (Listat[static_cast<std::size_t>(lista)].Nimiöt[static_cast<std::size_t>(i)].Kuvateksti == Rivi().Repliikki)
    Merkitse_oikea_vastaus();
  else
    Merkitse_väärä_vastaus(i);
}

// j is a label index, so the line is j + 1. Only an open label of a spoken line takes the drop,
// and what is then checked is the selection for the current line.
void Dialogimalli::Pudotettu_riville(int j) {
  if (j + 1 < 1 || j + 1 > mDialogi::Rivejä()) return;
  if (mDialogi::Rivit[static_cast<std::size_t>(j + 1)].Puhuja == 0 || p_.Lopetuskello_käy() || Ajastin_käy) return;
  if (Nimiö(j).Tausta != V::Avoin) return;
  Tarkista_valinta();
}

void Dialogimalli::Pudotettu_paneeliin() {
  // A drop can only follow a selection, which the timers block; a drop that
  // arrives while one runs would score the line twice.
  if (p_.Lopetuskello_käy() || Ajastin_käy) return;
  Tarkista_valinta();
}

// Kind 1 has no list to check; its typed answer goes through Vastauksen_enter.
void Dialogimalli::Enter() {
  if (Alityyppi == 1 || Valittu_vaihtoehto == -1 || Ajastin_käy || p_.Lopetuskello_käy()) return;
  Tarkista_valinta();
}

void Dialogimalli::Tarkista_valinta() {
  const int puhuja = Rivi().Puhuja;
  if (puhuja == 0 || Valittu_vaihtoehto < 0 || Valittu_vaihtoehto > 2) return;
  const QString& valittu =
      Listat[static_cast<std::size_t>(puhuja)].Nimiöt[static_cast<std::size_t>(Valittu_vaihtoehto)].Kuvateksti;
  if (valittu == Rivi().Repliikki)
    Merkitse_oikea_vastaus();
  else
    Merkitse_väärä_vastaus(Valittu_vaihtoehto);
}

// Marks the line solved, scores it and plays its clip. The score is recorded before the info and
// the meter are refreshed, so that both follow the new result.
void Dialogimalli::Merkitse_oikea_vastaus() {
  const DialogiriviTietue& L = Rivi();
  Rivinimiö& nimiö = Nimiö(Nykyinen_rivi - 1);
  if (Alityyppi == 3) nimiö.Työkaluvihje = Dialogiviestit::Tavallinen_rivi;
  nimiö.Tausta = V::Oikea;
  nimiö.Tekstiväri = V::Valkoinen;
  nimiö.Reunus = true;
  nimiö.Läpinäkyvä = false;
  nimiö.Näkyvä = true;
  nimiö.Kuvateksti = (Alityyppi == 2 && !L.Vihje.isEmpty()) ? L.Vihje : Ratkaistu_teksti(L);
  if (L.Puhuja == 1 || L.Puhuja == 2) {
    Vaihtoehtolista_näkymä& lista = Listat[static_cast<std::size_t>(L.Puhuja)];
    if (Valittu_vaihtoehto >= 0 && Valittu_vaihtoehto <= 2) {
      Vaihtoehtonimiö& n = lista.Nimiöt[static_cast<std::size_t>(Valittu_vaihtoehto)];
      n.Tausta = V::Oikea;
      n.Tekstiväri = V::Valkoinen;
    }
    lista.Kehyksen_väri = V::Oikea;
  }
  ++Oikeat;
  p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Ratkaistu);
  if (p_.AsetaINFO) p_.AsetaINFO();
  Mittari();
  p_.Lopeta_äänet();
  p_.Soita_ääni(L.Ääninumero);
  // Kind 3 hears the line first here, so the interval can only be set now; kind 2 got its own when
  // the line was shown.
  if (Alityyppi == 3) {
    Seuraava_viive = p_.Leikkeen_kesto() + 500.0;
    Ajastimen_väli = Kokonaisena(Seuraava_viive);
  }
  if (Viimeinen()) {
    p_.Käynnistä_lopetuskello();
  } else {
    // The value -1 tells the next tick to move on instead of clearing a wrong mark.
    Rivi_ratkaistu = -1;
    Ajastin_käy = true;
  }
}

// Shows the choice as wrong and scores the error. The line stays current: after 1000 the tick
// finds Rivi_ratkaistu at 0, removes the colours and lets the user try again. Until then the
// running timer blocks new choices.
void Dialogimalli::Merkitse_väärä_vastaus(int i) {
  const int puhuja = Rivi().Puhuja;
  if (puhuja != 1 && puhuja != 2) return;
  Vaihtoehtolista_näkymä& lista = Listat[static_cast<std::size_t>(puhuja)];
  Vaihtoehtonimiö& n = lista.Nimiöt[static_cast<std::size_t>(i)];
  n.Korostettu = true;
  n.Tausta = V::Väärä;
  n.Tekstiväri = V::Valkoinen;
  lista.Kehyksen_väri = V::Väärä;
  ++Väärät;
  p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Virhe);
  if (p_.AsetaINFO) p_.AsetaINFO();
  Mittari();
  Rivi_ratkaistu = 0;
  Käynnistä(1000);
}

// Replays a line that has no gap or is already solved, without scoring it. An unsolved line stays
// silent, as its sound would reveal the answer. The listening target returns to the line even when
// nothing was played.
void Dialogimalli::Rivi_napsautettu(int j) {
  if (j + 1 >= 1 && j + 1 <= mDialogi::Rivejä() && !Ajastin_käy &&
      (mDialogi::Rivit[static_cast<std::size_t>(j + 1)].Puhuja == 0 || Nimiö(j).Tausta == V::Oikea)) {
    p_.Lopeta_äänet();
    p_.Soita_ääni(mDialogi::Rivit[static_cast<std::size_t>(j + 1)].Ääninumero);
  }
  Kuuntelukohde = 1;
}

void Dialogimalli::Näytä_ratkaistuna(int k) {
  Rivinimiö& nimiö = Nimiö(k);
  nimiö.Kuvateksti = Ratkaistu_teksti(mDialogi::Rivit[static_cast<std::size_t>(k + 1)]);
  nimiö.Tausta = V::Oikea;
  nimiö.Tekstiväri = V::Valkoinen;
  nimiö.Reunus = true;
  nimiö.Läpinäkyvä = false;
  nimiö.Näkyvä = true;
}

// One step of the pacing timer. It either advances to the next line or, after a wrong answer in
// the list kinds, reopens the current one. Ticks are ignored while the window is not active, so
// the exercise does not move on in the background.
void Dialogimalli::Ajastimen_tikki(bool aktiivinen) {
  if (!aktiivinen || Tehtävärivejä == 0) return;
  const int n = mDialogi::Rivejä();
  if (Alityyppi == 1) {
    Vastaus.Näkyvä = false;
    if (Nykyinen_rivi == n) {
      Näytä_ratkaistuna(Nykyinen_rivi - 1);
      if (p_.AsetaINFO) p_.AsetaINFO();
      Mittari();
      // The pacing is over; left running it would start the end clock anew
      // on every tick.
      Ajastin_käy = false;
      p_.Käynnistä_lopetuskello();
      return;
    }
    if (Rivi().Puhuja != 0) Näytä_ratkaistuna(Nykyinen_rivi - 1);
    Vastaus.Rivillä = Nykyinen_rivi;
    Vastaus.Teksti = {};
    Vastaus.Kirjoitusväri = V::Musta;
    Vastaus.Tausta = V::Valkoinen;
    Vastaus.Lukittu = false;
    Vastaus.Näkyvä = true;
    if (Nykyinen_rivi < n) ++Nykyinen_rivi;
    // Must precede Näytä_repliikki, which starts the timer again when the new line has speaker 0.
    Ajastin_käy = false;
    Siirrä_vastauskenttä = true;
    Näytä_repliikki();
    return;
  }
  if (Alityyppi == 3) Ajastin_käy = false;
  const DialogiriviTietue& L = Rivi();
  // A spoken line not marked solved means that the tick follows a wrong answer. The selection
  // itself is kept; only its colours return to the open state.
  if (Rivi_ratkaistu != -1 && L.Puhuja != 0) {
    Vaihtoehtolista_näkymä& lista = Listat[static_cast<std::size_t>(L.Puhuja)];
    if (Valittu_vaihtoehto >= 0 && Valittu_vaihtoehto <= 2) {
      Vaihtoehtonimiö& v = lista.Nimiöt[static_cast<std::size_t>(Valittu_vaihtoehto)];
      v.Tausta = V::Avoin;
      v.Tekstiväri = V::Musta;
    }
    lista.Kehyksen_väri = V::Avoin;
    // The wrong mark had shortened the interval to 1000, so kind 2 gets a full one back: a delay
    // of 2800 gives 3300. Kind 3 sets its own when the line is solved.
    if (Alityyppi == 2) Ajastimen_väli = Kokonaisena(Seuraava_viive + 500);
  } else {
    if (Nykyinen_rivi <= n && Nykyinen_rivi < static_cast<int>(Rivinimiöt.size())) {
      // Index Nykyinen_rivi is the label of the following line, because labels run one behind the
      // lines.
      Rivinimiö& seuraava = Nimiö(Nykyinen_rivi);
      seuraava.Tausta = V::Avoin;
      seuraava.Reunus = true;
      seuraava.Näkyvä = true;
    }
    if (Nykyinen_rivi < n) {
      ++Nykyinen_rivi;
      Näytä_repliikki();
    } else {
      Ajastin_käy = false;
      return;
    }
  }
  // Rivi() is read anew, since the step above may have changed the line. A spoken line stops the
  // timer and waits for an answer; a line with speaker 0 keeps it running.
  if (Rivi().Puhuja != 0) Ajastin_käy = false;
}

// Places the labels for scroll position arvo. With 6 places and arvo 2, labels 2 to 7 take places
// 0 to 5 and the others are hidden with place -1. In kind 1 the answer field shows only at the end
// of the range, where the current line is.
void Dialogimalli::Vieritetty(int arvo) {
  Vierityksen_arvo = arvo;
  if (Alityyppi == 1) Vastaus.Näkyvä = arvo == Vierityksen_max;
  for (int j = 0; j < static_cast<int>(Rivinimiöt.size()); ++j) {
    Rivinimiö& nimiö = Nimiö(j);
    if (j >= arvo && j <= arvo + paikkoja_ - 1) {
      nimiö.Näkyvä = true;
      nimiö.Paikka = j - arvo;
    } else {
      nimiö.Näkyvä = false;
      nimiö.Paikka = -1;
    }
  }
  if (Siirrä_vastauskenttä) {
    Vastaus.Rivillä = Nykyinen_rivi - 1;
    Siirrä_vastauskenttä = false;
  }
}

void Dialogimalli::Vastaus_muuttui(const QString& teksti) {
  if (teksti != Vastaus.Teksti.Teksti) {
    Vastaus.Teksti.Teksti = teksti;
    // Existing positions keep their colours, and added characters get the current writing colour.
    Vastaus.Teksti.Värit.resize(static_cast<std::size_t>(teksti.size()), Vastaus.Kirjoitusväri);
  }
  // Replaces the text remembered from the last check, so an edited answer can be checked again
  // even if the edit restored the same words.
  Viimeksi_tarkistettu = u"kpoki p p pio jpfåw åwefoå"_s;
}

namespace {
QString Ilman_välimerkkejä(const QString& teksti) {
  return mLausetarkastus::Karsi_välimerkit(mLausetarkastus::Poista_merkki(teksti, u","_s)).trimmed();
}
}  // namespace

// Checks the typed answer of kind 1 and returns true when a check was made. Locked, hidden or
// unchanged answers return false without scoring. Reply and answer are cleaned the same way before
// they are compared, so commas and the marks Karsi_välimerkit removes do not decide the result.
bool Dialogimalli::Vastauksen_enter() {
  if (Vastaus.Lukittu || !Vastaus.Näkyvä) return false;
  QString teksti = Vastaus.Teksti.Teksti;
  if (teksti.trimmed() == Viimeksi_tarkistettu.trimmed()) return false;
  teksti.remove(u'*');
  teksti = Sanelun_tarkistus::Korjaa_tuplavälit(teksti.trimmed());
  DialogiriviTietue& L = rivi_();
  L.Repliikki = Sanelun_tarkistus::Korjaa_hipsut(L.Repliikki);
  teksti = Sanelun_tarkistus::Korjaa_hipsut(teksti.trimmed());
  // The prefix goes before the marks: without its colon it would no longer
  // be found.
  const QString T = Ilman_välimerkkejä(
      mDialogi::Poista_puhuja(mDialogi::Puhujat[1].Nimi, mDialogi::Puhujat[2].Nimi, teksti.trimmed()).trimmed());
  bool oikein = Ilman_välimerkkejä(L.Repliikki) == T;
  if (!oikein) {
    for (const HyväksyttyTietue& h : L.Hyväksytyt) {
      // Empty entries are skipped, as one would otherwise match an empty answer.
      if (h.Teksti.isEmpty() || Ilman_välimerkkejä(h.Teksti) != T) continue;
      // The accepted wording and its sound replace those of the line, so the solved text and the
      // clip below match what the user typed.
      L.Repliikki = h.Teksti;
      L.Ääninumero = h.Ääninumero;
      oikein = true;
      break;
    }
  }
  if (oikein) {
    Vastaus.Teksti = Värillinen_teksti::Yhtä_väriä(Ratkaistu_teksti(L), V::Valkoinen);
    Vastaus.Tausta = V::Oikea;
    Vastaus.Lukittu = true;
    ++Oikeat;
    p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Ratkaistu);
    p_.Lopeta_äänet();
    p_.Soita_ääni(L.Ääninumero);
    // The tick comes after the interval that Näytä_repliikki set for this line.
    Ajastin_käy = true;
    Nimiö(Nykyinen_rivi - 1).Työkaluvihje = Dialogiviestit::Tavallinen_rivi;
    Vieritys_käytössä = false;
  } else {
    ++Väärät;
    p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Virhe);
    const QString vastaus = mLausetarkastus::Karsi_välimerkit(teksti.trimmed());
    QString malli = L.Repliikki;
    std::int16_t paras = mLausetarkastus::Vertaa_lauseita(mLausetarkastus::Karsi_välimerkit(L.Repliikki), vastaus);
    for (const HyväksyttyTietue& h : L.Hyväksytyt) {
      if (h.Teksti.isEmpty()) continue;
      const std::int16_t pisteet = mLausetarkastus::Vertaa_lauseita(mLausetarkastus::Karsi_välimerkit(h.Teksti), vastaus);
      // Strictly greater, so the earlier wording wins a tie: scores of 60 for the reply and 80 and
      // 80 for two accepted texts choose the first of the two. The feedback is then built against
      // that closest wording.
      if (pisteet > paras) {
        paras = pisteet;
        malli = h.Teksti;
      }
    }
    QString merkit, kohdistettu;
    std::int16_t puuttuvia = 0;
    mLausetarkastus::Vertaa_lauseita(mLausetarkastus::Karsi_välimerkit(malli), vastaus, merkit, kohdistettu, puuttuvia);
    Vastaus.Teksti = Sanelun_tarkistus::Tulosta_Palaute_Näytölle(kohdistettu, merkit);
  }
  if (p_.AsetaINFO) p_.AsetaINFO();
  Mittari();
  // Remembers the text as now displayed, feedback included, so pressing Enter again without an
  // edit does not score the answer twice.
  Viimeksi_tarkistettu = Vastaus.Teksti.Teksti;
  return true;
}

// Plays the current line or the chosen alternative, depending on what was clicked last. Hearing
// the line is scored as a listening until it is solved; hearing an alternative is not scored.
void Dialogimalli::ppKuuntelu() {
  p_.Lopeta_äänet();
  if (Kuuntelukohde == 1) {
    p_.Soita_ääni(Rivi().Ääninumero);
    if (Nimiö(Nykyinen_rivi - 1).Tausta != V::Oikea) {
      p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Kuuntelu);
      Mittari();
    }
    return;
  }
  if (Valittu_vaihtoehto < 0 || Valittu_vaihtoehto > 2) return;
  const int lista = Valittu_lista == 1 ? 1 : 2;
  p_.Soita_ääni(Listat[static_cast<std::size_t>(lista)].Nimiöt[static_cast<std::size_t>(Valittu_vaihtoehto)].Ääni);
}

// Unlike ppKuuntelu, this plays the line whatever the listening target is, and counts a listening
// even for a solved line.
void Dialogimalli::Kuuntelunäppäin() {
  p_.Lopeta_äänet();
  p_.Soita_ääni(Rivi().Ääninumero);
  p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Kuuntelu);
  if (p_.AsetaINFO) p_.AsetaINFO();
  Mittari();
}

// Collects the help page's data for the current line. The line's hint is given as the translation
// in kind 3, and the question is left empty in kinds 2 and 3.
Dialogimalli::Apusivu Dialogimalli::ppApunäyttö_tiedot() const {
  const DialogiriviTietue& L = Rivi();
  Apusivu a{L.Repliikki, L.Ääninumero, L.Vihje, {}};
  if (Alityyppi == 2) a.Kysymys.clear();
  if (Alityyppi == 3) {
    a.Kysymys.clear();
    a.Suomennos = L.Vihje;
  }
  return a;
}

void Dialogimalli::Apusivu_näytetty() {
  // A typed line is otherwise found only by hearing it: on a machine that
  // plays no sound the help page stands in for it, counted as a help but
  // free. The alternatives of the other kinds are read.
  if (Alityyppi != 1 || mSounds::Ei_toistolaitetta == 0) p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Apu);
  else if (p_.Kirjaa_maksutta) p_.Kirjaa_maksutta(Nykyinen_rivi, Pistetapahtuma::Apu);
  Mittari();
}

void Dialogimalli::Sanakirja_näytetty() { p_.Pisteytä(Nykyinen_rivi, Pistetapahtuma::Sanakirja); }

// Stops only the pacing timer; the end clock and any playing sound are left as they are.
void Dialogimalli::Lopeta() { Ajastin_käy = false; }
