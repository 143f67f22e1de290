// The worm crossword's keys, pointer, clue clicks and the judging of the
// row words on platform::vk::Return.
#include "platform/forms/keycodes.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

namespace {


// The bounds are tested before the table is read, so the cursor moves can probe one step past the
// edge. Space and hyphen cells have a solution too and count as letters here.
bool On_kirjain(int x, int y) {
  return x >= 0 && x < MATO::Ruutuja && y >= 0 && y < MATO::Ruutuja && !MATO::Matoruudukko[x][y].Ratkaisu.isEmpty();
}
// The colour itself is the lock: a cell in the right-answer colour can be neither overwritten nor
// erased. There is no bounds test, so On_kirjain must have accepted the cell first.
bool Lukittu(int x, int y) { return MATO::Matoruudukko[x][y].Väri == MATO::Madon_oikea_väri; }
int Rivin_alku(int y) {
  for (int x = 0; x < MATO::Ruutuja; ++x)
    if (On_kirjain(x, y)) return x;
  return 0;
}
int Rivin_loppu(int y) {
  for (int x = MATO::Ruutuja - 1; x >= 0; --x)
    if (On_kirjain(x, y)) return x;
  return 0;
}
int Rivejä() { return std::max<int>(MATO::Viimeinen_rivi, 1); }
// Rows wrap around between 1 and the last: with eight rows, up from 1 gives 8 and down from 8
// gives 1.
int Edellinen_rivi(int y) { return y <= 1 ? Rivejä() : y - 1; }
int Seuraava_rivi(int y) { return y >= Rivejä() ? 1 : y + 1; }
int Avainsarake() { return MATO::Matoristikon_sanat[static_cast<std::size_t>(MATO::Avainsanan_numero)].Sarake; }

// To a row in the cursor's column, or the row's first letter.
void Riville(int y) {
  Kohdistin_rivi = static_cast<std::int16_t>(y);
  // The column is kept if the new row has a letter there, which is what lets the cursor run
  // straight down the key word.
  if (!On_kirjain(Kohdistin_sarake, y)) Kohdistin_sarake = static_cast<std::int16_t>(Rivin_alku(y));
}

void Vasemmalle() {
  if (On_kirjain(Kohdistin_sarake - 1, Kohdistin_rivi)) {
    --Kohdistin_sarake;
  } else {
    // The row must change first, because the end is then looked up on the new row.
    Kohdistin_rivi = static_cast<std::int16_t>(Edellinen_rivi(Kohdistin_rivi));
    Kohdistin_sarake = static_cast<std::int16_t>(Rivin_loppu(Kohdistin_rivi));
  }
}

void Oikealle() {
  if (On_kirjain(Kohdistin_sarake + 1, Kohdistin_rivi)) {
    ++Kohdistin_sarake;
  } else {
    Kohdistin_rivi = static_cast<std::int16_t>(Seuraava_rivi(Kohdistin_rivi));
    Kohdistin_sarake = static_cast<std::int16_t>(Rivin_alku(Kohdistin_rivi));
  }
}

void Tyhjennä_kohdistin() {
  const int x = Kohdistin_sarake, y = Kohdistin_rivi;
  if (On_kirjain(x, y) && !Lukittu(x, y)) {
    MATO::Matoruudukko[x][y].Kirjain = QStringLiteral(" ");
    MATO::Matoruudukko[x][y].Väri = MATO::Madon_kirjainväri;
  }
  // The typed key word is a copy gathered from the cells, so it is gathered anew when a cell in
  // its column may have changed.
  if (x == Avainsarake()) MATO::Kokoa_avainsana();
}

}  // namespace

// Every move follows one pattern: the old cell is redrawn plain, the cursor's row and column
// change, and the cursor is drawn at the new place. A new moving key must also be included in
// liike, or the old cursor stays on the screen.
void FMR::Form_KeyDown(int& KeyCode, int Shift) {
  if (!Pulmaikkunat::Auki({9}) || !Ruudukko_piirretty) return;
  if (Pulmaikkunat::Käsittele_ctrl_kirjain(KeyCode, Shift)) return;
  const bool liike = KeyCode == platform::vk::Back || KeyCode == platform::vk::Tab || (KeyCode >= platform::vk::End && KeyCode <= platform::vk::Down);
  if (liike) Poista_kohdistin(Kohdistin_sarake, Kohdistin_rivi);
  if (KeyCode == platform::vk::Delete) Tyhjennä_kohdistin();
  const bool pysty = MATO::Pystytila != 0;
  switch (KeyCode) {
    case platform::vk::Back:
      if (pysty) Riville(Edellinen_rivi(Kohdistin_rivi));
      else Vasemmalle();
      // Backspace steps back first and erases the cell it arrives at, not the one it left.
      Tyhjennä_kohdistin();
      break;
    case platform::vk::Down: Riville(Seuraava_rivi(Kohdistin_rivi)); break;
    case platform::vk::Up: Riville(Edellinen_rivi(Kohdistin_rivi)); break;
    // Left and right leave key word mode, while up and down keep it.
    case platform::vk::Left: MATO::Pystytila = 0; Vasemmalle(); break;
    case platform::vk::Right: MATO::Pystytila = 0; Oikealle(); break;
    case platform::vk::Home:
      // Runs to the top of the column in key word mode, else to the start of the row. On_kirjain
      // is false off the grid, which ends the loop at the edge.
      if (pysty) while (On_kirjain(Kohdistin_sarake, Kohdistin_rivi - 1)) --Kohdistin_rivi;
      else while (On_kirjain(Kohdistin_sarake - 1, Kohdistin_rivi)) --Kohdistin_sarake;
      break;
    case platform::vk::End:
      if (pysty) while (On_kirjain(Kohdistin_sarake, Kohdistin_rivi + 1)) ++Kohdistin_rivi;
      else while (On_kirjain(Kohdistin_sarake + 1, Kohdistin_rivi)) ++Kohdistin_sarake;
      break;
    case platform::vk::Tab: {
      // From the key word Tab starts at row 0, so it goes to row 1, while Shift+Tab gives -1 and
      // wraps to the last row.
      if (pysty) MATO::Pystytila = 0, Kohdistin_rivi = 0;
      const int y = Shift != 0 ? Kohdistin_rivi - 1 : Kohdistin_rivi + 1;
      Kohdistin_rivi = static_cast<std::int16_t>(y > Rivejä() ? 1 : y < 1 ? Rivejä() : y);
      Kohdistin_sarake = static_cast<std::int16_t>(Rivin_alku(Kohdistin_rivi));
      break;
    }
    default: break;
  }
  Piirrä_kohdistin();
  MODULE1::Käsittele_toimintonäppäin(*this, KeyCode);
}

void FMR::Form_KeyPress(int& KeyAscii) {
  if (!Pulmaikkunat::Auki({9}) || !Ruudukko_piirretty || KeyAscii == platform::vk::Tab) return;
  KeyAscii = Pulmaikkunat::Ota_erikoismerkki(KeyAscii);
  if (KeyAscii == platform::vk::Return) {
    // Enter judges only if a letter has been typed into an unlocked cell. The words are judged on
    // the letters as typed, before Tarkista_ruudut gets its turn.
    if (Pulmatila::Tarkistamatta) {
      Tarkista_sanat();
      MATO::Tarkista_ruudut(*this);
    }
    return;
  }
  // Backspace was already dealt with in Form_KeyDown. The range test keeps the code within one
  // byte for the conversion below.
  if (KeyAscii == platform::vk::Escape || KeyAscii == platform::vk::Back || KeyAscii <= 0 || KeyAscii > 255) return;
  const int x = Kohdistin_sarake, y = Kohdistin_rivi;
  if (!On_kirjain(x, y)) return;
  MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][y];
  if (KeyAscii != ' ' && !Lukittu(x, y)) Pulmatila::Tarkistamatta = true;
  // One character upper-cased alone: ß stays ß; a space cell keeps its space.
  QString kirjain(platform::cp1252ToChar(static_cast<std::uint8_t>(KeyAscii)).toUpper());
  if (c.Ratkaisu == QStringLiteral(" ")) kirjain = QStringLiteral(" ");
  // A locked cell keeps its letter, but the cursor still moves on below, so a word can be typed
  // straight across letters already solved.
  if (!Lukittu(x, y)) {
    Pulmatila::Lisää_käyty_ruutu();
    c.Väri = MATO::Madon_kirjainväri;
    c.Kirjain = kirjain;
  }
  Piirrä_ruutu(x, y);
  // Comes after the letter is stored, since the key word is gathered from the cells.
  if (MATO::Pystytila == 1 || x == Avainsarake()) MATO::Kokoa_avainsana();
  if (MATO::Pystytila == 1) Kohdistin_rivi = static_cast<std::int16_t>(Seuraava_rivi(y));
  else Oikealle();
  Piirrä_kohdistin();
}

void FMR::Pohja_MouseDown(int, int, float X, float Y) {
  if (!Ruudukko_piirretty) return;
  const double S = Pulmatila::Tekstin_korkeus;
  Pulmatila::Ruudun_koko = Pulmatila::Tekstin_korkeus;
  if (S <= 0 || X <= Madon_vasen || X >= Madon_vasen + 25 * S || Y <= Madon_ylä || Y >= Madon_ylä + 25 * S) return;
  // The distance in cells is rounded down and counted from 1: with the left edge at 1000 and S =
  // 500, X = 2300 gives 2.6 and so column 3.
  const int x = static_cast<int>(vb::Int((X - Madon_vasen) / S)) + 1;
  const int y = static_cast<int>(vb::Int((Y - Madon_ylä) / S)) + 1;
  if (!On_kirjain(x, y)) {
    Pulmatila::Ohi_ruudukon = true;
    return;
  }
  Pulmatila::Ohi_ruudukon = false;
  const QString& r = MATO::Matoruudukko[x][y].Ratkaisu;
  // Spaces and hyphens inside a word cannot be picked with the pointer; the cursor stays where it
  // was.
  if (r == QStringLiteral("-") || r == QStringLiteral(" ")) return;
  Poista_kohdistin(Kohdistin_sarake, Kohdistin_rivi);
  Kohdistin_sarake = static_cast<std::int16_t>(x);
  Kohdistin_rivi = static_cast<std::int16_t>(y);
  // A press outside the key column ends key word mode. One inside it keeps the current mode and
  // does not switch it on.
  if (x != Avainsarake()) MATO::Pystytila = 0;
  Piirrä_kohdistin();
}

void FMR::Pohja_DblClick() {
  if (Pulmatila::Ohi_ruudukon) return;
  // The first press of the double click has already moved the cursor, so its row names the word to
  // be spoken, even in the key column.
  SOUNDS::Soita_ääni(true, MATO::Matoristikon_sanat[static_cast<std::size_t>(std::clamp<int>(Kohdistin_rivi, 0, 25))].Äänenumero, 1);
}

void FMR::vaakavihjekuva_Click(int Index) {
  if (!Ruudukko_piirretty) return;
  // Index is the picture's slot; the Tag holds the entry, which for a row word is also its row.
  // Slot 6, for instance, holds entry 3.
  const int k = std::clamp(static_cast<int>(vb::Val(vaakavihjekuva(Index).Tag())), 0, 25);
  const MATO::MatoristikkosanaTietue& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(k)];
  SOUNDS::Soita_ääni(false, s.Äänenumero, 1);
  if (k == 0) {
    pystyvihjesana_Click();
    return;
  }
  MATO::Pystytila = 0;
  QString rivi;
  for (int x = 1; x <= 20; ++x) rivi += MATO::Matoruudukko[x][k].Kirjain;
  // A row that already reads right leaves the cursor where it is. Otherwise the loop below puts it
  // on the first cell that differs from the solution.
  if (rivi.trimmed() == s.Sana) return;
  Poista_kohdistin(Kohdistin_sarake, Kohdistin_rivi);
  for (int x = 0; x < MATO::Ruutuja; ++x) {
    const MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][k];
    if (c.Kirjain != c.Ratkaisu) {
      Kohdistin_sarake = static_cast<std::int16_t>(x);
      break;
    }
  }
  Kohdistin_rivi = static_cast<std::int16_t>(k);
  Piirrä_kohdistin();
}

void FMR::pystyvihjesana_Click() {
  if (!Ruudukko_piirretty) return;
  // Underscores in the typed key word count as spaces when it is compared with the solution.
  const QString kirjoitettu = QString(MATO::Avainsana_kirjoitettuna).replace(u'_', u' ');
  if (kirjoitettu == MATO::Matoristikon_sanat[static_cast<std::size_t>(MATO::Avainsanan_numero)].Sana) return;
  const int K = Avainsarake();
  if (K < 0 || K >= MATO::Ruutuja) return;
  // No differing cell (nothing typed yet in a column given whole): the
  // cursor stays where it is.
  for (int y = 0; y < MATO::Ruutuja; ++y) {
    const MATO::MatoruutuTietue& c = MATO::Matoruudukko[K][y];
    if (c.Kirjain == c.Ratkaisu) continue;
    Poista_kohdistin(Kohdistin_sarake, Kohdistin_rivi);
    MATO::Pystytila = 1;
    Kohdistin_sarake = static_cast<std::int16_t>(K);
    Kohdistin_rivi = static_cast<std::int16_t>(y);
    Piirrä_kohdistin();
    return;
  }
}

void FMR::Tarkista_sanat() {
  const int L = std::max(MATO::Matorivien_määrä - 1, 0);
  // Letters are gathered by the word number stored in each cell, so a cell shared with the key
  // word counts only for the number it holds.
  std::vector<QString> teksti(26);
  for (int y = 0; y <= 24; ++y) {
    for (int x = 0; x <= 24; ++x) {
      const MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][y];
      if (c.Sananumero >= 0 && c.Sananumero < 26) teksti[static_cast<std::size_t>(c.Sananumero)] += c.Kirjain;
    }
  }
  const auto& h = GLOBAL::Harjoitustila;
  auto& päivitetty = Pulmatila::Sanatila_päivitetty;
  // Sized so that a row's number indexes directly. Growing keeps the marks already set, so an
  // earlier recording is not repeated.
  if (päivitetty.size() < static_cast<std::size_t>(L) + 1) päivitetty.resize(static_cast<std::size_t>(L) + 1, 0);
  if (Kirjattu_oikein.size() < static_cast<std::size_t>(L) + 1) Kirjattu_oikein.resize(static_cast<std::size_t>(L) + 1, 0);
  for (int i = 1; i <= L && i < 26; ++i) {
    const MATO::MatoristikkosanaTietue& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(i)];
    const QString& t = teksti[static_cast<std::size_t>(i)];
    // A cell with an empty letter makes the text shorter than the word, so a six-letter row with
    // one such cell gives five and is passed over without cost.
    if (s.Sana.isEmpty() || s.Sana.size() != t.size()) continue;
    const bool oikein = s.Sana.trimmed().toLower() == t.trimmed().toLower();
    // The word's own state follows its first judging only; correcting the row later does not
    // change it.
    if (!päivitetty[static_cast<std::size_t>(i)]) {
      MODULE1::Päivitä_sanan_tila(s.Sanaindeksi, oikein ? -1 : 0);
      päivitetty[static_cast<std::size_t>(i)] = -1;
    }
    if (oikein) {
      if (!Kirjattu_oikein[static_cast<std::size_t>(i)]) {
        MODULE1::Kirjaa_vastaus(s.Sanaindeksi, vb::CInt(h.Tehtäväpisteet), -1);
        Kirjattu_oikein[static_cast<std::size_t>(i)] = -1;
      }
    } else {
      // No mark guards this branch, so a row still wrong costs again at the next judging. With
      // 1250 points an item and a deduction of 0.5 that is -625 each time.
      MODULE1::Kirjaa_vastaus(s.Sanaindeksi, vb::CInt(-(h.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    }
  }
  Kirjaa_avainsana();
}

// The key word is an item of its own (its points are counted in the item
// count, its help costs), but no row judges it: it is recorded right once,
// when its column reads as the word. A wrong key letter has already cost
// as a wrong letter of its row, so a wrong column costs nothing more.
void FMR::Kirjaa_avainsana() {
  const auto& avain = MATO::Matoristikon_sanat[static_cast<std::size_t>(MATO::Avainsanan_numero)];
  // Slot 0 is the key word's mark; the row loop starts at 1 and leaves it alone.
  if (avain.Sana.isEmpty() || Kirjattu_oikein.empty() || Kirjattu_oikein[0]) return;
  QString teksti;
  for (int p = 0; p < avain.Sana.size(); ++p) {
    // The word runs downwards from its first row: with Rivi = 1 the letter at p = 3 is in row 4. A
    // place off the grid ends the check with nothing recorded.
    const int y = avain.Rivi + p;
    if (avain.Sarake < 0 || avain.Sarake >= MATO::Ruutuja || y < 0 || y >= MATO::Ruutuja) return;
    teksti += MATO::Matoruudukko[avain.Sarake][y].Kirjain;
  }
  // The untrimmed lengths are compared first, so a column with an empty cell is not taken as
  // complete. Upper and lower case count as the same.
  if (teksti.size() != avain.Sana.size() || teksti.trimmed().toLower() != avain.Sana.trimmed().toLower()) return;
  MODULE1::Kirjaa_vastaus(avain.Sanaindeksi, vb::CInt(GLOBAL::Harjoitustila.Tehtäväpisteet), -1);
  Kirjattu_oikein[0] = -1;
}
