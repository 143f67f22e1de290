// Tarmelo4's reader data survives a crash in the middle of a save and a save
// that fails: the file holds one whole version, and a failed save says so and
// keeps what was saved before.
#include "engine/login/mOppilastiedot.h"
#include "platform/testsupport/crashsafety.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Lukijatietotesti.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>
#include <QFile>

namespace {

using namespace std::chrono_literals;

class Lukijatietojen_kestävyys : public tarmelo4testi::Lukijatietotesti {
protected:
  void SetUp() override {
    Lukijatietotesti::SetUp();
    for (int versio : {1, 2}) {
      ASSERT_TRUE(Tallenna(versio));
      versiot.push_back(Sisältö());
    }
    ASSERT_TRUE(Tallenna(1));
    ASSERT_NE(versiot[0], versiot[1]);
  }
  QByteArray Sisältö() const {
    QFile f(Tiedosto());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Version 1: one sticky note; version 2: two hundred of them.
  static bool Tallenna(int versio) {
    LukijaTiedotTietue t = Module2::Nollattu_lukijatieto();
    const int lappuja = versio == 1 ? 1 : 200;
    t.Merkinnät.Mitoita(0, 1);
    t.Merkinnät[1].Muistilaput.Mitoita(0, lappuja);
    for (int i = 1; i <= lappuja; ++i) t.Merkinnät[1].Muistilaput[i].Teksti = QStringLiteral("Muista %1").arg(i);
    Module2::LukijaTiedot = t;
    // Each version whole, as a program writes it that has not read the
    // file: nothing of another's save to keep.
    Module2::Yhteiset.reset();
    return Module2::Tallenna_käyttäjätiedot();
  }

  std::vector<QByteArray> versiot;
};

TEST_F(Lukijatietojen_kestävyys, KilledDuringSavesTheFileIsAlwaysOneWholeVersion) {
  const testsupport::KillRun ajo =
      testsupport::killDuringSaves(Tiedosto(), [](int versio) { Tallenna(versio); }, versiot, 40, 3s);
  EXPECT_TRUE(ajo.faults.isEmpty()) << ajo.faults.join(QStringLiteral("; ")).toStdString();
  EXPECT_GE(ajo.kills, 10);
}

TEST_F(Lukijatietojen_kestävyys, AFailedSaveSaysSoAndKeepsTheFile) {
  for (const auto vika : {testsupport::SaveFault::FileSizeLimit, testsupport::SaveFault::ReadOnlyFolder}) {
    SCOPED_TRACE(vika == testsupport::SaveFault::FileSizeLimit ? "full disk" : "read-only folder");
    const testsupport::ChildSave tulos =
        testsupport::saveInChild([] { return int(Tallenna(2)); }, vika, QFileInfo(Tiedosto()).absolutePath(),
                                 long(versiot[0].size() / 2));
    ASSERT_TRUE(tulos.finished) << tulos.setupFault.toStdString();
    EXPECT_EQ(tulos.result, 0);
    ASSERT_EQ(tulos.boxes.size(), 1) << tulos.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(tulos.boxes[0].startsWith(QStringLiteral("Käyttäjätietojen tallennus epäonnistui!")))
        << tulos.boxes[0].toStdString();
    EXPECT_EQ(Sisältö(), versiot[0]);
  }
}

}  // namespace
