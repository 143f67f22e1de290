// The big-picture window's answers: markers, cards and selectors, the
// picture's own mouse, typed answers of kind 1, pairs of kinds 2 and 3 and
// the one-second timer that restores the colours after a pair.
#include "lindro/games/window/frmIsokuva.h"

#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/dictation/window/Värillinen_kirjoitus.h"
#include "lindro/games/mPiilosana.h"
#include "platform/forms/forms.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace lindro {

namespace ik = mIsokuva;

namespace {
// Takes int so that loop indexes and stored selections go in alike, and narrows the index to the
// 16 bits the scoring call wants.
void Pisteet(int paikka, std::int16_t tapahtuma) { mPiilosana::Anna_pisteet(static_cast<std::int16_t>(paikka), tapahtuma); }
}  // namespace

// --- Markers -------------------------------------------------------------------

void frmIsokuva::lblSana_Click(int i) {
  const int n = Kohteita();
  if (Laji == 1) {
    // A marker's background colour is its state: there is no separate flag for solved. Repainting
    // a solved marker would therefore open it for answering again. Here a solved one only replays
    // its word.
    if (Väri(lblSana, i, ik::Ratkaistu_kirjoittaen)) {
      Ikkunan_äänet::Lopeta();
      if (i <= n) Soita(i);
      return;
    }
    // The box stays hidden while it is resized, moved and emptied, and is shown again once the
    // markers are recoloured.
    rtfSana.setVisible(false);
    Nykyinen_kohde = static_cast<std::int16_t>(i);
    // The size is set first because the centring below reads it. In a picture 1000 by 800 the box
    // becomes 200 by 40, and an answer point at 500, 300 then puts its corner at 400, 280.
    rtfSana.Move(rtfSana.Left(), rtfSana.Top(), picTausta.ScaleWidth() * 0.2, picTausta.ScaleHeight() * 0.05);
    // Positions are read only up to this bound. A higher number leaves the box where it last
    // stood.
    if (i <= ik::Kohtia_enintään) {
      const KuvakohtaTietue& k = Kuvakohdat[std::size_t(i)];
      rtfSana.Move(k.Vastaus_X - rtfSana.Width() / 2, k.Vastaus_Y - rtfSana.Height() / 2);
    }
    Pidä_kuvan_sisällä(rtfSana);
    QString suomennos;
    if (i <= n) {
      const IsokuvaTietue& e = IsokuvanTietorakenne[std::size_t(i)];
      suomennos = e.Suomennos;
      // The word is measured with three extra spaces and against three quarters of the box height,
      // so the text leaves some room around it.
      rtfSana.setFontSize(mYleinen::Sovita_fonttikoko(e.Sana + QStringLiteral("   "), QStringLiteral("arial"),
                                                      static_cast<std::int32_t>(rtfSana.Width()),
                                                      static_cast<std::int32_t>(rtfSana.Height() * 0.75), 8, 48));
      rtfSana.document().setText(QString());
    }
    // Solved markers are skipped so that they keep their state; of the others exactly the clicked
    // one gets the chosen colour.
    for (int k = 1; k <= n; ++k)
      if (!Väri(lblSana, k, ik::Ratkaistu_kirjoittaen)) lblSana(k).setBackColor(k == i ? ik::Valittu : ik::Avoin);
    rtfSana.setVisible(true);
    rtfSana.setEnabled(true);
    rtfSana.SetFocus();
    rtfSana.setToolTipText(mViestit::Hae_viesti(331) + QStringLiteral(": ") + suomennos);
    Näytä_info(mYleinen::Muotoilukoodi(99, 0) + suomennos);
    // Picks the hint that hovering over the box shows. It stays true until a wrong answer is
    // judged.
    Uusi_vastaus = true;
    Valittu_numero = static_cast<std::int16_t>(i);
    Mittari(Nykyinen_kohde);
    return;
  }
  // Comes before the solved and timer tests, so clicking a solved marker still moves the meter.
  // The table turns the marker's number into its card's number.
  if (i >= 1 && i < static_cast<int>(Kohteen_vihje.size())) Mittari(Kohteen_vihje[std::size_t(i)]);
  // A running timer means the colours of the last pair are still on show. A new choice now would
  // be painted over when it fires.
  if (Väri(lblSana, i, ik::Ratkaistu) || Timer1.Enabled()) return;
  Valittu_numero = Nykyinen_kohde = static_cast<std::int16_t>(i);
  for (int k = 1; k <= n; ++k)
    if (!Väri(lblSana, k, ik::Ratkaistu)) lblSana(k).setBackColor(k == i ? ik::Valittu : ik::Avoin);
  // Value 2 records that a marker was chosen last; the card and selector handlers store 1.
  Valintatapa = 2;
}

// Pairs the marker with the card chosen earlier. The card's caption is the key compared with the
// target's word, so a card must carry exactly that word until it is solved. A solved marker is
// just heard again, and while the timer runs no pair is judged.
void frmIsokuva::lblSana_DblClick(int i) {
  if (Laji != 2 && Laji != 3) return;
  if (Väri(lblVihje, Valittu_vihje, ik::Ratkaistu) || Väri(lblSana, i, ik::Ratkaistu) || Timer1.Enabled()) {
    if (Väri(lblSana, i, ik::Ratkaistu)) Soita(i);
    return;
  }
  Valittu_numero = Nykyinen_kohde = static_cast<std::int16_t>(i);
  if (lblVihje.exists(Valittu_vihje) && lblVihje(Valittu_vihje).Caption() == IsokuvanTietorakenne[std::size_t(i)].Sana)
    Oikea_vastaus(i);
  else
    Väärä_vastaus(i);
}

void frmIsokuva::lblSana_MouseDown(int i) {
  if ((Laji == 2 || Laji == 3) && Väri(lblSana, i, ik::Ratkaistu)) Soita(i);
}

// Turns the marker's colour into a message number. A marker that does not exist gives -1, which
// equals no state colour, so in kinds 2 and 3 the number stays 0 and the info text is cleared.
void frmIsokuva::lblSana_MouseMove(int i) {
  const std::int32_t tausta = lblSana.exists(i) ? lblSana(i).BackColor() : -1;
  std::int32_t viesti = 0;
  if (Laji == 1) viesti = tausta == ik::Ratkaistu_kirjoittaen ? 334 : tausta == ik::Väärä ? 0 : 338;
  else if (Laji == 2 || Laji == 3)
    viesti = tausta == ik::Ratkaistu ? 344 : (tausta == ik::Valittu || tausta == ik::Avoin) ? 342 : 0;
  if (viesti) Näytä_viesti(viesti);
  else Näytä_info(QString());
}

// The dropped card is not passed in: it is the one that the mouse press stored in Valittu_vihje
// before the drag began.
void frmIsokuva::lblSana_DragDrop(int i) {
  if (Laji != 2 && Laji != 3) return;
  if (Väri(lblSana, i, ik::Ratkaistu)) return;
  Nykyinen_kohde = static_cast<std::int16_t>(i);
  Tarkista_pudotus(i);
}

// --- Cards and selectors -------------------------------------------------------

void frmIsokuva::lblVihje_MouseDown(int j) {
  Mittari(j);
  // Such a press replays a word instead of starting a drag. In kind 3 the word comes from the
  // selected card rather than from j. Entry 0 of the table is not used, hence the lower bound of
  // 1.
  if (Väri(lblVihje, j, ik::Ratkaistu) || Timer1.Enabled()) {
    Ikkunan_äänet::Lopeta();
    const int kortti = Laji == 3 ? Valittu_vihje : j;
    if (kortti >= 1 && kortti < static_cast<int>(Vihjeen_kohde.size())) Soita(Vihjeen_kohde[std::size_t(kortti)]);
    return;
  }
  // The previous card is remembered because kind 3 must hide it when the next one is brought into
  // view.
  Edellinen_vihje = Valittu_vihje;
  Valittu_vihje = static_cast<std::int16_t>(j);
  for (int k = 1; k <= Kohteita(); ++k)
    if (!Väri(lblVihje, k, ik::Ratkaistu)) lblVihje(k).setBackColor(k == j ? ik::Valittu : ik::Avoin);
  // Begins the drag; the mouse release ends it with Drag(2), which lets the drop handlers of the
  // markers or the picture judge the pair.
  lblVihje(j).Drag(1);
  Valintatapa = 1;
}

void frmIsokuva::lblVihje_MouseUp(int j) {
  if (lblVihje.exists(j)) lblVihje(j).Drag(2);
}

// The reverse order of lblSana_DblClick: the marker was chosen first and the card completes the
// pair. With no marker chosen there is nothing to compare, so the method leaves at once.
void frmIsokuva::lblVihje_DblClick(int j) {
  if (Laji != 2 || Valittu_numero == 0) return;
  if (!Väri(lblSana, Valittu_numero, ik::Ratkaistu) && !Väri(lblVihje, j, ik::Ratkaistu) && !Timer1.Enabled()) {
    Edellinen_vihje = Valittu_vihje;
    Valittu_vihje = static_cast<std::int16_t>(j);
    if (lblVihje(j).Caption() == IsokuvanTietorakenne[std::size_t(Nykyinen_kohde)].Sana)
      Oikea_vastaus(Nykyinen_kohde);
    else
      Väärä_vastaus(Nykyinen_kohde);
  }
  if (Väri(lblVihje, j, ik::Ratkaistu) && j < static_cast<int>(Vihjeen_kohde.size())) Soita(Vihjeen_kohde[std::size_t(j)]);
}

void frmIsokuva::lblVihje_MouseMove(int j) {
  const std::int32_t tausta = lblVihje.exists(j) ? lblVihje(j).BackColor() : -1;
  std::int32_t viesti = 0;
  if (Laji == 2 || Laji == 3)
    viesti = tausta == ik::Ratkaistu ? 344 : (tausta == ik::Valittu || tausta == ik::Avoin) ? 340 : 0;
  if (viesti) Näytä_viesti(viesti);
  else Näytä_info(QString());
}

// In kind 3 the selectors decide which card is in view. A press is ignored while a pair's colours
// are showing or more than one sound is queued, so the card cannot change in the middle of a
// result.
void frmIsokuva::Label3_MouseDown(int j) {
  if (Laji != 3 || Timer1.Enabled() || mSounds::Äänijono.size() > 1) return;
  Mittari(j);
  Edellinen_vihje = Valittu_vihje;
  Valittu_vihje = static_cast<std::int16_t>(j);
  // Hiding must come before showing. When the same selector is pressed twice, the previous and the
  // new card are one and the same, and the opposite order would leave it hidden.
  const auto vaihda_kortti = [this, j] {
    if (lblVihje.exists(Edellinen_vihje)) lblVihje(Edellinen_vihje).setVisible(false);
    lblVihje(j).setVisible(true);
  };
  // A solved selector brings its card back into view and plays the word, but keeps its colour and
  // starts no drag.
  if (Väri(Label3, j, ik::Ratkaistu)) {
    if (j < static_cast<int>(Vihjeen_kohde.size())) Soita(Vihjeen_kohde[std::size_t(j)]);
    vaihda_kortti();
    return;
  }
  for (int k = 1; k <= Kohteita(); ++k)
    if (!Väri(Label3, k, ik::Ratkaistu)) Label3(k).setBackColor(k == j ? ik::Valittu : ik::Avoin);
  vaihda_kortti();
  lblVihje(j).setBackColor(ik::Valittu);
  Valintatapa = 1;
  Label3(j).Drag(1);
}

void frmIsokuva::Label3_MouseUp(int j) {
  if (Label3.exists(j)) Label3(j).Drag(2);
}

void frmIsokuva::Label3_MouseMove(int) {
  if (Laji == 3) Näytä_viesti(346);
}

// Enter confirms a pair chosen by clicks alone, without a drag or double click. Both halves must
// be chosen and unsolved, and the timer must be at rest.
void frmIsokuva::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13 || (Laji != 2 && Laji != 3)) return;
  if (Valittu_numero == 0 || Timer1.Enabled() || Valittu_vihje == 0) return;
  if (Väri(lblVihje, Valittu_vihje, ik::Ratkaistu) || Väri(lblSana, Valittu_numero, ik::Ratkaistu)) return;
  // The target number indexes the records from 1 to the number of targets, so it is checked before
  // the comparison uses it.
  if (Nykyinen_kohde < 1 || Nykyinen_kohde > Kohteita() || !lblVihje.exists(Valittu_vihje)) return;
  if (lblVihje(Valittu_vihje).Caption() == IsokuvanTietorakenne[std::size_t(Nykyinen_kohde)].Sana)
    Oikea_vastaus(Nykyinen_kohde);
  else
    Väärä_vastaus(Nykyinen_kohde);
}

// --- The picture ---------------------------------------------------------------

void frmIsokuva::picTausta_MouseDown(int, int, float X, float Y) {
  // The double-click event brings no coordinates, so the press leaves them here for
  // picTausta_DblClick to test.
  Hiiri_X = static_cast<std::int32_t>(std::lround(X));
  Hiiri_Y = static_cast<std::int32_t>(std::lround(Y));
  if (Timer1.Enabled()) return;
  // Both limits are needed: the first is how many targets the exercise has, the second how many
  // positions may be read.
  for (int k = 1; k <= Kohteita() && k <= ik::Kohtia_enintään; ++k) {
    if (!ik::Osuu(Kuvakohdat[std::size_t(k)], X, Y, 1.5)) continue;
    Nykyinen_kohde = static_cast<std::int16_t>(k);
    lblSana_Click(k);
  }
}

// With no spot under the mouse the text stays empty, which also clears the tooltip left by the
// last spot. Only kind 1 shows it, since in the other kinds the translation is not offered this
// way.
void frmIsokuva::picTausta_MouseMove(int Button, int Shift, float X, float Y) {
  QString teksti;
  for (int k = 1; k <= Kohteita() && k <= ik::Kohtia_enintään; ++k)
    if (ik::Osuu(Kuvakohdat[std::size_t(k)], X, Y, 0.5))
      teksti = QStringLiteral("Suomennos: ") + IsokuvanTietorakenne[std::size_t(k)].Suomennos;
  if (Laji == 1) picTausta.setToolTipText(teksti);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, Button, Shift, X, Y);
}

void frmIsokuva::picTausta_DblClick() {
  if ((Laji != 2 && Laji != 3) || Timer1.Enabled()) return;
  for (int k = 1; k <= Kohteita() && k <= ik::Kohtia_enintään; ++k) {
    if (!ik::Osuu(Kuvakohdat[std::size_t(k)], Hiiri_X, Hiiri_Y, 0.5)) continue;
    Nykyinen_kohde = static_cast<std::int16_t>(k);
    lblSana_DblClick(k);
  }
}

// The first spot hit decides the drop. If its marker is solved, the drop is ignored altogether and
// no later spot is tried.
void frmIsokuva::picTausta_DragDrop(float X, float Y) {
  if (Laji != 2 && Laji != 3) return;
  for (int k = 1; k <= Kohteita() && k <= ik::Kohtia_enintään; ++k) {
    if (!ik::Osuu(Kuvakohdat[std::size_t(k)], X, Y, 1.5)) continue;
    if (Väri(lblSana, k, ik::Ratkaistu)) return;
    Nykyinen_kohde = static_cast<std::int16_t>(k);
    Tarkista_pudotus(k);
    return;
  }
}

// --- Typed answers (kind 1) ----------------------------------------------------

bool frmIsokuva::Vanha_vastaus() const {
  // True while the box still shows the text that the last check wrote. The test for empty text
  // matters because Näytetty_vastaus is itself empty after a right answer, and an empty box would
  // otherwise match it.
  const QString T = rtfSana.document().Text();
  return rtfSana.Visible() && !T.isEmpty() && T == Näytetty_vastaus;
}

void frmIsokuva::Valitse_vanha_vastaus() {
  // As every wrong typed answer: the first key replaces it, End or an
  // arrow lets the pupil finish it.
  if (Vanha_vastaus()) rtfSana.document().select(0, rtfSana.document().length());
}

// Enter judges the answer; other keys only set the colour of what follows. Two strings guard
// against counting one mistake twice: Hylätty_vastaus holds the answer as typed, Näytetty_vastaus
// the marked text written back for it.
void frmIsokuva::rtfSana_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) {
    // What is typed after a coloured answer is black.
    rtfSana.document().formatSelection({.color = 0});
    return;
  }
  // Enter is used up here so that it does not also reach the box as a line break.
  KeyAscii = 0;
  const int n = Kohteita();
  if (Nykyinen_kohde < 1 || Nykyinen_kohde > n) return;
  QString T = rtfSana.document().Text();
  while (T.endsWith(u'\n') || T.endsWith(u'\r')) T.chop(1);
  // The wrong answer as the check wrote it back, unchanged, or typed again:
  // it has been counted once.
  if (T.isEmpty() || T == Hylätty_vastaus || T == Näytetty_vastaus) return;
  // The red star marks missing letters and is no part of the answer, also
  // when the pupil wrote them after it.
  if (T.contains(u'*')) {
    // With "hud" already rejected, "hud*" becomes "hud" and returns below without a second error.
    // "hu*nd" becomes "hund" and goes on to the comparison.
    T.remove(u'*');
    if (T == Hylätty_vastaus) return;
    rtfSana.document().setText(T);
  }
  const IsokuvaTietue& e = IsokuvanTietorakenne[std::size_t(Nykyinen_kohde)];
  // The comparison is exact: letter case and inner spaces count.
  if (T != e.Sana) {
    ++Väärät;
    Pisteet(Nykyinen_kohde, Pistetapahtuma::Virhe);
    Päivitä_tilarivi();
    Mittari(Nykyinen_kohde);
    // Stored before the document is rewritten, because the marked text that replaces it may differ
    // from what was typed.
    Hylätty_vastaus = T;
    platform::RichDocument& d = rtfSana.document();
    Kirjoita_värein(d, ik::Väärän_vastauksen_näyttö(e.Sana, T));
    // Read back from the document rather than built from the parts, so that later comparisons use
    // the same form of the text. It must precede the selecting call, which selects nothing unless
    // the two agree.
    Näytetty_vastaus = d.Text();
    Valitse_vanha_vastaus();
    Uusi_vastaus = false;
    rtfSana.setToolTipText(mViestit::Hae_viesti(335));
    return;
  }
  Näytetty_vastaus.clear();
  rtfSana.setVisible(false);
  platform::Label& m = lblSana(Nykyinen_kohde);
  // This colour marks the target as solved. The loop at the end relies on it to pass over this
  // marker and find the next one.
  m.setBackColor(ik::Ratkaistu_kirjoittaen);
  m.setCaption(u' ' + e.Sana + u' ');
  const KuvakohtaTietue& k = Kuvakohdat[std::size_t(Nykyinen_kohde)];
  m.Move(k.Vastaus_X - m.Width() / 2, k.Vastaus_Y - m.Height() / 2);
  Pidä_kuvan_sisällä(m);
  Soita(Nykyinen_kohde);
  ++Oikeat;
  Pisteet(Nykyinen_kohde, Pistetapahtuma::Ratkaistu);
  Päivitä_tilarivi();
  Mittari(Nykyinen_kohde);
  if (Oikeat == n) mSounds::Lopetuskello().Aseta_Enabled(true);
  Uusi_vastaus = true;
  Hylätty_vastaus.clear();
  // Must come before the loop: lblSana_Click moves Valittu_numero on to the next marker.
  if (lblSana.exists(Valittu_numero)) lblSana(Valittu_numero).setToolTipText(mViestit::Hae_viesti(333));
  // Opens the lowest-numbered unsolved target for the next answer. After the last one the loop
  // finds nothing and the box stays hidden.
  for (int i = 1; i <= n; ++i)
    if (!Väri(lblSana, i, ik::Ratkaistu_kirjoittaen)) {
      lblSana_Click(i);
      break;
    }
}

void frmIsokuva::rtfSana_MouseMove() { Näytä_viesti(Uusi_vastaus ? 332 : 336); }

// --- Pairs (kinds 2 and 3) -----------------------------------------------------

// The word just started is heard out before the next card is chosen: the
// pupil's input waits for the clip's length and is handled afterwards, as on
// a blocked window thread, while the player and the painting go on.
void frmIsokuva::Odota_sanan_loppu() {
  const std::int32_t kesto = basAukko::Leikkeen_kesto();
  if (kesto <= 0) return;
  QEventLoop odotus;
  // The quit is scheduled before the loop starts, since exec returns only when it arrives. A clip
  // of 1200 milliseconds holds the method for about that long.
  QTimer::singleShot(kesto, &odotus, &QEventLoop::quit);
  odotus.exec(QEventLoop::ExcludeUserInputEvents);
}

// Both drop handlers end here, after they have turned away solved markers.
void frmIsokuva::Tarkista_pudotus(int k) {
  Nykyinen_kohde = static_cast<std::int16_t>(k);
  if (lblVihje.exists(Valittu_vihje) && lblVihje(Valittu_vihje).Caption() == IsokuvanTietorakenne[std::size_t(k)].Sana)
    Oikea_vastaus(k);
  else
    Väärä_vastaus(k);
}

// Callers have already compared the caption of the chosen card, so that card exists. Both halves
// are marked solved before the sound and the wait, which keeps either from being paired again
// meanwhile.
void frmIsokuva::Oikea_vastaus(int k) {
  const int n = Kohteita();
  platform::Label& kortti = lblVihje(Valittu_vihje);
  platform::Label& merkki = lblSana(k);
  Väritä(kortti, ik::Ratkaistu, ik::Valkoinen);
  Väritä(merkki, ik::Ratkaistu, ik::Valkoinen);
  kortti.Refresh();
  merkki.Refresh();
  Pidä_kuvan_sisällä(merkki);
  const QString ohje = mViestit::Hae_viesti(343);
  if (Laji == 2) {
    // Card "hund" paired with target 3 becomes "3. hund". From then on its caption no longer
    // equals the word.
    kortti.setCaption(QString::number(k) + QStringLiteral(". ") + kortti.Caption());
    kortti.setToolTipText(ohje);
    merkki.setToolTipText(ohje);
  } else {
    merkki.setToolTipText(ohje);
    kortti.setToolTipText(ohje);
    if (Label3.exists(Valittu_vihje)) Label3(Valittu_vihje).setToolTipText(ohje);
  }
  merkki.setVisible(true);
  Soita(k);
  ++Oikeat;
  // Pairs are scored under the card's number, whereas typed answers are scored under the target's.
  Pisteet(Valittu_vihje, Pistetapahtuma::Ratkaistu);
  Päivitä_tilarivi();
  Mittari(Valittu_vihje);
  if (Laji == 2) {
    platform::DoEvents();
    Odota_sanan_loppu();
    // The first unsolved card is chosen in advance for the next pair. When none is left, the
    // choice stays on the card just solved.
    for (int j = 1; j <= n; ++j)
      if (!Väri(lblVihje, j, ik::Ratkaistu)) {
        lblVihje(j).setBackColor(ik::Valittu);
        Edellinen_vihje = Valittu_vihje;
        Valittu_vihje = static_cast<std::int16_t>(j);
        break;
      }
    Valintatapa = 1;
  } else {
    // Tells Timer1_Timer which of its two kind 3 tasks is due: true brings the next card into
    // view, false restores the colours after a wrong pair.
    Siirto_tehty = true;
    // Must precede the search below, which reads the selectors' colours and would otherwise find
    // this same one again.
    if (Label3.exists(Valittu_vihje)) Label3(Valittu_vihje).setBackColor(ik::Ratkaistu);
    platform::DoEvents();
    Odota_sanan_loppu();
    for (int j = 1; j <= n; ++j)
      if (!Väri(Label3, j, ik::Ratkaistu)) {
        Edellinen_vihje = Valittu_vihje;
        Valittu_vihje = static_cast<std::int16_t>(j);
        break;
      }
    Valintatapa = 1;
    Timer1.setEnabled(true);
  }
  // Comes after the wait, so the last word is heard out before the closing bell is started.
  if (Oikeat == n) mSounds::Lopetuskello().Aseta_Enabled(true);
}

// The wrong colour stays until the timer fires, and the running timer makes the click and key
// handlers refuse a new pair meanwhile. The card is coloured only if it exists, as the callers
// also end here when there is no such card.
void frmIsokuva::Väärä_vastaus(int k) {
  ++Väärät;
  Pisteet(Valittu_vihje, Pistetapahtuma::Virhe);
  Päivitä_tilarivi();
  Timer1.setEnabled(true);
  if (lblVihje.exists(Valittu_vihje)) Väritä(lblVihje(Valittu_vihje), ik::Väärä, ik::Valkoinen);
  Väritä(lblSana(k), ik::Väärä, ik::Valkoinen);
  if (Laji == 3) Siirto_tehty = false;
}

void frmIsokuva::Timer1_Timer() {
  // Switched off first, so each start gives a single firing and input is accepted again.
  Timer1.setEnabled(false);
  const int n = Kohteita();
  // The target of the wrong pair need not be the chosen marker: a card may have been dropped on
  // another one. That one goes back to open, the chosen one to its chosen colour.
  const auto merkin_vaihe = [this] {
    if (!lblSana.exists(Nykyinen_kohde)) return;
    Väritä(lblSana(Nykyinen_kohde), Nykyinen_kohde == Valittu_numero ? ik::Valittu : ik::Avoin, ik::Musta);
  };
  if (Laji == 2) {
    for (int j = 1; j <= n; ++j)
      if (!Väri(lblVihje, j, ik::Ratkaistu)) Väritä(lblVihje(j), j == Valittu_vihje ? ik::Valittu : ik::Avoin, ik::Musta);
    merkin_vaihe();
  } else if (Laji == 3 && Siirto_tehty) {
    // When every target is solved, the last card is left in view with its solved colours.
    if (Oikeat < n) {
      // Oikea_vastaus has already moved the choice on, so the previous card is the one just solved
      // and the chosen card is the one to show.
      if (Edellinen_vihje != 0 && lblVihje.exists(Edellinen_vihje)) lblVihje(Edellinen_vihje).setVisible(false);
      lblVihje(Valittu_vihje).setVisible(true);
      lblVihje(Valittu_vihje).setBackColor(ik::Valittu);
      Label3(Valittu_vihje).setBackColor(ik::Valittu);
      Mittari(Valittu_vihje);
    }
  } else if (Laji == 3) {
    Väritä(lblVihje(Valittu_vihje), ik::Valittu, ik::Musta);
    merkin_vaihe();
  }
}

}  // namespace lindro
