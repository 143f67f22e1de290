// Pelvio3 on its demo data with its real exercise windows, from the
// program's own wiring: from the login to the main menu, into an exercise,
// its clips played from the demo's clip files, and back to the menu.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/dictation/mSanelu.h"
#include "engine/dictation/window/frmSanelu.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"

#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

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
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* sanelu = dynamic_cast<frmSanelu*>(&lomake);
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

// Every exercise of the demo menu opens in the window of its type, with its
// pictures and texts found (an unexpected message box fails the test), and
// its back button brings the menu back. Matching, dictation and the
// crossword got the exercise's number from the launcher.
struct Demoharjoitus {
  std::int16_t numero;
  const char* ikkuna;
};

class Demoharjoitukset : public Demokulku, public testing::WithParamInterface<Demoharjoitus> {};

TEST_P(Demoharjoitukset, avautuu_ikkunaansa_ja_palaa_valikkoon) {
  const Demoharjoitus h = GetParam();
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(h.numero)));

  QString avautui;
  std::int16_t harjoitus = -1, ikkunan_numero = -1;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    harjoitus = mHarjoitukset::Nykyinen_harjoitus;
    if (avautui == u"frmYhdistely"_s) ikkunan_numero = mYhdistely::Harjoitusnumero;
    if (avautui == u"frmSanelu"_s) ikkunan_numero = mSanelu::Harjoitusnumero;
    if (avautui == u"frmIsoristikko"_s) ikkunan_numero = mIsoristikko::Ristikon_harjoitus;
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromLatin1(h.ikkuna));
  EXPECT_EQ(sääntö_näkyi, h.numero == 14) << "only the rule exercise presents its rule first";
  if (ikkunan_numero != -1) {
    EXPECT_GT(harjoitus, 0);
    EXPECT_EQ(ikkunan_numero, harjoitus);
  }
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Demoharjoitukset,
                         testing::Values(Demoharjoitus{1, "FrmAukko"}, Demoharjoitus{2, "FrmAukko"},
                                         Demoharjoitus{3, "FrmAukko"}, Demoharjoitus{4, "FrmAukko"},
                                         Demoharjoitus{5, "frmYhdistely"}, Demoharjoitus{6, "frmSijoittelu"},
                                         Demoharjoitus{7, "frmSanelu"}, Demoharjoitus{8, "frmOsuma"},
                                         Demoharjoitus{9, "frmIsoristikko"}, Demoharjoitus{14, "FrmAukko"},
                                         Demoharjoitus{15, "frmSanelu"}),
                         [](const testing::TestParamInfo<Demoharjoitus>& i) { return "harjoitus_" + std::to_string(i.param.numero); });

}  // namespace
