#pragma once
// The reader's three text tabs as the services read them: what each tab
// shows, the tab shown, the page histories, and the book model's section
// opening.
#include "textbook/services/LukijaTiedot.h"

#include "platform/runtime/servicepoint.h"

#include <QString>
#include <array>
#include <cstdint>

struct VälilehtiTietue {
  std::int16_t Sisällys = 0;  // the tab shows the contents picture page
  std::int16_t Tyhjä = 0;     // the tab shows the cover picture
  QString Avain;              // the section shown; "" when none
};

namespace Module1 {

inline std::array<VälilehtiTietue, 3> Välilehdet;
inline std::int16_t Nykyinen_välilehti = 0;
inline std::array<SivuhistoriaTietue, 3> Sivuhistoriat;

// Opens the section text named (an entry name such as "ruki012.sal") in a
// text tab: the book model's opening, which lies above the services.
inline platform::ServicePoint<void(const QString& nimi, std::int16_t välilehti)> Pykälän_avaus{
    "Module1::Pykälän_avaus"};
inline void Avaa_pykälä(const QString& nimi, std::int16_t välilehti) { Pykälän_avaus(nimi, välilehti); }

}  // namespace Module1
