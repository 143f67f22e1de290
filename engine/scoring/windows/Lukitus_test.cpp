// The lock of the exercise window under an auxiliary window.
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

using namespace Qt::StringLiterals;

namespace {

class frmYhdistely : public palkkitesti::frmTestipalkki {
public:
  frmYhdistely() : frmTestipalkki(u"frmYhdistely"_s), Sanat(*this), OK(*this), Pois(*this), Nimetön(*this) {
    for (int i = 0; i < 3; ++i) Sanat.Add(i).setName(u"Sanat"_s);
    OK.setName(u"OK"_s);
    Pois.setName(u"Pois"_s);
    Pois.setEnabled(false);
    Sanat(1).setEnabled(false);
  }
  platform::ControlArray<platform::Label> Sanat;
  platform::CommandButton OK, Pois, Nimetön;
};

class Lukitus : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    mYleisetTolp::Kontrollien_tilat.clear();
    mVxPalkkiKutsut::Harjoitus_käynnissä = true;
    mHarjoitukset::Nykyinen_tyyppi = 5;
  }
  void TearDown() override {
    mSounds::Lopetuskello().Aseta_Enabled(false);
    mYleisetTolp::Kontrollien_tilat.clear();
    Palkkitesti::TearDown();
  }
};

TEST_F(Lukitus, lukitsee_ja_palauttaa_tilat) {
  auto& ikkuna = Ikkuna<frmYhdistely>();
  mSounds::Lopetuskello().Aseta_Enabled(true);
  mYleisetTolp::Lukitse_harjoitusformi();
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
  EXPECT_TRUE(ikkuna.Enabled());
  for (platform::Control* ohjain : ikkuna.Controls()) EXPECT_FALSE(ohjain->Enabled()) << ohjain->Name().toStdString();
  // Each array member by its own index.
  ASSERT_GE(mYleisetTolp::Kontrollien_tilat.size(), 6u);
  EXPECT_TRUE(std::any_of(mYleisetTolp::Kontrollien_tilat.begin(), mYleisetTolp::Kontrollien_tilat.end(),
                          [](const KontrollitilaTietue& t) {
                            return t.Kontrolli == u"Sanat"_s && t.Indeksi == 1 && !t.Käytössä &&
                                   t.Lomake == u"frmYhdistely"_s;
                          }));

  mYleisetTolp::Vapauta_harjoitusformi(5);
  EXPECT_TRUE(ikkuna.Sanat(0).Enabled());
  EXPECT_FALSE(ikkuna.Sanat(1).Enabled());
  EXPECT_TRUE(ikkuna.Sanat(2).Enabled());
  EXPECT_TRUE(ikkuna.OK.Enabled());
  EXPECT_FALSE(ikkuna.Pois.Enabled());
  EXPECT_TRUE(ikkuna.Nimetön.Enabled());
  // Unlocking does not start the end timer again.
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
}

TEST_F(Lukitus, tilat_minus_yksi_ja_nolla) {
  auto& ikkuna = Ikkuna<frmYhdistely>();
  mYleisetTolp::Lukitse_harjoitusformi();
  mYleisetTolp::Vapauta_harjoitusformi(-1);
  EXPECT_TRUE(ikkuna.Pois.Enabled());
  EXPECT_TRUE(ikkuna.Sanat(1).Enabled());
  mYleisetTolp::Vapauta_harjoitusformi(0);
  EXPECT_FALSE(ikkuna.OK.Enabled());
  mYleisetTolp::Vapauta_harjoitusformi(3);  // any other mode: nothing
  EXPECT_FALSE(ikkuna.OK.Enabled());
}

TEST_F(Lukitus, ilman_harjoitusikkunaa_ei_mitään) {
  mYleisetTolp::Lukitse_harjoitusformi();
  EXPECT_TRUE(mYleisetTolp::Kontrollien_tilat.empty());
  EXPECT_NO_THROW(mYleisetTolp::Vapauta_harjoitusformi(5));
}

}  // namespace

namespace {

// A second auxiliary window over a locked exercise (a help page opened from
// the feedback, a help shown while another one holds the window): the first
// lock's states come back when the last of them closes, in either order.
TEST_F(Lukitus, lukitus_lukituksen_päällä_palauttaa_ensimmäisen_tilat) {
  auto& ikkuna = Ikkuna<frmYhdistely>();
  mYleisetTolp::Lukitse_harjoitusformi();
  mYleisetTolp::Lukitse_harjoitusformi();
  mYleisetTolp::Vapauta_harjoitusformi(5);
  EXPECT_FALSE(ikkuna.OK.Enabled()) << "the outer window still holds the exercise";
  mYleisetTolp::Vapauta_harjoitusformi(5);
  EXPECT_TRUE(ikkuna.OK.Enabled());
  EXPECT_TRUE(ikkuna.Sanat(0).Enabled());
  EXPECT_FALSE(ikkuna.Sanat(1).Enabled());
  EXPECT_FALSE(ikkuna.Pois.Enabled());
  // The next lock records afresh.
  ikkuna.Pois.setEnabled(true);
  mYleisetTolp::Lukitse_harjoitusformi();
  mYleisetTolp::Vapauta_harjoitusformi(5);
  EXPECT_TRUE(ikkuna.Pois.Enabled());
  EXPECT_TRUE(ikkuna.OK.Enabled());
}

}  // namespace
