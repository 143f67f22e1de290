#pragma once
// 1 to 26 equal square pictures in a ring round the edge of a panel, and the
// free rectangle left inside: the dictation's picture kinds place their
// pictures with it, the picture-word exercise also its word labels.
#include <cstdint>
#include <vector>

namespace lindro {

struct KuvaSuorakulmio {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const KuvaSuorakulmio&) const = default;
};

namespace mSanelu {

// kuvat gets the bounds 0..n (rectangle n is not part of the result). A
// count outside 1..26 shows a message and gives False with zero rectangles.
bool SkaalaaKuvat(std::vector<KuvaSuorakulmio>& kuvat, KuvaSuorakulmio& vapaa, std::int16_t n, std::int32_t leveys,
                  std::int32_t korkeus);

}  // namespace mSanelu
}  // namespace lindro
