// The big crossword's keys, pointer and the judging of words on platform::vk::Return.
#include "platform/forms/keycodes.h"
#include "vocabulary/crossword/GEN_IR.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

// The bounds are tested before the array is read, so callers may ask about a neighbour at -1 or
// past the last column or row.
bool FIR::On_kirjain(int x, int y) const {
  return x >= 0 && x < ISO::Sarakkeita && y >= 0 && y < ISO::Rivejä && !ISO::Ristikkoruudukko[x][y].Ratkaisu.isEmpty();
}

// A cell is locked exactly while it has the colour of a right letter, so recolouring a cell also
// unlocks it. The indices are not checked here; callers make sure of the cell first.
bool FIR::Lukittu(int x, int y) const { return ISO::Ristikkoruudukko[x][y].Väri == ISO::Ristikon_oikea_väri; }

void FIR::Tyhjennä_ruutu(int x, int y) {
  if (!On_kirjain(x, y) || Lukittu(x, y)) return;
  RuutuTietue& c = ISO::Ristikkoruudukko[x][y];
  // A cleared cell holds a space, not an empty string. It therefore still counts towards the
  // length of the word that Tarkista_sanat puts together. Nothing is drawn here; the caller
  // repaints.
  c.Näkyvä = QStringLiteral(" ");
  c.Väri = ISO::Ristikon_kirjainväri;
}

void FIR::Siirry_sanan_päähän(bool loppuun) {
  const std::int16_t w = Nykyinen();
  if (w == Ei_sanaa) return;
  ISO::Piirrä_heti = false;
  Poista_kohdistin();
  const RistikkosanaTietue& s = ISO::Ristikkosanat[static_cast<std::size_t>(w)];
  // The offset of the last letter is the length less one: a five-letter across word at Sarake 3
  // starts in column 2 and ends in column 2 + 4 = 6.
  const int pituus = loppuun ? static_cast<int>(s.Sana.size()) - 1 : 0;
  Kohdistin_sarake = static_cast<std::int16_t>(s.Sarake - 1 + (ISO::Kirjoitussuunta == 1 ? pituus : 0));
  Kohdistin_rivi = static_cast<std::int16_t>(s.Rivi - 1 + (ISO::Kirjoitussuunta == 1 ? 0 : pituus));
  Piirrä_kohdistin();
  ISO::Piirrä_heti = true;
}

void FIR::Siirry_sarkaimella(std::int16_t suunta) {
  ISO::Piirrä_heti = false;
  Poista_kohdistin();
  ISO::Siirry_sanaan(suunta, *this);
  // After the first step, words whose cells are all locked are passed over. With every letter
  // right no open word is left to find, so the loop does not start; the limit of 101 steps ends it
  // in any other case where none turns up.
  for (int k = 0; k < 101 && ISO::Oikeita_kirjaimia != ISO::Kirjaimia_yhteensä; ++k) {
    bool avoin = false;
    for (const auto& [x, y] : ISO::Sanan_ruudut(Nykyinen())) avoin = avoin || !Lukittu(x, y);
    if (avoin) break;
    ISO::Siirry_sanaan(suunta, *this);
  }
  ISO::Piirrä_heti = true;
  Näytä_nykyinen_sana();
  Piirrä_kohdistin();
}

void FIR::Form_KeyDown(int& KeyCode, int Shift) {
  if (!Pulmaikkunat::Auki({7, 8})) return;
  if (Pulmaikkunat::Käsittele_ctrl_kirjain(KeyCode, Shift)) return;
  const bool liike = KeyCode == platform::vk::Back || (KeyCode >= platform::vk::Left && KeyCode <= platform::vk::Down) || KeyCode == platform::vk::Delete;
  // The cursor is wiped while it still stands on the old cell; once the position has changed, that
  // cell could no longer be found to repaint.
  if (liike) Poista_kohdistin();
  const std::int16_t suunta0 = ISO::Kirjoitussuunta;
  // The moves below test against the position at the key press, not the one being changed.
  const int x = Kohdistin_sarake, y = Kohdistin_rivi;
  if (KeyCode == platform::vk::Delete) Tyhjennä_ruutu(x, y);
  if (KeyCode == platform::vk::Back) {
    // Back first; the cell it lands on is cleared, never the one left.
    if (ISO::Kirjoitussuunta == 0 && y > 0 && On_kirjain(x, y - 1)) {
      --Kohdistin_rivi;
      Tyhjennä_ruutu(x, y - 1);
    } else if (ISO::Kirjoitussuunta == 1 && x > 0 && On_kirjain(x - 1, y)) {
      --Kohdistin_sarake;
      Tyhjennä_ruutu(x - 1, y);
    }
  }
  if (Shift != 2) {
    // An arrow turns the writing direction only when the neighbour is a letter cell; at the edge
    // of a word both cursor and direction stay as they were.
    if (KeyCode == platform::vk::Down && y < 12 && On_kirjain(x, y + 1)) ++Kohdistin_rivi, ISO::Kirjoitussuunta = 0;
    if (KeyCode == platform::vk::Up && y > 0 && On_kirjain(x, y - 1)) --Kohdistin_rivi, ISO::Kirjoitussuunta = 0;
    if (KeyCode == platform::vk::Left && x > 0 && On_kirjain(x - 1, y)) --Kohdistin_sarake, ISO::Kirjoitussuunta = 1;
    if (KeyCode == platform::vk::Right && x < 25 && On_kirjain(x + 1, y)) ++Kohdistin_sarake, ISO::Kirjoitussuunta = 1;
  } else if (KeyCode >= platform::vk::Left && KeyCode <= platform::vk::Down) {
    // Ctrl jumps over empty cells to the nearest letter cell that way.
    const int dx = KeyCode == platform::vk::Left ? -1 : KeyCode == platform::vk::Right ? 1 : 0;
    const int dy = KeyCode == platform::vk::Up ? -1 : KeyCode == platform::vk::Down ? 1 : 0;
    const bool voi = (dx < 0 && x > 0) || (dx > 0 && x < 25) || (dy < 0 && y > 0) || (dy > 0 && y < 12);
    // With the cursor in column 4 and the next letter cell in column 7, Ctrl+Right passes 5 and 6
    // and stops at i = 3. If there is no letter cell that way, the search runs off the grid and
    // the cursor stays.
    for (int i = 1; voi; ++i) {
      const int nx = x + dx * i, ny = y + dy * i;
      if (nx < 0 || nx > 26 || ny < 0 || ny > 13) break;
      if (On_kirjain(nx, ny)) {
        Kohdistin_sarake = static_cast<std::int16_t>(nx);
        Kohdistin_rivi = static_cast<std::int16_t>(ny);
        Valitse_suunta();
        break;
      }
    }
  }
  // The word is redrawn before the cursor, as its highlight would otherwise cover it.
  if (ISO::Kirjoitussuunta != suunta0) Näytä_nykyinen_sana();
  if (liike) Piirrä_kohdistin();
  if (KeyCode == platform::vk::Home) Siirry_sanan_päähän(false);
  if (KeyCode == platform::vk::End) Siirry_sanan_päähän(true);
  MODULE1::Käsittele_toimintonäppäin(*this, KeyCode);
  // The open flags are read again because the function key handling just before may have closed
  // the puzzle.
  if (KeyCode == platform::vk::Tab && Pulmaikkunat::Auki({7, 8})) Siirry_sarkaimella(Shift == 1 ? -1 : 1);
}

void FIR::Form_KeyPress(int& KeyAscii) {
  if (!Pulmaikkunat::Auki({7, 8}) || KeyAscii == platform::vk::Tab) return;
  KeyAscii = Pulmaikkunat::Ota_erikoismerkki(KeyAscii);
  if (KeyAscii == platform::vk::Return) {
    if (Pulmatila::Tarkistamatta) {
      // The answers are recorded before the grid check, which is given this window and can start
      // the ending when the puzzle is solved.
      Tarkista_sanat();
      ISO::Tarkista_ristikko(*this);
    }
    return;
  }
  if (KeyAscii == platform::vk::Escape || KeyAscii == platform::vk::Back || KeyAscii <= 0 || KeyAscii > 255) return;
  const int x = Kohdistin_sarake, y = Kohdistin_rivi;
  if (!On_kirjain(x, y)) return;
  RuutuTietue& c = ISO::Ristikkoruudukko[x][y];
  // One character upper-cased alone: ß stays ß.
  const QString merkki(platform::cp1252ToChar(static_cast<std::uint8_t>(KeyAscii)).toUpper());
  // A space is written into the cell but does not by itself make Enter run a check.
  if (KeyAscii != ' ' && !Lukittu(x, y)) Pulmatila::Tarkistamatta = true;
  if (!Lukittu(x, y)) {
    Pulmatila::Lisää_käyty_ruutu();
    c.Väri = ISO::Ristikon_kirjainväri;
    c.Näkyvä = merkki;
  }
  Piirrä_ruutu(x, y, ISO::Ristikon_ruutuväri, false);
  Poista_kohdistin();
  // The cursor moves on even when the cell was locked and the key changed nothing, so a word can
  // be typed straight through its given letters. At the last cell of the word it stays put.
  if (ISO::Kirjoitussuunta == 1 && x < 25 && On_kirjain(x + 1, y)) ++Kohdistin_sarake;
  if (ISO::Kirjoitussuunta == 0 && y < 12 && On_kirjain(x, y + 1)) ++Kohdistin_rivi;
  Piirrä_kohdistin();
}

void FIR::Pohja_MouseDown(int, int, float X, float Y) {
  const double s = Pulmatila::Ruudun_koko;
  if (s <= 0 || X <= ISO::Ristikon_vasen || Y <= ISO::Ristikon_ylä) return;
  // Distance from the grid's edge divided by the cell size, rounded down: with a left edge of 100
  // and cells of 400, X = 1350 gives 3.125, so column 3.
  const int x = static_cast<int>(vb::Int((X - ISO::Ristikon_vasen) / s));
  const int y = static_cast<int>(vb::Int((Y - ISO::Ristikon_ylä) / s));
  if (x >= 26 || y >= 13) return;
  // Marked as a miss first and unmarked at the end, so a press on an empty cell leaves the flag
  // set. Pohja_DblClick reads it, and such a double click speaks nothing.
  Pulmatila::Ohi_ruudukon = true;
  if (!On_kirjain(x, y)) return;
  Poista_kohdistin();
  Kohdistin_sarake = static_cast<std::int16_t>(x);
  Kohdistin_rivi = static_cast<std::int16_t>(y);
  Valitse_suunta();
  Näytä_nykyinen_sana();
  Piirrä_kohdistin();
  Pulmatila::Ohi_ruudukon = false;
}

void FIR::Pohja_DblClick() {
  if (!Pulmatila::Ohi_ruudukon) OL_Lausu_MouseUp(1, 0, 1.0f, 1.0f);
}

void FIR::Valitse_suunta() {
  const RuutuTietue& c = ISO::Ristikkoruudukko[Kohdistin_sarake][Kohdistin_rivi];
  if (c.Vaakasana == Ei_sanaa) {
    ISO::Kirjoitussuunta = 0;
  } else if (c.Pystysana == Ei_sanaa) {
    ISO::Kirjoitussuunta = 1;
  } else {
    // A crossing writes across unless it starts the down word.
    const RistikkosanaTietue& d = ISO::Ristikkosanat[static_cast<std::size_t>(c.Pystysana)];
    // For a down word at Sarake 5, Rivi 3, a crossing at (4, 2) is its first cell and writes down;
    // a crossing at (4, 3) is inside it and writes across.
    ISO::Kirjoitussuunta = Kohdistin_sarake == d.Sarake - 1 && Kohdistin_rivi == d.Rivi - 1 ? 0 : 1;
  }
  Näytä_nykyinen_sana();
}

void FIR::Tarkista_sanat() {
  const std::size_t n = GEN_IR::Sijoitetut_sanat.size();
  std::vector<QString> T(n);
  // Scanning row by row adds letters left to right for across words and top to bottom for down
  // words, so each text comes out in reading order. A crossing cell gives its letter to both
  // words, and an untouched cell adds nothing, leaving the text too short.
  for (int y = 0; y <= 12; ++y) {
    for (int x = 0; x <= 25; ++x) {
      const RuutuTietue& c = ISO::Ristikkoruudukko[x][y];
      if (c.Vaakasana != Ei_sanaa && static_cast<std::size_t>(c.Vaakasana) < n) T[c.Vaakasana] += c.Näkyvä;
      if (c.Pystysana != Ei_sanaa && static_cast<std::size_t>(c.Pystysana) < n) T[c.Pystysana] += c.Näkyvä;
    }
  }
  const auto& h = GLOBAL::Harjoitustila;
  if (Pulmatila::Sanatila_päivitetty.size() < n) Pulmatila::Sanatila_päivitetty.resize(n, 0);
  if (Kirjattu_oikein.size() < n) Kirjattu_oikein.resize(n, 0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const RistikkosanaTietue& s = ISO::Ristikkosanat[i];
    // A word with a cell never typed into is not judged.
    if (s.Sana.isEmpty() || s.Sana.size() != T[i].size()) continue;
    // Typed letters are stored in upper case, so the comparison ignores case.
    const bool oikein = s.Sana.trimmed().toLower() == T[i].trimmed().toLower();
    // Only the first judgement of a word sets its status; a later correction leaves that status
    // alone.
    if (!Pulmatila::Sanatila_päivitetty[i]) {
      MODULE1::Päivitä_sanan_tila(s.Lähdeindeksi, oikein ? -1 : 0);
      Pulmatila::Sanatila_päivitetty[i] = -1;
    }
    if (oikein) {
      // A right word earns its points once, however often Enter is pressed later.
      if (!Kirjattu_oikein[i]) {
        MODULE1::Kirjaa_vastaus(s.Lähdeindeksi, vb::CInt(h.Tehtäväpisteet), -1);
        Kirjattu_oikein[i] = -1;
      }
    } else {
      // Every complete wrong word is charged at each check, even if the new letters went into
      // another word. With 10 words and a factor of 0.5, that is 1000 * 0.5 = 500 points off each
      // time.
      MODULE1::Kirjaa_vastaus(s.Lähdeindeksi, vb::CInt(-(h.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    }
  }
}
