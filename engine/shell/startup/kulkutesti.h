#pragma once
// What the start-up tests share: a copy of the build's demo install tree of
// Pelvio3 (dist/pelvio3, which the build compiles from content/pelvio3) in a
// temporary folder that is the program's folder and the current folder, a
// private runtime folder of the test's own, and every module reset.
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
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/runtime/commandline.h"
#include "platform/text/cp1252.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

class Kulkutesti : public testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    vanha_kansio = QDir::currentPath();
    vanha_ajokansio = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", ajokansio.path().toLocal8Bit());
    const QString demo = QStringLiteral(ORVI_PELVIO3_DIST);
    ASSERT_TRUE(QFileInfo::exists(demo + QStringLiteral("/OrviXq.ini"))) << "build the demo content first";
    ASSERT_TRUE(Kopioi(demo, asennus.path()));
    platform::setProgramFolder(asennus.path());
    QDir::setCurrent(asennus.path());
  }
  void TearDown() override {
    Nollaa_kaikki();
    platform::setProgramFolder({});
    QDir::setCurrent(vanha_kansio);
    if (vanha_ajokansio.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", vanha_ajokansio);
  }
  static void Nollaa_kaikki() {
    platform::formtesting::reset();
    mMain::Nollaa();
    mMain::Nollaa_kulku();
    mTuote::Nykyinen = Tuote::Pelvio3;
    platform::setCommandLine(QString());
    mAsetukset::Nollaa();
    basExtraIni::Nollaa();
    mYleinen::Nollaa();
    mViestit::Nollaa();
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mYleisetTolp::Nollaa();
    mSanakirja::Nollaa();
    mSounds::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mSendMessage::Nollaa();
    mOdotusProgress::Nollaa();
    mKuvaPaketti::Nollaa();
  }
  // The demo tree without the program itself.
  static bool Kopioi(const QString& lähde, const QString& kohde) {
    QDirIterator kaikki(lähde, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (kaikki.hasNext()) {
      const QString tiedosto = kaikki.next();
      const QString suhteellinen = QDir(lähde).relativeFilePath(tiedosto);
      if (suhteellinen == QStringLiteral("pelvio3")) continue;
      const QString uusi = kohde + u'/' + suhteellinen;
      QDir().mkpath(QFileInfo(uusi).path());
      if (!QFile::copy(tiedosto, uusi)) return false;
    }
    for (const char* kansio : {"Users", "Saanto", "Aanet"}) QDir().mkpath(kohde + u'/' + QLatin1String(kansio));
    return true;
  }
  // Replaces a line of the demo settings file.
  void Muuta_asetus(const QString& rivi, const QString& uusi) {
    QString teksti = platform::fromCp1252(asennus.read(QStringLiteral("OrviXq.ini")));
    ASSERT_TRUE(teksti.contains(rivi)) << rivi.toStdString();
    teksti.replace(rivi, uusi);
    asennus.write(QStringLiteral("OrviXq.ini"), platform::toCp1252(teksti));
  }

  testsupport::TempFolder asennus;
  testsupport::TempFolder ajokansio;
  QString vanha_kansio;
  QByteArray vanha_ajokansio;
};
