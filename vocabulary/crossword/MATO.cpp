/*
 * Builds and checks a crossword where each row holds one word and a key word runs down the column
 * their key letters share. Muodosta_sanat copies the generator's words and lines them up, and
 * Muodosta_ruudukko must follow it to lay the letters, decide which are given and set the
 * counters. Typing then leaves visited cells in Pulmatila, which Tarkista_ruudut marks and empties
 * before it moves the cursor and gives feedback. Slot 0 of the word list is the key word and slot
 * n the word of row n, so row numbers serve as word numbers throughout.
 */
#include "vocabulary/crossword/MATO.h"

#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <algorithm>

namespace MATO {
namespace {

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

bool Sisällä(int x, int y) { return x >= 0 && x < Ruutuja && y >= 0 && y < Ruutuja; }
// The range test comes first, so callers may ask about a neighbour such as x + 1 at the grid's
// edge.
bool On_kirjain(int x, int y) { return Sisällä(x, y) && !Matoruudukko[x][y].Ratkaisu.isEmpty(); }

// These characters are shown from the start and are not among the cells to be filled.
bool Näytetään_alusta(const QString& merkki) {
  return merkki == QStringLiteral(" ") || merkki == QStringLiteral("-") || merkki == QStringLiteral("*") ||
         merkki == QStringLiteral("/");
}

// The other vocabulary words of the word's Finnish word and length.
QString Muut_kirjoitusasut(const MatoristikkosanaTietue& sana) {
  const auto& sanasto = Pulmat::Sanastot().Sanasto();
  if (sana.Sanaindeksi < 0 || sana.Sanaindeksi >= static_cast<int>(sanasto.size())) return {};
  const Pulmasana& oma = sanasto[static_cast<std::size_t>(sana.Sanaindeksi)];
  QString muut;
  for (int n = 1; n < static_cast<int>(sanasto.size()); ++n) {
    const Pulmasana& s = sanasto[static_cast<std::size_t>(n)];
    const QString w = vb::Trim(s.Vierassana);
    // Only the index keeps the word itself out, so another entry with the same spelling is listed
    // as well. The result has the form ";word;word;", or is empty when nothing matches.
    if (w.size() == sana.Sana.size() && n != sana.Sanaindeksi && vb::Trim(s.Suomisana) == vb::Trim(oma.Suomisana) &&
        vb::Trim(oma.Vierassana).size() == w.size()) {
      muut += u';' + w;
    }
  }
  if (!muut.isEmpty() && !muut.endsWith(u';')) muut += u';';
  return muut;
}

// The first lettered column of a row, or 0 when the row has none.
int Rivin_alku(int y) {
  for (int x = 0; x < Ruutuja; ++x) {
    if (On_kirjain(x, y)) return x;
  }
  return 0;
}

}  // namespace

void Muodosta_sanat() {
  Matoristikon_sanat.fill(MatoristikkosanaTietue{});
  // At most 24 rows, and no more than the generator's list holds besides its entry 0.
  const int L = std::clamp<int>(GEN_MR::Matorivien_määrä, 0, std::min<int>(24, GEN_MR::Matosanat.size() - 1));
  Pulmatila::Sanatila_päivitetty.assign(static_cast<std::size_t>(L) + 1, 0);
  int K = L == 0 ? -1 : 0;
  // K is the furthest key letter of any row and becomes the key word's column. Rows with key
  // letters at 2 and 5 give K = 5 and start in columns 4 and 1, which puts both key letters in
  // column 5.
  for (int j = 1; j <= L; ++j) K = std::max<int>(K, GEN_MR::Matosanat[static_cast<std::size_t>(j)].Avainkohta);
  std::vector<std::int16_t> sanajoukko(static_cast<std::size_t>(L) + 2, 0);
  for (int j = 0; j <= L && j < static_cast<int>(GEN_MR::Matosanat.size()); ++j) {
    const GEN_MR::MatosanaTietue& m = GEN_MR::Matosanat[static_cast<std::size_t>(j)];
    // The word set is one step behind the list: entry 0 stays 0, the key word is entry 1 and row j
    // is entry j + 1.
    sanajoukko[static_cast<std::size_t>(j) + 1] = m.Sanaindeksi;
    MatoristikkosanaTietue& s = Matoristikon_sanat[static_cast<std::size_t>(j)];
    s.Sanaindeksi = m.Sanaindeksi;
    s.Sana = vb::UCase(m.Sana);
    s.Vihje = m.Vihje;
    s.Kuvanumero = m.Kuvanumero;
    s.Äänenumero = m.Äänenumero;
    // The key word starts in row 1 beside the first word; every other word has its own row.
    s.Rivi = static_cast<std::int16_t>(j == 0 ? 1 : j);
    s.Sarake = static_cast<std::int16_t>(j == 0 ? K : K + 1 - m.Avainkohta);
    s.Avainsana = j == 0 ? 1 : 0;
  }
  Pulmat::Sanastot().Aseta_sanajoukko(std::move(sanajoukko));
  // One more than the generator's count, for the key word.
  Matorivien_määrä = static_cast<std::int16_t>(GEN_MR::Matorivien_määrä + 1);
}

void Muodosta_ruudukko() {
  Avainsanan_numero = 0;
  for (auto& sarake : Matoruudukko) sarake.fill(MatoruutuTietue{QString(), QString(), 0, Madon_kirjainväri, Madon_ruutuväri});
  Pulmatila::Käydyt_ruudut.Tyhjennä();
  Viimeinen_rivi = 0;
  Täytettävät_ruudut = 0;
  Ratkaistut_ruudut = 0;
  Pystytila = 0;
  Avainsana_kirjoitettuna.clear();
  // The last row has to be known for the cursor's walk, which wraps there to row 1.
  for (int i = 1; i <= 24 && !Matoristikon_sanat[static_cast<std::size_t>(i)].Sana.isEmpty(); ++i) {
    Viimeinen_rivi = std::max(Viimeinen_rivi, Matoristikon_sanat[static_cast<std::size_t>(i)].Rivi);
  }
  for (int i = 1; i <= 24 && !Matoristikon_sanat[static_cast<std::size_t>(i)].Sana.isEmpty(); ++i) {
    const MatoristikkosanaTietue& sana = Matoristikon_sanat[static_cast<std::size_t>(i)];
    Pulmatila::Vaihtoehtosanat = Muut_kirjoitusasut(sana);
    const QString M = Pulmat::Sanastot().Merkitse_vaihtelevat_kirjaimet(sana.Sana, Pulmatila::Vaihtoehtosanat);
    // A word with other spellings shows one letter from the start: the
    // first where the marked form differs (the first letter when it is empty).
    bool annettava = !Pulmatila::Vaihtoehtosanat.isEmpty() || !vb::Trim(M).isEmpty();
    for (int p = 1; p <= sana.Sana.size(); ++p) {
      // Cells are indexed by the 1-based column and row as they stand, with nothing subtracted.
      const int x = sana.Sarake + p - 1, y = sana.Rivi;
      if (!Sisällä(x, y)) continue;
      MatoruutuTietue& c = Matoruudukko[x][y];
      c.Ratkaisu = sana.Sana.mid(p - 1, 1);
      c.Sananumero = static_cast<std::int16_t>(i);
      // Only the first differing letter is given; clearing the flag leaves the rest of the word to
      // the pupil.
      if (annettava && vb::UCase(vb::Mid(M, p, 1)) != vb::UCase(c.Ratkaisu)) {
        c.Kirjain = c.Ratkaisu;
        c.Väri = Madon_oikea_väri;
        annettava = false;
      }
      // A given letter or a shown separator is right from the start and left out of the count;
      // only the others must be typed.
      if (c.Kirjain.isEmpty() && !Näytetään_alusta(c.Ratkaisu)) {
        ++Täytettävät_ruudut;
      } else {
        c.Kirjain = c.Ratkaisu;
        c.Väri = Madon_oikea_väri;
      }
    }
  }
  const MatoristikkosanaTietue& avain = Matoristikon_sanat[static_cast<std::size_t>(Avainsanan_numero)];
  // Colours the key word's cells downwards from its first row; the letters themselves were laid by
  // the row words.
  for (int p = 1; p <= avain.Sana.size(); ++p) {
    if (Sisällä(avain.Sarake, avain.Rivi + p - 1)) Matoruudukko[avain.Sarake][avain.Rivi + p - 1].Pohjaväri = Madon_avainväri;
  }
  Kohdistin_rivi = 1;
  Kohdistin_sarake = static_cast<std::int16_t>(Rivin_alku(1));
}

// Reads the key word's column as typed so far, with "_" for each empty cell: T, nothing, L gives
// "T_L".
void Kokoa_avainsana() {
  Avainsana_kirjoitettuna.clear();
  const MatoristikkosanaTietue& avain = Matoristikon_sanat[static_cast<std::size_t>(Avainsanan_numero)];
  for (int p = 1; p <= avain.Sana.size(); ++p) {
    const int x = avain.Sarake, y = avain.Rivi + p - 1;
    const QString k = Sisällä(x, y) ? Matoruudukko[x][y].Kirjain : QString();
    Avainsana_kirjoitettuna += k.isEmpty() ? QStringLiteral("_") : k;
  }
}

std::pair<QString, QString> Kohdistimen_lauseet() {
  // Outside typing down the key word, the cell's own word is used. A cell without a word has
  // number 0, which is the key word's slot, so its sentences are shown there too.
  const int sana = Pystytila != 0 ? Avainsanan_numero
                                  : (Sisällä(Kohdistin_sarake, Kohdistin_rivi) ? Matoruudukko[Kohdistin_sarake][Kohdistin_rivi].Sananumero : 0);
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  const auto& sanasto = yhteys.Sanasto();
  const int indeksi = Matoristikon_sanat[static_cast<std::size_t>(std::clamp(sana, 0, 25))].Sanaindeksi;
  if (indeksi < 0 || indeksi >= static_cast<int>(sanasto.size())) return {};
  const Pulmasana& s = sanasto[static_cast<std::size_t>(indeksi)];
  return {s.Suomilause, yhteys.Käsittele_tähtimerkit(s.Vieraslause, 0)};
}

// Marks the visited cells, moves the cursor to the next cell that is not right, then gives sound
// and animation. The counters grow only by visited cells, so the list must be emptied after each
// check or letters would count again.
void Tarkista_ruudut(Matonäkymä& näkymä) {
  // The flag stays up from here to the end, so a check entered during one of the sound calls does
  // nothing.
  if (Pulmatila::Sanaääni_soi) return;
  // Kept because the mode is cleared below, before the test for the typed key word needs it.
  const std::int16_t P0 = Pystytila;
  Pulmatila::Sanaääni_soi = true;
  Pulmatila::Tarkistamatta = false;
  Oikeita_tarkistuksessa = 0;
  int väärin = 0;
  bool yksi_rivi = true;
  // The row of the first visited cell; it stays -1 when nothing was visited, and then no row is
  // praised.
  int b = -1;
  const Käytyjen_ruutujen_lista& käydyt = Pulmatila::Käydyt_ruudut;
  for (int i = 0; käydyt.Käytössä(i); ++i) {
    // The packed value is 100 * column + row, so 512 is column 5, row 12.
    const int x = käydyt[i] / 100, y = käydyt[i] - 100 * (käydyt[i] / 100);
    if (i == 0) b = y;
    if (y != b) yksi_rivi = false;
    if (!Sisällä(x, y)) continue;
    MatoruutuTietue& c = Matoruudukko[x][y];
    if (!c.Ratkaisu.isEmpty() && c.Kirjain == c.Ratkaisu) {
      c.Väri = Madon_oikea_väri;
      ++Oikeita_tarkistuksessa;
      ++Ratkaistut_ruudut;
    } else if (!c.Kirjain.isEmpty() && c.Kirjain != QStringLiteral(" ")) {
      c.Väri = Madon_väärä_väri;
      ++väärin;
    }
    if (!c.Ratkaisu.isEmpty() && !c.Kirjain.isEmpty()) näkymä.Piirrä_ruutu(x, y);
  }
  Pulmatila::Käydyt_ruudut.Tyhjennä();
  Pystytila = 0;

  // On to the next cell that is not yet right, row by row, back to row 1
  // after the last; where it started when everything is right.
  const int x0 = Kohdistin_sarake, y0 = Kohdistin_rivi;
  int x = x0, y = y0;
  for (int n = 0; n < Ruutuja * Ruutuja; ++n) {
    // The starting cell is tested first, so a wrong or empty cell under the cursor keeps the
    // cursor where it is.
    if (On_kirjain(x, y) && Matoruudukko[x][y].Kirjain != Matoruudukko[x][y].Ratkaisu) break;
    if (On_kirjain(x + 1, y)) {
      ++x;
    } else {
      // A row ends at the first cell without a letter; the walk goes on at the start of the next
      // row and from the last row back to row 1.
      y = y >= Viimeinen_rivi ? 1 : y + 1;
      x = Rivin_alku(y);
    }
    if (x == x0 && y == y0) break;
  }
  if (x != x0 || y != y0) {
    näkymä.Poista_kohdistin(x0, y0);
    Kohdistin_sarake = static_cast<std::int16_t>(x);
    Kohdistin_rivi = static_cast<std::int16_t>(y);
  }
  näkymä.Piirrä_kohdistin();

  const bool ratkaistu = Ratkaistut_ruudut == Täytettävät_ruudut;
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  // Praise needs sounds on and all visited cells in one row; b also indexes the word list, hence
  // the bounds.
  if (yhteys.Äänitila() != 0 && yksi_rivi && b >= 1 && b < 26) {
    bool rivi_valmis = true;
    // The whole row must be right, including letters typed before earlier checks, not just the
    // cells visited now.
    for (int cx = 0; cx < Ruutuja; ++cx) {
      if (On_kirjain(cx, b) && Matoruudukko[cx][b].Kirjain != Matoruudukko[cx][b].Ratkaisu) rivi_valmis = false;
    }
    if (rivi_valmis) {
      näkymä.Palauteanimaatio(true);
      näkymä.Soita_ääni(Matoristikon_sanat[static_cast<std::size_t>(b)].Äänenumero, ratkaistu ? 0 : 1);
    }
  }
  if (väärin > 0) näkymä.Palauteanimaatio(false);
  const MatoristikkosanaTietue& avain = Matoristikon_sanat[static_cast<std::size_t>(Avainsanan_numero)];
  if (ratkaistu) {
    // The key word is played before the solved call, while the flag still blocks another check.
    näkymä.Soita_ääni(avain.Äänenumero, 0);
    näkymä.Pulma_ratkaistu();
  }
  // The key word typed right down its column is heard, solved or not.
  if (P0 == 1 && QString(Avainsana_kirjoitettuna).replace(u'_', u' ') == avain.Sana) näkymä.Soita_ääni(avain.Äänenumero, 0);
  Pulmatila::Sanaääni_soi = false;
}

// Clears this namespace's state only; the cursor and visited cells in Pulmatila are set anew by
// Muodosta_ruudukko.
void Nollaa() {
  Matoristikon_sanat.fill(MatoristikkosanaTietue{});
  for (auto& sarake : Matoruudukko) sarake.fill(MatoruutuTietue{});
  Matorivien_määrä = 0;
  Avainsanan_numero = 0;
  Avainsana_kirjoitettuna.clear();
  Pystytila = 0;
  Viimeinen_rivi = 0;
  Täytettävät_ruudut = Ratkaistut_ruudut = Oikeita_tarkistuksessa = 0;
}

}  // namespace MATO
