// On a machine with no sound output the pupil is told once, before the
// first exercise that is heard, that nothing will sound and where the
// answer can be seen; the listening button stays grey in the exercise.
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"

#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;

namespace {

class Lindron_äänetön_kone : public Lindron_demokulku {
protected:
  void SetUp() override {
    Lindron_demokulku::SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  }
  // Opens exercise `harjoitus` of the section on the board and closes it at
  // once; the listening button's state inside it.
  static std::int16_t Avaa_ja_sulje(Lindro::frmPäävalikko& valikko, int harjoitus) {
    std::int16_t kuuntelu = 0;
    Kun_ikkuna_on_auki([&kuuntelu](platform::Form& lomake) {
      kuuntelu = mVxPalkkiKoodi::Painiketaulu.Painikkeet[6].Tila;
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko.Nappi(harjoitus));
    platform::forms::collectUnloaded();
    return kuuntelu;
  }
  static int Ilmoituksia() {
    int n = 0;
    for (const testsupport::ShownBox& b : testsupport::boxes().shown())
      if (b.request.prompt == Lindro::Harjoitusikkunat::Äänettömän_koneen_ilmoitus) {
        // The desktop lists the box by its own title, not the program's name.
        EXPECT_EQ(b.request.title, QStringLiteral("Ilmoitus"));
        ++n;
      }
    return n;
  }
};

TEST_F(Lindron_äänetön_kone, kuuntelutehtävä_kertoo_kerran_ettei_ääniä_kuulu) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  // A gap-fill is read: nothing to tell.
  Avaa_ja_sulje(*valikko, 2);
  EXPECT_EQ(Ilmoituksia(), 0);
  // "Etsi kuva": told before the window, which shows with its listening
  // button grey.
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  EXPECT_EQ(Avaa_ja_sulje(*valikko, 15), Painiketila::Pois);
  EXPECT_EQ(Ilmoituksia(), 1);
  // The next listening tasks of the run say nothing more.
  Avaa_ja_sulje(*valikko, 1);
  Avaa_ja_sulje(*valikko, 19);
  EXPECT_EQ(Ilmoituksia(), 1);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

TEST_F(Lindron_äänetön_kone, kumman_kuulet_kertoo_sen_ensimmäisenä) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  valikko->ppPalaa();
  Vapauta(valikko->Nappi(6));
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_sulje(*valikko, 5);
  EXPECT_EQ(Ilmoituksia(), 1);
}

// With a sound output nothing is told (the fixture's machine has one).
TEST_F(Lindron_demokulku, kuuntelutehtävä_ei_kerro_mitään_kun_ääni_kuuluu) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  Kun_ikkuna_on_auki([](platform::Form& lomake) { platform::forms::Unload(lomake); });
  Vapauta(valikko->Nappi(15));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

}  // namespace
