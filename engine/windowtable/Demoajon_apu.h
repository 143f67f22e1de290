#pragma once
// What the demo runs of both programs share: the sound devices of a run
// without a sound card, a close from the desktop of a modal window, typing
// into a gap-fill window as soon as it is up and a double click.
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The sound devices of a demo run: every clip goes to a recording output
// on a clock the test moves; there is no microphone.
struct Demoäänet {
  class Ei_mikrofonia : public platform::sound::AudioInputs {
  public:
    std::unique_ptr<platform::sound::AudioInput> openDefault() override { return nullptr; }
  };
  void Kytke() { mSounds::Aseta_äänipalvelut(alusta.Palvelut(&kello)); }
  void Irrota() { mSounds::Aseta_äänipalvelut({}); }
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet alusta{nielu, mikrofonit};
};

// A modal window that `avaa` opens, closed from the desktop (the title
// bar's X, Alt+F4) as soon as its modal show runs. A window that stays up
// is unloaded, so that the test goes on.
struct Työpöydän_sulku {
  bool auki = false;       // the window came up
  bool sulkeutui = false;  // the close took it away
};
inline Työpöydän_sulku Sulje_työpöydältä(std::function<platform::Form*()> ikkuna, const std::function<void()>& avaa) {
  // Shared: a window that never came up leaves the step queued.
  auto tulos = std::make_shared<Työpöydän_sulku>();
  testsupport::whenModalOpen(std::move(ikkuna), [tulos](platform::Form& lomake) {
    tulos->auki = true;
    lomake.widget()->close();
    tulos->sulkeutui = !lomake.Visible();
    if (!tulos->sulkeutui) platform::forms::Unload(lomake);
  });
  avaa();
  platform::forms::collectUnloaded();
  return *tulos;
}

// The active gap's answer typed at once, with Enter, where the window's
// keyboard focus is (the window system sends the keys there once the window
// is active): whether the keys went into the text and solved the gap.
struct Heti_kirjoitettu {
  bool aukkoikkuna = false;  // the window was a gap-fill window
  QString vastaus;
  bool tekstiin = false;   // the focus was in the text
  bool ratkaistu = false;  // the gap took the answer
};
inline Heti_kirjoitettu Kirjoita_heti(FrmAukko& f) {
  Heti_kirjoitettu tulos;
  tulos.aukkoikkuna = true;
  Aukkomalli& m = f.Malli();
  const std::int16_t g = m.Aktiivinen_aukko;
  if (g <= 0 || std::size_t(g) >= m.Kentät.size() || !m.Tehtävä.Kohdat.Onko(g)) return tulos;
  tulos.vastaus = basAukko::Mallivastaus(m.Tehtävä.Kohdat[g]);
  QWidget* kohde = f.widget()->focusWidget();
  QWidget* teksti = f.TXa.widget();
  tulos.tekstiin = kohde && (kohde == teksti || teksti->isAncestorOf(kohde));
  if (!kohde) return tulos;
  for (const QChar c : tulos.vastaus) platform::formtesting::typeKey(kohde, Qt::Key_unknown, QString(c));
  platform::formtesting::typeKey(kohde, Qt::Key_Return, QStringLiteral("\r"));
  tulos.ratkaistu = m.Kentät[std::size_t(g)].Ratkaistu == -1;
  return tulos;
}
// The step for the exercise window just opened: types at once into a
// gap-fill window, then back to the menu.
inline std::function<void(platform::Form&)> Kirjoita_heti_ja_palaa(Heti_kirjoitettu& tulos) {
  return [&tulos](platform::Form& lomake) {
    if (auto* f = dynamic_cast<FrmAukko*>(&lomake)) tulos = Kirjoita_heti(*f);
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  };
}
inline void Odota_heti_ratkaistuksi(const Heti_kirjoitettu& k) {
  ASSERT_TRUE(k.aukkoikkuna);
  ASSERT_FALSE(k.vastaus.isEmpty());
  EXPECT_TRUE(k.tekstiin);
  EXPECT_TRUE(k.ratkaistu) << k.vastaus.toStdString();
}

// A mouse event of the left button to `w` at its point `kohta`.
inline void Lähetä_hiiri(QWidget* w, QEvent::Type tyyppi, QPoint kohta) {
  const bool painettu = tyyppi == QEvent::MouseButtonPress || tyyppi == QEvent::MouseButtonDblClick;
  QMouseEvent tapahtuma(tyyppi, QPointF(kohta), QPointF(w->mapToGlobal(kohta)),
                        tyyppi == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        painettu ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &tapahtuma);
}
// A click on `w` at its point `kohta`, the mouse moved there first.
inline void Napsauta(QWidget* w, QPoint kohta) {
  Lähetä_hiiri(w, QEvent::MouseMove, kohta);
  Lähetä_hiiri(w, QEvent::MouseButtonPress, kohta);
  Lähetä_hiiri(w, QEvent::MouseButtonRelease, kohta);
}
// The second click of a double click, on what of `ikkuna` lies at the
// screen's point `näytöllä`: the press, the double click and the release.
inline void Napsauta_toisen_kerran(QWidget* ikkuna, QPoint näytöllä) {
  QWidget* alla = ikkuna->childAt(ikkuna->mapFromGlobal(näytöllä));
  if (!alla) alla = ikkuna;
  const QPoint paikka = alla->mapFromGlobal(näytöllä);
  Lähetä_hiiri(alla, QEvent::MouseButtonPress, paikka);
  Lähetä_hiiri(alla, QEvent::MouseButtonDblClick, paikka);
  Lähetä_hiiri(alla, QEvent::MouseButtonRelease, paikka);
}
// While it lives, every new window holds its input for `ms` milliseconds.
struct Uuden_ikkunan_pito {
  explicit Uuden_ikkunan_pito(int ms) { platform::setNewWindowInputHold(ms); }
  ~Uuden_ikkunan_pito() { platform::setNewWindowInputHold(0); }
  Uuden_ikkunan_pito(const Uuden_ikkunan_pito&) = delete;
  Uuden_ikkunan_pito& operator=(const Uuden_ikkunan_pito&) = delete;
};
