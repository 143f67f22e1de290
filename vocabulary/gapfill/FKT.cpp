// The picture-word window: its design, load, selecting, dragging, drops,
// double-clicks, Enter and the hover hints of its items.
#include "vocabulary/gapfill/FKT.h"

#include "vocabulary/gapfill/KUVATAVU.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Lomakkeen_kuvat.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/frame/Painikkeet.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"

namespace kt = KUVATAVU;

// The pictures, boxes, lines, words and pointer all have Pohja as their parent, so their positions
// can be compared directly, which Sana_alueella and Kohteen_vihje rely on. The array items start
// hidden.
FKT::FKT()
    : Kehysikkuna(QStringLiteral("FKT"), QStringLiteral("Kuvatavu")),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Pohja2(*this),
      Im_kuva(static_cast<platform::Visual&>(Pohja)),
      Kuvateksti(static_cast<platform::Visual&>(Pohja)),
      Kuvaviiva(static_cast<platform::Visual&>(Pohja)),
      LB_sana(static_cast<platform::Visual&>(Pohja)),
      kuvaosoitin(static_cast<platform::Visual&>(Pohja)),
      pohjan_erotinviiva(static_cast<platform::Visual&>(Pohja)),
      LB0(*this),
      Im0(*this) {
  setBackColor(0x808000);
  setFont({QStringLiteral("Times New Roman"), 8.25, true});
  Paneeli.setBackColor(0xC0C0C0);
  Pohja2.setVisible(false);
  // One index ties the three arrays together: picture i, answer box i and line i belong to the
  // same item, and word label i is the right answer to it.
  for (int i = 0; i < 9; ++i) {
    auto& kuva = Im_kuva.Add(i);
    kuva.setStretch(true);
    kuva.setVisible(false);
    auto& laatikko = Kuvateksti.Add(i);
    laatikko.setBorderStyle(1);
    laatikko.setBackStyle(0);
    laatikko.setVisible(false);
    auto& viiva = Kuvaviiva.Add(i);
    viiva.setBorderWidth(2);
    viiva.setVisible(false);
  }
  for (int i = 0; i < 10; ++i) {
    auto& sana = LB_sana.Add(i);
    sana.setAutoSize(true);
    sana.setBackStyle(0);
    sana.setVisible(false);
  }
  // The pointer's own picture, over the pictures and words it marks.
  kuvaosoitin.setStretch(true);
  kuvaosoitin.Move(0, 0, 480, 480);
  kuvaosoitin.setPicture(Lomakkeen_kuvat::Kuvaosoitin());
  // Brought to the front after the array items have been added, as controls added later would
  // otherwise lie over it.
  kuvaosoitin.ZOrder(0);
  pohjan_erotinviiva.setVisible(false);
  LB0.setAutoSize(true);
  LB0.setFont({QStringLiteral("Times New Roman"), 8.25, true});
  LB0.setVisible(false);
  Kytke_tapahtumat();
}

void FKT::Kytke_tapahtumat() {
  Im_kuva.MouseDown = [this](int i, int, int, float, float) { Im_kuva_MouseDown(i); };
  Kuvateksti.MouseDown = [this](int i, int, int, float, float) { Kuvateksti_MouseDown(i); };
  LB_sana.MouseDown = [this](int i, int b, int, float, float) { LB_sana_MouseDown(i, b); };
  LB_sana.MouseUp = [this](int i, int, int, float, float) { LB_sana_MouseUp(i); };
  // The dragged control is ignored in both drop handlers. What gets judged is the word selected
  // through Valittu_sana, even if another label was dragged.
  Im_kuva.DragDrop = [this](int i, platform::Control&, float, float) { Im_kuva_DragDrop(i); };
  Kuvateksti.DragDrop = [this](int i, platform::Control&, float, float) { Kuvateksti_DragDrop(i); };
  Im_kuva.DblClick = [this](int i) { Im_kuva_DblClick(i); };
  Kuvateksti.DblClick = [this](int i) { Kuvateksti_DblClick(i); };
  LB_sana.DblClick = [this](int i) { LB_sana_DblClick(i); };
  Im_kuva.MouseMove = [this](int i, int, int, float x, float y) { Kohteen_vihje(Im_kuva(i), i, false, x, y); };
  Kuvateksti.MouseMove = [this](int i, int, int, float x, float y) { Kohteen_vihje(Kuvateksti(i), i, false, x, y); };
  LB_sana.MouseMove = [this](int i, int, int, float x, float y) { Kohteen_vihje(LB_sana(i), i, true, x, y); };
  for (platform::Control* c : {static_cast<platform::Control*>(&Im0), static_cast<platform::Control*>(&kuvaosoitin),
                               static_cast<platform::Control*>(&LB0), static_cast<platform::Control*>(&Pohja)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  LK_Vieras_lause.MouseMove = nullptr;
  LK_Vieras_lause.Click = [this] { Piilota_kehys(); };
}

void FKT::Form_Load() {
  MODULE1::Tehtävä_auki[1] = true;
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  setWindowState(2);
  kt::Ratkaistut = 0;
  kt::Tarkistus_käynnissä = 0;
  // The colour is set before the word labels below copy it.
  kt::Taustaväri = 0xC0FFC0;
  Pohja.setBackColor(kt::Taustaväri);
  kt::Valintaväri = 0xFF0000;
  if (mSounds::Ei_toistolaitetta != 0 || SOUNDS::Winmm_puuttuu != 0) OL_Lausu.setEnabled(false);
  for (int i = 0; i < 10; ++i) {
    LB_sana(i).setForeColor(0);
    LB_sana(i).setBackColor(kt::Taustaväri);
  }
  kt::Lataa_sanat_ja_kuvat(*this);
  kt::Asettele_ikkuna(*this);
  kt::Sovita_fontit(*this);
  // No words at all: one item's worth keeps the points defined.
  const std::int16_t n = std::max<std::int16_t>(kt::Ratkaistavat, 1);
  tila.Tehtävämäärä = kt::Ratkaistavat;
  // Six words give 1666.67 points each. With none, n is 1, which avoids a division by zero and
  // gives 10000. The help flags get n + 1 entries, so indexes 0 to n are valid.
  tila.Tehtäväpisteet = 10000.0f / n;
  tila.Apu_käytetty.assign(std::size_t(n) + 1, 0);
  kt::Sijoita_kuvat(*this);
  kt::Sijoita_sanat(*this);
  Valittu_kohde = 0;
  Näytä_lauseet(0);
  // Pohja2 stays hidden and serves only as a work area: the background is loaded into it,
  // stretched onto Pohja and then released. With 256 colours or fewer the plain colour remains.
  if (GLOBAL::Värimäärä > 256) {
    IMAGES::Kuvaruutu tausta(Pohja2);
    std::int16_t numero = 0;
    IMAGES::Lataa_taustakuva(tausta, numero);
    STRETCHbas::Venytä_kuva(*this, Pohja2, Pohja);
    Pohja2.setPicture(QImage());
  }
  platform::setMousePointer(0);
  // One size is worked out for both sentence labels, from the width right of LK_koti_lause and the
  // height of the button, so the two languages match.
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(
      platform::vb::CLng(LK_tausta.Width() - LK_koti_lause.Left()), platform::vb::CLng(LK_Vieras_Nappi.Height()));
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  tila.Sanajoukko.assign(1, 0);
}

void FKT::Form_Unload(int&) { MODULE1::Tehtävä_auki[1] = false; }

void FKT::Form_KeyDown(int& KeyCode, int Shift) {
  // Keys are dropped while a check is running, so a second one cannot start inside it;
  // Form_KeyPress keeps the same rule for Enter.
  if (MODULE1::Tehtävä_auki[1] && kt::Tarkistus_käynnissä == 0) Kehysikkuna::Form_KeyDown(KeyCode, Shift);
}

void FKT::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 && MODULE1::Tehtävä_auki[1] && kt::Tarkistus_käynnissä == 0) kt::Tarkista_sana(*this);
}

void FKT::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }

// A label's position doubles as its state: a solved word is moved left into its answer box and so
// no longer lies beyond the dividing line. Moving labels for another reason would upset selection
// and double-clicks.
bool FKT::Sana_alueella(int i) const { return LB_sana(i).Left() > pohjan_erotinviiva.X1(); }

// There is no separate solved flag. An emptied Teksti marks the item as solved, so the text must
// not be cleared for any other purpose.
bool FKT::Ratkaistu(int i) const { return kt::Kuvasanat[std::size_t(i)].Teksti.isEmpty(); }

void FKT::Osoitin_kuvalle(int i) {
  kt::Valittu_kuva = std::int16_t(i);
  kuvaosoitin.setVisible(false);
  // The pointer overlaps the picture's right edge by 50 units: a picture at 100 with width 1000
  // puts it at 1050.
  kuvaosoitin.Move(Im_kuva(i).Left() + Im_kuva(i).Width() - 50, Im_kuva(i).Top());
  if (kt::Ratkaistut < kt::Ratkaistavat) kuvaosoitin.setVisible(true);
}

void FKT::Näytä_lauseet(int i) {
  const std::int16_t w = kt::Kuvasanat[std::size_t(i)].Sana;
  // A word number of 0 or less, or past the vocabulary, leaves the previous sentences in place.
  if (w <= 0 || std::size_t(w) >= MODULE1::Sanasto.size()) return;
  const SanaTietue& s = MODULE1::Sanasto[std::size_t(w)];
  LK_koti_lause.setCaption(s.Suomilause);
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause, 0));
}

void FKT::Im_kuva_MouseDown(int i) {
  Näytä_lauseet(i);
  Valittu_kohde = std::int16_t(i);
  // A solved picture still shows its sentences and becomes the toolbar's item, but the pointer,
  // and with it the target of Enter, stays where it was.
  if (!Ratkaistu(i)) Osoitin_kuvalle(i);
}

void FKT::LB_sana_MouseDown(int i, int) {
  // Only a word still in the column can become the selected one. A placed word can be dragged, yet
  // the selection does not change.
  if (Sana_alueella(i)) {
    auto& valittu = LB_sana(kt::Sanajärjestys[std::size_t(kt::Valittu_sana)]);
    // The old selection turns black before the new one is coloured, so pressing the already
    // selected word leaves it coloured.
    valittu.setForeColor(0);
    // Valittu_sana holds a position in the shuffled order, not a label number. If the order starts
    // 3, 0, 2, pressing label 0 sets it to 1.
    for (int p = 0; p <= 8; ++p)
      if (kt::Sanajärjestys[std::size_t(p)] == i) kt::Valittu_sana = std::int16_t(p);
    LB_sana(i).setForeColor(kt::Valintaväri);
  }
  // Dragging is started by hand with 1; the mouse release ends it with 2, which performs the drop.
  LB_sana(i).Drag(1);
  Valittu_kohde = std::int16_t(i);
  Näytä_lauseet(i);
}

void FKT::LB_sana_MouseUp(int i) { LB_sana(i).Drag(2); }

void FKT::Im_kuva_DragDrop(int i) {
  if (Ratkaistu(i)) return;
  Kuvateksti_DragDrop(i);
}

void FKT::Kuvateksti_DragDrop(int i) {
  Valittu_kohde = std::int16_t(i);
  // This sets Valittu_kuva, so it has to come before the check, which judges the selected word
  // against that picture.
  Osoitin_kuvalle(i);
  kt::Tarkista_sana(*this);
}

void FKT::Im_kuva_DblClick(int i) {
  const bool soi = Ratkaistu(i) && GLOBAL::Äänitila != 0;
  const bool valittu_alueella = Sana_alueella(kt::Sanajärjestys[std::size_t(kt::Valittu_sana)]);
  // An unsolved picture is judged only if the selected word is still in the column and words
  // remain. Otherwise the double-click falls through to the item's sound.
  if (!soi && valittu_alueella && kt::Ratkaistut != kt::Ratkaistavat) {
    Kuvateksti_DragDrop(i);
    return;
  }
  if (GLOBAL::Äänitila != 0) SOUNDS::Soita_ääni(false, kt::Kuvasanaäänet[std::size_t(i)], 0);
}

void FKT::Kuvateksti_DblClick(int i) {
  if (!Ratkaistu(i)) {
    Kuvateksti_DragDrop(i);
    return;
  }
  if (GLOBAL::Äänitila == -1) SOUNDS::Soita_ääni(false, kt::Kuvasanaäänet[std::size_t(i)], 1);
}

void FKT::LB_sana_DblClick(int i) {
  // The press that begins a double-click has already selected this word, so the check pairs it
  // with the current target picture. A placed word only becomes the target itself, without moving
  // the pointer.
  if (Sana_alueella(i) && kt::Ratkaistut != kt::Ratkaistavat) {
    kt::Tarkista_sana(*this);
    return;
  }
  kt::Valittu_kuva = std::int16_t(i);
  Valittu_kohde = std::int16_t(i);
}

void FKT::Kohteen_vihje(platform::Control& kontrolli, int i, bool sana, float X, float Y) {
  // A word counts as placed when its left edge is not beyond the right edge of its box. With a box
  // from 1000 to 2500, a word at 1000 is placed and one at 5000 is not. Hint 104 then applies to
  // picture, box and word alike.
  const bool sijoitettu = Kuvateksti(i).Left() + Kuvateksti(i).Width() >= LB_sana(i).Left();
  VELMARO::Aseta_vihjeteksti(kontrolli, X, Y, sijoitettu ? 104 : sana ? 103 : 102, MODULE1::Kohdevihjeet);
  Piilota_kehys();
}
