#include "textbook/startup/Tarmelo4_kulku.h"

#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmKirjautuminen.h"
#include "textbook/startup/frmMessageBOX.h"

#include "textbook/services/basOrviMB_IB.h"

#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"

#include <cstdio>

namespace Tarmelo4_kulku {

void Kytke() {
  basOrviMB_IB::Kytke_olemusviestit();
  fKäynnistys::Avaa_kirjautuminen = [] { platform::forms::Load<tarmelo::frmKirjautuminen>().Show(); };
  if (!Lukijaikkunaan::Avaa)
    Lukijaikkunaan::Avaa = [] {
      std::printf("Tarmelo4: lukuikkunaa ei ole, ohjelma päättyy.\n");
      std::fflush(stdout);
      // Started hidden by the workbook there is nobody to read a notice.
      if (!basMessage::Etäohjattu || basMessage::Käynnistysasetukset.Näkyvä)
        basOrviMB_IB::Näytä_viesti(QStringLiteral("Ilmoitus"), Lukija_puuttuu, 3, 4);
      platform::endProgram(0);
    };
}

void Käynnistä(const QString& komentorivi) {
  fKäynnistys::Komentorivi = komentorivi;
  fKäynnistys& lomake = platform::forms::Load<fKäynnistys>();
  // A start with "dialogi" false keeps the form hidden.
  if (lomake.Vaihe == 1) lomake.Show();
}

}  // namespace Tarmelo4_kulku
