#pragma once
// The picture decoder the package reader hands its entries to. A decoded
// picture waits for the caller in Module2::Hae_kuva_leikepöydältä; both
// calls answer 0 on success.
#include <QByteArray>
#include <cstdint>

namespace k7wpic {

// A stored picture: a bitmap file, a PNG, a JPEG, or a vector picture
// (SVG, where metafiles once were) drawn at its own size.
std::int32_t hae_kuva(const QByteArray& tavut);
// A JPEG, decoded.
std::int32_t JPG2BMP(const QByteArray& tavut);

}  // namespace k7wpic
