// The rule presentation opened as the gap-fill window opens it: the desktop
// lists it by the exercise's title; and, heard on a real sound server, the
// soundtrack played to its end and started again stops at the close button,
// at the desktop's close and at the play button, the capture falls silent
// at once, and while it plays the slider, the subtitles and the voice are
// at one place (skipped where no user sound server can run).
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/help/Kytkentä.h"
#include "engine/help/rule/Sääntöajastus.h"
#include "engine/help/rule/Sääntötesti.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/sound/deviceoutput.h"
#include "platform/sound/mp3timeline.h"
#include "platform/sound/outputchoice.h"
#include "platform/sound/servertesting.h"
#include "platform/sound/sounddevices.h"

#include <QTimer>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using soundtest::framesToMs;
using soundtest::waitFor;

class Sääntökytkentä : public sääntötesti::Sääntömedia {
protected:
  void SetUp() override {
    Sääntömedia::SetUp();
    mApu::Kytke_palvelut();
  }
  void TearDown() override {
    Sääntömedia::TearDown();
    Aukon_palvelut::Nollaa();
    mApu::Nollaa();
    mVxPalkkiKoodi::Otsikkoteksti.clear();
  }
  // The window as the gap-fill window's rule button opens it; `tee` runs
  // while it is shown, and the window is hidden afterwards if `tee` left it
  // open. False when it did not open.
  static bool Näytä(const std::function<void(frmSääntö&)>& tee) {
    bool näytetty = false;
    QTimer::singleShot(0, [&] {
      frmSääntö* w = nullptr;
      waitFor(3000, [&] { return (w = platform::forms::Loaded<frmSääntö>()) && w->isModalRunning(); });
      if (w && w->isModalRunning()) {
        näytetty = true;
        tee(*w);
      }
      if (w && w->Visible()) w->Hide();
    });
    Aukon_palvelut::Näytä_sääntö();
    return näytetty;
  }
  static void Paina(platform::Label& l) {
    l.MouseDown(1, 0, 1, 1);
    l.MouseUp(1, 0, 1, 1);
  }
};

TEST_F(Sääntökytkentä, työpöytä_listaa_ikkunan_harjoituksen_nimellä) {
  mVxPalkkiKoodi::Otsikkoteksti = u" 14. Sääntö: käänteinen sanajärjestys "_s;
  QString otsikko;
  ASSERT_TRUE(Näytä([&](frmSääntö& w) { otsikko = w.widget()->windowTitle(); }));
  EXPECT_EQ(otsikko, u"14. Sääntö: käänteinen sanajärjestys"_s);
  // Without an exercise title, the program's.
  mVxPalkkiKoodi::Otsikkoteksti.clear();
  ASSERT_TRUE(Näytä([&](frmSääntö& w) { otsikko = w.widget()->windowTitle(); }));
  EXPECT_EQ(otsikko, mAsetukset::Tuotevakiot.Ikkunaotsikko.simplified());
}

// The suite's name keeps it out of the sanitizer run and the shards: it
// runs alone (engine/help/CMakeLists.txt).
class HeardOutput : public Sääntökytkentä {
protected:
  void SetUp() override {
    Sääntökytkentä::SetUp();
    if (!soundtest::PrivateServer::installed())
      GTEST_SKIP() << "no pulseaudio and parec here (scripts/setup.sh installs them)";
    if (!server.start()) GTEST_SKIP() << "a user sound server cannot start on this machine";
    ASSERT_GT(platform::sound::waveOutDeviceCount(), 0);
    platform::sound::setDefaultOutput(&laite);
    Sääntösoittimet::Uusi_ääniraita = Sääntösoittimet::Ääniraita;
  }
  void TearDown() override {
    Sääntökytkentä::TearDown();
    platform::sound::setDefaultOutput(nullptr);
  }
  // Where the sample clip's voice ends, in ms.
  static qint64 Äänen_loppu(int näyte) {
    const auto aikajana = platform::sound::Mp3Timeline::fromBytes(äänitesti::Näyteleike(näyte));
    const auto pcm = aikajana ? aikajana->decodeMs(0, aikajana->durationMs()) : std::nullopt;
    if (!pcm) return 0;
    const int kanavia = std::max(1, pcm->format.channels);
    qint64 viimeinen = 0;
    for (std::size_t i = 0; i < pcm->samples.size(); ++i)
      if (std::abs(pcm->samples[i]) > 300) viimeinen = qint64(i) / kanavia;
    return viimeinen * 1000 / pcm->format.sampleRate;
  }

  soundtest::PrivateServer server;
  platform::sound::DeviceOutput laite;
};

TEST_F(HeardOutput, sääntöesityksen_toinen_soitto_vaikenee_heti) {
  // The soundtrack: one spoken word, clip 903 the whole file. Stopped this
  // early, the word would still be heard well past 0.2 s.
  constexpr int soitettava = 2, pysäytys = 200;
  Kirjoita_raita(0, 0, {soitettava});
  const auto paikat = Leikkeiden_paikat();
  const std::int32_t alku = paikat.ensimmäisen_alku, loppu = paikat.loppu;
  Kirjoita_raita(alku, loppu, {soitettava});
  ASSERT_GT(Äänen_loppu(soitettava), pysäytys + 300);
  soundtest::Capture kaappaus;
  soundtest::PrivateServer::settle();

  enum Pää { Sulje, Alt_F4, Nappi };
  for (const auto& [pää, nimi] : {std::pair{Sulje, "close button"}, std::pair{Alt_F4, "desktop close"},
                                  std::pair{Nappi, "play button"}}) {
    SCOPED_TRACE(nimi);
    qint64 toinen_alkoi = -1, pysäytetty = -1;
    const bool näytetty = Näytä([&, pää = pää](frmSääntö& w) {
      // Played whole to the end of the clip.
      Paina(w.Lbl_Play);
      waitFor(loppu - alku + 1000, [&] { return w.Lbl_Play.Tag().isEmpty(); });
      EXPECT_EQ(w.Lbl_Play.Tag(), QString()) << "the clip did not end";
      EXPECT_EQ(w.MCISoitin->Sijainti(), alku) << "the next start is at the clip's start";

      // Played again, then stopped.
      toinen_alkoi = kaappaus.now();
      Paina(w.Lbl_Play);
      waitFor(pysäytys);
      EXPECT_EQ(w.Lbl_Play.Tag(), u"1"_s);
      EXPECT_EQ(w.MCISoitin->Tila(), u"playing"_s);
      // The slider stands where the voice is (the player tells its place
      // every 100 ms), and the subtitles are those of the slider's time.
      const double nupin_aika = (w.Pic_palkki.Left() - w.Lbl_ScrollPohja.Left()) / w.Liukunopeus;
      EXPECT_NEAR(nupin_aika * 1000, w.MCISoitin->Sijainti() - alku, 150);
      const auto rivit = Sääntöajastus::Rivit(basSääntö::Esitys(1), std::round(nupin_aika * 100) / 100);
      EXPECT_EQ(w.Lbl_Vieras.Caption(), rivit.Vieras);
      EXPECT_EQ(w.Lbl_Suomennos.Caption(), rivit.Suomennos);
      pysäytetty = kaappaus.now();
      switch (pää) {
        case Sulje: Paina(w.Lbl_Sulje); break;
        case Alt_F4: w.widget()->close(); break;
        case Nappi:
          Paina(w.Lbl_Play);
          EXPECT_EQ(w.Lbl_Play.Tag(), QString());
          EXPECT_TRUE(w.Visible());
          Paina(w.Lbl_Sulje);
          break;
      }
      EXPECT_FALSE(w.Visible());
    });
    ASSERT_TRUE(näytetty) << "the window did not open";
    waitFor(450);
    kaappaus.now();
    const auto [ensimmäinen, viimeinen] = kaappaus.loud(toinen_alkoi);
    ASSERT_GE(ensimmäinen, 0) << "the second play was not heard";
    EXPECT_LT(framesToMs(ensimmäinen - toinen_alkoi), 200) << "heard after its start";
    EXPECT_LT(framesToMs(viimeinen - pysäytetty), 200) << "heard after the stop";
  }
}

}  // namespace
