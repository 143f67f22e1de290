// The dictation window's exercise panel, answer and feedback boxes, the
// pictures of the picture kinds and the listen button.
#include "lindro/dictation/window/frmSanelu.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/button/Näppäimen_ulkoasu.h"
#include "lindro/dictation/Kuvaskaalaus.h"
#include "lindro/dictation/Vastauskenttien_asettelu.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/course/Kurssitiedostot.h"
#include "platform/forms/twips.h"

#include <cmath>

namespace lindro {

namespace {

double Lähin(double x) { return std::nearbyint(x); }

}  // namespace

// The panel gets its size before the boxes are made, because Muodosta_vastauskentät measures the
// panel's width and its text. Full screen comes first for the same reason: Height() goes into the
// panel's height.
void frmSanelu::Valmistele_näyttö(std::int16_t tila) {
  if (tila == 1) {
    makeFullScreen();
    Form_Resize();
  }
  platform::PictureBox& P = Kuvapaneeli(0);
  P.Move(0, picCaptionBar.Top() + picCaptionBar.Height(), platform::Screen::Width(),
         Height() - picCaptionBar.Height() - picPalkki.Height() + 100);
  P.setVisible(true);
  Kuvapaneeli(1).setVisible(false);
  PicTMP.setVisible(false);
  Muodosta_vastauskentät();
}

// The free function works out the rectangles, the font size and the length limit; this method
// applies them to the controls. In kinds 1 and 2 the box number is also the entry's index in the
// round.
void frmSanelu::Muodosta_vastauskentät() {
  const int laji = Peli.Laji();
  platform::PictureBox& P = Kuvapaneeli(0);
  Vastauskenttien_mitat mitat;
  mitat.SW = platform::Screen::Width();
  mitat.SH = platform::Screen::Height();
  mitat.TX = platform::TwipsPerPixelX();
  mitat.TY = platform::TwipsPerPixelY();
  mitat.FH = Height();
  mitat.CB = picCaptionBar.Height();
  mitat.BB = picPalkki.Height();
  mitat.PW = P.Width();
  const QString fontti = Apu.Font().Name;
  // The lindro:: prefix is needed: inside the class the bare name finds this member, which hides
  // the free function.
  const Vastauskenttien_asettelu a = lindro::Muodosta_vastauskentät(
      laji, mitat, [&P](const QString& t) { return P.TextWidth(t); },
      [&fontti](const QString& t, std::int32_t l, std::int32_t k, std::int16_t suurin) {
        return mYleinen::Sovita_fonttikoko(t, fontti, l, k, 8, suurin, 1, true);
      });
  if (a.Kentät.empty()) return;
  Apu.setFontSize(a.Fonttikoko);
  const bool kaksi = laji == 1 || laji == 2;
  for (std::size_t i = 0; i < a.Kentät.size(); ++i) {
    const int k = static_cast<int>(i);
    const Vastauskenttä& r = a.Kentät[i];
    // Box 0 is there already and is reused; Add makes the others on the panel.
    platform::RichTextControl& kenttä = k == 0 ? Teksti(0) : Teksti.Add(k, P);
    kenttä.setFont({fontti, a.Fonttikoko, true});
    kenttä.setBackColor(0xFFFFFF);
    kenttä.document().setText(QString());
    kenttä.setVisible(true);
    if (kaksi) kenttä.setToolTipText(mViestit::Hae_viesti(laji == 1 ? 137 : 243));
    // Teksti_KeyPress reads this limit back to tell whether a box is full.
    kenttä.setMaxLength(a.Pituus);
    kenttä.setEnabled(false);
    kenttä.setEditMode(Peli.Lukittu(k) ? 1 : 0);
    kenttä.Move(r.Left, r.Top, r.Width, r.Height);
    // One line: an answer longer than the box scrolls sideways to its
    // caret, never past the box's edge out of sight.
    kenttä.setSingleLine(true);
    // An old answer shown selected keeps its marked letters' colours.
    kenttä.setSelectionKeepsColors(true);
    // The feedback box takes the same index and rectangle as its answer box and lies in front, so
    // it covers that place once it is made visible.
    platform::PictureBox& palaute = k == 0 ? Palaute(0) : Palaute.Add(k, P);
    palaute.setBackColor(0xFFFFFF);
    palaute.setFont({fontti, a.Fonttikoko, true});
    palaute.setVisible(false);
    palaute.Move(r.Left, r.Top, r.Width, r.Height);
    palaute.ZOrder(0);
  }
}

void frmSanelu::Aseta_kuvat() {
  const int laji = Peli.Laji();
  if (laji != 3 && laji != 4) return;
  platform::PictureBox& P = Kuvapaneeli(0);
  const int m = static_cast<int>(mSanelu::Kierroskohdat.size());
  std::vector<KuvaSuorakulmio> paikat;
  KuvaSuorakulmio vapaa;
  mSanelu::SkaalaaKuvat(paikat, vapaa, static_cast<std::int16_t>(m), static_cast<std::int32_t>(Lähin(P.ScaleWidth())),
                        static_cast<std::int32_t>(Lähin(P.ScaleHeight())));
  // Stops at the shorter of the round and the places found. Picture i shows entry i, so the index
  // of a click is also the index of the entry.
  for (int i = 0; i < m && static_cast<std::size_t>(i) < paikat.size(); ++i) {
    platform::PictureBox& k = i == 0 ? kuva(0) : kuva.Add(i, P);
    const KuvaSuorakulmio& r = paikat[static_cast<std::size_t>(i)];
    k.Move(r.Left, r.Top, r.Width, r.Height);
    k.setAutoRedraw(true);
    k.setBorderStyle(1);
    k.setVisible(true);
    mKuvaPaketti::Lataa_kuva_paketista(k, mMain::Paketit.PW, mSanelu::Kierroskohdat[static_cast<std::size_t>(i)].Kuvanumero,
                                       QString(), 1, true);
  }
}

// Needs the button to exist, and for kind 4 also the pictures and the answer box, whose positions
// it measures.
void frmSanelu::Aseta_kuuntelupainike() {
  const int laji = Peli.Laji();
  const double SW = platform::Screen::Width(), SH = platform::Screen::Height();
  platform::PictureBox& P = Kuvapaneeli(0);
  Näppäin& B = *Kuuntelu_Näppäin;
  QString vihje;
  if (laji == 1 || laji == 2) {
    // The left third of the panel less margins: with a screen and panel 18000 wide the margin is
    // 200 and the button 6000 - 400 = 5600 wide.
    B.Move(SW / 90, SW / 90, P.Width() / 3 - 2 * SW / 90, P.Height() * 0.17);
    vihje = laji == 1 ? QStringLiteral("Kuuntele kysyttävä sana") : mViestit::Hae_viesti(245);
    kuva(0).Move(B.Left(), B.Top() + B.Height() + 2 * SW / 90, B.Width(),
                 P.Height() - (B.Height() + KuvaTeksti.Height() + 12 * SW / 90));
    const QString nimi = mKuvaPaketti::Hae_harjoituksen_kuvanimi();
    if (!nimi.isEmpty())
      mKuvaPaketti::Lataa_kuva_paketista(kuva(0), mMain::Paketit.TJ, 0, nimi + QStringLiteral(".jpg"), 1, true);
    else
      kuva(0).setVisible(false);
  } else if (laji == 3) {
    // A quarter of the height between the bars, less 7/90 of the screen width. With 10000 between
    // the bars and a width of 14400 that is 2500 - 800 - 320 = 1380.
    const double korkeus = (SH - picCaptionBar.Height() - picPalkki.Height()) / 4 - 5 * SW / 90 - SW / 45;
    B.Move(SW / 3, (P.Height() - korkeus) / 2, SW / 3, korkeus);
    vihje = mViestit::Hae_viesti(408);
  } else if (laji == 4 && kuva.exists(1)) {
    // G is the gap between picture 0 and picture 1 below it. With G 4000 and a box 500 high, the
    // button is 1000 high and D is (4000 - 1000 - 500) / 5 = 500: 2D above the button, D between
    // button and box, 2D below the box.
    const double G = Lähin(kuva(1).Top() - (kuva(0).Top() + kuva(0).Height()));
    const double korkeus = G / 4;
    const double D = Lähin((G - korkeus - Teksti(0).Height()) / 5);
    B.Move(SW / 3, kuva(0).Top() + kuva(0).Height() + 2 * D, SW / 3, korkeus);
    Teksti(0).setTop(B.Top() + B.Height() + D);
    // The feedback box has to follow, or it would stay at the place the box had before the move.
    Palaute(0).setTop(Teksti(0).Top());
    vihje = mViestit::Hae_viesti(408);
  } else {
    // Kind 4 with a single picture ends here too, as there is no second picture to measure a gap
    // to.
    return;
  }
  B.setToolTipTeksti(vihje);
  B.setFrameStyle(1);
  B.setFrameColor(0xFF);
  Näppäimen_ulkoasu::Aseta_kuvapinta(B, 2, QStringLiteral("Kuuntele"), 8, 60);
}

}  // namespace lindro
