#pragma once
// Balloon tooltips for a window's controls: one tooltip window per object,
// one tool per control, each showing its own text when the pointer rests on
// the control. Until Create has made the tooltip window every member does
// nothing (getters give 0 or an empty text, Boolean members false).
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Control;
class Form;
class PictureBox;
class Tooltips;
}  // namespace platform

class cTooltip {
public:
  // Duration kinds of DelayTime (only the two low bits count).
  enum Viive : std::int32_t { Automaattinen = 0, Uudelleen = 1, Näyttöaika = 2, Alkuviive = 3 };
  // Sides of Margin.
  enum Reuna : std::int32_t { Vasen = 0, Ylä = 1, Oikea = 2, Ala = 3 };

  cTooltip();
  ~cTooltip();
  cTooltip(const cTooltip&) = delete;
  cTooltip& operator=(const cTooltip&) = delete;

  // Makes the tooltip window once; true when one exists afterwards.
  bool Create(platform::Form& lomake);
  // Lindro: the same, owned by a picture box instead of a form.
  bool Create1(platform::PictureBox& ruutu);

  // A control gets at most one tool; controls without a window of their
  // own (labels, images, shapes, lines) get none.
  bool AddTool(platform::Control& ohjain, const QString& teksti);
  bool RemoveTool(platform::Control& ohjain);

  std::int32_t BackColor() const;
  void setBackColor(std::int32_t väri);
  std::int32_t DelayTime(std::int32_t laji) const;
  void setDelayTime(std::int32_t laji, std::int32_t millisekunnit);
  std::int32_t ForeColor() const;
  void setForeColor(std::int32_t väri);
  std::int32_t hwnd() const { return kahva_; }
  std::int32_t Margin(std::int32_t reuna) const;
  void setMargin(std::int32_t reuna, std::int32_t pikselit);
  // Pixels; 0 or less: no limit (read back as -1).
  std::int16_t MaxTipWidth() const;
  void setMaxTipWidth(std::int16_t pikselit);
  std::int16_t ToolCount() const;
  QString ToolText(platform::Control& ohjain) const;
  void setToolText(platform::Control& ohjain, const QString& teksti);

  // The tooltip window (tests look at its tools).
  const platform::Tooltips* ikkuna() const { return ikkuna_.get(); }

private:
  bool Luo();
  // The control's tool; with valmistele_teksti its text as read into a
  // buffer of the longest text's length.
  bool Etsi_työkalu(platform::Control& ohjain, QString* teksti) const;
  void Kasvata_pisintä(const QString& teksti);

  std::unique_ptr<platform::Tooltips> ikkuna_;
  std::int32_t kahva_ = 0;
  // Length of the longest text given to a tool so far, plus 1.
  std::int32_t pisin_ = 0;
  std::array<std::int32_t, 4> marginaalit_{};
  std::int32_t alkuviive_ = 500;
  std::int32_t uudelleenviive_ = 100;
};
