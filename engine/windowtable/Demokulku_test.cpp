// Pelvio3 on its demo data with its real exercise windows: from the login
// to the main menu, into an exercise, its clips played from the demo's clip
// files, and back to the menu.
#include "engine/windowtable/Harjoitusikkunat.h"

#include "engine/dictation/window/frmSanelu.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"

#include "platform/sound/recordingoutput.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class Ei_mikrofonia : public platform::sound::AudioInputs {
public:
  std::unique_ptr<platform::sound::AudioInput> openDefault() override { return nullptr; }
};

class Demokulku : public Valikkokulkutesti {
protected:
  void SetUp() override {
    Valikkokulkutesti::SetUp();
    mHarjoitusikkunat::Rekisteröi();
    mSounds::Aseta_äänipalvelut(äänet.Palvelut(&kello));
  }
  void TearDown() override {
    platform::forms::unloadAll();
    mSounds::Aseta_äänipalvelut({});
    Valikkokulkutesti::TearDown();
  }

  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{nielu, mikrofonit};
};

TEST_F(Demokulku, lausesanelu_soittaa_lauseensa_ja_palaa_valikkoon) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const QString polku = mValikkoMain::Valikkopolku(7);
  ASSERT_FALSE(polku.isEmpty()) << "the demo menu lists the sentence dictation";
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));

  bool ikkuna_näkyi = false;
  std::vector<platform::sound::PlaybackEvent> soitetut;
  // The window is modal: it is driven from inside its own event loop.
  QTimer::singleShot(0, [&] {
    frmSanelu* sanelu = platform::forms::Loaded<frmSanelu>();
    if (!sanelu) return;
    ikkuna_näkyi = sanelu->Visible();
    sanelu->TimerFocus.fire();
    nielu.clear();
    sanelu->ppKuuntelu();
    kello.advance(5000);
    soitetut = nielu.started();
    sanelu->ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);

  EXPECT_TRUE(ikkuna_näkyi);
  ASSERT_FALSE(soitetut.empty());
  const auto& leike = soitetut.front();
  EXPECT_TRUE(leike.source.contains(u"Aanet"_s, Qt::CaseInsensitive)) << leike.source.toStdString();
  EXPECT_LT(leike.fromMs, leike.toMs);
  // The menu is back with its own toolbar.
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmSanelu>(), nullptr);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

}  // namespace
