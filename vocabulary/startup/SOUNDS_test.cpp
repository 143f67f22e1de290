/*
 * Drives the sound functions against a logging MP3 player and a fake recorder, so the tests need
 * no audio hardware. SetUp installs these services, switches the sounds on and writes two small
 * sound packages; the tests then make requests and read what the player, the recorder or the
 * sequencer point received. TearDown resets the engine's sound state, which was handed addresses
 * of the fixture's members.
 */
#include "vocabulary/startup/SOUNDS.h"

#include "vocabulary/startup/Sorvantatesti.h"
#include "vocabulary/startup/Äänitesti.h"
#include "vocabulary/startup/VIESTIT.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/mSounds_paketti.h"

namespace {

using namespace Qt::StringLiterals;

// Counting stops apart from clips lets a test tell a request that only stopped the player from one
// refused earlier.
struct Mp3_loki : mSounds::Mp3_soitin {
  std::vector<QByteArray> soitetut;
  int pysäytyksiä = 0;
  void Soita(const QByteArray& leike, std::int32_t) override { soitetut.push_back(leike); }
  void Pysäytä() override { ++pysäytyksiä; }
};

using äänitesti::Laitteet;
using äänitesti::Nauhuri;

class Äänet : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    mSounds::Nollaa();
    mSounds::Aseta_äänipalvelut({nullptr, &mp3, &laitteet, &nauhuri, nullptr});
    // Neither 0 nor 3, so requested and unrequested sounds both pass the mode checks.
    GLOBAL::Äänitila = -1;
    const auto paketti = [&](const QString& runko, const std::vector<QByteArray>& leikkeet) {
      const auto tavut = mSounds::Muodosta_äänipaketti(leikkeet);
      kansio.write(u"Aanet/"_s + runko + u".snd"_s, tavut->snd);
      kansio.write(u"Aanet/"_s + runko + u".ind"_s, tavut->ind);
    };
    // Clip numbers are list positions from 1; the empty third entry is a number without sound.
    paketti(u"qorSWE3"_s, {"yksi", "kaksi", {}, "neljä"});
    paketti(u"qorSWE3u"_s, {"u1", "u2", "u3", "u4", "u5", "u6", "seitsemän"});
  }
  void TearDown() override {
    mSounds::Nollaa();
    Sorvantatesti::TearDown();
  }
  void Soita(bool pyydetty, std::int16_t numero) { SOUNDS::Soita_ääni(pyydetty, numero, 1); }
  Mp3_loki mp3;
  Laitteet laitteet;
  Nauhuri nauhuri;
};

TEST_F(Äänet, leike_annetaan_kokonaan) {
  Soita(false, 1);
  Soita(false, 4);  // the last clip runs to the end of the file
  Soita(false, 2);  // only 0 entries between it and the next clip
  EXPECT_EQ(mp3.soitetut, (std::vector<QByteArray>{"yksi", "neljä", "kaksi"}));
}

TEST_F(Äänet, negatiivinen_numero_lisäpakkauksesta) {
  // Below 1, so the "u" package is chosen and the absolute value 7 picks its last clip.
  Soita(false, -7);
  EXPECT_EQ(mp3.soitetut, std::vector<QByteArray>{"seitsemän"});
}

TEST_F(Äänet, nolla_ja_puuttuvat_vain_pysäyttävät) {
  // 0 returns right after the stop, 3 is the empty entry and 9 is past the four clips; all three
  // have stopped the player by then.
  for (std::int16_t numero : {0, 3, 9}) Soita(false, numero);
  EXPECT_TRUE(mp3.soitetut.empty());
  EXPECT_GE(mp3.pysäytyksiä, 3);
}

TEST_F(Äänet, pyydetyt_äänet_tilassa_kolme) {
  GLOBAL::Äänitila = 3;
  Soita(false, 1);
  EXPECT_TRUE(mp3.soitetut.empty());
  // The refusal comes before Pysäytä_mp3, so not even a stop is logged.
  EXPECT_EQ(mp3.pysäytyksiä, 0);
  SOUNDS::Soita_pyydetty_ääni(2);
  EXPECT_EQ(mp3.soitetut, std::vector<QByteArray>{"kaksi"});
  GLOBAL::Äänitila = 0;
  SOUNDS::Soita_pyydetty_ääni(1);
  EXPECT_EQ(mp3.soitetut.size(), 1u);
}

TEST_F(Äänet, ilman_toistolaitetta_ei_ääniä) {
  laitteet.toisto = 0;
  laitteet.äänitys = 0;
  SOUNDS::Tutki_äänilaitteet();
  EXPECT_EQ(GLOBAL::Äänitila, 0);
  EXPECT_EQ(mSounds::Ei_äänityslaitetta, -1);
  GLOBAL::Äänitila = -1;  // even when switched on again
  // The mode is on and the sound is asked for, so only the engine's device flag keeps this silent.
  Soita(true, 1);
  EXPECT_TRUE(mp3.soitetut.empty());
}

TEST_F(Äänet, äänitys_kokeilee_muodot_järjestyksessä) {
  EXPECT_EQ(SOUNDS::Aloita_äänitys(), 0);
  // Five formats are tried, yet the start returned 0: the earlier attempts do not surface as an
  // error code.
  EXPECT_EQ(nauhuri.kokeillut,
            (std::vector<std::pair<int, int>>{{16, 44100}, {16, 22050}, {8, 22050}, {16, 11025}, {8, 11025}}));
  EXPECT_EQ(mSounds::Äänitys_käynnissä, -1);
  EXPECT_TRUE(SOUNDS::Äänitysajastin().Enabled());
  EXPECT_FALSE(mSounds::TimerÄänitys().Enabled());
  EXPECT_EQ(SOUNDS::Lopeta_äänitys(), -1);
  EXPECT_FALSE(nauhuri.äänittää);
  EXPECT_FALSE(SOUNDS::Äänitysajastin().Enabled());
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
}

// The tick counter goes 0..101 while the recording runs, so the recording
// stops by itself on the 102nd tick.
TEST_F(Äänet, äänitys_katkeaa_102_tikillä) {
  int katkaisuja = 0;
  SOUNDS::Äänityksen_aikakatkaisu = [&] { ++katkaisuja; };
  ASSERT_EQ(SOUNDS::Aloita_äänitys(), 0);
  // The handler is called directly, so the test needs no waiting. The 101st call finds the count
  // at 100, still within the limit, and raises it to 101; only the next call stops the recording.
  for (int i = 0; i < 101; ++i) SOUNDS::Äänitysajastin_Timer();
  EXPECT_TRUE(nauhuri.äänittää);
  EXPECT_EQ(katkaisuja, 0);
  SOUNDS::Äänitysajastin_Timer();
  EXPECT_FALSE(nauhuri.äänittää);
  EXPECT_EQ(katkaisuja, 1);
  EXPECT_FALSE(SOUNDS::Äänitysajastin().Enabled());
}

TEST_F(Äänet, viesti_puhutaan_kerran_itsestään) {
  // 36 entries, so that index 35, read at the end, exists.
  VIESTIT::Viestit.assign(36, {});
  std::int16_t pyydetty = 0, kerran = -1, tila = 1;
  VIESTIT::Soita_viesti(pyydetty, 1, kerran, tila);
  // Silent although it is another message: with kerran set, the first one has used up the turn.
  VIESTIT::Soita_viesti(pyydetty, 2, kerran, tila);
  EXPECT_EQ(mp3.soitetut, std::vector<QByteArray>{"yksi"});
  kerran = 0;
  VIESTIT::Soita_viesti(pyydetty, 2, kerran, tila);
  EXPECT_EQ(mp3.soitetut.size(), 2u);
  EXPECT_EQ(VIESTIT::Viestit[35].Soitettu, 1);
}

TEST_F(Äänet, aloitusmusiikki_sekvensserille) {
  QStringList komennot;
  SOUNDS::Sekvensseri = [&](const QString& k) { komennot << k; };
  SOUNDS::Soita_aloitusmusiikki(u"Aanet\\Sound00.MID"_s);
  SOUNDS::Sulje_aloitusmusiikki();
  // The alias is closed before opening too, so the same command stands first and last.
  EXPECT_EQ(komennot, (QStringList{u"close canyon"_s, u"open Aanet\\Sound00.MID type sequencer alias canyon"_s,
                                   u"play canyon"_s, u"close canyon"_s}));
}

}  // namespace
