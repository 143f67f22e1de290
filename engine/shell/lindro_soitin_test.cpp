// Lindro's player: the multimedia control opened with "Close" and "Open",
// segments played with From, To, "Stop", "Seek" and "Play", its mode numbers
// as the status texts, the record of whether it holds the clip file, the
// stop and the queue timer that look at that record, book-series word
// sounds, the end-of-exercise wait and the exit's "Close".
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mSounds_testiympäristö.h"

#include "platform/runtime/programend.h"
#include "platform/sound/recordingoutput.h"

namespace {

using namespace Qt::StringLiterals;
using äänitesti::Hakemisto;

using äänitesti::Ei_mikrofonia;

// A multimedia control that opens every existing file on "Open" and logs
// what it is told.
class Lindron_soitin : public mSounds::Leikesoitin {
public:
  QString Tiedostonimi() const override { return auki; }
  void Aseta_tiedostonimi(const QString& polku) override {
    nimi = polku;
    if (polku.isEmpty()) auki.clear();
  }
  void Komento(const QString& k) override {
    komennot << k;
    if (k == u"Open"_s) auki = (avautuu && platform::fileExists(nimi)) ? nimi : QString();
    if (k == u"Close"_s) auki.clear();
  }
  QString Tila() const override { return {}; }
  void Aseta_alku(std::int32_t ms) override { komennot << u"From=%1"_s.arg(ms); }
  void Aseta_loppu(std::int32_t ms) override { komennot << u"To=%1"_s.arg(ms); }
  std::int32_t Tilanumero() const override { return tila; }
  std::int32_t Sijainti() const override { return sijainti; }

  bool avautuu = true;
  QString nimi, auki;
  QStringList komennot;
  std::int32_t tila = 525;
  std::int32_t sijainti = 0;
};

class Lindro : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    Ääniympäristö::SetUp();
    mTuote::Nykyinen = Tuote::Lindro;
    mAsetukset::Tuotevakiot.Kielitunnus = u"lin"_s;
    mHarjoitukset::Harjoitusryhmä = 2;
    basAukko::Alusta_MCI_komennot();
    mSounds::Aseta_äänipalvelut({&soitin, nullptr, nullptr, nullptr, &kello});
    // Words and sentences: three segments, 10 at 0..1000, 20 at 1000..2500,
    // 30 at 2500..4000.
    for (const char* nimi : {"lin_easy", "lin_sk", "lin_pal", "lin_TXT", "lin_AU"})
      Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, QString::fromLatin1(nimi), {"a", "b", "c"},
                             Hakemisto({{10, 0, 1000, 1}, {20, 1000, 2500, 2}, {30, 2500, 4000, 3}}));
  }
  void TearDown() override {
    mMain::Nollaa();
    Ääniympäristö::TearDown();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  Lindron_soitin soitin;
  platform::sound::ManualSoundClock kello;
};

TEST_F(Lindro, TilatekstitOvatOhjaimenTilanumerot) {
  EXPECT_EQ(basAukko::MCI_tila_soi, u"526"_s);
  EXPECT_EQ(basAukko::MCI_tila_tauko, u"529"_s);
  soitin.tila = 526;
  EXPECT_EQ(basAukko::Soittimen_tila(soitin), basAukko::MCI_tila_soi);
  mTuote::Nykyinen = Tuote::Pelvio3;
  basAukko::Alusta_MCI_komennot();
  EXPECT_EQ(basAukko::MCI_tila_soi, u"playing"_s);
}

TEST_F(Lindro, AvausSuljeJaAvaaJaMuistaaTuloksen) {
  EXPECT_TRUE(basAukko::Avaa_äänitiedosto(0));
  EXPECT_EQ(soitin.komennot, (QStringList{u"Close"_s, u"Open"_s}));
  EXPECT_EQ(basAukko::Leiketiedosto_soittimessa, u"True"_s);
  // The same file again: nothing is sent.
  soitin.komennot.clear();
  EXPECT_TRUE(basAukko::Avaa_äänitiedosto(0));
  EXPECT_TRUE(soitin.komennot.isEmpty());
  // A file that does not open leaves no file name.
  soitin.avautuu = false;
  EXPECT_FALSE(basAukko::Avaa_äänitiedosto(6));
  EXPECT_TRUE(soitin.Tiedostonimi().isEmpty());
  EXPECT_TRUE(soitin.nimi.isEmpty());
  EXPECT_EQ(basAukko::Leiketiedosto_soittimessa, u"False"_s);
}

TEST_F(Lindro, VäliSoiOminaisuuksillaJaKomennoilla) {
  EXPECT_TRUE(basAukko::Muodosta_soittokomento(1000, 2500).isEmpty());
  EXPECT_EQ(basAukko::Soiton_alku, u"1000"_s);
  EXPECT_EQ(basAukko::Soiton_loppu, u"2500"_s);
  QString tunnus = u"20"_s;
  mHarjoitukset::Harjoitusryhmä = 1;
  soitin.komennot.clear();
  EXPECT_EQ(basAukko::Soita_leike(soitin, tunnus, -2, 0, 1), 1500);
  EXPECT_EQ(soitin.komennot, (QStringList{u"Close"_s, u"Open"_s, u"From=1000"_s, u"To=2500"_s, u"Stop"_s,
                                          u"Seek"_s, u"Play"_s}));
}

TEST_F(Lindro, PysäytysVainKunSoitinPitääLeiketiedostoa) {
  basAukko::Leiketiedosto_soittimessa = u"False"_s;
  mSounds::Lopeta_äänet();
  EXPECT_TRUE(soitin.komennot.isEmpty());
  basAukko::Leiketiedosto_soittimessa = u"True"_s;
  mSounds::Lopeta_äänet();
  EXPECT_EQ(soitin.komennot, (QStringList{u"Stop"_s}));
}

// The queue waits while the control's position has not reached the end of
// the segment started last.
TEST_F(Lindro, JonoOdottaaKunnesSijaintiOnLopussa) {
  mSounds::Soita_ääni(1, 2, 1);
  ASSERT_EQ(mSounds::Äänijono.size(), 2u);
  kello.advance(1);
  EXPECT_EQ(basAukko::Soiton_loppu, u"2500"_s);
  EXPECT_EQ(mSounds::Äänijonon_kohta, 1);
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Interval(), 1500);
  soitin.tila = 526;
  soitin.sijainti = 2000;
  kello.advance(1500);
  EXPECT_EQ(mSounds::Timer_Äänisoitto().Interval(), 500);
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Enabled());
  soitin.sijainti = 2500;
  kello.advance(500);
  EXPECT_FALSE(mSounds::Timer_Äänisoitto().Enabled());
  EXPECT_EQ(mSounds::Äänijonon_kohta, 0);
}

TEST_F(Lindro, KirjasarjanSanaSoiLauseena) {
  mSounds::Soita_ääni(1, 2, 1);
  EXPECT_TRUE(soitin.Tiedostonimi().endsWith(u"lin_easy.snd"_s));
  mSounds::Lopeta_äänet();
  mHarjoitukset::Kirjasarjan_harjoitus = true;
  mSounds::Soita_ääni(1, 2, 1);
  EXPECT_TRUE(soitin.Tiedostonimi().endsWith(u"lin_sk.snd"_s));
  ASSERT_EQ(mSounds::Äänijono.size(), 2u);
  EXPECT_EQ(mSounds::Äänijono[1].Tiedostolaji, 5);
}

TEST_F(Lindro, LopetuskelloOdottaaJononLoppuaJaSulkeeHarjoitusikkunat) {
  QStringList tapahtumat;
  mSounds::Aseta_lopetuspalaute([&] { tapahtumat << u"palaute"_s; });
  mSounds::Aseta_harjoitusikkunoiden_sulkeminen([&] { tapahtumat << u"ikkunat"_s; });
  int odotuksia = 0;
  mSounds::Aseta_tapahtumien_läpäisy([&] {
    ++odotuksia;
    soitin.sijainti = 5000;
    kello.advance(500);
  });
  soitin.tila = 526;
  mSounds::Soita_ääni(1, 3, 1);
  kello.advance(1);
  ASSERT_TRUE(mSounds::Timer_Äänisoitto().Enabled());
  mSounds::Lopetuskello().Aseta_Enabled(true);
  mSounds::Lopetuskello_Timer();
  EXPECT_GT(odotuksia, 0);
  EXPECT_FALSE(mSounds::Timer_Äänisoitto().Enabled());
  EXPECT_EQ(tapahtumat, (QStringList{u"palaute"_s, u"ikkunat"_s}));
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
}

TEST_F(Lindro, LopetusSulkeeOhjaimenViimeiseksi) {
  mMain::Nollaa();
  mMain::Lisää_lopetusvaihe([&](const QString&) { soitin.komennot << u"vaihe"_s; });
  EXPECT_THROW(mMain::Lopeta_ohjelma(), platform::ProgramEnded);
  EXPECT_EQ(soitin.komennot, (QStringList{u"vaihe"_s, u"Close"_s}));
}

// The real player: the segment plays by range from the clip file.
TEST_F(Lindro, OikeaSoitinSoittaaVälinLeiketiedostosta) {
  const QByteArray a = äänitesti::Näyteleike(1), b = äänitesti::Näyteleike(2);
  ASSERT_FALSE(a.isEmpty());
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, u"lin_easy"_s, {a, b}, Hakemisto({{10, 0, 300, 1}, {20, 300, 600, 2}}));
  platform::sound::RecordingOutput nielu{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{nielu, mikrofonit};
  mSounds::Aseta_äänipalvelut(äänet.Palvelut(&kello));
  mSounds::Soita_ääni(1, 2, 1);
  kello.advance(1);
  ASSERT_FALSE(nielu.started().empty());
  // The queue starts a segment 3 ms early.
  EXPECT_EQ(nielu.started().back().fromMs, 297);
  EXPECT_EQ(nielu.started().back().toMs, 600);
  EXPECT_EQ(basAukko::Leiketiedosto_soittimessa, u"True"_s);
  mSounds::Lopeta_äänet();
  mSounds::Aseta_äänipalvelut({});
}

// A segment whose index end lies past the end of its clip file, on the real
// player without a sound device: the play stops at the file's end, short of
// the stored end point, and the end of the exercise comes once the segment's
// stored length has passed, as with sound.
TEST_F(Lindro, PelkkäLoppupisteEiPidäSoitintaSoimassa) {
  const QByteArray a = äänitesti::Näyteleike(1), b = äänitesti::Näyteleike(2);
  ASSERT_FALSE(a.isEmpty());
  Kirjoita_leiketiedosto(mAsetukset::Kansiot.Aanet, u"lin_easy"_s, {a, b},
                         Hakemisto({{10, 0, 300, 1}, {20, 300, 60000, 2}}));
  platform::sound::SilentOutput hiljainen{kello};
  Ei_mikrofonia mikrofonit;
  mSounds::Alustan_äänet äänet{hiljainen, mikrofonit};
  mSounds::Aseta_äänipalvelut(äänet.Palvelut(&kello));
  QStringList tapahtumat;
  mSounds::Aseta_lopetuspalaute([&] { tapahtumat << u"palaute"_s; });
  mSounds::Aseta_harjoitusikkunoiden_sulkeminen([&] { tapahtumat << u"ikkunat"_s; });
  int odotuksia = 0;
  mSounds::Aseta_tapahtumien_läpäisy([&] {
    kello.advance(500);
    // A wait that would never end is cut here, and fails the test.
    if (++odotuksia > 400) mSounds::Lopeta_äänet();
  });
  mSounds::Soita_ääni(1, 2, 1);
  kello.advance(1);
  ASSERT_TRUE(mSounds::Timer_Äänisoitto().Enabled());
  mSounds::Lopetuskello().Aseta_Enabled(true);
  mSounds::Lopetuskello_Timer();
  EXPECT_LE(odotuksia, 59700 / 500 + 1);
  EXPECT_EQ(tapahtumat, (QStringList{u"palaute"_s, u"ikkunat"_s}));
  mSounds::Aseta_äänipalvelut({});
}

}  // namespace
