/*
 * Wraps one platform::Tooltips object, made on the first successful call of either Create variant,
 * and passes tools, colours, width and display time on to it. The initial and reshow delays, the
 * margins and the longest text length are held here instead. Members test ikkuna_ before using it,
 * so Create has to come first for a setting to stick. Tool members go through Etsi_työkalu to
 * learn whether a control already has a tool.
 */
#include "engine/shell/windows/cTooltip.h"

#include "engine/shell/windows/basToolTip.h"
#include "platform/drawing/colorvalue.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/tooltips.h"
#include "platform/runtime/runtimeerror.h"

using platform::Control;

namespace {

// The system's defaults, from the double-click time of 500 ms.
constexpr std::int32_t Oletusalkuviive = 500;

// The counter is shared by all cTooltip objects, so each gets its own number, starting with
// 0x4001; 0 is left to mean that no window exists yet.
std::int32_t Seuraava_kahva() {
  static std::int32_t kahva = 0x4000;
  return ++kahva;
}

// Labels, images, shapes and lines are drawn by their container and have no
// window of their own, so no tool can watch them.
bool Onko_ikkunallinen(Control& ohjain) {
  if (dynamic_cast<platform::Label*>(&ohjain) || dynamic_cast<platform::Image*>(&ohjain) ||
      dynamic_cast<platform::Shape*>(&ohjain) || dynamic_cast<platform::LineControl*>(&ohjain))
    return false;
  // The control needs a widget of its own, and its container needs a client widget as well.
  return ohjain.widget() != nullptr && ohjain.Container().clientWidget() != nullptr;
}

}  // namespace

cTooltip::cTooltip() = default;
cTooltip::~cTooltip() = default;

bool cTooltip::Luo() {
  // A repeated call keeps the existing window together with its handle, tools and settings.
  if (ikkuna_) return true;
  ikkuna_ = std::make_unique<platform::Tooltips>();
  kahva_ = Seuraava_kahva();
  return kahva_ != 0;
}

bool cTooltip::Create(platform::Form&) { return Luo(); }

bool cTooltip::Create1(platform::PictureBox&) { return Luo(); }

bool cTooltip::Etsi_työkalu(Control& ohjain, QString* teksti) const {
  if (!ikkuna_ || !ohjain.widget() || !ikkuna_->hasTool(ohjain)) return false;
  if (teksti) {
    // Read back into a buffer as long as the longest text so far.
    const QString luettu = ikkuna_->toolText(ohjain).left(std::max(0, pisin_ - 1));
    *teksti = basToolTip::Katkaise_nollaan(luettu);
  }
  return true;
}

void cTooltip::Kasvata_pisintä(const QString& teksti) {
  // The value only grows, also across removed tools, so a shorter text never lowers the limit for
  // a longer one still in use.
  pisin_ = basToolTip::Suurempi(pisin_, static_cast<std::int32_t>(teksti.size()) + 1);
}

bool cTooltip::AddTool(Control& ohjain, const QString& teksti) {
  if (!ikkuna_ || !Onko_ikkunallinen(ohjain)) return false;
  // A second text for the same control is refused here and does not replace the first; setToolText
  // does that.
  if (Etsi_työkalu(ohjain, nullptr)) return false;
  Kasvata_pisintä(teksti);
  return ikkuna_->addTool(ohjain, teksti);
}

bool cTooltip::RemoveTool(Control& ohjain) {
  if (!Etsi_työkalu(ohjain, nullptr)) return false;
  return ikkuna_->removeTool(ohjain);
}

std::int32_t cTooltip::BackColor() const { return ikkuna_ ? platform::rgbValueFromColor(ikkuna_->backColor) : 0; }

void cTooltip::setBackColor(std::int32_t väri) {
  if (ikkuna_) ikkuna_->backColor = platform::colorFromRgbValue(väri);
}

std::int32_t cTooltip::ForeColor() const { return ikkuna_ ? platform::rgbValueFromColor(ikkuna_->foreColor) : 0; }

void cTooltip::setForeColor(std::int32_t väri) {
  if (ikkuna_) ikkuna_->foreColor = platform::colorFromRgbValue(väri);
}

std::int32_t cTooltip::DelayTime(std::int32_t laji) const {
  if (!ikkuna_) return 0;
  // Masking maps other numbers onto the four kinds, so 6 reads as Näyttöaika.
  switch (laji & 3) {
    case Uudelleen: return uudelleenviive_;
    case Näyttöaika: return ikkuna_->displayTime;
    default: return alkuviive_;  // the automatic kind reads as the initial delay
  }
}

void cTooltip::setDelayTime(std::int32_t laji, std::int32_t millisekunnit) {
  if (!ikkuna_) return;
  // A negative time restores the system's default for the kind.
  switch (laji & 3) {
    // One value sets all three times in the ratio 1 : 10 : 1/5, so 400 gives 400 initial, 4000
    // shown and 80 reshow.
    case Automaattinen: {
      const std::int32_t alku = millisekunnit < 0 ? Oletusalkuviive : millisekunnit;
      alkuviive_ = alku;
      ikkuna_->displayTime = alku * 10;
      uudelleenviive_ = alku / 5;
      break;
    }
    case Uudelleen: uudelleenviive_ = millisekunnit < 0 ? Oletusalkuviive / 5 : millisekunnit; break;
    case Näyttöaika: ikkuna_->displayTime = millisekunnit < 0 ? Oletusalkuviive * 10 : millisekunnit; break;
    case Alkuviive: alkuviive_ = millisekunnit < 0 ? Oletusalkuviive : millisekunnit; break;
  }
}

std::int32_t cTooltip::Margin(std::int32_t reuna) const {
  if (!ikkuna_ || reuna < Vasen || reuna > Ala) return 0;
  return marginaalit_[static_cast<std::size_t>(reuna)];
}

void cTooltip::setMargin(std::int32_t reuna, std::int32_t pikselit) {
  if (!ikkuna_) return;
  std::array<std::int32_t, 4> uudet = marginaalit_;
  // An unknown side leaves all four margins as they were.
  if (reuna >= Vasen && reuna <= Ala) uudet[static_cast<std::size_t>(reuna)] = pikselit;
  marginaalit_ = uudet;
}

std::int16_t cTooltip::MaxTipWidth() const { return ikkuna_ ? basToolTip::Alempi_sana(ikkuna_->maxTipWidth) : 0; }

void cTooltip::setMaxTipWidth(std::int16_t pikselit) {
  // Zero and negative widths are both stored as -1, the value for no limit.
  if (ikkuna_) ikkuna_->maxTipWidth = pikselit > 0 ? pikselit : -1;
}

std::int16_t cTooltip::ToolCount() const {
  if (!ikkuna_) return 0;
  const int määrä = ikkuna_->toolCount();
  // A count above 32767 raises Overflow rather than wrapping to a negative number.
  if (määrä > INT16_MAX) throw platform::RuntimeError(platform::Overflow);
  return static_cast<std::int16_t>(määrä);
}

QString cTooltip::ToolText(Control& ohjain) const {
  QString teksti;
  return Etsi_työkalu(ohjain, &teksti) ? teksti : QString();
}

void cTooltip::setToolText(Control& ohjain, const QString& teksti) {
  if (!Etsi_työkalu(ohjain, nullptr)) return;
  // The limit has to grow along with the new text, or ToolText would cut a longer one short.
  Kasvata_pisintä(teksti);
  ikkuna_->setToolText(ohjain, teksti);
}
