#pragma once
// What the textbook asks of the machine's drives: which drive letters are CD
// drives and the volume label of the disc in one. Drive letters reach the
// file system through the path resolver's drive table; this service tells
// only what that table cannot. Without an installed service no drive is a
// CD drive.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Levyasemat {

class Palvelu {
public:
  virtual ~Palvelu() = default;
  // juuri: "D:\".
  virtual bool On_cd_asema(const QString& juuri) = 0;
  // The volume label of the disc in the drive; empty when there is no disc
  // or the disc has no label.
  virtual QString Levyn_nimi(const QString& juuri) = 0;
};

// Not owned; nullptr: no CD drives.
void Aseta_palvelu(Palvelu* palvelu);
bool On_cd_asema(const QString& juuri);
QString Levyn_nimi(const QString& juuri);

// A mounted volume of the machine.
struct Taltio {
  QString juuri;      // where it is mounted
  QByteArray tyyppi;  // its file system ("iso9660")
  QByteArray laite;   // its device ("/dev/sr0")
  bool vain_luku = false;
  QString nimi;  // its label
};

// A disc as the textbook means one: an optical disc, or removable media
// (the file systems of memory cards and sticks) mounted read-only.
bool On_levy(const Taltio& taltio);
// The machine's mounted volumes.
QList<Taltio> Koneen_taltiot();

// The drives of the machine's discs: every mounted disc is given a drive
// letter, from D on, unless one names it already; a letter is a CD drive
// when it names a mounted disc, and the disc's label is its volume label.
class Levypalvelu : public Palvelu {
public:
  explicit Levypalvelu(std::function<QList<Taltio>()> taltiot = Koneen_taltiot);
  bool On_cd_asema(const QString& juuri) override;
  QString Levyn_nimi(const QString& juuri) override;

private:
  // The disc the drive names, after the discs mounted now got their letters.
  std::optional<Taltio> Levy(const QString& juuri);
  std::function<QList<Taltio>()> taltiot_;
};

// The machine's discs as the program's CD drives, unless another service
// is installed.
void Ota_levyasemat_käyttöön();

}  // namespace Levyasemat
