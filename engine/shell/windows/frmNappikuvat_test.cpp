// The hidden helper window: loaded on first use and never shown, it takes
// over the sound timers and carries the login window's picture stores; and
// the program's operating-system timer that drives the word-hit game.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/shell/windows/mYleinen_ajastin.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class Nappikuvat : public testing::Test {
protected:
  void SetUp() override { Puhdista(); }
  void TearDown() override { Puhdista(); }
  static void Puhdista() {
    platform::formtesting::reset();
    mSounds::Nollaa();
    mYleinen::Nollaa_ajastin();
    mHarjoitukset::Nollaa();
  }
};

TEST_F(Nappikuvat, LadataanKäytettäessäEikäNäytetä) {
  EXPECT_EQ(platform::forms::Loaded<frmNappikuvat>(), nullptr);
  frmNappikuvat& ikkuna = platform::forms::Load<frmNappikuvat>();
  EXPECT_EQ(&platform::forms::Load<frmNappikuvat>(), &ikkuna);
  EXPECT_FALSE(ikkuna.Visible());
  EXPECT_FALSE(ikkuna.ShowInTaskbar());
  EXPECT_EQ(&ikkuna.MCISoitin(), &mSounds::MCISoitin());
  EXPECT_FALSE(ikkuna.Icon().isNull());
  for (const platform::Visual* c : {static_cast<const platform::Visual*>(&ikkuna.fonttilabel), 
                                    static_cast<const platform::Visual*>(&ikkuna.PictureTMP),
                                    static_cast<const platform::Visual*>(&ikkuna.picSysteemi),
                                    static_cast<const platform::Visual*>(&ikkuna.PicLogin_Tausta)})
    EXPECT_FALSE(c->Visible());
}

TEST_F(Nappikuvat, KirjautumisenKuvasarjatKolmenKokoisina) {
  frmNappikuvat& ikkuna = platform::forms::Load<frmNappikuvat>();
  for (const auto* sarja : {&ikkuna.PicLogin_OK, &ikkuna.PicLogin_Peruuta, &ikkuna.PicLogin_Uusi,
                            &ikkuna.PicLogin_Olemus, &ikkuna.PicLogin_Muuta, &ikkuna.PicLogin_Lopeta,
                            &ikkuna.PicLogin_TasoA, &ikkuna.PicLogin_TasoK, &ikkuna.PicLogin_TasoE,
                            &ikkuna.PicOlemus_TabValikkokuva, &ikkuna.PicOlemus_TabPainikepalkki,
                            &ikkuna.PicOlemus_TabHarjoitusteema}) {
    EXPECT_EQ(sarja->LBound(), 0);
    EXPECT_EQ(sarja->UBound(), 2);
    EXPECT_EQ((*sarja)(1).Width(), 975);
    EXPECT_EQ((*sarja)(1).Height(), 375);
  }
  EXPECT_EQ(ikkuna.PicLogin_Kehys.Width(), 5850);
}

// The ticks of the timers run the window's handlers while it is loaded,
// and the module's own after it has gone.
TEST_F(Nappikuvat, AjastimetOvatIkkunan) {
  frmNappikuvat& ikkuna = platform::forms::Load<frmNappikuvat>();
  EXPECT_EQ(&ikkuna.Lopetuskello, &mSounds::Lopetuskello());
  EXPECT_EQ(&ikkuna.TimerÄänitys, &mSounds::TimerÄänitys());
  EXPECT_EQ(&ikkuna.Timer_Äänisoitto, &mSounds::Timer_Äänisoitto());
  EXPECT_EQ(ikkuna.Lopetuskello.Interval(), 3000);
  EXPECT_EQ(ikkuna.TimerÄänitys.Interval(), 20000);
  int palautteita = 0;
  mSounds::Aseta_lopetuspalaute([&] { ++palautteita; });
  ikkuna.Lopetuskello.Aseta_Enabled(true);
  ASSERT_TRUE(ikkuna.Lopetuskello.Timer);
  ikkuna.Lopetuskello.Timer();
  EXPECT_EQ(palautteita, 1);
  EXPECT_FALSE(ikkuna.Lopetuskello.Enabled());
  platform::formtesting::reset();
  mSounds::Lopetuskello().Timer();
  EXPECT_EQ(palautteita, 2);
}

TEST_F(Nappikuvat, KäyttöjärjestelmänAjastinOsumapelille) {
  // No timer running: the stop fails and keeps the id.
  EXPECT_FALSE(mYleinen::Pysäytä_ajastin());
  EXPECT_EQ(mYleinen::Ajastimen_tunnus, 0);

  int siirtoja = 0;
  bool kesken = false;
  mYleinen::Aseta_osuman_ajastus({[&] { return kesken; }, [&] { ++siirtoja; }});
  mYleinen::Käynnistä_ajastin(40);
  const int tunnus = mYleinen::Ajastimen_tunnus;
  ASSERT_NE(tunnus, 0);
  EXPECT_TRUE(platform::timerRunning(tunnus));
  // Only the word-hit game moves, and not inside an earlier tick.
  platform::fireTimer(tunnus);
  EXPECT_EQ(siirtoja, 0);
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Osuma;
  platform::fireTimer(tunnus);
  EXPECT_EQ(siirtoja, 1);
  kesken = true;
  platform::fireTimer(tunnus);
  EXPECT_EQ(siirtoja, 1);

  EXPECT_TRUE(mYleinen::Pysäytä_ajastin());
  EXPECT_EQ(mYleinen::Ajastimen_tunnus, 0);
  EXPECT_FALSE(platform::timerRunning(tunnus));
}

}  // namespace
