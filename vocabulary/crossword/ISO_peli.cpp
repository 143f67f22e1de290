// The big crossword's current word, word jumps and the check on Enter.
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

namespace ISO {
namespace {

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

// The range test comes first so that no index outside the array is read. The last slot never
// counts as a word, nor does a slot with empty text.
bool On_sana(int w) {
  return w >= 0 && w < Ristikkosanoja - 1 && !Ristikkosanat[static_cast<std::size_t>(w)].Sana.isEmpty();
}

// Gives nullptr outside the grid. It is also handed to the engine's functions as their way of
// reading cells.
const RuutuTietue* Ruutu(int x, int y) {
  return x >= 0 && x < Sarakkeita && y >= 0 && y < Rivejä ? &Ristikkoruudukko[x][y] : nullptr;
}

// A cursor outside the grid gets a default cell instead; that cell is static, so the returned
// reference stays valid.
const RuutuTietue& Kohdistimen_ruutu() {
  static const RuutuTietue ulkona;
  const RuutuTietue* c = Ruutu(Kohdistin_sarake, Kohdistin_rivi);
  return c ? *c : ulkona;
}

}  // namespace

std::int16_t Kohdistimen_sana() {
  const RuutuTietue& c = Kohdistimen_ruutu();
  const std::int16_t w = Kirjoitussuunta == 1 ? c.Vaakasana : c.Pystysana;
  return On_sana(w) ? w : Ei_sanaa;
}

std::vector<std::pair<int, int>> Sanan_ruudut(std::int16_t w) {
  if (w < 0 || w >= Ristikkosanoja) return {};
  // The leading :: picks the engine's function; without it the name would mean this one.
  return ::Sanan_ruudut(Ristikkosanat[static_cast<std::size_t>(w)], Sarakkeita, Rivejä);
}

// Works from the cursor cell and the typing direction. With no word that way it returns early:
// Sana stays unset and Nykyinen_sana keeps its old value.
Nykyinen_sana_tiedot Näytä_nykyinen_sana() {
  Nykyinen_sana_tiedot t;
  t.Edellinen = Nykyinen_sana;
  const RuutuTietue& c = Kohdistimen_ruutu();
  std::int16_t w = Ei_sanaa;
  if (c.Vaakasana < 100 && Kirjoitussuunta == 1) w = c.Vaakasana;
  if (c.Pystysana < 100 && Kirjoitussuunta == 0) w = c.Pystysana;
  // Set only when neither direction has a word, so a cell with just a crossing word does not ask
  // for the picture to be cleared.
  t.Tyhjennä_kuva = c.Vaakasana == Ei_sanaa && c.Pystysana == Ei_sanaa;
  if (w == Ei_sanaa) return t;
  const RistikkosanaTietue& s = Ristikkosanat[static_cast<std::size_t>(w)];
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  const auto& sanasto = yhteys.Sanasto();
  t.Sana = w;
  t.Vihje = QStringLiteral(" ") + s.Vihje;
  // An index outside the vocabulary leaves both sentences empty, while the clue and picture still
  // come from the word itself.
  if (s.Lähdeindeksi >= 0 && s.Lähdeindeksi < static_cast<int>(sanasto.size())) {
    const Pulmasana& p = sanasto[static_cast<std::size_t>(s.Lähdeindeksi)];
    t.Kotilause = vb::Trim(p.Suomilause);
    t.Vieraslause = yhteys.Käsittele_tähtimerkit(vb::Trim(p.Vieraslause), 0);
  }
  t.Kuvanumero = s.Kuvanumero;
  (Kirjoitussuunta == 1 ? Vaakakuva : Pystykuva) = s.Kuvanumero;
  Nykyinen_sana = w;
  return t;
}

// The old cursor is removed before the position changes, and the word is highlighted before the
// new cursor is drawn over it. With Piirrä_heti false only the state moves.
void Siirry_sanaan(std::int16_t suunta, Isoristikkonäkymä& näkymä) {
  const auto hyppy = Hyppää_sanaan(Ristikkosanat, Kohdistimen_sana(), suunta, Ruutu, Sarakkeita, Rivejä);
  if (!hyppy) return;
  if (Piirrä_heti) näkymä.Poista_kohdistin();
  Kohdistin_sarake = static_cast<std::int16_t>(hyppy->Sarake);
  Kohdistin_rivi = static_cast<std::int16_t>(hyppy->Rivi);
  Kirjoitussuunta = hyppy->Suunta;
  if (Piirrä_heti) {
    näkymä.Näytä_nykyinen_sana();
    näkymä.Piirrä_kohdistin();
  }
}

void Tarkista_ristikko(Isoristikkonäkymä& näkymä) {
  // Kept because the word jumps below change the cursor and direction, while the praise at the end
  // concerns the word the check started from.
  const std::int16_t x0 = Kohdistin_sarake, y0 = Kohdistin_rivi, s0 = Kirjoitussuunta;
  // A solved puzzle returns here, so Pulma_ratkaistu is not sent again by a later Enter.
  if (Oikeita_kirjaimia == Kirjaimia_yhteensä) return;
  Pulmatila::Tarkistamatta = false;
  int väärin = 0;
  bool yksi_linja = true;
  const Käytyjen_ruutujen_lista& käydyt = Pulmatila::Käydyt_ruudut;
  for (int i = 0; käydyt.Käytössä(i); ++i) {
    // A visited cell is packed as 100 * column + row: 203 is column 2, row 3.
    const int x = käydyt[i] / 100, y = käydyt[i] - 100 * (käydyt[i] / 100);
    // Typing across, every visited cell must share the first one's row; typing down, its column.
    if (i > 0 && (s0 == 1 ? y != käydyt[0] % 100 : x != käydyt[0] / 100)) yksi_linja = false;
    if (x < 0 || x >= Sarakkeita || y < 0 || y >= Rivejä) continue;
    RuutuTietue& c = Ristikkoruudukko[x][y];
    if (c.Ratkaisu.isEmpty()) continue;
    if (c.Näkyvä == c.Ratkaisu) {
      c.Väri = Ristikon_oikea_väri;
      ++Oikeita_kirjaimia;
    } else if (!c.Näkyvä.isEmpty() && c.Näkyvä != QStringLiteral(" ")) {
      // An emptied cell stays emptied.
      c.Väri = Ristikon_väärä_väri;
      ++väärin;
    }
    if (!c.Näkyvä.isEmpty()) {
      const bool nykyinen = c.Vaakasana == Nykyinen_sana || c.Pystysana == Nykyinen_sana;
      näkymä.Piirrä_ruutu(x, y, nykyinen ? Nykyisen_sanan_väri : Ristikon_ruutuväri, false);
    }
  }
  Pulmatila::Käydyt_ruudut.Tyhjennä();

  bool nykyinen_avoin = false;
  int avoin_kohta = 0;
  // Round 0 looks at the starting word, later rounds at the words jumped to, until one has an open
  // cell. The position is 1-based and 0 means none is open; the round limit ends the search in any
  // case.
  for (int k = 0; k <= 100; ++k) {
    const std::int16_t w = Kohdistimen_sana();
    const int kohta = w == Ei_sanaa ? 0 : Ensimmäinen_avoin_kohta(Ristikkosanat[static_cast<std::size_t>(w)], Ruutu, Sarakkeita, Rivejä);
    if (k == 0) nykyinen_avoin = kohta > 0, avoin_kohta = kohta;
    if (kohta > 0) break;
    if (Oikeita_kirjaimia != Kirjaimia_yhteensä) Siirry_sanaan(1, näkymä);
  }
  // If the starting word is open the loop stopped in round 0 without a jump, so avoin_kohta still
  // indexes the cells of the word under the cursor.
  if (nykyinen_avoin) {
    Piirrä_heti = false;
    näkymä.Poista_kohdistin();
    const auto ruudut = Sanan_ruudut(Kohdistimen_sana());
    Kohdistin_sarake = static_cast<std::int16_t>(ruudut[static_cast<std::size_t>(avoin_kohta - 1)].first);
    Kohdistin_rivi = static_cast<std::int16_t>(ruudut[static_cast<std::size_t>(avoin_kohta - 1)].second);
  }
  näkymä.Piirrä_kohdistin();
  Piirrä_heti = true;
  if (väärin > 0) näkymä.Palauteanimaatio(false);
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  // A word is praised and heard when the letters typed lay along it.
  if (yksi_linja && !nykyinen_avoin && yhteys.Äänitila() != 0) {
    näkymä.Palauteanimaatio(true);
    const bool sisällä = x0 >= 0 && x0 < Sarakkeita && y0 >= 0 && y0 < Rivejä;
    const std::int16_t w = !sisällä ? Ei_sanaa : s0 == 0 ? Ristikkoruudukko[x0][y0].Pystysana : Ristikkoruudukko[x0][y0].Vaakasana;
    if (!Pulmatila::Sanaääni_soi && On_sana(w)) {
      // Raised around the call, so a check entered while the sound call runs starts no second
      // sound.
      Pulmatila::Sanaääni_soi = true;
      näkymä.Soita_ääni(Ristikkosanat[static_cast<std::size_t>(w)].Äänenumero, 1);
      Pulmatila::Sanaääni_soi = false;
    }
  }
  if (Oikeita_kirjaimia == Kirjaimia_yhteensä) näkymä.Pulma_ratkaistu();
}

}  // namespace ISO
