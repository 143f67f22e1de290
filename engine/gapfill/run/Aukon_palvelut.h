#pragma once
// What the gap-fill run opens in subsystems above it: the help page of a
// gap, the dictionary window, the rule presentation. The program's wiring
// fills them; the modal ones return when their window has closed.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace platform {
class Form;
}  // namespace platform

namespace Aukon_palvelut {

// The help and solution page of an item of the current gap-fill exercise,
// with the text around its gap.
inline platform::ServicePoint<void(std::int16_t kohta, const QString& teksti, const QString& ennen,
                                   const QString& jälkeen)>
    Näytä_aukon_apusivu{"Aukon_palvelut::Näytä_aukon_apusivu", platform::RequiredIn{"pelvio3", "lindro"}};
// The dictionary window at a word; side 1 the home-language field, 2 the
// foreign one; entry 0 looks the word itself up.
inline platform::ServicePoint<void(const QString& sana, std::int32_t puoli, std::int32_t numero)> Avaa_sanakirja{
    "Aukon_palvelut::Avaa_sanakirja", platform::RequiredIn{"pelvio3", "lindro"}};
// The rule presentation of a rule exercise, modal, and its unload (nothing
// when it is not loaded).
inline platform::ServicePoint<void()> Näytä_sääntö{"Aukon_palvelut::Näytä_sääntö", platform::RequiredIn{"pelvio3"}};
inline platform::ServicePoint<void()> Sulje_sääntö{"Aukon_palvelut::Sulje_sääntö", platform::RequiredIn{"pelvio3"}};
// Balloon tooltips for the window's controls.
inline platform::ServicePoint<void(platform::Form& ikkuna)> Luo_työkaluvihjeet{
    "Aukon_palvelut::Luo_työkaluvihjeet", platform::RequiredIn{"pelvio3", "lindro"}};

inline void Nollaa() {
  Näytä_aukon_apusivu = nullptr;
  Avaa_sanakirja = nullptr;
  Näytä_sääntö = nullptr;
  Sulje_sääntö = nullptr;
  Luo_työkaluvihjeet = nullptr;
}

}  // namespace Aukon_palvelut
