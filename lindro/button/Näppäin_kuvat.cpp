// The button's pictures: loading from packages into the work and pristine
// copies, the refreshes with caption, ball text and bar, the frame and the
// pressed look, and the text-size fitting.
#include "lindro/button/Näppäin.h"

#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "lindro/button/Näppäimen_piirto.h"
#include "platform/drawing/fontspec.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

#include <QPainter>
#include <QWidget>

namespace vb = platform::vb;
using Näppäimen_piirto::Väri;

namespace {

// Joins package, name and number into the key by which Lataa_yläkuva and HaePalloKuva recognise a
// picture already loaded. Kind, stretching and tiling are not part of it.
QString Avain(const QString& paketti, std::int16_t numero, const QString& nimi) {
  return paketti + QStringLiteral("; ") + nimi + QStringLiteral("; ") + QString::number(numero);
}

std::unique_ptr<cMemoryPic> Kopio(const platform::Bitmap& lähde, QSize koko) {
  auto kuva = std::make_unique<cMemoryPic>();
  kuva->EraseToSize(koko.width(), koko.height());
  kuva->hdc().bitBlt(0, 0, koko.width(), koko.height(), lähde, 0, 0);
  return kuva;
}

double Tx() { return platform::TwipsPerPixelX(); }
double Ty() { return platform::TwipsPerPixelY(); }

}  // namespace

// Turns the inner size from twips into pixels and rounds: 1500 twips at 15 a pixel give 100.
QSize Näppäin::Sisäkoko_pikseleinä(const platform::PictureBox& b) const {
  return {vb::CLng(b.ScaleWidth() / Tx()), vb::CLng(b.ScaleHeight() / Ty())};
}

// This outer size is compared with yläkoko_ and pallokoko_ to notice that a box has been resized.
QSize Näppäin::Ulkokoko_pikseleinä(const platform::PictureBox& b) const { return b.pixelGeometry().size(); }

// Draws the packaged picture on the helper box and copies it from there: the work copy gets the
// caption, ball text and bar, the pristine one wipes them off again. The result is false only when
// tiling fails, and the work copy is then null.
bool Näppäin::Lataa(platform::PictureBox& laatikko, const Lähde& lähde, bool venytä, bool pinnoita,
                    Muistikuvat& kuvat, QSize& pikselikoko) {
  // The drawing is 8 % larger than the box, so that the normal look can show a window inset by 4 %
  // and the pressed look the whole. A box 100 pixels wide gets 108, shown from pixel 4 on.
  apukuva_.Move(0, 0, 1.08 * laatikko.ScaleWidth(), 1.08 * laatikko.ScaleHeight());
  // The face and the ball share this helper box, so the last picture has to be cleared first.
  apukuva_.setPicture(QImage());
  apukuva_.Cls();
  pikselikoko = Sisäkoko_pikseleinä(apukuva_);
  mKuvaPaketti::Lataa_kuva_paketista(apukuva_, lähde.paketti, lähde.numero, lähde.nimi,
                                     static_cast<std::int16_t>(lähde.laji), venytä);
  const platform::Bitmap& piirros = apukuva_.bitmap();
  if (pinnoita) {
    const mKuvaPaketti::Kuvakoko luonnollinen = mKuvaPaketti::Viimeisin_kuvakoko;
    if (luonnollinen.Leveys == 0 || luonnollinen.Korkeus == 0) {
      platform::MsgBox(QStringLiteral("ei voi pinnoittaa"));
      kuvat.työ.reset();
    } else {
      const QSize koko(vb::CLng(1.08 * Sisäkoko_pikseleinä(laatikko).width()),
                       vb::CLng(1.08 * Sisäkoko_pikseleinä(laatikko).height()));
      auto laatoitus = std::make_unique<cMemoryPic>();
      laatoitus->EraseToSize(koko.width(), koko.height());
      const int tw = vb::CInt(luonnollinen.Leveys * 1.08), th = vb::CInt(luonnollinen.Korkeus * 1.08);
      // The tests of th and tw keep a zero step from looping for ever. A picture 40 pixels wide
      // makes tiles of 43, starting at 0, 43 and 86 across 108 pixels; the last one runs past the
      // edge.
      for (int y = 0; th > 0 && y <= koko.height(); y += th)
        for (int x = 0; tw > 0 && x <= koko.width(); x += tw)
          laatoitus->hdc().stretchBlt(QRect(x, y, tw, th), piirros,
                                      QRect(0, 0, luonnollinen.Leveys, luonnollinen.Korkeus));
      kuvat.työ = std::move(laatoitus);
    }
  } else {
    kuvat.työ = Kopio(piirros, pikselikoko);
  }
  kuvat.alkuperä = Kopio(piirros, pikselikoko);
  // The caption and the ball's number are drawn on the work copy: in the
  // screen's pixels, so that they are sharp on a scaled screen.
  if (kuvat.työ) kuvat.työ->hdc().setDevicePixelRatio(platform::screenPixelRatio());
  return kuvat.työ != nullptr;
}

void Näppäin::Lataa_yläkuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                            bool venytä, bool pinnoita) {
  const QString avain = Avain(paketti, numero, nimi);
  // Skips the load only if key and outer size are unchanged and a work copy exists. The size is
  // just compared here; RefreshTopPicture records it.
  if (avain == topFileName_ && Ulkokoko_pikseleinä(kuva_) == yläkoko_ && ylä_.työ) return;
  // RefreshTopPicture passes this struct's own strings by reference. The braces build the whole
  // new value before the assignment, so they are not overwritten while being read.
  ylä_lähde_ = {paketti, numero, nimi, laji};
  Lataa(kuva_, ylä_lähde_, venytä, pinnoita, ylä_, ylä_pikselit_);
  topFileName_ = avain;
  topPackage_ = paketti;
  Kuva_Paint();
}

void Näppäin::HaeTopKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                         bool& venytä) {
  Lataa_yläkuva(paketti, numero, nimi, laji, venytä, false);
}

void Näppäin::PinnoitaTopKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                              bool& venytä) {
  Lataa_yläkuva(paketti, numero, nimi, laji, venytä, true);
}

void Näppäin::HaePalloKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                           bool& venytä) {
  const QString avain = Avain(paketti, numero, nimi);
  if (avain == ballFileName_ && Ulkokoko_pikseleinä(pallo_) == pallokoko_ && pallokuvat_.työ) return;
  pallo_lähde_ = {paketti, numero, nimi, laji};
  Lataa(pallo_, pallo_lähde_, venytä, false, pallokuvat_, pallo_pikselit_);
  ballFileName_ = avain;
  Pallo_Paint();
}

// Null until a picture is loaded. A later load replaces the work copy, so the pointer must not be
// kept across one.
platform::Bitmap* Näppäin::GetKuva_hdc() { return ylä_.työ ? &ylä_.työ->hdc() : nullptr; }
platform::Bitmap* Näppäin::GetPallokuva_hdc() { return pallokuvat_.työ ? &pallokuvat_.työ->hdc() : nullptr; }
// Gives the pristine copy: what is drawn here comes back with each restore in RefreshBall, while
// drawing on the work copy is wiped.
platform::Bitmap* Näppäin::GetPallosäiliökuva_hdc() {
  return pallokuvat_.alkuperä ? &pallokuvat_.alkuperä->hdc() : nullptr;
}

std::int32_t Näppäin::GetTopPictureWidth() const { return vb::CLng(kuva_.ScaleWidth()); }
std::int32_t Näppäin::GetTopPictureHeight() const { return vb::CLng(kuva_.ScaleHeight()); }

namespace {

// The work copy into the box: the inset window, or squeezed whole while pressed.
void Näytä(platform::PictureBox& laatikko, const cMemoryPic* työ, QSize pikselit, bool painettu) {
  if (!työ) return;
  const QSize koko(vb::CLng(laatikko.ScaleWidth() / Tx()), vb::CLng(laatikko.ScaleHeight() / Ty()));
  // At the work copy's resolution, the screen's.
  platform::Bitmap& kohde = laatikko.drawingBitmap();
  // The bitmap grows where it is too small and never shrinks.
  if (kohde.width() < koko.width() || kohde.height() < koko.height())
    kohde.resizeKeeping(std::max(kohde.width(), koko.width()), std::max(kohde.height(), koko.height()), Qt::black);
  // Pressed, all 108 pixels are squeezed into 100 and the picture looks smaller; otherwise 100 of
  // them are copied unscaled from the inset.
  if (painettu)
    kohde.stretchBlt(QRect(QPoint(0, 0), koko), työ->hdc(), QRect(QPoint(0, 0), pikselit));
  else
    kohde.bitBlt(0, 0, koko.width(), koko.height(), työ->hdc(), vb::CLng(pikselit.width() * 0.04),
                 vb::CLng(pikselit.height() * 0.04));
  laatikko.Refresh();
}

void Palauta(cMemoryPic& työ, const cMemoryPic& alkuperä, QSize pikselit, QSize sisä) {
  työ.hdc().stretchBlt(QRect(0, 0, vb::CLng(1.08 * sisä.width()), vb::CLng(1.08 * sisä.height())), alkuperä.hdc(),
                       QRect(QPoint(0, 0), pikselit));
}

// A point is 20 twips, so 12 points at 15 twips a pixel give 240 / 15 = 16 pixels. The minimum of
// 1 is needed because Qt does not accept a pixel size of zero.
QFont Kirjasin(const QString& nimi, double pistekoko) {
  QFont f(nimi);
  f.setPixelSize(std::max(1, vb::CLng(std::abs(pistekoko * 20) / Ty())));
  return f;
}

}  // namespace

void Näppäin::Kuva_Paint() { Näytä(kuva_, ylä_.työ.get(), ylä_pikselit_, painettu_); }
void Näppäin::Pallo_Paint() { Näytä(pallo_, pallokuvat_.työ.get(), pallo_pikselit_, painettu_); }

// Works from the bottom up: picture or plain colour, caption, bar, then the copy to the box.
// Without the first step a new caption would land on top of the old one.
void Näppäin::RefreshTopPicture(bool lataa_uudelleen) {
  if (topAutoRedraw_) kuva_.Cls();
  const QSize koko = Ulkokoko_pikseleinä(kuva_);
  auto lataa = [&] {
    kuva_.setVisible(false);
    bool venytä = true;
    topFileName_.clear();  // the size changed: the key test must not stop the load
    HaeTopKuva(ylä_lähde_.paketti, ylä_lähde_.numero, ylä_lähde_.nimi, ylä_lähde_.laji, venytä);
    kuva_.setVisible(true);
  };
  if (topPicture_ && ylä_.työ) {
    // At an unchanged size the pristine copy is enough; after a resize the picture is drawn anew
    // from its package. While yläkoko_ has width 0 no size has been recorded, and nothing is
    // reloaded.
    if (koko == yläkoko_) {
      Palauta(*ylä_.työ, *ylä_.alkuperä, ylä_pikselit_, Sisäkoko_pikseleinä(kuva_));
      if (topAutoRedraw_) Kuva_Paint();
    } else if (lataa_uudelleen && !ylä_lähde_.paketti.isEmpty() && yläkoko_.width() != 0) {
      lataa();
    }
    yläkoko_ = koko;
  } else {
    if (koko != yläkoko_ && lataa_uudelleen && !ylä_lähde_.paketti.isEmpty() && !topPicture_ &&
        yläkoko_.width() != 0)
      lataa();
    if (topAutoRedraw_) Täytä_kuva(kuva_, topColor_);
    else if (ylä_.työ) ylä_.työ->hdc().fill(Väri(topColor_));
  }
  if (!topText_.isEmpty()) {
    if (topAutoRedraw_) {
      QPainter p(&kuva_.drawingBitmap().image());
      p.setFont(Kirjasin(topFontName_, topFontSize_));
      p.setPen(Väri(topTextColor_));
      // The wide rectangle is centred on the box, so a long caption overhangs equally on both
      // sides: for a box of 100 pixels it starts at 50 - 2000 = -1950.
      const int keski = vb::CLng(Sisäkoko_pikseleinä(kuva_).width() / 2.0);
      p.drawText(QRect(keski - 2000, 0, 4000, Sisäkoko_pikseleinä(kuva_).height()), Qt::AlignHCenter | Qt::AlignTop,
                 topText_);
      p.end();
      kuva_.Refresh();
    } else if (ylä_.työ) {
      QPainter p(&ylä_.työ->hdc().image());
      // Cuts the size to whole twentieths of a point: 8.27 becomes 165 / 20 = 8.25.
      const QFont f = Kirjasin(topFontName_, static_cast<std::int16_t>(topFontSize_ * 20) / 20.0);
      p.setFont(f);
      p.setPen(Väri(topTextColor_));
      // Qt places this text by its baseline, so the ascent is added to the stored top edge.
      p.drawText(QPoint(vb::CLng(topTextLeft_ / Tx()), vb::CLng(topTextTop_ / Ty()) + QFontMetrics(f).ascent()),
                 topText_);
    }
  }
  if (barVisible_) PiirräProgressBar();
  Kuva_Paint();
}

// Draws over the caption on the work copy, so the bar lasts until the next restore.
void Näppäin::PiirräProgressBar() {
  if (!ylä_.työ) return;
  Näppäimen_piirto::Palkin_asetukset a;
  a.Vasen = barLeft_;
  a.Ylä = barTop_;
  a.Paksuus = barWidth_;
  a.Pituus = barHeight_;
  a.Suunta = barDirection_;
  a.Väri = barColor_;
  a.Arvo = barValue_;
  Näppäimen_piirto::Piirrä_palkki(ylä_.työ->hdc(), a, kuva_.ScaleWidth(), kuva_.ScaleHeight(), Tx(), Ty());
}

void Näppäin::RefreshBall() {
  const QSize koko = Ulkokoko_pikseleinä(pallo_);
  auto lataa = [&] {
    bool venytä = true;
    ballFileName_.clear();
    HaePalloKuva(pallo_lähde_.paketti, pallo_lähde_.numero, pallo_lähde_.nimi, pallo_lähde_.laji, venytä);
  };
  if (ballPicture_ && pallokuvat_.työ) {
    if (koko == pallokoko_) Palauta(*pallokuvat_.työ, *pallokuvat_.alkuperä, pallo_pikselit_, Sisäkoko_pikseleinä(pallo_));
    else if (!pallo_lähde_.paketti.isEmpty()) lataa();
    pallokoko_ = koko;
  } else {
    if (koko != pallokoko_ && !pallo_lähde_.paketti.isEmpty() && !ballPicture_) lataa();
    if (pallokuvat_.työ) pallokuvat_.työ->hdc().fill(Väri(ballColor_));
  }
  if (!ballText_.isEmpty() && pallokuvat_.työ) {
    QPainter p(&pallokuvat_.työ->hdc().image());
    p.setFont(Kirjasin(ballFontName_, ballFontSize_));
    p.setPen(Väri(ballTextColor_));
    // Measured with the box's own font but drawn with ballFontName_ and ballFontSize_, so the
    // centring relies on the two agreeing.
    const double tl = pallo_.TextWidth(ballText_), tk = pallo_.TextHeight(ballText_);
    const int x = vb::CLng((0.04 * pallo_.ScaleWidth() + pallo_.Width() - tl) / 2 / Tx());
    const int y = vb::CLng((0.04 * pallo_.ScaleHeight() + pallo_.Height() - tk) / 2 / Ty());
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), ballText_);
  }
  Pallo_Paint();
}

// Centres within the enlarged work copy, hence 1.08. At a width of 1500 and a text of 600 twips
// the left edge is (1620 - 600) / 2 = 510, which RefreshTopPicture turns into 34 pixels.
void Näppäin::settoptextToCenter() {
  topTextLeft_ = vb::CLng((1.08 * kuva_.ScaleWidth() - kuva_.TextWidth(topText_)) / 2);
  topTextTop_ = vb::CLng((1.08 * kuva_.ScaleHeight() - kuva_.TextHeight(topText_)) / 2);
}

// Halves the range between a size taken as fitting and one taken as too large, trying each on the
// box itself. The lower bound is returned unmeasured when nothing above it fits, and an upper
// bound above the lower one is never returned. A bound of 0 stands for 8 or 70.
std::int16_t Näppäin::TopTextFontMax(const QString& teksti, std::int16_t pienin, std::int16_t suurin) {
  int lo = pienin == 0 ? 8 : pienin, hi = suurin == 0 ? 70 : suurin;
  const double entinen = kuva_.Font().Size;
  int mid = (lo + hi) / 2;
  if (hi - lo > 1) {
    for (;;) {
      kuva_.setFontSize(mid);
      const float w = static_cast<float>(kuva_.ScaleWidth()), h = static_cast<float>(kuva_.ScaleHeight());
      // Text fits while it stays under 90 % of the box; a side of length zero is not tested.
      const bool liian_iso = (w != 0 && !(0.9f * w > kuva_.TextWidth(teksti))) ||
                             (h != 0 && !(0.9f * h > kuva_.TextHeight(teksti)));
      if (liian_iso) {
        hi = mid;
        mid = (lo + hi) / 2;
      } else if (hi - lo > 1) {
        lo = mid;
        mid = (hi + lo) / 2;
      }
      if (hi - lo <= 1) break;
    }
  }
  // The search changed the box's real font, so the earlier size must be put back.
  kuva_.setFontSize(entinen);
  return static_cast<std::int16_t>(mid);
}

double Näppäin::BallFontMax(const QString& teksti) {
  const double entinen = pallo_.Font().Size;
  const double leveys = pallo_.TextWidth(teksti), korkeus = pallo_.TextHeight(teksti);
  const QSize ulko = Ulkokoko_pikseleinä(pallo_);
  // The shorter side of the ball sets the limit: 40 pixels give 30.
  const double sivu = pallo_.Width() > pallo_.Height() ? ulko.height() : ulko.width();
  const double raja = 0.75 * sivu;
  double tulos = 5;
  // Text taller than wide is tested by its height, other text by its width; the first size to
  // reach the limit ends the search.
  if (korkeus > leveys) {
    for (int k = 5; k <= 100; ++k) {
      pallo_.setFontSize(k);
      if (pallo_.TextHeight(teksti) / Ty() > raja) {
        tulos = k;
        break;
      }
    }
  } else {
    for (int k = 5; k <= 60; ++k) {
      pallo_.setFontSize(k);
      if (pallo_.TextWidth(teksti) / Tx() >= raja) {
        tulos = k;
        break;
      }
    }
  }
  pallo_.setFontSize(entinen);
  return tulos;
}

// Frame and looks.

void Näppäin::Täytä_kuva(platform::PictureBox& laatikko, std::int32_t väri) {
  laatikko.bitmap().fill(Väri(väri));
  laatikko.Refresh();
}

// The hover colour applies to flat frames only; the shaded style keeps frameColor_.
void Näppäin::Piirrä_kehys(bool hover) {
  if (frameStyle_ == 1) {
    Kehyskuva_Paint();
  } else {
    Täytä_kuva(kehyskuva_, hover ? hoverColor_ : frameColor_);
  }
}

void Näppäin::Kehyskuva_Paint() {
  if (frameStyle_ != 1) {
    Täytä_kuva(kehyskuva_, frameColor_);
    return;
  }
  platform::Bitmap& kuva = kehyskuva_.bitmap();
  const QSize koko = Ulkokoko_pikseleinä(kehyskuva_);
  if (kuva.size() != koko && !koko.isEmpty()) kuva.resize(koko.width(), koko.height(), Väri(frameColor_));
  Näppäimen_piirto::Piirrä_varjostettu_kehys(kuva, Näppäimen_piirto::Näytettävä_kulma(angle_, käännetty_), frameColor_,
                                             Tx(), Ty());
  kehyskuva_.Refresh();
}

// Turns the shading by a flag and leaves angle_ alone, so a second call restores the look.
void Näppäin::Käännä_varjostus() {
  käännetty_ = !käännetty_;
  Kehyskuva_Paint();
}

// Does not set painettu_ itself: the caller must have done so for Kuva_Paint to squeeze the
// picture.
void Näppäin::Näytä_painettuna() {
  if (ballVisible_) {
    Sijoita_pallo(0.04, 0.92);
    Aseta_pallon_alue();
  }
  Kuva_Paint();
}

void Näppäin::Näytä_vapautettuna() {
  if (ballVisible_) {
    Sijoita_pallo();
    Aseta_pallon_alue();
  }
  const bool oli = painettu_;
  // Cleared just for this paint, so that Näytä takes the unpressed path, then put back because
  // this method changes the look and not the state.
  painettu_ = false;
  Kuva_Paint();
  painettu_ = oli;
}

void Näppäin::Paint() {
  RefreshTopPicture(true);
  Kehyskuva_Paint();
  if (ballVisible_) Pallo_Paint();
}
