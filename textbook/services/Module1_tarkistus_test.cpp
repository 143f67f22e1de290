/*
 * Runs the file check and the disc check against a pretend CD drive D: whose root is an ordinary
 * folder. Tests put a disc in by setting the drive's label in asemat.nimet and writing files under
 * "levy". Answers to the plain boxes are queued before the call, while one test replaces the
 * skinned box with its own function.
 */
#include "textbook/services/Module1_tarkistus.h"

#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>

namespace {

using tarmelo4testi::Testi;
using testsupport::boxes;
namespace mb = platform::msgbox;

// Drive D: is a CD drive whose disc lies in the test's folder "levy".
class Levyn_tarkistus : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    QDir().mkpath(kansio.file(QStringLiteral("levy")));
    platform::setDriveRoot(u'D', kansio.file(QStringLiteral("levy")));
    // With the root already set, the check doesn't search the drives; the last test clears it to
    // get that search.
    Module1::CDpolku = QStringLiteral("D:\\");
  }
  void TearDown() override {
    platform::clearDriveRoots();
    Testi::TearDown();
  }
};

TEST_F(Levyn_tarkistus, AFileThatIsThereIsTakenAtOnce) {
  kansio.write(QStringLiteral("levy/tekstit/index.swe"), "x");
  kansio.write(QStringLiteral("oma.dat"), "x");
  EXPECT_TRUE(Module1::Tarkista_tiedosto(QStringLiteral("D:\\tekstit\\index.swe")));
  EXPECT_TRUE(Module1::Tarkista_tiedosto(QStringLiteral("oma.dat")));
}

TEST_F(Levyn_tarkistus, AFileMissingFromTheHardDiskIsReportedWithItsFolder) {
  boxes().expect(mb::Ok);
  EXPECT_FALSE(Module1::Tarkista_tiedosto(Polku(QStringLiteral("tekstit\\index.swe"))));
  // A single box shows that a hard disk path is reported at once, with no second look.
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().shown()[0].request.title, QStringLiteral("Virhe!"));
  EXPECT_EQ(boxes().shown()[0].request.prompt,
            QStringLiteral("Tiedostoa index.swe ei löytynyt!\r\n\r\nPolku: \r\n") + Polku(QStringLiteral("tekstit\\")));
}

TEST_F(Levyn_tarkistus, ABareNameIsLookedForInTheProgramFolderAndOnTheCdWhenRunningFromIt) {
  boxes().expect(mb::Ok, QStringLiteral("Tiedostoa puuttuu.dat ei löytynyt!"));
  EXPECT_FALSE(Module1::Tarkista_tiedosto(QStringLiteral("puuttuu.dat")));
  // The same missing name now leads to the disc prompt, because running from the CD overrides the
  // comparison of roots.
  Module1::AjetaanCDltä = true;
  boxes().expect(mb::Cancel, QStringLiteral("Aseta CD"));
  EXPECT_FALSE(Module1::Tarkista_tiedosto(QStringLiteral("puuttuu.dat")));
}

TEST_F(Levyn_tarkistus, WithNoDiscTheEditionsDiscIsAskedForUntilTheFileIsThere) {
  Module2::DialogikuvatLadattu = true;
  std::vector<std::pair<QString, QString>> kysytyt;
  basOrviMB_IB::Viestiikkuna = ([&](const QString& otsikko, const QString& teksti, std::int32_t, std::int32_t) {
    kysytyt.emplace_back(otsikko, teksti);
    // The first answer changes nothing, so the loop must ask again. The file appears during the
    // second question and the third look finds it, which makes exactly two questions.
    if (kysytyt.size() == 2) {
      asemat.nimet[QStringLiteral("D:\\")] = QStringLiteral("ORVI TARMELO");
      kansio.write(QStringLiteral("levy/tekstit/index.swe"), "x");
    }
    return std::int16_t(1);
  });
  // An empty label counts as no disc, which selects the insert prompt.
  asemat.nimet[QStringLiteral("D:\\")] = QString();
  EXPECT_TRUE(Module1::Tarkista_tiedosto(QStringLiteral("D:\\tekstit\\index.swe")));
  ASSERT_EQ(kysytyt.size(), 2u);
  EXPECT_EQ(kysytyt[0].first, QStringLiteral("Aseta CD"));
  EXPECT_EQ(kysytyt[0].second,
            QStringLiteral("Aseta 'Orvi-ohjelmat Verkelo Tarmelo - ruotsi CD-ROM' -levy asemaan D:\\ ja paina OK"));
}

TEST_F(Levyn_tarkistus, TheDataDiscWithoutTheFileAsksToCheckTheDisc) {
  // Label and marker file together make this disc 1, so the question is to check the disc, not to
  // insert one.
  asemat.nimet[QStringLiteral("D:\\")] = QStringLiteral("Orvi");
  kansio.write(QStringLiteral("levy/tarmelo.cab"), "x");
  boxes().expect(mb::No, QStringLiteral("Tarkista, että levy on asemassa"));
  EXPECT_FALSE(Module1::Tarkista_tiedosto(QStringLiteral("D:\\tekstit\\index.swe")));
  EXPECT_EQ(boxes().shown()[0].request.title, QStringLiteral("CD:ltä lukeminen ei onnistunut."));
  // The box was opened with YesNo and Critical combined; buttons() gives the button part alone.
  EXPECT_EQ(boxes().shown()[0].request.buttons(), mb::YesNo);
}

TEST_F(Levyn_tarkistus, DiscsAreToldApartByLabelAndMarkerFile) {
  struct Tapaus {
    const char* nimi;
    bool merkki;
    std::int16_t levy;
  };
  // In turn: the label is trimmed and its case ignored; the right label without the marker is
  // another disc; the marker can't make up for a wrong label; an empty label gives 0 even with the
  // marker there.
  const std::vector<Tapaus> tapaukset{
      {"  ORVI-ohjelmat ", true, 1}, {"Orvi", false, 2}, {"Muu levy", true, 2}, {"", true, 0}};
  for (const Tapaus& t : tapaukset) {
    asemat.nimet[QStringLiteral("D:\\")] = QString::fromUtf8(t.nimi);
    // The folder lasts through the loop, so a marker left by an earlier case has to be removed.
    if (t.merkki)
      kansio.write(QStringLiteral("levy/tarmelo.cab"), "x");
    else
      QFile::remove(kansio.file(QStringLiteral("levy/tarmelo.cab")));
    EXPECT_EQ(Module2::Tarkista_levy(), t.levy) << t.nimi;
  }
}

TEST_F(Levyn_tarkistus, ANetworkPathIsNeverOnTheCd) {
  boxes().expect(mb::Ok, QStringLiteral("Tiedostoa index.swe ei löytynyt!"));
  // The root is "\\palvelin\", not "D:\", so the file is reported and no disc is asked for.
  EXPECT_FALSE(Module1::Tarkista_tiedosto(QStringLiteral("\\\\palvelin\\jako\\index.swe")));
}

TEST_F(Levyn_tarkistus, AnEmptyCdRootIsFilledFromTheDrivesOnce) {
  // Forces the drive search, whose result must also stay in CDpolku after the call.
  Module1::CDpolku.clear();
  asemat.nimet[QStringLiteral("D:\\")] = QStringLiteral("orvi");
  kansio.write(QStringLiteral("levy/tarmelo.cab"), "x");
  kansio.write(QStringLiteral("levy/tekstit/index.swe"), "x");
  EXPECT_TRUE(Module1::Tarkista_tiedosto(QStringLiteral("D:\\tekstit\\index.swe")));
  EXPECT_EQ(Module1::CDpolku, QStringLiteral("D:\\"));
}

}  // namespace
