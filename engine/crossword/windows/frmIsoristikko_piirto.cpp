// The crossword window's drawing: the cells by one rule, the highlighted
// word with its clue line, its picture among the 24 slots and the frame
// around it, the cursor, the whole grid with its shadows; the status line
// and the extra hint in the button bar's info field.
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"

namespace {

namespace vb = platform::vb;
using namespace mIsoristikko;

// Varjon_täyttö fills the shadows of the cells in Piirrä_ristikko; Varjoväri colours the shadow
// text of the clue line.
constexpr std::int32_t Musta = 0x000000, Varjon_täyttö = 0xC00000, Varjoväri = 0x000000;

// Cell indexes count from 0. With Ruudun_koko 400 and Ylämarginaali 100, row 2 starts at 900. The
// size and margins are read at each call, so Sovita_ruudut must have run before anything is drawn.
double Solun_x(int sarake) { return sarake * Ruudun_koko + Vasen_marginaali; }
double Solun_y(int rivi) { return rivi * Ruudun_koko + Ylämarginaali; }

}  // namespace

// --- Cells ---------------------------------------------------------------------

void frmIsoristikko::Tulosta_keskelle(const QString& teksti, double x, double y, std::int32_t väri, bool aksentit) {
  pohja.setForeColor(väri);
  // Only the horizontal place is centred; y stays the cell's top. In a cell of 400 at x = 1000, a
  // letter 150 wide starts at 1125.
  pohja.setCurrentX(vb::Int((Ruudun_koko - pohja.TextWidth(teksti)) / 2 + x));
  pohja.setCurrentY(y);
  if (aksentit && mYleinen::Onko_aksenttikirjain(teksti)) {
    // Accented capitals would reach over the cell's top edge.
    Apufonttikoko = static_cast<float>(pohja.Font().Size) - 1;
    // The shared Apufonttikoko is lowered for this one letter and raised again below, say 18 to 17
    // to 18. Both it and the panel's font must be back before returning, or the letters that
    // follow would come out smaller.
    pohja.setFontSize(Apufonttikoko);
    // Worked out again, since the letter is narrower in the smaller font.
    pohja.setCurrentX(vb::Int((Ruudun_koko - pohja.TextWidth(teksti)) / 2 + x));
    pohja.setCurrentY(y + 30);
    pohja.Print(teksti);
    Apufonttikoko += 1;
    pohja.setFontSize(Apufonttikoko);
    return;
  }
  pohja.Print(teksti);
}

void frmIsoristikko::Piirrä_solu(int sarake, int rivi, std::int32_t täyttöväri, bool viiva_mittarilla) {
  const RuutuTietue* c = Ruutu(sarake, rivi);
  // A position that Ruutu has no cell for draws nothing, so callers need not check the grid's
  // edges.
  if (!c) return;
  const double x = Solun_x(sarake), y = Solun_y(rivi);
  pohja.setFillColor(täyttöväri);
  // The filled box wipes the cell's old letter, so the letter has to be printed after it.
  pohja.Line(x, y, x + Ruudun_koko, y + Ruudun_koko, Musta, 1);
  if (viiva_mittarilla && c->Näkyvä == QStringLiteral("-")) {
    // LBApu sizes itself to its caption and has the same font size as the grid, so its width
    // serves as the measure. The cursor calls turn this step off and get the dash from
    // Tulosta_keskelle alone.
    LBApu.setCaption(c->Näkyvä);
    pohja.setCurrentX(vb::Int((Ruudun_koko - LBApu.Width()) / 2 + x));
    pohja.setCurrentY(y);
    pohja.setForeColor(c->Väri);
    pohja.Print(LBApu.Caption());
  }
  pohja.setForeColor(c->Väri);
  if (c->Näkyvä.isEmpty()) return;
  Tulosta_keskelle(c->Näkyvä, x, y, c->Väri, true);
}

void frmIsoristikko::Piirrä_sana(std::int16_t w, std::int32_t täyttöväri) {
  // A cell shared with a crossing word is repainted too, so when two words are painted the later
  // fill wins there.
  for (const auto& [x, y] : Sanan_ruudut(w)) Piirrä_solu(x, y, täyttöväri);
}

void frmIsoristikko::Piirrä_kursori() { Piirrä_solu(Kursori_sarake, Kursori_rivi, Kursoriväri, false); }

// The cell gets the highlight colour and not the plain one, because the cursor stands in the
// highlighted word. It reads the cursor's position, so call it before moving the cursor.
void frmIsoristikko::Poista_kursori() { Piirrä_solu(Kursori_sarake, Kursori_rivi, Korostusväri, false); }

void frmIsoristikko::Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri) {
  const RuutuTietue* c = Ruutu(sarake, rivi);
  if (!c) return;
  const double x = Solun_x(sarake), y = Solun_y(rivi);
  pohja.setFillColor(täyttöväri);
  pohja.Line(x, y, x + Ruudun_koko, y + Ruudun_koko, Musta, 1);
  // Unlike Piirrä_solu, this prints an accented capital at full size and at the cell's top edge.
  if (!c->Näkyvä.isEmpty()) Tulosta_keskelle(c->Näkyvä, x, y, c->Väri, false);
}

// Draws the given character in the cursor's cell without reading or changing the model's cell. The
// position is not checked, so the cursor must stand inside the grid.
void frmIsoristikko::Piirrä_kirjoitettu_merkki(const QString& merkki, std::int32_t väri) {
  const double x = Solun_x(Kursori_sarake), y = Solun_y(Kursori_rivi);
  pohja.setFillColor(Ruutuväri);
  pohja.Line(x, y, x + Ruudun_koko, y + Ruudun_koko, Musta, 1);
  LBApu.setCaption(merkki);
  pohja.setForeColor(väri);
  pohja.setCurrentX(vb::Int((Ruudun_koko - LBApu.Width()) / 2 + x));
  pohja.setCurrentY(y);
  pohja.Print(merkki);
}

// Cell by cell, each word's cells over the shadows of its neighbours, so
// only a word's outer edge casts one; pending events run between the cells.
void frmIsoristikko::Piirrä_ristikko() {
  pohja.setFillColor(Ruutuväri);
  for (int rivi = 0; rivi <= 23; ++rivi) {
    // The grid is indexed column first, 26 columns by 24 rows, and drawn row by row. The cells to
    // the right of a cell and below it are thus painted after its shadow and cover it.
    for (int sarake = 0; sarake <= 25; ++sarake) {
      const RuutuTietue& c = Ruudukko[sarake][rivi];
      const double x = Solun_x(sarake), y = Solun_y(rivi);
      // A cell without a solution letter belongs to no word; it gets neither box nor shadow, and
      // the background shows through.
      if (!c.Ratkaisu.isEmpty()) {
        pohja.setFillColor(Varjon_täyttö);
        pohja.Line(x + 20, y + 20, x + 20 + Ruudun_koko, y + 20 + Ruudun_koko, Musta, 1);
        pohja.setFillColor(Ruutuväri);
        pohja.Line(x, y, x + Ruudun_koko, y + Ruudun_koko, Musta, 1);
        if (c.Näkyvä == QStringLiteral("-")) {
          LBApu.setCaption(c.Näkyvä);
          pohja.setForeColor(c.Väri);
          pohja.setCurrentX(vb::Int((Ruudun_koko - LBApu.Width()) / 2 + x));
          pohja.setCurrentY(y);
          pohja.Print(c.Näkyvä);
        }
        // Handlers can run here while the grid is half drawn. c refers to the live cell, so the
        // letter printed below is the one it holds after them.
        platform::DoEvents();
      }
      if (!c.Näkyvä.isEmpty()) {
        Tulosta_keskelle(c.Näkyvä, x, y, c.Väri, true);
        platform::DoEvents();
      }
    }
  }
}

// --- The highlighted word ----------------------------------------------------

bool frmIsoristikko::Paikka_näkyy(int paikka) const {
  // The existence test comes first, so a slot number without a control simply counts as not
  // visible.
  return Vihjekuva.exists(paikka) && Vihjekuva(paikka).Visible();
}

int frmIsoristikko::Paikan_sana(int paikka) const {
  bool ok = false;
  // Word 0 is a real word, so ok is needed to tell the tag "0" from an empty one, which also
  // converts to 0. The slot must exist.
  const int sana = Vihjekuva(paikka).Tag().toInt(&ok);
  return ok ? sana : -1;
}

void frmIsoristikko::Lataa_vihjekuva(int paikka, std::int16_t sana) {
  mKuvaPaketti::Lataa_kuva_paketista(Vihjekuva(paikka), mMain::Paketit.PW, Ristikkosanat[std::size_t(sana)].Kuvanumero,
                                     {}, mKuvaPaketti::tila::Metatiedosto);
  // The tag is the only link from a slot to its word. The search for a free slot, the frame and
  // the pointer handlers all go by it.
  Vihjekuva(paikka).setTag(QString::number(sana));
}

// The word's picture into the first free slot; when none is free, in place
// of a solved word's picture, else an untouched word's, else any other's.
// Free slots then take the pictures not shown yet.
void frmIsoristikko::Valitse_kuvapaikka(std::int16_t sana, std::int16_t kuvanumero) {
  const QString tunnus = QString::number(sana);
  auto näkyvissä = [this](const QString& tagi) {
    for (int k = 1; k <= Kuvapaikkoja; ++k)
      if (Paikka_näkyy(k) && Vihjekuva(k).Tag() == tagi) return true;
    return false;
  };
  // Picture number 0 means the word has none. A word already on show keeps its slot, so moving
  // back to it does not shuffle the pictures.
  if (kuvanumero != 0 && !näkyvissä(tunnus)) {
    int otettu = 0;
    for (int k = 1; k <= Kuvapaikkoja && otettu == 0; ++k) {
      if (!Paikka_näkyy(k)) {
        auto& pohjat = k <= 12 ? Kuvapohja_A : Kuvapohja_B;
        const int i = k <= 12 ? k : k - 12;
        // On the way to a free slot, the boxes of hidden slots are taken off the screen as well.
        if (pohjat.exists(i)) pohjat(i).setVisible(false);
        continue;
      }
      if (Vihjekuva(k).Tag().isEmpty()) otettu = k;
    }
    // Each round looks for one value of Sanan_tila through all slots, so a better kind of word in
    // a late slot wins over a worse one in an early slot. Within a kind the lowest slot is taken.
    for (std::int16_t tila = 1; tila <= 3 && otettu == 0; ++tila) {
      for (int k = 1; k <= Kuvapaikkoja && otettu == 0; ++k) {
        if (Paikka_näkyy(k) && Paikan_sana(k) >= 0 && Sanan_tila(static_cast<std::int16_t>(Paikan_sana(k))) == tila)
          otettu = k;
      }
    }
    if (otettu != 0) Lataa_vihjekuva(otettu, sana);
  }
  for (int k = 1; k <= Kuvapaikkoja; ++k) {
    if (!Paikka_näkyy(k) || !Vihjekuva(k).Tag().isEmpty()) continue;
    for (int j = 0; j < Ristikkosanoja; ++j) {
      // The visible tags are read again for each candidate, so a word just loaded is not loaded
      // twice. With 8 free slots and 12 words with pictures, selecting word 0 fills slot 1 with it
      // and the rest with words 1 to 7. The last four get a place only when they are selected.
      if (Ristikkosanat[std::size_t(j)].Kuvanumero == 0 || näkyvissä(QString::number(j))) continue;
      Lataa_vihjekuva(k, static_cast<std::int16_t>(j));
      break;
    }
  }
}

void frmIsoristikko::Kehystä(std::int16_t sana) {
  // A word without a picture, or one whose picture is not on show, leaves the earlier frame where
  // it is.
  if (Ristikkosanat[std::size_t(sana)].Kuvanumero == 0) return;
  int k = 1;
  while (k <= Kuvapaikkoja && !(Paikka_näkyy(k) && Vihjekuva(k).Tag() == QString::number(sana))) ++k;
  if (k > Kuvapaikkoja) return;
  const int puoli = k <= 12 ? 0 : 1;
  auto& pohjat = puoli == 0 ? Kuvapohja_A : Kuvapohja_B;
  const int i = puoli == 0 ? k : k - 12;
  if (!pohjat.exists(i)) return;
  // Both sides are cleared first, so at most one picture in the window is framed.
  for (int p = 0; p <= 1; ++p) {
    Valinta(p).setVisible(false);
    Valinta(p).Refresh();
  }
  // The frame and the boxes share the same parent panel, so the box's Top can be used directly.
  Valinta(puoli).Move(50, pohjat(i).Top() - 50);
  valinta2(puoli).setPicture(Vihjekuva(k).Picture());
  // The slot number, not the word: the handlers of valinta2 pass it on as the index of the picture
  // it covers.
  valinta2(puoli).setTag(QString::number(k));
  Valinta(puoli).ZOrder(0);
  Valinta(puoli).setVisible(true);
}

void frmIsoristikko::Näytä_valittu_sana() {
  const Valittu_sana_tiedot t = Valitse_näytettävä_sana();
  // The old word is painted plain before the new one is highlighted. Where the two cross, the
  // shared cell thus ends up highlighted.
  Piirrä_sana(t.Edellinen, Ruutuväri);
  std::int16_t sana = 0, kuvanumero = 0;
  if (t.Sana) {
    Piirrä_sana(*t.Sana, Korostusväri);
    sana = *t.Sana;
    kuvanumero = t.Kuvanumero;
  }
  if (sana >= 100) sana = kuvanumero = 0;
  Valitse_kuvapaikka(sana, kuvanumero);
  Kehystä(sana);
  // Moving within the same word ends here, so its extra hint is not shown again and the hint's
  // time does not start over.
  if (LB_vihje.Caption() == t.Vihjeteksti) return;
  LB_vihje.setCaption(t.Vihjeteksti);
  // pohja_MouseDown and pohja_Click compare this tag with those of the slots to find the current
  // word's picture.
  LB_vihje.setTag(QString::number(sana));
  lblVarjo.setAutoSize(false);
  lblVarjo.setFontName(LB_vihje.Font().Name);
  lblVarjo.setFontSize(LB_vihje.Font().Size);
  lblVarjo.setCaption(LB_vihje.Caption());
  lblVarjo.Move(LB_vihje.Left() + 20, LB_vihje.Top() + 20, LB_vihje.Width(), LB_vihje.Height());
  lblVarjo.setAlignment(LB_vihje.Alignment());
  lblVarjo.setForeColor(Varjoväri);
  // The shadow is the same text 20 to the right and down, so the clue itself must be raised above
  // it.
  LB_vihje.ZOrder(0);
  // A copy, because Näytä_lisävihje rewrites the string it is given.
  QString lisävihje = t.Lisävihje;
  Näytä_lisävihje(lisävihje);
}

// --- Bar, sound, end -----------------------------------------------------------

void frmIsoristikko::Päivitä_pistemittari(std::int16_t pistepaikka) {
  const auto& paikat = mPisteytys::Pistepaikat;
  // An index outside the score slots leaves the meter as it was. Entry 0 is passed along with the
  // step's own remaining points.
  if (paikat.empty() || pistepaikka < 0 || std::size_t(pistepaikka) >= paikat.size()) return;
  mVxPalkkiKoodi::Päivitä_pistemittari(*this, paikat[std::size_t(pistepaikka)].Jäljellä, paikat[0].Jäljellä);
}

void frmIsoristikko::AsetaINFO() {
  const auto& paikat = mPisteytys::Pistepaikat;
  // Rakenna_näyttö calls this before Alusta_harjoitus_uudestaan has set up the score slots, so an
  // empty list must be allowed for and shows as 0.0.
  const float tulos = paikat.empty() ? 0.0f : paikat[0].Ansaitut;
  const auto& parhaat = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
  // The best result is looked up by exercise number; a number beyond the stored results gives 0.0.
  const double paras = Ristikon_harjoitus >= 0 && std::size_t(Ristikon_harjoitus) < parhaat.size()
                           ? parhaat[std::size_t(Ristikon_harjoitus)]
                           : 0.0;
  Ristikon_palvelut::Muodosta_tilarivi(*this, vb::Format(tulos, "0.0"), vb::Format(paras, "0.0"),
                                       QString::number(Oikeita_kirjaimia), QString::number(Vääriä_kirjaimia),
                                       Ristikon_aihe);
}

void frmIsoristikko::Näytä_lisävihje(QString& teksti) {
  // Without an extra hint the info field and a running timer are left alone.
  if (teksti.isEmpty()) return;
  teksti = mYleinen::Muotoilukoodi(64, 0) + mYleinen::Muotoilukoodi(110, 0) + QStringLiteral("  Lisävihje: ") +
           mYleinen::Muotoilukoodi(118, 4) + teksti;
  mVxPalkkiKoodi::Näytä_infoteksti(teksti, *this);
  // Switched off and on again so that the six seconds start from this hint, even when an earlier
  // one is still on show.
  TimerLisävihje.setEnabled(false);
  TimerLisävihje.setInterval(6000);
  TimerLisävihje.setEnabled(true);
}

void frmIsoristikko::Soita_sanan_ääni(std::int16_t äänenumero) { mSounds::Soita_ääni(1, äänenumero, 1); }

void frmIsoristikko::Ristikko_valmis() {
  // Palaute comes before Redraw, so the bar is drawn with the state it leaves.
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(this);
}
