#pragma once
// The desktop's log-out or shut-down signal under Pelvio3 or Lindro: a
// pupil back for her second session is at the main menu when the signal
// comes. The program ends as the menu's exit ends it, saving her data with
// this login counted. The program runs in a process of its own
// (platform/testsupport/endedbydesktop.h), which the signal ends.
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mMain.h"
#include "platform/files/paths.h"
#include "platform/testsupport/endedbydesktop.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace uloskirjautumistesti {

// The case's body: `valikossa` tells that the program's main menu is up.
inline void Toinen_istunto_signaalin_alla(const QString& asennus, const std::function<bool()>& valikossa) {
  if (testsupport::runsAsEndedProgram()) {
    mMain::Main();
    uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
    mMain::Kirjaudu_ulos();
    uusioppilastesti::Kirjaudu_palaavana(QStringLiteral("aino"), QStringLiteral("kissa"));
    ASSERT_TRUE(valikossa());
    // What is on disk afterwards is the end's own.
    const QString tulokset = platform::resolvePath(mOppilastiedot::Tulostiedoston_polku());
    ASSERT_TRUE(QFile::remove(tulokset));
    testsupport::waitForDesktopEnd(asennus, {tulokset});
  }
  const testsupport::EndedProgram loppu = testsupport::endBySignals({SIGTERM});
  QString miksi;
  ASSERT_TRUE(testsupport::endedWith(loppu, 0, &miksi)) << miksi.toStdString();
  const QByteArray tavut = loppu.fileBytes();
  ASSERT_FALSE(tavut.isEmpty()) << "the results file written at the end";
  const OppilastuloksetTietue tulokset = Oppilastulostiedosto::Lue(tavut);
  EXPECT_EQ(tulokset.Nimi, QStringLiteral("Aino"));
  EXPECT_EQ(tulokset.Istuntoja, 2) << "this login counted";
}

}  // namespace uloskirjautumistesti
