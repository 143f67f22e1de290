#pragma once
// What the start-up tests share: a copy of the build's demo install tree of
// Pelvio3 (dist/pelvio3, which the build compiles from content/pelvio3),
// every module reset and the program's own wiring (a test replaces a point
// for its own case after it).
#include "engine/dictionary/mSanakirja.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/startup/Kulun_nollaus.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/runtime/commandline.h"
#include "platform/text/cp1252.h"
#include "platform/testsupport/demoinstall.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

class Kulkutesti : public testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    Pelvio3_kytkentä::Kytke();
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
  }
  void TearDown() override { Nollaa_kaikki(); }
  static void Nollaa_kaikki() {
    Kulun_nollaus::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  // Replaces a line of the demo settings file.
  void Muuta_asetus(const QString& rivi, const QString& uusi) {
    QString teksti = platform::fromCp1252(asennus.read(QStringLiteral("OrviXq.ini")));
    ASSERT_TRUE(teksti.contains(rivi)) << rivi.toStdString();
    teksti.replace(rivi, uusi);
    asennus.write(QStringLiteral("OrviXq.ini"), platform::toCp1252(teksti));
  }

  // Sets the textbook link of the demo settings, whatever the demo holds.
  void Aseta_kirjalinkki(const char* arvo) {
    QString teksti = platform::fromCp1252(asennus.read(QStringLiteral("OrviXq.ini")));
    static const QRegularExpression avain(QStringLiteral("Tarmelo = \\d"));
    ASSERT_TRUE(teksti.contains(avain));
    teksti.replace(avain, QStringLiteral("Tarmelo = ") + QLatin1String(arvo));
    asennus.write(QStringLiteral("OrviXq.ini"), platform::toCp1252(teksti));
  }

  testsupport::DemoInstall asennus{QStringLiteral(ORVI_PELVIO3_DIST), QStringLiteral("pelvio3"),
                                   {QStringLiteral("Users"), QStringLiteral("Saanto"), QStringLiteral("Aanet")}};
};
