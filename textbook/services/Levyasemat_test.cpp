// The machine's discs as the program's CD drives: which mounted volumes are
// discs, the drive letters they get and the search for the data disc.
#include "textbook/services/Levyasemat.h"

#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basYleiset.h"

#include "platform/files/paths.h"

#include <QDir>

namespace {

using tarmelo4testi::Testi;
using Levyasemat::Taltio;

TEST(Levyasemat, LevyOnOptinenTaiVainLuettavaIrrotettava) {
  struct {
    Taltio taltio;
    bool levy;
  } const tapaukset[] = {
      {{QStringLiteral("/media/cdrom"), "iso9660", "/dev/sr0", true, QStringLiteral("TARMELO")}, true},
      {{QStringLiteral("/media/dvd"), "UDF", "/dev/sr1", true, {}}, true},
      {{QStringLiteral("/media/levy"), "", "/dev/sr0", true, {}}, true},
      {{QStringLiteral("/media/kortti"), "vfat", "/dev/sdb1", true, {}}, true},
      {{QStringLiteral("/media/tikku"), "exfat", "/dev/sdc1", false, {}}, false},
      {{QStringLiteral("/snap/core/1"), "squashfs", "/dev/loop3", true, {}}, false},
      {{QStringLiteral("/"), "ext4", "/dev/sda1", false, {}}, false},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(Levyasemat::On_levy(t.taltio), t.levy) << qPrintable(t.taltio.juuri);
}

// The discs mounted now get drive letters from D on, past the letters that
// name other folders, and keep them; a letter is a CD drive when it names a
// disc, whose label is the volume label.
class Levypalvelu : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    for (const char* k : {"oma", "cd", "tikku", "kuva"}) QDir().mkpath(kansio.file(QString::fromLatin1(k)));
    platform::clearDriveRoots();
    platform::setDriveRoot(u'D', kansio.file(QStringLiteral("oma")));
    taltiot = {{kansio.file(QStringLiteral("kuva")), "squashfs", "/dev/loop0", true, {}},
               {kansio.file(QStringLiteral("cd")), "iso9660", "/dev/sr0", true, QStringLiteral("TARMELO4")},
               {kansio.file(QStringLiteral("tikku")), "ext4", "/dev/sdb1", false, QStringLiteral("TIKKU")}};
    Levyasemat::Aseta_palvelu(&palvelu);
  }
  void TearDown() override {
    platform::clearDriveRoots();
    Testi::TearDown();
  }
  QList<Taltio> taltiot;
  int kyselyjä = 0;
  Levyasemat::Levypalvelu palvelu{[this] {
    ++kyselyjä;
    return taltiot;
  }};
};

TEST_F(Levypalvelu, LevyAnnetaanVapaalleKirjaimelleJaSeOnCdAsema) {
  EXPECT_FALSE(basYleiset::Onko_cd_asema(QStringLiteral("D:\\")));
  EXPECT_TRUE(basYleiset::Onko_cd_asema(QStringLiteral("E:\\")));
  EXPECT_EQ(QDir::cleanPath(platform::resolvePath(QStringLiteral("E:\\"))), QDir::cleanPath(kansio.file(QStringLiteral("cd"))));
  EXPECT_TRUE(platform::resolvePath(QStringLiteral("F:\\")).isEmpty()) << "the disc keeps its letter";
  EXPECT_EQ(Levyasemat::Levyn_nimi(QStringLiteral("E:\\")), u"TARMELO4");
  EXPECT_TRUE(Levyasemat::Levyn_nimi(QStringLiteral("D:\\")).isEmpty());
  EXPECT_GT(kyselyjä, 0);
}

TEST_F(Levypalvelu, OhjelmanLevyLöytyyCdAsemana) {
  kansio.write(QStringLiteral("cd/tarmelo.cab"), "x");
  EXPECT_EQ(basYleiset::Etsi_cd_asema(), u"E:\\");
  // Taken out, the disc is no drive any more.
  taltiot.removeAt(1);
  EXPECT_FALSE(basYleiset::Onko_cd_asema(QStringLiteral("E:\\")));
}

}  // namespace
