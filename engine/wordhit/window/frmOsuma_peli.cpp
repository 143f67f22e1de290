// The word-hit window's play: the motion tick with the resting pointer's
// hints, the hit check with its marking and scoring, the end of the game,
// and the speed control.
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/windows/mYleinen_ajastin.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/forms/forms.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Gives screen coordinates, so the rectangle can be compared directly with the pointer position
// used in Siirto_timer.
QRect Ruudulla(const platform::Visual& v) {
  QWidget* w = v.widget();
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

// A place outside the table, such as the -1 of an empty text or picture, is silently ignored, so
// callers pass Kohde without checking it. The running sound is stopped first, so two words do not
// overlap.
void frmOsuma::Soita_paikka(int paikka) {
  if (paikka < 0 || paikka >= mOsuma::Kohdepaikkoja) return;
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_ääni(mOsuma::Osumakohteet[std::size_t(paikka)].Äänitunnus, 1);
}

// Shows what remains for the place's item beside what remains in entry 0. A negative item number
// turns into a huge unsigned value and fails the size check, so it is never used as an index.
void frmOsuma::Päivitä_pistemittari(int paikka) {
  const auto& paikat = mPisteytys::Pistepaikat;
  if (paikka < 0 || paikka >= mOsuma::Kohdepaikkoja || paikat.empty()) return;
  const std::size_t k = std::size_t(mOsuma::Osumakohteet[std::size_t(paikka)].Kohta);
  if (k >= paikat.size()) return;
  mVxPalkkiKoodi::Päivitä_pistemittari(*this, paikat[k].Jäljellä, paikat[0].Jäljellä);
}

void frmOsuma::Näytä_vihje(int teksti) {
  const int s = Peli.Tekstit[std::size_t(teksti)].Kohde;
  if (s < 0) return;
  const QString& vihje = mOsuma::Osumakohteet[std::size_t(s)].Vihje;
  const std::int16_t näkyvä = palvelut::Lippu(mOsuma::Ohjetila != mOsuma::Kuuntelutila);
  palvelut::Näytä_ohjeteksti(L1(teksti), vihje, 0, näkyvä, 0, 0);
  palvelut::Näytä_kohtavihje(*this, vihje, 0, 0, 0);
}

// Each tick does two jobs: it watches for a resting pointer and then moves the pictures one step.
// Movement of the pointer resets the count. The hint comes when the count is exactly 10, so once
// per rest and not on the later ticks.
void frmOsuma::Siirto_timer() {
  const QPoint osoitin = Osoittimen_paikka ? Osoittimen_paikka() : QPoint();
  if (osoitin.x() != Hiiri_X || osoitin.y() != Hiiri_Y) {
    Hiiri_X = osoitin.x();
    Hiiri_Y = osoitin.y();
    Paikallaan = 0;
  } else if (++Paikallaan == 10) {
    const QRect otsikko = Ruudulla(picCaptionBar), palkki = Ruudulla(picPalkki);
    // The bars expect positions relative to their own corner, so the screen position is shifted
    // before it is passed on as a mouse move.
    if (osoitin.y() <= otsikko.bottom()) {
      const QPoint p = osoitin - otsikko.topLeft();
      mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Otsikkopalkin_nimi, *this, 0, 0, p.x(), p.y());
    } else if (osoitin.y() >= palkki.top()) {
      const QPoint p = osoitin - palkki.topLeft();
      mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, 0, 0, p.x(), p.y());
    } else {
      for (int d = 0; d < Osumapeli::Tekstejä; ++d)
        if (L1(d).Visible() && Ruudulla(L1(d)).contains(osoitin)) Näytä_vihje(d);
    }
  }

  // The flag stays up across the DoEvents calls below, during which other events, clicks included,
  // can be handled before the step is complete.
  mOsuma::Siirto_käynnissä = true;
  const Osumapeli::Siirto siirto = Peli.Siirrä(Osuma_Pohja.Width());
  for (int i = 0; i < Peli.Kohdekuvia; ++i) P2(i).setLeft(Peli.Kuvat[std::size_t(i)].Vasen);
  // Kääntynyt is negative when no picture came round on this step. One that did may need a new
  // image; it is then enabled again, since a hit picture is left disabled, and its tag follows its
  // new target.
  if (siirto.Kääntynyt >= 0) {
    if (siirto.Lataa_kuva) {
      Lataa_kohdekuva(siirto.Kääntynyt);
      P2(siirto.Kääntynyt).setEnabled(true);
      P2(siirto.Kääntynyt).setTag(QString::number(Peli.Kuvat[std::size_t(siirto.Kääntynyt)].Kohde));
      platform::DoEvents();
    }
    P2(siirto.Kääntynyt).setLeft(Peli.Kuvat[std::size_t(siirto.Kääntynyt)].Vasen);
    platform::DoEvents();
  }
  mOsuma::Siirto_käynnissä = false;
}

// Dropping a text on a picture counts as clicking the picture. The dragged control can be ignored,
// because L1_MouseDown has already made that text the current one.
void frmOsuma::P2_DragDrop(int Index, platform::Control&, float, float) { P2_Click(Index); }

// After the end the pressed picture's target is remembered for ppKuuntelu; during play this field
// holds the last spoken place instead.
void frmOsuma::P2_MouseDown(int Index, int, int, float, float) {
  if (Peli.Peli_päättynyt()) Viimeisin_kohta = static_cast<std::int16_t>(Peli.Kuvat[std::size_t(Index)].Kohde);
}

// The clicked picture's target and item are read before Tarkista and Kirjaa_osuma run, so sound
// and scoring refer to what was clicked. While Käsittelyssä is set, L1_MouseDown refuses to change
// the current text.
void frmOsuma::P2_Click(int Index) {
  const int s = Peli.Kuvat[std::size_t(Index)].Kohde;
  const int k = s >= 0 ? mOsuma::Osumakohteet[std::size_t(s)].Kohta : 0;
  Lausunta_tauko.setEnabled(false);
  switch (Peli.Tarkista(Index)) {
    // A finished game only replays the picture's word and keeps its index in Nykyinen for later
    // listening.
    case Osumapeli::Tarkistus::Peli_ohi:
      Soita_paikka(s);
      Peli.Nykyinen = Index;
      return;
    case Osumapeli::Tarkistus::Ohitettu: return;
    case Osumapeli::Tarkistus::Väärin: {
      Peli.Käsittelyssä = true;
      Peli.Merkitse_väärä();
      L1(Peli.Nykyinen).setForeColor(Osumapeli::Väärän_väri);
      // The error is charged to the item of the clicked picture, not to the item being asked.
      Pisteytä(k, Pistetapahtuma::Virhe);
      ++Peli.Väärin;
      AsetaINFO();
      Päivitä_pistemittari(s);
      Peli.Käsittelyssä = false;
      return;
    }
    case Osumapeli::Tarkistus::Oikein: break;
  }
  Peli.Käsittelyssä = true;
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet == 1) Soita_paikka(s);
  Peli.Kuuntelu_odottaa = true;
  Pisteytä(k, Pistetapahtuma::Ratkaistu);
  ++Peli.Oikein;
  AsetaINFO();
  // The caption is copied and the picture marked before Kirjaa_osuma, because both steps need the
  // text that was just answered. Nykyinen is read afresh afterwards for the meter.
  const platform::Label& kysymys = L1(Peli.Nykyinen);
  lblApu.setFont(kysymys.Font());
  lblApu.setCaption(kysymys.Caption());
  Merkitse_osuma(Index);
  const bool loppui = Peli.Kirjaa_osuma(Index);
  Näytä_tila();
  // Pelin_loppu clears Käsittelyssä itself, so this early return does not leave the labels locked.
  if (loppui) {
    Pelin_loppu();
    return;
  }
  const int nykyinen = Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde;
  if (nykyinen >= 0) Päivitä_pistemittari(nykyinen);
  Peli.Käsittelyssä = false;
}

// The answered text (or "OIKEIN!") printed green on a white band at the
// foot of the picture; the marking stays on the picture.
void frmOsuma::Merkitse_osuma(int kuva) {
  platform::PictureBox& p = P2(kuva);
  const platform::Label& l = L1(Peli.Nykyinen);
  const QString t = l.Caption();
  // The size starts from the label's rounded font size and drops by one until the text fits the
  // picture, stopping at 1.
  const double alku = std::nearbyint(l.Font().Size);
  double f = alku;
  p.setFont({l.Font().Name, f, true});
  while (p.TextWidth(t) > p.ScaleWidth() && f > 1) p.setFontSize(--f);
  // A fitted size under 16 is given up and the fitting restarts with \"OIKEIN!\". For example, a
  // text that shrinks from 24 to 12 sends the size back to 24, and it then drops only as far as
  // the shorter word needs.
  if (f < 16) {
    f = alku;
    p.setFontSize(f);
    while (p.TextWidth(QStringLiteral("OIKEIN!")) > p.ScaleWidth() && f > 1) p.setFontSize(--f);
  }
  const double h = p.TextHeight(t), W = p.Width(), H = p.Height();
  p.Line(0, H - h, W, H, 0xFFFFFF, 2);
  p.Line(0, H - h, W - 40, H - 40, 0, 1);
  p.Line(0, H - h - 5, W - 40, H - h - 5, 0);
  p.setForeColor(0xC000);
  const QString teksti = Tulosta_oikein ? QStringLiteral("OIKEIN!") : t;
  // Centres the text: a picture 1200 wide and a text 500 wide give a start at 350.
  p.setCurrentX(std::floor((std::nearbyint(W) - std::nearbyint(p.TextWidth(teksti))) / 2));
  p.setCurrentY(H - p.TextHeight(teksti));
  p.Print(teksti);
  p.Refresh();
  p.setPicture(p.Image());
}

// The waiting flag is set while the timers are being stopped, and it keeps
// Nopeuden_valitsin_Change from starting the program's timer again. Speed and thumb are set
// directly here, without touching the slider.
void frmOsuma::Pelin_loppu() {
  Pysäytä_oma_ajastin();
  Kuuntelu_pohja.setVisible(false);
  mOsuma::Loppupalaute_odottaa = true;
  mYleinen::Pysäytä_ajastin();
  picNopeus_palkki.setLeft(0);
  Peli.Nopeus = 1;
  mSounds::Lopetuskello().Aseta_Enabled(true);
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(this);
  Peli.Käsittelyssä = false;
  // Hit pictures were disabled; now each can be clicked to hear its word.
  for (int i = 0; i < Osumapeli::Kuvia; ++i) P2(i).setEnabled(true);
}

// The slider runs backwards: a high value is a low speed. With a maximum of 200, value 170 gives
// speed 31 and value 200 gives speed 1. The thumb's place is the speed's share of the free track,
// and at the lowest speed it is pulled further left.
void frmOsuma::Nopeuden_valitsin_Change() {
  // After the end the pictures stay where they stand.
  if (mYleinen::Ajastimen_tunnus == 0 && !mOsuma::Loppupalaute_odottaa && !Peli.Peli_päättynyt())
    mYleinen::Käynnistä_ajastin(10);
  const int max = Nopeuden_valitsin.Max();
  Peli.Nopeus = max - Nopeuden_valitsin.Value() + 1;
  const double rata = std::trunc(picNopeus_pohja.Width()) - std::trunc(picNopeus_palkki.Width());
  double vasen = static_cast<double>(Peli.Nopeus) / max * rata;
  if (Peli.Nopeus <= 1) vasen -= picNopeus_pohja.Width() / max;
  picNopeus_palkki.setLeft(vasen);
}

// Slower means a larger slider value, capped at Max; the slider's change event then updates the
// speed and the thumb.
void frmOsuma::picMIINUS_Click() {
  Nopeuden_valitsin.setValue(std::min(Nopeuden_valitsin.Value() + Nopeuden_valitsin.LargeChange(), Nopeuden_valitsin.Max()));
}

void frmOsuma::picPLUS_Click() {
  Nopeuden_valitsin.setValue(std::max(Nopeuden_valitsin.Value() - Nopeuden_valitsin.LargeChange(), Nopeuden_valitsin.Min()));
}

// The thumb's right edge is the divide: a press to the left of it slows down, one beyond it speeds
// up.
void frmOsuma::picNopeus_pohja_MouseDown(int, int, float X, float) {
  if (X < picNopeus_palkki.Left() + picNopeus_palkki.Width()) picMIINUS_Click();
  else picPLUS_Click();
}

// Stores where inside the thumb it was grabbed; -1 stands for no grab.
void frmOsuma::picNopeus_palkki_MouseDown(int Button, int, float X, float Y) {
  const bool vasen = Button == 1;
  Tarttuma_X = vasen ? static_cast<std::int32_t>(std::nearbyint(X)) : -1;
  Tarttuma_Y = vasen ? static_cast<std::int32_t>(std::nearbyint(Y)) : -1;
}

// X is relative to the thumb, so the new place is the old left plus the distance from the grab
// point. Grabbed at 30 with left 100, a move to X 50 gives 120.
void frmOsuma::picNopeus_palkki_MouseMove(int Button, int, float X, float) {
  if (Button != 1) {
    Tarttuma_X = Tarttuma_Y = -1;
    return;
  }
  double x = X;
  const double leveys = picNopeus_palkki.Width(), rata = picNopeus_pohja.Width();
  // At either end the thumb is put on the limit and x is made equal to the grab point, so the last
  // line adds nothing.
  if (x - Tarttuma_X + picNopeus_palkki.Left() + leveys > rata) {
    picNopeus_palkki.setLeft(rata - leveys);
    x = 0;
    Tarttuma_X = 0;
  }
  if (x - Tarttuma_X + picNopeus_palkki.Left() < 0) {
    picNopeus_palkki.setLeft(0);
    x = Tarttuma_X;
  }
  picNopeus_palkki.setLeft(x - Tarttuma_X + picNopeus_palkki.Left());
}

void frmOsuma::picNopeus_palkki_MouseUp(int Button, int, float, float) {
  if (Button != 1) return;
  const int max = Nopeuden_valitsin.Max();
  const double rata = std::nearbyint(picNopeus_pohja.Width()) - std::nearbyint(picNopeus_palkki.Width());
  // Turns the thumb's place back into a slider value of at least 1. Halfway along the track with a
  // maximum of 200, g is 100, the value 100 and the speed 101. The direct call below then aligns
  // the thumb with that speed.
  const int g = rata > 0 ? static_cast<int>(std::nearbyint(max * picNopeus_palkki.Left() / rata)) : 0;
  Nopeuden_valitsin.setValue(max - g > 0 ? max - g : 1);
  Nopeuden_valitsin_Change();
}
