// The end of a pupil's session: what she chose, recorded or declined in the
// program is not the next pupil's.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A recorder that keeps one recording until it is closed.
class Nauhuri : public mSounds::Äänitin {
public:
  std::int32_t Avaa(std::int32_t& laite) override {
    laite = auki = 7;
    äänitys = false;
    return 0;
  }
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
  std::int32_t Äänitä(std::int32_t laite) override {
    äänitys = laite != 0 && laite == auki;
    return 0;
  }
  std::int32_t Pysäytä(std::int32_t) override { return 0; }
  std::int32_t Soita(std::int32_t laite) override {
    if (laite == 0 || laite != auki || !äänitys) return 257;
    ++kuultu;
    return 0;
  }
  std::int32_t Sulje(std::int32_t laite) override {
    if (laite == auki) auki = 0;
    return 0;
  }
  std::int32_t auki = 0;
  bool äänitys = false;
  int kuultu = 0;  // recordings played back
};

class Istunnon_loppu : public testing::Test {
protected:
  void SetUp() override { Nollaa(); }
  void TearDown() override { Nollaa(); }
  static void Nollaa() {
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mAsetukset::Nollaa();
    mSendMessage::Nollaa();
    mSounds::Nollaa();
  }
};

// Each case: what the pupil leaves at her log-out, and whether the next
// pupil meets the program as the first pupil of the start did.
TEST_F(Istunnon_loppu, seuraava_oppilas_ei_peri_edellisen_valintoja) {
  Nauhuri nauhuri;
  mSounds::Aseta_äänipalvelut({nullptr, nullptr, nullptr, &nauhuri, nullptr});
  bool ylempi = true;
  struct Tapaus {
    const char* mikä;
    std::function<void()> jättää;
    std::function<bool()> kuin_alussa;
  };
  const Tapaus tapaukset[] = {
      {"test mode", [] { mAsetukset::Tuotevakiot.Testitila = -1; },
       [] { return mAsetukset::Tuotevakiot.Testitila == 0; }},
      {"the not-installed notice declined", [] { mSendMessage::Ei_asennusilmoitusta = true; },
       [] { return !mSendMessage::Ei_asennusilmoitusta; }},
      {"her voice recorded",
       [&] {
         ASSERT_EQ(mSounds::Tarkista_äänitys(), 0);
         mSounds::Pysäytä_äänitys();
         mSounds::Kuuntele_äänitys();
         ASSERT_EQ(nauhuri.kuultu, 1);
       },
       [&] {
         // The play button before she records: nothing, as at the start.
         mSounds::Kuuntele_äänitys();
         return nauhuri.kuultu == 1 && nauhuri.auki == 0 && mSounds::Äänityslaite == 0;
       }},
      {"a module above the login", [&] { mKirjautuminen::Istunnon_päätökset.push_back([&] { ylempi = false; }); },
       [&] { return !ylempi; }},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    t.jättää();
    mKirjautuminen::Päätä_istunto();
    EXPECT_TRUE(t.kuin_alussa());
  }
  mSounds::Aseta_äänipalvelut({});
}

}  // namespace
