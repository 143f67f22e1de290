// Words and cells at the cursor: the word in the typing direction, the
// direction chosen at a crossing, the word jump and the word's state.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/tuote.h"

namespace mIsoristikko {
// The last entry of the table never counts as a word, and an empty Sana marks an unused one.
bool On_sana(int w) {
  return w >= 0 && w < Ristikkosanoja - 1 && !Ristikkosanat[static_cast<std::size_t>(w)].Sana.isEmpty();
}

// The bound is the list's own size, so once Nollaa has cleared it each word reads as unsolved.
bool On_ratkaistu(int w) {
  return w >= 0 && w < static_cast<int>(Ratkaistut_sanat.size()) && Ratkaistut_sanat[static_cast<std::size_t>(w)];
}

// Sets only Suunta, 0 for down and 1 for across, which lets the hover text borrow the rule without
// drawing. At a crossing the down word wins on its own first cell and the across word elsewhere,
// unless the winner is solved and the other is still open. A cell without an across word gets 0,
// even if it has no down word either.
void Valitse_suunta_piirtämättä() {
  const RuutuTietue& c = Kursorin_ruutu();
  if (c.Vaakasana == Ei_sanaa) {
    Suunta = 0;
  } else if (c.Pystysana == Ei_sanaa) {
    Suunta = 1;
  } else {
    const RistikkosanaTietue& pysty = Ristikkosanat[static_cast<std::size_t>(c.Pystysana)];
    // Sarake and Rivi count from 1 and the cursor from 0: a word at 3, 1 starts in cell (2, 0).
    const bool pystyn_alku = Kursori_sarake == pysty.Sarake - 1 && Kursori_rivi == pysty.Rivi - 1;
    if (pystyn_alku) {
      Suunta = On_ratkaistu(c.Pystysana) && !On_ratkaistu(c.Vaakasana) ? 1 : 0;
    } else {
      Suunta = On_ratkaistu(c.Vaakasana) && !On_ratkaistu(c.Pystysana) ? 0 : 1;
    }
  }
}

bool On_kirjain(int sarake, int rivi) {
  return sarake >= 0 && sarake < Sarakkeita && rivi >= 0 && rivi < Rivejä && !Ruudukko[sarake][rivi].Ratkaisu.isEmpty();
}

// With the cursor off the grid this hands out a shared spare cell, reset on each such call, so
// callers may read or write without a check and nothing written there lasts.
RuutuTietue& Kursorin_ruutu() {
  static RuutuTietue ulkopuolella;
  if (Kursori_sarake < 0 || Kursori_sarake >= Sarakkeita || Kursori_rivi < 0 || Kursori_rivi >= Rivejä) {
    ulkopuolella = RuutuTietue{};
    return ulkopuolella;
  }
  return Ruudukko[Kursori_sarake][Kursori_rivi];
}

std::int16_t Kursorin_sana() {
  const RuutuTietue& c = Kursorin_ruutu();
  const std::int16_t w = Suunta == 1 ? c.Vaakasana : c.Pystysana;
  return On_sana(w) ? w : Ei_sanaa;
}

std::vector<std::pair<int, int>> Sanan_ruudut(std::int16_t w) {
  if (w < 0 || w >= Ristikkosanoja) return {};
  return ::Sanan_ruudut(Ristikkosanat[static_cast<std::size_t>(w)], Sarakkeita, Rivejä);
}

const RuutuTietue* Ruutu(int sarake, int rivi) {
  return sarake >= 0 && sarake < Sarakkeita && rivi >= 0 && rivi < Rivejä ? &Ruudukko[sarake][rivi] : nullptr;
}

// Gives 1 when all cells are right, 2 when none is marked right or wrong, and 3 for the rest. A
// wholly wrong word is therefore 3, and so is a word without cells, since no flag gets set.
std::int16_t Sanan_tila(std::int16_t sana) {
  bool oikein = false, väärin = false, muu = false;
  for (const auto& [x, y] : Sanan_ruudut(sana)) {
    const std::int32_t v = Ruudukko[x][y].Väri;
    if (v == Oikein_väri) {
      oikein = true;
    } else if (v == Väärin_väri) {
      väärin = true;
    } else {
      muu = true;
    }
  }
  if (oikein && !väärin && !muu) return 1;
  if (muu && !oikein && !väärin) return 2;
  return 3;
}

Valittu_sana_tiedot Valitse_näytettävä_sana() {
  Valittu_sana_tiedot t;
  // Taken before Valittu_sana is overwritten below, so the caller gets both the old and the new
  // word.
  t.Edellinen = Valittu_sana;
  const RuutuTietue& c = Kursorin_ruutu();
  std::int16_t w = Ei_sanaa;
  if (c.Vaakasana < 100 && Suunta == 1) w = c.Vaakasana;
  if (c.Pystysana < 100 && Suunta == 0) w = c.Pystysana;
  // No word runs in the typing direction: Valittu_sana keeps the earlier word.
  if (w == Ei_sanaa) return t;
  const RistikkosanaTietue& s = Ristikkosanat[static_cast<std::size_t>(w)];
  t.Sana = w;
  // Osoittimen_vihje trims the clue row before comparing it with Vihje, so this leading space does
  // not spoil the match.
  t.Vihjeteksti = QStringLiteral(" ") + s.Vihje;
  // Lindro shows no extra hint.
  if (!mTuote::On_lindro() && s.Lähdeindeksi >= 0 && s.Lähdeindeksi < static_cast<int>(Sanaluettelo.size())) {
    t.Lisävihje = Sanaluettelo[static_cast<std::size_t>(s.Lähdeindeksi)].Lisävihje;
  }
  t.Kuvanumero = s.Kuvanumero;
  Valittu_sana = w;
  return t;
}

void Valitse_suunta(std::int16_t ei_piirtoa, Ristikkonäkymä& näkymä) {
  Valitse_suunta_piirtämättä();
  if (ei_piirtoa == 0) näkymä.Näytä_valittu_sana();
}

// While Kursori_näkyvissä is false only the position, direction and gauge change. Tab relies on
// this to pass over solved words and draws once at the end.
void Siirry_sanaan(std::int16_t suunta, Ristikkonäkymä& näkymä) {
  const auto hyppy = Hyppää_sanaan(Ristikkosanat, Kursorin_sana(), suunta, Ruutu, Sarakkeita, Rivejä);
  if (!hyppy) return;
  // Must come before the position changes, while the cursor still stands on the cell to be
  // restored.
  if (Kursori_näkyvissä) näkymä.Poista_kursori();
  Kursori_sarake = static_cast<std::int16_t>(hyppy->Sarake);
  Kursori_rivi = static_cast<std::int16_t>(hyppy->Rivi);
  Suunta = hyppy->Suunta;
  if (Kursori_näkyvissä) {
    näkymä.Näytä_valittu_sana();
    näkymä.Piirrä_kursori();
  }
  const RuutuTietue& c = Kursorin_ruutu();
  näkymä.Päivitä_pistemittari(Suunta == 1 ? c.Vaakapistepaikka : c.Pystypistepaikka);
}

void Nollaa() {
  Ristikon_harjoitus = 0;
  Tyhjennä_sanaluettelo();
  Ristikkosanat.fill(RistikkosanaTietue{});
  for (auto& sarake : Ruudukko) sarake.fill(RuutuTietue{});
  Ruutuja = 0;
  Annettuja = 0;
  Käydyt_ruudut.Tyhjennä();
  Ylämarginaali = 100;
  Vasen_marginaali = 0;
  Ruudun_koko = 0;
  Apufonttikoko = 0;
  Kursori_sarake = 0;
  Kursori_rivi = 0;
  Suunta = 0;
  Kursori_näkyvissä = false;
  // 0 is also the index of the first word, but with Ratkaistut_sanat cleared Klikkaus_soittaa
  // still answers no.
  Valittu_sana = 0;
  Tarkistamatta = false;
  Ääni_käynnissä = false;
  Oikeita_kirjaimia = 0;
  Vääriä_kirjaimia = 0;
  Ratkaistut_sanat.clear();
  Osoitin_sanan_ulkopuolella = false;
  Erikoismerkki = 0;
  Erikoismerkki_odottaa = false;
}

}  // namespace mIsoristikko
