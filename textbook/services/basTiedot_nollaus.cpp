// The module's program-wide state back to its start values (tests).
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/services/basTiedot_äänilinkit.h"

namespace basTiedot {

void Nollaa() {
  Pykälät.assign(1, PykäläTietue{});
  Luvut.assign(1, LukuTietue{});
  Tyhjennä_äänilinkit(-1);
}

}  // namespace basTiedot
