// "Extra.ini": silent start and the data store for the pupil register. Nothing
// here shows a message; whatever fails leaves the register where the product
// settings put it.
#include "engine/shell/basExtraIni.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/storagefaults.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

namespace basExtraIni {

namespace {

const QString Tuntematon = QStringLiteral("unknown");
const QChar Kenoviiva = QLatin1Char('\\');

// Windows hides the data store from casual browsing; this file system has
// no such attribute, and a renamed ".folder" would break every stored path.
void Piilota_kansio(const QString& /*kansio*/) {}

QString Ilman_loppukenoviivaa(const QString& kansio) {
  return kansio.endsWith(Kenoviiva) ? kansio.chopped(1) : kansio;
}

QString Lisää_loppukenoviiva(const QString& polku) {
  return polku.endsWith(Kenoviiva) ? polku : polku + Kenoviiva;
}

bool On_päällä(const QString& arvo) {
  static const QStringList päällä = {QStringLiteral("kyllä"), QStringLiteral("päällä"), QStringLiteral("yes"),
                                     QStringLiteral("on"), QStringLiteral("1")};
  return päällä.contains(platform::vb::LCase(arvo));
}

// Lower case, a trailing "\" and no leading one. A missing key keeps its
// default as it stands.
void Lue_alikansio(const QString& tiedosto, const QString& avain, QString& arvo) {
  QString luettu = Lue_arvo(tiedosto, QStringLiteral("SubDirs"), avain);
  if (luettu == Tuntematon) return;
  luettu = Lisää_loppukenoviiva(platform::vb::LCase(luettu));
  if (luettu.startsWith(Kenoviiva)) luettu.remove(0, 1);
  arvo = luettu;
}

// The root of the path and its folder names: "X:\" through the drive table,
// or "/" for a local absolute path. Nothing for any other form (a network
// path, a relative one), which cannot be created here.
bool Jaa_kansiotasoihin(const QString& polku, QString& juuri, QStringList& tasot) {
  static const QRegularExpression erottimet(QStringLiteral("[\\\\/]"));
  if (polku.size() >= 3 && polku.at(0).isLetter() && polku.at(1) == QLatin1Char(':') && polku.at(2) == Kenoviiva) {
    juuri = polku.left(3);
  } else if (polku.startsWith(QLatin1Char('/')) && !polku.startsWith(QStringLiteral("//"))) {
    juuri = QStringLiteral("/");
  } else {
    return false;
  }
  tasot = polku.mid(juuri.size()).split(erottimet, Qt::SkipEmptyParts);
  return true;
}

// A file made, written and removed in the folder.
bool Voi_kirjoittaa(const QString& kansio) {
  return platform::folderExists(kansio) && mAsetukset::Testaa_kirjoitusoikeus(Lisää_loppukenoviiva(kansio));
}

}  // namespace

QString LueMinut_teksti() {
  const QStringList rivit = {
      QStringLiteral("Tämä kansio sisältää Orvi-ohjelmien oppilasrekisterin."),
      QString(),
      QStringLiteral("Älä poista tätä kansiota tai tämän kansion alikansioita."),
      QStringLiteral("Kansiot sisältävät tietoja Orvi-ohjelmien käytöstä."),
      QStringLiteral("Kansioiden tai tiedostojen poistaminen tai muuttaminen"),
      QStringLiteral("hävittää tiedot ohjelmien käytöstä ja voi estää"),
      QStringLiteral("tietojen tallentamisen jatkossa!"),
      QString(),
  };
  QString teksti;
  for (const QString& rivi : rivit) teksti += rivi + mMain::Rivinvaihto;
  return teksti;
}

namespace {

struct Tietovarasto {
  QString kansio;
  // Named in "DataStore" with a path of this system: the school's register,
  // kept even when it cannot be written now (a full disk, a share that is
  // away). The register's own check at start then names it; nothing goes
  // into another folder the school would not look in.
  bool koulun = false;
};

// The store "DataStore" names; without one, the user's own data store for a
// program installed for reading only; else nothing.
Tietovarasto Valitse_tietovarasto(const QString& tiedosto, bool tiedosto_on) {
  if (tiedosto_on) {
    const QString nimetty =
        platform::vb::LCase(Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("DataStore")));
    if (nimetty != Tuntematon) {
      const QString kansio = Lisää_loppukenoviiva(nimetty);
      return {kansio, !platform::resolvePath(kansio).isEmpty()};
    }
  }
  if (!Asennettu_vain_luettavaksi(mAsetukset::Kansiot.Users, platform::programFolder())) return {};
  return {Käyttäjän_tietovarasto(), false};
}

void Lue_kaikki() {
  const QString tiedosto = Lisää_loppukenoviiva(platform::programFolder()) + QStringLiteral("Extra.ini");
  QString tutkittava = tiedosto;
  const bool tiedosto_on = mYleinen::Onko_olemassa(tutkittava, 1);
  if (tiedosto_on)
    OhitaKirjautuminen =
        On_päällä(Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("SilentLoad"))) ? -1 : 0;

  const auto [tietovarasto, koulun] = Valitse_tietovarasto(tiedosto, tiedosto_on);
  if (tietovarasto.isEmpty()) return;

  if (!Kirjoita_LueMinut(tietovarasto)) {
    Luo_kansio(tietovarasto);
    Piilota_kansio(Ilman_loppukenoviivaa(tietovarasto));
    if (!Kirjoita_LueMinut(tietovarasto) && !koulun) return;
  }
  Piilota_kansio(Ilman_loppukenoviivaa(tietovarasto));

  Lue_alikansio(tiedosto, QStringLiteral("SubDir16Bit"), Alikansiot.SubDir16Bit);
  Lue_alikansio(tiedosto, QStringLiteral("SubDirQOR"), Alikansiot.SubDirQOR);
  Lue_alikansio(tiedosto, QStringLiteral("SubDirVerkelo"), Alikansiot.SubDirVerkelo);
  Lue_alikansio(tiedosto, QStringLiteral("SubDirKirjallisuus"), Alikansiot.SubDirKirjallisuus);

  const QString rekisteri = tietovarasto + Alikansiot.SubDirVerkelo;
  if (!Kirjoita_LueMinut(rekisteri)) {
    if (platform::folderExists(tietovarasto)) Luo_kansio(rekisteri);
    if (!Kirjoita_LueMinut(rekisteri) && !koulun) return;
  }
  mAsetukset::Kansiot.Users = rekisteri;
}

}  // namespace

// A run-time error on the way stops the reading and leaves the register
// folder as the product settings gave it. The process's current folder is
// never changed here, so nothing needs restoring on any path.
void Lue_ExtraIni() {
  try {
    Lue_kaikki();
  } catch (const platform::RuntimeError&) {
  }
}

QString Lue_arvo(const QString& tiedosto, const QString& osio, const QString& avain) {
  const QString arvo = platform::readProfileString(tiedosto, osio, avain);
  return arvo.isEmpty() ? Tuntematon : arvo;
}

bool Luo_kansio(const QString& polku) {
  struct Tiimalasi {
    Tiimalasi() { platform::setMousePointer(11); }
    ~Tiimalasi() { platform::setMousePointer(0); }
  } tiimalasi;

  QString juuri;
  QStringList tasot;
  if (!Jaa_kansiotasoihin(Lisää_loppukenoviiva(polku), juuri, tasot)) return false;
  if (!platform::folderExists(juuri)) return false;
  QString nykyinen = juuri;
  for (const QString& taso : tasot) {
    if (!nykyinen.endsWith(Kenoviiva) && !nykyinen.endsWith(QLatin1Char('/'))) nykyinen += Kenoviiva;
    nykyinen += taso;
    // A level that is already there (in any letter case) is simply entered.
    if (platform::folderExists(nykyinen)) continue;
    if (!platform::createFolder(nykyinen)) return false;
  }
  return true;
}

QString Käyttäjän_tietovarasto() {
  const QString juuri = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (juuri.isEmpty()) return {};
  const QString kansio = Lisää_loppukenoviiva(QDir::cleanPath(juuri)) + QStringLiteral("orvi\\");
  if (platform::folderExists(kansio)) return kansio;
  if (!Luo_kansio(kansio)) return {};
  // The pupils' records are nobody else's to read.
  QFile::setPermissions(platform::resolvePath(kansio), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return kansio;
}

bool Asennettu_vain_luettavaksi(const QString& oppilaskansio, const QString& ohjelmakansio) {
  return !Voi_kirjoittaa(oppilaskansio) && !Voi_kirjoittaa(ohjelmakansio);
}

bool Kirjoita_LueMinut(const QString& kansio) {
  if (!platform::folderExists(kansio)) return false;
  return platform::saveFileAtomically(kansio + QStringLiteral("LueMinut.txt"), platform::toCp1252(LueMinut_teksti()));
}

void Nollaa() {
  OhitaKirjautuminen = 0;
  Alikansiot = {};
}

}  // namespace basExtraIni
