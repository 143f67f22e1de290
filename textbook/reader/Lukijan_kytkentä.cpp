#include "textbook/reader/Lukijan_kytkentä.h"

#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijan_palvelut.h"

#include "textbook/startup/Lukijaikkunaan.h"

#include "platform/forms/forms.h"

namespace Lukija {

void Kytke() {
  Lukijaikkunaan::Avaa = [] { platform::forms::Load<tarmelo::FrmMain>(); };
}

}  // namespace Lukija
