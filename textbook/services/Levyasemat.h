#pragma once
// What the textbook asks of the machine's drives: which drive letters are CD
// drives and the volume label of the disc in one. Drive letters reach the
// file system through the path resolver's drive table; this service tells
// only what that table cannot. Without an installed service no drive is a
// CD drive.
#include <QString>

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

}  // namespace Levyasemat
