// The dictation window's panels and background, the speaker buttons, answer
// fields and feedback boxes of the rows, and the two selection frames.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/dictation/window/Sanelun_asettelu.h"
#include "engine/dictation/window/frmSanelu.h"

#include "engine/dictation/mSanelu.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace vb = platform::vb;

namespace {

const QString Arial = QStringLiteral("Arial");
const QString Kuulokkeet = QStringLiteral("KUULOKKEET1.JPG");

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Lähin(double arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }

void Lataa_kuulokkeet(platform::PictureBox& kohde) {
  kohde.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(kohde, mMain::Paketit.Sovellus, 0, Kuulokkeet, 1);
}

// The part of the background picture behind a panel, pixel for pixel.
void Kopioi_tausta(platform::PictureBox& paneeli, const QImage& tausta, double lähde_x) {
  // With 15 twips to a pixel a panel 1810 wide takes 121 pixels. The target size below is computed
  // back from those whole pixels, 1815 twips, so the picture is copied without being stretched.
  const QRect lähde(Lähin(lähde_x / platform::TwipsPerPixelX()), 0, Lähin(paneeli.Width() / platform::TwipsPerPixelX()),
                    Lähin(paneeli.Height() / platform::TwipsPerPixelY()));
  paneeli.PaintPicture(tausta, 0, 0, lähde.width() * platform::TwipsPerPixelX(),
                       lähde.height() * platform::TwipsPerPixelY(), lähde);
}

// The text column of an answer field: one line, a little margin at its ends.
void Sovita_sivu(platform::RichTextControl& kenttä) {
  kenttä.document().setPageLayout({.width = kenttä.Width(), .height = 0, .left = 30, .top = 0, .right = 30, .bottom = 0});
  // The box is one line high: a long answer scrolls sideways instead of
  // wrapping onto lines the box cannot show.
  kenttä.setSingleLine(true);
  // An old answer shown selected keeps its marked letters' colours.
  kenttä.setSelectionKeepsColors(true);
}

}  // namespace

// Places the panels, paints the background into them, and then builds the rows on top. Any value
// but 1 keeps the window's present size, and the panels are simply laid out again for the new
// exercise.
void frmSanelu::Aseta_paneelit(int ensimmäinen) {
  if (ensimmäinen == 1) {
    makeFullScreen();
    Form_Resize();
  }
  const bool sanat = mSanelu::Sanelutapa == 1;
  const double W = Width(), H = Height();
  const double T = picCaptionBar.Top() + picCaptionBar.Height();
  const double P = H - picCaptionBar.Height() - picPalkki.Height() + 100;
  platform::PictureBox& vasen = Kuvapaneeli(0);
  platform::PictureBox& oikea = Kuvapaneeli(1);
  vasen.Move(0, T, 0.1 * W, P);
  vasen.setVisible(true);
  // In a window 19200 wide the side panels are 1920 each and the right one starts at 17270.
  // Paneeli then gets 15350 in word dictation and 17280 otherwise. The right panel is placed even
  // when hidden, since its width and left edge are used below.
  oikea.Move(W - 0.1 * W - 10, T, 0.1 * W, P);
  oikea.setVisible(sanat);
  Paneeli.Move(vasen.Width(), T, sanat ? oikea.Left() - vasen.Width() : W - vasen.Width(), P);
  Paneeli.setVisible(true);

  PicTMP.Move(vasen.Left(), vasen.Top(), Paneeli.Width() + vasen.Width() + oikea.Width(), vasen.Height());
  PicTMP.setVisible(false);
  PicTMP.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(PicTMP, mMain::Paketit.Teemapaketti, 0, QString(), 1);
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat == 1) {
    // The speaker columns lighter than the fields' panel.
    const double v = vasen.Width() / W, p = Paneeli.Width() / W;
    mKuvaKäsittely::Sävytä_alue(0, static_cast<float>(v), 0.7f, 0);
    mKuvaKäsittely::Sävytä_alue(static_cast<float>(v), static_cast<float>(p), 0.5f, 0);
    // In sentence dictation the first two strips already make up the whole width, 0.1 + 0.9 = 1,
    // so there is no third strip to lighten.
    if (v + p < 1) mKuvaKäsittely::Sävytä_alue(static_cast<float>(v + p), static_cast<float>(oikea.Width() / W), 0.7f, 0);
    mKuvaKäsittely::Piirrä_kuva(PicTMP);
  }
  // The image is taken after any lightening has been drawn. Each panel then copies from its own
  // left edge, so the picture runs on unbroken from one panel to the next.
  const QImage tausta = PicTMP.Image();
  Kopioi_tausta(vasen, tausta, 0);
  Kopioi_tausta(oikea, tausta, oikea.Left());
  Kopioi_tausta(Paneeli, tausta, Paneeli.Left());

  Rakenna_näyttö();
  PicTMP.setPicture(QImage());

  // Runs after Rakenna_näyttö, which needs the speakers directly in the side panels to line the
  // fields up with them. Now each speaker moves into the white box behind it: a box 1911 wide
  // holds a speaker of 1711 at 70, 70.
  Kaiutin.forEach([this](int i, platform::PictureBox& kaiutin) {
    if (!picKuvatausta.exists(i)) return;
    platform::PictureBox& tausta = picKuvatausta(i);
    kaiutin.setContainer(tausta);
    tausta.setVisible(true);
    tausta.setPicture(QImage());
    tausta.setBackColor(0xFFFFFF);
    kaiutin.Move(70, 70, tausta.Width() - 200, tausta.Height() - 200);
    kaiutin.setBackColor(0xFFFFFF);
    Lataa_kuulokkeet(kaiutin);
  });
}

void frmSanelu::Rakenna_näyttö() {
  const bool sanat = mSanelu::Sanelutapa == 1;
  const int N = mSanelu::Rivimäärä;
  // Words stand two to a row, so 10 words make 5 rows, while 10 sentences make 10.
  int R = sanat ? N / 2 : N;
  // A word dictation of one word still gets its field.
  const bool yksi_sana = sanat && R == 0 && N >= 1;
  if (yksi_sana) R = 1;
  // Without rows the controls are left untouched.
  if (R < 1) return;
  platform::PictureBox& vasen = Kuvapaneeli(0);
  platform::PictureBox& oikea = Kuvapaneeli(1);
  const auto sarake = Sanelun_asettelu::Kaiuttimet(vasen.ScaleWidth(), vasen.ScaleHeight(), R);
  const double S = sarake.Koko;

  // Starts large and goes down one point at a time until Apu is no taller than a speaker button.
  // The lower limit of 1 ends the loop even if no size fits.
  double apukoko = 48;
  Apu.setFontSize(apukoko);
  while (Apu.Height() > S && apukoko > 1) Apu.setFontSize(--apukoko);

  // Element 0 comes from the design and is reused. The others are loaded here and unloaded by
  // vapauta_kontrollit before another exercise can load them again.
  const auto uusi = [](auto& taulukko, int k) -> decltype(taulukko(0))& {
    return k == 0 ? taulukko(0) : taulukko.Load(k);
  };
  // The number runs along the rows, left before right: in word dictation row 3 on the right is 2 *
  // 2 + 1 = 5. The loop over the fields below counts in the same way, which is what pairs field k
  // with speaker k.
  int k = 0;
  for (int r = 1; r <= R; ++r) {
    for (int sarakkeessa = 0; sarakkeessa < (sanat && !yksi_sana ? 2 : 1); ++sarakkeessa, ++k) {
      platform::PictureBox& paneeli = sarakkeessa == 0 ? vasen : oikea;
      platform::PictureBox& kaiutin = uusi(Kaiutin, k);
      platform::PictureBox& tausta = uusi(picKuvatausta, k);
      // Speaker 0 may still sit in its white box from the exercise before. It goes back to the
      // panel before Move, because positions are counted from the container.
      kaiutin.setContainer(paneeli);
      tausta.setContainer(paneeli);
      kaiutin.Move(sarake.Vasen(paneeli.ScaleWidth()), sarake.Rivin_ylä(r), S, S);
      tausta.Move(kaiutin.Left(), kaiutin.Top(), kaiutin.Width(), kaiutin.Height());
      Lataa_kuulokkeet(kaiutin);
      kaiutin.setVisible(true);
    }
  }

  platform::PictureBox& kaiutinkehys = Valinta(1);
  kaiutinkehys.setContainer(vasen);
  kaiutinkehys.Move(Kaiutin(0).Left() - 50, Kaiutin(0).Top() - 50, Kaiutin(0).Width() + 100, Kaiutin(0).Height() + 100);
  kaiutinkehys.Refresh();
  Valintakuva.Move(0, 0, kaiutinkehys.ScaleWidth(), kaiutinkehys.ScaleHeight());
  Valintakuva.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(Valintakuva, mMain::Paketit.Sovellus, 0, Kuulokkeet, 1);
  // The tag holds the row whose speaker the picture stands for; Valintakuva_MouseMove reads it
  // back as a number to show that row's hint.
  Valintakuva.setTag(QStringLiteral("0"));
  kaiutinkehys.setVisible(true);

  // The longest text the pupil may need, and room to spare.
  int pisin = 0;
  for (int i = 0; i < k; ++i) {
    if (static_cast<std::size_t>(i) < mSanelu::Sanelurivit.size())
      pisin = std::max<int>(pisin, static_cast<int>(mSanelu::Sanelurivit[std::size_t(i)].Teksti.size()));
    if (const SanelukohtaTietue* kohta = Kohta(i))
      for (int v = std::max(1, kohta->Vaihtoehdot.Alaraja); v <= kohta->Vaihtoehdot.Yläraja(); ++v)
        pisin = std::max<int>(pisin, static_cast<int>(kohta->Vaihtoehdot[v].Teksti.size()));
  }
  // With a longest accepted text of 22 letters a field takes 37, so the limit does not give away
  // the exact length.
  const int L = 15 + pisin;

  // An inner width of 15350 with two fields gives each 6875, the second starting at 8075. Both
  // have the same width, which lets one selection frame fit every field.
  const auto rivi = Sanelun_asettelu::Kentät(Paneeli.ScaleWidth(), sanat && !yksi_sana);
  platform::Font fontti = Apu.Font();
  k = 0;
  for (int r = 1; r <= R; ++r) {
    for (int sarakkeessa = 0; sarakkeessa < (sanat && !yksi_sana ? 2 : 1); ++sarakkeessa, ++k) {
      platform::RichTextControl& kenttä = uusi(Teksti, k);
      // Field 0 may come back from a finished exercise: into its panel,
      // open again.
      kenttä.setContainer(Paneeli);
      kenttä.setEditMode(0);
      kenttä.Move(sarakkeessa == 0 ? rivi.Vasen1 : rivi.Vasen2, 0, sarakkeessa == 0 ? rivi.Leveys1 : rivi.Leveys2,
                  0.9 * Apu.Height());
      kenttä.setFont(fontti);
      kenttä.document().setText(QString());
      kenttä.setVisible(true);
      kenttä.setToolTipText(QString());
      kenttä.setMaxLength(L);
      // Stays disabled until Avaa_kentät, so no field can take the focus while the window is still
      // being built.
      kenttä.setEnabled(false);
      platform::PictureBox& laatikko = uusi(Palaute, k);
      laatikko.Move(kenttä.Left(), 0, kenttä.Width(), Apu.Height());
      laatikko.setFontSize(Apu.Font().Size);
      laatikko.setFontBold(Apu.Font().Bold);
      laatikko.setFontName(kenttä.Font().Name);
      laatikko.setVisible(false);
      // The hidden feedback box lies in front at the field's place, so it covers the field's spot
      // once it is shown.
      laatikko.ZOrder(0);
    }
  }

  const double W0 = Teksti(0).Width(), H0 = Teksti(0).Height();
  const int P = platform::Screen::WidthPixels();
  const QString teksti = vb::Trim(Apu.Caption());
  // The same text is fitted twice. The first, roomier fit sets Apu, whose height becomes that of
  // the fields; the second, tighter in width and height, gives the size A of the letters in them.
  // With W0 6875 and P 1280 the widths are 6619 and 5595.
  Apu.setFontSize(mYleinen::Sovita_fonttikoko(teksti, Arial, Lähin(W0 - (2 * P / 10)), Lähin(H0), 8, 60));
  const float A = mYleinen::Sovita_fonttikoko(teksti, Arial, Lähin(W0 - P), Lähin(H0 * 0.9), 8, 60);
  for (int i = 0; i < k; ++i) {
    platform::RichTextControl& kenttä = Teksti(i);
    const double korkeus = Apu.Height();
    // Centres the field on its speaker: a button of 1911 and a height of 700 leave 1211, halved as
    // whole numbers to 605. The speaker's top can be used as it is because all panels start at the
    // same height.
    kenttä.Move(kenttä.Left(), Kaiutin(i).Top() + Lähin(Kaiutin(i).Height() - korkeus) / 2, kenttä.Width(), korkeus);
    kenttä.setFontSize(A);
    Sovita_sivu(kenttä);
    platform::PictureBox& laatikko = Palaute(i);
    laatikko.setFontSize(A);
    laatikko.Move(laatikko.Left(), kenttä.Top(), laatikko.Width(), korkeus);
  }

  platform::PictureBox& kenttäkehys = Valinta(0);
  kenttäkehys.Move(Teksti(0).Left() - 50, Teksti(0).Top() - 50, Teksti(0).Width() + 100, Teksti(0).Height() + 100);
  // The frame goes to the back, so only its rim of 50 shows round the field.
  kenttäkehys.ZOrder(1);
  kenttäkehys.setVisible(true);
}

void frmSanelu::vapauta_kontrollit() {
  // A speaker goes before the box that holds it, a field before the
  // feedback box that may hold it.
  const auto pura = [](auto& taulukko) {
    // Element 0 is kept, because the next build starts from it. A number that cannot be unloaded
    // is passed over, so that the rest are still removed.
    for (int i = taulukko.UBound(); i >= 1; --i) {
      try {
        taulukko.Unload(i);
      } catch (const platform::RuntimeError&) {
      }
    }
  };
  pura(Kaiutin);
  pura(picKuvatausta);
  pura(Teksti);
  pura(Palaute);
}

void frmSanelu::Sijoita_valintakehykset(int k) {
  if (!Palaute.exists(k) || !picKuvatausta.exists(k) || !Kaiutin.exists(k)) return;
  platform::PictureBox& kenttäkehys = Valinta(0);
  // The position is read from the feedback box, since a finished field may have been moved inside
  // it and then counts its position from there. Only left and top are given: the frame keeps the
  // size it got in Rakenna_näyttö.
  kenttäkehys.Move(Palaute(k).Left() - 50, Palaute(k).Top() - 50);
  kenttäkehys.ZOrder(1);
  kenttäkehys.setVisible(true);
  platform::PictureBox& kaiutinkehys = Valinta(1);
  platform::PictureBox& tausta = picKuvatausta(k);
  // The box behind the speaker tells which side panel the row belongs to. The frame changes
  // container first, so that the position set next is counted in that panel.
  kaiutinkehys.setContainer(tausta.Container());
  kaiutinkehys.Refresh();
  kaiutinkehys.Move(tausta.Left() - 50, tausta.Top() - 50);
  kaiutinkehys.setBackColor(0xFFFFFF);
  Valintakuva.setPicture(Kaiutin(k).Picture());
  // For a button size of 1911 the frame is 2011 wide and this picture 1811, a little larger than
  // the speaker of 1711 that it covers.
  Valintakuva.Move(70, 70, kaiutinkehys.Width() - 200, kaiutinkehys.Height() - 200);
  Valintakuva.setTag(vb::Trim(vb::CStr(k)));
  kaiutinkehys.setVisible(true);
}

// Closes all fields for typing at once; unlike Lukitse_kenttä it leaves their tab stops alone.
void frmSanelu::Lukitse_tekstit() {
  Teksti.forEach([](int, platform::RichTextControl& kenttä) { kenttä.setEditMode(1); });
}
