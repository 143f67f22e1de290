/*
 * Plays clips from a package of three test clips and looks at two results: the bytes left in
 * snd.dat, and the starts and stops that reach a recording sound output. The fixture routes the
 * default output to nielu and makes the temporary folder before each test, then releases the
 * player and removes the clip file after it. One test moves the runtime folder for part of its run
 * and makes a usual temporary folder again before it ends.
 */
#include "textbook/services/Module2_äänet.h"

#include "platform/sound/outputchoice.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/soundclock.h"
#include "platform/sound/soundtestdata.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basTiedot_äänilinkit.h"

#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/testing/privateruntime.h"

#include <QDir>
#include <QFile>

namespace {

using tarmelo4testi::Paketti;
using tarmelo4testi::Testi;

// The edition's sound package "aanet\bsound.swe" holds the three test clips.
class Äänipaketti : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Aseta_ruotsin_kansiot();
    platform::sound::setDefaultOutput(&nielu);
    for (int i = 1; i <= 3; ++i) leikkeet.push_back(soundtest::fixture(i));
    kansio.write(QStringLiteral("aanet/bsound.swe"), Paketti({{QStringLiteral("yksi.mp3"), leikkeet[0]},
                                                              {QStringLiteral("kaksi.mp3"), leikkeet[1]},
                                                              {QStringLiteral("kolme.mp3"), leikkeet[2]}}));
    Module2::Etsi_temppipolku();
  }
  void TearDown() override {
    // The player goes first, while nielu is still the default output and the file it was given
    // still exists; the output is unset before the fixture's members are destroyed.
    Module2::Vapauta_mp3soitin();
    QFile::remove(Leiketiedosto());
    platform::sound::setDefaultOutput(nullptr);
    Testi::TearDown();
  }
  QString Paketti_polku() const { return Polku(QStringLiteral("aanet\\bsound.swe")); }
  QString Leiketiedosto() const { return platform::resolvePath(Module2::Temppipolku + QStringLiteral("snd.dat")); }
  QByteArray Leike() const {
    QFile f(Leiketiedosto());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Declared before nielu, which is built on it: members are made in this order and destroyed in
  // reverse.
  platform::sound::ManualSoundClock kello;
  platform::sound::RecordingOutput nielu{kello};
  std::vector<QByteArray> leikkeet;
};

TEST_F(Äänipaketti, TheLastClipIsCopiedToTheEndAndOthersWithTheNextOnesFirstByte) {
  Module2::Soita_paketista(Paketti_polku(), 3);
  EXPECT_EQ(Leike(), leikkeet[2]);
  Module2::Soita_paketista(Paketti_polku(), 2);
  EXPECT_EQ(Leike(), leikkeet[1] + leikkeet[2].left(1));
  ASSERT_TRUE(Module2::Mp3soitin);
  EXPECT_TRUE(Module2::Mp3soitin->mp3_auki());
}

// The clip and the reader's other temporary files go into its scratch
// folder in the programs' private runtime folder, which is local, not
// where TMPDIR points (a network share that may drop while the pupil reads).
TEST_F(Äänipaketti, TheTemporaryFolderIsInThePrivateRuntimeFolderNotInTmpdir) {
  // The results are noted inside the block and checked after it, as the clip file is removed there
  // and a failed ASSERT must not skip the cleanup.
  QString oma, leike;
  bool kirjoitettu = false;
  {
    const ipctesting::PrivateRuntime ajonaikainen;
    const ipctesting::TmpdirElsewhere jaettu;
    // Drops the folder made in SetUp, so that the clip makes a new one under the runtime folder
    // now in force.
    Module2::Nollaa_temppipolku();
    Module2::Soita_paketista(Paketti_polku(), 1);
    oma = platform::privateRuntimeFolder();
    leike = Leiketiedosto();
    kirjoitettu = QFile::exists(leike);
    EXPECT_FALSE(leike.startsWith(jaettu.folder().path())) << leike.toStdString();
    Module2::Vapauta_mp3soitin();
    Module2::Nollaa_temppipolku();
  }
  // Gives TearDown a Temppipolku to work with again, as the block left it empty.
  Module2::Etsi_temppipolku();

  ASSERT_FALSE(oma.isEmpty());
  EXPECT_TRUE(leike.startsWith(oma + QStringLiteral("/tarmelo4-"))) << leike.toStdString();
  EXPECT_TRUE(kirjoitettu);
}

// A temporary folder removed under the running reader is made again: the
// next clip is written and played.
TEST_F(Äänipaketti, ARemovedTemporaryFolderIsMadeAgain) {
  ASSERT_TRUE(QDir(platform::resolvePath(Module2::Temppipolku)).removeRecursively());
  Module2::Soita_paketista(Paketti_polku(), 1);
  EXPECT_EQ(Leike(), leikkeet[0] + leikkeet[1].left(1));
  EXPECT_EQ(nielu.started().size(), 1u);
}

TEST_F(Äänipaketti, NumbersOutsideThePackageLeaveTheClipFileAlone) {
  // The package numbers its clips 1 to 3, so these lie just below, just above and in the negative
  // range.
  for (std::int16_t n : {0, 4, -1}) Module2::Soita_paketista(Paketti_polku(), n);
  EXPECT_FALSE(QFile::exists(Leiketiedosto()));
  EXPECT_TRUE(nielu.started().empty());
  Module2::Soita_paketista(Polku(QStringLiteral("aanet\\puuttuu.swe")), 1);
  EXPECT_FALSE(QFile::exists(Leiketiedosto()));
}

TEST_F(Äänipaketti, ANewClipStopsThePlayingOneAndPlaysAlone) {
  Module2::Soita_paketista(Paketti_polku(), 1);
  Module2::Soita_paketista(Paketti_polku(), 3);
  // The first player is stopped (and stops again as it is released) before
  // the second starts.
  const QStringList loki = nielu.summary();
  // At least a start, a stop and a second start; the number of stops in between is left open.
  ASSERT_GE(loki.size(), 3) << loki.join(u'\n').toStdString();
  EXPECT_TRUE(loki.front().startsWith(QStringLiteral("start mp3")));
  EXPECT_TRUE(loki.back().startsWith(QStringLiteral("start mp3")));
  for (qsizetype i = 1; i + 1 < loki.size(); ++i) EXPECT_TRUE(loki[i].startsWith(QStringLiteral("stop mp3"))) << i;
  EXPECT_EQ(Leike(), leikkeet[2]);
}

TEST_F(Äänipaketti, ASoundLinkPlaysItsClipOfTheEditionsPackage) {
  basÄänet::Soita_äänilinkki(QStringLiteral("2"));
  EXPECT_EQ(Leike(), leikkeet[1] + leikkeet[2].left(1));
  EXPECT_EQ(nielu.started().size(), 1u);
  // Not a number, so no clip starts and the count stays at 1.
  basÄänet::Soita_äänilinkki(QStringLiteral("ei numero"));
  EXPECT_EQ(nielu.started().size(), 1u);
}

}  // namespace
