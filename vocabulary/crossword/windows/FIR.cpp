// The big crossword's load, layout, drawing and buttons.
#include "vocabulary/crossword/windows/FIR.h"

#include "vocabulary/crossword/GEN_IR.h"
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

#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;
using Pulmatila::Kohdistin_rivi;
using Pulmatila::Kohdistin_sarake;

FIR::FIR()
    : Pulmaikkuna(QStringLiteral("FIR"), QStringLiteral("Isoristikko")),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Pohja2(static_cast<platform::Visual&>(Paneeli)),
      LB_vihje(static_cast<platform::Visual&>(Pohja)),
      Vihjekuva(static_cast<platform::Visual&>(Pohja)),
      LBApu(*this) {
  setCaption(QStringLiteral("Isoristikko"));
  // The window's keys fill the cells: letters typed as it opens go into
  // the cursor's word once its moment ends.
  setTakesTypingItself([] { return Pulmaikkunat::Auki({7, 8}); });
  setBackColor(0x808000);
  Pohja.setFillStyle(0);
  Pohja.setFontName(QStringLiteral("Arial"));
  Pohja.setFontSize(12);
  Pohja.setFontBold(true);
  Pohja2.setVisible(false);
  LB_vihje.setWordWrap(true);
  LB_vihje.Move(0, 0, 3000, 585);
  Vihjekuva.setStretch(true);
  Vihjekuva.Move(0, 0, 885, 915);
  LBApu.setVisible(false);
  LBApu.setAutoSize(true);
  Pohja.MouseDown = [this](int b, int s, float x, float y) { Pohja_MouseDown(b, s, x, y); };
  Pohja.DblClick = [this] { Pohja_DblClick(); };
  Pohja.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  // The clue text and its picture act as a second speak button: a click on either goes to that
  // button's handler as a left release at (1, 1).
  for (platform::Control* c : {static_cast<platform::Control*>(&LB_vihje), static_cast<platform::Control*>(&Vihjekuva)}) {
    c->Click = [this] { OL_Lausu_MouseUp(1, 0, 1.0f, 1.0f); };
    // The control pointer is captured by value, because the loop variable is gone by the time the
    // mouse moves.
    c->MouseMove = [this, c](int, int, float X, float Y) {
      Piilota_kehys();
      VELMARO::Aseta_vihjeteksti(*c, X, Y, GLOBAL::Harjoitustila.Tyyppi == 8 ? 154 : 153,
                                 Pulmaikkunat::Tehtävä_kesken ? -1 : 0);
    };
  }
}

// The order matters: the word grid is built first, then the frame is laid out, then the cell size
// is measured, and only then is anything drawn. Each step reads what the one before it left in the
// shared state.
void FIR::Form_Load() {
  Pulmaikkunat::Aseta_auki({7, 8}, true);
  Pulmaikkunat::Tehtävä_kesken = true;
  auto& h = GLOBAL::Harjoitustila;
  h.Pisteet = 0;
  ISO::Oikeita_kirjaimia = 0;
  ISO::Piirrä_heti = true;
  if (mSounds::Ei_toistolaitetta != 0) OL_Lausu.setEnabled(false);

  Pulmaikkunat::Päivitä_sanasto();
  GEN_IR::Muodosta_ristikko(h.Tyyppi);
  // A selection without a usable word gives nothing to solve and no end.
  if (GEN_IR::Sijoitettujen_määrä == 0) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  ISO::Rakenna_sanalista();
  ISO::Rakenna_ruudukko(h.Tyyppi);

  // At least one word even when the layout stayed empty: the points per
  // item stay defined.
  const std::int16_t n = std::max<std::int16_t>(GEN_IR::Sijoitettujen_määrä, 1);
  h.Tehtävämäärä = n;
  // The whole exercise is worth 10000 points shared evenly: 8 placed words give 1250 each. The
  // judging on Enter takes its rewards and penalties from this value.
  h.Tehtäväpisteet = 10000.0f / n;
  h.Apu_käytetty.assign(static_cast<std::size_t>(n) + 1, 0);
  Kirjattu_oikein.assign(static_cast<std::size_t>(n) + 1, 0);

  Pohja.setBackColor(ISO::Ristikon_taustaväri);
  Asettele_ikkuna();
  ISO::Ristikon_ylä = 100;
  // The fitting is given the positions of the clue and the picture, so it has to follow
  // Asettele_ikkuna, which moves both to the bottom of the grid box.
  ISO::Sovita_ruudukko(static_cast<int>(LB_vihje.Left()), static_cast<int>(LB_vihje.Top()),
                       static_cast<int>(Vihjekuva.Top()), static_cast<int>(Pohja.Width()));
  Pohja.setFontSize(Pulmatila::Fonttikoko);
  LBApu.setFontSize(Pohja.Font().Size);
  // The side of a cell is the text height in the font just set, so the font size must be in place
  // first. Drawing and the mouse hit test both use this value; changing it later without a full
  // redraw would separate them.
  Pulmatila::Ruudun_koko = vb::CInt(Pohja.TextHeight(QStringLiteral("ÄÅy")));

  const RistikkosanaTietue& eka = ISO::Ristikkosanat[0];
  // Words store 1-based positions while the cursor and the grid array are 0-based: a word at
  // Sarake 5 puts the cursor in column 4. The lower limit of 0 keeps an entry without a position
  // from giving index -1.
  Kohdistin_sarake = static_cast<std::int16_t>(std::max(eka.Sarake - 1, 0));
  Kohdistin_rivi = static_cast<std::int16_t>(std::max(eka.Rivi - 1, 0));
  // Direction 1 writes across and 0 writes down, the reverse of the word's Pysty flag.
  ISO::Kirjoitussuunta = eka.Pysty == 0 ? 1 : 0;
  Muoto = h.Tyyppi == 8 ? 1 : 2;

  if (GLOBAL::Värimäärä > 256) {
    // The hidden Pohja2 only carries the background until it has been stretched onto the grid box;
    // its picture is then dropped. With no picture loaded the plain background colour stays.
    IMAGES::Kuvaruutu tausta(Pohja2);
    std::int16_t numero = 0;
    IMAGES::Lataa_taustakuva(tausta, numero);
    if (!Pohja2.Picture().isNull()) STRETCHbas::Venytä_kuva(*this, Pohja2, Pohja);
    Pohja2.setPicture(QImage());
  }
  Pohja.setAutoRedraw(true);
  Pohja2.setAutoRedraw(false);
  platform::setMousePointer(0);

  // Each step paints over the one before: all cells, then the current word's highlight, then the
  // cursor. Drawn earlier, the cursor would vanish under the highlight.
  Piirrä_ristikko();
  Näytä_nykyinen_sana();
  Piirrä_kohdistin();
}

void FIR::Form_Unload(int&) { Pulmaikkunat::Aseta_auki({7, 8}, false); }

void FIR::Asettele_ikkuna() {
  Asettele_kehys(Pohja);
  Vihjekuva.setBorderStyle(0);
  Vihjekuva.Move(100, Pohja.Height() - Vihjekuva.Height() - 100);
  LB_vihje.setForeColor(Vihjeen_väri);
  // The 300 taken off the width is three margins of 100: left of the picture, between picture and
  // clue, and right of the clue. With a picture 885 wide the clue starts at 1085 and ends 100
  // before the box's right edge.
  LB_vihje.Move(Vihjekuva.Width() + Vihjekuva.Left() + 100, Pohja.Height() - LB_vihje.Height() - 100,
                Pohja.Width() - Vihjekuva.Width() - 300, LB_vihje.Height());
  LB_vihje.setFontName(QStringLiteral("Arial"));
  LB_vihje.setFontSize(24);
  LB_vihje.setBackStyle(0);
  LB_vihje.setBorderStyle(0);
}

void FIR::Piirrä_ristikko() {
  const double s = Pulmatila::Ruudun_koko;
  for (int y = 0; y <= 12; ++y) {
    for (int x = 0; x <= 25; ++x) {
      const RuutuTietue& c = ISO::Ristikkoruudukko[x][y];
      const double vx = s * x + ISO::Ristikon_vasen, vy = s * y + ISO::Ristikon_ylä;
      if (!c.Ratkaisu.isEmpty()) Pulmaikkunat::Piirrä_solu(Pohja, vx, vy, s, ISO::Ristikon_ruutuväri, true);
      if (!c.Näkyvä.isEmpty()) Pulmaikkunat::Piirrä_kirjain(Pohja, vx, vy, s, c.Näkyvä, c.Väri, true);
    }
  }
  Pohja.Refresh();
}

// Redraws one cell from the model. Positions off the grid and cells without a solution letter are
// ignored, so callers need not check them first.
void FIR::Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri, bool aksentit) {
  if (sarake < 0 || sarake >= ISO::Sarakkeita || rivi < 0 || rivi >= ISO::Rivejä) return;
  const RuutuTietue& c = ISO::Ristikkoruudukko[sarake][rivi];
  if (c.Ratkaisu.isEmpty()) return;
  const double s = Pulmatila::Ruudun_koko;
  const double vx = s * sarake + ISO::Ristikon_vasen, vy = s * rivi + ISO::Ristikon_ylä;
  Pulmaikkunat::Piirrä_solu(Pohja, vx, vy, s, täyttöväri, false);
  Pulmaikkunat::Piirrä_kirjain(Pohja, vx, vy, s, c.Näkyvä, c.Väri, aksentit);
}

void FIR::Piirrä_kohdistin() { Piirrä_ruutu(Kohdistin_sarake, Kohdistin_rivi, ISO::Ristikon_kohdistinväri); }
// Leaves the cell in the current word's colour, not the plain one. It works on the cursor's
// present position, so it must be called before the cursor moves.
void FIR::Poista_kohdistin() { Piirrä_ruutu(Kohdistin_sarake, Kohdistin_rivi, ISO::Nykyisen_sanan_väri); }

void FIR::Näytä_nykyinen_sana() {
  const ISO::Nykyinen_sana_tiedot t = ISO::Näytä_nykyinen_sana();
  LB_vihje.setCaption(QString());
  // The word being left is repainted plain before the new one is highlighted. In the other order,
  // a cell where the two cross would lose its highlight.
  for (const auto& [x, y] : ISO::Sanan_ruudut(t.Edellinen)) Piirrä_ruutu(x, y, ISO::Ristikon_ruutuväri);
  if (t.Sana) {
    LB_vihje.setCaption(t.Vihje);
    LK_koti_lause.setCaption(t.Kotilause);
    LK_Vieras_lause.setCaption(t.Vieraslause);
    for (const auto& [x, y] : ISO::Sanan_ruudut(*t.Sana)) Piirrä_ruutu(x, y, ISO::Nykyisen_sanan_väri);
    // The picture's Tag remembers the number last loaded, so showing the same word again does not
    // load it again. A word without a picture clears both, and the next picture is then loaded
    // even if its number is the same as before.
    if (t.Kuvanumero != 0 && t.Kuvanumero != Vihjekuva.Tag().toInt()) {
      IMAGES::Lataa_kuva(Vihjekuva, QStringLiteral("W"), QStringLiteral("P"), t.Kuvanumero);
      Vihjekuva.setTag(QString::number(t.Kuvanumero));
    } else if (t.Kuvanumero == 0) {
      Vihjekuva.setPicture(QImage());
      Vihjekuva.setTag(QString());
    }
  }
  if (t.Tyhjennä_kuva) Vihjekuva.setPicture(QImage());
}

std::int16_t FIR::Nykyinen() const { return ISO::Kohdistimen_sana(); }

std::int16_t FIR::Ohjeviestin_numero() const {
  const std::int16_t t = GLOBAL::Harjoitustila.Tyyppi;
  return t == 7 ? 151 : t == 8 ? 152 : MODULE1::Ohjeviesti;
}

void FIR::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  const std::int16_t w = Nykyinen();
  if (w == Ei_sanaa) return;
  const RistikkosanaTietue& s = ISO::Ristikkosanat[static_cast<std::size_t>(w)];
  Pulmaikkunat::Näytä_apukortti(Pulmaikkunat::Sanan_kortti(s.Lähdeindeksi, s.Kuvanumero, s.Äänenumero),
                                static_cast<std::int16_t>(w + 1));
  // The open flags are read after the card, so the grid takes the focus back only if the puzzle is
  // still open.
  if (MODULE1::Tehtävä_auki[7] || MODULE1::Tehtävä_auki[8]) Pulmaikkunat::Anna_kohdistus(Pohja);
}

// Also reached from clicks on the clue and its picture and from a double click on the grid, not
// just from the button itself.
void FIR::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y) || !Pulmaikkunat::Auki({7, 8})) return;
  const std::int16_t w = Nykyinen();
  if (w != Ei_sanaa) Pulmaikkunat::Soita_sanaääni(ISO::Ristikkosanat[static_cast<std::size_t>(w)].Äänenumero);
  if (!MODULE1::Tehtävä_auki[7] && !MODULE1::Tehtävä_auki[8]) return;
  Pulmaikkunat::Anna_kohdistus(Pohja);
}


// Returns 0 when the cursor is on no word; entry 0 of the vocabulary is the empty one.
std::int16_t FIR::Nykyinen_sanastosana() const {
  const std::int16_t w = Nykyinen();
  return w == Ei_sanaa ? 0 : ISO::Ristikkosanat[static_cast<std::size_t>(w)].Lähdeindeksi;
}
