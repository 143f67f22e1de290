#pragma once
// The window background colour of the program's windows: the colour the
// text boxes, trees and lists of every window of the program are filled
// with. The reader makes it white while it runs and gives the earlier
// colour back at exit. Only the program's own windows take it; the
// desktop's colours stay as they are.
#include <cstdint>

namespace Module2 {

// The window background colour now (&H00BBGGRR).
std::int32_t Anna_ikkunaväri();
// The window background colour of every window of the program.
void Aseta_ikkunaväri(std::int32_t väri);
// The colour now into LukijaTiedot.Ikkunaväri, and the windows white.
void Valkaise_ikkunaväri();

}  // namespace Module2
