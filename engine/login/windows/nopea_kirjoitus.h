#pragma once
// For the wiring tests of the programs that share this login window: a
// pupil's name, Return and her password typed faster than the window
// handles them (every key already waiting, one after another or rolled
// over), each case with the pupils it needs on disk; the boxes must hold
// every character in order and the password must open the login.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/forms/forms.h"
#include "platform/testsupport/keyburst.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace nopea_kirjoitus {

inline void Luo(const QString& nimi) {
  if (mKirjautuminen::Käyttäjä_olemassa(nimi)) return;
  ASSERT_EQ(mKirjautuminen::Luo_oppilas(nimi, QStringLiteral("kissa")), mKirjautuminen::Luonnin_tulos::Luotu);
  mKirjautuminen::Käyttäjä = {};
  mKirjautuminen::Oppilastiedosto.clear();
  mYleisetTolp::Oppilastulokset = {};
}

// Runs every case on the loaded login window, emptied before each.
inline void Tarkista() {
  struct Tapaus {
    QStringList oppilaat;
    QString näppäimet, nimi;
  };
  // The second case passes another pupil's whole name on the way, where
  // the window looks her up.
  const Tapaus tapaukset[] = {
      {{QStringLiteral("Aino Korhonen")}, QStringLiteral("aino korhonen\rkissa"), QStringLiteral("Aino Korhonen")},
      {{QStringLiteral("Aino"), QStringLiteral("Aino Korhonen")}, QStringLiteral("aino korhonen\rkissa"),
       QStringLiteral("Aino Korhonen")},
      {{QStringLiteral("Aino")}, QStringLiteral("aino\rkissa"), QStringLiteral("Aino")},
  };
  for (const auto limitys : {testsupport::Overlap::None, testsupport::Overlap::Rolled}) {
    int n = 0;
    for (const Tapaus& t : tapaukset) {
      SCOPED_TRACE(testing::Message() << "tapaus " << n++ << (limitys == testsupport::Overlap::Rolled ? " limittäin" : ""));
      for (const QString& o : t.oppilaat) Luo(o);
      frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
      ASSERT_NE(w, nullptr);
      w->txtNimi.setText(QString());
      w->txtNimi.SetFocus();
      platform::DoEvents();
      testsupport::queueKeys(t.näppäimet, limitys);
      platform::DoEvents();
      EXPECT_EQ(w->txtNimi.Text(), t.nimi);
      EXPECT_EQ(w->txtSalasana.Text(), QStringLiteral("KISSA"));
      EXPECT_TRUE(w->btnOK.Enabled());
      EXPECT_FALSE(w->Käyttäjähaku);
    }
  }
}

}  // namespace nopea_kirjoitus
