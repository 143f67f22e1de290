#pragma once
// Places a picture taken from a picture package into a reading text: as a
// character at a text position (CHAR_KUVAT) or at a fixed place on the page
// with free distances around it (KUVAT), at the scales the section's
// mark-up gives (Kuva_Tagit tables, entry `index`).
#include "platform/richtext/richdocument.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace TX_IC {

// 1 while the pictures of KUVAT are placed, 2 while those of CHAR_KUVAT.
inline std::int16_t Kuvatila = 0;

// The picture as entry `index` of the group Kuvatila names; the new
// object's number, which is also the document's current picture. Throws
// platform::RuntimeError for a scale or coordinate that is no number.
int Sijoita_kuva(std::int16_t index, platform::RichDocument& teksti, const QImage& kuva);
// A picture named by a reference text ("corel 1234 pystykuva") in place of a
// number, taken from the "bjv" package. False when the reference names no
// picture or it cannot be placed.
bool Lisää_viitekuva(platform::RichDocument& teksti, std::int16_t index, const QString& viittaus);

}  // namespace TX_IC
