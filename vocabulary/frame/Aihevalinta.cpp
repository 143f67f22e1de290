/*
 * Opens the topic window by handing the flag straight to Asetus2_ikkuna.
 */
#include "vocabulary/frame/Aihevalinta.h"

#include "vocabulary/frame/Asetus2.h"

namespace Aihevalinta {

void Avaa(bool kirjautumisesta) { Asetus2_ikkuna::Näytä(kirjautumisesta); }

}  // namespace Aihevalinta
