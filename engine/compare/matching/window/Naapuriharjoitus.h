#pragma once
// The previous and next exercise of the matching and dictation windows: the
// exercise number steps round the course table until an exercise file is
// read and the window's loader accepts it.
#include <cstdint>
#include <functional>

namespace Naapuriharjoitus {

// Steps `numero` by `suunta` (-1 or +1; below 1 it wraps to the course
// table's highest number, above that to 1), reads the file of each number
// and asks `lataa` whether it is the window's kind. Ends at the first one
// accepted, at the latest back at the exercise it started from; false (and
// `numero` as it was) when not even that one could be loaded.
bool Etsi(std::int16_t& numero, int suunta, const std::function<bool()>& lataa);

}  // namespace Naapuriharjoitus
