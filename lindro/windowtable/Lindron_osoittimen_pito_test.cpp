// A Lindro button takes the pointer while the pointer is over it. A window
// that comes up over it (an exercise with its screen help, the end feedback)
// takes the pupil's clicks, and once it is gone so does the window under it.
// The clicks go as the desktop sends them: to the window under the pointer
// or, while a control holds the pointer, to that control's window, where Qt
// drops them if a modal window is over it. Who holds it is the platform's
// record (platform::pointerHolder): Qt's own forgets the holder on a
// release by another widget, while the window system keeps the grab.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/pictureword/mKuvasana.h"
#include "lindro/pictureword/window/frmKuvasana.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/pointerhold.h"
#include "platform/testsupport/modalwindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace osoittimen_pito {

using Lindron_osoittimen_pito = Lindron_demokulku;

// One mouse event at `kohta` of `kohde` (its own pixels), as the window
// system of the desktop hands it over: to the window under the pointer, or,
// while a control holds the pointer, to that control's window, which Qt then
// drops when a modal window is over it.
void Ikkunalle(QWidget* kohde, QEvent::Type tyyppi, QPoint kohta) {
  QWidget* pitäjä = platform::pointerHolder();
  QWidget* ikkuna = pitäjä ? pitäjä->window() : kohde->window();
  if (QWidget* modaali = QApplication::activeModalWidget(); modaali && modaali != ikkuna) return;
  QWindow* w = ikkuna->windowHandle();
  ASSERT_NE(w, nullptr);
  const QPointF näytöllä = kohde->mapToGlobal(kohta);
  const QPointF paikka = ikkuna->mapFromGlobal(näytöllä.toPoint());
  const Qt::MouseButton nappi = tyyppi == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons napit = tyyppi == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent tapahtuma(tyyppi, paikka, paikka, näytöllä, nappi, napit, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &tapahtuma);
}

void Vie_osoitin(QWidget* kohde, QPoint kohta = {5, 5}) { Ikkunalle(kohde, QEvent::MouseMove, kohta); }

void Napsauta_ikkunassa(QWidget* kohde, QPoint kohta = {5, 5}) {
  Ikkunalle(kohde, QEvent::MouseMove, kohta);
  Ikkunalle(kohde, QEvent::MouseButtonPress, kohta);
  Ikkunalle(kohde, QEvent::MouseButtonRelease, kohta);
}

// The toolbar's back button, where the pupil clicks it.
void Napsauta_takaisin(platform::Form& lomake) {
  const PainikeTietue& takaisin = mVxPalkkiKoodi::Painiketaulu.Painikkeet[1];
  Napsauta_ikkunassa(dynamic_cast<Palkki_ikkuna&>(lomake).Painikepalkki().widget(),
           QPoint(static_cast<int>((takaisin.Vasen + takaisin.Oikea) / 2), 67));
}

frmPalaute* Auki(const QString& otsikko) {
  frmPalaute* f = platform::forms::Loaded<frmPalaute>();
  return f && f->isModalRunning() && f->Caption() == otsikko ? f : nullptr;
}
frmPalaute* Näytön_ohje() { return Auki(u" Näytön ohje"_s); }
frmPalaute* Loppupalaute() { return Auki(u" Loppupalaute"_s); }

template <class Ikkuna>
platform::Form* Modaalinen() {
  Ikkuna* f = platform::forms::Loaded<Ikkuna>();
  return f && f->isModalRunning() ? f : nullptr;
}

// What one click on a window's back arrow did; a window that stayed is
// closed with Esc, so that the test goes on.
struct Nuoli {
  bool auki = false;
  bool sulkeutui = false;
};
void Sulje_nuolesta(frmPalaute& f, Nuoli& n) {
  n.auki = true;
  Napsauta_ikkunassa(f.im_poistu.widget(), {10, 10});
  n.sulkeutui = !f.Visible();
  if (n.sulkeutui) return;
  int esc = platform::vk::Escape;
  f.Form_KeyDown(esc, 0);
}

// The exercise left with a click on the toolbar's back button; one that
// stays is unloaded.
void Poistu_takaisin(platform::Form& lomake, bool& poistui) {
  Napsauta_takaisin(lomake);
  poistui = !lomake.Visible();
  if (!poistui) platform::forms::Unload(lomake);
}

// "Kuuntele ja yhdistä" comes up while the section board's button still
// holds the pointer: the help goes with one click on its back arrow, the
// word asked takes the pupil's click and the toolbar's back leaves.
TEST_F(Lindron_osoittimen_pito, kuvasanan_ohje_ja_harjoitus_ottavat_napsautukset) {
  namespace ks = lindro::mKuvasana;
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  Näppäin& nappi = valikko->Nappi(19);
  Vie_osoitin(nappi.Kuva().widget());
  ASSERT_EQ(QWidget::mouseGrabber(), nappi.Kuva().widget());

  Nuoli ohje;
  testsupport::whenModalOpen(Näytön_ohje, [&ohje](platform::Form& f) { Sulje_nuolesta(dynamic_cast<frmPalaute&>(f), ohje); });
  std::int16_t oikein = -1;
  bool poistui = false;
  testsupport::whenModalOpen(Modaalinen<lindro::frmKuvasana>, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<lindro::frmKuvasana&>(lomake);
    Napsauta_ikkunassa(f.LB_sana(ks::Nykyinen_kohta).widget(), {3, 3});
    oikein = ks::Oikein;
    Poistu_takaisin(lomake, poistui);
  });
  testsupport::ModalAnswerer palaute(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  int b = 1, s = 0;
  float x = 10, y = 10;
  nappi.MouseReleased(b, s, x, y);
  platform::forms::collectUnloaded();

  EXPECT_TRUE(ohje.auki);
  EXPECT_TRUE(ohje.sulkeutui) << "the help stayed after a click on its back arrow";
  EXPECT_EQ(oikein, 1) << "the word asked did not take the click";
  EXPECT_TRUE(poistui) << "the toolbar's back did not take the click";
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
}

// The end of "Kirjoita kuvan sana" comes while the pointer rests on its
// listen button: the end feedback goes with one click on its back arrow,
// and the next exercise's toolbar takes the pupil's click.
TEST_F(Lindron_osoittimen_pito, loppupalaute_ja_seuraavan_harjoituksen_palkki_ottavat_napsautukset) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer ohjeet(Näytön_ohje, [](platform::Form& f) {
    int esc = platform::vk::Escape;
    dynamic_cast<frmPalaute&>(f).Form_KeyDown(esc, 0);
  });
  bool piti = false;
  testsupport::whenModalOpen(Modaalinen<lindro::frmSanelu>, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
    ASSERT_NE(f.Kuuntelu_Näppäin, nullptr);
    QWidget* kuuntele = f.Kuuntelu_Näppäin->Kuva().widget();
    Vie_osoitin(kuuntele);
    piti = QWidget::mouseGrabber() == kuuntele;
    // The end clock, as the last right answer starts it.
    mSounds::Lopetuskello().Aseta_Enabled(true);
    äänet.kello.advance(mSounds::Lopetuskello().Interval());
    if (lomake.Visible()) platform::forms::Unload(lomake);
  });
  Nuoli palaute;
  testsupport::whenModalOpen(Loppupalaute, [&palaute](platform::Form& f) { Sulje_nuolesta(dynamic_cast<frmPalaute&>(f), palaute); });
  Vapauta(valikko->Nappi(16));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(piti);
  EXPECT_TRUE(palaute.auki);
  EXPECT_TRUE(palaute.sulkeutui) << "the end feedback stayed after a click on its back arrow";
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);

  bool poistui = false;
  testsupport::whenModalOpen(Modaalinen<FrmAukko>, [&poistui](platform::Form& lomake) { Poistu_takaisin(lomake, poistui); });
  testsupport::ModalAnswerer loppu(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  Vapauta(valikko->Nappi(12));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(poistui) << "the toolbar's back did not take the click";
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// The pupil clicks the number ball of "Kuuntele ja yhdistä", which holds
// the pointer since the pointer came onto it: the ball gives it back, so
// the help over the exercise goes with one click on its back arrow and the
// toolbar's back leaves.
TEST_F(Lindron_osoittimen_pito, pallosta_avattu_harjoitus_ottaa_napsautukset) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  QWidget* pallo = valikko->Nappi(19).Pallo().widget();
  ASSERT_TRUE(pallo && pallo->isVisible());
  const QPoint keskellä = pallo->rect().center();
  Vie_osoitin(pallo, keskellä);
  ASSERT_EQ(platform::pointerHolder(), pallo);

  Nuoli ohje;
  testsupport::whenModalOpen(Näytön_ohje, [&ohje](platform::Form& f) { Sulje_nuolesta(dynamic_cast<frmPalaute&>(f), ohje); });
  bool poistui = false;
  testsupport::whenModalOpen(Modaalinen<lindro::frmKuvasana>, [&poistui](platform::Form& lomake) { Poistu_takaisin(lomake, poistui); });
  testsupport::ModalAnswerer palaute(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  Ikkunalle(pallo, QEvent::MouseButtonPress, keskellä);
  Ikkunalle(pallo, QEvent::MouseButtonRelease, keskellä);
  platform::forms::collectUnloaded();

  EXPECT_TRUE(ohje.auki);
  EXPECT_TRUE(ohje.sulkeutui) << "the help stayed after a click on its back arrow";
  EXPECT_TRUE(poistui) << "the toolbar's back did not take the click";
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(platform::pointerHolder(), nullptr);
}

}  // namespace osoittimen_pito
