#pragma once
// Pelvio3 on its demo data with its real exercise windows, from the
// program's wiring, with a recording sound output: the fixture of the tests
// that go from the login into the menu and the exercises, and the pupil's
// mouse and keys as the window system delivers them.
#include "engine/help/rule/frmSääntö.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demoajon_apu.h"
#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "platform/sound/sounddevices.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/formtesting.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/modalwindows.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>

namespace demosyöte {

using uusioppilastesti::Kirjoita_näppäimin;

inline void Hiiri(platform::Control& c, QEvent::Type tyyppi, QPoint kohta, Qt::MouseButton painike,
                  Qt::MouseButtons painikkeet) {
  QWidget* w = c.widget();
  QMouseEvent tapahtuma(tyyppi, QPointF(kohta), QPointF(w->mapToGlobal(kohta)), painike, painikkeet, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &tapahtuma);
}
inline void Napsauta(platform::Control& c) {
  Hiiri(c, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  Hiiri(c, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
}
inline void Kaksoisnapsauta(platform::Control& c) {
  Napsauta(c);
  Hiiri(c, QEvent::MouseButtonDblClick, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  Hiiri(c, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
}
// Dragged with the mouse from the source onto a point of the target.
inline void Vedä(platform::Control& lähde, platform::Control& kohde, QPoint kohta = {3, 3}) {
  Hiiri(lähde, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  Hiiri(lähde, QEvent::MouseMove, {4, 3}, Qt::NoButton, Qt::LeftButton);
  const QPoint yllä = lähde.widget()->mapFromGlobal(kohde.widget()->mapToGlobal(kohta));
  Hiiri(lähde, QEvent::MouseMove, yllä, Qt::NoButton, Qt::LeftButton);
  Hiiri(lähde, QEvent::MouseButtonRelease, yllä, Qt::LeftButton, Qt::NoButton);
}

// The loaded window of a form class, or none: what a modal step waits for.
template <class F>
std::function<platform::Form*()> Ladattu() {
  return [] { return static_cast<platform::Form*>(platform::forms::Loaded<F>()); };
}

}  // namespace demosyöte

class Demokulku : public Valikkokulkutesti {
protected:
  void SetUp() override {
    Valikkokulkutesti::SetUp();
    mSääntö::Nollaa();
    sääntö_näkyi = false;
    // The clips go to the recording output, on a machine that counts one
    // sound output and no microphone.
    äänet.Kytke();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{1, 0, 0});
  }
  void TearDown() override {
    platform::forms::unloadAll();
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    äänet.Irrota();
    Valikkokulkutesti::TearDown();
  }

  // The exercise windows are modal: `toimi` runs inside the window's own
  // event loop, once the window's load is over and its modal show runs. A
  // rule exercise first presents its rule in a window of its own, which
  // the pupil closes.
  static void Kun_ikkuna_on_auki(std::function<void(platform::Form&)> toimi) {
    testsupport::whenModalOpen([] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); },
                               std::move(toimi), 200, 0, [] {
                                 frmSääntö* sääntö = platform::forms::Loaded<frmSääntö>();
                                 if (sääntö && sääntö->isModalRunning()) {
                                   sääntö_näkyi = true;
                                   mSääntö::Sulje_sääntö();
                                 }
                               });
  }
  static inline bool sääntö_näkyi = false;

  // Exercise n of the demo menu, opened from the menu after the login;
  // `toimi` runs in its window, the window active, and the window goes
  // back (an end feedback that comes up meanwhile is closed).
  void Harjoituksessa(std::int16_t n, std::function<void(platform::Form&)> toimi) {
    mMain::Main();
    Kirjaudu();
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    QString polku = mValikkoMain::Valikkopolku(n);
    while (polku.endsWith(u'.')) polku.chop(1);
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
    testsupport::ModalAnswerer palaute(näppäimistön_paluu::Loppupalaute,
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    bool ajettu = false;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      platform::DoEvents();
      testsupport::desktop::activate(lomake.widget());
      toimi(lomake);
      ajettu = true;
      dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
    });
    int enter = 13;
    valikko->Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
    EXPECT_TRUE(ajettu);
  }

  static void Kirjaudu_uutena(const QString& nimi, const QString& salasana) {
    uusioppilastesti::Kirjaudu_uutena(nimi, salasana);
  }

  Demoäänet äänet;
};
