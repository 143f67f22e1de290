// The screen help that an exercise shows at its first activation, closed as
// the pupil closes it, leaves the exercise ready: the dictation's first box
// takes the typing (the picture-word help closed by its back arrow:
// Lindron_osoittimen_pito_test.cpp).
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "lindro/dictation/window/frmSanelu.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/testsupport/modalwindows.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

using Lindron_ohjeen_sulku = Lindron_demokulku;

frmPalaute* Auki_oleva_ohje() {
  frmPalaute* ohje = platform::forms::Loaded<frmPalaute>();
  return ohje && ohje->isModalRunning() ? ohje : nullptr;
}

template <class Ikkuna>
platform::Form* Modaalinen() {
  Ikkuna* f = platform::forms::Loaded<Ikkuna>();
  return f && f->isModalRunning() ? f : nullptr;
}

// The pupil reads the help longer than the half second after which the
// first box is given the focus, then closes it with Esc.
TEST_F(Lindron_ohjeen_sulku, sanelun_kirjoitus_menee_ensimmäiseen_kenttään) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  bool luettu = false;
  testsupport::whenModalOpen(Auki_oleva_ohje, [&luettu](platform::Form& ohje) {
    auto* sanelu = platform::forms::Loaded<lindro::frmSanelu>();
    if (sanelu && sanelu->TimerFocus.Enabled()) {
      sanelu->TimerFocus.fire();
      luettu = true;
    }
    int esc = platform::vk::Escape;
    dynamic_cast<frmPalaute&>(ohje).Form_KeyDown(esc, 0);
  });
  bool kentässä = false, suljettu = false;
  QString kirjoitettu;
  testsupport::whenModalOpen(Modaalinen<lindro::frmSanelu>, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
    platform::DoEvents();
    // The widget that takes the keys once the window is active (the test
    // screen activates no window).
    QWidget* kenttä = f.Teksti(0).widget();
    QWidget* fokus = kenttä->window()->focusWidget();
    kentässä = fokus && (fokus == kenttä || kenttä->isAncestorOf(fokus));
    if (fokus) platform::formtesting::commitText(fokus, u"abc"_s);
    kirjoitettu = f.Teksti(0).document().Text();
    suljettu = true;
    platform::forms::Unload(lomake);
  });
  // The end feedback, should leaving show one.
  testsupport::ModalAnswerer palaute([&suljettu]() -> platform::Form* { return suljettu ? Auki_oleva_ohje() : nullptr; },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  Vapauta(valikko->Nappi(1));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(luettu);
  EXPECT_TRUE(kentässä);
  EXPECT_EQ(kirjoitettu, u"abc"_s);
}

}  // namespace
