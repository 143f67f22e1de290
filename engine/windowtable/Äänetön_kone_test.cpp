// Pelvio3 on a machine with no sound output: every dictation opened tells
// the pupil that nothing will sound and where the answer can be seen, and
// that help page costs nothing there.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/compare/matching/window/Äänetön_kone.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mPisteytys.h"

#include "platform/sound/sounddevices.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;

namespace {

class Sanelun_apu : public Demokulku {
protected:
  // The score slots' remaining shares before and after the pupil opens the
  // help page of the first field of the dictation of menu number n once.
  static std::pair<std::vector<float>, std::vector<float>> Apusivu_osuuksina(frmPäävalikko& valikko, int n);
};

std::pair<std::vector<float>, std::vector<float>> Sanelun_apu::Apusivu_osuuksina(frmPäävalikko& valikko, int n) {
  std::pair<std::vector<float>, std::vector<float>> osuudet;
  const auto jäljellä = [] {
    std::vector<float> v;
    for (const PistePaikkaTietue& p : mPisteytys::Pistepaikat) v.push_back(p.Jäljellä);
    return v;
  };
  EXPECT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(n)));
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* sanelu = dynamic_cast<frmSanelu*>(&lomake);
    if (!sanelu) return;
    sanelu->TimerFocus.fire();
    osuudet.first = jäljellä();
    testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                               [](platform::Form& apu) { platform::forms::Unload(apu); });
    sanelu->ppApunäyttö();
    platform::forms::collectUnloaded();
    osuudet.second = jäljellä();
    sanelu->ppPalaa();
  });
  int enter = 13;
  valikko.Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  return osuudet;
}

class Äänetön_kone : public Sanelun_apu {
protected:
  void SetUp() override {
    Sanelun_apu::SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  }
  void TearDown() override {
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Sanelun_apu::TearDown();
  }
  // Opens the exercise of menu number n and leaves it at once.
  static void Avaa_ja_palaa(frmPäävalikko& valikko, int n) {
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(n)));
    Kun_ikkuna_on_auki([](platform::Form& lomake) {
      if (auto* sanelu = dynamic_cast<frmSanelu*>(&lomake)) {
        sanelu->TimerFocus.fire();
        sanelu->ppPalaa();
      }
    });
    int enter = 13;
    valikko.Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
  }
  static int Ilmoituksia() {
    int n = 0;
    for (const testsupport::ShownBox& b : testsupport::boxes().shown())
      if (b.request.prompt == ::Äänetön_kone::Ilmoitus) ++n;
    return n;
  }
};

TEST_F(Äänetön_kone, jokainen_sanelu_kertoo_ettei_ääniä_kuulu) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_palaa(*valikko, 7);
  EXPECT_EQ(Ilmoituksia(), 1);
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_palaa(*valikko, 15);
  EXPECT_EQ(Ilmoituksia(), 2);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// The sentence dictation (7) and the word dictation (15) are only heard:
// without sound their help page is the way to the answer, and free.
TEST_F(Äänetön_kone, sanelun_apusivu_ei_maksa) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  for (int n : {7, 15}) {
    testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
    const auto [ennen, jälkeen] = Apusivu_osuuksina(*valikko, n);
    ASSERT_FALSE(ennen.empty()) << n;
    EXPECT_EQ(ennen, jälkeen) << n;
  }
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// Where the sound is heard the help page costs its share (the fixture's
// machine has a sound output).
TEST_F(Sanelun_apu, sanelun_apusivu_maksaa_kun_ääni_kuuluu) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  for (int n : {7, 15}) {
    const auto [ennen, jälkeen] = Apusivu_osuuksina(*valikko, n);
    ASSERT_FALSE(ennen.empty()) << n;
    EXPECT_NE(ennen, jälkeen) << n;
  }
}

}  // namespace
