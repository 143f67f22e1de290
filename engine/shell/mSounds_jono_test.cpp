// The sound queue and the MP3 hand-over, played into the sound layer's test
// sink on a hand-stepped clock.
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mSounds_testiympäristö.h"

#include "platform/sound/mp3timeline.h"
#include "platform/sound/recordingoutput.h"

namespace {

using äänitesti::Hakemisto;
using äänitesti::Näyteleike;
using platform::sound::PlaybackEvent;

using äänitesti::Ei_mikrofonia;

// Fixture that cuts three clips and their segment rows once per test, while each test decides
// which clip file to write them into. The queue, its timer and the services live in the mSounds
// namespace and not in this object, so they must be reset between tests.
class Aanijono : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    Ääniympäristö::SetUp();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with
    // fewer than three real clips.
    ASSERT_FALSE(Näyteleike(3).isEmpty());
    Kirjoita_leikelista({});
    leikkeet = {Näyteleike(1), Näyteleike(2), Näyteleike(3)};
    // Segment rows 1..3 are the three clips on the file's decoded time line.
    const auto aikajana = platform::sound::Mp3Timeline::fromBytes(leikkeet[0] + leikkeet[1] + leikkeet[2]);
    ASSERT_TRUE(aikajana);
    ASSERT_EQ(aikajana->clips().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const auto& c = aikajana->clips()[std::size_t(i)];
      const int rate = aikajana->format().sampleRate;
      // Both ends are converted from absolute frame positions, not by adding up rounded lengths,
      // so the rounding error does not grow from clip to clip. Row, id and clip number are all i +
      // 1, which lets the tests compare any of them.
      segmentit.push_back({i + 1, std::int32_t(platform::sound::framesToMs(c.firstFrame, rate)),
                           std::int32_t(platform::sound::framesToMs(c.firstFrame + c.frames, rate)), i + 1});
    }
  }
  void TearDown() override {
    // The reset runs while the clock, sink and services are still alive; the members are destroyed
    // only after TearDown returns.
    mSounds::Nollaa();
    Ääniympäristö::TearDown();
  }
  // The engine on the test sink; with soitin_avautuu false the player
  // control opens nothing, as a control that cannot read the clip file.
  void Käynnistä(bool soitin_avautuu) {
    // The services carry the hand-stepped clock, so the queue timer moves only when a test calls
    // advance.
    mSounds::Äänipalvelut p = äänet.Palvelut(&kello);
    if (!soitin_avautuu) p.Soitin = nullptr;
    mSounds::Aseta_äänipalvelut(p);
  }
  // Start events of one channel in the order they happened: "clips" is the player control working
  // on a whole file, "mp3" the player of single package clips.
  std::vector<PlaybackEvent> Alkaneet(const QString& kanava) const {
    std::vector<PlaybackEvent> t;
    for (const PlaybackEvent& e : nielu.started())
      if (e.channel == kanava) t.push_back(e);
    return t;
  }
  QString Polku(const QString& nimi) const { return mAsetukset::Kansiot.Aanet + nimi + QStringLiteral(".snd"); }
  // Entry 0 of the queue is a placeholder and the first sound sits at index 1. Idle therefore
  // means size 1, not 0, with the position back at 0, the timer off and its Tag empty.
  bool Jono_joutilas() const {
    return mSounds::Äänijono.size() == 1 && !mSounds::Timer_Äänisoitto().Enabled() &&
           mSounds::Timer_Äänisoitto().Tag.isEmpty() && mSounds::Äänijonon_kohta == 0;
  }

  // Declaration order matters here: the sink is built on the clock, and the services on the sink
  // and the microphones.
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{nielu, mikrofonit};
  std::vector<QByteArray> leikkeet;
  std::vector<LeikeTietue> segmentit;
};

TEST_F(Aanijono, TekstinValiSoiPaketistaJarjestyksessaKunSoitinEiAvaa) {
  // The one exercise range {1, 3} covers all three segment rows, so a request for exercise 1
  // queues three sounds.
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), leikkeet,
                         Hakemisto(segmentit, {{1, 3}}));
  Käynnistä(false);
  QString tunnus = QStringLiteral("OK");
  basAukko::Soita_leike(mSounds::MCISoitin(), tunnus, -1, 1, 1);
  // The placeholder plus one entry for each of the three segments; all are queued before the clock
  // has moved.
  ASSERT_EQ(mSounds::Äänijono.size(), 4u);
  kello.advance(10000);

  const auto soineet = Alkaneet(QStringLiteral("mp3"));
  ASSERT_EQ(soineet.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(soineet[i].clip, leikkeet[i]) << i;
  // Each entry starts when the one before has had its length.
  EXPECT_EQ(soineet[1].atMs - soineet[0].atMs, segmentit[0].Loppu - segmentit[0].Alku);
  // The second gap is checked as well, so a queue that reused the first entry's length for every
  // step would fail.
  EXPECT_EQ(soineet[2].atMs - soineet[1].atMs, segmentit[1].Loppu - segmentit[1].Alku);
  EXPECT_TRUE(Jono_joutilas());
}

TEST_F(Aanijono, SanaSoiSoittimellaValiltaanJaJononLopussaKaikkiPysahtyy) {
  mHarjoitukset::Harjoitusryhmä = 2;
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_easy"), leikkeet, Hakemisto(segmentit));
  Käynnistä(true);
  // Word 2 is segment row 2, so the expected range below comes from segmentit[1].
  mSounds::Soita_ääni(1, 2, 1);
  kello.advance(10000);
  const auto soineet = Alkaneet(QStringLiteral("clips"));
  // One start only: the player gets the clip file and a range in it, and the word is not played a
  // second time from the package.
  ASSERT_EQ(soineet.size(), 1u);
  EXPECT_EQ(soineet[0].source, Polku(QStringLiteral("SWE_easy")));
  // The segment starts 3 ms early.
  EXPECT_EQ(soineet[0].fromMs, segmentit[1].Alku - 3);
  EXPECT_EQ(soineet[0].toMs, segmentit[1].Loppu);
  EXPECT_TRUE(Jono_joutilas());
}

// One call of Soita_ääni. A korvattava of 1 marks a word that a later request may replace; 0 marks
// one that stays in the queue.
struct Sanapyyntö {
  std::int16_t sana;
  std::int32_t korvattava;
  qint64 odota_ms;  // clock steps after the request
};

struct Sanatapaus {
  const char* nimi;
  std::vector<Sanapyyntö> pyynnöt;
  std::vector<int> kuultu;  // segment rows heard, in order
};

// The test framework finds this by argument type and prints the case name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Sanatapaus& t, std::ostream* os) { *os << t.nimi; }

class Sanajono : public Aanijono, public ::testing::WithParamInterface<Sanatapaus> {};

TEST_P(Sanajono, KuullutSanat) {
  mHarjoitukset::Harjoitusryhmä = 2;
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_easy"), leikkeet, Hakemisto(segmentit));
  Käynnistä(true);
  for (const Sanapyyntö& p : GetParam().pyynnöt) {
    mSounds::Soita_ääni(1, p.sana, p.korvattava);
    // A wait of 0 puts the next request at the same clock time. In {1, 1, 100}, {2, 1, 0} word 2
    // is asked for 100 ms after word 1, while word 1 still plays.
    kello.advance(p.odota_ms);
  }
  // Long enough for whatever is left in the queue to play out, so the idle check below sees the
  // final state.
  kello.advance(20000);
  std::vector<int> kuultu;
  // A played range is traced back to its row by its end, because its start is moved 3 ms earlier
  // and would not match Alku.
  for (const PlaybackEvent& e : Alkaneet(QStringLiteral("clips")))
    for (const LeikeTietue& s : segmentit)
      if (e.toMs == s.Loppu) kuultu.push_back(s.Tunnus);
  EXPECT_EQ(kuultu, GetParam().kuultu);
  EXPECT_TRUE(Jono_joutilas());
}

// The case name becomes part of the test name, so it has to be unique and plain ASCII. In the last
// case the 5000 ms wait lets the queue run out first, so word 3 starts a fresh queue instead of
// replacing anything.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Sanajono,
    ::testing::Values(
        // A word asked for while a replaceable word plays takes that
        // entry's place and the queue ends there: it is not heard.
        Sanatapaus{"uusi_sana_korvaa_soivan_korvattavan", {{1, 1, 100}, {2, 1, 0}}, {1}},
        Sanatapaus{"soivan_korvattavan_jalkeen_kaikki_katkeaa", {{1, 1, 100}, {2, 1, 0}, {3, 1, 0}}, {1}},
        // With a lasting entry playing the new word is appended.
        Sanatapaus{"uusi_sana_soivan_pysyvan_jalkeen", {{1, 0, 100}, {2, 1, 0}}, {1, 2}},
        // A replaceable word still waiting its turn is replaced by the newer one.
        Sanatapaus{"odottava_korvattava_vaihtuu", {{1, 0, 100}, {2, 1, 0}, {3, 1, 0}}, {1, 3}},
        // A lasting request put in the playing entry's place stays, and the
        // next word follows it.
        Sanatapaus{"pysyva_soivan_paikalle_ja_seuraava_peraan", {{1, 1, 100}, {2, 0, 0}, {3, 1, 0}}, {1, 3}},
        Sanatapaus{"jonon_loputtua_alusta", {{1, 1, 5000}, {3, 1, 0}}, {1, 3}}),
    [](const auto& info) { return std::string(info.param.nimi); });

TEST_F(Aanijono, SanajononKattoEiKasva) {
  mHarjoitukset::Harjoitusryhmä = 2;
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_easy"), leikkeet, Hakemisto(segmentit));
  Käynnistä(true);
  // The requests are lasting ones (0), so they are appended and do not replace each other, and the
  // clock stands still, so no entry is used up meanwhile.
  for (int i = 0; i < mSounds::Äänijonon_enimmäiskoko + 50; ++i) mSounds::Soita_ääni(1, 1, 0);
  // The limit counts sounds only; the extra one is the placeholder at index 0.
  EXPECT_EQ(mSounds::Äänijono.size(), std::size_t(mSounds::Äänijonon_enimmäiskoko) + 1);
}

TEST_F(Aanijono, KahdesPaketinLeikePysayttaaEnsimmaisenJaNollaVainPysayttaa) {
  // Only the package is written here, without a clip index, since the clips are asked for by their
  // number in the package.
  ASSERT_TRUE(mSounds::Kirjoita_äänipaketti(Polku(QStringLiteral("SWE_easy")), leikkeet));
  Käynnistä(false);
  mSounds::Soita_mp3_leike(1, 1, 1, {}, {});
  kello.advance(50);
  mSounds::Soita_mp3_leike(1, 2, 1, {}, {});
  kello.advance(50);
  // Neither 0 nor 9 names a clip: the first is below 1, the second past the three index entries.
  // Both calls come after clip 2 has started, and the start count of 2 below shows that they play
  // nothing.
  mSounds::Soita_mp3_leike(1, 0, 1, {}, {});
  mSounds::Soita_mp3_leike(1, 9, 1, {}, {});
  // Clip 1 starts at frame 0 of the shared time line, so its end there is also its own length in
  // milliseconds.
  QStringList odotettu = {QStringLiteral("start mp3 Äänipaketti 0-") + QString::number(segmentit[0].Loppu),
                          QStringLiteral("stop mp3")};
  const QStringList loki = nielu.summary();
  // The log must hold three lines before mid and back are used on it.
  ASSERT_GE(loki.size(), 3);
  EXPECT_EQ(loki.mid(0, 2), odotettu);
  const auto soineet = Alkaneet(QStringLiteral("mp3"));
  ASSERT_EQ(soineet.size(), 2u);
  EXPECT_EQ(soineet[1].clip, leikkeet[1]);
  EXPECT_EQ(loki.back(), QStringLiteral("stop mp3"));
}

TEST_F(Aanijono, RivinKahdeksanMerkintaSoittaaETasonTaustan) {
  mHarjoitukset::Nykyinen_taso = 3;
  ASSERT_TRUE(mSounds::Kirjoita_äänipaketti(Polku(QStringLiteral("SWE_e01_bg")), leikkeet));
  Käynnistä(false);
  // The entry asks for clip 3 for 100 ms with row mark 8. With the level at 3 the clip is expected
  // from the "SWE_e01_bg" package, which is the only one written.
  mSounds::Äänijono = {{}, {0, 3, 100, 8}};
  // An interval of 1 ms makes the first tick fall inside the 5 ms step; the next one is then 100
  // ms away, so exactly one entry has started when the checks run.
  mSounds::Timer_Äänisoitto().Aseta_Interval(1);
  mSounds::Timer_Äänisoitto().Aseta_Enabled(true);
  kello.advance(5);
  const auto soineet = Alkaneet(QStringLiteral("mp3"));
  ASSERT_EQ(soineet.size(), 1u);
  EXPECT_EQ(soineet[0].clip, leikkeet[2]);
  EXPECT_EQ(mSounds::Äänijonon_kohta, 1);
  // While an entry plays, Tag is "1" and the interval is the entry's own length, after which the
  // queue moves on.
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Tag, QStringLiteral("1"));
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Interval(), 100);
}

// A player control that keeps reporting "playing".
class Soiva_soitin : public mSounds::Leikesoitin {
public:
  // Nothing is ever opened and commands are dropped; the mode word alone holds the queue back.
  QString Tiedostonimi() const override { return {}; }
  void Aseta_tiedostonimi(const QString&) override {}
  void Komento(const QString&) override {}
  QString Tila() const override { return QStringLiteral("playing"); }
};

TEST_F(Aanijono, SoittimenSoidessaJonoOdottaaPuolenSekunninAskelin) {
  Soiva_soitin soitin;
  // The services must not point at the player once it is gone (TearDown
  // stops the sounds through them).
  struct Palautus {
    // Declared after soitin, so it is destroyed before it, also when the test is left early.
    ~Palautus() { mSounds::Aseta_äänipalvelut({}); }
  } palautus;
  mSounds::Aseta_äänipalvelut({&soitin, nullptr, nullptr, nullptr, &kello});
  mSounds::Äänijono = {{}, {0, 1, 100, 0}};
  mSounds::Timer_Äänisoitto().Aseta_Interval(1);
  mSounds::Timer_Äänisoitto().Aseta_Enabled(true);
  kello.advance(1);
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Interval(), 500);
  // Three more 500 ms waits pass, and the position, Tag and running timer must look as they did
  // before.
  kello.advance(1500);
  EXPECT_EQ(mSounds::Äänijonon_kohta, 0);
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Tag.isEmpty());
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Enabled());
}

TEST_F(Aanijono, LopetaAanetTyhjentaaJononJaPysayttaaSoittimet) {
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), leikkeet,
                         Hakemisto(segmentit, {{1, 3}}));
  Käynnistä(false);
  QString tunnus = QStringLiteral("OK");
  basAukko::Soita_leike(mSounds::MCISoitin(), tunnus, -1, 1, 1);
  // Stops in the middle of the first clip, with two entries still waiting.
  kello.advance(50);
  EXPECT_TRUE(mSounds::Lopeta_äänet());
  EXPECT_TRUE(Jono_joutilas());
  // Time enough for the waiting entries to have played, had the timer been left running; the start
  // count must stay at 1.
  kello.advance(10000);
  EXPECT_EQ(Alkaneet(QStringLiteral("mp3")).size(), 1u);
  EXPECT_EQ(nielu.summary().back(), QStringLiteral("stop mp3"));
}

TEST_F(Aanijono, LindronSanaPaketistaJaNollaOhitetaan) {
  mTuote::Nykyinen = Tuote::Lindro;
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
  mHarjoitukset::Harjoitusryhmä = 2;
  // Lindro looks for every missing clip file on a disc, so all three are here.
  for (const char* nimi : {"lin_easy", "lin_sk", "lin_pal"})
    Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QString::fromLatin1(nimi), leikkeet, Hakemisto(segmentit));
  Käynnistä(false);
  // Word 0 leaves no event at all, not even a stop.
  mSounds::Soita_ääni(1, 0, 1);
  EXPECT_TRUE(nielu.events().empty());
  // The clock is not stepped after this, so the sound has to start within the request itself.
  mSounds::Soita_ääni(1, 2, 1);
  const auto soineet = Alkaneet(QStringLiteral("mp3"));
  ASSERT_EQ(soineet.size(), 1u);
  EXPECT_EQ(soineet[0].clip, leikkeet[1]);
}

TEST_F(Aanijono, SiivousPysayttaaKaikenAanen) {
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QStringLiteral("SWE_a01_tekstit"), leikkeet,
                         Hakemisto(segmentit, {{1, 3}}));
  Käynnistä(false);
  mYleinen::Nollaa();
  mSounds::Lisää_äänten_siivous();
  QString tunnus = QStringLiteral("OK");
  basAukko::Soita_leike(mSounds::MCISoitin(), tunnus, -1, 1, 1);
  kello.advance(50);
  // The test never calls Lopeta_äänet; the cleanup registered above has to stop the clip and empty
  // the queue.
  mYleinen::Siivoa();
  EXPECT_TRUE(Jono_joutilas());
  EXPECT_EQ(nielu.summary().back(), QStringLiteral("stop mp3"));
  mYleinen::Nollaa();
}

}  // namespace
