#pragma once
// Pictures of the edition's picture packages into a reading text, and the
// temporary files the reader leaves behind.
#include "platform/richtext/richdocument.h"

#include <QString>
#include <cstdint>

namespace Kuva {

// Entry format + type + number in five digits ("WP00012"), or the given
// name when not empty; format "W" from the "bwp" package, any other from the
// "bjv" package (as a JPEG). Placed as entry `index` of the group
// TX_IC::Kuvatila names. False for number 0, a package that cannot be used,
// a picture that is not there or cannot be placed.
bool Lisää_kuva(const QString& formaatti, const QString& tyyppi, std::int32_t numero, std::int16_t index,
                platform::RichDocument& teksti, const QString& nimi);
// Deletes "temp*.dat", "l.tmp" and "snd.dat" in the temporary folder;
// missing files are passed over.
void Poista_väliaikaistiedostot();

}  // namespace Kuva
