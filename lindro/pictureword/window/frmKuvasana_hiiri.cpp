// The picture-word window's mouse: selecting and dragging words, choosing
// and dropping on pictures and captions, double clicks, the listening step
// of kind 3, the reveals of kind 4 and the answer box of kind 5.
#include "lindro/pictureword/window/frmKuvasana.h"

#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"

#include <cmath>

namespace lindro {

namespace ks = mKuvasana;

namespace {

QString Koodi() { return mYleinen::Muotoilukoodi(99, 0); }

}  // namespace

// Routes the control events to the methods below by item index. A press on a caption goes to
// Im_kuva_MouseDown, because captions lie over the pictures and should choose them just the same.
void frmKuvasana::Kytke_tapahtumat() {
  LB_sana.MouseDown = [this](int i, int b, int s, float x, float y) { LB_sana_MouseDown(i, b, s, x, y); };
  LB_sana.DblClick = [this](int i) { LB_sana_DblClick(i); };
  LB_sana.MouseMove = [this](int i, int, int, float, float) { LB_sana_MouseMove(i); };
  LB_sana.MouseUp = [this](int i, int, int, float, float) { LB_sana_MouseUp(i); };
  Im_kuva.MouseDown = [this](int i, int b, int s, float x, float y) { Im_kuva_MouseDown(i, b, s, x, y); };
  Im_kuva.DragDrop = [this](int i, platform::Control&, float, float) { Im_kuva_DragDrop(i); };
  Im_kuva.DblClick = [this](int i) { Im_kuva_DblClick(i); };
  Im_kuva.Click = [this](int i) { Im_kuva_Click(i); };
  Im_kuva.MouseMove = [this](int i, int, int, float, float) { Im_kuva_MouseMove(i); };
  KuvaTeksti.MouseDown = [this](int i, int b, int s, float x, float y) { Im_kuva_MouseDown(i, b, s, x, y); };
  KuvaTeksti.DragDrop = [this](int i, platform::Control&, float, float) { KuvaTeksti_DragDrop(i); };
  KuvaTeksti.DblClick = [this](int i) { KuvaTeksti_DblClick(i); };
  KuvaTeksti.Click = [this](int i) { KuvaTeksti_Click(i); };
  KuvaTeksti.MouseMove = [this](int i, int, int, float, float) { KuvaTeksti_MouseMove(i); };
  Kuuntelu_Näppäin.MouseReleased = [this](int&, int&, float&, float&) { Kuuntelu_Näppäin_MouseUp(); };
  Kuuntelu_Näppäin.MouseMove = [this](int&, int&, float&, float&) { Kuuntelu_Näppäin_MouseMove(); };
  pohja.MouseMove = [this](int b, int s, float x, float y) {
    mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
    mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, b, s, x, y);
  };
  Palaute.Change = [this] { Vastaus_muuttunut = true; };
  // Typing is black; an old answer shown selected keeps its marks until a
  // letter replaces it.
  Palaute.KeyDown = [this](int&, int) {
    if (Palaute.document().selLength() == 0) Palaute.document().formatSelection({.color = 0});
  };
  Palaute.KeyPress = [this](int& merkki) {
    // Enter leaves the marks of a wrong answer in place. For other keys the colour must be set
    // before Palaute_KeyPress, so that the letter replacing the selection comes out black.
    if (merkki != 13) Palaute.document().formatSelection({.color = 0});
    Palaute_KeyPress(merkki);
  };
  // A click into the box, or on the wrong answer shown selected, keeps it
  // so; End or an arrow lets the pupil finish it.
  Palaute.GotFocus = [this] { napsautus_.Fokus(0); };
  Palaute.MouseDown = [this](int b, int, float, float) {
    // The state is taken at the press, because the click itself can clear the selection before the
    // button is released.
    napsautus_.Painettu(0, b, Vanha_vastaus() && Palaute.document().selLength() > 0);
  };
  Palaute.MouseUp = [this](int b, int, float, float) {
    // A selection the pupil made by dragging is not empty at release and is left as it is.
    if (napsautus_.Vapautettu(0, b) && Palaute.document().selLength() == 0) Valitse_vanha_vastaus();
  };
  Lausuntakello.Timer = [this] { Lausuntakello_Timer(); };
}

// --- Kinds 1 and 2 (and 3 after listening) --------------------------------------

void frmKuvasana::LB_sana_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  // 1 marks a press on a word, 2 a press on a picture. A green word of kinds 1 and 2 ends up as 2,
  // since it is passed on to Im_kuva_MouseDown.
  ks::Klikkauslähde = 1;
  const int laji = ks::Laji;
  if (laji == 3) {
    Viimeksi_kuultu = Index;
    if (Vihreä(Index)) {
      Soita(Index);
      return;
    }
    // In kind 3 the expected word is the one Kuuntelu_Näppäin_MouseUp last chose and played.
    const int t = ks::Nykyinen_kohta;
    if (Index == t) {
      ++ks::Oikein;
      // Anna_pisteet counts places from 1 while items count from 0, so item 0 is place 1. Mittari
      // takes the item index as it is.
      ks::Anna_pisteet(Index + 1, Pistetapahtuma::Ratkaistu);
      AsetaINFO();
      Mittari(Index);
      platform::Label& sana = LB_sana(Index);
      // White text marks the word as answered; LB_sana_MouseMove chooses its message by this
      // colour.
      sana.setForeColor(0xFFFFFF);
      sana.setBackStyle(1);
      sana.setBackColor(ks::Vihreä);
      sana.setBorderStyle(1);
      // Gives a pause of 3 seconds before Lausuntakello_Timer runs, with Lausuntatila 1 showing
      // that an answer has been given.
      Aseta_uusi_väli(3000);
      Lausuntatila = 1;
      ++Kuultuja_oikein;
      sana.setToolTipText(mViestit::Hae_viesti(422));
      KuvaTeksti(Index).setToolTipText(mViestit::Hae_viesti(422));
      // Has to come last: it stops the timer started just above and clears the colours given to
      // this word.
      if (Kuultuja_oikein >= ks::Kohteita) Lopeta_kuuntelu();
    } else {
      ++ks::Väärin;
      // The error is charged to the word that was played, `t`, while the error colour goes on the
      // word that was clicked.
      ks::Anna_pisteet(t + 1, Pistetapahtuma::Virhe);
      AsetaINFO();
      Mittari(t);
      Aseta_uusi_väli(3000);
      Lausuntatila = 1;
      LB_sana(Index).setForeColor(ks::Virheväri);
    }
    return;
  }
  if (laji == 4) {
    // Only the first click on a word scores. The test must precede Paljasta, which turns the label
    // green; later clicks just play the sound.
    if (!Vihreä(Index)) {
      ++ks::Oikein;
      ks::Anna_pisteet(Index + 1, Pistetapahtuma::Ratkaistu);
      AsetaINFO();
      Mittari(Index);
      Paljasta(Index);
      ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
    }
    Soita(Index);
    if (ks::Oikein >= ks::Kohteita) mSounds::Lopetuskello().Aseta_Enabled(true);
    return;
  }
  if (laji == 5) {
    if (Vihreä(Index)) {
      Soita(Index);
      return;
    }
    Avaa_vastaus_sanalle(Index);
    return;
  }
  // A solved word stands for its picture, so pressing it moves the target there. An open word
  // becomes the selected one and starts to be dragged.
  if (Vihreä(Index)) {
    Im_kuva_MouseDown(Index, Button, Shift, X, Y);
  } else {
    const auto& järjestys = ks::Sanajärjestys;
    const auto paikka = static_cast<std::size_t>(ks::Valittu_paikka);
    if (paikka < järjestys.size() && LB_sana.exists(järjestys[paikka])) LB_sana(järjestys[paikka]).setForeColor(0);
    // Turns the word index into its place in the order. If an added 0 at the end matches as well,
    // the later place wins, and it still names word 0.
    for (int p = 0; p <= ks::Kohteita && static_cast<std::size_t>(p) < järjestys.size(); ++p)
      if (järjestys[static_cast<std::size_t>(p)] == Index) ks::Valittu_paikka = static_cast<std::int16_t>(p);
    LB_sana(Index).setForeColor(ks::Valintaväri);
    // Drag(1) begins the drag, and LB_sana_MouseUp ends it with Drag(2), which drops the word on
    // whatever lies under the pointer.
    LB_sana(Index).Drag(1);
  }
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Mittari(Index);
}

// The first press of the double click has already selected this word, and Kohdekuva is left alone,
// so the word is answered to the picture the pointer marks. A green word, or any word once all are
// solved, is only played.
void frmKuvasana::LB_sana_DblClick(int Index) {
  if (ks::Laji >= 3) return;
  if (ks::Ratkaistuja == ks::Kuvia || Vihreä(Index)) {
    ks::Kohdekuva = static_cast<std::int16_t>(Index);
    ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
    Soita(Index);
    return;
  }
  ks::Tarkista_vastaus(*this);
}

void frmKuvasana::LB_sana_MouseUp(int Index) {
  if (ks::Laji != 3 && LB_sana.exists(Index)) LB_sana(Index).Drag(2);
}

// Kind 3 ignores its pictures while listening. Once Lopeta_kuuntelu has set Laji to 1, the same
// presses choose the target picture.
void frmKuvasana::Im_kuva_MouseDown(int Index, int, int, float, float) {
  ks::Klikkauslähde = 2;
  const int laji = ks::Laji;
  if (laji == 3) return;
  if (laji == 4) {
    ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
    // A visible label means this item is already revealed, so it scores no more. This has to be
    // read before Paljasta shows the label.
    if (!LB_sana(Index).Visible()) {
      ++ks::Oikein;
      ks::Anna_pisteet(Index + 1, Pistetapahtuma::Ratkaistu);
      AsetaINFO();
      Mittari(Index);
    }
    Paljasta(Index);
    Soita(Index);
    if (ks::Oikein >= ks::Kohteita) mSounds::Lopetuskello().Aseta_Enabled(true);
    return;
  }
  if (laji == 5) {
    Avaa_vastaus_kuvalle(Index);
    return;
  }
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  ks::Kohdekuva = static_cast<std::int16_t>(Index);
  Mittari(Index);
  Osoitin_kuvalle(Index);
}

// The target is set before the check so that the dropped word is judged against this picture. A
// result of 1 is remembered in Kuva_ratkaistu, from which the mouse-move handlers choose message
// 266.
void frmKuvasana::Im_kuva_DragDrop(int Index) {
  if (ks::Laji == 4 || ks::Laji == 5) return;
  if (ks::Kohteet[static_cast<std::size_t>(Index)].Sana.isEmpty()) return;
  ks::Kohdekuva = static_cast<std::int16_t>(Index);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Osoitin_kuvalle(Index);
  if (ks::Tarkista_vastaus(*this) == 1) Kuva_ratkaistu[static_cast<std::size_t>(Index)] = 1;
}

void frmKuvasana::KuvaTeksti_DragDrop(int Index) {
  ks::Kohdekuva = static_cast<std::int16_t>(Index);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Osoitin_kuvalle(Index);
  ks::Tarkista_vastaus(*this);
}

void frmKuvasana::Im_kuva_DblClick(int Index) {
  if (ks::Laji >= 3) return;
  const int valittu = ks::Sanajärjestys[static_cast<std::size_t>(ks::Valittu_paikka)];
  // With nothing left to answer here, or a selected word that is already green, the double click
  // only plays the item and no check is made.
  if (ks::Kohteet[static_cast<std::size_t>(Index)].Sana.isEmpty() || ks::Ratkaistuja == ks::Kuvia || Vihreä(valittu)) {
    Soita(Index);
    return;
  }
  ks::Kohdekuva = static_cast<std::int16_t>(Index);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Osoitin_kuvalle(Index);
  ks::Tarkista_vastaus(*this);
}

void frmKuvasana::KuvaTeksti_DblClick(int Index) {
  if (ks::Kohteet[static_cast<std::size_t>(Index)].Sana.isEmpty()) {
    Soita(Index);
    return;
  }
  if (ks::Ratkaistuja == ks::Kuvia) return;
  ks::Kohdekuva = static_cast<std::int16_t>(Index);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Osoitin_kuvalle(Index);
  ks::Tarkista_vastaus(*this);
}

// In kind 5 this puts the hint on the information line. Avaa_vastaus_kuvalle calls it too, so
// opening the answer box shows the hint as well.
void frmKuvasana::Im_kuva_Click(int Index) {
  if (ks::Laji == 5) {
    const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(Index)];
    Näytä_info(Koodi() + mViestit::Hae_viesti(443) + QStringLiteral("  Vihje: ") + Koodi() + e.Suomennos +
               ks::Muodosta_vihje(e.Sana));
    return;
  }
  if (ks::Laji <= 2 && ks::Kohteet[static_cast<std::size_t>(Index)].Sana.isEmpty()) Soita(Index);
}

void frmKuvasana::KuvaTeksti_Click(int Index) {
  if (ks::Kohteet[static_cast<std::size_t>(Index)].Sana.isEmpty()) Soita(Index);
}

void frmKuvasana::Im_kuva_MouseMove(int Index) {
  // Chosen by Nykyinen_alityyppi, not Laji; Lopeta_kuuntelu changes both. Kind 5 does nothing, so
  // that moving the mouse doesn't wipe out the hint shown by Im_kuva_Click.
  switch (mHarjoitukset::Nykyinen_alityyppi) {
    case 1: Näytä_info(Koodi() + mViestit::Hae_viesti(Kuva_ratkaistu[static_cast<std::size_t>(Index)] ? 266 : 262)); break;
    case 4: Näytä_info(Koodi() + mViestit::Hae_viesti(441)); break;
    case 5: break;
    default: Näytä_info(QString());
  }
}

void frmKuvasana::KuvaTeksti_MouseMove(int Index) {
  if (mHarjoitukset::Nykyinen_alityyppi == 1 && Kuva_ratkaistu[static_cast<std::size_t>(Index)] == 1)
    Näytä_info(Koodi() + mViestit::Hae_viesti(266));
}

void frmKuvasana::LB_sana_MouseMove(int Index) {
  QString t;
  const std::int32_t väri = LB_sana(Index).ForeColor();
  switch (mHarjoitukset::Nykyinen_alityyppi) {
    case 1: t = Koodi() + mViestit::Hae_viesti(262); break;
    case 3:
      // The text colour serves as the word's state: black or the error colour means it can still
      // be answered, white that it has been. Any other colour leaves the message empty.
      if (väri == 0 || väri == ks::Virheväri) t = Koodi() + mViestit::Hae_viesti(430);
      else if (väri == 0xFFFFFF) t = Koodi() + mViestit::Hae_viesti(423);
      break;
    case 4: t = Koodi() + mViestit::Hae_viesti(441); break;
    case 5:
      if (väri == 0xFFFFFF) {
        t = Koodi() + mViestit::Hae_viesti(447);
      } else {
        const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(Index)];
        t = Koodi() + mViestit::Hae_viesti(441) + QStringLiteral("  Vihje: ") + Koodi() + e.Suomennos +
            ks::Muodosta_vihje(e.Sana);
      }
      break;
    default: break;
  }
  Näytä_info(t);
}

// --- Kind 3: the listening step ----------------------------------------------------

void frmKuvasana::Aseta_uusi_väli(int väli) {
  // Switching off first makes the new interval count from now, not from the earlier start.
  Lausuntakello.setEnabled(false);
  Lausuntakello.setInterval(väli);
  Lausuntakello.setEnabled(true);
}

// Silences the old sound and stops the timer before choosing the next word, so a late tick can't
// act on the word being replaced.
void frmKuvasana::Kuuntelu_Näppäin_MouseUp() {
  Ikkunan_äänet::Lopeta();
  Lausuntakello.setEnabled(false);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(arvoSeuraavaTehtava());
  Soita(ks::Nykyinen_kohta);
  const auto& jono = mSounds::Äänijono;
  // The queue is read after Soita. If its second entry has Tauko 1200, the wait is 6200 ms; with
  // fewer than two entries it is 5000.
  Aseta_uusi_väli(jono.size() >= 2 ? 5000 + jono[1].Tauko : 5000);
  Lausuntatila = 2;
  Toistokerrat = 0;
}

void frmKuvasana::Kuuntelu_Näppäin_MouseMove() { Näytä_info(Koodi() + mViestit::Hae_viesti(421)); }

// Turns a finished kind 3 into kind 1 in the same window: stops the listening, restores pictures
// and words, resets the points left and brings back the selection.
void frmKuvasana::Lopeta_kuuntelu() {
  Lausuntakello.setEnabled(false);
  Kuuntelu_Näppäin.setVisible(false);
  kuvaosoitin.setVisible(true);
  for (int i = 0; i < ks::Kohteita; ++i) {
    platform::Image& kuva = Im_kuva(i);
    mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.PW, ks::Kohteet[static_cast<std::size_t>(i)].Kuvanumero,
                                       QString(), 2, true);
    platform::Label& sana = LB_sana(i);
    sana.setAutoSize(true);
    sana.setForeColor(0);
    sana.setBorderStyle(0);
    sana.setBackColor(0xFFFFFF);
    sana.setBackStyle(0);
    // Also brings back the top-row pictures that Valmistele_kuuntelu hid.
    kuva.setVisible(true);
    sana.setToolTipText(mViestit::Hae_viesti(424));
    kuva.setToolTipText(mViestit::Hae_viesti(424));
  }
  // Half of 100 divided among the items: 8 items give 6.25 each. The float operands matter, as
  // whole numbers would give 6.
  const float osuus = 100.0F / float(2 * ks::Kohteita);
  for (PistePaikkaTietue& paikka : mPisteytys::Pistepaikat) paikka.Jäljellä = osuus;
  // Must follow the loop above, which turns every item's word black.
  const int valittu = ks::Sanajärjestys[static_cast<std::size_t>(ks::Valittu_paikka)];
  LB_sana(valittu).setForeColor(ks::Valintaväri);
  // The mouse handlers branch on Laji and the information texts on Nykyinen_alityyppi, so both
  // have to change for the window to behave as kind 1 throughout.
  ks::Laji = 1;
  ks::Aseta_sakko_ratkaistusta(true);
  mHarjoitukset::Nykyinen_alityyppi = 1;
}

// --- Kinds 4 and 5 ------------------------------------------------------------------

void frmKuvasana::Paljasta(int i) {
  platform::Label& sana = LB_sana(i);
  sana.setCaption(Ratkaistu_kuvateksti(i));
  // For a pictured item this also records the reveal, since Im_kuva_MouseDown scores only while
  // the label is hidden.
  sana.setVisible(true);
  sana.setForeColor(0xFFFFFF);
  sana.setBackStyle(1);
  sana.setBackColor(ks::Vihreä);
}

// Closes the item open before, then opens the answer box over the hidden label of this picture.
// The label is never shown here, but its place, size and font were set by Asettele_sovellus45 and
// are copied to the box.
void frmKuvasana::Avaa_vastaus_kuvalle(int i) {
  const int vanha = ks::Nykyinen_kohta;
  if (LB_sana.exists(vanha) && !Vihreä(vanha)) {
    LB_sana(vanha).setBackColor(0xFFFFFF);
    LB_sana(vanha).setCaption(Avoin_kuvateksti(vanha));
  }
  ks::Nykyinen_kohta = static_cast<std::int16_t>(i);
  // A visible label on a picture means it is solved, so it is played and no box opens.
  if (LB_sana(i).Visible()) {
    Soita(i);
    return;
  }
  const platform::Label& sana = LB_sana(i);
  Palaute.setTag(QString::number(i));
  Palaute.Move(sana.Left(), sana.Top(), sana.Width(), sana.Height());
  Palaute.setFont(sana.Font());
  Palaute.ZOrder(0);
  Palaute.document().setText(QString());
  Palaute.setVisible(true);
  Palaute.setEnabled(true);
  const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(i)];
  Palaute.setToolTipText(e.Suomennos + ks::Muodosta_vihje(e.Sana));
  Palaute.SetFocus();
  Mittari(i);
  Im_kuva_Click(i);
}

// Opens the box in the lower half of a word's own cell. The caption keeps only Suomennos in the
// upper half, and the hint moves to the box's tooltip.
void frmKuvasana::Avaa_vastaus_sanalle(int i) {
  platform::Label& sana = LB_sana(i);
  Palaute.setTag(QString::number(i));
  const int vanha = ks::Nykyinen_kohta;
  // Has to run before the new caption is set, because the former word can be this same one; in the
  // other order its short caption would be overwritten.
  if (LB_sana.exists(vanha) && !Vihreä(vanha)) {
    LB_sana(vanha).setCaption(Avoin_kuvateksti(vanha));
    LB_sana(vanha).setBackColor(0xFFFFFF);
  }
  const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(i)];
  sana.setCaption(u' ' + e.Suomennos);
  ks::Nykyinen_kohta = static_cast<std::int16_t>(i);
  Mittari(i);
  const std::int32_t h = static_cast<std::int32_t>(std::nearbyint(sana.Height()));
  // Whole-number halves: a height of 601 puts the box 300 down and makes it 300 high.
  Palaute.Move(sana.Left(), sana.Top() + h / 2, sana.Width(), h / 2);
  // Light yellow marks the word being answered, until opening another one turns it white again.
  sana.setBackColor(0x80FFFF);
  Palaute.setFont(sana.Font());
  Palaute.ZOrder(0);
  Palaute.document().setText(QString());
  Palaute.setVisible(true);
  Palaute.setEnabled(true);
  Palaute.setToolTipText(e.Suomennos + ks::Muodosta_vihje(e.Sana));
  Palaute.SetFocus();
}

}  // namespace lindro
