#pragma once
// The reader's three text tabs as the services read them: what each tab
// shows, the tab shown, the page histories, and the book model's section
// opening, which the book model installs when it exists.
#include "textbook/services/LukijaTiedot.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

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
// text tab; installed by the book model.
using Pykälän_avaus = std::function<void(const QString& nimi, std::int16_t välilehti)>;
void Aseta_pykälän_avaus(Pykälän_avaus avaus);
// Does nothing until the book model has installed its opening.
void Avaa_pykälä(const QString& nimi, std::int16_t välilehti);

}  // namespace Module1
