#pragma once
// The desktop's log-out or shut-down signal under Pelvio3 or Lindro: a
// pupil back for her second session is at the main menu when the signal
// comes. The program ends as the menu's exit ends it, saving her data with
// this login counted; a finished exercise whose end feedback she saw keeps
// its result. The program runs in a process of its own
// (platform/testsupport/endedbydesktop.h), which the signal ends.
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "platform/files/paths.h"
#include "platform/testsupport/endedbydesktop.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

namespace uloskirjautumistesti {

// Here, once the case has handed over: the signal sent, the pupil's
// results file that the end wrote read back (none if it failed).
inline std::optional<OppilastuloksetTietue> Tulokset_signaalin_jälkeen() {
  const testsupport::EndedProgram loppu = testsupport::endBySignals({SIGTERM});
  QString miksi;
  EXPECT_TRUE(testsupport::endedWith(loppu, 0, &miksi)) << miksi.toStdString();
  const QByteArray tavut = loppu.fileBytes();
  EXPECT_FALSE(tavut.isEmpty()) << "the results file written at the end";
  if (!loppu.ready || tavut.isEmpty()) return std::nullopt;
  return Oppilastulostiedosto::Lue(tavut);
}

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
  const std::optional<OppilastuloksetTietue> tulokset = Tulokset_signaalin_jälkeen();
  ASSERT_TRUE(tulokset);
  EXPECT_EQ(tulokset->Nimi, QStringLiteral("Aino"));
  EXPECT_EQ(tulokset->Istuntoja, 2) << "this login counted";
}

// The stored runs after a case whose pupil finished one exercise, all
// right: that run alone, with its full result.
inline void Yksi_täysi_suoritus(const OppilastuloksetTietue& tulokset) {
  std::vector<std::size_t> tehdyt;
  for (std::size_t n = 0; n < tulokset.Suorituskerrat.size(); ++n)
    if (tulokset.Suorituskerrat[n] != 0) tehdyt.push_back(n);
  ASSERT_EQ(tehdyt.size(), 1u) << "one exercise run stored";
  EXPECT_EQ(tulokset.Suorituskerrat[tehdyt[0]], 1);
  ASSERT_GT(tulokset.Harjoitustulokset.size(), tehdyt[0]);
  EXPECT_EQ(tulokset.Harjoitustulokset[tehdyt[0]], 100.0);
}

}  // namespace uloskirjautumistesti
