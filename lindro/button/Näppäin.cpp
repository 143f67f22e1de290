// The button's state, layout, pointer handling and tooltip.
#include "lindro/button/Näppäin.h"

#include "lindro/button/Näppäimen_piirto.h"
#include "platform/drawing/widgetregion.h"
#include "platform/forms/pointerhold.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbnumbers.h"

#include <QWidget>
#include <cmath>

namespace vb = platform::vb;

// Builds a button from a frame box that holds a picture, a ball and a hidden scratch box, and
// keeps its layout, hover and press state in step. Mouse events on the picture or the ball update
// the shared flags painettu_, sisällä_ and oli_sisällä_ and repaint the frame; the enter, leave,
// press and release callbacks follow the repaint. A size change runs from Move through Asettele,
// which places the picture first because the ball is placed from its corner. Hovering holds the
// pointer, so leaving, releasing, disabling and destroying the button give it up.
Näppäin::Näppäin(platform::Visual& säiliö)
    : kehyskuva_(säiliö),
      kuva_(static_cast<platform::Visual&>(kehyskuva_)),
      pallo_(static_cast<platform::Visual&>(kehyskuva_)),
      apukuva_(static_cast<platform::Visual&>(kehyskuva_)) {
  for (platform::PictureBox* osa : {&kehyskuva_, &kuva_, &pallo_, &apukuva_}) {
    osa->setBorderStyle(0);
    // Scale mode 1 is twips, the unit in which the layout and the hit tests below read ScaleWidth
    // and ScaleHeight.
    osa->setScaleMode(1);
    osa->setAutoRedraw(true);
  }
  kehyskuva_.setBackColor(frameColor_);
  kuva_.setBackColor(topColor_);
  pallo_.setBackColor(ballColor_);
  apukuva_.setVisible(false);
  pallo_.setVisible(false);
  // Provisional: the picture has not been laid out yet, and the first Asettele places the ball
  // again.
  Sijoita_pallo();
  pallo_.ZOrder(0);
  // Handing the fields to their own setters passes the default fonts on to the boxes.
  setTopTextFontName(topFontName_);
  setTopTextFontSize(topFontSize_);
  setBallTextFontName(ballFontName_);
  setBallTextFontSize(ballFontSize_);
  Kytke_tapahtumat(kuva_);
  Kytke_tapahtumat(pallo_);
  kuva_.MouseMove = [this](int b, int s, float x, float y) {
    Käsittele_hiiren_liike(kuva_, b, s, x, y);
    if (!enabled_ || !pallo_.Visible()) return;
    // Over the ball the ball takes the moves: no leave from the picture.
    const double kx = pallo_.Left() + pallo_.ScaleWidth() / 2, ky = pallo_.Top() + pallo_.ScaleHeight() / 2;
    if (vb::CLng(std::hypot(x - kx, y - ky)) <= pallo_.ScaleWidth() / 2) {
      platform::releasePointer(kuva_.widget());
    }
  };
  pallo_.MouseMove = [this](int b, int s, float x, float y) { Käsittele_hiiren_liike(pallo_, b, s, x, y); };
}

// The boxes are members and still exist here, so the pointer can be given up before their widgets
// go.
Näppäin::~Näppäin() { Vapauta_hiiri(); }

// Wires what the picture and the ball have in common; MouseMove differs between them and is set in
// the constructor. The handlers keep references to this button and its box, which hold because the
// button cannot be copied. Mouse events stop while the button is disabled, but keys still pass.
// The key code goes on by reference, so a callback can change it for the box; mouse arguments are
// copies, and changes to them end here.
void Näppäin::Kytke_tapahtumat(platform::PictureBox& osa) {
  osa.MouseDown = [this](int b, int s, float x, float y) {
    if (enabled_) Käsittele_painallus(b, s, x, y);
  };
  osa.MouseUp = [this, &osa](int b, int s, float x, float y) {
    if (enabled_) Käsittele_vapautus(osa, b, s, x, y);
  };
  osa.Click = [this] {
    if (enabled_ && Click) Click();
  };
  osa.KeyDown = [this](int& k, int s) {
    if (KeyDown) KeyDown(k, s);
  };
  osa.KeyUp = [this](int& k, int s) {
    if (KeyUp) KeyUp(k, s);
  };
  osa.KeyPress = [this](int& k) {
    if (KeyPress) KeyPress(k);
  };
}

void Näppäin::Move(double vasen, double ylä, double leveys, double korkeus) {
  // Compared before the frame box moves, since Width() and Height() read that box. A mere change
  // of place skips the layout.
  const bool koko_muuttui = leveys != Width() || korkeus != Height();
  kehyskuva_.Move(vasen, ylä, leveys, korkeus);
  if (koko_muuttui) Asettele();
}

// A frame of 1000 by 600 inside with a band of 100 gives a picture of 800 by 400 at (100, 100).
// With a height of 150 the sum would be -50, so it is held at 0.
void Näppäin::Asettele() {
  // Inside the frame box lengths are twips, whatever units its container has.
  kuva_.Move(frameWidth_, frameWidth_, std::max(0.0, kehyskuva_.ScaleWidth() - 2 * frameWidth_),
             std::max(0.0, kehyskuva_.ScaleHeight() - 2 * frameWidth_));
  Sijoita_pallo();
  Aseta_alueet();
}

// The ball's place is counted from the top picture's corner, which lies
// inside the frame, so a ball placed at the picture's middle is centred on
// what the pupil sees.
void Näppäin::Sijoita_pallo(double siirto, double osuus) {
  // The width serves as the height too, so the ball's box stays square. With the picture at 100
  // and 2000 wide, ballLeft_ 30, siirto 0.05 and osuus 0.9, a ball of 815 lands at 100 + 30 + 100
  // = 230 and is 733.5 wide.
  pallo_.Move(kuva_.Left() + ballLeft_ + siirto * kuva_.ScaleWidth(), kuva_.Top() + ballTop_ + siirto * kuva_.ScaleHeight(),
              ballWidth_ * osuus, ballWidth_ * osuus);
}

namespace {

void Aseta_alue(platform::PictureBox& laatikko, double leveys, double korkeus, std::int32_t pyöristys) {
  QWidget* w = laatikko.widget();
  if (!w) return;
  const int l = platform::pixelsFromTwipsX(leveys), k = platform::pixelsFromTwipsY(korkeus);
  // A box without a whole pixel keeps the region it had.
  if (l <= 0 || k <= 0) return;
  const platform::Region alue = platform::Region::roundedRectangle(0, 0, l, k, pyöristys, pyöristys);
  platform::setWidgetRegion(*w, &alue);
}

}  // namespace

// The rounding grows with the shorter side of the frame, and the same side is used for the
// picture, so the inner corners shrink in proportion. For a frame of 3000 by 1500 with rounding 20
// and a band of 100, the frame gets 20 and the picture 20 * 1300 / 1500 = 17.3, rounded to 17.
void Näppäin::Aseta_alueet() {
  const double W = kehyskuva_.ScaleWidth(), H = kehyskuva_.ScaleHeight();
  const bool leveä = W > H;
  const auto oma = vb::CInt(frameRounding_ * (leveä ? H : W) / 1500);
  const auto sisä = vb::CInt(frameRounding_ * (leveä ? kuva_.Height() : kuva_.Width()) / 1500);
  Aseta_alue(kehyskuva_, W, H, oma);
  Aseta_alue(kuva_, kuva_.Width(), kuva_.Height(), sisä);
}

void Näppäin::Aseta_pallon_alue() {
  // Rounding 100 gives a corner size equal to the ball's width in pixels at 15 twips a pixel: 100
  // * 815 / 1500 = 54.3, and 815 / 15 is the same.
  const auto r = vb::CInt(ballRounding_ * pallo_.Width() / 1500);
  Aseta_alue(pallo_, pallo_.ScaleWidth(), pallo_.ScaleHeight(), r);
}

void Näppäin::setFrameWidth(double v) {
  frameWidth_ = v;
  Asettele();
}

void Näppäin::setFrameStyle(std::int32_t v) {
  frameStyle_ = v;
  Kehyskuva_Paint();
}

void Näppäin::setFrameColor(std::int32_t v) {
  frameColor_ = v;
  kehyskuva_.setBackColor(v);
  Kehyskuva_Paint();
}

void Näppäin::setFrameRounding(std::int16_t v) {
  frameRounding_ = v;
  Aseta_alueet();
}

void Näppäin::setBallVisible(bool v) {
  ballVisible_ = v;
  pallo_.setVisible(v);
  // Order 0 is the front: the picture box is a sibling of the ball and could otherwise cover it.
  if (v) pallo_.ZOrder(0);
}

void Näppäin::setBallRounding(std::int16_t v) {
  ballRounding_ = v;
  if (ballVisible_) Aseta_pallon_alue();
}

void Näppäin::setBallWidth(std::int32_t v) {
  ballWidth_ = v;
  // The box must have its new size before the region is built, because the region is measured from
  // the box.
  Sijoita_pallo();
  Aseta_pallon_alue();
  RefreshBall();
}

void Näppäin::setBallLeft(std::int32_t v) {
  ballLeft_ = v;
  Sijoita_pallo();
}

void Näppäin::setBallTop(std::int32_t v) {
  ballTop_ = v;
  Sijoita_pallo();
}

void Näppäin::setBallTextColor(std::int32_t v) {
  ballTextColor_ = v;
  pallo_.setForeColor(v);
}

void Näppäin::setBallTextFontName(const QString& v) {
  ballFontName_ = v;
  pallo_.setFontName(v);
}

void Näppäin::setBallTextFontSize(float v) {
  ballFontSize_ = v;
  pallo_.setFontSize(v);
}

void Näppäin::setTopTextFontName(const QString& v) {
  topFontName_ = v;
  kuva_.setFontName(v);
}

void Näppäin::setTopTextFontSize(std::int16_t v) {
  topFontSize_ = v;
  kuva_.setFontSize(v);
}

void Näppäin::setTopTextColor(std::int32_t v) {
  topTextColor_ = v;
  kuva_.setForeColor(v);
}

void Näppäin::setTopTextFontBold(bool v) {
  topFontBold_ = v;
  kuva_.setFontBold(v);
}

void Näppäin::setTopPictureAutoRedraw(bool v) {
  topAutoRedraw_ = v;
  kuva_.setAutoRedraw(v);
}

void Näppäin::setToolTipTeksti(const QString& v) {
  toolTip_ = v;
  // Until the tooltip exists the text is only kept; Alusta_tooltipit calls back here to hand it
  // on.
  if (!tooltip_) return;
  for (platform::PictureBox* osa : {&kuva_, &pallo_})
    if (tooltip_->hasTool(*osa)) tooltip_->setToolText(*osa, v);
}

void Näppäin::setToolTipShowTime(std::int16_t v) {
  toolTipTime_ = v;
  if (tooltip_) tooltip_->displayTime = v;
}

// Can be called again, as every load does: an existing tooltip object stays, and hasTool keeps a
// box from being added twice. New tools start empty and get their text from the last line.
void Näppäin::Alusta_tooltipit() {
  if (!tooltip_) tooltip_ = std::make_unique<platform::Tooltips>();
  for (platform::PictureBox* osa : {&kuva_, &pallo_})
    if (!tooltip_->hasTool(*osa)) tooltip_->addTool(*osa, QString());
  setToolTipTeksti(toolTip_);
}

// Pointer.

void Näppäin::setEnabled(bool v) {
  enabled_ = v;
  if (v) return;
  for (platform::PictureBox* osa : {&kehyskuva_, &kuva_, &pallo_})
    platform::releasePointer(osa->widget());
}

void Näppäin::Käsittele_painallus(int& b, int& s, float& x, float& y) {
  // A second mouse button pressed while the first is down changes nothing and raises no second
  // MousePressed.
  if (painettu_) return;
  painettu_ = true;
  Näytä_painettuna();
  Täytä_kuva(kehyskuva_, frameColor_);
  if (MousePressed) MousePressed(b, s, x, y);
}

// Works out enter and leave by comparing this move with the last one. The pointer is held while it
// is inside, so that the box also hears of the move that goes out. Both boxes share the flags:
// passing from the picture onto the ball raises no second MouseEnter, while a move reported
// outside the ball's box raises MouseLeave even if the picture lies there.
void Näppäin::Käsittele_hiiren_liike(platform::PictureBox& osa, int& b, int& s, float& x, float& y) {
  if (!enabled_) return;
  if (MouseMove) MouseMove(b, s, x, y);
  sisällä_ = x >= 0 && x <= osa.ScaleWidth() && y >= 0 && y <= osa.ScaleHeight();
  if (QWidget* w = osa.widget()) {
    // The MouseMove callback has already run and may have hidden the button; a hidden box lets go
    // of the pointer instead of holding it.
    if (sisällä_ && w->isVisible()) platform::holdPointer(w);
    else platform::releasePointer(w);
  }
  if (sisällä_ && !oli_sisällä_) {
    // Style 1 shows the hover by turned shading, the other styles by the hover colour; the leave
    // branch undoes whichever applies.
    if (frameStyle_ == 1) Käännä_varjostus();
    else Täytä_kuva(kehyskuva_, hoverColor_);
    if (MouseEnter) MouseEnter();
  } else if (!sisällä_ && oli_sisällä_) {
    if (frameStyle_ == 1) {
      käännetty_ = false;
      Kehyskuva_Paint();
    } else {
      Täytä_kuva(kehyskuva_, frameColor_);
    }
    // Dragging a press off the button cancels it: the look goes back and the flag is cleared, but
    // MouseReleased is not raised.
    if (painettu_) {
      Näytä_vapautettuna();
      painettu_ = false;
    }
    if (MouseLeave) MouseLeave();
  }
  oli_sisällä_ = sisällä_;
}

void Näppäin::Käsittele_vapautus(platform::PictureBox& osa, int& b, int& s, float& x, float& y) {
  // The button gave the mouse up when the pointer left it: a release out
  // there belongs to whatever lies under the pointer, and only the press's
  // own grab brings it here.
  const bool sisällä = x >= 0 && x <= osa.ScaleWidth() && y >= 0 && y <= osa.ScaleHeight();
  // Either sign of being inside is enough. On a box 800 wide, a release at x = 810 still counts if
  // the last move seen was inside; after a reported leave it is dropped.
  if (!sisällä && !sisällä_) return;
  Näytä_vapautettuna();
  painettu_ = false;
  Piirrä_kehys(true);
  if (ballVisible_) Pallo_Paint();
  // The pointer is let go below, so the next move over the button has to count as an entry: it
  // takes the hold again and raises MouseEnter, with no MouseLeave in between.
  oli_sisällä_ = false;
  // The release may open a window over the button (an exercise, modal): the
  // button lets go of the pointer first, so that the pupil's clicks go to
  // that window, not to this button hidden under it.
  Vapauta_hiiri();
  // Last on purpose: the callback finds the button already released and redrawn, and nothing after
  // it here touches the button.
  if (MouseReleased) MouseReleased(b, s, x, y);
}

void Näppäin::Vapauta_hiiri() {
  // The frame box is left out because only these two are handed to Käsittele_hiiren_liike, which
  // takes the hold.
  for (platform::PictureBox* osa : {&kuva_, &pallo_}) platform::releasePointer(osa->widget());
}

// Saved properties.

namespace {

// Walks the whole map because a QMap lookup respects case. If two names differ only in case, the
// first in key order wins.
QVariant Arvo(const QVariantMap& arvot, const QString& nimi, const QVariant& oletus) {
  for (auto it = arvot.begin(); it != arvot.end(); ++it)
    if (it.key().compare(nimi, Qt::CaseInsensitive) == 0) return it.value();
  return oletus;
}

}  // namespace

QVariantMap Näppäin::Tallennettavat() const {
  const Näppäin* oletus = nullptr;
  QVariantMap m;
  // Each default is given in its field's own type, so that like is compared with like: 0.11f is
  // not equal to the double 0.11. The defaults must agree with the member initialisers and with
  // Lataa_tallennetut, because a value left out here comes back as the default there. A new button
  // therefore saves an empty map.
  auto lisää = [&m](const char* nimi, const QVariant& arvo, const QVariant& oletusarvo) {
    if (arvo != oletusarvo) m.insert(QString::fromLatin1(nimi), arvo);
  };
  (void)oletus;
  lisää("FrameWidth", frameWidth_, 100.0);
  lisää("CharacterizingAngle", angle_, std::int16_t{45});
  lisää("TopColor", topColor_, 0xFF0000);
  lisää("FrameStyle", frameStyle_, 0);
  lisää("FrameColor", frameColor_, 0x0000FF);
  lisää("FrameRounding", frameRounding_, std::int16_t{20});
  lisää("TopPicture", topPicture_, false);
  lisää("BallVisible", ballVisible_, false);
  lisää("BallRounding", ballRounding_, std::int16_t{100});
  lisää("BallWidth", ballWidth_, 815);
  lisää("BallLeft", ballLeft_, 30);
  lisää("BallTop", ballTop_, 30);
  lisää("BallPicture", ballPicture_, false);
  lisää("BallColor", ballColor_, 0x0000FF);
  lisää("BallText", ballText_, QString());
  lisää("BallTextColor", ballTextColor_, 0);
  lisää("BallTextFontName", ballFontName_, QStringLiteral("Arial"));
  lisää("BallTextFontSize", ballFontSize_, 15.0f);
  lisää("ProgressBarLeft", barLeft_, 0.11f);
  lisää("ProgressBarTop", barTop_, 0.75f);
  lisää("ProgressBarWidth", barWidth_, 0.15f);
  lisää("ProgressBarHeight", barHeight_, 0.85f);
  lisää("ProgressBarDirection", barDirection_, 1);
  lisää("ProgressBarColor", barColor_, 0x00C000);
  lisää("ProgressBarValue", barValue_, std::int16_t{0});
  lisää("ProgressBarVisible", barVisible_, false);
  lisää("TopText", topText_, QString());
  lisää("TopTextFontName", topFontName_, QStringLiteral("Arial"));
  lisää("TopTextFontSize", topFontSize_, std::int16_t{15});
  lisää("TopTextColor", topTextColor_, 0);
  lisää("TopTextLeft", topTextLeft_, 500);
  lisää("TopTextTop", topTextTop_, 500);
  lisää("TopTextFontBold", topFontBold_, false);
  lisää("Enabled", enabled_, true);
  lisää("ToolTipTeksti", toolTip_, QString());
  lisää("ToolTipShowTime", toolTipTime_, std::int16_t{30000});
  lisää("FrameMouseEfectColor", hoverColor_, 0x00FFFF);
  lisää("topPicturePaketti", topPackage_, QString());
  lisää("TopPictureAutoRedraw", topAutoRedraw_, false);
  lisää("BallFileName", ballFileName_, QString());
  lisää("TopFileName", topFileName_, QString());
  return m;
}

// A name missing from the map sets its field to the default instead of leaving it alone, so a load
// replaces the whole saved state. Numbers pass through double, which holds every 32-bit integer
// exactly, but they must fit their field's type. A value that cannot be read as a number becomes
// 0, not the default.
void Näppäin::Lataa_tallennetut(const QVariantMap& a) {
  auto luku = [&a](const char* nimi, double oletus) { return Arvo(a, QString::fromLatin1(nimi), oletus).toDouble(); };
  auto totuus = [&a](const char* nimi, bool oletus) { return Arvo(a, QString::fromLatin1(nimi), oletus).toBool(); };
  auto teksti = [&a](const char* nimi, const QString& oletus) {
    return Arvo(a, QString::fromLatin1(nimi), oletus).toString();
  };
  frameWidth_ = luku("FrameWidth", 100);
  angle_ = static_cast<std::int16_t>(luku("CharacterizingAngle", 45));
  topColor_ = static_cast<std::int32_t>(luku("TopColor", 0xFF0000));
  // setTopColor only stores the colour, so the box's background is set here; the frame and the
  // ball get theirs in the same way.
  kuva_.setBackColor(topColor_);
  frameStyle_ = static_cast<std::int32_t>(luku("FrameStyle", 0));
  frameColor_ = static_cast<std::int32_t>(luku("FrameColor", 0x0000FF));
  kehyskuva_.setBackColor(frameColor_);
  frameRounding_ = static_cast<std::int16_t>(luku("FrameRounding", 20));
  topPicture_ = totuus("TopPicture", false);
  ballVisible_ = totuus("BallVisible", false);
  pallo_.setVisible(ballVisible_);
  ballRounding_ = static_cast<std::int16_t>(luku("BallRounding", 100));
  ballWidth_ = static_cast<std::int32_t>(luku("BallWidth", 815));
  ballLeft_ = static_cast<std::int32_t>(luku("BallLeft", 30));
  ballTop_ = static_cast<std::int32_t>(luku("BallTop", 30));
  Sijoita_pallo();
  Aseta_pallon_alue();
  ballPicture_ = totuus("BallPicture", false);
  ballColor_ = static_cast<std::int32_t>(luku("BallColor", 0x0000FF));
  pallo_.setBackColor(ballColor_);
  ballText_ = teksti("BallText", QString());
  setBallTextColor(static_cast<std::int32_t>(luku("BallTextColor", 0)));
  setBallTextFontName(teksti("BallTextFontName", QStringLiteral("Arial")));
  setBallTextFontSize(static_cast<float>(luku("BallTextFontSize", 15)));
  barLeft_ = static_cast<float>(luku("ProgressBarLeft", 0.11));
  barTop_ = static_cast<float>(luku("ProgressBarTop", 0.75));
  barWidth_ = static_cast<float>(luku("ProgressBarWidth", 0.15));
  barHeight_ = static_cast<float>(luku("ProgressBarHeight", 0.85));
  barDirection_ = static_cast<std::int32_t>(luku("ProgressBarDirection", 1));
  barColor_ = static_cast<std::int32_t>(luku("ProgressBarColor", 0x00C000));
  barValue_ = static_cast<std::int16_t>(luku("ProgressBarValue", 0));  // as saved, unclamped
  barVisible_ = totuus("ProgressBarVisible", false);
  topText_ = teksti("TopText", QString());
  setTopTextFontName(teksti("TopTextFontName", QStringLiteral("Arial")));
  setTopTextFontSize(static_cast<std::int16_t>(luku("TopTextFontSize", 15)));
  setTopTextColor(static_cast<std::int32_t>(luku("TopTextColor", 0)));
  topTextLeft_ = static_cast<std::int32_t>(luku("TopTextLeft", 500));
  topTextTop_ = static_cast<std::int32_t>(luku("TopTextTop", 500));
  setTopTextFontBold(totuus("TopTextFontBold", false));
  enabled_ = totuus("Enabled", true);
  toolTip_ = teksti("ToolTipTeksti", QString());
  // The saved show time takes effect only when assigned at run time.
  toolTipTime_ = static_cast<std::int16_t>(luku("ToolTipShowTime", 30000));
  // Has to follow the assignment of toolTip_, since it passes that text to both boxes.
  Alusta_tooltipit();
  painettu_ = false;
  hoverColor_ = static_cast<std::int32_t>(luku("FrameMouseEfectColor", 0x00FFFF));
  topPackage_ = teksti("topPicturePaketti", QString());
  topAutoRedraw_ = totuus("TopPictureAutoRedraw", false);
  ballFileName_ = teksti("BallFileName", QString());
  topFileName_ = teksti("TopFileName", QString());
  // Comes after the frame width and rounding are read, and places the ball again from the
  // picture's new corner. The package and file names above are only stored.
  Asettele();
}
