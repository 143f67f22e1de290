// Sorvanta3's pupil and results files survive a crash in the middle of a save
// and a save that fails: each file holds one whole version, a failed save
// reports itself and leaves the file as it was.
#include "platform/files/paths.h"
#include "platform/testsupport/crashsafety.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

class Oppilaan_tallennuksen_kestävyys : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    QDir().mkpath(kansio.file(QStringLiteral("Oppilaat")));
    GLOBAL::Perusasetukset.PisteidenTallennus = 1;
    for (int versio : {1, 2}) {
      ASSERT_TRUE(Tallenna(versio));
      oppilasversiot.push_back(Sisältö(Oppilastiedosto()));
      tulosversiot.push_back(Sisältö(Tulostiedosto()));
    }
    ASSERT_TRUE(Tallenna(1));
    ASSERT_NE(oppilasversiot[0], oppilasversiot[1]);
    ASSERT_NE(tulosversiot[0], tulosversiot[1]);
  }

  static QString Paikallinen(const QString& ohjelmapolku) { return platform::resolvePath(ohjelmapolku); }
  static QString Oppilastiedosto() { return Paikallinen(MODULE1::Oppilastiedoston_polku(QStringLiteral("Maija"))); }
  static QString Tulostiedosto() { return Paikallinen(MODULE1::Tulostiedoston_polku(QStringLiteral("Maija"))); }
  static QByteArray Sisältö(const QString& polku) {
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The pupil's word states and results after one or two sessions.
  static bool Tallenna(int versio) {
    OppilasTietue o = MODULE1::Oletusoppilas();
    o.Nimi = MODULE1::Kiinteä(QStringLiteral("Maija"), MODULE1::Nimen_pituus);
    o.Sanatilajono = QString(MODULE1::Sanatilajonon_pituus, versio == 1 ? u'1' : u'2');
    MODULE1::Nykyinen_oppilas = o;
    MODULE1::Istunnon_tulokset = {};
    MODULE1::Istunnon_tulokset.Keskiarvo = std::int16_t(versio * 40);
    MODULE1::Istunnon_tulokset.Tehtäviä = std::int16_t(versio * 7);
    const bool oppilas = MODULE1::Tallenna_oppilas();
    const bool tulokset = MODULE1::Tallenna_tulokset();
    return oppilas && tulokset;
  }

  std::vector<QByteArray> oppilasversiot, tulosversiot;
};

TEST_F(Oppilaan_tallennuksen_kestävyys, KilledDuringSavesEachFileIsAlwaysOneWholeVersion) {
  const auto tallenna = [](int versio) { Tallenna(versio); };
  const testsupport::KillRun oppilas = testsupport::killDuringSaves(Oppilastiedosto(), tallenna, oppilasversiot, 25, 2s);
  EXPECT_TRUE(oppilas.faults.isEmpty()) << oppilas.faults.join(QStringLiteral("; ")).toStdString();
  const testsupport::KillRun tulokset = testsupport::killDuringSaves(Tulostiedosto(), tallenna, tulosversiot, 25, 2s);
  EXPECT_TRUE(tulokset.faults.isEmpty()) << tulokset.faults.join(QStringLiteral("; ")).toStdString();
  EXPECT_GE(oppilas.kills + tulokset.kills, 10);
}

// A save that fails keeps both files as they were and warns the pupil once,
// with the warning the start gives for a pupil folder it cannot write.
TEST_F(Oppilaan_tallennuksen_kestävyys, AFailedSaveWarnsOnceAndKeepsBothFiles) {
  const long raja = long(std::min(oppilasversiot[0].size(), tulosversiot[0].size()) / 2);
  for (const auto vika : {testsupport::SaveFault::FileSizeLimit, testsupport::SaveFault::ReadOnlyFolder}) {
    SCOPED_TRACE(vika == testsupport::SaveFault::FileSizeLimit ? "full disk" : "read-only folder");
    const testsupport::ChildSave tulos = testsupport::saveInChild(
        [] { return int(Tallenna(2)); }, vika, QFileInfo(Oppilastiedosto()).absolutePath(), raja);
    ASSERT_TRUE(tulos.finished) << tulos.setupFault.toStdString();
    EXPECT_EQ(tulos.result, 0);
    ASSERT_EQ(tulos.boxes.size(), 1) << tulos.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(tulos.boxes[0].startsWith(QStringLiteral("Oppilastietojen tallentaminen ei onnistu.")))
        << tulos.boxes[0].toStdString();
    EXPECT_EQ(Sisältö(Oppilastiedosto()), oppilasversiot[0]);
    EXPECT_EQ(Sisältö(Tulostiedosto()), tulosversiot[0]);
  }
}

// Once a save succeeds again, the next failure is told again.
TEST_F(Oppilaan_tallennuksen_kestävyys, AFailureAfterASuccessfulSaveWarnsAgain) {
  // A folder beside the pupil folder that anyone may write.
  ASSERT_TRUE(QDir().mkpath(kansio.file(QStringLiteral("Auki"))));
  ASSERT_TRUE(QFile::setPermissions(kansio.file(QStringLiteral("Auki")), QFileDevice::Permissions(0x7777)));
  const testsupport::ChildSave tulos = testsupport::saveInChild(
      [] {
        const bool ensin = Tallenna(2);
        GLOBAL::Polut.Oppilastiedot = GLOBAL::Polut.Ohjelmakansio + QStringLiteral("Auki\\");
        const bool sitten = Tallenna(2);
        GLOBAL::Polut.Oppilastiedot = GLOBAL::Polut.Ohjelmakansio + QStringLiteral("Oppilaat\\");
        const bool lopuksi = Tallenna(1);
        return int(ensin) + 2 * int(sitten) + 4 * int(lopuksi);
      },
      testsupport::SaveFault::ReadOnlyFolder, QFileInfo(Oppilastiedosto()).absolutePath());
  ASSERT_TRUE(tulos.finished) << tulos.setupFault.toStdString();
  EXPECT_EQ(tulos.result, 2);
  EXPECT_EQ(tulos.boxes.size(), 2) << tulos.boxes.join(u'\n').toStdString();
  EXPECT_EQ(Sisältö(Oppilastiedosto()), oppilasversiot[0]);
}

// The pupil folder gone after the login (a share that dropped, a stick
// pulled): the save is told once, makes no folder and writes nothing
// anywhere; once the folder is back, the same session's next save reaches it.
TEST_F(Oppilaan_tallennuksen_kestävyys, AFolderGoneAfterTheLoginIsNotMadeAgainAndTheNextSaveReachesIt) {
  const QString oppilaat = QFileInfo(Oppilastiedosto()).absolutePath();
  const QString poissa = oppilaat + QStringLiteral(".poissa");
  ASSERT_TRUE(QDir().rename(oppilaat, poissa));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Oppilastietojen tallentaminen ei onnistu."));
  EXPECT_FALSE(Tallenna(2));
  EXPECT_FALSE(QFileInfo::exists(oppilaat)) << "the folder was made again";
  ASSERT_TRUE(QDir().rename(poissa, oppilaat));
  EXPECT_EQ(Sisältö(Oppilastiedosto()), oppilasversiot[0]);
  EXPECT_EQ(Sisältö(Tulostiedosto()), tulosversiot[0]);
  EXPECT_TRUE(Tallenna(2));
  EXPECT_EQ(Sisältö(Oppilastiedosto()), oppilasversiot[1]);
  EXPECT_EQ(Sisältö(Tulostiedosto()), tulosversiot[1]);
}

}  // namespace
