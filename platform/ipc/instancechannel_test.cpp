#include "platform/ipc/instancechannel.h"
#include "platform/ipc/testing/instancestandins.h"
#include "platform/ipc/testing/privateruntime.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

using ipctesting::StandInHolder;
using platform::InstanceClaim;

namespace {

const QString Name = QStringLiteral("Ohjelma");

// One start of the stand-in program (testinstance/main.cpp) with its own log.
class Start {
public:
  Start(const testsupport::TempFolder& logs, const QStringList& options, const QString& name = Name,
        const QList<QPair<QString, QString>>& variables = {}) {
    static int count = 0;
    log_ = logs.file(QStringLiteral("start-%1.log").arg(++count));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    for (const auto& [variable, value] : variables) environment.insert(variable, value);
    environment.insert(QStringLiteral("ORVI_TEST_INSTANCE_LOG"), log_);
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral(ORVI_TEST_INSTANCE), QStringList{name} + options);
    process_.waitForStarted(10000);
  }
  ~Start() {
    if (process_.state() != QProcess::NotRunning) {
      ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
      process_.kill();
      process_.waitForFinished(10000);
    }
  }

  // What the start logged, once it has logged `lines` lines (bounded wait).
  QStringList logged(int lines = 1) const {
    QStringList got;
    for (QDeadlineTimer bound(20000); !bound.hasExpired(); QThread::msleep(10)) {
      QFile f(log_);
      got = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                        : QStringList();
      if (got.size() >= lines) break;
    }
    return got;
  }
  // The exit code once it has ended; -1 when it runs on past the bound.
  int exitCode() {
    if (!process_.waitForFinished(20000)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
  }
  bool running() const { return process_.state() == QProcess::Running; }
  pid_t pid() const { return static_cast<pid_t>(process_.processId()); }

private:
  QString log_;
  QProcess process_;
};

class InstanceChannelTest : public testing::Test {
protected:
  ipctesting::PrivateRuntime runtime;
  testsupport::TempFolder logs;
  void SetUp() override { platform::setInstanceBounds({500, 2000, 10000}); }
  void TearDown() override {
    platform::releaseInstance();
    platform::setInstanceBounds({});
  }
  // The stand-in program as a holder already past its start.
  std::unique_ptr<Start> runningCopy(const QStringList& options) {
    auto start = std::make_unique<Start>(logs, QStringList{QStringLiteral("--grace=0")} + options);
    EXPECT_EQ(start->logged(), QStringList{QStringLiteral("running")});
    return start;
  }
};

}  // namespace

TEST_F(InstanceChannelTest, FirstCopyRunsAndLaterStartsEndWhileItStarts) {
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
  EXPECT_TRUE(platform::holdsInstance());
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);  // the claim holds
  // This copy is still starting: it serves without a window, and without its
  // main thread (which runs no event loop here).
  Start later(logs, {QStringLiteral("--answer=5000")});
  EXPECT_EQ(later.exitCode(), 3);
  EXPECT_EQ(later.logged(), QStringList{QStringLiteral("another")});
  // Once this copy has ended, the next start runs.
  platform::releaseInstance();
  Start next(logs, {});
  EXPECT_EQ(next.logged(), QStringList{QStringLiteral("running")});
}

// A driven program asks whether its driver still runs: a live holder's
// claim is seen, a dead one's lock file alone is not.
TEST_F(InstanceChannelTest, AClaimHeldByAnotherProcessIsSeenWhileItLives) {
  EXPECT_FALSE(platform::instanceHeldElsewhere(QStringLiteral("ajuri")));
  {
    const ipctesting::StandInHolder ajuri(QStringLiteral("ajuri"), ipctesting::StandInHolder::Manner::Serving);
    ASSERT_TRUE(ajuri.ready());
    EXPECT_TRUE(platform::instanceHeldElsewhere(QStringLiteral("ajuri")));
  }
  EXPECT_FALSE(platform::instanceHeldElsewhere(QStringLiteral("ajuri")));
}

TEST_F(InstanceChannelTest, WorkingCopySendsTheNewcomerAway) {
  const auto copy = runningCopy({});
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::AnotherServes);
  EXPECT_FALSE(platform::holdsInstance());
  EXPECT_TRUE(copy->running());
  // Another program's name is free.
  EXPECT_EQ(platform::claimInstance(QStringLiteral("Toinen")), InstanceClaim::Running);
}

// The desktop lets the working copy take the focus only with the leave it
// gave the newcomer: the newcomer hands it on with its question.
TEST_F(InstanceChannelTest, TheNewcomerHandsItsActivationToTheWorkingCopy) {
  const auto copy = runningCopy({});
  Start later(logs, {}, Name,
              {{QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("sway-token-42")},
               {QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("launcher-1_TIME123456")}});
  EXPECT_EQ(later.exitCode(), 3);
  EXPECT_EQ(copy->logged(2),
            (QStringList{QStringLiteral("running"), QStringLiteral("forward sway-token-42 launcher-1_TIME123456")}));
  // A start without any asks as before, and the copy has nothing to hand on.
  Start plain(logs, {});
  EXPECT_EQ(plain.exitCode(), 3);
  EXPECT_EQ(copy->logged(2).size(), 2);
}

// A start that another program makes hidden asks nobody to come forward:
// the working copy hears so with the question.
TEST_F(InstanceChannelTest, TheWorkingCopyHearsThatTheNewcomerStartsHidden) {
  const auto copy = runningCopy({});
  Start hidden(logs, {QStringLiteral("--hidden")}, Name,
               {{QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("launcher-2_TIME1")}});
  EXPECT_EQ(hidden.exitCode(), 3);
  EXPECT_EQ(copy->logged(3), (QStringList{QStringLiteral("running"), QStringLiteral("forward - launcher-2_TIME1"),
                                          QStringLiteral("hidden")}));
  Start shown(logs, {});
  EXPECT_EQ(shown.exitCode(), 3);
  EXPECT_EQ(copy->logged(3).size(), 3);
}

// A copy that gives way to its driver's new start does so while it is
// still starting too: a hidden newcomer is judged at once, a shown one is
// sent away by the start grace as before.
TEST_F(InstanceChannelTest, AHiddenNewcomerIsJudgedDuringTheStartGrace) {
  Start first(logs, {QStringLiteral("--gives-way"), QStringLiteral("--grace=60000")});
  ASSERT_EQ(first.logged(), QStringList{QStringLiteral("running")});
  Start shown(logs, {});
  EXPECT_EQ(shown.exitCode(), 3);
  Start hidden(logs, {QStringLiteral("--hidden")});
  EXPECT_EQ(hidden.logged(), QStringList{QStringLiteral("running")});
  EXPECT_EQ(first.exitCode(), 5);
  EXPECT_EQ(first.logged(3).value(2), QStringLiteral("end"));
}

// A copy that another program started hidden has nothing to show while it
// is still starting either: a start the user makes then hears so too.
TEST_F(InstanceChannelTest, ACopyStartedHiddenServesOutOfSightDuringItsStartGrace) {
  Start first(logs, {QStringLiteral("--hidden"), QStringLiteral("--grace=60000")});
  ASSERT_EQ(first.logged(), QStringList{QStringLiteral("running")});
  Start later(logs, {});
  EXPECT_EQ(later.exitCode(), 4);
  EXPECT_EQ(later.logged(), QStringList{QStringLiteral("another unseen")});
  EXPECT_TRUE(first.running());
}

// A copy that serves with nothing to show says so, and the newcomer can
// tell the user why nothing came up.
TEST_F(InstanceChannelTest, ANewcomerHearsThatTheCopyServesOutOfSight) {
  const auto copy = runningCopy({QStringLiteral("--serving=unseen")});
  Start later(logs, {});
  EXPECT_EQ(later.exitCode(), 4);
  EXPECT_EQ(later.logged(), QStringList{QStringLiteral("another unseen")});
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::AnotherServesOutOfSight);
  EXPECT_TRUE(copy->running());
}

TEST(InstanceActivation, OnlyAPlainTokenTravels) {
  using platform::activationFromPayload;
  using platform::activationPayload;
  const platform::StartActivation both{"abc-1", "id_TIME5"};
  const auto back = activationFromPayload(activationPayload(both));
  EXPECT_EQ(back.waylandToken, "abc-1");
  EXPECT_EQ(back.startupId, "id_TIME5");
  EXPECT_TRUE(activationFromPayload("no line").empty());
  EXPECT_TRUE(activationFromPayload("a b\nc\x01").empty());
  EXPECT_TRUE(activationFromPayload(QByteArray(300, 'x') + "\n").empty());
}

TEST_F(InstanceChannelTest, CopyWithoutWindowIsTakenOverAndEndsThroughItsOwnEnd) {
  const auto copy = runningCopy({QStringLiteral("--serving=no")});
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
  EXPECT_EQ(copy->exitCode(), 5);
  EXPECT_EQ(copy->logged(2), (QStringList{QStringLiteral("running"), QStringLiteral("end")}));
  // The lock is this process's now: a later start is sent away.
  Start later(logs, {QStringLiteral("--answer=5000")});
  EXPECT_EQ(later.exitCode(), 3);
}

TEST_F(InstanceChannelTest, HolderThatGivesNoAnswerIsTakenOver) {
  using M = StandInHolder::Manner;
  struct Case {
    const char* what;
    M manner;
  };
  for (const Case& c : {Case{"takes the question, says nothing", M::Silent},
                        Case{"takes no connection", M::NeverAccepts}, Case{"answers garbage", M::Garbage},
                        Case{"announces a huge answer", M::LongAnswer}, Case{"closes at once", M::Closes},
                        Case{"has no channel", M::NoChannel}}) {
    SCOPED_TRACE(c.what);
    StandInHolder holder(Name, c.manner);
    ASSERT_TRUE(holder.ready());
    EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
    EXPECT_TRUE(platform::holdsInstance());
    platform::releaseInstance();
  }
  // The stand-in itself answers as a working copy does.
  StandInHolder serving(Name, M::Serving);
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::AnotherServes);
}

TEST_F(InstanceChannelTest, StoppedCopyIsTakenOverAndEndsWhenItGoesOn) {
  const auto copy = runningCopy({});
  ASSERT_EQ(::kill(copy->pid(), SIGSTOP), 0);
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
  // Let go again, it finds another lock at its name and ends as the program
  // ends.
  ASSERT_EQ(::kill(copy->pid(), SIGCONT), 0);
  EXPECT_EQ(copy->exitCode(), 5);
  EXPECT_EQ(copy->logged(2).value(1), QStringLiteral("end"));
  // The new holder is not disturbed by the old one's end.
  Start later(logs, {QStringLiteral("--answer=5000")});
  EXPECT_EQ(later.exitCode(), 3);
}

TEST_F(InstanceChannelTest, CopyWhoseMainThreadHangsIsTakenOver) {
  const auto copy = runningCopy({QStringLiteral("--hang")});
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
  EXPECT_TRUE(copy->running());
}

TEST_F(InstanceChannelTest, LockOfAnEndedCopyIsTaken) {
  {
    const auto copy = runningCopy({});
    ::kill(copy->pid(), SIGKILL);
    EXPECT_EQ(copy->exitCode(), -2);
  }
  EXPECT_EQ(platform::claimInstance(Name), InstanceClaim::Running);
}

TEST_F(InstanceChannelTest, OfCopiesStartedAtOnceExactlyOneRuns) {
  // Without windows: the first serves only because it is starting.
  std::vector<std::unique_ptr<Start>> starts;
  for (int i = 0; i < 4; ++i)
    starts.push_back(std::make_unique<Start>(logs, QStringList{QStringLiteral("--serving=no"),
                                                               QStringLiteral("--answer=5000")}));
  int running = 0, another = 0;
  for (const auto& s : starts) {
    const QString line = s->logged().value(0);
    running += line == u"running";
    another += line == u"another";
  }
  EXPECT_EQ(running, 1);
  EXPECT_EQ(another, 3);
}

TEST_F(InstanceChannelTest, NameOfAnyKindStaysInThePrivateFolder) {
  for (const QString& name : {QStringLiteral("../ulos"), QStringLiteral("tarmelo 4 (ruotsi).exe"), QString(200, u'x'),
                              QString()}) {
    SCOPED_TRACE(name.toStdString());
    const QString lock = platform::instanceLockPath(name);
    EXPECT_EQ(QFileInfo(lock).path(), platform::instanceLockPath(Name).section(u'/', 0, -2));
    EXPECT_LT(QFileInfo(lock).fileName().size(), 50);
  }
  EXPECT_NE(platform::instanceLockPath(QStringLiteral("a b")), platform::instanceLockPath(QStringLiteral("a c")));
}
