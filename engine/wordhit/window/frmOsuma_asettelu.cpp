// The word-hit window's layout over the device picture (fractions of an
// 800 x 600 design), the start's slots on pictures and labels, the device
// pictures and the mode choice.
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/drawing/rasterop.h"
#include "platform/forms/twips.h"
#include "platform/text/random.h"

#include <cmath>

namespace {

// Rounds to the nearest whole, and under the default rounding mode a half goes to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
long Kokonainen(double x) { return std::lrint(x); }

const QString Laitenumero = QStringLiteral("1");

// Each capital X in the name becomes the device number, so OsumalaiteX.jpg is read as
// Osumalaite1.jpg. A name without X, such as the mask's, passes unchanged.
QString Laitenimi(QString malli) { return malli.replace(u'X', Laitenumero); }

}  // namespace

// Places everything from the panel inwards. The panel gets its size first, since the device
// picture is loaded at that size, and the background must be on the panel before the controls copy
// their strips from it. Returns false, with pictures and labels unplaced, when there are fewer
// than four targets.
bool frmOsuma::Aseta_osumanäkymä() {
  Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  // The panel starts 10 twips above the caption bar's lower edge, so the two overlap and leave no
  // gap.
  Paneeli.Move(0, picCaptionBar.Top() + picCaptionBar.Height() - 10, Width(),
               Height() - picCaptionBar.Height() - picPalkki.Height() + 100);
  Lataa_Osumakuvat();
  Paneeli.setAutoRedraw(true);
  Skaalaa_tausta();
  const double W = Paneeli.Width(), H = Paneeli.Height();
  Osuma_Pohja.Move(102.0 / 800 * W, 115.0 / 600 * H, 587.0 / 800 * W, 168.0 / 600 * H);
  Nopeuden_valitsin.Move(Osuma_Pohja.Left() + Osuma_Pohja.Width(), Osuma_Pohja.Top(), Nopeuden_valitsin.Width(),
                         Osuma_Pohja.Height());
  // Makes a control look transparent by copying the panel's pixels from under it. Its own position
  // is the source offset, so it must have been moved into place before this runs.
  const auto kopioi_alta = [this](platform::PictureBox& kohde) {
    kohde.setAutoRedraw(true);
    kohde.bitmap().bitBlt(0, 0, Px(kohde.ScaleWidth()), Px(kohde.ScaleHeight(), false), Paneeli.bitmap(),
                          Px(kohde.Left()), Px(kohde.Top(), false));
    kohde.Refresh();
  };
  picNopeus_pohja.Move(217.0 / 800 * W, 413.0 / 600 * H, 355.0 / 800 * W, 30.0 / 600 * H);
  kopioi_alta(picNopeus_pohja);
  picNopeus_pohja.setVisible(true);
  picNopeus_pohja.ZOrder(0);
  picNopeus_palkki.Move(100, 0, picNopeusPalkki.Width(), picNopeus_pohja.Height());
  // The handle is as high as its track, so the loaded image is stretched to fit instead of copied
  // one to one.
  picNopeus_palkki.bitmap().stretchBlt(QRect(0, 0, Px(picNopeus_palkki.Width()), Px(picNopeus_palkki.Height(), false)),
                                       picNopeusPalkki.bitmap(), picNopeusPalkki.bitmap().rect());
  // Turns the drawn pixels into the box's picture, so that clearing the box brings them back.
  picNopeus_palkki.setPicture(picNopeus_palkki.Image());
  picNopeus_palkki.setVisible(true);
  picNopeus_palkki.ZOrder(0);
  picMIINUS.Move(185.0 / 800 * W, 415.0 / 600 * H, 26.0 / 800 * W, 27.0 / 600 * H);
  picPLUS.Move(577.0 / 800 * W, 415.0 / 600 * H, 28.0 / 800 * W, 27.0 / 600 * H);
  kopioi_alta(picMIINUS);
  kopioi_alta(picPLUS);
  picMIINUS.setVisible(true);
  picPLUS.setVisible(true);

  // The pictures are square and 200 twips lower than the field, which leaves 100 above and 100
  // below, as Aseta_kuvalaatikot places them at 100.
  const auto kuvakoko = static_cast<std::int32_t>(Kokonainen(Osuma_Pohja.ScaleHeight() - 200));
  // Counts the pictures that fit with a gap of 100, plus two more. A field of 8805 by 2520 gives a
  // size of 2320, then 8805 / 2420 = 3 in whole numbers, so 5 pictures; the next line caps the
  // count at 9.
  int kuvia = static_cast<int>(Kokonainen(Osuma_Pohja.ScaleWidth()) / (kuvakoko + 100)) + 2;
  if (kuvia > 9) kuvia = 9;
  Peli.Kohdekuvia = kuvia;
  // There can't be more pictures than different targets, so the count drops to the targets and the
  // boxes left over are hidden.
  if (kuvia > mOsuma::Osumakohteita) {
    Peli.Kohdekuvia = mOsuma::Osumakohteita;
    for (int i = mOsuma::Osumakohteita; i < Osumapeli::Kuvia; ++i) P2(i).setVisible(false);
    if (mOsuma::Osumakohteita < 4) return false;
  }
  Aseta_kuvalaatikot(kuvakoko);
  Aseta_Tekstilaatikot();
  Laske_Osuma_Tekstifontti();
  const double SW = Paneeli.ScaleWidth(), SH = Paneeli.ScaleHeight();
  const double leveys = 0.15 * SH;
  Kuuntelu_pohja.Move((SW - leveys) / 2, L1(0).Top() - L1(0).Height() / 4, leveys, leveys);
  Lausu_ääniosuma.Move(75, 75, leveys - 200, leveys - 200);
  Lausu_ääniosuma.setPicture(QImage());
  mKuvaPaketti::Lataa_kuva_paketista(Lausu_ääniosuma, mMain::Paketit.Sovellus, 0, QStringLiteral("KUULOKKEET1.JPG"),
                                     mKuvaPaketti::tila::Jpeg);
  Lausu_ääniosuma.setPicture(Lausu_ääniosuma.Image());
  Lausu_ääniosuma.setVisible(true);
  Kuuntelu_pohja.setVisible(mOsuma::Ohjetila == mOsuma::Kuuntelutila);
  return true;
}

// The model works out the left edges and the boxes copy them, including boxes beyond the number in
// play.
void frmOsuma::Aseta_kuvalaatikot(std::int32_t Kuvakoko) {
  Peli.Aseta_kuvat(Kuvakoko);
  for (int i = 0; i < Osumapeli::Kuvia; ++i) P2(i).Move(Peli.Kuvat[std::size_t(i)].Vasen, 100, Kuvakoko, Kuvakoko);
}

// Words get two rows of three labels, sentences three rows of one. With a panel 12000 wide, a word
// label is 9600 / 3 - 600 = 2600 and a sentence label 9600 - 400 = 9200.
void frmOsuma::Aseta_Tekstilaatikot() {
  const double SW = Paneeli.ScaleWidth(), SH = Paneeli.ScaleHeight(), H = Paneeli.Height();
  double B = 0, D = 0;
  if (!mOsuma::Lausetila) {
    Tekstisarakkeita = 3;
    Tekstilaatikoita = 6;
    B = static_cast<double>(Kokonainen(0.8 * SW) / 3 - 600);
    D = 2;
  } else {
    Tekstisarakkeita = 1;
    Tekstilaatikoita = 3;
    B = static_cast<double>(Kokonainen(0.8 * SW) - 400);
    D = 3;
  }
  for (int i = 0; i < Tekstilaatikoita; ++i) {
    platform::Label& l = L1(i);
    const double korkeus = 0.13 / D * SH;
    // The whole-number division gives the row. In word mode label 4 is in row 1 and goes right
    // under label 1, so labels have to be placed in rising order.
    if (i / Tekstisarakkeita > 0) {
      const platform::Label& ylempi = L1(i - Tekstisarakkeita);
      l.Move(ylempi.Left(), ylempi.Top() + ylempi.Height(), B, korkeus);
    } else {
      // Only the first row comes here, so i is also the column. At a width of 12000 the word
      // labels start at 1700, 4500 and 7300.
      l.Move(0.1 * SW + 200 * i + 500 + B * i, 310.0 / 600 * H, B, korkeus);
    }
    l.setBackStyle(0);
    l.setForeColor(Osumapeli::Muiden_väri);
    l.setEnabled(true);
  }
  for (int i = Tekstilaatikoita; i < Osumapeli::Tekstejä; ++i) {
    L1(i).setVisible(false);
    L1(i).setEnabled(false);
  }
  Peli.Aseta_tekstit(Tekstilaatikoita);
}

// Finds one font size for all labels, going down from 30 until the widest and the tallest target
// text both fit the first label. It must run after Aseta_Tekstilaatikot, whose label size is the
// limit.
void frmOsuma::Laske_Osuma_Tekstifontti() {
  double n = 30;
  long leveimmän = 0, korkeimman = 0;
  LB0.setAutoSize(true);
  for (;;) {
    leveimmän = 0;
    korkeimman = 0;
    LB0.setFontSize(n);
    for (int i = 0; i < mOsuma::Osumakohteita; ++i) {
      LB0.setCaption(mOsuma::Osumakohteet[std::size_t(i)].Teksti);
      leveimmän = std::max(leveimmän, Kokonainen(LB0.Width()));
      korkeimman = std::max(korkeimman, Kokonainen(LB0.Height()));
    }
    if (leveimmän <= L1(0).Width() && korkeimman <= L1(0).Height()) break;
    n -= 1;
    // The search gives up below 9, so the smallest size that can be used is 8.
    if (n < 9) break;
  }
  for (int i = 0; i < Osumapeli::Tekstejä; ++i) {
    platform::Label& l = L1(i);
    l.setFontSize(n);
    // The labels shrink to the tallest text but keep their tops, so the rows stay where the layout
    // put them.
    l.setHeight(static_cast<double>(korkeimman));
    l.setAlignment(2);
  }
}

// Deals the targets, loads their pictures and finds the size at which a target text fits on a
// picture. The search starts from the label font, so Laske_Osuma_Tekstifontti has to run first.
void frmOsuma::Alusta_osumakohteet() {
  Peli.Alusta();
  for (int i = 0; i < Peli.Kohdekuvia; ++i) Lataa_kohdekuva(i);
  // The target text is fitted to the longest text of all slots.
  QString pisin;
  // The longest text is chosen by its number of characters, not by its drawn width.
  for (const OsumakohdeTietue& s : mOsuma::Osumakohteet)
    if (s.Teksti.size() > pisin.size()) pisin = s.Teksti;
  // All pictures have the same size, so measuring on the first one holds for the rest.
  platform::PictureBox& malli = P2(0);
  double koko = L1(0).Font().Size;
  malli.setFont({L1(0).Font().Name, koko, true});
  while (malli.TextWidth(pisin) > malli.ScaleWidth() && koko > 1) {
    koko -= 1;
    malli.setFontSize(koko);
  }
  // The flag is set when fitting took the size below 16, and for sentences whatever their size: a
  // fit at 15 sets it, one at 16 does not.
  Tulosta_oikein = koko < 16 || mOsuma::Lausetila;
  for (int i = 0; i < Osumapeli::Tekstejä; ++i) L1(i).setAutoSize(true);
  Näytä_tila();
}

// Picture i gets the word picture of its slot.
void frmOsuma::Lataa_kohdekuva(int kuva) {
  platform::PictureBox& p = P2(kuva);
  const int s = Peli.Kuvat[std::size_t(kuva)].Kohde;
  p.setPicture(QImage());
  p.Cls();
  // A negative slot means that the picture has no target; the box has already been emptied, so it
  // stays blank.
  if (s < 0) return;
  mKuvaPaketti::Lataa_kuva_paketista(p, mMain::Paketit.PW, mOsuma::Osumakohteet[std::size_t(s)].Kuvanumero, {},
                                     mKuvaPaketti::tila::Metatiedosto);
  p.setPicture(p.Image());
}

// Copies in one direction, from the model to the controls, so a change made only to a label or
// picture is overwritten by the next call.
void frmOsuma::Näytä_tila() {
  for (int i = 0; i < Osumapeli::Tekstejä; ++i) {
    const Osumapeli::Teksti& t = Peli.Tekstit[std::size_t(i)];
    platform::Label& l = L1(i);
    l.setTag(QString::number(t.Kohde));
    // A label without a target keeps its old caption, and its visibility comes from the model
    // alone.
    if (t.Kohde >= 0) l.setCaption(mOsuma::Osumakohteet[std::size_t(t.Kohde)].Teksti);
    l.setForeColor(t.Väri);
    l.setBackStyle(0);
    l.setVisible(t.Näkyy);
  }
  for (int i = 0; i < Osumapeli::Kuvia; ++i) {
    const Osumapeli::Kuva& k = Peli.Kuvat[std::size_t(i)];
    platform::PictureBox& p = P2(i);
    p.setTag(k.Kohde >= 0 ? QString::number(k.Kohde) : QString());
    p.setEnabled(k.Käytössä);
    p.setVisible(k.Näkyy);
    if (k.Näkyy) p.setLeft(k.Vasen);
  }
}
// The buttons are first switched off in the shared toolbar state, and the single repaint at the
// end then shows them all at once.
void frmOsuma::Piilota_palkkinapit() {
  cPalkkiTila& tila = PalkkiTila();
  tila.Tarmelo_Disable();
  tila.Sanakirja_Disable();
  tila.Apuohje_Disable();
  tila.Kuuntelu_Disable();
  tila.Rec_Disable();
  tila.Play_Disable();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

// Empties the image stores, sizes them and loads the device's pictures, stopping with false at the
// first one that fails. The sizes come before the loading because the loader draws into the box as
// it is.
bool frmOsuma::Lataa_Osumakuvat() {
  platform::vb::Randomize();
  for (platform::PictureBox* p : {&picLaite, &picValinta1, &picValinta2, &picValintaMaski, &picNopeusPalkki}) {
    p->setPicture(QImage());
    p->setBackColor(0);
  }
  Skaalaa_osumakuvat();
  const QString& paketti = mMain::Paketit.osuma;
  struct Kuva {
    platform::PictureBox* kohde;
    const char* malli;
    std::int16_t tila;
  };
  for (const Kuva& k : {Kuva{&picLaite, "OsumalaiteX.jpg", mKuvaPaketti::tila::Jpeg},
                        Kuva{&picValinta1, "OsumavalitsinX1.bmp", mKuvaPaketti::tila::Bittikartta},
                        Kuva{&picValinta2, "OsumavalitsinX2.bmp", mKuvaPaketti::tila::Bittikartta},
                        Kuva{&picValintaMaski, "Osumavalitsinmaski.bmp", mKuvaPaketti::tila::Bittikartta},
                        Kuva{&picNopeusPalkki, "OsumanappiX.jpg", mKuvaPaketti::tila::Jpeg}}) {
    // The loader answers true when it could not draw into the box.
    if (mKuvaPaketti::Lataa_kuva_paketista(*k.kohde, paketti, 0, Laitenimi(QString::fromLatin1(k.malli)), k.tila))
      return false;
    k.kohde->setPicture(k.kohde->Image());
  }
  return true;
}

// At 15 twips to the pixel the panel is 4740 by 2160, and the first button is 110 / 316 * 4740 =
// 1650 wide. The device picture instead follows the panel, so Paneeli must already have its size.
void frmOsuma::Skaalaa_osumakuvat() {
  // The mode panel keeps the 316 x 144 pixels of its design on any screen.
  const double leveys = 316 * platform::TwipsPerPixelX(), korkeus = 144 * platform::TwipsPerPixelY();
  for (platform::PictureBox* p : {&picValinta1, &picValinta2, &picValintaMaski, &picTMP})
    p->Move(0, 0, leveys, korkeus);
  picLaite.Move(0, 0, Paneeli.Width(), Paneeli.Height());
  picTyypin_valinta.Move(picTyypin_valinta.Left(), picTyypin_valinta.Top(), leveys, korkeus);
  picTyyppi(0).Move(43.0 / 316 * leveys, 29.0 / 144 * korkeus, 110.0 / 316 * leveys, 102.0 / 144 * korkeus);
  picTyyppi(1).Move(160.0 / 316 * leveys, 29.0 / 144 * korkeus, 116.0 / 316 * leveys, 102.0 / 144 * korkeus);
}

void frmOsuma::Skaalaa_tausta() {
  Paneeli.setAutoRedraw(true);
  // No stretching is needed here, because picLaite was given the panel's size before its image was
  // loaded.
  Paneeli.setPicture(picLaite.Picture());
}

// The mode panel over the device picture: what lies under it, the mask by
// OR, the face by AND; the two faces are kept ready in picValinta1 and 2.
bool frmOsuma::Tee_kuvat() {
  const int w = Px(picValinta1.Width()), h = Px(picValinta1.Height(), false);
  const int x = Px(picTyypin_valinta.Left()), y = Px(picTyypin_valinta.Top(), false);
  // Where the mask is white, the OR gives white and the AND then lets the face through. Where it
  // is black, the background is kept as long as the face is white there. The three steps work only
  // in this order.
  const auto sävellä = [&](platform::Bitmap& kohde, const platform::Bitmap& kasvo) {
    kohde.bitBlt(0, 0, w, h, Paneeli.bitmap(), x, y, platform::rop::SrcCopy);
    kohde.bitBlt(0, 0, w, h, picValintaMaski.bitmap(), 0, 0, platform::rop::SrcPaint);
    kohde.bitBlt(0, 0, w, h, kasvo, 0, 0, platform::rop::SrcAnd);
  };
  picTyypin_valinta.setBackColor(0);
  // The visible panel is composed from the raw face, so this comes before the loop that overwrites
  // both faces with their finished versions.
  sävellä(picTyypin_valinta.bitmap(), picValinta1.bitmap());
  picTyypin_valinta.Refresh();
  for (platform::PictureBox* kasvo : {&picValinta1, &picValinta2}) {
    picTMP.setBackColor(0);
    picTMP.Cls();
    // Composed in picTMP, since the face is a source here and can't be the target of the same
    // steps.
    sävellä(picTMP.bitmap(), kasvo->bitmap());
    kasvo->setPicture(picTMP.Image());
    kasvo->Refresh();
  }
  picTMP.setPicture(QImage());
  return true;
}

// Cuts the button out of a full panel image, with picValinta2 as the pressed face and picValinta1
// for any other state. The button's position inside the panel is also its place in the image, so
// the two line up.
void frmOsuma::Piirrä_nappi(int intNappi, int intTila) {
  const platform::PictureBox& lähde = intTila == 1 ? picValinta2 : picValinta1;
  platform::PictureBox& nappi = picTyyppi(intNappi);
  nappi.setAutoRedraw(true);
  nappi.bitmap().bitBlt(0, 0, Px(nappi.Width()), Px(nappi.Height(), false), const_cast<platform::PictureBox&>(lähde).bitmap(),
                        Px(nappi.Left()), Px(nappi.Top(), false));
  nappi.Refresh();
}

void frmOsuma::picTyyppi_MouseDown(int Index, int, int, float, float) { Piirrä_nappi(Index, 1); }

// Completes the mode choice and opens the field. Form_Load also calls it directly when listening
// is not available, so it can't assume that a real mouse press came before.
void frmOsuma::picTyyppi_MouseUp(int Index, int, int, float X, float Y) {
  platform::PictureBox& nappi = picTyyppi(Index);
  Piirrä_nappi(Index, 0);
  // A release outside the button cancels the choice. The button was redrawn as unpressed just
  // before, so it doesn't stay down.
  if (X < 0 || Y < 0 || X > nappi.Width() || Y > nappi.Height()) return;
  if (Index == 1) {
    mOsuma::Ohjetila = mOsuma::Tekstitila;
  } else {
    mOsuma::Ohjetila = mOsuma::Kuuntelutila;
    Kuuntelu_pohja.setVisible(true);
    Kuuntelu_pohja.ZOrder(0);
    Lausu_ääniosuma.setVisible(true);
  }
  Peli.Aseta_tekstit(Tekstilaatikoita);
  for (int i = 0; i < Osumapeli::Tekstejä; ++i) {
    Osumapeli::Teksti& t = Peli.Tekstit[std::size_t(i)];
    // Labels without a target are hidden and the current question gets its own colour. These edits
    // go into the model, so Näytä_tila has to follow the loop to show them.
    t.Näkyy = t.Näkyy && t.Kohde >= 0;
    if (i == Peli.Nykyinen) t.Väri = Osumapeli::Nykyisen_väri;
    L1(i).ZOrder(0);
  }
  Näytä_tila();
  // The field was kept hidden during the choice; it appears only now, when the labels and pictures
  // have their state.
  Osuma_Pohja.setVisible(true);
  picTyypin_valinta.setVisible(false);
  picTyypin_valinta.setEnabled(false);
  Paneeli.Refresh();
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  picNopeus_palkki.setVisible(true);
  picNopeus_palkki.Refresh();
}

// Fires once: it switches itself off and then frees both mode buttons, which Form_Load had
// disabled.
void frmOsuma::timerSalli_valinta_Timer() {
  timerSalli_valinta.setEnabled(false);
  for (int i = 0; i <= 1; ++i) picTyyppi(i).setEnabled(true);
}
