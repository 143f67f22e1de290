// The matching window's pointer events: picking a pair up, dropping it on a
// sentence or beside it, the check, the sounds, hints and sentence bar.
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/dictation/window/mSanelu_kehys.h"
#include "platform/forms/mousepointers.h"
#include "platform/text/vbnumbers.h"

using platform::vb::CInt;

// Connects the window's mouse events and carries a pair from press to score. A press goes through
// Poimi, which notes the source in Raahauslähde and the row in Raahattava and starts the drag; a
// drop on a sentence, or on the background level with one, ends in Tarkista_yhdistys. Words and
// pictures share the pair index i, while a sentence row k reaches its pair through
// Lausejärjestys[k]. The sentence's text colour is its state, so changing a colour also changes
// what can be dragged and scored.
void Yhdistely::Kytke_tapahtumat() {
  Sana.MouseDown = [this](int i, int, int, float, float) { Sana_MouseDown(i); };
  Sana.MouseMove = [this](int i, int, int, float x, float y) {
    VELMARO::Aseta_vihjeteksti(Sana(i), x, y, 212, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Sana.DblClick = [this](int i) {
    if (Yhdistelysanat[std::size_t(i)].Sanaääni != 0) SOUNDS::Soita_ääni(false, Yhdistelysanat[std::size_t(i)].Sanaääni, 1);
  };
  Vihjekuva.MouseDown = [this](int i, int, int, float, float) { Vihjekuva_MouseDown(i); };
  Vihjekuva.MouseMove = [this](int i, int, int, float x, float y) {
    // The hint changes once the pair's word label is disabled, which Tarkista_yhdistys does on a
    // match.
    VELMARO::Aseta_vihjeteksti(Vihjekuva(i), x, y, Sana(i).Enabled() ? 212 : 214, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Lause.DragDrop = [this](int k, platform::Control&, float, float) { Lause_DragDrop(k); };
  Lause.MouseDown = [this](int k, int, int, float, float) {
    const auto& pari = Yhdistelysanat[std::size_t(Lausejärjestys[std::size_t(k)])];
    if (pari.Lauseääni != 0) SOUNDS::Soita_ääni(false, pari.Lauseääni, 1);
  };
  Lause.Click = [this](int k) { Lause_Click(k); };
  Lause.MouseMove = [this](int k, int, int, float x, float y) {
    VELMARO::Aseta_vihjeteksti(Lause(k), x, y, Lause(k).ForeColor() == Yhdistetty ? 215 : 213, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Taustakuva.DragDrop = [this](platform::Control&, float x, float y) { Taustakuva_DragDrop(x, y); };
  Taustakuva.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  OL_Apua.DragOver = [this](platform::Control&, float, float, int) {
    mSanelu::Piirrä_kehys({&Viiva, &OL_Panel}, OL_Apua, -1);
  };
  OL_Apua.DragDrop = [this](platform::Control&, float, float) {
    // A word or picture dropped on the help button counts as a click on it. Raahattava still names
    // the dragged pair, so help begins its search there.
    if (Raahauslähde == 1 || Raahauslähde == 2) OL_Apua_MouseUp(1, 0, 1, 1);
  };
}

// A number outside 1 to the last word changes nothing, so a row without a pair leaves the bar as
// it was. Lausepalkin_sana is what the bar's sound and dictionary buttons later work on. Without
// `vieras` the foreign sentence label keeps its caption.
void Yhdistely::Näytä_lauseet(std::int16_t w, bool vieras) {
  if (w < 1 || std::size_t(w) >= MODULE1::Sanasto.size()) return;
  Lausepalkin_sana = w;
  const SanaTietue& s = MODULE1::Sanasto[std::size_t(w)];
  LK_koti_lause.setCaption(s.Suomilause);
  if (vieras) LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause, 0));
}

void Yhdistely::Poimi(int i, platform::Control& painettu, std::int16_t lähde) {
  // The pointer to the middle of the pressed control, where the drag's
  // outline then hangs.
  platform::movePointerToCentre(painettu);
  Raahauslähde = lähde;
  Raahattava = std::int16_t(i);
  Näytä_lauseet(Yhdistelysanat[std::size_t(i)].Sananumero, false);
  for (int k = 0; k < 6; ++k) {
    // Looks up the row that holds this pair's sentence. If that sentence is already matched no
    // drag starts, though the bar has been updated.
    if (Lausejärjestys[std::size_t(k)] != i) continue;
    if (Lause(k).ForeColor() != Yhdistetty) painettu.Drag(1);
    break;
  }
}

void Yhdistely::Sana_MouseDown(int i) { Poimi(i, Sana(i), 2); }

void Yhdistely::Vihjekuva_MouseDown(int i) {
  Poimi(i, Vihjekuva(i), 1);
  if (Yhdistelysanat[std::size_t(i)].Sanaääni != 0) SOUNDS::Soita_ääni(false, Yhdistelysanat[std::size_t(i)].Sanaääni, 1);
}

void Yhdistely::Lause_DragDrop(int k) {
  // The drag is ended on the same control that Poimi started it on: source 1 is the picture, 2 the
  // word.
  if (Raahauslähde == 1) Vihjekuva(Raahattava).Drag(0);
  else Sana(Raahattava).Drag(0);
  Tarkista_yhdistys(Raahattava, k);
}

void Yhdistely::Lause_Click(int k) { Näytä_lauseet(Yhdistelysanat[std::size_t(Lausejärjestys[std::size_t(k)])].Sananumero, true); }

void Yhdistely::Taustakuva_DragDrop(float X, float Y) {
  if (X < Lause(0).Left()) return;
  for (int k = 0; k < 6; ++k) {
    const auto& kuva = Vihjekuva(k);
    // A row is recognised by the vertical extent of its visible picture; a drop in the gap between
    // two rows does nothing.
    if (kuva.Visible() && kuva.Top() <= Y && Y <= kuva.Top() + kuva.Height()) {
      Lause_DragDrop(k);
      return;
    }
  }
}

// Scores word i against the sentence in row k. A matched sentence is left alone, while one tried
// wrongly stays open for further attempts.
void Yhdistely::Tarkista_yhdistys(int i, int k) {
  if (i < 0 || i > 5 || k < 0 || k > 5) return;
  const YhdistelysanaTietue& P = Yhdistelysanat[std::size_t(Lausejärjestys[std::size_t(k)])];
  const auto& tila = GLOBAL::Harjoitustila;
  if (Lause(k).ForeColor() == Yhdistetty) return;
  // The texts are compared, not the indices, so the pairs need different beginnings;
  // Yhdistelypari::Toistaa recognises a repeated one.
  if (Sana(i).Caption() == P.Alkuosa) {
    MODULE1::Kirjaa_vastaus(P.Sananumero, CInt(tila.Tehtäväpisteet), -1);
    IMAGES::Aloita_palauteanimaatio(*this, 1);
    ++Yhdistetyt;
    if (P.Sananumero >= 1 && std::size_t(P.Sananumero) < MODULE1::Sanasto.size())
      Lause(k).setCaption(MODULE1::Käsittele_tähtimerkit(MODULE1::Sanasto[std::size_t(P.Sananumero)].Vieraslause, 0));
    Lause(k).setForeColor(Yhdistetty);
    // The disabled label is also how help knows that this pair is done.
    Sana(i).setEnabled(false);
    if (Yhdistelysanat[std::size_t(i)].Lauseääni != 0) SOUNDS::Soita_ääni(false, Yhdistelysanat[std::size_t(i)].Lauseääni, 1);
    if (Yhdistetyt == Parien_määrä) Aloita_lopetus();
    return;
  }
  Lause(k).setForeColor(Väärin_yritetty);
  // The deduction is entered for the word that was dragged, not for the sentence it was dropped
  // on. With 10000 / 6 points a task and a deduction of 0.33 it is 550.
  MODULE1::Kirjaa_vastaus(Yhdistelysanat[std::size_t(i)].Sananumero,
                          CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
  IMAGES::Aloita_palauteanimaatio(*this, 0);
}
