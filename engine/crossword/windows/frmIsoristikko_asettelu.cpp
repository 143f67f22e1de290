// The crossword window's layout: full screen, a frame of clue pictures on
// each side, the grid between them with its clue line at the bottom in a
// font fitted to the longest clue, one background spread over the panels.
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/forms/twips.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace {

namespace vb = platform::vb;

// A half goes to the even neighbour.
int Pyöristä(double arvo) { return static_cast<int>(std::nearbyint(arvo)); }

// Twelve rows on each of two sides make the 24 of Kuvapaikkoja. Slots 1 to 12 lie on the left and
// 13 to 24 on the right. The methods that turn a slot into its box split at 12 as a literal, so
// this limit cannot change alone.
constexpr int Rivejä_enintään = 12;

}  // namespace

void frmIsoristikko::Skaalaa_RistikkoNäyttö() {
  makeFullScreen();
  // The bars get their places on the window's first resize, which comes
  // only when it is shown: the frames between them need their heights now.
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double W = Width(), H = Height();
  const double CH = picCaptionBar.Height(), CT = picCaptionBar.Top(), BH = picPalkki.Height();
  platform::PictureBox& vasen = Kuvakehyspohja(0);
  platform::PictureBox& oikea = Kuvakehyspohja(1);
  vasen.Move(0, CH, 0.1 * W, H - CH - BH + 100);
  const double oikea_leveys = 0.1 * W + 10;
  oikea.Move(W - oikea_leveys, CT + CH, oikea_leveys, H - CH - BH + 100);
  // The grid takes exactly the gap between the placed frames instead of a share of its own, so the
  // three panels cover the width without a seam. With W = 10000 the left frame gets 1000, the
  // right 1010 and the grid 7990.
  pohja.Move(vasen.Width(), CT + CH, oikea.Left() - vasen.Width(), H - CH - BH + 100);

  // u is the square a slot may fill, the frame's inner width less 100. With a frame 1500 wide and
  // 9000 high inside, u is 1400 and r is 8950 / 1450 in whole numbers, so 6 rows.
  const int u = Pyöristä(vasen.ScaleWidth() - 100);
  // A tall screen would give more rows than the frames have pictures for.
  const int r = std::clamp(Pyöristä(vasen.ScaleHeight() - 50) / std::max(u + 50, 1), 0, Rivejä_enintään);
  // Half the height left over by r squares and r + 1 gaps of 50, which centres the column. In the
  // example above it is (9000 - 350 - 8400) / 2 = 125.
  const int v = Pyöristä((vasen.ScaleHeight() - (50.0 * r + 50) - double(u) * r) / 2);
  for (int i = 1; i <= Rivejä_enintään; ++i) {
    for (int puoli = 0; puoli <= 1; ++puoli) {
      auto& pohjat = puoli == 0 ? Kuvapohja_A : Kuvapohja_B;
      const int paikka = i + 12 * puoli;
      // A row that does not fit still gets its picture control, but hidden. Paikka_näkyy then says
      // no for the slot, and Valitse_kuvapaikka never loads a picture there.
      if (i > r) {
        if (!Vihjekuva.exists(paikka)) Vihjekuva.Add(paikka, Kuvakehyspohja(puoli)).setVisible(false);
        else Vihjekuva(paikka).setVisible(false);
        continue;
      }
      // The picture takes three quarters of the square, so an eighth of u stays free on each side.
      // With u = 1400 and v = 125 the first row has ylä = 175 + 175 = 350 and a picture of 1050.
      const double ylä = u * 0.25 / 2 + (v + double(u) * (i - 1) + 50.0 * i);
      const double vas = u * 0.25 / 2 + 50;
      const double koko = 0.75 * u;
      platform::PictureBox& laatikko = pohjat.exists(i) ? pohjat(i) : pohjat.Load(i);
      laatikko.Move(vas - 100, ylä - 100, koko + 200, koko + 200);
      laatikko.setBorderStyle(1);
      laatikko.setVisible(true);
      platform::Image& kuva = Vihjekuva.exists(paikka) ? Vihjekuva(paikka) : Vihjekuva.Add(paikka, laatikko);
      kuva.setStretch(true);
      kuva.setBorderStyle(0);
      kuva.Move(50, 50, koko, koko);
      kuva.setVisible(true);
    }
  }
  for (int puoli = 0; puoli <= 1; ++puoli) {
    // Only the size is set here; Kehystä gives the frame its place when a word is selected. The
    // copy inside is u - 100 wide against 0.75 u for the slot, so the selected picture looks
    // larger.
    Valinta(puoli).Move(Valinta(puoli).Left(), Valinta(puoli).Top(), u, u);
    valinta2(puoli).setBorderStyle(0);
    valinta2(puoli).Move(50, 50, Valinta(puoli).ScaleWidth() - 100, Valinta(puoli).ScaleHeight() - 100);
  }

  LB_vihje.setForeColor(static_cast<std::int32_t>(mAsetukset::Värisarja[6]));
  // The clue line keeps its height and sits 50 above the grid panel's bottom. Sovita_ruudut takes
  // its Top as the height for the cells, so it must be placed before the cell size is worked out.
  LB_vihje.Move(50, pohja.ScaleHeight() - LB_vihje.Height() - 50, pohja.ScaleWidth() - 100, LB_vihje.Height());
  LB_vihje.setFontName(QStringLiteral("Arial"));
  // Longest means most characters, not widest print. Of equally long clues the first one counts.
  QString pisin;
  for (const RistikonSanaTietue& s : mIsoristikko::Sanaluettelo)
    if (s.Vihje.size() > pisin.size()) pisin = s.Vihje;
  LB_vihje.setFontSize(24);
  LB_vihje.setWordWrap(false);
  LB_vihje.setFontSize(mYleinen::Sovita_fonttikoko(pisin, LB_vihje.Font().Name, Pyöristä(0.8 * pohja.Width()),
                                                    Pyöristä(LB_vihje.Height()), 8, 24));
  LB_vihje.setBackStyle(0);
  LB_vihje.setBorderStyle(0);
  LB_vihje.setAlignment(2);
  lblVarjo.Move(LB_vihje.Left() + 20, LB_vihje.Top() + 20, LB_vihje.Width(), LB_vihje.Height());
  lblVarjo.setFontName(LB_vihje.Font().Name);
  lblVarjo.setFontSize(LB_vihje.Font().Size);
  lblVarjo.setCaption(LB_vihje.Caption());
  // This colour and the shadow's place in front last until the first new clue. Näytä_valittu_sana
  // then sets Varjoväri and raises LB_vihje above the shadow.
  lblVarjo.setForeColor(0xFFFF);
  lblVarjo.ZOrder(0);

  // Last, since the background is cut by the final positions and sizes of the panels.
  Tausta_paneeleihin();
}

// One picture behind the three panels, lightened in bands when the pupil
// has dimmed backgrounds on.
void frmIsoristikko::Tausta_paneeleihin() {
  platform::PictureBox& vasen = Kuvakehyspohja(0);
  platform::PictureBox& oikea = Kuvakehyspohja(1);
  if (mTuote::On_lindro()) {
    PicTMP.Move(pohja.Left(), pohja.Top(), PicTMP.Width(), pohja.Height());
    mKuvaKäsittely::Laatoita_tausta(pohja, 59);
    mKuvaKäsittely::Laatoita_tausta(vasen, 48);
    mKuvaKäsittely::Laatoita_tausta(oikea, 48);
    PicTMP.setVisible(false);
    PicTMP.setPicture(QImage());
    return;
  }
  const double W = Width();
  // PicTMP gets the joint width of the panels, so a panel's own Left is also the x where its part
  // of the picture begins.
  PicTMP.Move(vasen.Left(), vasen.Top(), vasen.Width() + pohja.Width() + oikea.Width(), vasen.Height());
  PicTMP.setVisible(false);
  PicTMP.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(PicTMP, mMain::Paketit.Teemapaketti, 0, {}, mKuvaPaketti::tila::Jpeg);
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus == 1) {
    // The bands are shares of the window's width, given as start and width, and together they make
    // 1. With panels of 1000, 7990 and 1010 they are 0.105, 0.789 and 0.106. Each side band
    // reaches 50 into the grid panel.
    const float a = static_cast<float>((vasen.Width() + 50) / W);
    const float b = static_cast<float>((pohja.Width() - 100) / W);
    mKuvaKäsittely::Sävytä_alue(0, a, 0.7f, 0);
    mKuvaKäsittely::Sävytä_alue(a, b, 0.5f, 0);
    mKuvaKäsittely::Sävytä_alue(a + b, static_cast<float>((oikea.Width() + 50) / W), 0.7f, 0);
    mKuvaKäsittely::Piirrä_kuva(PicTMP);
  }
  const QImage tausta = PicTMP.Image();
  auto kopioi = [&tausta](platform::PictureBox& kohde, double lähde_x) {
    // Controls are measured in twips but the source rectangle in pixels, so each edge is
    // converted.
    const int x = platform::pixelsFromTwipsX(lähde_x);
    const QRect alue(x, 0, platform::pixelsFromTwipsX(kohde.Width()), platform::pixelsFromTwipsY(kohde.Height()));
    kohde.PaintPicture(tausta, 0, 0, -1, -1, alue);
    // The painted piece becomes the panel's Picture, the ground on which cells and clue pictures
    // are then drawn.
    kohde.setPicture(kohde.Image());
  };
  kopioi(vasen, 0);
  kopioi(oikea, oikea.Left());
  kopioi(pohja, pohja.Left());
  PicTMP.setPicture(QImage());
}

// Aloita calls this after Näytä_valittu_sana, which has by then filled the free slots. Boxes still
// without a picture are therefore left over, and they are hidden. Slot 15, for example, belongs to
// box 3 of Kuvapohja_B.
void frmIsoristikko::Tutki_Kuvat() {
  for (int k = 1; k <= Kuvapaikkoja; ++k) {
    if (!Vihjekuva.exists(k) || !Vihjekuva(k).Picture().isNull()) continue;
    auto& pohjat = k <= 12 ? Kuvapohja_A : Kuvapohja_B;
    const int i = k <= 12 ? k : k - 12;
    if (pohjat.exists(i)) pohjat(i).setVisible(false);
  }
}
