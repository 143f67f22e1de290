#include "textbook/startup/Tarmelo4_kulku.h"

#include "textbook/startup/fKäynnistys.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"

namespace Tarmelo4_kulku {

void Käynnistä(const QString& komentorivi) {
  // Unseeded, every run would draw the same random skin.
  platform::vb::Randomize();
  fKäynnistys::Komentorivi = komentorivi;
  fKäynnistys& lomake = platform::forms::Load<fKäynnistys>();
  // A start with "dialogi" false keeps the form hidden.
  if (lomake.Vaihe == 1) lomake.Show();
}

}  // namespace Tarmelo4_kulku
