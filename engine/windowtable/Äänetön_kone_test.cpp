// Pelvio3 on a machine with no sound output: every dictation opened tells
// the pupil that nothing will sound and where the answer can be seen.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/compare/matching/window/Äänetön_kone.h"

#include "platform/sound/sounddevices.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;

namespace {

class Äänetön_kone : public Demokulku {
protected:
  void SetUp() override {
    Demokulku::SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  }
  void TearDown() override {
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Demokulku::TearDown();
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

}  // namespace
