// The word hunt's labels and boxes: choosing and dragging a word, pressing
// and dropping on a picture, the hit check and the refill after a hit.
#include "vocabulary/hunt/Osuma.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "engine/dictation/window/mSanelu_kehys.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace {

using platform::vb::CInt;

// Gives the item at that index, or null when the index is outside the list, so a label tag of -1
// simply finds nothing. The pointer points into the vector and holds only as long as the list is
// not resized.
OsumasanaTietue* Osumakohta(int kohta) {
  auto& sanat = GEN_YLE::Osumasanat;
  return kohta >= 0 && kohta < int(sanat.size()) ? &sanat[std::size_t(kohta)] : nullptr;
}

// Goes from a list index to the vocabulary entry. Word numbers below 1 count as no word, so entry
// 0 of Sanasto is never returned.
const SanaTietue* Osumasanan_sana(int kohta) {
  const OsumasanaTietue* k = Osumakohta(kohta);
  if (!k || k->Sananumero < 1 || std::size_t(k->Sananumero) >= MODULE1::Sanasto.size()) return nullptr;
  return &MODULE1::Sanasto[std::size_t(k->Sananumero)];
}

}  // namespace

void Osuma::Kytke_tapahtumat() {
  Nopeuden_valitsin.Change = [this] { Nopeuden_valitsin_Change(); };
  L1.MouseDown = [this](int i, int Button, int, float, float) { L1_MouseDown(i, Button); };
  L1.DblClick = [this](int i) { L1_DblClick(i); };
  L1.MouseMove = [this](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(L1(i), X, Y, i == Valittu_sana ? 123 : 124, MODULE1::Kohdevihjeet);
  };
  P2.MouseDown = [this](int i, int, int, float, float) { P2_MouseDown(i); };
  P2.Click = [this](int i) { P2_Click(i); };
  // The dropped control is ignored: L1_MouseDown selects the label before it starts the drag, so
  // the check can read Valittu_sana.
  P2.DragDrop = [this](int i, platform::Control&, float, float) { P2_DragDrop(i); };
  // A word dropped on the help or dictionary button asks for that button.
  OL_Apua.DragDrop = [this](platform::Control&, float, float) { OL_Apua_MouseUp(1, 0, 1, 1); };
  OL_Sanakirja.DragDrop = [this](platform::Control&, float, float) { OL_Sanakirja_MouseUp(1, 0, 1, 1); };
  Lausunta_tauko.Timer = [this] { Lausunta_tauko_Timer(); };
  Lausu_ääniosuma.MouseDown = [this](int Button, int, float X, float Y) {
    MODULE1::Paina_kuvapainiketta(Lausu_ääniosuma, Button, X, Y, 119, 633, MODULE1::Painettu);
  };
  Lausu_ääniosuma.MouseMove = [this](int Button, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Lausu_ääniosuma, X, Y, 75, MODULE1::Kohdevihjeet);
    MODULE1::Paina_kuvapainiketta(Lausu_ääniosuma, Button, X, Y, 119, 633, MODULE1::Liikkuu);
  };
  Lausu_ääniosuma.MouseUp = [this](int Button, int, float X, float Y) {
    MODULE1::Paina_kuvapainiketta(Lausu_ääniosuma, Button, X, Y, 119, 633, MODULE1::Vapautettu);
  };
  // The picture button ends in the same handler as OL_Lausu, with a left release at point 1, 1, so
  // both start listening by one path.
  Lausu_ääniosuma.Click = [this] { OL_Lausu_MouseUp(1, 0, 1, 1); };
}

// Reads the item index from the selected label's tag. A tag that is no number, or -1 for a label
// left without a word, gives -1, so callers need to test only for a negative value.
int Osuma::Valittu_kohta() const {
  if (Valittu_sana < 0 || Valittu_sana >= Ruutuja) return -1;
  bool ok = false;
  const int kohta = L1(Valittu_sana).Tag().toInt(&ok);
  return ok && Osumakohta(kohta) ? kohta : -1;
}

// The selected label swaps its colours: Sanan_väri becomes the opaque background and Valitun_väri
// the text. Otherwise the background is transparent and its colour does not show.
void Osuma::Aseta_valituksi(int i, bool valittu) {
  auto& sana = L1(i);
  sana.setBackStyle(valittu ? 1 : 0);
  sana.setBackColor(Sanan_väri);
  sana.setForeColor(valittu ? Valitun_väri : Sanan_väri);
}

// An index without a word clears both sentences instead of leaving the previous word's in the bar.
void Osuma::Näytä_lauseet(int kohta) {
  const SanaTietue* s = Osumasanan_sana(kohta);
  LK_koti_lause.setCaption(s ? s->Suomilause.trimmed() : QString());
  LK_Vieras_lause.setCaption(s ? MODULE1::Käsittele_tähtimerkit(s->Vieraslause.trimmed(), 0) : QString());
}

void Osuma::Soita_sana(int kohta, bool pyydetty) {
  if (const OsumasanaTietue* k = Osumakohta(kohta)) SOUNDS::Soita_ääni(pyydetty, k->Ääninumero, 1);
}

void Osuma::L1_MouseDown(int i, int Button) {
  if (Käsittely_kesken || Button != 1) return;
  // The old label is cleared first, so pressing the label already selected still leaves it
  // highlighted.
  Aseta_valituksi(Valittu_sana, false);
  Aseta_valituksi(i, true);
  Valittu_sana = std::int16_t(i);
  // In the sound hunt the sentences are filled in by Lausunta_tauko_Timer when the word is
  // announced.
  if (!Ääniosuma()) Näytä_lauseet(Valittu_kohta());
  L1(i).Drag(1);
}

// Plays the word of the label that was clicked, read from its own tag and not from the selection.
void Osuma::L1_DblClick(int i) {
  bool ok = false;
  const int kohta = L1(i).Tag().toInt(&ok);
  if (ok) Soita_sana(kohta, true);
}

void Osuma::P2_MouseDown(int i) {
  const int kohta = P2(i).Tag().toInt();
  // After the end a press picks the item for listening: LK_Kaiutin_MouseUp and OL_Lausu_MouseUp
  // then work from Kuunneltava_kohta.
  if (Tehtävä_ohi()) {
    Näytä_lauseet(kohta);
    Kuunneltava_kohta = std::int16_t(kohta);
  }
  Soita_sana(kohta, false);
}

void Osuma::P2_DragDrop(int i) {
  Soita_sana(P2(i).Tag().toInt(), false);
  P2_Click(i);
}

void Osuma::P2_Click(int i) {
  // Stops the repeats of the announced word before the guards, so even a click that is then
  // ignored ends them.
  Lausunta_tauko.setEnabled(false);
  if (Tehtävä_ohi() || Käsittely_kesken || (Ääniosuma() && Kuuntelu_aloittamatta)) return;
  const int valittu = Valittu_kohta();
  if (valittu < 0) return;
  // Keeps label presses, help and further clicks out while the answer is handled. Each return
  // below has to clear it again, or the hunt would stop responding.
  Käsittely_kesken = true;
  auto& tila = GLOBAL::Harjoitustila;
  const auto& sana = GEN_YLE::Osumasanat[std::size_t(valittu)];
  // A miss is recorded against the selected word, not the picture's, and neither the label nor the
  // box changes.
  if (P2(i).Tag() != L1(Valittu_sana).Tag()) {
    MODULE1::Kirjaa_vastaus(sana.Sananumero, CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
    IMAGES::Aloita_palauteanimaatio(*this, 0);
    Käsittely_kesken = false;
    return;
  }
  Soita_sana(valittu, false);
  // With 15 items Tehtäväpisteet is 10000 / 15 = 666.67, which CInt rounds to 667 points for a
  // hit.
  MODULE1::Kirjaa_vastaus(sana.Sananumero, CInt(tila.Tehtäväpisteet), -1);
  // In the sound hunt this blocks picture clicks and help until the listen button starts the next
  // word.
  Kuuntelu_aloittamatta = true;
  if (Ääniosuma()) MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  IMAGES::Aloita_palauteanimaatio(*this, -1);
  // Must come before Täydennä, which gives the label a new caption and moves the selection.
  Merkitse_löydetyksi(i);
  // State 4 is final: neither search in Täydennä accepts it, so a found word is not dealt out
  // again.
  GEN_YLE::Osumasanat[std::size_t(valittu)].Tila = 4;
  ++Ratkaistuja;
  if (Tehtävä_ohi()) {
    Lopeta_siirto();
    Kuuntelu_pohja.setVisible(false);
    Aloita_lopetus();
    Käsittely_kesken = false;
    // Found boxes were disabled one by one; they are opened again so that a press can show their
    // sentences.
    for (int k = 0; k < Ruutuja; ++k) P2(k).setEnabled(true);
    return;
  }
  Täydennä(i);
  Käsittely_kesken = false;
}

void Osuma::Merkitse_löydetyksi(int i) {
  auto& ruutu = P2(i);
  auto& sana = L1(Valittu_sana);
  ruutu.setFontName(sana.Font().Name);
  ruutu.setFontBold(true);
  // Rounded to a whole number so that the loop below can step down one point at a time.
  int koko = CInt(sana.Font().Size);
  ruutu.setFontSize(koko);
  // The Part sets no floor; a word too wide even at 1 point is clipped.
  while (koko > 1 && ruutu.TextWidth(sana.Caption()) > ruutu.ScaleWidth()) ruutu.setFontSize(--koko);
  // A filled white band over the lowest fifth of the box: 800 to 1000 in a box 1000 high. The word
  // is then printed at its foot, centred.
  ruutu.Line(0, 0.8 * ruutu.Height(), ruutu.Width(), ruutu.Height(), 0xFFFFFF, 2);
  ruutu.setForeColor(Löydetyn_väri);
  ruutu.setCurrentX(double(CInt(ruutu.Width() - ruutu.TextWidth(sana.Caption())) / 2));
  ruutu.setCurrentY(ruutu.Height() - ruutu.TextHeight(sana.Caption()));
  ruutu.Print(sana.Caption());
  ruutu.setEnabled(false);
  // Makes the drawn surface, band and word included, the box's picture.
  ruutu.setPicture(ruutu.Image());
  sana.setVisible(false);
}

// Tila tells where an item is: 0 nowhere, 1 on a box, 2 on a label, 3 on both, 4 found. The label
// is refilled first, because its new item decides what the box must take.
void Osuma::Täydennä(int i) {
  auto& sanat = GEN_YLE::Osumasanat;
  auto& nimiö = L1(Valittu_sana);
  // The label: the first free item from a random start, round the list.
  const int alku = int(platform::vb::Int(platform::vb::Rnd() * Viimeinen_kohta));
  int uusi = -1;
  int k = alku;
  do {
    auto& kohta = sanat[std::size_t(k)];
    if (!kohta.Sana.isEmpty() && kohta.Tila < 2) {
      uusi = k;
      nimiö.setCaption(kohta.Sana);
      nimiö.setTag(QString::number(k));
      // An item from the pool goes 0 to 2 and still needs a box; one already on a box goes 1 to 3.
      kohta.Tila = kohta.Tila == 0 ? 2 : 3;
      Aseta_valituksi(Valittu_sana, false);
      if (!Ääniosuma()) {
        nimiö.setVisible(true);
        nimiö.Refresh();
      }
      break;
    }
    // Written at each miss and replaced on success, so after a full round without a free item the
    // tag stays -1 and the label stays hidden.
    nimiö.setTag(QStringLiteral("-1"));
    k = k >= Viimeinen_kohta ? 0 : k + 1;
  } while (k != alku);

  // The box: the label's new item when no box shows it, else the first
  // free item; it loads the picture when it next wraps out of sight.
  if (uusi >= 0) {
    auto& ruutu = P2(i);
    if (sanat[std::size_t(uusi)].Tila == 2) {
      ruutu.setTag(QString::number(uusi));
      sanat[std::size_t(uusi)].Uusi_kuva = 1;
      sanat[std::size_t(uusi)].Tila = 3;
    } else {
      for (int j = 0; j <= Viimeinen_kohta; ++j) {
        auto& kohta = sanat[std::size_t(j)];
        // Passes over items that a box already shows (1 and 3) and found ones (4). If nothing is
        // left, the box keeps its old tag.
        if (kohta.Sana.isEmpty() || (kohta.Tila != 0 && kohta.Tila != 2)) continue;
        ruutu.setTag(QString::number(j));
        kohta.Uusi_kuva = 1;
        kohta.Tila = kohta.Tila == 0 ? 1 : 3;
        break;
      }
    }
  }

  // The selection: the next visible label after the selected one.
  for (int askel = 1; askel <= Ruutuja; ++askel) {
    // The last step comes back to the same label, so a single visible label is selected again.
    // With the labels hidden in the sound hunt, the selection stays put until the timer draws a
    // word.
    const int j = (Valittu_sana + askel) % Ruutuja;
    if (!L1(j).Visible()) continue;
    Aseta_valituksi(j, true);
    Valittu_sana = std::int16_t(j);
    break;
  }
  if (Ääniosuma())
    MODULE1::Estä_apu(*this);
  else
    Näytä_lauseet(Valittu_kohta());
}
