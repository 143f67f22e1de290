#pragma once
// The speech clips kept in testdata/ (made by testdata/make_fixtures.sh),
// and what tests need to know of the machine's sound.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace soundtest {

inline QByteArray fixture(int n) {
  QFile f(QStringLiteral(SOUND_TESTDATA "/clip%1.mp3").arg(n));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray allFixtures() { return fixture(1) + fixture(2) + fixture(3); }

// No sound hardware and no sound server to reach: the machines tests run on.
inline bool machineWithoutSound() {
  const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
  return !QFile::exists(QStringLiteral("/dev/snd")) && qgetenv("PULSE_SERVER").isEmpty() &&
         (runtime.isEmpty() || !QFile::exists(runtime + QStringLiteral("/pulse/native")));
}

}  // namespace soundtest
