/*
 * Starts a real receiver program with startProgram and judges it by the log it writes and the
 * window messages it answers. The fixture hands over the log path and the tag in the environment,
 * which the detached child inherits, so both must be set before the start. Tests that start the
 * receiver wait for "listening" before they send anything, and finish with "quit" because a
 * detached process outlives the test. The last test calls commandLineFromArguments directly, with
 * no process.
 */
#include "platform/cipher/textcipher.h"
#include "platform/ipc/programstart.h"
#include "platform/ipc/testing/privateruntime.h"
#include "platform/ipc/windowmessage.h"
#include "platform/ipc/windowtags.h"
#include "platform/runtime/runtimeerror.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t GermanTag = platform::windowtag::Saksa;

// NUL bytes within the enciphered text are dropped first, so the one appended here is the only one
// and ends the message.
QByteArray sentCopyData(const QString& text) { return platform::encipherText(text).replace('\0', QByteArray()) + '\0'; }

// Waits (bounded) for a line of the receiver's log.
QStringList logUntil(const QString& path, const QString& line) {
  // 400 rounds of 25 ms bound the wait at about ten seconds; the file may still be missing in the
  // first ones.
  for (int i = 0; i < 400; ++i) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
      const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // An "error " line ends the wait early, so callers must still check that their own line is
      // there.
      if (lines.contains(line) || lines.filter(QStringLiteral("error ")).size() > 0) return lines;
    }
    QThread::msleep(25);
  }
  return {};
}

class ProgramStartTest : public testing::Test {
protected:
  ipctesting::PrivateRuntime runtime;
  // Must stay declared after runtime, whose folder this initialiser uses.
  QString log = runtime.folder().file(QStringLiteral("receiver.log"));
  void SetUp() override {
    qputenv("ORVI_TEST_RECEIVER_LOG", log.toLocal8Bit());
    qputenv("ORVI_TEST_RECEIVER_TAG", QByteArray::number(GermanTag, 16));
  }
  void TearDown() override {
    // The environment belongs to the whole test process, so the values would otherwise reach later
    // tests.
    qunsetenv("ORVI_TEST_RECEIVER_LOG");
    qunsetenv("ORVI_TEST_RECEIVER_TAG");
  }
};

}  // namespace

TEST_F(ProgramStartTest, ItemsGoThroughAPipeNotTheCommandLine) {
  // The leading blank, the non-ASCII letters and the bar inside "sa|la" would show up any
  // trimming, wrong encoding or splitting on the way.
  const QString items = QStringLiteral(" käyttäjä=Maija Meikäläinen|salasana=sa|la=1|dialogi=False|visible=False");
  QString error;
  ASSERT_TRUE(platform::startProgram({QStringLiteral(ORVI_TEST_RECEIVER), {}, items}, &error))
      << error.toStdString();
  const QStringList lines = logUntil(log, QStringLiteral("listening"));
  ASSERT_TRUE(lines.contains(QStringLiteral("listening"))) << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.at(0), QStringLiteral("argv ") + platform::StartItemsSwitch);
  EXPECT_EQ(lines.at(1), QStringLiteral("items ") + items);

  // The started program is a window like any other: found by tag, steered.
  EXPECT_TRUE(platform::windowExists(GermanTag));
  EXPECT_EQ(platform::sendCopyData(GermanTag, sentCopyData(QStringLiteral("open=§12#kohta"))), platform::Delivery::Done);
  EXPECT_EQ(platform::sendCopyData(GermanTag, sentCopyData(QStringLiteral("quit"))), platform::Delivery::Done);
  const QStringList after = logUntil(log, QStringLiteral("command quit"));
  EXPECT_TRUE(after.contains(QStringLiteral("command open=§12#kohta")));
  EXPECT_TRUE(after.contains(QStringLiteral("command quit")));
}

TEST_F(ProgramStartTest, WithoutItemsTheArgumentsStandAsGiven) {
  // Empty start items mean no pipe and no switch, so the arguments arrive unchanged.
  ASSERT_TRUE(platform::startProgram({QStringLiteral(ORVI_TEST_RECEIVER), {QStringLiteral("käyttäjä=A|visible=True")}, {}}));
  const QStringList lines = logUntil(log, QStringLiteral("listening"));
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.at(0), QStringLiteral("argv käyttäjä=A|visible=True"));
  EXPECT_EQ(lines.at(1), QStringLiteral("items käyttäjä=A|visible=True"));
  EXPECT_EQ(platform::sendCopyData(GermanTag, sentCopyData(QStringLiteral("quit"))), platform::Delivery::Done);
}

TEST_F(ProgramStartTest, MissingOrNotExecutableProgramIsNotStarted) {
  // The case needs a file without the execute bit: it passes isFile and fails isExecutable.
  runtime.folder().write(QStringLiteral("tarmelogh"), "#!/bin/sh\n");
  struct Case {
    QString program;
    const char* reason;
  };
  for (const Case& c : {Case{runtime.folder().file(QStringLiteral("puuttuu")), "no such program"},
                        Case{runtime.folder().file(QStringLiteral("tarmelogh")), "not executable"}}) {
    QString error;
    EXPECT_FALSE(platform::startProgram({c.program, {}, QStringLiteral("x")}, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
  }
}

TEST_F(ProgramStartTest, TooManyItemsAreNotHandedOver) {
  QString error;
  // The limit counts UTF-8 bytes: 4097 times "x" is 4097 bytes, one too many, while 2049 times "ä"
  // would already make 4098.
  EXPECT_FALSE(platform::startProgram(
      {QStringLiteral(ORVI_TEST_RECEIVER), {}, QString(platform::MaxStartItemsBytes + 1, u'x')}, &error));
  EXPECT_FALSE(platform::windowExists(GermanTag));
}

TEST(CommandLineFromArguments, WithoutTheSwitchArgumentsAreJoined) {
  // Without the switch standard input is never read, so this call cannot block.
  EXPECT_EQ(platform::commandLineFromArguments({QStringLiteral("käyttäjä=A|salasana=b"), QStringLiteral("c")}),
            QStringLiteral("käyttäjä=A|salasana=b c"));
  EXPECT_EQ(platform::commandLineFromArguments({}), QString());
}
