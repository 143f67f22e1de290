// The word search's load, layout, drawing and buttons.
#include "vocabulary/crossword/windows/FPS.h"

#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"

#include "platform/drawing/canvas.h"
#include "vocabulary/startup/Kuvapakkaus.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;
using Pulmatila::Ruudun_koko;

namespace {

using Sanapiilon_ruudukko::Sarakkeet;
using Sanapiilon_ruudukko::Rivit;

// The topic picture kept whole; the grid's pieces are cut from it.
class Piilokuva : public Kuvan_kohde {
public:
  // Keeps a reference, so the image handed in must outlive this object. Form_Load passes tkuva, a
  // member of the window.
  explicit Piilokuva(QImage& kuva) : kuva_(kuva) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override { kuva_ = kuva.Kuvana(QSize(640, 320)); }
  void Tyhjennä_kuva() override { kuva_ = QImage(); }

private:
  QImage& kuva_;
};

// Valid indexes run from 1 to the list's size less one. Index 0 or one past the end gives an empty
// sentence, so callers may pass a word that has no entry.
QString Sanaston_lause(std::int16_t sana, bool vieras) {
  if (sana < 1 || sana >= static_cast<int>(MODULE1::Sanasto.size())) return {};
  const SanaTietue& s = MODULE1::Sanasto[static_cast<std::size_t>(sana)];
  return vieras ? MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0) : s.Suomilause.trimmed();
}

}  // namespace

// The pieces in kuva are children of box and are placed from the grid's own corner. The other
// controls sit on Paneeli, where layout adds the 75 by which the background is shifted.
FPS::FPS()
    : Pulmaikkuna(QStringLiteral("FPS"), QStringLiteral("Piilosana")),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Ipohja(static_cast<platform::Visual&>(Paneeli)),
      box(static_cast<platform::Visual&>(Paneeli)),
      kuva(static_cast<platform::Visual&>(box)),
      pylväs(static_cast<platform::Visual&>(Paneeli)),
      LB_vihjesana(static_cast<platform::Visual&>(Paneeli)),
      Vihjekuva(static_cast<platform::Visual&>(Paneeli)),
      LBapu(static_cast<platform::Visual&>(Paneeli)) {
  setCaption(QStringLiteral("NORVALE - "));
  setBackColor(0x808000);
  Pohja.setBackStyle(1);
  Ipohja.setStretch(true);
  box.setFillStyle(0);
  // Boxes drawn on the grid fill only their inside: an outline would reach a pixel into the next cells.
  box.surface().state().drawStyle = platform::drawstyle::Invisible;
  box.setFontName(QStringLiteral("Arial"));
  box.setFontBold(true);
  // Drawing is kept in the control's own bitmap, so letters and cursor can be drawn from any
  // method and stay on screen without a paint event.
  box.setAutoRedraw(true);
  // Piece i stands for column i % Sarakkeet and row i / Sarakkeet. The same numbering is used when
  // the picture is cut and when pieces are revealed.
  for (int i = 0; i < Sarakkeet * Rivit; ++i) {
    platform::Image& k = kuva.Add(i);
    k.setStretch(true);
    k.setVisible(false);
    k.MouseMove = [&k](int, int, float X, float Y) {
      VELMARO::Aseta_vihjeteksti(k, X, Y, 144, Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    };
    // A revealed piece covers its cell: presses reach the grid below.
    k.MouseDown = [this, i](int b, int s, float X, float Y) {
      // The press arrives in the piece's coordinates and is moved to the grid's. Piece Sarakkeet +
      // 2 is column 2, row 1, so X grows by two cells and Y by one.
      box_MouseDown(b, s, static_cast<float>(X + (i % Sarakkeet) * Ruudun_koko),
                    static_cast<float>(Y + (i / Sarakkeet) * Ruudun_koko));
    };
  }
  for (int i = 0; i < 4; ++i) {
    platform::Shape& p = pylväs.Add(i);
    p.setShape(i < 2 ? 4 : 2);
    p.setFillStyle(0);
    // The size matters before the place does: Asettele_vihjeet subtracts these widths and heights
    // while it works out the cell size, and only Asettele_ruudukko positions the shapes.
    p.Move(0, 0, 255, 255);
  }
  for (int k = 0; k < 16; ++k) {
    platform::Label& l = LB_vihjesana.Add(k);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(12);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setVisible(false);
    l.Click = [this, k] { Vihje_Click(k); };
    l.MouseMove = [this, &l](int, int, float X, float Y) {
      Piilota_kehys();
      // Whether a clue is found is stored only in its text colour. Merkitse_löydetyksi sets it,
      // and the hints and the help button read it back, so recolouring a clue for looks would
      // change its state.
      VELMARO::Aseta_vihjeteksti(l, X, Y, 145,
                                 l.ForeColor() == PIILO::Piilon_löytöväri ? 0 : Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    };
  }
  // Pictures count from 1 and clue labels from 0, so picture i belongs to label i - 1.
  for (int i = 1; i <= 8; ++i) {
    platform::Image& v = Vihjekuva.Add(i);
    v.setStretch(true);
    v.setVisible(false);
    v.Click = [this, i] { Vihje_Click(i - 1); };
    v.MouseMove = [this, &v, i](int, int, float X, float Y) {
      Piilota_kehys();
      const bool löydetty = LB_vihjesana(i - 1).ForeColor() == PIILO::Piilon_löytöväri;
      VELMARO::Aseta_vihjeteksti(v, X, Y, 146, löydetty ? 0 : Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    };
  }
  // Hidden labels for measuring. AutoSize makes their width and height follow the text; label 2
  // measures each candidate, and label 1 keeps the widest and later lends its font to the clues.
  for (int i = 0; i < 3; ++i) {
    platform::Label& l = LBapu.Add(i);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(12);
    l.setFontBold(true);
    l.setAutoSize(true);
    l.setVisible(false);
  }
  box.MouseDown = [this](int b, int s, float X, float Y) { box_MouseDown(b, s, X, Y); };
  box.DblClick = [this] { box_DblClick(); };
  box.MouseMove = [this](int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(box, X, Y, PIILO::Valinnan_alku < 0 ? 142 : 143, Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
  };
  Ipohja.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
}

// Prepares the words first, then the picture, the layout, the letters and the scoring, and draws
// last. Each stage reads what the one before it stored, so the order can't be changed freely.
void FPS::Form_Load() {
  Pulmaikkunat::Aseta_auki({5, 6}, true);
  Pulmaikkunat::Tehtävä_kesken = true;
  auto& h = GLOBAL::Harjoitustila;
  h.Pisteet = 0;
  PIILO::Nykyinen_piilosana = 1;
  Ruudukko_piirretty = false;
  Nykyinen_kohta = 1;
  if (mSounds::Ei_toistolaitetta != 0) OL_Lausu.setEnabled(false);
  // The start of a selection is stored as column * 100 + row, so column 3, row 7 is 307. Since 0
  // is the top left cell, -1 has to mean that nothing is chosen.
  PIILO::Valinnan_alku = -1;
  Näppäimistövalinta = true;
  Pohja.setFillColor(PIILO::Piilon_taustaväri);
  Pohja.setBackColor(PIILO::Piilon_taustaväri);
  // The same colour refills a cell when the cursor leaves it, so a restored cell blends into the
  // grid.
  box.setBackColor(PIILO::Piilon_ruutuväri);

  Pulmaikkunat::Päivitä_sanasto();
  PIILO::Muodosta_piilosanat(h.Tyyppi);
  // A selection without a placeable word gives nothing to find and no end.
  if (PIILO::Piilosanat[0].Sana.isEmpty()) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    // Leaves before any layout: Ruudukko_piirretty stays false and there are no clues or points to
    // work with.
    return;
  }
  // With fewer than two words the first word's topic gives the picture.
  const std::int16_t aihesana = !PIILO::Piilosanat[1].Sana.isEmpty() ? PIILO::Piilosanat[1].Sanaindeksi
                                                                      : PIILO::Piilosanat[0].Sanaindeksi;
  Piilokuva piilokuva(tkuva);
  // Must come before Asettele_ruudukko, which cuts tkuva into pieces. Without a topic word tkuva
  // is left as it was.
  if (aihesana > 0) MODULE1::Lataa_aihepiirikuva(piilokuva, aihesana, 2);

  Asettele_ikkuna();
  Ipohja.Move(75, 75, Pohja.Width(), Pohja.Height());
  IMAGES::Kuvakontrolli tausta(Ipohja);
  std::int16_t numero = 0;
  IMAGES::Lataa_taustakuva(tausta, numero);
  Kohdistin_sarake = Kohdistin_rivi = 0;
  // Sets the number of clues, the clue font and Ruudun_koko. Asettele_ruudukko needs the cell
  // size, and Asettele_vihjetekstit needs both the font and the final place of the columns.
  Asettele_vihjeet();
  Asettele_ruudukko();
  PIILO::Muodosta_ruudukko();
  Asettele_vihjetekstit();

  // At least 1, so the points are never divided by zero. Seven words give about 1428.57 points
  // each and eight help entries, which leaves room for positions counted from 1 to 7.
  const std::int16_t n = std::max<std::int16_t>(PIILO::Etsittävien_määrä, 1);
  h.Tehtävämäärä = PIILO::Etsittävien_määrä;
  h.Tehtäväpisteet = 10000.0f / n;
  h.Apu_käytetty.assign(static_cast<std::size_t>(n) + 1, 0);
  LBapu(0).setAutoSize(false);
  for (int i = 0; i < 3; ++i) LBapu(i).setVisible(false);
  // Rnd stays below 1, so the result lies between 0 and Sarakkeet - 1 and is a valid column; the
  // row works the same way.
  Kohdistin_sarake = static_cast<std::int16_t>(vb::Int(platform::vb::Rnd() * Sarakkeet));
  Kohdistin_rivi = static_cast<std::int16_t>(vb::Int(platform::vb::Rnd() * Rivit));
  platform::setMousePointer(0);
  LK_koti_lause.setCaption(Sanaston_lause(PIILO::Piilosanat[0].Sanaindeksi, false));
  LK_Vieras_lause.setCaption(Sanaston_lause(PIILO::Piilosanat[0].Sanaindeksi, true));
  box_Paint();
}

// Clears the same two flags that Form_Load set.
void FPS::Form_Unload(int&) { Pulmaikkunat::Aseta_auki({5, 6}, false); }

void FPS::Asettele_ikkuna() {
  Asettele_kehys(Pohja);
  GLOBAL::Harjoitustila.Sanajoukko.assign(1, 0);
}

// Sizes the clues first and gives the grid the height that remains. With Muoto 2 the clues are a
// row of pictures with room for a word below each; otherwise they are texts in up to four columns
// of four.
void FPS::Asettele_vihjeet() {
  const float U = static_cast<float>(GLOBAL::Näyttötiedot.Leveys_pikseli / 6.4);
  const double W = Pohja.Width(), H = Pohja.Height();
  auto sovita = [](const QString& t, double w, double h) {
    return SCREENS::Sovita_fonttikoko(t, QStringLiteral("Arial"), vb::CInt(w), vb::CInt(h));
  };
  // Limited by the controls that exist: eight pictures or sixteen labels. Counting stops at the
  // first empty word, so the list must have no gaps.
  const int enintään = PIILO::Muoto == 2 ? 8 : 16;
  int n = 0;
  while (n < enintään && !PIILO::Piilosanat[static_cast<std::size_t>(n)].Sana.isEmpty()) ++n;
  PIILO::Etsittävien_määrä = static_cast<std::int16_t>(n);
  const int jako = std::max(n, 1);
  platform::Label& leveimmät = LBapu(1);
  platform::Label& mitta = LBapu(2);
  // Sets every clue's caption and leaves the widest measured text in leveimmät. Both measuring
  // labels need the same font size, or their widths couldn't be compared.
  auto kokoa_leveimmät = [&](auto teksti) {
    leveimmät.setFontSize(mitta.Font().Size);
    leveimmät.setCaption(QString());
    for (int k = 0; k < n; ++k) {
      const GEN_PS::PiilosanaTietue& s = PIILO::Piilosanat[static_cast<std::size_t>(k)];
      LB_vihjesana(k).setCaption(PIILO::Muoto == 2 ? s.Kokosana : s.Vihje);
      mitta.setCaption(teksti(s));
      if (mitta.Width() > leveimmät.Width()) leveimmät.setCaption(mitta.Caption());
    }
  };
  double F = 0;
  if (PIILO::Muoto == 2) {
    // Width left after a gap of U on both sides of each picture. With W 9000, U 200 and two words
    // this gives 4200.
    double P = vb::CInt((W - (jako + 1) * U) / jako);
    // Pictures and their margins may take 35 % of the height. With H 6000 that is 2100, so the
    // 4200 above drops to 1700.
    if (0.35 * H < 2 * U + P) P = vb::CInt(0.35 * H - 2 * U);
    Pulmatila::Vihjekuvan_koko = static_cast<std::int16_t>(P);
    // In picture mode the words stay hidden until Merkitse_löydetyksi shows them, as they would
    // give the answer away.
    for (int k = 0; k < 16; ++k) LB_vihjesana(k).setVisible(false);
    kokoa_leveimmät([](const GEN_PS::PiilosanaTietue& s) { return s.Kokosana; });
    leveimmät.setFontSize(sovita(leveimmät.Caption(), P, P));
    Vihjesanan_korkeus = vb::CInt(leveimmät.Height());
    F = vb::CInt(H - (3 * U + P + 60 + pylväs(2).Height()));
    // Shares the unused width evenly: two pictures of 1700 in 9000 leave three gaps of 1867.
    const double G = vb::CInt((W - P * n) / (jako + 1));
    for (int i = 1; i <= n; ++i) {
      // Only the left edge and size are known here. The top is set in Asettele_vihjetekstit, once
      // the grid's lower edge is fixed.
      Vihjekuva(i).Move((i - 1) * P + i * G + 75, Vihjekuva(i).Top(), P, P);
      Vihjekuva(i).setVisible(true);
    }
  } else {
    // Four clues to a column: 5 to 8 clues take two columns, 9 to 12 three, 13 or more four.
    Vihjesarakkeet = static_cast<std::int16_t>(n >= 13 ? 4 : n >= 9 ? 3 : n >= 5 ? 2 : 1);
    const int S = GLOBAL::Näyttötiedot.Leveys_pikseli / 2;
    const int c = Vihjesarakkeet;
    Vihjesarakkeen_leveys = c == 1 ? vb::CInt(W - 800) : static_cast<std::int32_t>(vb::Int((W - (c + 1) * S) / c));
    // Measures the clue together with its word, though only the clue is shown at first, so there
    // is room for the text added when the word is found.
    kokoa_leveimmät([](const GEN_PS::PiilosanaTietue& s) { return s.Vihje + QStringLiteral(" - ") + s.Kokosana; });
    const int L = vb::CInt(0.35 * H) / 5;
    leveimmät.setFontSize(sovita(leveimmät.Caption(), Vihjesarakkeen_leveys, L));
    // The border is switched on just to measure the taller height. The 180 is 45 for each of four
    // rows, the same spacing that Asettele_vihjetekstit adds.
    leveimmät.setBorderStyle(1);
    F = vb::CInt(H - (3 * U + (4 * leveimmät.Height() + 180) + pylväs(2).Height()));
    leveimmät.setBorderStyle(0);
  }
  box.setFontSize(sovita(QStringLiteral("Äy"), vb::CInt(F / 8), vb::CInt(F / 8)));
  // The cell takes the real line height of the chosen font, not the height asked for, so a letter
  // always fits its cell.
  Ruudun_koko = vb::CInt(box.TextHeight(QStringLiteral("Ay")));
  Piilon_vasen = static_cast<std::int32_t>(vb::Int((W - Sarakkeet * Ruudun_koko - 2 * pylväs(0).Width()) / 2));
  // What remains of the height after the grid, the caps and the clue area; half of it goes above
  // the grid.
  double T = H - Rivit * Ruudun_koko - pylväs(2).Height() - U - 60;
  if (PIILO::Muoto == 2) T -= Pulmatila::Vihjekuvan_koko + Vihjesanan_korkeus;
  else T -= vb::CInt(4 * leveimmät.Height() + 180);
  Piilon_ylä = static_cast<std::int32_t>(vb::Int(T / 2));
}

// Each shape is placed from one already placed: caps first, then the columns under them, so the
// order of these lines matters.
void FPS::Asettele_ruudukko() {
  const double V = Piilon_vasen, Y = Piilon_ylä, R = Ruudun_koko;
  pylväs(0).setFillColor(0x808080);
  pylväs(1).setFillColor(0x808080);
  pylväs(2).setFillColor(0x800080);
  pylväs(3).setFillColor(0x800080);
  pylväs(2).setTop(Y + 75);
  pylväs(3).setTop(pylväs(2).Top());
  pylväs(0).setTop(pylväs(2).Top() + pylväs(2).Height());
  pylväs(1).setTop(pylväs(0).Top());
  pylväs(0).setLeft(V + 75);
  pylväs(1).setLeft(V + pylväs(0).Width() + Sarakkeet * R + 75);
  pylväs(2).setLeft(pylväs(0).Left());
  pylväs(3).setLeft(pylväs(1).Left());
  // The columns are 60 taller than the grid and the grid starts 30 below their top, which leaves
  // 30 at both ends.
  pylväs(0).setHeight(Rivit * R + 60);
  pylväs(1).setHeight(pylväs(0).Height());
  box.Move(V + pylväs(0).Width() + 75, Y + pylväs(2).Height() + 30 + 75, Sarakkeet * R, Rivit * R);
  // Whole pixels only: a remainder at the picture's right or lower edge is dropped. A missing
  // picture gives 0 and skips the cutting.
  const int pw = tkuva.isNull() ? 0 : tkuva.width() / Sarakkeet, ph = tkuva.isNull() ? 0 : tkuva.height() / Rivit;
  for (int i = 0; i < Sarakkeet * Rivit; ++i) {
    const int c = i % Sarakkeet, r = i / Sarakkeet;
    kuva(i).Move(c * R, r * R, R, R);
    // Without a topic picture the pieces stay empty.
    kuva(i).setPicture(pw > 0 && ph > 0 ? tkuva.copy(c * pw, r * ph, pw, ph) : QImage());
  }
}

void FPS::Asettele_vihjetekstit() {
  const int n = PIILO::Etsittävien_määrä;
  platform::Label& malli = LBapu(1);
  for (int k = 0; k < n; ++k) {
    platform::Label& l = LB_vihjesana(k);
    // Also puts every clue back to not found, as the colour carries that state.
    l.setForeColor(PIILO::Piilon_vihjeväri);
    l.setBackColor(PIILO::Piilon_vihjetaustaväri);
    l.setFont(malli.Font());
  }
  const double alaosa = pylväs(0).Top() + pylväs(0).Height();
  if (PIILO::Muoto == 1) {
    const int c = Vihjesarakkeet;
    const double w = Vihjesarakkeen_leveys;
    const double G = vb::CInt((Pohja.Width() - c * w) / (c + 1));
    const double S = w + G;
    malli.setBorderStyle(1);
    const double h = vb::CInt(malli.Height() + 45);
    malli.setBorderStyle(0);
    const double F = vb::CInt(Pohja.Height() - alaosa - 4 * h);
    const double T = vb::CInt(alaosa + F / 2);
    for (int k = 0; k < n; ++k) {
      // Fills column by column: clue 6 lands in column 1, row 2, both counted from 0.
      LB_vihjesana(k).Move(G + (k / 4) * S + 75, T + (k % 4) * h);
      LB_vihjesana(k).setVisible(true);
    }
    return;
  }
  const double E = vb::CInt(Pohja.Height() - alaosa);
  for (int i = 1; i <= n; ++i) {
    platform::Image& v = Vihjekuva(i);
    // Centres the picture and the word below it as one block. With the grid ending at 4000, 1500
    // left, a picture of 900 and a word of 300, the top is 4150 and 150 stays free on either side.
    v.setTop(alaosa + E / 2 - LB_vihjesana(0).Height() / 2 - v.Height() / 2);
    IMAGES::Lataa_kuva(v, QStringLiteral("W"), QStringLiteral("P"), PIILO::Piilosanat[static_cast<std::size_t>(i - 1)].Kuvanumero);
  }
}

const PiiloruutuTietue& FPS::Kohdistinruutu() const { return PIILO::Piiloruudukko.Ruutu(Kohdistin_sarake, Kohdistin_rivi); }

// Clears and redraws all letters but not the cursor, which box_Paint adds. Cells with no words
// left get no letter.
void FPS::Piirrä_ruudukko() {
  const double R = Ruudun_koko;
  const int alku = PIILO::Valinnan_alku;
  box.Cls();
  box.setFontTransparent(true);
  for (int y = 0; y < Rivit; ++y) {
    for (int x = 0; x < Sarakkeet; ++x) {
      const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
      if (c.Sanat <= 0) continue;
      box.setForeColor(alku >= 0 && x == alku / 100 && y == alku % 100 ? PIILO::Piilon_alkuväri : PIILO::Piilon_kirjainväri);
      box.setCurrentX((R - box.TextWidth(c.Kirjain)) / 2 + x * R);
      box.setCurrentY(y * R);
      box.Print(c.Kirjain);
    }
  }
  box.Refresh();
}

// Repaints one cell without clearing the grid. The fill wipes out the old letter, so the letter
// has to be printed again after it. A cell without words is left alone.
void FPS::Piirrä_kohdistinruutu(bool korosta, std::int32_t kirjainväri) {
  const PiiloruutuTietue& c = Kohdistinruutu();
  if (c.Sanat == 0) return;
  const double R = Ruudun_koko, x = Kohdistin_sarake * R, y = Kohdistin_rivi * R;
  const std::int32_t täyttö = korosta ? PIILO::Piilon_kohdistinväri : PIILO::Piilon_ruutuväri;
  box.setFillColor(täyttö);
  box.Line(x, y, x + R, y + R, täyttö, 1);
  box.setFontTransparent(true);
  box.setForeColor(kirjainväri);
  box.setCurrentX((R - box.TextWidth(c.Kirjain)) / 2 + x);
  box.setCurrentY(y);
  box.Print(c.Kirjain);
  box.Refresh();
}

void FPS::box_Paint() {
  Piirrä_ruudukko();
  const int alku = PIILO::Valinnan_alku;
  // The highlight is skipped when the cursor stands on the chosen start, as it would paint over
  // the start's own colour.
  if (alku != Kohdistin_sarake * 100 + Kohdistin_rivi) Piirrä_kohdistinruutu(true, PIILO::Piilon_kirjainväri);
  Ruudukko_piirretty = true;
}

// Piirrä_kohdistinruutu draws only at the cursor, so the cursor is moved to the wanted cell for
// the call and then put back.
void FPS::Palauta_ruutu(int sarake, int rivi) {
  const std::int16_t x = Kohdistin_sarake, y = Kohdistin_rivi;
  Kohdistin_sarake = static_cast<std::int16_t>(sarake);
  Kohdistin_rivi = static_cast<std::int16_t>(rivi);
  Piirrä_kohdistinruutu(false, PIILO::Piilon_kirjainväri);
  Kohdistin_sarake = x;
  Kohdistin_rivi = y;
}

void FPS::Korosta_kohdistin() { Piirrä_kohdistinruutu(true, PIILO::Piilon_kirjainväri); }

// Only shows pieces and never hides one. A shown piece lies over its cell.
void FPS::Näytä_paljastetut() {
  for (int i = 0; i < Sarakkeet * Rivit; ++i)
    if (PIILO::Piiloruudukko.Ruutu(i % Sarakkeet, i / Sarakkeet).Sanat == 0) kuva(i).setVisible(true);
}

void FPS::Paljasta_kuva() {
  for (int i = 0; i < Sarakkeet * Rivit; ++i) kuva(i).setVisible(true);
}

// Changes the clue position but not Nykyinen_piilosana, unlike Vihje_Click, which sets both.
void FPS::Näytä_lauseet(const QString& kotilause, const QString& vieraslause, std::int16_t kohta) {
  LK_koti_lause.setCaption(kotilause.trimmed());
  LK_Vieras_lause.setCaption(vieraslause.trimmed());
  Nykyinen_kohta = kohta;
}

// Counts sana from 0. In text mode each call appends lisäys again, so it should be called once per
// word.
void FPS::Merkitse_löydetyksi(int sana, const QString& lisäys) {
  if (sana < 0 || sana >= 16) return;
  platform::Label& l = LB_vihjesana(sana);
  l.setForeColor(PIILO::Piilon_löytöväri);
  if (PIILO::Muoto == 1) {
    l.setCaption(l.Caption() + lisäys);
    return;
  }
  if (sana + 1 > 8) return;
  const platform::Image& v = Vihjekuva(sana + 1);
  // Centres the word under its picture, in the strip that Asettele_vihjeet reserved with
  // Vihjesanan_korkeus.
  l.Move(v.Left() + (Pulmatila::Vihjekuvan_koko - l.Width()) / 2, v.Top() + Pulmatila::Vihjekuvan_koko);
  l.setVisible(true);
}

void FPS::Pulma_ratkaistu() {
  Pulmaikkunat::Tehtävä_kesken = false;
  Aloita_lopetus();
}

// Clicks on both texts and pictures come here with a number from 0, while the two stored positions
// count from 1.
void FPS::Vihje_Click(int j) {
  if (j < 0 || j >= PIILO::Etsittävien_määrä) return;
  const GEN_PS::PiilosanaTietue& s = PIILO::Piilosanat[static_cast<std::size_t>(j)];
  SOUNDS::Soita_ääni(false, s.Äänenumero, 1);
  LK_koti_lause.setCaption(Sanaston_lause(s.Sanaindeksi, false));
  LK_Vieras_lause.setCaption(Sanaston_lause(s.Sanaindeksi, true));
  Nykyinen_kohta = static_cast<std::int16_t>(j + 1);
  PIILO::Nykyinen_piilosana = static_cast<std::int16_t>(j + 1);
}

void FPS::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y) || Kaikki_löydetty()) return;
  const int kohta = Nykyinen_kohta, sana = PIILO::Nykyinen_piilosana;
  // Keeps both array lookups below in range: kohta picks the clue label and sana the word on the
  // card.
  if (kohta < 1 || kohta > 16 || sana < 1 || sana > PIILO::Etsittävien_määrä) return;
  const GEN_PS::PiilosanaTietue& s = PIILO::Piilosanat[static_cast<std::size_t>(sana - 1)];
  const std::int16_t kuva_nro = s.Sanaindeksi > 0 && s.Sanaindeksi < static_cast<int>(MODULE1::Sanasto.size())
                                     ? MODULE1::Sanasto[static_cast<std::size_t>(s.Sanaindeksi)].Kuvanumero
                                     : 0;
  const std::int16_t ääni = s.Sanaindeksi > 0 && s.Sanaindeksi < static_cast<int>(MODULE1::Sanasto.size())
                                ? MODULE1::Sanasto[static_cast<std::size_t>(s.Sanaindeksi)].Sanaääni
                                : 0;
  // A found clue's help costs nothing.
  const bool löydetty = LB_vihjesana(kohta - 1).ForeColor() == PIILO::Piilon_löytöväri;
  Pulmaikkunat::Näytä_apukortti(Pulmaikkunat::Sanan_kortti(s.Sanaindeksi, kuva_nro, ääni),
                                löydetty ? -1 : static_cast<std::int16_t>(kohta));
}

void FPS::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || Kaikki_löydetty()) return;
  // A negative result means there is no word to speak at the cursor, and the button stays silent.
  const std::int16_t k = Ylin_löytämätön(Kohdistin_sarake, Kohdistin_rivi);
  if (k >= 0) SOUNDS::Soita_ääni(true, PIILO::Piilosanat[static_cast<std::size_t>(k)].Äänenumero, 1);
}


std::int16_t FPS::Nykyinen_sanastosana() const {
  // The clamp turns any position into an index from 0 to 15, so a position of 0 gives the first
  // word.
  return PIILO::Piilosanat[static_cast<std::size_t>(std::clamp<int>(Nykyinen_kohta, 1, 16) - 1)].Sanaindeksi;
}
