/*
 * Checks the clip player without a sound device, on a clock that moves only when a test advances
 * it and an output that logs what it is told. A test typically opens the fixture file, starts a
 * play, advances the clock to a chosen millisecond and compares the mode, the position, the
 * collected done codes and the log. Since time stands still between steps, ends can be tested to
 * the exact millisecond.
 */
#include "platform/sound/clipplayer.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/recordingoutput.h"
#include "platform/sound/soundtestdata.h"

#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform::sound;

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder.write(QStringLiteral("sanat.snd"), soundtest::allFixtures());
    path = folder.programPath() + QStringLiteral("sanat.snd");
    // Collects the end codes in the order they are emitted, so a test can compare a whole sequence
    // of plays.
    QObject::connect(&player, &ClipPlayer::done, [this](int notify) { dones.push_back(notify); });
  }
  testsupport::TempFolder folder;
  QString path;
  // The clock, the output and the player are declared in this order because each is built on the
  // one before, and members are destroyed in reverse.
  ManualSoundClock clock;
  RecordingOutput sink{clock};
  ClipPlayer player{QStringLiteral("mci"), sink};
  std::vector<int> dones;
};

}  // namespace

TEST_F(ClipPlayerTest, PlaysARangeAndIsStoppedAfterItsDuration) {
  ASSERT_TRUE(player.openFile(path));
  EXPECT_EQ(player.fileName(), path);
  EXPECT_EQ(player.modeText(), QStringLiteral("stopped"));
  EXPECT_EQ(player.sendCommand(QStringLiteral("play from 400 to 1150")), mci::Ok);
  EXPECT_EQ(player.mode(), ClipPlayer::Playing);
  EXPECT_EQ(player.modeText(), QStringLiteral("playing"));
  EXPECT_EQ(player.positionMs(), 400);
  // The position is the start plus the time heard: 400 + 500 is 900.
  clock.advance(500);
  EXPECT_EQ(player.modeText(), QStringLiteral("playing"));
  EXPECT_EQ(player.positionMs(), 900);
  // This makes 750 ms in all, exactly the length of 400 to 1150, so the play has to be over at
  // this instant.
  clock.advance(250);
  EXPECT_EQ(player.modeText(), QStringLiteral("stopped"));
  EXPECT_EQ(player.positionMs(), 1150);
  EXPECT_EQ(dones, std::vector<int>{ClipPlayer::Successful});
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start mci ") + path + QStringLiteral(" 400-1150"),
                                         QStringLiteral("end mci")}));
  ASSERT_EQ(sink.started().size(), 1u);
  EXPECT_EQ(sink.started()[0].durationMs, 750);
}

TEST_F(ClipPlayerTest, PauseHoldsThePositionAndResumeGoesOn) {
  ASSERT_TRUE(player.openFile(path));
  player.playRange(0, 1000);
  clock.advance(300);
  EXPECT_EQ(player.sendCommand(QStringLiteral("pause")), mci::Ok);
  EXPECT_EQ(player.mode(), ClipPlayer::Paused);
  EXPECT_EQ(player.modeText(), QStringLiteral("paused"));
  // Time that passes during a pause must not count, so the position stays at 300.
  clock.advance(5000);
  EXPECT_EQ(player.positionMs(), 300);
  EXPECT_EQ(player.mode(), ClipPlayer::Paused);
  player.resume();
  // 300 + 699 is 999, one millisecond short of the end; the next advance completes the range.
  clock.advance(699);
  EXPECT_EQ(player.mode(), ClipPlayer::Playing);
  clock.advance(1);
  EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start mci ") + path + QStringLiteral(" 0-1000"),
                                         QStringLiteral("pause mci"), QStringLiteral("resume mci"),
                                         QStringLiteral("end mci")}));
}

TEST_F(ClipPlayerTest, StopAndANewPlayEndThePlayBefore) {
  ASSERT_TRUE(player.openFile(path));
  player.playRange(0, 1000);
  clock.advance(100);
  // The first play is stopped on the channel and reported as Superseded before this one starts.
  player.playRange(2000, 2100);  // supersedes the first
  clock.advance(40);
  player.sendCommand(QStringLiteral("stop"));
  EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
  // 40 ms into a range that starts at 2000.
  EXPECT_EQ(player.positionMs(), 2040);
  // A long wait shows that neither of the ended plays sends a late end, which would add a third
  // code or another log entry.
  clock.advance(1000);
  EXPECT_EQ(dones, (std::vector<int>{ClipPlayer::Superseded, ClipPlayer::Aborted}));
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start mci ") + path + QStringLiteral(" 0-1000"),
                                         QStringLiteral("stop mci"),
                                         QStringLiteral("start mci ") + path + QStringLiteral(" 2000-2100"),
                                         QStringLiteral("stop mci")}));
}

// "playing" is told once the new play is under way, whatever the play before
// it did: a listener then reads this play's mode and place, and a stop it
// sends at once silences it.
TEST_F(ClipPlayerTest, APlayStartTellsPlayingOfItselfAndAStopOnItSilencesIt) {
  ASSERT_TRUE(player.openFile(path));
  struct Case {
    const char* before;
    std::function<void()> play;  // the play before, from 0 to 1000
  } const cases[] = {
      {"nothing", [] {}},
      {"played to its end", [this] { player.playRange(0, 1000); clock.advance(1000); }},
      {"stopped near its end", [this] { player.playRange(0, 1000); clock.advance(900); player.stop(); }},
  };
  // The cases share one player, so the position left by one play decides where the next starts: 0,
  // then 0 again because 1000 is the end, then 900.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    c.play();
    const qint64 from = player.positionMs() >= 1000 ? 0 : player.positionMs();
    // Clears the entries of the preparing play, so that the log holds only the play under test.
    sink.clear();
    QString told;
    qint64 toldAt = -1;
    const auto listener = QObject::connect(&player, &ClipPlayer::modeChanged, [&](int mode) {
      if (mode != ClipPlayer::Playing) return;
      told = player.modeText();
      toldAt = player.positionMs();
      // This stop runs inside playRange, while the change to Playing is being told, and playRange
      // still returns Ok.
      player.stop();
    });
    EXPECT_EQ(player.playRange(from, 1000), mci::Ok);
    // The listener refers to locals of this pass and would also stop the preparing play of the
    // next case.
    QObject::disconnect(listener);
    EXPECT_EQ(told, QStringLiteral("playing"));
    EXPECT_EQ(toldAt, from);
    clock.advance(2000);
    // Had the channel been started after the signal, the stop would have come too early and the
    // log would end with a play running out.
    EXPECT_EQ(sink.summary().value(sink.summary().size() - 1), QStringLiteral("stop mci")) << "nothing plays on";
    EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
  }
}

TEST_F(ClipPlayerTest, TheVolumeReachesTheChannelAndStaysForLaterPlays) {
  ASSERT_TRUE(player.openFile(path));
  EXPECT_EQ(player.volume(), 1.0);
  player.playRange(0, 300);
  // A change during a play is logged as an entry of its own, and the next start carries the volume
  // with it as "at 0.00". A start at full volume is logged without one.
  player.setVolume(0);  // silenced while it plays
  clock.advance(300);
  player.playRange(300, 600);
  player.setVolume(2.5);  // clamped
  EXPECT_EQ(player.volume(), 1.0);
  player.setVolume(0.5);
  clock.advance(300);
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start mci ") + path + QStringLiteral(" 0-300"),
                                         QStringLiteral("volume mci 0.00"), QStringLiteral("end mci"),
                                         QStringLiteral("start mci ") + path + QStringLiteral(" 300-600 at 0.00"),
                                         QStringLiteral("volume mci 1.00"), QStringLiteral("volume mci 0.50"),
                                         QStringLiteral("end mci")}));
}

TEST_F(ClipPlayerTest, CommandsAreReadAsTheControlReadThem) {
  ASSERT_TRUE(player.openFile(path));
  // Read while the file is open, since the last cases close it and a closed player reports 0.
  const qint64 length = player.lengthMs();
  struct Case {
    const char* command;
    int result;
    const char* mode;
  };
  // The order matters: each command meets the state left by the one before. The refused plays must
  // leave the player stopped, and "play to 600" relies on the earlier seek to 500.
  const Case cases[] = {
      {"PLAY FROM 100 TO 200 notify", mci::Ok, "playing"},
      {"stop", mci::Ok, "stopped"},
      {"play from 100 to", mci::UnrecognizedKeyword, "stopped"},
      {"play from x to 200", mci::UnrecognizedKeyword, "stopped"},
      {"play from 300 to 200", mci::OutOfRange, "stopped"},
      {"play from 999999 to 9999999", mci::OutOfRange, "stopped"},
      {"seek to 500", mci::Ok, "stopped"},
      {"seek to", mci::UnrecognizedKeyword, "stopped"},
      {"jump", mci::UnrecognizedCommand, "stopped"},
      {"", mci::UnrecognizedCommand, "stopped"},
      {"play to 600", mci::Ok, "playing"},  // from the position
      {"pause", mci::Ok, "paused"},
      {"resume", mci::Ok, "playing"},
      {"close", mci::Ok, "not ready"},
      {"play", mci::DeviceNotReady, "not ready"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(player.sendCommand(QString::fromUtf8(c.command)), c.result) << c.command;
    EXPECT_EQ(player.modeText(), QString::fromUtf8(c.mode)) << c.command;
  }
  // Index 1 is the second play that reached the output, which shows that the four refused play
  // commands started nothing.
  EXPECT_EQ(sink.started().at(1).fromMs, 500);
  EXPECT_EQ(sink.started().at(1).toMs, 600);
  // The ranges above assume a file longer than this; a shorter fixture would change their results.
  EXPECT_GT(length, 1500);
}

TEST_F(ClipPlayerTest, AnIndexEndJustPastTheFileEndPlaysToTheEnd) {
  ASSERT_TRUE(player.openFile(path));
  const qint64 length = player.lengthMs();
  // The end is cut back to the file's length, which leaves exactly 200 ms to play.
  EXPECT_EQ(player.playRange(length - 200, length + 3), mci::Ok);
  clock.advance(200);
  EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
  EXPECT_EQ(player.positionMs(), length);
}

TEST_F(ClipPlayerTest, AFileThatIsMissingOrNoMp3OpensNothing) {
  // This file can be read but holds no MP3, so it fails at decoding, while the missing one fails
  // at reading.
  folder.write(QStringLiteral("roska.snd"), QByteArray(3000, 'r'));
  // A good file is opened first to show that a failed open does not leave the old one in place.
  ASSERT_TRUE(player.openFile(path));
  EXPECT_FALSE(player.openFile(folder.programPath() + QStringLiteral("puuttuu.snd")));
  EXPECT_TRUE(player.fileName().isEmpty());
  EXPECT_EQ(player.mode(), ClipPlayer::NotOpen);
  EXPECT_FALSE(player.openFile(folder.programPath() + QStringLiteral("roska.snd")));
  EXPECT_TRUE(player.fileName().isEmpty());
  EXPECT_EQ(player.playRange(0, 100), mci::DeviceNotReady);
  // Opening, closing and refused plays send nothing to the output.
  EXPECT_TRUE(sink.events().empty());
}

TEST_F(ClipPlayerTest, AClipInMemoryPlaysWholeAndIsLoggedWithItsBytes) {
  const QByteArray clip = soundtest::fixture(2);
  ASSERT_TRUE(player.openClip(clip, QStringLiteral("sana 2")));
  EXPECT_TRUE(player.fileName().isEmpty());
  EXPECT_EQ(player.play(), mci::Ok);
  ASSERT_EQ(sink.started().size(), 1u);
  // A clip in memory has no path, so the log carries its bytes and its label to tell what was
  // played.
  EXPECT_EQ(sink.started()[0].clip, clip);
  EXPECT_EQ(sink.started()[0].source, QStringLiteral("sana 2"));
  EXPECT_EQ(sink.started()[0].toMs, player.lengthMs());
  clock.advance(player.lengthMs());
  EXPECT_EQ(player.mode(), ClipPlayer::Stopped);
  EXPECT_EQ(dones, std::vector<int>{ClipPlayer::Successful});
}

TEST_F(ClipPlayerTest, TwoPlayersLogToOneSinkInOrder) {
  ClipPlayer words(QStringLiteral("mp3"), sink);
  ASSERT_TRUE(player.openFile(path));
  // No label is given, so the log names this source "memory".
  ASSERT_TRUE(words.openClip(soundtest::fixture(1)));
  player.playRange(0, 300);
  words.play();
  // Ends the file's range by itself, while the clip is longer and has to be stopped by hand.
  clock.advance(300);
  words.stop();
  EXPECT_EQ(sink.summary(), (QStringList{QStringLiteral("start mci ") + path + QStringLiteral(" 0-300"),
                                         QStringLiteral("start mp3 memory 0-") + QString::number(words.lengthMs()),
                                         QStringLiteral("end mci"), QStringLiteral("stop mp3")}));
}

TEST(ClipPlayerLifetime, APlayerMayOutliveItsTestSinkAndClock) {
  // A program-wide player made for one test lives on after the test's sink.
  std::unique_ptr<ClipPlayer> player;
  {
    ManualSoundClock clock;
    RecordingOutput sink(clock);
    player = std::make_unique<ClipPlayer>(QStringLiteral("mci"), sink);
    ASSERT_TRUE(player->openClip(soundtest::fixture(1)));
    player->playRange(0, 500);
    clock.advance(100);
    // The pending call is the end of the running play, so the clock and the sink are destroyed
    // with a play still under way.
    EXPECT_EQ(clock.pendingCalls(), 1);
  }
  // The range began at 0 and the channel now reports 0 played, so the sum is 0 although 100 ms had
  // been heard.
  EXPECT_EQ(player->positionMs(), 0);  // a dead backend reports nothing heard
  player->stop();
  // A new play and the destructor must also get by with a channel whose backend is gone.
  player->playRange(0, 100);
  player.reset();
}
