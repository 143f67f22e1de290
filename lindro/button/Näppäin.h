#pragma once
// Lindro's owner-drawn button: a frame box with the top picture inset in it
// and an optional round ball over that. Pictures come from picture packages
// at 108 % of their box, so they overhang by 4 % a side and look pushed in
// while the button is pressed. The frame lights up while the pointer is
// over the picture or the ball; the frame band itself does not count.
//
// Lengths are twips, colours &H00BBGGRR. Each property setter does what
// its comment says besides storing the value. Events fire synchronously;
// X and Y are twips of the box (Kuva or Pallo) that saw the mouse.
#include "engine/toolbar/cMemoryPic.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/tooltips.h"

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>

class Näppäin {
public:
  explicit Näppäin(platform::Visual& säiliö);
  ~Näppäin();
  Näppäin(const Näppäin&) = delete;
  Näppäin& operator=(const Näppäin&) = delete;

  // The container's extender properties.
  double Left() const { return kehyskuva_.Left(); }
  double Top() const { return kehyskuva_.Top(); }
  double Width() const { return kehyskuva_.Width(); }
  double Height() const { return kehyskuva_.Height(); }
  bool Visible() const { return kehyskuva_.Visible(); }
  void setVisible(bool näkyvä) { kehyskuva_.setVisible(näkyvä); }
  void Move(double vasen, double ylä, double leveys, double korkeus);
  void setLeft(double v) { Move(v, Top(), Width(), Height()); }
  void setTop(double v) { Move(Left(), v, Width(), Height()); }
  void setWidth(double v) { Move(Left(), Top(), v, Height()); }
  void setHeight(double v) { Move(Left(), Top(), Width(), v); }

  // Properties (defaults as a new button has them).
  double FrameWidth() const { return frameWidth_; }
  void setFrameWidth(double v);  // lays the boxes out again
  std::int16_t CharacterizingAngle() const { return angle_; }
  void setCharacterizingAngle(std::int16_t v) { angle_ = v; }
  std::int32_t TopColor() const { return topColor_; }
  void setTopColor(std::int32_t v) { topColor_ = v; }
  std::int32_t FrameStyle() const { return frameStyle_; }
  void setFrameStyle(std::int32_t v);  // repaints the frame
  std::int32_t FrameColor() const { return frameColor_; }
  void setFrameColor(std::int32_t v);  // repaints the frame
  std::int16_t FrameRounding() const { return frameRounding_; }
  void setFrameRounding(std::int16_t v);  // rebuilds the regions
  bool TopPicture() const { return topPicture_; }
  void setTopPicture(bool v) { topPicture_ = v; }
  bool BallVisible() const { return ballVisible_; }
  void setBallVisible(bool v);
  std::int16_t BallRounding() const { return ballRounding_; }
  void setBallRounding(std::int16_t v);
  std::int32_t BallWidth() const { return ballWidth_; }
  void setBallWidth(std::int32_t v);  // resizes the ball and refreshes it
  std::int32_t BallLeft() const { return ballLeft_; }
  void setBallLeft(std::int32_t v);
  std::int32_t BallTop() const { return ballTop_; }
  void setBallTop(std::int32_t v);
  bool BallPicture() const { return ballPicture_; }
  void setBallPicture(bool v) { ballPicture_ = v; }
  std::int32_t BallColor() const { return ballColor_; }
  void setBallColor(std::int32_t v) { ballColor_ = v; }
  QString BallText() const { return ballText_; }
  void setBallText(const QString& v) { ballText_ = v; }
  std::int32_t BallTextColor() const { return ballTextColor_; }
  void setBallTextColor(std::int32_t v);
  QString BallTextFontName() const { return ballFontName_; }
  void setBallTextFontName(const QString& v);
  float BallTextFontSize() const { return ballFontSize_; }
  void setBallTextFontSize(float v);
  float ProgressBarLeft() const { return barLeft_; }
  void setProgressBarLeft(float v) { barLeft_ = v; }
  float ProgressBarTop() const { return barTop_; }
  void setProgressBarTop(float v) { barTop_ = v; }
  float ProgressBarWidth() const { return barWidth_; }
  void setProgressBarWidth(float v) { barWidth_ = v; }
  float ProgressBarHeight() const { return barHeight_; }
  void setProgressBarHeight(float v) { barHeight_ = v; }
  std::int32_t ProgressBarDirection() const { return barDirection_; }
  void setProgressBarDirection(std::int32_t v) { barDirection_ = v; }
  std::int32_t ProgressBarColor() const { return barColor_; }
  void setProgressBarColor(std::int32_t v) { barColor_ = v; }
  std::int16_t ProgressBarValue() const { return barValue_; }
  void setProgressBarValue(std::int16_t v) { barValue_ = v > 100 ? 100 : v; }
  bool ProgressBarVisible() const { return barVisible_; }
  void setProgressBarVisible(bool v) { barVisible_ = v; }
  QString TopText() const { return topText_; }
  void setTopText(const QString& v) { topText_ = v; }
  QString TopTextFontName() const { return topFontName_; }
  void setTopTextFontName(const QString& v);
  std::int16_t TopTextFontSize() const { return topFontSize_; }
  void setTopTextFontSize(std::int16_t v);
  std::int32_t TopTextColor() const { return topTextColor_; }
  void setTopTextColor(std::int32_t v);
  std::int32_t TopTextLeft() const { return topTextLeft_; }
  void setTopTextLeft(std::int32_t v) { topTextLeft_ = v; }
  std::int32_t TopTextTop() const { return topTextTop_; }
  void setTopTextTop(std::int32_t v) { topTextTop_ = v; }
  bool TopTextFontBold() const { return topFontBold_; }
  void setTopTextFontBold(bool v);
  bool Enabled() const { return enabled_; }
  // A button disabled under the pointer gives up the mouse it took on hover:
  // it takes no more moves, so it would never let go.
  void setEnabled(bool v);
  QString ToolTipTeksti() const { return toolTip_; }
  void setToolTipTeksti(const QString& v);
  std::int16_t ToolTipShowTime() const { return toolTipTime_; }
  void setToolTipShowTime(std::int16_t v);
  std::int32_t FrameMouseEfectColor() const { return hoverColor_; }
  void setFrameMouseEfectColor(std::int32_t v) { hoverColor_ = v; }
  QString topPicturePaketti() const { return topPackage_; }
  void settopPicturePaketti(const QString& v) { topPackage_ = v; }
  bool TopPictureAutoRedraw() const { return topAutoRedraw_; }
  void setTopPictureAutoRedraw(bool v);  // also Kuva's persistent drawing
  QString BallFileName() const { return ballFileName_; }
  void setBallFileName(const QString& v) { ballFileName_ = v; }
  QString TopFileName() const { return topFileName_; }
  void setTopFileName(const QString& v) { topFileName_ = v; }

  // Saved properties: the values that differ from the defaults, by name;
  // loading compares names without case and sets up the tooltip.
  QVariantMap Tallennettavat() const;
  void Lataa_tallennetut(const QVariantMap& arvot);

  // Pictures. kind: 1 JPEG, 2 vector, 3 bitmap.
  void HaeTopKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji, bool& venytä);
  void PinnoitaTopKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                       bool& venytä);
  void HaePalloKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji,
                    bool& venytä);
  void HaeTopKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji) {
    bool v = true;
    HaeTopKuva(paketti, numero, nimi, laji, v);
  }
  void HaePalloKuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji) {
    bool v = true;
    HaePalloKuva(paketti, numero, nimi, laji, v);
  }
  void RefreshBall();
  void RefreshTopPicture(bool lataa_uudelleen = false);
  void PiirräProgressBar();
  // The work pictures (nullptr while none was loaded); callers draw into
  // them and must not keep them past the next load.
  platform::Bitmap* GetKuva_hdc();
  platform::Bitmap* GetPallokuva_hdc();
  platform::Bitmap* GetPallosäiliökuva_hdc();
  platform::Bitmap* GetTopPictureHDC() { return GetKuva_hdc(); }
  platform::Bitmap* GetBallPictureHDC() { return GetPallokuva_hdc(); }
  std::int32_t GetTopPictureWidth() const;
  std::int32_t GetTopPictureHeight() const;
  platform::PictureBox& GetTopPicture() { return kuva_; }
  void settoptextToCenter();
  std::int16_t TopTextFontMax(const QString& teksti, std::int16_t pienin = 0, std::int16_t suurin = 0);
  double BallFontMax(const QString& teksti);

  // Events.
  std::function<void()> Click;
  std::function<void(int& Button, int& Shift, float& X, float& Y)> MouseMove;
  std::function<void()> MouseEnter;
  std::function<void()> MouseLeave;
  std::function<void(int& Button, int& Shift, float& X, float& Y)> MousePressed;
  std::function<void(int& Button, int& Shift, float& X, float& Y)> MouseReleased;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void(int& KeyCode, int& Shift)> KeyUp;
  std::function<void(int& KeyCode, int& Shift)> KeyDown;

  // The constituents, as the window system (and tests) reach them.
  platform::PictureBox& Kehyskuva() { return kehyskuva_; }
  platform::PictureBox& Kuva() { return kuva_; }
  platform::PictureBox& Pallo() { return pallo_; }
  bool Painettu() const { return painettu_; }
  bool Hiiri_sisällä() const { return sisällä_; }
  bool Varjostus_käännetty() const { return käännetty_; }
  bool Tooltip_luotu() const { return tooltip_ != nullptr; }
  // The control's own repaint: top picture (reloaded at a new size), frame, ball.
  void Paint();

private:
  struct Muistikuvat {
    std::unique_ptr<cMemoryPic> työ, alkuperä;
  };
  struct Lähde {
    QString paketti;
    std::int16_t numero = 0;
    QString nimi;
    std::int32_t laji = 0;
  };
  void Asettele();
  // siirto: a share of the top picture added to the place; osuus: of the size.
  void Sijoita_pallo(double siirto = 0, double osuus = 1);
  void Aseta_alueet();
  void Aseta_pallon_alue();
  void Kehyskuva_Paint();
  void Piirrä_kehys(bool hover);
  void Täytä_kuva(platform::PictureBox& laatikko, std::int32_t väri);
  void Käännä_varjostus();
  void Kuva_Paint();
  void Pallo_Paint();
  void Näytä_painettuna();
  void Näytä_vapautettuna();
  void Käsittele_painallus(int& b, int& s, float& x, float& y);
  void Käsittele_hiiren_liike(platform::PictureBox& osa, int& b, int& s, float& x, float& y);
  void Käsittele_vapautus(platform::PictureBox& osa, int& b, int& s, float& x, float& y);
  // Gives up the mouse capture of both parts.
  void Vapauta_hiiri();
  void Kytke_tapahtumat(platform::PictureBox& osa);
  void Alusta_tooltipit();
  // Loads a picture into the scratch box at 108 % of the box's inner size
  // and copies it into a new pair of memory pictures.
  void Lataa_yläkuva(const QString& paketti, std::int16_t numero, const QString& nimi, std::int32_t laji, bool venytä,
                     bool pinnoita);
  bool Lataa(platform::PictureBox& laatikko, const Lähde& lähde, bool venytä, bool pinnoita, Muistikuvat& kuvat,
             QSize& pikselikoko);
  QSize Sisäkoko_pikseleinä(const platform::PictureBox& laatikko) const;
  QSize Ulkokoko_pikseleinä(const platform::PictureBox& laatikko) const;

  platform::PictureBox kehyskuva_;
  platform::PictureBox kuva_;
  platform::PictureBox pallo_;
  platform::PictureBox apukuva_;

  double frameWidth_ = 100;
  std::int16_t angle_ = 45;
  std::int32_t topColor_ = 0xFF0000;
  std::int32_t frameStyle_ = 0;
  std::int32_t frameColor_ = 0x0000FF;
  std::int16_t frameRounding_ = 20;
  bool topPicture_ = false;
  bool ballVisible_ = false;
  std::int16_t ballRounding_ = 100;
  std::int32_t ballWidth_ = 815, ballLeft_ = 30, ballTop_ = 30;
  bool ballPicture_ = false;
  std::int32_t ballColor_ = 0x0000FF;
  QString ballText_;
  std::int32_t ballTextColor_ = 0;
  QString ballFontName_ = QStringLiteral("Arial");
  float ballFontSize_ = 15;
  float barLeft_ = 0.11f, barTop_ = 0.75f, barWidth_ = 0.15f, barHeight_ = 0.85f;
  std::int32_t barDirection_ = 1;
  std::int32_t barColor_ = 0x00C000;
  std::int16_t barValue_ = 0;
  bool barVisible_ = false;
  QString topText_;
  QString topFontName_ = QStringLiteral("Arial");
  std::int16_t topFontSize_ = 15;
  std::int32_t topTextColor_ = 0;
  std::int32_t topTextLeft_ = 500, topTextTop_ = 500;
  bool topFontBold_ = false;
  bool enabled_ = true;
  QString toolTip_;
  std::int16_t toolTipTime_ = 30000;
  std::int32_t hoverColor_ = 0x00FFFF;
  QString topPackage_;
  bool topAutoRedraw_ = false;
  QString ballFileName_, topFileName_;

  bool painettu_ = false;
  bool sisällä_ = false;
  bool oli_sisällä_ = false;
  bool käännetty_ = false;
  std::unique_ptr<platform::Tooltips> tooltip_;
  Muistikuvat ylä_, pallokuvat_;
  QSize yläkoko_, pallokoko_;              // outer pixel sizes at the last refresh
  QSize ylä_pikselit_, pallo_pikselit_;    // pixel size of the loaded pictures
  Lähde ylä_lähde_, pallo_lähde_;
};
