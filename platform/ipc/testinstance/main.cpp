// Test stand-in for a program that claims its instance: claims the name
// given as the first argument and appends to the file ORVI_TEST_INSTANCE_LOG
// one line of what happened:
//   running          it is the program's copy now (then it serves questions)
//   another          a working copy answered (exit code 3)
//   another unseen   one that serves out of sight answered (exit code 4)
//   end              it was told, or found, that it must end (exit code 5)
//   forward T S      a newcomer it served passed on its activation token T
//                    and startup id S ("-" for none)
//   hidden           a newcomer it served starts hidden
// Options: --serving=no (it shows no window), --serving=unseen (it serves
// out of sight), --gives-way (it gives way to a newcomer that
// starts hidden), --hidden (it starts hidden), --grace=MS, --answer=MS,
// --release=MS (the bounds), --hang (its main thread stops answering once
// it runs). A minute without an end quits it (exit code 0).
#include "platform/ipc/instancechannel.h"
#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <thread>

namespace {

void logLine(const QString& line) {
  QFile f(qEnvironmentVariable("ORVI_TEST_INSTANCE_LOG"));
  if (f.open(QIODevice::Append)) f.write(line.toUtf8() + '\n');
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  if (arguments.isEmpty()) return 2;
  platform::InstanceServing serving = platform::InstanceServing::Shown;
  bool givesWay = false;
  bool hidden = false;
  bool hang = false;
  platform::InstanceBounds bounds = platform::instanceBounds();
  for (const QString& a : arguments.mid(1)) {
    const QString value = a.section(u'=', 1);
    if (a == u"--serving=no") serving = platform::InstanceServing::No;
    else if (a == u"--serving=unseen") serving = platform::InstanceServing::OutOfSight;
    else if (a == u"--gives-way") givesWay = true;
    else if (a == u"--hidden") hidden = true;
    else if (a == u"--hang") hang = true;
    else if (a.startsWith(u"--grace=")) bounds.startGraceMs = value.toInt();
    else if (a.startsWith(u"--answer=")) bounds.answerMs = value.toInt();
    else if (a.startsWith(u"--release=")) bounds.releaseMs = value.toInt();
  }
  platform::setInstanceBounds(bounds);
  const auto served = [serving, givesWay] {
    const platform::StartActivation newcomer = platform::newcomerActivation();
    if (!newcomer.empty()) {
      const auto shown = [](const QByteArray& text) { return text.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(text); };
      logLine(QStringLiteral("forward %1 %2").arg(shown(newcomer.waylandToken), shown(newcomer.startupId)));
    }
    if (newcomer.hidden) logLine(QStringLiteral("hidden"));
    return givesWay && newcomer.hidden ? platform::InstanceServing::No : serving;
  };
  const auto claim = platform::claimInstance(arguments[0], {served,
                                                            [] {
                                                              logLine(QStringLiteral("end"));
                                                              platform::endProgram(5);
                                                            },
                                                            hidden});
  if (claim == platform::InstanceClaim::AnotherServes) {
    logLine(QStringLiteral("another"));
    return 3;
  }
  if (claim == platform::InstanceClaim::AnotherServesOutOfSight) {
    logLine(QStringLiteral("another unseen"));
    return 4;
  }
  logLine(QStringLiteral("running"));
  if (hang) std::this_thread::sleep_for(std::chrono::minutes(1));
  QTimer::singleShot(60000, &app, &QCoreApplication::quit);
  return app.exec();
}
