#pragma once
// A wrong typed word written back in the colours of the letter comparison:
// each of its first Trim-length characters in its colour, a wrong blank as
// "_", and a red "*" when it is shorter than the model. Lindro's dictation
// and picture-word exercise mark their words so.
#include "engine/dictation/Sanelun_tarkistus.h"

#include <QString>
#include <cstdint>

namespace lindro {

Värillinen_teksti Merkitse_väärä_sana(const QString& malli, const QString& vastaus, std::int32_t tila);

}  // namespace lindro
