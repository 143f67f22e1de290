// Creating the folders of a pupil data path, level by level.
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/files/storagefaults.h"

#include <QStringList>

namespace mKirjautuminen {

namespace {

const QString Kenoviiva = QStringLiteral("\\");

// The drive of the program's folder ("C:"), or "" on a file system whose
// paths start at its root.
QString Ohjelman_asema() {
  const QString kansio = platform::programFolder();
  if (kansio.size() >= 2 && kansio.at(1) == u':') return kansio.left(2);
  return {};
}

// A folder that another program made at the same moment is there all the
// same: only a folder that is still missing afterwards is a failure.
bool Luo_kansio(const QString& kansio) {
  return platform::createFolder(kansio);
}

}  // namespace

// Parts are split at "\" and "/" alike, so that a path of this file system
// ("/home/x/Users\Ruotsi3\") reads as a path from the root.
bool Luo_kansiopolku(const QString& polku) {
  QStringList osat;
  mYleinen::Jaa_osiin(QString(polku).replace(u'/', u'\\'), osat, Kenoviiva);
  if (osat.isEmpty()) return false;

  QString nykyinen;
  qsizetype alku = 1;
  if (osat.at(0).indexOf(u':') >= 1) {
    nykyinen = osat.at(0);
  } else if (osat.size() >= 3 && osat.at(0).isEmpty() && osat.at(1).isEmpty()) {
    nykyinen = Kenoviiva + Kenoviiva + osat.at(2);
    alku = 3;
  } else if (osat.at(0).isEmpty()) {
    nykyinen = Ohjelman_asema();
  } else {
    // A relative path: from the current folder.
    nykyinen = osat.at(0);
    if (!Luo_kansio(nykyinen)) return false;
  }

  for (qsizetype i = alku; i < osat.size(); ++i) {
    if (osat.at(i).isEmpty()) continue;  // a trailing or doubled separator
    nykyinen += Kenoviiva + osat.at(i);
    if (!Luo_kansio(nykyinen)) return false;
  }
  return true;
}

bool Luo_merkinnän_kansio(const QString& rekisteri, const QString& alikansio) {
  if (!platform::folderExists(rekisteri)) return false;
  return platform::createFolder(rekisteri + alikansio);
}

}  // namespace mKirjautuminen
