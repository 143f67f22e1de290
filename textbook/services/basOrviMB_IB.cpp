/*
 * Shows a message and returns its answer as a small number. Näytä_viesti uses the installed window
 * when there is one and otherwise the plain box, which translates icon and button numbers into
 * style flags and the pressed button back.
 */
#include "textbook/services/basOrviMB_IB.h"

#include "platform/runtime/messagebox.h"

namespace basOrviMB_IB {

namespace {

namespace mb = platform::msgbox;

// A number outside 1 to 4 adds no flag, so the box has no icon.
int Kuvaketyyli(std::int32_t kuvake) {
  switch (kuvake) {
    case 1:
      return mb::Exclamation;
    case 2:
      return mb::Question;
    case 3:
      return mb::Information;
    case 4:
      return mb::Critical;
    default:
      return 0;
  }
}

// Number 4 and unknown numbers alike give the single button.
int Painiketyyli(std::int32_t painikkeet) {
  switch (painikkeet) {
    case 1:
      return mb::OkCancel;
    case 2:
      return mb::YesNo;
    case 3:
      return mb::YesNoCancel;
    default:
      return mb::OkOnly;
  }
}

}  // namespace

std::int16_t Näytä_viesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake, std::int32_t painikkeet) {
  if (Viestiikkuna) return Viestiikkuna(otsikko, teksti, kuvake, painikkeet);
  return Näytä_tavallinen_viesti(otsikko, teksti, kuvake, painikkeet);
}

std::int16_t Näytä_tavallinen_viesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake,
                                     std::int32_t painikkeet) {
  // Buttons and icon are separate flag groups joined by "|". Ok and Yes share answer 1, so callers
  // test one value for consent whichever button set was shown.
  switch (platform::MsgBox(teksti, Painiketyyli(painikkeet) | Kuvaketyyli(kuvake), otsikko)) {
    case mb::Ok:
    case mb::Yes:
      return 1;
    case mb::No:
      return 2;
    case mb::Cancel:
      return 3;
    default:
      return 0;
  }
}

}  // namespace basOrviMB_IB
