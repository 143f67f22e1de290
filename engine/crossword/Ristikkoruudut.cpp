/*
 * Turns a word's 1-based start and direction into 0-based grid cells and uses that list to place
 * the cursor. The search for the first open letter and the word jump both walk the list and read
 * cell states through the caller's lookup. Nothing here changes the grid or the word table.
 */
#include "engine/crossword/Ristikkoruudut.h"

std::vector<std::pair<int, int>> Sanan_ruudut(const RistikkosanaTietue& sana, int sarakkeita, int rivejä) {
  std::vector<std::pair<int, int>> ruudut;
  for (int i = 0; i < sana.Sana.size(); ++i) {
    const int x = sana.Sarake - 1 + (sana.Pysty == 1 ? 0 : i);
    const int y = sana.Rivi - 1 + (sana.Pysty == 1 ? i : 0);
    if (x >= 0 && x < sarakkeita && y >= 0 && y < rivejä) ruudut.emplace_back(x, y);
  }
  return ruudut;
}

int Ensimmäinen_avoin_kohta(const RistikkosanaTietue& sana, const Ruudun_haku& ruutu, int sarakkeita, int rivejä) {
  const auto ruudut = Sanan_ruudut(sana, sarakkeita, rivejä);
  for (std::size_t i = 0; i < ruudut.size(); ++i) {
    const RuutuTietue* c = ruutu(ruudut[i].first, ruudut[i].second);
    if (c && c->Väri != Ristikkovärit::Oikein) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::optional<Sanahyppy> Hyppää_sanaan(const Ristikkosanataulu& sanat, std::int16_t w, std::int16_t suunta,
                                        const Ruudun_haku& ruutu, int sarakkeita, int rivejä) {
  // The range test comes before the table is read, so a cursor on no word (1000) is simply not a
  // word.
  auto on_sana = [&](int i) { return i >= 0 && i < Ristikkosanoja - 1 && !sanat[static_cast<std::size_t>(i)].Sana.isEmpty(); };
  if (!on_sana(0)) return std::nullopt;
  int d = on_sana(w) ? w : -1;
  if (suunta == 1) {
    d = on_sana(d + 1) ? d + 1 : 0;
  } else if (--d < 0) {
    // Backwards past word 0 the search runs down from the table's end: with three words it stops
    // at 2.
    d = Ristikkosanoja - 1;
    while (d > 0 && !on_sana(d)) --d;
  }
  const RistikkosanaTietue& s = sanat[static_cast<std::size_t>(d)];
  Sanahyppy hyppy{static_cast<std::int16_t>(d), s.Sarake - 1, s.Rivi - 1, static_cast<std::int16_t>(s.Pysty == 1 ? 0 : 1)};
  const auto ruudut = Sanan_ruudut(s, sarakkeita, rivejä);
  // A word full of typed but unchecked letters does not count as unfinished, so the cursor stays
  // on its first cell.
  bool kesken = false;
  for (const auto& [x, y] : ruudut) {
    const RuutuTietue* c = ruutu(x, y);
    const bool tyhjennetty = c && c->Näkyvä == QStringLiteral(" ") && c->Väri == Ristikkovärit::Kirjoitus;
    kesken = kesken || !c || c->Näkyvä.isEmpty() || c->Väri == Ristikkovärit::Väärin || tyhjennetty;
  }
  // With four cells, two right and the third empty, the cursor stops on the third.
  for (std::size_t i = 0; kesken && i + 1 < ruudut.size(); ++i) {
    const RuutuTietue* c = ruutu(ruudut[i].first, ruudut[i].second);
    if (!c || c->Väri != Ristikkovärit::Oikein) break;
    hyppy.Sarake = ruudut[i + 1].first;
    hyppy.Rivi = ruudut[i + 1].second;
  }
  return hyppy;
}
