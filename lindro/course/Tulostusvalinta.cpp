#include "lindro/course/Tulostusvalinta.h"

#include "engine/shell/windows/frmNappikuvat.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/control.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"

platform::CommonDialog& Tulostusdialogi(int sivuja) {
  platform::CommonDialog& cmd = platform::forms::Load<frmNappikuvat>().cmd;
  cmd.DialogTitle = QStringLiteral("Tulosta");
  cmd.Flags = 0x100106;
  cmd.Min = 1;
  cmd.Max = sivuja;
  cmd.FromPage = 1;
  cmd.ToPage = sivuja;
  cmd.CancelError = true;
  return cmd;
}

void Sijoita_palkin_painikkeet(platform::Control& poistu, platform::Control& tulosta) {
  const double leveys = 685, korkeus = 535;
  // Centred on the face: (57 pixels less the area's width) / 2 on each side.
  const double reuna = (platform::twipsFromPixelsX(57) - leveys) / 2;
  poistu.Move(platform::twipsFromPixelsX(15) + reuna, poistu.Top(), leveys, korkeus);
  tulosta.Move(platform::twipsFromPixelsX(15 + 57) + reuna, tulosta.Top(), leveys, korkeus);
}
