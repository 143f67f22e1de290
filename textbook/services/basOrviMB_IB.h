#pragma once
// The textbook's message boxes. The skinned box is the start-up's dialogs'
// window, above the services; the program's wiring sets it. For the
// messages that must not wait for the skin's pictures (and in the services'
// own tests) the plain box stands in with the same buttons, icons and
// answers.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace basOrviMB_IB {

// Icons: 1 exclamation, 2 question, 3 information, 4 critical.
namespace kuvake {
constexpr std::int32_t Huomio = 1, Kysymys = 2, Tieto = 3, Kriittinen = 4;
}
// Button sets: 1 "ok" and "peruuta", 2 "kyllä" and "ei", 3 "kyllä", "ei" and
// "peruuta", 4 "ok" alone.
namespace painikkeet {
constexpr std::int32_t Ok_peruuta = 1, Kyllä_ei = 2, Kyllä_ei_peruuta = 3, Ok = 4;
}
// Answers: 1 "ok" or "kyllä", 2 "ei", 3 "peruuta", 0 anything else.
inline platform::ServicePoint<std::int16_t(const QString& otsikko, const QString& teksti, std::int32_t kuvake,
                                           std::int32_t painikkeet)>
    Viestiikkuna{"basOrviMB_IB::Viestiikkuna"};

std::int16_t Näytä_viesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake, std::int32_t painikkeet);
// The plain box with the same numbering.
std::int16_t Näytä_tavallinen_viesti(const QString& otsikko, const QString& teksti, std::int32_t kuvake,
                                     std::int32_t painikkeet);

}  // namespace basOrviMB_IB
