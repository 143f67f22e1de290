// The worm crossword's load, layout, drawing and buttons.
#include "vocabulary/crossword/windows/FMR.h"

#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

namespace {

// Counts from entry 0 up to the first empty word and stops at 25. The key word's entry is in the
// count, so callers loop from 1 to below the result: entries 0 to 7 filled give 8, and the loops
// visit rows 1 to 7.
int Rivisanoja() {
  int n = 0;
  while (n < 25 && !MATO::Matoristikon_sanat[static_cast<std::size_t>(n)].Sana.isEmpty()) ++n;
  return n;
}

}  // namespace

// The clue pictures, the clue word and its pointer are children of Pohja, so their positions share
// its coordinates with the drawn grid, and the lines between them need no conversion.
FMR::FMR()
    : Pulmaikkuna(QStringLiteral("FMR"), QStringLiteral("Matoristikko")),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Pohja2(static_cast<platform::Visual&>(Paneeli)),
      vaakavihjekuva(static_cast<platform::Visual&>(Pohja)),
      pystyvihjesana(static_cast<platform::Visual&>(Pohja)),
      pystysanan_osoitin(static_cast<platform::Visual&>(Pohja)) {
  setCaption(QStringLiteral("NORVALE - "));
  // The window's keys fill the cells: letters typed as it opens go into
  // the cursor's row once its moment ends.
  setTakesTypingItself([this] { return Pulmaikkunat::Auki({9}) && Ruudukko_piirretty; });
  setBackColor(0x808000);
  Pohja.setBackColor(MATO::Madon_taustaväri);
  Pohja.setForeColor(0xFF);
  Pohja.setAutoRedraw(true);
  Pohja.setFillStyle(0);
  Pohja.setFillColor(0xFFFF);
  Pohja.setFontName(QStringLiteral("Arial"));
  Pohja.setFontBold(true);
  Pohja2.setVisible(false);
  for (int i = 0; i < 10; ++i) {
    platform::Image& k = vaakavihjekuva.Add(i);
    k.setStretch(true);
    k.setBorderStyle(1);
    k.Move(0, 0, 855, 855);
    k.Click = [this, i] { vaakavihjekuva_Click(i); };
    // k is captured by reference and i by value: the array's elements must keep their addresses
    // for as long as the handler can run, while the loop counter is gone by then.
    k.MouseMove = [this, &k](int, int, float X, float Y) {
      Piilota_kehys();
      VELMARO::Aseta_vihjeteksti(k, X, Y, 153, Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    };
  }
  pystyvihjesana.setCaption(QStringLiteral("vihjesana"));
  pystyvihjesana.setBackStyle(0);
  pystyvihjesana.setAutoSize(true);
  pystyvihjesana.setFontBold(true);
  pystyvihjesana.setVisible(false);
  pystyvihjesana.Click = [this] { pystyvihjesana_Click(); };
  pystyvihjesana.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  pystysanan_osoitin.Move(0, 0, 480, 480);
  pystysanan_osoitin.setVisible(false);
  pystysanan_osoitin.Click = [this] { pystyvihjesana_Click(); };
  pystysanan_osoitin.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(pystysanan_osoitin, X, Y, 153, Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    Piilota_kehys();
  };
  Pohja.MouseDown = [this](int b, int s, float X, float Y) { Pohja_MouseDown(b, s, X, Y); };
  Pohja.MouseMove = [this](int b, int s, float X, float Y) {
    Piilota_kehys();
    // Dragging with button 1 held counts as a string of presses, so the cursor follows the pointer
    // over the cells.
    if (b == 1) Pohja_MouseDown(b, s, X, Y);
  };
  Pohja.DblClick = [this] { Pohja_DblClick(); };
  Pohja.Paint = [this] { Pohja_Paint(); };
}

// The order matters: the words must exist before the layout measures them, Asettele_ikkuna must
// place the pictures before Asettele_ristikko fits the grid between them, and the grid must be
// filled before it is drawn. With fewer than three entries the layout still runs, but no grid is
// built or drawn.
void FMR::Form_Load() {
  Pulmaikkunat::Aseta_auki({9}, true);
  Pulmaikkunat::Tehtävä_kesken = true;
  auto& h = GLOBAL::Harjoitustila;
  h.Pisteet = 0;
  // Keys and presses are ignored while this is false; Pohja_Paint sets it once the cells are on
  // the screen.
  Ruudukko_piirretty = false;
  if (mSounds::Ei_toistolaitetta != 0) OL_Lausu.setEnabled(false);
  Pulmatila::Tarkistamatta = false;
  MATO::Oikeita_tarkistuksessa = 0;
  MATO::Ratkaistut_ruudut = 0;

  Pulmaikkunat::Päivitä_sanasto();
  GEN_MR::Muodosta_matoristikko();
  MATO::Muodosta_sanat();
  Pohja.setBackColor(MATO::Madon_taustaväri);
  pystyvihjesana.setBackColor(Pohja.BackColor());
  MATO::Pystytila = 0;
  Asettele_ikkuna();
  Näytä_vihjekuvat();
  Asettele_ristikko();
  const bool muodostui = MATO::Matorivien_määrä >= 3;
  if (muodostui) MATO::Muodosta_ruudukko();

  // At least 1, so the division below cannot be by zero. Each item is worth an equal share of
  // 10000: eight entries, the key word and seven rows, give 1250 each.
  const std::int16_t n = std::max<std::int16_t>(MATO::Matorivien_määrä, 1);
  h.Tehtävämäärä = n;
  h.Tehtäväpisteet = 10000.0f / n;
  // One slot more than there are items, so that an entry number can index directly, with 0 for the
  // key word.
  h.Apu_käytetty.assign(static_cast<std::size_t>(n) + 1, 0);
  Kirjattu_oikein.assign(static_cast<std::size_t>(n) + 1, 0);
  // The background is loaded into the hidden Pohja2 and stretched from there onto Pohja. This
  // comes before the grid is drawn, or it would cover the cells and clues.
  if (GLOBAL::Värimäärä > 256) {
    IMAGES::Kuvaruutu tausta(Pohja2);
    std::int16_t numero = 0;
    IMAGES::Lataa_taustakuva(tausta, numero);
    if (!Pohja2.Picture().isNull()) STRETCHbas::Venytä_kuva(*this, Pohja2, Pohja);
  }
  if (muodostui) Piirrä_koko_ristikko();
  platform::setMousePointer(0);
  Pohja2.setPicture(QImage());
  // The persistent picture keeps the background, shadows, clues and lines;
  // the cells are drawn over it.
  Pohja2.setAutoRedraw(false);
}

void FMR::Form_Activate() {
  if (MATO::Matorivien_määrä >= 3) {
    // The first showing paints the grid (input waits for it).
    if (!Ruudukko_piirretty) Pohja_Paint();
    return;
  }
  // With fewer than three entries Form_Load has drawn no grid, so the window goes out of sight
  // before the error text appears.
  Hide();
  platform::MsgBox(QStringLiteral("Ohjelma ei pystynyt muodostamaan ristikkoa.\r\n"
                                  "Yritä käynnistää tehtävä uudestaan. Jos ongelma ei poistu, valitse suurempi sanasto."),
                   platform::msgbox::Exclamation, Virheotsikko);
}

void FMR::Form_Unload(int&) { Pulmaikkunat::Aseta_auki({9}, false); }

void FMR::Asettele_ikkuna() {
  Asettele_kehys(Pohja);
  // Five pictures and six gaps of 100 fill the height exactly: a height of 6600 gives P = 1200,
  // with tops at 100, 1400, 2700, 4000 and 5300, and the last picture ends 100 above the bottom.
  const std::int16_t P = vb::CInt((Pohja.Height() - 600) / 5);
  Pulmatila::Vihjekuvan_koko = P;
  pystysanan_osoitin.setVisible(true);
  pystyvihjesana.setCaption(MATO::Matoristikon_sanat[0].Vihje);
  pystyvihjesana.setForeColor(0xC0);
  pystyvihjesana.setFontSize(20);
  pystyvihjesana.setVisible(true);
  for (int i = 0; i < 10; ++i) {
    platform::Image& k = vaakavihjekuva(i);
    k.setBorderStyle(0);
    // Slots 0 to 4 stand at the left edge and 5 to 9 at the right; the remainder by five gives the
    // place from the top.
    const double left = i < 5 ? 100 : Pohja.Width() - 100 - P;
    k.Move(left, 100 + (i % 5) * (P + 100), P, P);
  }
}

void FMR::Näytä_vihjekuvat() {
  MATO::Avainsana_kirjoitettuna.clear();
  for (int n = 0; n <= 9; ++n) {
    platform::Image& k = vaakavihjekuva(MATO::Kuvapaikka(n));
    // Entry 0 stands for the key word, whose own data may lie under another number, so its picture
    // is fetched through Avainsanan_numero.
    const int lähde = n == 0 ? MATO::Avainsanan_numero : n;
    const std::int16_t kuva = MATO::Matoristikon_sanat[static_cast<std::size_t>(lähde)].Kuvanumero;
    if (kuva != 0) {
      IMAGES::Lataa_kuva(k, QStringLiteral("W"), QStringLiteral("P"), kuva);
      k.setVisible(true);
    } else {
      k.setVisible(false);
    }
    // The slot differs from the entry (entry 3 sits in slot 6), so the Tag carries the entry
    // number for the click handler to read back.
    k.setTag(QString::number(n));
  }
  // The sentences start with those of the first row word. An index of 0 counts as no word and
  // leaves both captions empty.
  const std::int16_t v = Sanan_indeksi(1);
  const bool on = v > 0 && v < static_cast<int>(MODULE1::Sanasto.size());
  LK_koti_lause.setCaption(on ? MODULE1::Sanasto[static_cast<std::size_t>(v)].Suomilause.trimmed() : QString());
  LK_Vieras_lause.setCaption(
      on ? MODULE1::Käsittele_tähtimerkit(MODULE1::Sanasto[static_cast<std::size_t>(v)].Vieraslause.trimmed(), 0) : QString());
}

// Fits the grid into the space between the picture columns, with the cell side equal to the height
// of the letter font. The font shrinks first until the rows fit downwards, then until the columns
// and the clue words beside them fit across; what is left over is split evenly around the grid.
void FMR::Asettele_ristikko() {
  const double P = Pulmatila::Vihjekuvan_koko;
  const platform::Image& k0 = vaakavihjekuva(0);
  const double A = k0.Left() + k0.Width() + 100 + P * 0.5;
  const double B = vaakavihjekuva(5).Left() - 100 - P * 0.5;
  const double T = k0.Top() + k0.Height() / 2;
  const double H = Pohja.Height() - 100;
  const int N = MATO::Matorivien_määrä;
  const QString malli = QStringLiteral("ÄÖÅy");
  auto kirjainfontti = [&](float koko) {
    Pohja.setFontBold(true);
    Pohja.setFontSize(koko);
    // The size is read back from the font after setting it, and the drawing methods use this value
    // rather than the one asked for.
    Kirjainten_fonttikoko = Pohja.Font().Size;
    Pulmatila::Tekstin_korkeus = vb::CInt(Pohja.TextHeight(malli));
  };
  // The rows fit downwards; a floor of 9 points as the fitting across has.
  float koko = 45;
  for (;; koko -= 1) {
    kirjainfontti(koko);
    if (H - T >= (N - 1) * Pulmatila::Tekstin_korkeus || koko <= 9) break;
  }
  int D = 0;
  const int sanoja = Rivisanoja();
  for (int i = 1; i < sanoja; ++i) {
    const auto& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(i)];
    // D is the rightmost column that a row word reaches: a word of six letters starting in column
    // 3 ends in column 8.
    D = std::max(D, s.Sarake + static_cast<int>(s.Sana.size()) - 1);
  }
  double e = 0, f = 0;
  for (bool valmis = false; !valmis;) {
    e = f = 0;
    bool epäonnistui = false;
    for (int i = 0; i < N && !valmis; ++i) {
      auto& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(i)];
      if (s.Avainsana != 1 && i != MATO::Avainsanan_numero) {
        kirjainfontti(koko);
        const double g = Pulmatila::Tekstin_korkeus;
        // v is the free space inside the grid to the left of the word and tila that to its right.
        // With g = 500, D = 10 and a five-letter word in column 3, v is 1000 and tila is 1500.
        const double v = (s.Sarake - 1) * g;
        const double tila = D * g - v - s.Sana.size() * g;
        Pohja.setFontBold(false);
        Pohja.setFontSize(koko - 1);
        Vihjeiden_fonttikoko = Pohja.Font().Size;
        Pulmatila::Tekstin_korkeus = vb::CInt(Pohja.TextHeight(malli));
        const double u = Pohja.TextWidth(s.Vihje) + 100;
        // How far the clue would stick out of the grid on each side. Continuing those numbers, u =
        // 1800 sticks out 800 on the left and 300 on the right, so the clue goes right and f
        // becomes at least 300. A tie goes left.
        const double vasen = u - v, oikea = u - tila;
        if (vasen > oikea) {
          s.Vihje_oikealla = 1;
          f = std::max(f, oikea);
        } else {
          s.Vihje_oikealla = 0;
          e = std::max(e, vasen);
        }
        // The cell size and the clue widths both depend on the font, so after shrinking it the
        // measuring starts over from the first row with e and f at zero.
        if (B - A < g * D + e + f) {
          koko -= 2;
          epäonnistui = true;
          break;
        }
      }
      if (koko < 9) valmis = true;
    }
    // The measuring above leaves the clue font's height in Tekstin_korkeus. The letter font must
    // be set again before that height is taken as the cell side.
    kirjainfontti(koko);
    if (!epäonnistui) valmis = true;
  }
  const double C = Pulmatila::Tekstin_korkeus;
  // Half the spare height goes above the grid. With T = 700, H = 6500, N = 9 and C = 500, the
  // eight rows take 4000 of 5800, so the grid starts at 700 + 900 = 1600.
  Madon_ylä = vb::CInt(T + (H - T - (N - 1) * C) / 2);
  Madon_vasen = vb::CInt(A + e + ((B - A) - (C * D + e + f)) / 2);
  const int K = MATO::Matoristikon_sanat[static_cast<std::size_t>(MATO::Avainsanan_numero)].Sarake;
  // The font comes before the move, because the label sizes itself to its text and the move
  // centres it by its width over the middle of column K.
  pystyvihjesana.setFontSize(Kirjainten_fonttikoko);
  pystyvihjesana.setFontBold(true);
  pystyvihjesana.setFontName(Pohja.Font().Name);
  pystyvihjesana.setForeColor(Pohja.ForeColor());
  pystyvihjesana.Move((K - 0.5) * C + Madon_vasen - pystyvihjesana.Width() / 2, T / 2 - pystyvihjesana.Height() / 2);
  pystysanan_osoitin.Move((K - 0.5) * C + Madon_vasen - pystysanan_osoitin.Width() * 0.3,
                          pystyvihjesana.Top() + pystyvihjesana.Height() + 100);
  // The pointer would reach into the first row. Without a clue word it is moved up to rest on the
  // grid's top edge; with one there is no room for both and the pointer is hidden.
  if (pystysanan_osoitin.Top() + pystysanan_osoitin.Height() > Madon_ylä) {
    if (pystyvihjesana.Caption().isEmpty()) {
      pystysanan_osoitin.setTop(Madon_ylä - pystysanan_osoitin.Height());
      pystysanan_osoitin.setVisible(true);
    } else {
      pystysanan_osoitin.setVisible(false);
    }
  }
  // Accented capitals are drawn lower by this much: size 15 gives 22, and from size 20 on it stays
  // at 30.
  Aksenttisiirto = std::min(static_cast<int>(vb::Int(koko * 1.5)), 30);
  Pulmatila::Fonttikoko = koko;
}

// Columns and rows count from 1, so column 1 begins at Madon_vasen. The letter is printed in
// whatever font Pohja holds, which the caller must have set, and the caller also does the refresh.
void FMR::Piirrä_solu(int x, int y, std::int32_t täyttö, const QString& kirjain, std::int32_t väri) {
  const double S = Pulmatila::Ruudun_koko;
  const double vx = Madon_vasen + (x - 1) * S, vy = Madon_ylä + (y - 1) * S;
  Pohja.setFillStyle(0);
  Pohja.setFillColor(täyttö);
  Pohja.Line(vx, vy, vx + S, vy + S, 0, 1);
  if (kirjain.isEmpty()) return;
  Pohja.setFontTransparent(true);
  Pohja.setForeColor(väri);
  Pohja.setCurrentX(vb::Int(vx + (S - Pohja.TextWidth(kirjain)) / 2));
  Pohja.setCurrentY(vy + (mYleinen::Onko_aksenttikirjain(kirjain) ? Aksenttisiirto : 0));
  Pohja.Print(kirjain);
}

void FMR::Piirrä_koko_ristikko() {
  Pohja.setFontSize(Kirjainten_fonttikoko);
  Pulmatila::Ruudun_koko = Pulmatila::Tekstin_korkeus;
  const double S = Pulmatila::Ruudun_koko, C = Pulmatila::Tekstin_korkeus;
  for (int y = 0; y < MATO::Ruutuja; ++y) {
    for (int x = 0; x < MATO::Ruutuja; ++x) {
      const MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][y];
      if (c.Ratkaisu.isEmpty()) continue;
      const double vx = Madon_vasen + (x - 1) * S, vy = Madon_ylä + (y - 1) * S;
      Pohja.setFillColor(0xC00000);
      // The shadow is a box shifted by 20 and drawn before its cell. Cells drawn later to the
      // right and below cover it, so it remains visible just along the outer edges of the words.
      Pohja.Line(vx + 20, vy + 20, vx + 20 + S, vy + 20 + S, 0, 1);
      Piirrä_solu(x, y, c.Pohjaväri, c.Kirjain, c.Väri);
    }
  }
  // Clue words beside their rows and the lines to their pictures.
  Pohja.setForeColor(MATO::Madon_vihjeväri);
  Pohja.setFontBold(false);
  Pohja.setFontSize(Vihjeiden_fonttikoko);
  const double h = Pohja.TextHeight(QStringLiteral("ÖÄÅy"));
  const double P = Pulmatila::Vihjekuvan_koko;
  const int sanoja = Rivisanoja();
  auto viiva = [&](double x1, double y1, double x2, double y2) { Pohja.Line(x1, y1, x2, y2, MATO::Madon_vihjeväri); };
  Pohja.setFillStyle(1);
  for (int i = 1; i < sanoja; ++i) {
    const auto& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(i)];
    const int W = static_cast<int>(s.Sana.size());
    const double leveys = Pohja.TextWidth(s.Vihje);
    // The word's left and right edges: column 3 with five letters and C = 500 runs from 1000 to
    // 3500 past Madon_vasen.
    const double alku = (s.Sarake - 1) * C + Madon_vasen, loppu = C * (s.Sarake + W - 1) + Madon_vasen;
    Pohja.setCurrentX(s.Vihje_oikealla == 1 ? loppu + 100 : alku - leveys - 100);
    Pohja.setCurrentY((C - h) / 2 + (s.Rivi - 1) * S + Madon_ylä + 15);
    Pohja.setForeColor(MATO::Madon_vihjeväri);
    Pohja.Print(s.Vihje);
    // Gives the same slots as Kuvapaikka: entry 3 goes to slot 6 on the right and entry 4 to slot
    // 2 on the left.
    const int o = i % 2 == 1 ? (i + 1) / 2 + 4 : (i + 1) / 2;
    if (o < 0 || o > 9 || !vaakavihjekuva(o).Visible()) continue;
    // Measured from where Print left the drawing position, so nothing may move that position
    // between the printing and this line.
    const double y = Pohja.CurrentY() - C * 0.5;
    const double m = vaakavihjekuva(o).Top() + P * 0.5;
    // Odd rows lead right: a level stretch from the word, or from its clue if that is on the
    // right, to a fixed x before the pictures, then a slant to the picture's middle. Even rows
    // mirror this to the left.
    if (i % 2 == 1) {
      const double d = s.Vihje_oikealla == 1 ? leveys + loppu + 200 : loppu + 100;
      const double c = vaakavihjekuva(5).Left() - 100 - P * 0.25;
      const double b = vaakavihjekuva(o).Left() - 100;
      viiva(d, y, c, y);
      viiva(c, y, b, m);
    } else {
      const double c = s.Vihje_oikealla == 1 ? alku - 100 : alku - leveys - 200;
      const double d = P + vaakavihjekuva(0).Left() + 100 + P * 0.25;
      const double b = P + vaakavihjekuva(o).Left() + 100;
      viiva(d, y, c, y);
      viiva(b, m, d, y);
    }
  }
  const platform::Image& p = vaakavihjekuva(0);
  if (p.Visible()) {
    const double x0 = p.Left() + p.Width() + 100, y0 = p.Top() + p.Height() / 2, x1 = p.Left() + p.Width() * 1.25;
    if (!pystyvihjesana.Caption().isEmpty()) {
      const double q = pystyvihjesana.Top() + pystyvihjesana.Height() / 2;
      viiva(x0, y0, x1, q);
      viiva(x1, q, pystyvihjesana.Left() - 100, q);
    } else if (pystysanan_osoitin.Visible()) {
      const platform::Image& r = pystysanan_osoitin;
      viiva(x0, y0, x1, r.Top() - 100);
      viiva(x1, r.Top() - 100, r.Left() + r.Width() * 0.5, r.Top() - 100);
      viiva(r.Left() + r.Width() * 0.5, r.Top() - 100, r.Left() + r.Width() * 0.5, r.Top());
    }
  }
  // The lines were drawn with no fill and the clues in the thin font. Piirrä_solu takes its letter
  // font from Pohja, so both are put back for later redraws.
  Pohja.setFillStyle(0);
  Pohja.setFontSize(Kirjainten_fonttikoko);
  Pohja.setFontBold(true);
  Pohja.Refresh();
}

// Repaints the cells and then the cursor, which would be painted over in the opposite order. The
// flag is set last, and from then on keys and presses are accepted.
void FMR::Pohja_Paint() {
  if (MATO::Matorivien_määrä < 3) return;
  Pohja.setFontSize(Kirjainten_fonttikoko);
  Pulmatila::Ruudun_koko = Pulmatila::Tekstin_korkeus;
  for (int y = 0; y < MATO::Ruutuja; ++y)
    for (int x = 0; x < MATO::Ruutuja; ++x)
      if (!MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) Piirrä_ruutu(x, y);
  Piirrä_kohdistin();
  Ruudukko_piirretty = true;
}

void FMR::Piirrä_ruutu(int x, int y) {
  // Positions off the grid or without a solution are ignored, so callers can pass the cursor's
  // place without checking it.
  if (x < 0 || x >= MATO::Ruutuja || y < 0 || y >= MATO::Ruutuja) return;
  const MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][y];
  if (c.Ratkaisu.isEmpty()) return;
  Piirrä_solu(x, y, c.Pohjaväri, c.Kirjain, c.Väri);
  Pohja.Refresh();
}

void FMR::Piirrä_kohdistin() {
  const int x = Kohdistin_sarake, y = Kohdistin_rivi;
  if (x >= 0 && x < MATO::Ruutuja && y >= 0 && y < MATO::Ruutuja && !MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) {
    const MATO::MatoruutuTietue& c = MATO::Matoruudukko[x][y];
    Piirrä_solu(x, y, MATO::Madon_kohdistinväri, c.Kirjain, c.Väri);
    Pohja.Refresh();
  }
  // The sentences are refreshed even when the cursor is on no letter and no cell was drawn.
  const auto [koti, vieras] = MATO::Kohdistimen_lauseet();
  LK_koti_lause.setCaption(koti.trimmed());
  LK_Vieras_lause.setCaption(vieras.trimmed());
}

void FMR::Poista_kohdistin(int sarake, int rivi) { Piirrä_ruutu(sarake, rivi); }

// A row's number is also its word's entry number; the clamp keeps it within the 26 entries.
int FMR::Nykyinen_sana() const {
  return MATO::Pystytila != 0 ? MATO::Avainsanan_numero : std::clamp<int>(Kohdistin_rivi, 0, 25);
}

std::int16_t FMR::Sanan_indeksi(int sana) const {
  return sana >= 0 && sana < 26 ? MATO::Matoristikon_sanat[static_cast<std::size_t>(sana)].Sanaindeksi : 0;
}

void FMR::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  if (Pulmaikkunat::Auki({9})) {
    const int w = Nykyinen_sana();
    const auto& s = MATO::Matoristikon_sanat[static_cast<std::size_t>(w)];
    // The item to charge is 0 in key word mode, whatever entry the word was read from.
    const std::int16_t kohta = MATO::Pystytila != 0 ? 0 : static_cast<std::int16_t>(Kohdistin_rivi);
    // The key word is item 0: its help is charged like a row's.
    ApukorttiTietue kortti = Pulmaikkunat::Sanan_kortti(s.Sanaindeksi, s.Kuvanumero, s.Äänenumero);
    kortti.Vierassana = s.Sana;
    kortti.Suomisana = s.Vihje;
    // The key word is item 0, charged like a row.
    Pulmaikkunat::Näytä_apukortti(kortti, kohta);
  }
  // Asked again after the card has been shown, since focus may go to the grid only while the
  // window is still open.
  if (Pulmaikkunat::Auki({9})) Pulmaikkunat::Anna_kohdistus(Pohja);
}

void FMR::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || !Pulmaikkunat::Auki({9})) return;
  Pulmaikkunat::Soita_sanaääni(MATO::Matoristikon_sanat[static_cast<std::size_t>(Nykyinen_sana())].Äänenumero);
  if (!Pulmaikkunat::Auki({9})) return;
  Pulmaikkunat::Anna_kohdistus(Pohja);
}


std::int16_t FMR::Nykyinen_sanastosana() const { return Sanan_indeksi(Nykyinen_sana()); }
