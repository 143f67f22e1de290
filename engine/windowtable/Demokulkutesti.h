#pragma once
// Pelvio3 on its demo data with its real exercise windows, from the
// program's wiring, with a recording sound output: the fixture of the tests
// that go from the login into the menu and the exercises, and the pupil's
// mouse and keys as the window system delivers them.
#include "engine/help/rule/frmSääntö.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/formtesting.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>

namespace demosyöte {

inline void Kirjoita_näppäimin(QWidget* w, const QString& teksti) {
  for (const QChar c : teksti) {
    const char16_t u = c.toLower().unicode();
    const int näppäin = u >= u'a' && u <= u'z' ? Qt::Key_A + (u - u'a') : Qt::Key_unknown;
    platform::formtesting::typeKey(w, näppäin, QString(c));
  }
}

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

}  // namespace demosyöte

class Demokulku : public Valikkokulkutesti {
protected:
  void SetUp() override {
    Valikkokulkutesti::SetUp();
    sääntö_näkyi = false;
    mSounds::Aseta_äänipalvelut(äänet.Palvelut(&kello));
  }
  void TearDown() override {
    platform::forms::unloadAll();
    mSounds::Aseta_äänipalvelut({});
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

  // "Uusi" with a name and a password twice, then OK: the new pupil's
  // record and results are on disk and the menu opens.
  static void Kirjaudu_uutena(const QString& nimi, const QString& salasana) {
    frmKirjautuminen* k = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(k, nullptr);
    demosyöte::Kirjoita_näppäimin(k->txtNimi.widget(), nimi);
    demosyöte::Kirjoita_näppäimin(k->txtSalasana.widget(), salasana);
    platform::formtesting::click(k->btnUusi.widget(), {2, 2});
    demosyöte::Kirjoita_näppäimin(k->txtSalasana.widget(), salasana);
    platform::formtesting::click(k->btnOK.widget(), {2, 2});
    ASSERT_EQ(k->lblOtsikko.Caption(), QStringLiteral("Uusi käyttäjätunnus luotu."));
    platform::formtesting::click(k->btnOK.widget(), {2, 2});
    platform::forms::collectUnloaded();
  }

  class Ei_mikrofonia : public platform::sound::AudioInputs {
  public:
    std::unique_ptr<platform::sound::AudioInput> openDefault() override { return nullptr; }
  };
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{nielu, mikrofonit};
};
