// The matching window's layout: bars, panel, the picture, sentence and word
// columns with their fitted fonts, and the background picture.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Yhdistelyn_asettelu.h"
#include "engine/compare/matching/window/frmYhdistely.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace vb = platform::vb;

namespace {

// Lays out the matching window column by column, each step reading what the one before it left
// behind. Skaalaa_näyttö sizes the bars and the panel, then runs the pictures, sentences, words
// and background in that order: the sentences take their tops from the picture frames, the words
// take their starting font from the sentences, and the background splits its shading after the
// sentence column. Marginaali, Kuvan_koko and Pisimmän_lauseen_leveys carry these results between
// the methods. Items are numbered from 1, and the word order in Peli decides which answer each
// word label shows.
const QString Arial = QStringLiteral("Arial");
// Lindro's panel is tiled with this pattern.
constexpr std::int16_t Lindron_kuvio = 63;

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Lähin(double arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }

// k counts from 1; at() throws for a number past the end of the list instead of reading beyond it.
const YhdistelykohtaTietue& Kohta(int k) { return mYhdistely::Yhdistelykohdat.at(static_cast<std::size_t>(k)); }

// The offset comes from the shadow's own font size, so that font must be set before this is
// called.
void Aseta_varjo(platform::Label& varjo, const platform::Label& label) {
  const double siirto = Yhdistelyn_asettelu::Varjon_siirto(varjo.Font().Size);
  varjo.Move(label.Left() + siirto, label.Top() + siirto);
}

}  // namespace

void frmYhdistely::Skaalaa_näyttö() {
  // Nothing is laid out until the flag is up. Vaihda_harjoitus raises it around its own call, and
  // ppPalaa lowers it before the window closes.
  if (!Asettelu_valmis) return;
  Marginaali = Yhdistelyn_asettelu::Marginaali(platform::Screen::Width(), platform::Screen::TwipsPerPixelX());
  // The bars come before the panel because its top and height are worked out from theirs.
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  // The panel starts 10 units above the caption bar's lower edge and is 100 taller than the space
  // the two bars leave, so it overlaps a little at both ends.
  PicTausta.Move(0, picCaptionBar.Top() + picCaptionBar.Height() - 10, Width(),
                 Height() - picCaptionBar.Height() - picPalkki.Height() + 100);
  imgTaustakuva.setVisible(false);
  // The size matters even while the image is hidden: the picture column reads its height and the
  // word column its width.
  imgTaustakuva.Move(0, 0, PicTausta.Width(), PicTausta.Height());
  Skaalaa_kuvat();
  Skaalaa_lauseet();
  Skaalaa_sanat();
  Lataa_tausta();
  PicTausta.setVisible(true);
  imgTaustakuva.setVisible(false);
}

void frmYhdistely::Skaalaa_kuvat() {
  // The word order of this layout was drawn when the items were taken in
  // (Yhdistelypeli::Aloita, Vaihda_harjoitus).
  const int n = mYhdistely::Kohtien_lkm;
  const int M = Marginaali;
  const Yhdistelyn_asettelu::Kuvasarake sarake =
      Yhdistelyn_asettelu::Kuvat(PicTausta.Width(), imgTaustakuva.Height(), n, M);
  Kuvan_koko = sarake.Koko;
  Kuvaväli = sarake.Väli;
  const double S = Kuvan_koko;
  for (int i = 1; i <= n && imgKuva.exists(i) && picPKtausta.exists(i); ++i) {
    platform::Image& kuva = imgKuva(i);
    platform::PictureBox& kehys = picPKtausta(i);
    kuva.Move(2.0 * M, sarake.Ylä[static_cast<std::size_t>(i)], S, S);
    kuva.setBorderStyle(0);
    // The frame is placed from the image's position on the panel, 100 larger on each side: a
    // picture of 1500 gets a frame of 1700. This has to come before the image is moved into the
    // frame.
    kehys.Move(kuva.Left() - 100, kuva.Top() - 100, S + 200, S + 200);
    kehys.setVisible(true);
    const std::int16_t numero = Kohta(i).Kuvanumero;
    // An item without a picture keeps its visible frame, and nothing is loaded into it.
    if (numero == 0) continue;
    kuva.setPicture(QImage());
    mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.PW, numero, QString(), 2);
    kuva.setVisible(true);
    kehys.ZOrder(0);
    // From here on the image's coordinates count from the frame's corner, hence the second Move to
    // a fixed inset.
    kuva.setContainer(kehys);
    kuva.Move(65, 65);
  }
}

void frmYhdistely::Skaalaa_lauseet() {
  const int n = mYhdistely::Kohtien_lkm;
  // Shadows are handled only when the array holds element 0 and one more for each item; otherwise
  // they are left alone.
  const bool varjot = lblLauseVarjo.Count() == n + 1;
  const Yhdistelyn_asettelu::Lausesarake sarake =
      Yhdistelyn_asettelu::Lauseet(PicTausta.Width(), Kuvan_koko, Marginaali);
  const std::int32_t R = sarake.Rivi;
  Pisimmän_lauseen_leveys = 0;

  for (int i = 1; i <= n; ++i) {
    platform::Label& lause = lblLause(i);
    lause.setFontName(Arial);
    lause.setAutoSize(false);
    lause.Move(sarake.Vasen, picPKtausta.exists(i) ? picPKtausta(i).Top() + sarake.Ylä_kehyksestä : 0, sarake.Leveys,
               sarake.Korkeus);
  }

  // One size for all: the smallest at which every sentence fits its label
  // in two lines, measured word by word on the measuring label.
  lblAPU.setFontName(Arial);
  // Starts above 48, the first size tried, so the first sentence always replaces it.
  double pienin = 100;
  for (int i = 1; i <= n; ++i) {
    platform::Label& lause = lblLause(i);
    lause.setAutoSize(false);
    std::int16_t koko = 48;
    for (;;) {
      lblAPU.setFontSize(koko);
      lblAPU.setCaption(QString());
      const QString aukollinen = vb::Trim(Kohta(i).Aukkolause);
      const QString kokonainen = vb::Trim(Kohta(i).Kokonainen_lause);
      // The longer of the two texts is measured because Näytä_tila puts in the whole sentence once
      // it is solved, without fitting the font again.
      lause.setCaption(aukollinen.size() > kokonainen.size() ? aukollinen : kokonainen);
      const QString teksti = lause.Caption();
      bool liian_suuri = false;
      int rivi = 1, alku = 1;
      for (;;) {
        if (lblAPU.Height() > lause.Height()) {
          liian_suuri = true;
          break;
        }
        const int p = vb::InStr(alku, teksti, QStringLiteral(" "));
        // Each piece keeps its trailing space. In "The cat sat" start 1 and the space at 4 give
        // "The ", start 5 and the space at 8 give "cat ", and with no space left the rest is
        // "sat".
        const QString pala = p > 0 ? vb::Mid(teksti, alku, p - alku + 1) : vb::Mid(teksti, alku);
        lblAPU.setCaption(lblAPU.Caption() + pala);
        // When a line is taller than R the text may not wrap, so all of it has to fit the label's
        // width.
        if (lblAPU.Height() > R && lblAPU.Width() > lause.Width()) {
          liian_suuri = true;
          break;
        }
        // The word that overflows the first line opens the second, and measuring restarts with
        // that word alone. A later overflow fails this size.
        if (rivi == 1 && lblAPU.Width() > lause.Width()) {
          rivi = 2;
          lblAPU.setCaption(pala);
        } else if (rivi == 2 && lblAPU.Width() > lause.Width()) {
          liian_suuri = true;
          break;
        }
        if (p == 0) break;
        alku = p + 1;
      }
      // A text that fits at no size is taken at the smallest one.
      if (!liian_suuri || koko <= 1) break;
      // The floor of 1 meets the exit test above, so the search cannot go on to zero or negative
      // sizes.
      koko = std::max<std::int16_t>(1, Yhdistelypeli::Pienennä_fonttikokoa(koko));
    }
    if (koko < pienin) {
      pienin = koko;
      lblAPU.setFontSize(pienin);
    }
  }

  // Fitting left the measured texts in the captions, so this pass puts the gapped ones back. It
  // also resets the colours, which is why solved pairs need Näytä_tila after a layout.
  for (int i = 1; i <= n; ++i) {
    platform::Label& lause = lblLause(i);
    lause.setFontSize(pienin);
    lause.setForeColor(static_cast<std::int32_t>(Värisarjan_väri(Yhdistelyväri::Normaali)));
    lause.setCaption(vb::Trim(Kohta(i).Aukkolause));
    lause.setVisible(true);
    lause.setToolTipText(vb::Trim(Kohta(i).Vihje));
    if (!varjot) continue;
    platform::Label& varjo = lblLauseVarjo(i);
    varjo.setVisible(true);
    varjo.setCaption(lause.Caption());
    varjo.setFontName(lause.Font().Name);
    varjo.setFontSize(lause.Font().Size);
    varjo.Move(varjo.Left(), varjo.Top(), lause.Width(), lause.Height());
    Aseta_varjo(varjo, lause);
    varjo.setWordWrap(true);
  }
}

void frmYhdistely::Skaalaa_sanat() {
  const int n = mYhdistely::Kohtien_lkm;
  // Without items there is no lblLause(1) to take the font size from.
  if (n == 0) return;
  const bool varjot = lblSanaVarjo.Count() == n + 1;
  const int M = Marginaali;
  const double f0 = std::nearbyint(lblLause(1).Font().Size);
  const bool vihjeet = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet == 1;

  Pisimmän_sanan_leveys = 0;
  int levein = 1;
  for (int i = 1; i <= n; ++i) {
    platform::Label& sana = lblSana(i);
    // Label i shows the answer of the item the word order puts there, not that of item i. With the
    // order 3, 1, 2 the first label carries item 3's answer.
    const YhdistelykohtaTietue& kohta = Kohta(Peli.Sanan_kohta(i));
    sana.setFontName(Arial);
    sana.setFontSize(f0);
    sana.setCaption(vb::Trim(kohta.Vastaus));
    if (varjot) {
      lblSanaVarjo(i).setCaption(sana.Caption());
      lblSanaVarjo(i).setVisible(true);
    }
    if (vihjeet) sana.setToolTipText(kohta.Aukot.empty() ? QString() : vb::Trim(kohta.Aukot[0].Vihje));
    if (sana.Width() > Pisimmän_sanan_leveys) {
      Pisimmän_sanan_leveys = static_cast<std::int16_t>(Lähin(sana.Width()));
      levein = i;
    }
  }

  // Only the word found widest at f0 is fitted, and its size then serves for all the words.
  const float koko = mYleinen::Sovita_fonttikoko(
      vb::Trim(Kohta(Peli.Sanan_kohta(levein)).Vastaus), Arial,
      Yhdistelyn_asettelu::Sanojen_leveysraja(imgTaustakuva.Width(), M), Kuvan_koko, 0,
      static_cast<std::int16_t>(f0));
  const double f = std::nearbyint(koko);
  for (int i = 0; i <= n; ++i) lblSana(i).setFontSize(f);
  // The width kept so far was measured at f0, so it is taken again at the final size.
  Pisimmän_sanan_leveys = static_cast<std::int16_t>(Lähin(lblSana(levein).Width()));

  double levein_lause = 0;
  // The sentences have AutoSize off, so these are the widths of the labels, not of their texts.
  for (int i = 1; i <= n; ++i) levein_lause = std::max(levein_lause, lblLause(i).Width());
  Pisimmän_lauseen_leveys = static_cast<std::int16_t>(Lähin(levein_lause));

  for (int l = 1; l <= n; ++l) {
    platform::Label& sana = lblSana(l);
    const double h = sana.Height();
    const double kehyksen_ylä = picPKtausta.exists(l) ? picPKtausta(l).Top() : 0;
    // Centred on the picture's height by whole-number halving: a picture of 1500 and a word of 300
    // give 1200 / 2 = 600 below the frame's top, and a difference of 1201 gives 600 as well.
    sana.Move(lblLause(1).Left() + Pisimmän_lauseen_leveys + 2.0 * M,
              kehyksen_ylä + Lähin(Kuvan_koko - h) / 2);
    if (varjot) {
      platform::Label& varjo = lblSanaVarjo(l);
      varjo.setFontName(sana.Font().Name);
      varjo.setFontSize(sana.Font().Size);
      Aseta_varjo(varjo, sana);
      varjo.setVisible(true);
    }
    // Sanajärjestys is a permutation, so every label is shown.
    if (!lblSana.exists(Peli.Sanan_kohta(l))) continue;
    platform::Label& näytettävä = lblSana(Peli.Sanan_kohta(l));
    näytettävä.setForeColor(static_cast<std::int32_t>(Värisarjan_väri(Yhdistelyväri::Normaali)));
    näytettävä.setVisible(true);
  }
}

// Measures on the word labels themselves and leaves them changed: they stay at size 50, and label
// k holds item k's own answer instead of the one from the word order. Skaalaa_sanat has to run
// before they are shown to the user.
std::int16_t frmYhdistely::Anna_pisin_sana() {
  const int n = mYhdistely::Kohtien_lkm;
  double levein = 0;
  for (int i = 1; i <= n; ++i) {
    const int k = Peli.Sanan_kohta(i);
    if (!lblSana.exists(k)) continue;
    platform::Label& sana = lblSana(k);
    sana.setFontName(Arial);
    sana.setFontSize(50);
    sana.setCaption(vb::Trim(Kohta(k).Vastaus));
    levein = std::max(levein, sana.Width());
  }
  Pisimmän_sanan_leveys = static_cast<std::int16_t>(Lähin(levein));
  return Pisimmän_sanan_leveys;
}

void frmYhdistely::Näytä_kontrollit() {
  // Each step on its own: an element that is missing is passed over.
  const auto näytä = [](auto& taulukko, int i, bool eteen) {
    if (!taulukko.exists(i)) return;
    taulukko(i).setVisible(true);
    if (eteen) taulukko(i).ZOrder(0);
  };
  for (int i = 1; i <= mYhdistely::Kohtien_lkm; ++i) {
    näytä(imgKuva, i, true);
    // Shadows are shown but not raised, so they stay behind the texts that are brought to the
    // front.
    näytä(lblSanaVarjo, i, false);
    näytä(lblLauseVarjo, i, false);
    näytä(lblSana, i, true);
    näytä(lblLause, i, true);
  }
}

void frmYhdistely::Lataa_tausta() {
  PicTausta.setAutoRedraw(true);
  if (mTuote::On_lindro()) {
    mKuvaKäsittely::Laatoita_tausta(PicTausta, Lindron_kuvio);
    return;
  }
  mKuvaPaketti::Lataa_kuva_paketista(PicTausta, mMain::Paketit.Teemapaketti, 0, QString(), 1);
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat != 1) return;
  // The split is measured from the first picture, so without one the theme picture stays unshaded.
  if (mYhdistely::Kohtien_lkm < 1 || !imgKuva.exists(1)) return;
  // Lighter under the pictures and sentences than under the words.
  const double Wf = Width();
  const double M = Marginaali;
  const double L1 = imgKuva(1).Left(), W1 = imgKuva(1).Width();
  // The share of the window's width where the shading changes. With W1 1500, L1 65, a sentence
  // width of 4935, M 200 and a window of 15000 it is 7500 / 15000 = 0.5, and the second area gets
  // the remaining 0.5.
  const double raja = (W1 + L1 + Pisimmän_lauseen_leveys + 5 * M) / Wf;
  mKuvaKäsittely::Sävytä_alue(0, static_cast<float>(raja), 0.7f, 0);
  mKuvaKäsittely::Sävytä_alue(static_cast<float>(raja),
                        static_cast<float>((Wf - 5 * M - L1 - W1 - Pisimmän_lauseen_leveys) / Wf), 0.5f, 0);
  mKuvaKäsittely::Piirrä_kuva(PicTausta);
}
