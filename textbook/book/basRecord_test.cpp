/*
 * Replaces the recording device and the panel hooks with fakes that write down what happens, then
 * compares those logs after starts and stops, both good and refused. Testinauhuri sits behind
 * mSounds and its answers are set through fields; the fixture's hooks fill tapahtumat and
 * ohjaimet. Message boxes are announced with boxes().expect before the call that raises them.
 */
#include "textbook/book/basRecord.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace {

using testsupport::boxes;

// A recorder that logs its calls and answers as told.
class Testinauhuri : public mSounds::Äänitin {
public:
  std::int32_t Avaa(std::int32_t& laite) override {
    loki << QStringLiteral("avaa");
    // A refused open returns before a number is given, so the caller's device number stays as it
    // was.
    if (avaus != 0) return avaus;
    laite = ++seuraava;
    return 0;
  }
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t bitit, std::int32_t taajuus) override {
    loki << QStringLiteral("formaatti %1 %2").arg(bitit).arg(taajuus);
    return 0;
  }
  std::int32_t Äänitä(std::int32_t laite) override {
    loki << QStringLiteral("äänitä %1").arg(laite);
    return äänitys;
  }
  std::int32_t Pysäytä(std::int32_t laite) override {
    loki << QStringLiteral("pysäytä %1").arg(laite);
    return pysäytys;
  }
  std::int32_t Soita(std::int32_t) override { return 0; }
  std::int32_t Sulje(std::int32_t laite) override {
    loki << QStringLiteral("sulje %1").arg(laite);
    return 0;
  }
  QStringList loki;
  std::int32_t avaus = 0, äänitys = 0, pysäytys = 0;
  // Numbers run 1, 2, 3, so the log tells which device a call was for.
  int seuraava = 0;
};

class Nauhoitus : public ::testing::Test {
protected:
  void SetUp() override {
    mSounds::Nollaa();
    // mSounds gets a pointer to a member of this fixture, so TearDown must take it away before the
    // fixture is destroyed.
    mSounds::Aseta_äänipalvelut({.Nauhuri = &nauhuri});
    basRecord::Nauhoituslaite = 0;
    // The hooks capture this and live in a global, so they too must be cleared in TearDown.
    basRecord::Paneeli.Ajastin = [this](bool p) {
      tapahtumat << (p ? QStringLiteral("ajastin päälle") : QStringLiteral("ajastin pois"));
    };
    basRecord::Paneeli.Nauhoitus_päättyi = [this] { tapahtumat << QStringLiteral("päättyi"); };
    basRecord::Paneeli.Salli_ohjaimet = [this](bool s) { ohjaimet = s; };
    basRecord::Paneeli.Napit_valmiiksi = [this] { tapahtumat << QStringLiteral("napit"); };
  }
  void TearDown() override {
    // The stand-ins go with the test.
    basRecord::Paneeli.Ajastin = nullptr;
    basRecord::Paneeli.Nauhoitus_päättyi = nullptr;
    basRecord::Paneeli.Salli_ohjaimet = nullptr;
    basRecord::Paneeli.Napit_valmiiksi = nullptr;
    basRecord::Nauhoituslaite = 0;
    mSounds::Aseta_äänipalvelut({});
    mSounds::Nollaa();
  }
  Testinauhuri nauhuri;
  QStringList tapahtumat;
  // Starts as true, so a failed start that never disables the controls is seen to leave them on.
  bool ohjaimet = true;
};

TEST_F(Nauhoitus, ASecondRecordingClosesTheFirstDevice) {
  basRecord::Aloita_nauhoitus();
  EXPECT_FALSE(ohjaimet);
  basRecord::Lopeta_nauhoitus();
  EXPECT_TRUE(ohjaimet);
  basRecord::Aloita_nauhoitus();
  // Device 1 is closed only by the second start; the stop before it leaves it open. The first
  // start closes nothing, as the number was 0.
  EXPECT_EQ(nauhuri.loki, (QStringList{QStringLiteral("avaa"), QStringLiteral("formaatti 16 44100"),
                                       QStringLiteral("äänitä 1"), QStringLiteral("pysäytä 1"), QStringLiteral("sulje 1"),
                                       QStringLiteral("avaa"), QStringLiteral("formaatti 16 44100"),
                                       QStringLiteral("äänitä 2")}));
  EXPECT_EQ(basRecord::Nauhoituslaite, 2);
}

TEST_F(Nauhoitus, AFailedOpenIsReportedAndLeavesTheButtonsReady) {
  nauhuri.avaus = 263;
  boxes().expect(platform::msgbox::Ok, QStringLiteral("MCI-ajurin avaaminen ei onnistunut."));
  basRecord::Aloita_nauhoitus();
  EXPECT_TRUE(boxes().allAnswered());
  // The timer is switched on before the device is opened, so a failed open has to switch it off
  // again.
  EXPECT_EQ(tapahtumat, (QStringList{QStringLiteral("ajastin päälle"), QStringLiteral("ajastin pois"),
                                     QStringLiteral("päättyi"), QStringLiteral("napit")}));
  EXPECT_TRUE(ohjaimet);
}

TEST_F(Nauhoitus, ARefusedStartAndStopAreReported) {
  nauhuri.äänitys = 257;
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Äänityksen aloittaminen ei onnistunut."));
  basRecord::Aloita_nauhoitus();
  EXPECT_EQ(basRecord::Nauhoituslaite, 1);  // kept for the next start to close
  nauhuri.äänitys = 0;
  nauhuri.pysäytys = 257;
  basRecord::Aloita_nauhoitus();
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Äänityksen lopettaminen ei onnistunut."));
  basRecord::Lopeta_nauhoitus();
  EXPECT_TRUE(ohjaimet);
  basRecord::Sulje_nauhoitus();  // its answer is not looked at
  EXPECT_TRUE(boxes().allAnswered());
}

}  // namespace
