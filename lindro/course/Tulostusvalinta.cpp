#include "lindro/course/Tulostusvalinta.h"

#include "platform/forms/control.h"
#include "platform/forms/twips.h"

void Sijoita_palkin_painikkeet(platform::Control& poistu, platform::Control& tulosta) {
  const double leveys = 685, korkeus = 535;
  // Centred on the face: (57 pixels less the area's width) / 2 on each side.
  const double reuna = (platform::twipsFromPixelsX(57) - leveys) / 2;
  poistu.Move(platform::twipsFromPixelsX(15) + reuna, poistu.Top(), leveys, korkeus);
  tulosta.Move(platform::twipsFromPixelsX(15 + 57) + reuna, tulosta.Top(), leveys, korkeus);
}
