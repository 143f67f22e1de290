// Sound devices at start-up and voice recording.
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mSounds_testiympäristö.h"

#include "platform/runtime/messagebox.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

namespace mci = platform::sound::mci;

using äänitesti::Ei_mikrofonia;

// A recorder that accepts the formats it is told and logs every call.
class Koenauhuri : public mSounds::Äänitin {
public:
  // Handles count up from 1, so the log shows which opening a later call belongs to.
  std::int32_t Avaa(std::int32_t& laite) override {
    loki << QStringLiteral("avaa");
    laite = ++viimeisin;
    return 0;
  }
  // The handle is left out of the log entry, so tests compare the bits and rate alone.
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t bitit, std::int32_t taajuus) override {
    loki << QStringLiteral("formaatti %1 %2").arg(bitit).arg(taajuus);
    return kelpaa(bitit, taajuus) ? 0 : mci::WaveInputsUnsuitable;
  }
  std::int32_t Äänitä(std::int32_t laite) override {
    loki << QStringLiteral("äänitä %1").arg(laite);
    return äänitys_onnistuu ? 0 : mci::Hardware;
  }
  // Handle 0 is refused like a device that was never opened, but the call is logged all the same.
  std::int32_t Pysäytä(std::int32_t laite) override {
    loki << QStringLiteral("pysäytä %1").arg(laite);
    return laite ? 0 : mci::InvalidDeviceId;
  }
  std::int32_t Soita(std::int32_t laite) override {
    loki << QStringLiteral("soita %1").arg(laite);
    return 0;
  }
  std::int32_t Sulje(std::int32_t laite) override {
    loki << QStringLiteral("sulje %1").arg(laite);
    return laite ? 0 : mci::InvalidDeviceId;
  }
  // A test replaces this rule to refuse formats; by default all are accepted.
  std::function<bool(int, int)> kelpaa = [](int, int) { return true; };
  bool äänitys_onnistuu = true;
  QStringList loki;
  std::int32_t viimeisin = 0;
};

// Takes the engine off devices that a test made on its stack.
struct Palvelujen_palautus {
  // Runs on every way out of the test, so the engine keeps no pointer to objects that are about to
  // be destroyed.
  ~Palvelujen_palautus() { mSounds::Aseta_äänipalvelut({}); }
};

// The start's own sound services on a recording output without a microphone,
// and the device counts the system reports.
struct Ilman_mikrofonia {
  // The members are built before this body runs, so äänet and kello are ready to be handed over.
  // The device counts set here are put back by the fixture's TearDown, not by this struct.
  explicit Ilman_mikrofonia(platform::sound::DeviceCounts laitteet) {
    mSounds::Aseta_äänipalvelut(äänet.Palvelut(&kello));
    platform::sound::overrideSoundDeviceCounts(laitteet);
  }
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{nielu, mikrofonit};
  // Last, so that it goes first.
  const Palvelujen_palautus palautus;
};

// Runs the recording code against the logging recorder and a clock that moves only when a test
// advances it, so twenty seconds pass at once.
class Aanitys : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    Ääniympäristö::SetUp();
    mSounds::Aseta_äänipalvelut({nullptr, nullptr, nullptr, &nauhuri, &kello});
  }
  void TearDown() override {
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    // The reset in here detaches nauhuri and kello from the engine while both still exist; the
    // fixture's members are destroyed only after TearDown.
    Ääniympäristö::TearDown();
  }
  platform::sound::ManualSoundClock kello;
  Koenauhuri nauhuri;
};

TEST_F(Aanitys, IlmanLaitteitaAaniJaAanitysPoisEikaViestia) {
  // Replaces the services that the fixture's SetUp installed, so nauhuri is not used in this test.
  Ilman_mikrofonia äänet(platform::sound::DeviceCounts{0, 0, 0});

  mSounds::Tutki_äänilaitteet();
  EXPECT_EQ(mSounds::Ei_toistolaitetta, -1);
  EXPECT_EQ(mSounds::Ei_äänityslaitetta, -1);
  // Recording does not start, says nothing and the limit timer is off.
  EXPECT_EQ(mSounds::Tarkista_äänitys(), mci::DeviceNotInstalled);
  EXPECT_EQ(mSounds::Äänityslaite, 0);
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
  EXPECT_FALSE(mSounds::TimerÄänitys().Enabled());
  // The handle is still 0, so the stop is refused and the answer is false.
  EXPECT_FALSE(mSounds::Pysäytä_äänitys());
  mSounds::Kuuntele_äänitys();
  // The program goes on: a word request stays silent.
  Kirjoita_leikelista({});
  mSounds::Soita_ääni(1, 1, 1);
  EXPECT_TRUE(mSounds::Lopeta_äänet());
  // A failed open is reported by its code alone; only a refused start of recording shows a box.
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

TEST_F(Aanitys, LaitteidenLaskut) {
  // One playback device and no recording device: the two flags must be set independently of each
  // other.
  Ilman_mikrofonia äänet(platform::sound::DeviceCounts{1, 0, 0});
  mSounds::Tutki_äänilaitteet();
  EXPECT_EQ(mSounds::Ei_toistolaitetta, 0);
  EXPECT_EQ(mSounds::Ei_äänityslaitetta, -1);
}

TEST_F(Aanitys, OletuksenaEiLaitteita) {
  mSounds::Aseta_äänipalvelut({});
  mSounds::Tutki_äänilaitteet();
  EXPECT_EQ(mSounds::Ei_toistolaitetta, -1);
  EXPECT_NE(mSounds::Tarkista_äänitys(), 0);
}

TEST_F(Aanitys, FormaatitKokeillaanJarjestyksessa) {
  nauhuri.kelpaa = [](int bitit, int taajuus) { return bitit == 8 && taajuus == 22050; };
  EXPECT_EQ(mSounds::Tarkista_äänitys(), 0);
  // The close of handle 0 comes first because no recording existed. The third format is accepted,
  // so neither 11025 pair appears before the start on handle 1.
  EXPECT_EQ(nauhuri.loki, (QStringList{QStringLiteral("sulje 0"), QStringLiteral("avaa"),
                                       QStringLiteral("formaatti 16 44100"), QStringLiteral("formaatti 16 22050"),
                                       QStringLiteral("formaatti 8 22050"), QStringLiteral("äänitä 1")}));
  EXPECT_EQ(mSounds::Äänitys_käynnissä, -1);
  EXPECT_TRUE(mSounds::TimerÄänitys().Enabled());
}

TEST_F(Aanitys, MikaanFormaattiEiKelpaa) {
  nauhuri.kelpaa = [](int, int) { return false; };
  EXPECT_EQ(mSounds::Tarkista_äänitys(), mci::WaveInputsUnsuitable);
  // One close and one open, then five refused formats; a start of recording would make it eight.
  EXPECT_EQ(nauhuri.loki.size(), 2 + 5);
  EXPECT_FALSE(mSounds::TimerÄänitys().Enabled());
}

TEST_F(Aanitys, AanityksenAloitusEpaonnistuuVaroituksella) {
  nauhuri.äänitys_onnistuu = false;
  // The answer is prepared before the call, because the box comes up inside Tarkista_äänitys.
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Äänittäminen ei onnistu!"));
  // The code is that of the refused start, still stored after the box has been answered.
  EXPECT_EQ(mSounds::Tarkista_äänitys(), mci::Hardware);
  const auto& laatikko = testsupport::boxes().shown().back().request;
  EXPECT_EQ(laatikko.title, QStringLiteral("Varoitus"));
  EXPECT_EQ(laatikko.icon(), platform::msgbox::Exclamation);
  EXPECT_FALSE(mSounds::TimerÄänitys().Enabled());
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
}

TEST_F(Aanitys, UusiAanitysSulkeeEdellisenJaKuunteluOdottaaPysaytysta) {
  mSounds::Tarkista_äänitys();
  mSounds::Kuuntele_äänitys();  // while recording: nothing
  mSounds::Tarkista_äänitys();
  // The second start closes handle 1 before it opens handle 2.
  EXPECT_TRUE(nauhuri.loki.contains(QStringLiteral("sulje 1")));
  EXPECT_EQ(mSounds::Äänityslaite, 2);
  EXPECT_TRUE(mSounds::Pysäytä_äänitys());
  mSounds::Kuuntele_äänitys();
  mSounds::Kuuntele_äänitys();
  // Two entries for three calls: the one made during recording did not reach the device.
  EXPECT_EQ(nauhuri.loki.filter(QStringLiteral("soita")), (QStringList{QStringLiteral("soita 2"), QStringLiteral("soita 2")}));
}

TEST_F(Aanitys, AanitysPaattyyItsestaanKahdenkymmenenSekunninKuluttua) {
  int palautettu = 0;
  mSounds::Aseta_äänityksen_päättyminen([&] { ++palautettu; });
  mSounds::Tarkista_äänitys();
  // One millisecond short of the 20000 limit, so the recording must still be on; the next step
  // reaches it exactly.
  kello.advance(19999);
  EXPECT_EQ(mSounds::Äänitys_käynnissä, -1);
  kello.advance(1);
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
  EXPECT_EQ(palautettu, 1);
  EXPECT_FALSE(mSounds::TimerÄänitys().Enabled());
  EXPECT_EQ(nauhuri.loki.back(), QStringLiteral("pysäytä 1"));
  // Three more limits' worth of time: the timer switched itself off, so the end is not reported
  // again.
  kello.advance(60000);
  EXPECT_EQ(palautettu, 1);
}

TEST_F(Aanitys, LopetuskelloPysayttaaAanityksenJaNayttaaPalautteen) {
  int palautteita = 0;
  mSounds::Aseta_lopetuspalaute([&] { ++palautteita; });
  mSounds::Tarkista_äänitys();
  mSounds::Lopetuskello().Aseta_Enabled(true);
  // The clock's interval is 3000. The fixture sets Pelvio3, so the wait for the clip queue and the
  // closing of exercise windows are skipped.
  kello.advance(3000);
  EXPECT_EQ(palautteita, 1);
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
}

}  // namespace
