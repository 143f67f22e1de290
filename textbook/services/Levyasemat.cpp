/*
 * Answers which drives hold a disc and what its label is, through one installable service.
 * Levypalvelu lists the mounted volumes anew on each query, keeps those On_levy accepts, gives
 * letters to discs that lack one and then compares the asked drive's path with the mount points. A
 * query can therefore change the path resolver's drive table.
 */
#include "textbook/services/Levyasemat.h"

#include "platform/files/paths.h"

#include <QDir>
#include <QStorageInfo>

namespace Levyasemat {

namespace {
Palvelu* palvelu_ = nullptr;

QString Siisti(const QString& polku) { return polku.isEmpty() ? QString() : QDir::cleanPath(polku); }

QString Aseman_juuri(QChar kirjain) { return QString(kirjain) + QStringLiteral(":\\"); }

}  // namespace

void Aseta_palvelu(Palvelu* palvelu) { palvelu_ = palvelu; }

bool On_cd_asema(const QString& juuri) { return palvelu_ && palvelu_->On_cd_asema(juuri); }

QString Levyn_nimi(const QString& juuri) { return palvelu_ ? palvelu_->Levyn_nimi(juuri) : QString(); }

bool On_levy(const Taltio& t) {
  const QByteArray tyyppi = t.tyyppi.toLower();
  // Optical discs count even when writable; the file systems listed below count only when mounted
  // read-only.
  if (tyyppi == "iso9660" || tyyppi == "udf" || tyyppi == "cd9660" || t.laite.startsWith("/dev/sr") ||
      t.laite.startsWith("/dev/cdrom"))
    return true;
  // Memory cards and sticks carry these; a read-only system image (squashfs
  // and the like) is no disc.
  static const QByteArray irrotettavat[] = {"vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk"};
  if (!t.vain_luku) return false;
  for (const QByteArray& i : irrotettavat)
    if (tyyppi == i) return true;
  return false;
}

QList<Taltio> Koneen_taltiot() {
  QList<Taltio> taltiot;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    if (!s.isValid()) continue;
    taltiot.append({s.rootPath(), s.fileSystemType(), s.device(), s.isReadOnly(), s.name()});
  }
  return taltiot;
}

Levypalvelu::Levypalvelu(std::function<QList<Taltio>()> taltiot) : taltiot_(std::move(taltiot)) {}

std::optional<Taltio> Levypalvelu::Levy(const QString& juuri) {
  QList<Taltio> levyt;
  for (const Taltio& t : taltiot_())
    if (On_levy(t)) levyt.append(t);
  for (const Taltio& t : levyt) {
    const QString piste = Siisti(t.juuri);
    bool kirjaimella = false;
    // All letters are tried first, so a disc already named, even by A to C, does not get a second
    // one.
    for (QChar k = u'A'; k <= u'Z' && !kirjaimella; k = QChar(k.unicode() + 1))
      kirjaimella = Siisti(platform::resolvePath(Aseman_juuri(k))) == piste;
    // Takes the first letter from D on that resolves to nothing: with D in use and E free, the
    // disc gets E. With none free it stays without a letter.
    for (QChar k = u'D'; k <= u'Z' && !kirjaimella; k = QChar(k.unicode() + 1))
      if (platform::resolvePath(Aseman_juuri(k)).isEmpty()) {
        platform::setDriveRoot(k, piste);
        kirjaimella = true;
      }
  }
  // Resolved only after the loop, since the asked letter may just have been assigned there.
  const QString paikallinen = Siisti(platform::resolvePath(juuri));
  if (paikallinen.isEmpty()) return std::nullopt;
  for (const Taltio& t : levyt)
    if (Siisti(t.juuri) == paikallinen) return t;
  return std::nullopt;
}

bool Levypalvelu::On_cd_asema(const QString& juuri) { return Levy(juuri).has_value(); }

QString Levypalvelu::Levyn_nimi(const QString& juuri) {
  const std::optional<Taltio> levy = Levy(juuri);
  return levy ? levy->nimi : QString();
}

void Ota_levyasemat_käyttöön() {
  // Static, because palvelu_ keeps only a pointer to it after this call returns.
  static Levypalvelu koneen;
  if (!palvelu_) Aseta_palvelu(&koneen);
}

}  // namespace Levyasemat
