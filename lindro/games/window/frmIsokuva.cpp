// Lindro's big-picture window: design, load, the placing of the picture
// with its layout, activation, the status line and the toolbar's methods.
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/Paikan_mittari.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/games/mPiilosana.h"
#include "platform/forms/forms.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace lindro {

namespace palvelut = Harjoitusikkunan_palvelut;
namespace ik = mIsokuva;

// Members are built in declaration order, so picTausta exists before rtfSana and lblSana take it
// as their parent. Those two are placed in the picture's coordinates, while the cards and
// selectors use the window's.
frmIsokuva::frmIsokuva()
    : Paluulomake(QStringLiteral("frmIsokuva")),
      Timer1(*this),
      picTausta(*this),
      rtfSana(static_cast<platform::Visual&>(picTausta)),
      lblSana(picTausta),
      lblVihje(*this),
      Label3(*this),
      Apu(*this) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
}

frmIsokuva::~frmIsokuva() = default;

void frmIsokuva::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setKeyPreview(true);
  setTag(QStringLiteral("Isokuva"));
  setCaption(QStringLiteral("NORVALE - "));
  // Whenever the window is active again, or a click fell on a bar or the
  // picture, the keys go into the answer box while it is open.
  setKeyboardHolder([this]() -> platform::Control* { return &rtfSana; });
  // The one-second pause after a pairing. It stays off until the pairing code starts it.
  Timer1.setInterval(1000);
  Timer1.setEnabled(false);
  picTausta.setAutoRedraw(true);
  picTausta.setBorderStyle(0);
  rtfSana.setVisible(false);
  // One line: a word longer than the box scrolls sideways to its caret,
  // never past the box's edge out of sight.
  rtfSana.setSingleLine(true);
  // A wrong answer shown selected keeps its marked letters' colours.
  rtfSana.setSelectionKeepsColors(true);
  // Just element 1 is made here. Asettele_kohteet loads the others once the number of items is
  // known.
  platform::Label& merkki = lblSana.Add(1);
  merkki.setCaption(QStringLiteral(" 10 "));
  merkki.setFont({QStringLiteral("Arial"), 8.25, false});
  merkki.setAutoSize(true);
  merkki.setAlignment(2);
  merkki.setBorderStyle(1);
  merkki.setBackStyle(1);
  merkki.setVisible(false);
  for (auto* taulu : {&lblVihje, &Label3}) {
    platform::Label& l = taulu->Add(1);
    l.setBorderStyle(1);
    l.setBackStyle(1);
    l.setAlignment(2);
    l.setVisible(false);
  }
  // A hidden label that serves Sovita_vihjefontti as a ruler for wrapped text.
  Apu.setAutoSize(true);
  Apu.setVisible(false);
}

// The handlers capture this, which holds because the controls are members and go with the window.
// Mouse arguments that the label methods don't need are dropped here.
void frmIsokuva::Kytke_tapahtumat() {
  Timer1.Timer = [this] { Timer1_Timer(); };
  lblSana.Click = [this](int i) { lblSana_Click(i); };
  lblSana.DblClick = [this](int i) { lblSana_DblClick(i); };
  lblSana.MouseDown = [this](int i, int, int, float, float) { lblSana_MouseDown(i); };
  lblSana.MouseMove = [this](int i, int, int, float, float) { lblSana_MouseMove(i); };
  lblSana.DragDrop = [this](int i, platform::Control&, float, float) { lblSana_DragDrop(i); };
  lblVihje.MouseDown = [this](int i, int, int, float, float) { lblVihje_MouseDown(i); };
  lblVihje.MouseUp = [this](int i, int, int, float, float) { lblVihje_MouseUp(i); };
  lblVihje.DblClick = [this](int i) { lblVihje_DblClick(i); };
  lblVihje.MouseMove = [this](int i, int, int, float, float) { lblVihje_MouseMove(i); };
  Label3.MouseDown = [this](int i, int, int, float, float) { Label3_MouseDown(i); };
  Label3.MouseUp = [this](int i, int, int, float, float) { Label3_MouseUp(i); };
  Label3.MouseMove = [this](int i, int, int, float, float) { Label3_MouseMove(i); };
  picTausta.MouseDown = [this](int b, int s, float x, float y) { picTausta_MouseDown(b, s, x, y); };
  picTausta.MouseMove = [this](int b, int s, float x, float y) { picTausta_MouseMove(b, s, x, y); };
  picTausta.DblClick = [this] { picTausta_DblClick(); };
  picTausta.DragDrop = [this](platform::Control&, float x, float y) { picTausta_DragDrop(x, y); };
  rtfSana.KeyPress = [this](int& merkki) { rtfSana_KeyPress(merkki); };
  rtfSana.KeyDown = [](int&, int) {};
  rtfSana.MouseMove = [this](int, int, float, float) { rtfSana_MouseMove(); };
  // A click into the box, or on the wrong answer shown selected, keeps it
  // so; End or an arrow lets the pupil finish it.
  rtfSana.GotFocus = [this] { napsautus_.Fokus(0); };
  rtfSana.MouseDown = [this](int b, int, float, float) {
    // Whether the old answer was selected has to be noted at the press, before the click can
    // change the selection.
    napsautus_.Painettu(0, b, Vanha_vastaus() && rtfSana.document().selLength() > 0);
  };
  rtfSana.MouseUp = [this](int b, int, float, float) {
    // A selection the pupil dragged is kept. The old answer is selected again just when the click
    // left nothing selected.
    if (napsautus_.Vapautettu(0, b) && rtfSana.document().selLength() == 0) Valitse_vanha_vastaus();
  };
}

void frmIsokuva::Form_Load() {
  Laji = mHarjoitukset::Nykyinen_alityyppi;
  Nykyinen_kohde = 1;
  Oikeat = Väärät = 0;
  Valittu_numero = 0;
  Valittu_vihje = 1;
  // Kind 1 has no cards, so it starts as if a marker was chosen. The other kinds start from card
  // 1.
  Valintatapa = Laji == 1 ? 2 : 1;
  Siirto_tehty = false;
  Uusi_vastaus = true;
  Hylätty_vastaus.clear();
  Näytetty_vastaus.clear();
  // Must come before Kohteita(), which counts these entries less the unused entry 0.
  IsokuvanTietorakenne = ik::Täytä_tietorakenne();
  if (palvelut::Luo_työkaluvihjeet) palvelut::Luo_työkaluvihjeet(*this);
  const int n = Kohteita();
  auto& paikat = mPisteytys::Pistepaikat;
  paikat.resize(static_cast<std::size_t>(n) + 1);
  // Slot 0 gets the same share as the items, because the gauge measures the others against it.
  // Four items give 25 points a slot. Without items the division is skipped.
  if (n > 0)
    for (PistePaikkaTietue& p : paikat) p.Jäljellä = 100.0F / static_cast<float>(n);
  // Form_Resize lays out by Laji and the items, so both must be set before the window changes
  // size.
  makeFullScreen();
  Päivitä_tilarivi();
  ohje_näytetty_ = false;
}

void frmIsokuva::Form_Resize() {
  // State 1 is a minimised window, which has no area to lay out.
  if (WindowState() == 1) return;
  // The bars are placed first, because the picture's top and height are measured from them.
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double ylä = picCaptionBar.Top() + picCaptionBar.Height();
  const double h = std::max(0.0, picPalkki.Top() - ylä);
  // Kind 2 leaves the right third free for its cards. Kind 3 leaves the lowest 15 percent for the
  // card and its selectors: of a height of 10000 the picture takes 8500.
  if (Laji == 1) picTausta.Move(0, ylä, Width(), h);
  else if (Laji == 2) picTausta.Move(0, ylä, Width() * 2 / 3, h);
  else if (Laji == 3) picTausta.Move(0, ylä, Width(), h * 0.85);
  const QString n = QString::number(mHarjoitukset::Nykyinen_harjoitus);
  mKuvaPaketti::Lataa_kuva_paketista(picTausta, mAsetukset::Kansiot.Kuvat + QStringLiteral("isokuva.kiz"), 0,
                                     n + QStringLiteral(".jpg"), 1);
  // A missing or broken file leaves the spots as they were.
  ik::Lue_sijaintitiedosto(ik::Sijaintitiedosto(mHarjoitukset::Nykyinen_harjoitus), Kohteita(), picTausta.Width(),
                           picTausta.Height(), Kuvakohdat);
  Asettele_kohteet();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
}

// Sizes the answer box, places the markers, and for kinds 2 and 3 lays out, shuffles and sizes the
// cards. The order matters: the shuffle reads captions set in the loop, and the font fitting needs
// the cards' final size.
void frmIsokuva::Asettele_kohteet() {
  const int n = Kohteita();
  const double sisäleveys = picTausta.ScaleWidth(), sisäkorkeus = picTausta.ScaleHeight();
  rtfSana.Move(rtfSana.Left(), rtfSana.Top(), sisäleveys * 0.2, sisäkorkeus * 0.05);
  // The marker font follows the answer box, itself a fifth of the picture's width and a twentieth
  // of its height, so it grows with the picture.
  float merkkikoko = std::round(mYleinen::Sovita_fonttikoko(QStringLiteral(" XX "), QStringLiteral("Arial"),
                                                            static_cast<std::int32_t>(rtfSana.Width()),
                                                            static_cast<std::int32_t>(rtfSana.Height()), 8, 48));
  // A smaller result is raised to 12 points, so a fitted 9 becomes 12.
  if (merkkikoko < 12) merkkikoko = 12;
  for (int i = 1; i <= n; ++i) {
    // A label from an earlier layout is reused, since an index can't be loaded twice.
    platform::Label& m = lblSana.exists(i) ? lblSana(i) : lblSana.Load(i);
    m.setCaption(QStringLiteral(" %1 ").arg(i));
    m.setFontSize(merkkikoko);
    m.setFontBold(true);
    m.setBackColor(ik::Avoin);
    m.setForeColor(ik::Musta);
    m.setVisible(true);
    m.setToolTipText(Laji == 1 ? QStringLiteral("Suomennos: ") + IsokuvanTietorakenne[std::size_t(i)].Suomennos
                               : mViestit::Hae_viesti(341));
    const KuvakohtaTietue& k = Kuvakohdat[std::size_t(i)];
    // Centres the marker on its spot. Caption and font are set earlier because they decide the
    // label's size: a spot at 3000 and a marker 600 wide give a left edge of 2700.
    m.Move(k.X - m.Width() / 2, k.Y - m.Height() / 2);
  }
  // Without items there are no cards to size or deal.
  if ((Laji != 2 && Laji != 3) || n < 1) return;
  // Cards and gaps together fill the height, apart from rounding: n cards take 0.9 of it and n + 1
  // gaps take 0.1. With a height of 8000 and four cards, h is 1800 and g is 160, and 4 * 1800 + 5
  // * 160 is 8000.
  const double h = std::round(sisäkorkeus / n * 0.9);
  const double g = std::round(sisäkorkeus / (n + 1) * 0.1);
  // The cards are children of the window, not of the picture, so the column starts below the
  // caption bar.
  double t = std::round(picCaptionBar.Height() + g);
  const double c = std::round(ScaleWidth() / 3);
  for (int i = 1; i <= n; ++i) {
    if (!lblVihje.exists(i)) lblVihje.Load(i);
    if (Laji == 3 && !Label3.exists(i)) Label3.Load(i);
  }
  // Element 1 exists from the design on, so kind 2 has to hide it.
  if (Laji == 2) Label3(1).setVisible(false);
  const double B = picPalkki.Top(), C = picCaptionBar.Top() + picCaptionBar.Height();
  // The strip under the picture is 15 percent of the height between the bars. The card gets 65
  // percent of the strip and the selectors 35, each less two gaps. With 10000 between the bars and
  // g at 170, the card is 635 high and a selector 185.
  const double s_h = std::round((B - C) * 0.15 * 0.35 - 2 * g);
  // The selectors and the n + 1 gaps around them fill the row: width 20050, four items and g at
  // 170 give (20050 - 850) / 4 = 4800.
  const double s_w = std::round((Width() - (n + 1) * g) / n);
  double vasen = g;
  for (int i = 1; i <= n; ++i) {
    platform::Label& kortti = lblVihje(i);
    // Card 1 starts selected, matching the Valittu_vihje that Form_Load sets.
    const std::int32_t tausta = i == 1 ? ik::Valittu : ik::Avoin;
    kortti.setBackColor(tausta);
    kortti.setForeColor(ik::Musta);
    kortti.setToolTipText(mViestit::Hae_viesti(339));
    if (Laji == 2) {
      // The column is inset by c / 30 on both sides: with c at 6000 the card starts 200 in and is
      // 5600 wide.
      kortti.Move(picTausta.Left() + sisäleveys + c / 30, t, c - c / 15, h);
    } else {
      const double ylä = C + (B - C) * 0.85 + g;
      kortti.Move(g, ylä, Width() - 2 * g, (B - C) * 0.15 * 0.65 - 2 * g);
      platform::Label& valitsin = Label3(i);
      // Centres the selector row in the space left between the card and the button bar.
      valitsin.Move(vasen, (B - ylä - kortti.Height() - s_h) / 2 + ylä + kortti.Height(), s_w, s_h);
      valitsin.setToolTipText(mViestit::Hae_viesti(345));
      valitsin.setCaption(QString());
      valitsin.setBackColor(tausta);
      valitsin.setVisible(true);
      vasen += s_w + g;
    }
    // The words go in by item order here. Sekoita_vihjeet deals them out afterwards.
    kortti.setCaption(IsokuvanTietorakenne[std::size_t(i)].Sana);
    kortti.setFontName(QStringLiteral("Arial"));
    if (Laji == 2) kortti.setVisible(true);
    t += h + g;
  }
  // Kind 3's cards lie on one another in the same place, so one at a time may be visible.
  if (Laji == 3)
    for (int i = 1; i <= n; ++i) lblVihje(i).setVisible(i == 1);
  Sekoita_vihjeet();
  float koko;
  if (Laji == 2) {
    // The extra digits keep room for the number put before a solved word, as in "1. bil", so the
    // caption still fits.
    koko = Sovita_vihjefontti(lblVihje(1), QStringLiteral("000. ") + Pisin_vihje(), 60);
  } else {
    platform::Label& k = lblVihje(1);
    koko = mYleinen::Sovita_fonttikoko(Pisin_vihje(), k.Font().Name, static_cast<std::int32_t>(std::lround(k.Width())),
                                       static_cast<std::int32_t>(std::lround(k.Height())), 8, 70,
                                       static_cast<std::int16_t>(k.BorderStyle()), k.Font().Bold);
  }
  // The cards share one size, the one that suits the widest word.
  for (int i = 1; i <= n; ++i) lblVihje(i).setFontSize(koko);
}

// Deals the words to the cards and records who got what. If the words are bil, hus, båt and p
// gives 3, 1, 2, card 1 shows båt, so Vihjeen_kohde[1] is 3 and Kohteen_vihje[3] is 1.
void frmIsokuva::Sekoita_vihjeet() {
  const int n = Kohteita();
  // The captions are copied out first because the dealing loop overwrites them. The empty entry 0
  // keeps the indices equal to the card numbers.
  std::vector<QString> sanat(1);
  for (int i = 1; i <= n; ++i) sanat.push_back(lblVihje(i).Caption());
  // The program's one generator, seeded once at start: no reseed here.
  const std::vector<int> p = ik::Sekoitus(n);
  std::vector<QString> kortit(1);
  for (int i = 1; i <= n; ++i) {
    lblVihje(i).setCaption(sanat[std::size_t(p[std::size_t(i)])]);
    kortit.push_back(lblVihje(i).Caption());
  }
  ik::Vihjekartat(sanat, kortit, Kohteen_vihje, Vihjeen_kohde);
}

// Compares drawn widths, not letter counts, so a short word with wide letters can win. Among equal
// widths the first is kept, and without cards the result is empty.
QString frmIsokuva::Pisin_vihje() {
  QString pisin;
  for (int i = 1; i <= Kohteita(); ++i) {
    const QString c = lblVihje(i).Caption();
    if (picTausta.TextWidth(c) > picTausta.TextWidth(pisin)) pisin = c;
  }
  return pisin;
}

// Finds a size at which the text, wrapped to the card's width, is lower than the card. It starts
// at koko and goes down in steps, measuring with Apu, so the result is never above koko.
float frmIsokuva::Sovita_vihjefontti(platform::Label& kortti, const QString& teksti, float koko) {
  const QString t = platform::vb::Trim(teksti);
  if (t.isEmpty()) return koko;
  const QStringList sanat = t.split(u' ');
  Apu.setCaption(QString());
  Apu.setFont({kortti.Font().Name, koko, kortti.Font().Bold});
  Apu.setBorderStyle(kortti.BorderStyle());
  // A text that fits at no size stops at 1 point.
  while (true) {
    QString kertynyt;
    for (const QString& sana : sanat) {
      kertynyt += sana + u' ';
      Apu.setWordWrap(false);
      Apu.setAutoSize(true);
      Apu.setCaption(sana);
      // Wrapping breaks between words, so a single word must fit the width by itself. The reduced
      // size stays in force for the words after it.
      while (Apu.Width() > kortti.Width() && Apu.Font().Size > 1)
        Apu.setFontSize(ik::Pienennä_fonttikokoa(static_cast<std::int16_t>(std::lround(Apu.Font().Size))));
      Apu.setWordWrap(true);
      // AutoSize is off while the width is set, so the label takes the card's width. Turned on
      // again with word wrap, it grows in height instead.
      Apu.setAutoSize(false);
      Apu.setWidth(kortti.Width());
      Apu.setAutoSize(true);
      Apu.setCaption(kertynyt);
    }
    // Apu now holds the whole text. A height equal to the card's still counts as too high, and the
    // next round measures again at a smaller size.
    if (Apu.Height() < kortti.Height() || Apu.Font().Size <= 1) return static_cast<float>(Apu.Font().Size);
    Apu.setFontSize(ik::Pienennä_fonttikokoa(static_cast<std::int16_t>(std::lround(Apu.Font().Size))));
  }
}

void frmIsokuva::Pidä_kuvan_sisällä(platform::Visual& ohjain) {
  const ik::Sijainti s = ik::Pidä_kuvan_sisällä(ohjain.Left(), ohjain.Top(), ohjain.Width(), ohjain.Height(),
                                                picTausta.Width(), picTausta.Height(), picTausta.ScaleWidth(),
                                                picTausta.ScaleHeight());
  ohjain.Move(s.Vasen, s.Ylä);
}

void frmIsokuva::Form_Activate() {
  if (!ohje_näytetty_) {
    // Set before the help is shown, so that a new activation when the help closes doesn't show it
    // again.
    ohje_näytetty_ = true;
    mVxPalkkiKutsut::Näytä_näytön_ohje();
  }
  Mittari(Nykyinen_kohde);
}

void frmIsokuva::Päivitä_tilarivi() {
  // The services are hooks that may be unset, so they are tested before the call.
  if (!palvelut::Muodosta_tilarivi) return;
  const mYhdistely::Tilarivin_arvot arvot =
      mYhdistely::Tilarivi(mHarjoitukset::Nykyinen_harjoitus, Oikeat, Väärät, mHarjoitukset::Nykyinen_otsikko);
  palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin, arvot.Aihe);
}

// --- Toolbar -------------------------------------------------------------------

void frmIsokuva::ppPalaa() {
  // Stopped first, so that no tick arrives while the window is closing.
  Timer1.setEnabled(false);
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  Ikkunan_äänet::Lopeta();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

// Charges the listening first, refreshes the gauge and then plays the word. In kinds 2 and 3 the
// charge goes to the selected card's slot.
void frmIsokuva::ppKuuntelu() {
  if (Laji == 1) {
    if (Nykyinen_kohde != 0) {
      // A word already solved by typing can be heard again at no cost.
      if (!Väri(lblSana, Nykyinen_kohde, ik::Ratkaistu_kirjoittaen))
        mPiilosana::Anna_pisteet(Nykyinen_kohde, Pistetapahtuma::Kuuntelu);
      Mittari(Nykyinen_kohde);
    }
  } else {
    mPiilosana::Anna_pisteet(Valittu_vihje, Pistetapahtuma::Kuuntelu);
    Mittari(Valittu_vihje);
  }
  Ikkunan_äänet::Lopeta();
  // After a card choice the sound is that of the card's word, found through Vihjeen_kohde. With
  // item 3's word on card 1, item 3 is played.
  if (Valintatapa == 1 && Valittu_vihje >= 1 && Valittu_vihje < static_cast<int>(Vihjeen_kohde.size()))
    Soita(Vihjeen_kohde[std::size_t(Valittu_vihje)]);
  else if (Nykyinen_kohde != 0)
    Soita(Nykyinen_kohde);
}

// The item that help refers to: the marker in kind 1 and after a marker
// choice, else the word on the selected card.
int frmIsokuva::Toiminnan_kohde() const {
  if (Laji != 1 && Valintatapa == 1 && Valittu_vihje >= 1 && Valittu_vihje < static_cast<int>(Vihjeen_kohde.size()))
    return Vihjeen_kohde[std::size_t(Valittu_vihje)];
  return Nykyinen_kohde;
}

// The slot to charge, which after a card choice is the card's number and not the item's. With item
// 3's word on card 1, Toiminnan_kohde gives 3 and this gives 1.
int frmIsokuva::Toiminnan_paikka() const { return Laji != 1 && Valintatapa == 1 ? Valittu_vihje : Nykyinen_kohde; }

void frmIsokuva::ppApunäyttö() {
  const int n = Kohteita();
  if (n < 1) return;
  if (Laji == 1 && !rtfSana.Visible()) {
    // With the answer box closed, help goes to the first marker not yet solved by typing. If item
    // 1 of four is solved, that is 2. When none is left, the last item stands.
    int k = n;
    for (int i = 1; i <= n; ++i)
      if (!Väri(lblSana, i, ik::Ratkaistu_kirjoittaen)) {
        k = i;
        break;
      }
    Valittu_numero = Nykyinen_kohde = static_cast<std::int16_t>(k);
  }
  const int kohde = Toiminnan_kohde();
  // Nykyinen_kohde can be 0 when nothing is chosen, and entry 0 is no item.
  if (kohde < 1 || kohde > n) return;
  const IsokuvaTietue& e = IsokuvanTietorakenne[std::size_t(kohde)];
  Apusivun_tiedot apu;
  apu.Ratkaisu = e.Sana;
  apu.Suomennos = e.Suomennos;
  apu.Ratkaisun_ääni = e.Äänen_numero;
  apu.Vihjeet = {e.Taivutus1, e.Taivutus2};
  if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
  mPiilosana::Anna_pisteet(static_cast<std::int16_t>(Toiminnan_paikka()), Pistetapahtuma::Apu);
  // Gives the keys back to the open answer box, so the pupil can go on typing.
  if (Laji == 1 && rtfSana.Visible()) rtfSana.SetFocus();
}

void frmIsokuva::ppSanakirja() {
  if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(QString(), 1, 0, QString(), QString());
  // After a card choice slot 1 is charged, whichever card it was.
  const int paikka = Laji != 1 && Valintatapa == 1 ? 1 : Nykyinen_kohde;
  mPiilosana::Anna_pisteet(static_cast<std::int16_t>(paikka), Pistetapahtuma::Sanakirja);
  if (Laji == 1 && rtfSana.Visible()) rtfSana.SetFocus();
}

// --- Helpers -------------------------------------------------------------------

void frmIsokuva::Mittari(int paikka) { Päivitä_paikan_mittari(*this, paikka); }

void frmIsokuva::Soita(int kohde) {
  // An index outside the items returns before the stop below, so a sound already playing goes on.
  if (kohde < 1 || kohde > Kohteita()) return;
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_ääni(IsokuvanTietorakenne[std::size_t(kohde)].Äänen_numero, 1);
}

void frmIsokuva::Näytä_info(const QString& teksti) { mVxPalkkiKoodi::Näytä_infoteksti(teksti, *this); }

void frmIsokuva::Näytä_viesti(std::int32_t viesti) {
  Näytä_info(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(viesti));
}

bool frmIsokuva::Väri(const platform::ControlArray<platform::Label>& t, int i, std::int32_t väri) const {
  // An index without a label counts as not having the colour, so callers need no check of their
  // own.
  return t.exists(i) && t(i).BackColor() == väri;
}

// The background is the label's state, which Väri reads back, so changing it here also changes how
// the label is treated.
void frmIsokuva::Väritä(platform::Label& l, std::int32_t tausta, std::int32_t teksti) {
  l.setBackColor(tausta);
  l.setForeColor(teksti);
}

}  // namespace lindro
