// The help page and the progress report on the desktop: the help page sized
// by the desktop's frame lays itself out for that size without resizing
// itself, within the limits the desktop was told; the report opens in the
// middle of the space above the main window's bottom bar, and again there
// after the pupil moved it.
#include "engine/help/windows/frmApu.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/scoring/windows/mPisteytys_raportti.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Demokulkutesti.h"

#include "platform/forms/twips.h"

using namespace Qt::StringLiterals;

namespace {

using Apuikkunoiden_paikka = Demokulku;
using demosyöte::Ladattu;

// What a help page shows at its size: the bar at the bottom, the background
// above it, and the text and the scroll bar filling the background.
void Odota_asettelu(frmApu& apu) {
  const double palkin_ylä = apu.ScaleHeight() - platform::twipsFromPixelsY(Palkkimitat::Painikerivin_korkeus);
  const double pikseli = platform::twipsFromPixelsY(1);
  EXPECT_NEAR(apu.IM_TAUSTA.Height(), palkin_ylä, pikseli);
  EXPECT_NEAR(apu.IM_TAUSTA.Width(), apu.Width(), pikseli);
  EXPECT_NEAR(apu.TXapunäyttö.Top() + apu.TXapunäyttö.Height(), apu.IM_TAUSTA.Height(), pikseli);
  EXPECT_NEAR(apu.VScroll1.Top() + apu.VScroll1.Height(), apu.IM_TAUSTA.Height(), pikseli);
  EXPECT_NEAR(apu.VScroll1.Left() + apu.VScroll1.Width(), apu.ScaleWidth(), pikseli);
  EXPECT_NEAR(apu.TXapunäyttö.Width(), apu.ScaleWidth() - apu.VScroll1.Width(), pikseli);
  EXPECT_NEAR(apu.im_poistu.Top(), palkin_ylä + platform::twipsFromPixelsY(5), pikseli);
}

TEST_F(Apuikkunoiden_paikka, apusivu_asettuu_työpöydän_antamaan_kokoon) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(1)));
  const int näyttö = platform::Screen::WidthPixels();
  bool apusivu_näkyi = false;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    testsupport::whenModalOpen(Ladattu<frmApu>(), [&](platform::Form& f) {
      apusivu_näkyi = true;
      auto& apu = static_cast<frmApu&>(f);
      QWidget* w = apu.widget();
      // The desktop is told the widths of 40 % and 70 % of the screen, with
      // the height at width / 1.5.
      EXPECT_EQ(w->minimumSize(), QSize(näyttö * 4 / 10, näyttö * 4 / 10 * 2 / 3));
      EXPECT_EQ(w->maximumSize(), QSize((näyttö * 7 + 9) / 10, ((näyttö * 7 + 9) / 10 * 2 + 2) / 3));
      Odota_asettelu(apu);
      // Sizes a desktop gives by the window's limits and proportion, the
      // height cut to whole pixels: the smallest, a middle, the largest.
      struct Koko {
        int leveys, korkeus;
      } const koot[] = {{näyttö * 4 / 10, näyttö * 4 / 10 * 2 / 3},
                        {näyttö / 2, näyttö / 3},
                        {näyttö * 7 / 10, näyttö * 7 / 10 * 2 / 3},
                        {näyttö * 6 / 10 + 1, (näyttö * 6 / 10 + 1) * 2 / 3}};
      for (const Koko& k : koot) {
        SCOPED_TRACE(k.leveys);
        w->resize(k.leveys, k.korkeus);
        // The window keeps the desktop's size: frame and window agree.
        EXPECT_EQ(w->size(), QSize(k.leveys, k.korkeus));
        EXPECT_NEAR(apu.Width(), platform::twipsFromPixelsX(k.leveys), 1);
        EXPECT_NEAR(apu.Height(), platform::twipsFromPixelsY(k.korkeus), 1);
        Odota_asettelu(apu);
        EXPECT_FALSE(apu.TXapunäyttö.Visible());
        apu.NappiKello.fire();
        EXPECT_TRUE(apu.TXapunäyttö.Visible());
      }
      apu.im_poistu.MouseDown(1, 0, 2, 2);
      apu.im_poistu.MouseUp(1, 0, 2, 2);
    });
    mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 5, dynamic_cast<Palkki_ikkuna&>(lomake));
    platform::forms::Unload(lomake);
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(apusivu_näkyi);
  EXPECT_EQ(platform::forms::Loaded<frmApu>(), nullptr);
}

TEST_F(Apuikkunoiden_paikka, raportti_avautuu_palkin_yläpuolelle_keskelle) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const double leveys = platform::Screen::Width(), korkeus = platform::Screen::Height();
  const double tila = korkeus - platform::twipsFromPixelsY(Palkkimitat::Palkin_korkeus);
  const double pikseli = platform::twipsFromPixelsX(1);
  // Opened, moved by the pupil, closed; opened again.
  for (int kerta = 0; kerta < 2; ++kerta) {
    SCOPED_TRACE(kerta);
    QRectF paikka;
    testsupport::whenModalOpen(Ladattu<frmRaportti>(), [&](platform::Form& f) {
      auto& raportti = static_cast<frmRaportti&>(f);
      paikka = QRectF(raportti.Left(), raportti.Top(), raportti.Width(), raportti.Height());
      QWidget* w = raportti.widget();
      w->setGeometry(w->geometry().translated(40, 30));
      EXPECT_NEAR(raportti.Left(), paikka.left() + platform::twipsFromPixelsX(40), pikseli);
      raportti.im_poistu.MouseDown(1, 0, 2, 2);
      raportti.im_poistu.MouseUp(1, 0, 2, 2);
    });
    mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 10, *valikko);
    platform::forms::collectUnloaded();
    EXPECT_EQ(platform::forms::Loaded<frmRaportti>(), nullptr);
    // No frame offscreen: the window is the space above the bar, 0.9 as
    // wide, in the middle of the screen.
    EXPECT_NEAR(paikka.top(), 0, pikseli);
    EXPECT_NEAR(paikka.height(), std::min(0.9 * korkeus, tila), pikseli);
    EXPECT_NEAR(paikka.width(), 0.9 * paikka.height(), pikseli);
    EXPECT_NEAR(paikka.left(), (leveys - paikka.width()) / 2, pikseli);
  }
}

}  // namespace
