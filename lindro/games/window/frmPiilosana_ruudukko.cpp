// The word-search window's grid and hint list: painting the cells and the
// cursor, the hint stripes, presses on the grid, the keyboard cursor, hover
// texts and what the check asks of the window.
#include "lindro/games/window/frmPiilosana.h"
#include "lindro/games/window/Paikan_mittari.h"

#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/games/Piilosanan_kohdistin.h"
#include "platform/forms/keycodes.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace lindro {

namespace ps = mPiilosana;
namespace vb = platform::vb;

namespace {

// Draws the grid and turns presses and keys into selections. The painting helpers work on the cell
// under the shared cursor, so code that must paint another cell moves the cursor there and puts it
// back. Mouse and keyboard meet in Valitse_ruutu, which stores a start cell and then an end cell
// and hands both to mPiilosana's check; the check answers through the overrides at the end. A cell
// whose word bits are 0 counts as revealed, and the cursor painting and the selection pass it by.
constexpr int Vasen = 1, Oikea = 2;
constexpr std::int32_t Raita1 = 0xFFFFC0, Raita2 = 0xFFFF80;

// The codes run clockwise from the keypad's upper right: 9 gives 1, 6 gives 2, 3 gives 3, and so
// on round to 8, which gives 8. The arrows and the Home, End and page keys share the code of their
// keypad digit. 0 means the key moves nothing.
std::int16_t Näppäimen_suunta(int näppäin) {
  namespace vk = platform::vk;
  switch (näppäin) {
    case vk::Down: case vk::Numpad0 + 2: return 4;
    case vk::Up: case vk::Numpad0 + 8: return 8;
    case vk::Left: case vk::Numpad0 + 4: return 6;
    case vk::Right: case vk::Numpad0 + 6: return 2;
    case vk::Home: case vk::Numpad0 + 7: return 7;
    case vk::End: case vk::Numpad0 + 1: return 5;
    case vk::Prior: case vk::Numpad0 + 9: return 1;
    case vk::Next: case vk::Numpad0 + 3: return 3;
    default: return 0;
  }
}

// Packs a cell into one number: column 3, row 7 becomes 307. This holds while rows stay below 100,
// and Piiloruudun_koordinaatit has to unpack it the same way.
std::int16_t Ruutukoodi(int sarake, int rivi) { return static_cast<std::int16_t>(sarake * 100 + rivi); }

}  // namespace

// --- Painting ------------------------------------------------------------------

bool frmPiilosana::Paljastettu(int sarake, int rivi) const {
  // A position outside the grid counts as revealed, and testing that first keeps Ruutu from being
  // asked for a cell that does not exist.
  return !ps::Ruudukko.Sisällä(sarake, rivi) || ps::Ruudukko.Ruutu(sarake, rivi).Sanat == 0;
}

bool frmPiilosana::Kohdistin_alussa() const {
  return ps::Alkuruutu != -1 && ps::Alkuruutu == Ruutukoodi(ps::Kohdistin_sarake, ps::Kohdistin_rivi);
}

void frmPiilosana::Tulosta_kirjain(int sarake, int rivi) {
  const QString kirjain = ps::Ruudukko.Ruutu(sarake, rivi).Kirjain;
  // Centres the letter across the cell: with cells of 480 and a letter 200 wide, column 3 starts
  // at 1440 and the letter at 1580. No vertical centring is needed because the cell is as high as
  // a line of text. The caller sets the colour.
  box.setCurrentX(sarake * Ruudun_koko + (Ruudun_koko - box.TextWidth(kirjain)) / 2);
  box.setCurrentY(rivi * Ruudun_koko);
  box.Print(kirjain);
}

void frmPiilosana::Piirrä_ruudukko() {
  box.setFillColor(ps::Taustaväri);
  box.setForeColor(ps::Kirjainväri);
  for (int y = 0; y < ps::Ruudukko.Korkeus(); ++y)
    for (int x = 0; x < ps::Ruudukko.Leveys(); ++x) {
      if (ps::Ruudukko.Ruutu(x, y).Sanat <= 0) continue;
      const bool alku = ps::Alkuruutu != -1 && ps::Alkuruutu == Ruutukoodi(x, y);
      // The start cell borrows its own colour for one letter; it is set back at once so that the
      // following letters are not tinted.
      if (alku) box.setForeColor(ps::Alkuväri);
      Tulosta_kirjain(x, y);
      if (alku) box.setForeColor(ps::Kirjainväri);
    }
}

// Fills the whole cell and prints the letter again, which also wipes the previous highlight.
// Revealed cells are left untouched, so the picture piece there is not painted over.
void frmPiilosana::Maalaa_kohdistin(std::int32_t väri, bool korostettu) {
  const int x = ps::Kohdistin_sarake, y = ps::Kohdistin_rivi;
  if (Paljastettu(x, y)) return;
  const std::int32_t täyttö = korostettu ? ps::Kohdistinväri : ps::Taustaväri;
  box.setFillColor(täyttö);
  box.setForeColor(väri);
  // The square's outline in the fill colour: the cell shows no frame.
  box.Line(x * Ruudun_koko, y * Ruudun_koko, (x + 1) * Ruudun_koko, (y + 1) * Ruudun_koko, täyttö, 1);
  Tulosta_kirjain(x, y);
}

void frmPiilosana::Piirrä_alkuvärillä() {
  Maalaa_kohdistin(Kohdistin_alussa() ? ps::Alkuväri : ps::Kirjainväri, true);
}

void frmPiilosana::box_Paint() {
  Piirrä_ruudukko();
  // The cursor goes on top of the finished grid, and is left out once the keyboard has been
  // switched off.
  if (!Paljastettu(ps::Kohdistin_sarake, ps::Kohdistin_rivi) && Näppäimistö_käytössä) Piirrä_alkuvärillä();
  Ruudukko_piirretty = true;
}

// Needs a stored start. The cursor is lent to the start cell so that Maalaa_kohdistin paints it
// plain, then returned. If the cursor stood on the start, its highlight is gone too, and the
// caller must paint it again.
void frmPiilosana::Poista_alku() {
  const std::int16_t x = ps::Kohdistin_sarake, y = ps::Kohdistin_rivi;
  const auto [ax, ay] = Piiloruudun_koordinaatit(ps::Alkuruutu);
  ps::Kohdistin_sarake = static_cast<std::int16_t>(ax);
  ps::Kohdistin_rivi = static_cast<std::int16_t>(ay);
  ps::Alkuruutu = -1;
  Maalaa_kohdistin(ps::Kirjainväri, false);
  ps::Kohdistin_sarake = x;
  ps::Kohdistin_rivi = y;
}

// --- Hint list -----------------------------------------------------------------

bool frmPiilosana::Löytövärinen(int sana) const {
  // The hint's text colour is the record of "found" that the window reads: Merkitse_löydetyksi
  // sets it. Recolouring a hint elsewhere would change how clicks and underlining treat it.
  return LB_vihjesana.exists(sana) && LB_vihjesana(sana).ForeColor() == ps::Löytöväri;
}

// Moves the single underline. The number is a 0-based hint index, unlike Nykyinen_sana, and it is
// stored so that the next call knows which hint to clear.
void frmPiilosana::Alleviivaa(int uusi) {
  if (LB_vihjesana.exists(ps::Alleviivattu)) LB_vihjesana(ps::Alleviivattu).setFontUnderline(false);
  if (LB_vihjesana.exists(uusi)) LB_vihjesana(uusi).setFontUnderline(true);
  ps::Alleviivattu = static_cast<std::int16_t>(uusi);
}

// Works in two passes: the first sets the texts and finds the widest one, the second draws the
// stripes and places the labels in the font size fitted to that text.
void frmPiilosana::Asettele_vihjeet() {
  const int n = std::max<int>(1, ps::Sanamäärä);
  const platform::Font mallifontti = LBapu(1).Font();
  QString levein;
  double leveys = -1;
  for (int i = 0; i < n; ++i) {
    const PiilosanaTietue& s = ps::Sanat[static_cast<std::size_t>(i)];
    platform::Label& l = LB_vihjesana(i);
    l.setForeColor(ps::Vihjeväri);
    l.setBackColor(ps::Vihjetausta);
    // Run-time copies of hint 0 would carry its underline along.
    platform::Font f = mallifontti;
    f.Underline = i == ps::Alleviivattu;
    l.setFont(f);
    l.setCaption(s.Vihje);
    l.setToolTipText(mViestit::Hae_viesti(287));
    // The solution line is measured along with the hint, because it is added under the hint when
    // the word is found and must fit in the same font.
    for (const QString& teksti : {s.Vihje, s.Teksti + QStringLiteral(" - ") + s.Lisätieto1}) {
      const double w = PicSanat.TextWidth(teksti);
      if (w > leveys) {
        leveys = w;
        levein = teksti;
      }
    }
  }
  const double sisäleveys = PicSanat.ScaleWidth(), sisäkorkeus = PicSanat.ScaleHeight();
  const auto tekstin_leveys = static_cast<std::int32_t>(std::lround(0.9 * sisäleveys));
  // Half a stripe, so that two lines fit: a list 9000 high with 5 words gives stripes of 1800 and
  // lines of 900.
  const std::int32_t rivin_korkeus = (static_cast<std::int32_t>(std::lround(sisäkorkeus)) / n) / 2;
  const bool lihava = LB_vihjesana(0).Font().Bold;
  const float koko = mYleinen::Sovita_fonttikoko(levein, QStringLiteral("Arial"), tekstin_leveys, rivin_korkeus, 8,
                                                 48, 0, lihava);
  PicSanat.setFontSize(koko);
  LBapu(0).setFontSize(koko);
  LBapu(0).setFontBold(lihava);
  LBapu(0).setBorderStyle(0);
  // LBapu(0) serves as a ruler: its height in the chosen font shows how far a line must be
  // lowered. With lines of 900 and a label of 700 the shift is 100.
  LBapu(0).setCaption(QStringLiteral("Äy"));
  const std::int32_t siirto = (rivin_korkeus - static_cast<std::int32_t>(std::lround(LBapu(0).Height()))) / 2;
  const double raidan_leveys = std::round(PicSanat.Width());
  const double vasen = -static_cast<double>(static_cast<long>(std::lround(0.03 * PicSanat.Width())) / 2);
  PicSanat.Cls();
  for (int i = 0; i < n; ++i) {
    const double y = 2.0 * rivin_korkeus * i;
    const std::int32_t raita = i % 2 == 0 ? Raita1 : Raita2;
    PicSanat.setFillColor(raita);
    PicSanat.Line(vasen, y, vasen + raidan_leveys, y + 2 * rivin_korkeus, raita, 1);
    // Fill style 1 is transparent, so the second rectangle adds just the black outline. Solid fill
    // is restored for the next stripe.
    PicSanat.setFillStyle(1);
    PicSanat.Line(vasen, y, vasen + raidan_leveys, y + 2 * rivin_korkeus, 0, 1);
    PicSanat.setFillStyle(0);
    platform::Label& l = LB_vihjesana(i);
    // With automatic sizing off, the label keeps the full stripe height given below, which leaves
    // room for the solution line.
    l.setAutoSize(false);
    l.setBackStyle(1);
    l.setBackColor(raita);
    l.setFontSize(koko);
    l.Move(0.05 * PicSanat.Width() + vasen, siirto + y, raidan_leveys, 2.0 * rivin_korkeus);
    l.setVisible(true);
  }
}

void frmPiilosana::LB_vihjesana_Click(int Index) {
  Viimeisin_valinta = 1;
  // A found word is played back and keeps its look, while an unfound one gets the underline. Both
  // become the current word for the toolbar.
  const bool löydetty = Löytövärinen(Index);
  if (löydetty) Soita(Index);
  ps::Nykyinen_sana = static_cast<std::int16_t>(Index + 1);
  if (!löydetty) Alleviivaa(Index);
  Mittari(ps::Nykyinen_sana);
}

void frmPiilosana::LB_vihjesana_MouseMove(int) { Näytä_info(288); }

// --- Mouse ---------------------------------------------------------------------

void frmPiilosana::Seuraa_ruutua(int sarake, int rivi) {
  const std::int32_t bitit = ps::Ruudukko.Ruutu(sarake, rivi).Sanat;
  if (bitit == Täyteruutu || bitit == 0) return;
  for (int i = static_cast<int>(ps::Sanat.size()) - 1; i >= 0; --i) {
    if (!(bitit & ps::Laske_kahden_potenssi(i)) || ps::Löydetyt[static_cast<std::size_t>(i)]) continue;
    ps::Nykyinen_sana = static_cast<std::int16_t>(i + 1);
    if (!Löytövärinen(i)) Alleviivaa(i);
    return;
  }
}

// Enter or a left press on the cursor cell: a start, a new start on another
// word's first letter, or the end that is then checked.
void frmPiilosana::Valitse_ruutu() {
  const int x = ps::Kohdistin_sarake, y = ps::Kohdistin_rivi;
  if (Paljastettu(x, y)) return;
  if (ps::Alkuruutu != -1 && ps::Ruudukko.Ruutu(x, y).Alkavat != 0) {
    // Pressing the start again leaves it standing, as does the same test further down for a start
    // that is no word's first letter.
    if (ps::Alkuruutu == Ruutukoodi(x, y)) return;
    Poista_alku();
  }
  // With no start chosen, any unrevealed cell is accepted as one, whether or not a word begins
  // there.
  if (ps::Alkuruutu == -1) {
    ps::Alkuruutu = Ruutukoodi(x, y);
    Maalaa_kohdistin(ps::Alkuväri, true);
    return;
  }
  if (ps::Alkuruutu == Ruutukoodi(x, y)) return;
  ps::Loppuruutu = Ruutukoodi(x, y);
  // Painted before the check, since the check calls back into this window and may repaint the
  // cells or move on to another word.
  Maalaa_kohdistin(ps::Kirjainväri, true);
  ps::Tarkista_valinta(*this);
}

void frmPiilosana::box_MouseDown(int Button, int, float X, float Y) {
  Viimeisin_valinta = 2;
  if (!Ruudukko_piirretty || Ruudun_koko <= 0) return;
  // Int rounds down: 1000 / 480 gives column 2. A press slightly left of the grid gives -1, which
  // the next test rejects, where plain truncation would have given column 0.
  const int x = static_cast<int>(vb::Int(X / Ruudun_koko)), y = static_cast<int>(vb::Int(Y / Ruudun_koko));
  if (!ps::Ruudukko.Sisällä(x, y)) return;
  // Remembered before a right press clears the start, so that a press on the start cell can still
  // be recognised below and ends there.
  const std::int16_t oli_alku = ps::Alkuruutu;
  if (Button == Oikea && ps::Alkuruutu != -1) {
    Poista_alku();
    Piirrä_alkuvärillä();
  } else {
    Seuraa_ruutua(x, y);
  }
  if (oli_alku != -1 && oli_alku == Ruutukoodi(x, y)) return;
  if (Button == Vasen && ps::Löydettyjä < ps::Sanamäärä) {
    // Takes the highlight off the old cursor cell before the cursor jumps, keeping the start's
    // colour if the cursor was on it.
    if (!Paljastettu(ps::Kohdistin_sarake, ps::Kohdistin_rivi))
      Maalaa_kohdistin(Kohdistin_alussa() ? ps::Alkuväri : ps::Kirjainväri, false);
    ps::Kohdistin_sarake = static_cast<std::int16_t>(x);
    ps::Kohdistin_rivi = static_cast<std::int16_t>(y);
    Valitse_ruutu();
  }
  Mittari(ps::Nykyinen_sana);
}

void frmPiilosana::box_MouseMove(int, int, float X, float Y) {
  const double x0 = ps::Kohdistin_sarake * Ruudun_koko, y0 = ps::Kohdistin_rivi * Ruudun_koko;
  const bool sisällä = X >= x0 && X <= x0 + Ruudun_koko && Y >= y0 && Y <= y0 + Ruudun_koko;
  // Off the cursor cell the tooltip depends on whether a start is chosen. On the cursor cell it
  // changes only when that cell is the start.
  if (!sisällä) {
    Näytä_info(281);
    box.setToolTipText(mViestit::Hae_viesti(ps::Alkuruutu == -1 ? 284 : 285));
  } else if (Kohdistin_alussa()) {
    box.setToolTipText(mViestit::Hae_viesti(286));
  }
}

// --- Keys ----------------------------------------------------------------------

void frmPiilosana::Form_KeyDown(int& KeyCode, int) {
  if (ps::Löydettyjä >= ps::Sanamäärä) Näppäimistö_käytössä = false;
  if (!Näppäimistö_käytössä) return;
  const bool alussa = Kohdistin_alussa();
  // The old cell is painted plain before the move and the new one highlighted after it. A key
  // without a direction repaints the same cell and changes nothing visible.
  if (alussa || !Paljastettu(ps::Kohdistin_sarake, ps::Kohdistin_rivi))
    Maalaa_kohdistin(alussa ? ps::Alkuväri : ps::Kirjainväri, false);
  if (const std::int16_t suunta = Näppäimen_suunta(KeyCode))
    ps::Siirrä_kohdistinta(ps::Kohdistin_sarake, ps::Kohdistin_rivi, suunta, ps::Ruudukko);
  if (!Paljastettu(ps::Kohdistin_sarake, ps::Kohdistin_rivi)) Piirrä_alkuvärillä();
}

void frmPiilosana::Form_KeyPress(int& KeyAscii) {
  if (!Näppäimistö_käytössä) return;
  if (KeyAscii == 13) {
    Valitse_ruutu();
  } else if (KeyAscii == 27 && ps::Alkuruutu != -1) {
    Poista_alku();
    // Poista_alku may have painted the cursor's own cell plain, so the highlight is drawn again.
    Maalaa_kohdistin(ps::Kirjainväri, true);
  }
}

// --- Helpers -------------------------------------------------------------------

void frmPiilosana::Mittari(int paikka) { Päivitä_paikan_mittari(*this, paikka); }

void frmPiilosana::Soita(int sana) {
  // Takes a 0-based word index and ignores one out of range. Soita_sanan_ääni below takes the
  // number of a sound instead.
  if (sana < 0 || static_cast<std::size_t>(sana) >= ps::Sanat.size()) return;
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_ääni(ps::Sanat[static_cast<std::size_t>(sana)].Sanan_ääni, 1);
}

void frmPiilosana::Näytä_info(std::int32_t viesti) {
  mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(viesti), *this);
}

// --- What the check asks -------------------------------------------------------

void frmPiilosana::Piirrä_ruutu(int sarake, int rivi) {
  // Lends the cursor to the given cell for one plain repaint and then restores it, as Poista_alku
  // does.
  const std::int16_t x = ps::Kohdistin_sarake, y = ps::Kohdistin_rivi;
  ps::Kohdistin_sarake = static_cast<std::int16_t>(sarake);
  ps::Kohdistin_rivi = static_cast<std::int16_t>(rivi);
  Maalaa_kohdistin(ps::Kirjainväri, false);
  ps::Kohdistin_sarake = x;
  ps::Kohdistin_rivi = y;
}

void frmPiilosana::Piirrä_kohdistin() { Maalaa_kohdistin(ps::Kirjainväri, true); }

void frmPiilosana::Näytä_paljastetut() {
  for (int y = 0; y < ps::Ruudukko.Korkeus(); ++y)
    for (int x = 0; x < ps::Ruudukko.Leveys(); ++x) {
      // The same row by row numbering as in Aseta_ruutukuvat; a different order would uncover the
      // wrong piece.
      const int n = ps::Ruudukko.Leveys() * y + x;
      if (Paljastettu(x, y) && kuva.exists(n)) kuva(n).setVisible(true);
    }
  box.Refresh();
}

void frmPiilosana::Merkitse_löydetyksi(int sana, const QString& lisäteksti) {
  if (!LB_vihjesana.exists(sana)) return;
  platform::Label& l = LB_vihjesana(sana);
  l.setForeColor(ps::Löytöväri);
  // The text is added to the hint, filling the second line reserved in its stripe.
  l.setCaption(l.Caption() + lisäteksti);
}

// The old index is not needed, because Alleviivaa clears the hint recorded in Alleviivattu.
void frmPiilosana::Siirrä_alleviivaus(int, int uusi) { Alleviivaa(uusi); }

void frmPiilosana::Soita_sanan_ääni(std::int16_t ääni) { Ikkunan_äänet::Soita_ääni(ääni, 1); }

void frmPiilosana::Näytä_koko_kuva() {
  Näppäimistö_käytössä = false;
  // Stops at the first missing index, so it relies on the pieces being loaded without gaps from 0.
  for (int n = 0; kuva.exists(n); ++n) kuva(n).setVisible(true);
}

}  // namespace lindro
