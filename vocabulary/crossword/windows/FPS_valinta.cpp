// The word search's pointer and keys: the cursor and the selection's two
// ends, which the PIILO model checks.
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"

#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <optional>

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

namespace {

using Sanapiilon_ruudukko::Sarakkeet;
using Sanapiilon_ruudukko::Rivit;

struct Askel {
  int dx, dy;
  bool rivi_ensin;  // a wrap of the row carries into the column
};

// The sixteen navigation keys; diagonal keys keep the column when the row
// wraps.
std::optional<Askel> Näppäimen_askel(int KeyCode) {
  // Each case pairs a navigation key with the numeric pad digit in the same place, such as 40
  // (Down) with 98 (pad 2). Pad 5 (101) has no direction and gives no step.
  switch (KeyCode) {
    case 40: case 98: return Askel{0, 1, true};
    case 38: case 104: return Askel{0, -1, true};
    case 39: case 102: return Askel{1, 0, false};
    case 37: case 100: return Askel{-1, 0, false};
    case 36: case 103: return Askel{-1, -1, false};
    case 35: case 97: return Askel{-1, 1, false};
    case 33: case 105: return Askel{1, -1, false};
    case 34: case 99: return Askel{1, 1, false};
    default: return std::nullopt;
  }
}

// Moves the given coordinates one cell and carries a straight step over the edge into the other
// axis. Right from (15, 3) makes x 16, which becomes 0 with y 4; Left from (0, 0) gives (15, 7).
void Astu(std::int16_t& x, std::int16_t& y, const Askel& a) {
  if (a.dx == 0) {
    // Down and up run through the columns.
    y = static_cast<std::int16_t>(y + a.dy);
    if (y > Rivit - 1) y = 0, x = static_cast<std::int16_t>(x + 1);
    if (y < 0) y = Rivit - 1, x = static_cast<std::int16_t>(x - 1);
    if (x > Sarakkeet - 1) x = 0;
    if (x < 0) x = Sarakkeet - 1;
    return;
  }
  if (a.dy == 0) {
    x = static_cast<std::int16_t>(x + a.dx);
    if (x > Sarakkeet - 1) x = 0, y = static_cast<std::int16_t>(y + 1);
    if (x < 0) x = Sarakkeet - 1, y = static_cast<std::int16_t>(y - 1);
    if (y > Rivit - 1) y = 0;
    if (y < 0) y = Rivit - 1;
    return;
  }
  y = static_cast<std::int16_t>(y + a.dy);
  bool rivi_kiersi = false;
  if (y > Rivit - 1) y = 0, rivi_kiersi = true;
  if (y < 0) y = Rivit - 1, rivi_kiersi = true;
  // A wrapped diagonal stops here, so Home from (3, 0) gives (3, 7). A diagonal thus shifts seven
  // columns for each pass over the eight rows, and as 7 and 16 share no factor it reaches all 128
  // cells before repeating.
  if (rivi_kiersi) return;
  x = static_cast<std::int16_t>(x + a.dx);
  if (x > Sarakkeet - 1) x = 0;
  if (x < 0) x = Sarakkeet - 1;
}

}  // namespace

// Gives the zero-based number of the highest unfound word through the cell, or -1 for a filler
// cell, a cleared cell or one whose words are all found. Sanat holds bit k for word k: 5 means
// words 2 and 0, so word 2 is tried first, then word 0.
std::int16_t FPS::Ylin_löytämätön(int sarake, int rivi) const {
  const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(sarake, rivi);
  if (c.Sanat == Täyteruutu || c.Sanat <= 0) return -1;
  std::int32_t jäljellä = c.Sanat;
  for (int k = 15; k >= 0; --k) {
    const std::int32_t bitti = std::int32_t{1} << k;
    // With the higher bits already subtracted, the rest reaches this bit's value exactly when the
    // bit is set.
    if (jäljellä < bitti) continue;
    jäljellä -= bitti;
    if (!PIILO::Löydetyt_sanat[static_cast<std::size_t>(k)]) return static_cast<std::int16_t>(k);
  }
  return -1;
}

// Needs a started selection, since -1 would decode to row -1. The drawing works on the cursor
// cell, so the cursor visits the start (1503 is column 15, row 3) and then returns; the caller
// redraws the cursor's highlight.
void FPS::Pudota_alku() {
  const std::int16_t x = Kohdistin_sarake, y = Kohdistin_rivi;
  Kohdistin_sarake = static_cast<std::int16_t>(PIILO::Valinnan_alku / 100);
  Kohdistin_rivi = static_cast<std::int16_t>(PIILO::Valinnan_alku % 100);
  Piirrä_kohdistinruutu(false, PIILO::Piilon_kirjainväri);
  PIILO::Valinnan_alku = -1;
  Kohdistin_sarake = x;
  Kohdistin_rivi = y;
}

// The cursor must already stand on the end cell, because the end code is taken from it.
void FPS::Sulje_valinta() {
  PIILO::Valinnan_loppu = static_cast<std::int16_t>(Kohdistin_sarake * 100 + Kohdistin_rivi);
  LK_koti_lause.setTag(QStringLiteral("0"));
  PIILO::Tarkista_valinta(*this);
}

void FPS::box_MouseDown(int Button, int, float X, float Y) {
  if (!Ruudukko_piirretty || Pulmatila::Ruudun_koko <= 0) return;
  // The clamp keeps a press on the outer edge inside the grid: X equal to 16 cell widths gives 16,
  // which becomes column 15.
  const int x = std::clamp(static_cast<int>(vb::Int(X / Pulmatila::Ruudun_koko)), 0, Sarakkeet - 1);
  const int y = std::clamp(static_cast<int>(vb::Int(Y / Pulmatila::Ruudun_koko)), 0, Rivit - 1);
  const std::int16_t koodi = static_cast<std::int16_t>(x * 100 + y);
  const bool pudotettu = Button == 2 && PIILO::Valinnan_alku >= 0;
  if (pudotettu) {
    Pudota_alku();
    // The dropped start may be the cursor's own cell, which has just been drawn without its
    // highlight.
    Piirrä_kohdistinruutu(true, PIILO::Piilon_kirjainväri);
  }
  // The current word follows the pressed cell, whatever the button.
  const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
  if (c.Sanat != Täyteruutu) {
    const std::int16_t k = Ylin_löytämätön(x, y);
    if (k >= 0) PIILO::Nykyinen_piilosana = static_cast<std::int16_t>(k + 1);
  }
  if (pudotettu || koodi == PIILO::Valinnan_alku || Button != 1 || Kaikki_löydetty()) return;
  // The cell being left loses the cursor fill before the cursor moves; if it is the start, its
  // letter keeps the start colour.
  if (Kohdistinruutu().Sanat != 0) {
    const bool alku = PIILO::Valinnan_alku == Kohdistin_sarake * 100 + Kohdistin_rivi;
    Piirrä_kohdistinruutu(false, alku ? PIILO::Piilon_alkuväri : PIILO::Piilon_kirjainväri);
  }
  Kohdistin_sarake = static_cast<std::int16_t>(x);
  Kohdistin_rivi = static_cast<std::int16_t>(y);
  // The cursor may rest on a cleared cell, but no selection starts or ends there.
  if (c.Sanat == 0) return;
  // A press on a word's first letter always starts anew.
  if (PIILO::Valinnan_alku >= 0 && c.Alkavat != 0) Pudota_alku();
  // Also reached when the line above has just dropped the old start, so one press moves the start
  // from one word to another.
  if (PIILO::Valinnan_alku < 0) {
    PIILO::Valinnan_alku = koodi;
    Piirrä_kohdistinruutu(true, PIILO::Piilon_alkuväri);
    return;
  }
  Piirrä_kohdistinruutu(true, PIILO::Piilon_kirjainväri);
  Sulje_valinta();
}

void FPS::box_DblClick() {
  if (Ruudukko_piirretty) OL_Lausu_MouseUp(1, 0, 1.0f, 1.0f);
}

void FPS::Form_KeyDown(int& KeyCode, int) {
  if (!Pulmaikkunat::Auki({5, 6})) return;
  MODULE1::Käsittele_toimintonäppäin(*this, KeyCode);
  // Checked again because the function key may have closed the exercise.
  if (!Pulmaikkunat::Auki({5, 6})) return;
  if (Kaikki_löydetty()) Näppäimistövalinta = false;
  if (!Näppäimistövalinta) return;
  const auto askel = Näppäimen_askel(KeyCode);
  const bool alussa = PIILO::Valinnan_alku == Kohdistin_sarake * 100 + Kohdistin_rivi;
  if (alussa) {
    Piirrä_kohdistinruutu(false, PIILO::Piilon_alkuväri);
  } else if (askel && Kohdistinruutu().Sanat != 0) {
    Piirrä_kohdistinruutu(false, PIILO::Piilon_kirjainväri);
  }
  // A full round is 128 steps, so the limit of two rounds would leave the cursor where it began if
  // no cell qualified.
  if (askel) {
    // Cleared cells are stepped over; some word is unfound, so the walk ends.
    for (int i = 0; i < Sarakkeet * Rivit * 2; ++i) {
      Astu(Kohdistin_sarake, Kohdistin_rivi, *askel);
      if (Kohdistinruutu().Sanat > 0) break;
    }
  }
  // Runs for keys without a step too, which puts back the highlight that the start cell lost
  // above. The start is compared again because the cursor may have moved.
  if (Kohdistinruutu().Sanat != 0) {
    const bool alku = PIILO::Valinnan_alku == Kohdistin_sarake * 100 + Kohdistin_rivi;
    Piirrä_kohdistinruutu(true, alku ? PIILO::Piilon_alkuväri : PIILO::Piilon_kirjainväri);
  }
}

void FPS::Form_KeyPress(int& KeyAscii) {
  if (!Pulmaikkunat::Auki({5, 6})) return;
  const std::int16_t koodi = static_cast<std::int16_t>(Kohdistin_sarake * 100 + Kohdistin_rivi);
  if (KeyAscii == 13) {
    if (!Näppäimistövalinta || Kohdistinruutu().Sanat == 0) return;
    // Enter on another first letter begins a new selection, as a press does. The start itself is
    // excluded, so a second Enter on it changes nothing.
    if (PIILO::Valinnan_alku >= 0 && Kohdistinruutu().Alkavat != 0 && PIILO::Valinnan_alku != koodi) Pudota_alku();
    if (PIILO::Valinnan_alku < 0) {
      PIILO::Valinnan_alku = koodi;
      Piirrä_kohdistinruutu(true, PIILO::Piilon_alkuväri);
    } else if (PIILO::Valinnan_alku != koodi) {
      Sulje_valinta();
    }
    return;
  }
  if (KeyAscii == 27 && PIILO::Valinnan_alku >= 0) {
    Pudota_alku();
    Piirrä_kohdistinruutu(true, PIILO::Piilon_kirjainväri);
  }
}
