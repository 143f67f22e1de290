// The exercises that ask their first item aloud as they open show the
// screen help first: the pupil hears the item once the help is gone, not
// while it covers the exercise, however long she reads it.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "platform/forms/keycodes.h"
#include "platform/testsupport/modalwindows.h"

#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using Lindron_ensimmäinen_kuuntelu = Lindron_demokulku;

frmPalaute* Ohje_auki() {
  frmPalaute* ohje = platform::forms::Loaded<frmPalaute>();
  return ohje && ohje->isModalRunning() ? ohje : nullptr;
}

platform::Form* Harjoitus_auki() {
  auto* f = dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
  return f && f->isModalRunning() && !Ohje_auki() ? f : nullptr;
}

TEST_F(Lindron_ensimmäinen_kuuntelu, ensimmäinen_kohta_kuuluu_kun_ohje_on_suljettu) {
  struct Rivi {
    const char* harjoitus;
    int jakso, numero;
  };
  const Rivi rivit[] = {
      {"sanelu, sanat", 1, 1},         {"sanelu, lauseet", 1, 10},  {"sanelu, etsi kuva", 1, 15},
      {"sanelu, kuvan sana", 1, 16},   {"kuvasana, kuuntele", 1, 19}, {"dialogi", 2, 2},
  };
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  int jakso = 1;
  for (const Rivi& r : rivit) {
    SCOPED_TRACE(r.harjoitus);
    if (r.jakso != jakso) {
      valikko->ppPalaa();
      Vapauta(valikko->Nappi(4 + r.jakso));
      jakso = r.jakso;
    }
    äänet.nielu.clear();
    int ohjeen_alla = -1, ohjeen_jälkeen = -1;
    testsupport::whenModalOpen(Ohje_auki, [&](platform::Form& ohje) {
      // She reads the help for longer than the exercise waits before it
      // gives its first box the focus (half a second).
      QEventLoop lukee;
      QTimer::singleShot(550, &lukee, &QEventLoop::quit);
      lukee.exec();
      äänet.kello.advance(2000);
      ohjeen_alla = Leikkeitä();
      int esc = platform::vk::Escape;
      dynamic_cast<frmPalaute&>(ohje).Form_KeyDown(esc, 0);
    });
    bool suljettu = false;
    testsupport::whenModalOpen(Harjoitus_auki, [&](platform::Form& lomake) {
      // The first item comes at once, or once the half second is over
      // when she closed the help before it.
      for (int i = 0; i < 100 && Leikkeitä() == 0; ++i) {
        QEventLoop hetki;
        QTimer::singleShot(10, &hetki, &QEventLoop::quit);
        hetki.exec();
        äänet.kello.advance(100);
      }
      äänet.kello.advance(2000);
      ohjeen_jälkeen = Leikkeitä();
      suljettu = true;
      platform::forms::Unload(lomake);
    });
    testsupport::ModalAnswerer palaute([&suljettu]() -> platform::Form* { return suljettu ? Ohje_auki() : nullptr; },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    Vapauta(valikko->Nappi(r.numero));
    platform::forms::collectUnloaded();
    EXPECT_EQ(ohjeen_alla, 0);
    EXPECT_EQ(ohjeen_jälkeen, 1);
  }
}

}  // namespace
