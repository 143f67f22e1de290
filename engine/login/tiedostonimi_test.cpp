// Random file names for the pupil's files.
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class TiedostonimiTest : public ::testing::Test {
protected:
  void SetUp() override { mAsetukset::Kansiot.Users = users.programPath(); }
  void TearDown() override { mAsetukset::Kansiot.Users.clear(); }
  testsupport::TempFolder users;
};

TEST_F(TiedostonimiTest, NimenMuoto) {
  struct Tapaus {
    std::int16_t kirjaimet, tarkenne;
    const char* kuvio;
  };
  const Tapaus tapaukset[] = {
      {25, 3, "^[A-Z]{25}\\.[A-Z]{3}$"},
      {8, 3, "^[A-Z]{8}\\.[A-Z]{3}$"},
      {8, 0, "^[A-Z]{8}\\.USR$"},
      {8, -2, "^[A-Z]{8}\\.USR$"},
      {0, 3, "^\\.[A-Z]{3}$"},
  };
  platform::vb::Randomize(7);
  for (const Tapaus& t : tapaukset) {
    for (int i = 0; i < 50; ++i) {
      const QString nimi = mKirjautuminen::Arvo_tiedostonimi(t.kirjaimet, t.tarkenne, 10);
      EXPECT_TRUE(QRegularExpression(QString::fromUtf8(t.kuvio)).match(nimi).hasMatch()) << qPrintable(nimi);
    }
  }
}

// k = Rnd * 26 rounded half to even, 0 taken as 1: the letters follow the
// generator exactly, so a seeded run is reproducible.
TEST_F(TiedostonimiTest, KirjaimetSeuraavatGeneraattoria) {
  const QString aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (std::uint32_t siemen : {1u, 42u, 2024u}) {
    platform::vb::Randomize(siemen);
    QString odotettu;
    for (int i = 0; i < 11; ++i) {
      int k = platform::vb::CInt(platform::vb::Rnd() * 26.0);
      k = std::clamp(k, 1, 26);
      odotettu += aakkoset.at(k - 1);
      if (i == 7) odotettu += QLatin1Char('.');
    }
    platform::vb::Randomize(siemen);
    EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(8, 3, 0), odotettu) << siemen;
  }
}

TEST_F(TiedostonimiTest, VarattuNimiArvotaanUudelleen) {
  platform::vb::Randomize(99);
  const QString ensimmäinen = mKirjautuminen::Arvo_tiedostonimi(8, 3, 0);
  users.write(ensimmäinen, "varattu");
  platform::vb::Randomize(99);
  const QString toinen = mKirjautuminen::Arvo_tiedostonimi(8, 3, 0);
  EXPECT_NE(toinen, ensimmäinen);
  EXPECT_FALSE(users.exists(toinen));
  EXPECT_EQ(users.read(ensimmäinen), QByteArray("varattu"));
}

// With no letters before the dot and one after it there are only 26 names,
// so a full folder shows how many candidates were drawn.
TEST_F(TiedostonimiTest, YritystenRaja) {
  const QString aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (QChar c : aakkoset)
    if (c != QLatin1Char('Q')) users.write(QStringLiteral(".") + c, "x");
  // Unlimited tries find the one free name.
  platform::vb::Randomize(5);
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(0, 1, 0), QStringLiteral(".Q"));

  users.write(QStringLiteral(".Q"), "x");
  for (std::int16_t yritykset : {1, 2, 5}) {
    platform::vb::Randomize(5);
    EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(0, 1, yritykset), QString());
    // Exactly yritykset + 1 draws were used.
    const float seuraava = platform::vb::Rnd();
    platform::vb::Randomize(5);
    for (int i = 0; i <= yritykset; ++i) platform::vb::Rnd();
    EXPECT_EQ(platform::vb::Rnd(), seuraava) << yritykset;
  }
  // The fixed extension: one candidate only.
  users.write(QStringLiteral(".USR"), "x");
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(0, 0, 3), QString());
}

TEST_F(TiedostonimiTest, OlemassaolonTestiKatsooVainKäyttäjäkansiota) {
  platform::vb::Randomize(11);
  const QString nimi = mKirjautuminen::Arvo_tiedostonimi(8, 3, 0);
  users.write(QStringLiteral("Ruotsi3/") + nimi, "x");
  platform::vb::Randomize(11);
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(8, 3, 0), nimi);
}

}  // namespace
