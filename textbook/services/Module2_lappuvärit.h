#pragma once
// The colours of the four sticky-note kinds: 0 black on white, 1 blue on
// white, 2 dark yellow on yellow, 3 dark red on red; any other kind black.
#include <cstdint>

namespace Module2 {

std::int32_t Anna_lapun_taustaväri(std::int16_t laji);
std::int32_t Anna_lapun_tekstiväri(std::int16_t laji);

}  // namespace Module2
