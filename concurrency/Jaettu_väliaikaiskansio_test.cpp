// The temporary folder on a school's network share, the runtime folder local
// as the session gives it: a case's demo install still gives its programs a
// runtime folder that takes their sockets, so the instance lock and the
// window a program serves work there (a share takes no socket, and a program
// whose window cannot be found is started again).
#include "concurrency/Sshfs_jako.h"

#include "platform/ipc/windowreceiver.h"
#include "platform/testsupport/demoinstall.h"

#include <gtest/gtest.h>

namespace {

using namespace yhteinen_kansio;
using testsupport::TempFolder;

TEST(Väliaikaiskansio_jaolla, ADemoInstallsProgramServesItsWindow) {
  TempFolder juuri, jakelu;
  const QString etä = juuri.file(QStringLiteral("palvelin/koti")), liitos = juuri.file(QStringLiteral("liitos"));
  ASSERT_TRUE(QDir().mkpath(etä) && QDir().mkpath(liitos));
  Sshfs_jako jako(etä, liitos);
  if (!jako.Syy().isEmpty()) GTEST_SKIP() << "no share over sshfs here: " << jako.Syy().toStdString();
  jakelu.write(QStringLiteral("Asetukset.ini"), "[Ohjelma]\r\n");

  const QByteArray ennen = qgetenv("TMPDIR");
  const bool oli = qEnvironmentVariableIsSet("TMPDIR");
  qputenv("TMPDIR", liitos.toLocal8Bit());
  {
    testsupport::DemoInstall asennus(jakelu.path(), QStringLiteral("ohjelma"), {});
    EXPECT_TRUE(asennus.ok());
    EXPECT_TRUE(asennus.path().startsWith(liitos)) << asennus.path().toStdString();
    platform::WindowReceiver ikkuna(0x4f525649);
    EXPECT_TRUE(ikkuna.listen()) << ikkuna.errorText().toStdString();
  }
  if (oli)
    qputenv("TMPDIR", ennen);
  else
    qunsetenv("TMPDIR");
}

}  // namespace
