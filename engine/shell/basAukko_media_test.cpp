// The media locator on a temp folder tree with a made-up mount table.
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mSounds_testiympäristö.h"

#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using namespace platform::msgbox;

// Fixture for the locator: a list with two names, and a mount table that grows as tests add
// volumes. The lookups run against real files in the temp tree.
class Media : public äänitesti::Ääniympäristö {
protected:
  void SetUp() override {
    Ääniympäristö::SetUp();
    // The second name has odd letter case on purpose, for the test that looks up "SWE_sk.snd".
    Kirjoita_leikelista({QStringLiteral("SWE_easy.snd"), QStringLiteral("swe_SK.snd")});
  }
  // A mounted volume of the given type at a folder of the tree.
  QString Liitos(const QString& nimi, const char* tyyppi) {
    QDir().mkpath(puu.file(nimi));
    QString piste = puu.file(nimi);
    // Blanks are escaped as the real table does it. The replacement changes `piste` itself, so the
    // plain path is asked for again on return.
    taulu += "/dev/sr0 " + piste.replace(QStringLiteral(" "), QStringLiteral("\\040")).toUtf8() + " " + tyyppi +
             " ro 0 0\n";
    // The table is written whole each time, so volumes added earlier stay mounted.
    puu.write(QStringLiteral("mounts"), taulu);
    return puu.file(nimi);
  }
  // The locator takes both arguments by reference, hence the local copies; -1 is the true value
  // for a rule file.
  QString Etsi(const QString& nimi, bool sääntö) {
    QString n = nimi;
    std::int16_t s = sääntö ? -1 : 0;
    return basAukko::Etsi_mediatiedosto(n, s);
  }
  // These two rows are not CD-ROM types and must be skipped in every test.
  QByteArray taulu = "proc /proc proc rw 0 0\n/dev/sda1 / ext4 rw 0 0\n";
};

TEST_F(Media, ListaamatonAaniTiedostoOnEi) {
  // The file does exist in the first folder, which shows that the list is checked before the disk.
  puu.write(QStringLiteral("Aanet/SWE_bg.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE_bg.snd"), false), QStringLiteral("Ei!"));
}

TEST_F(Media, KansiotKokeillaanJarjestyksessa) {
  puu.write(QStringLiteral("Aanet2/SWE_easy.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE_easy.snd"), false), mAsetukset::Kansiot.Aanet2);
  // The same name now lies in both folders, and the first one must win.
  puu.write(QStringLiteral("Aanet/SWE_easy.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE_easy.snd"), false), mAsetukset::Kansiot.Aanet);
  // The list is compared without regard to case.
  puu.write(QStringLiteral("Aanet/SWE_sk.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE_sk.snd"), false), mAsetukset::Kansiot.Aanet);
  // Rule files need no list entry.
  puu.write(QStringLiteral("Saanto2/SWE3s1a.in2"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE3s1a.in2"), true), mAsetukset::Kansiot.Saanto2);
}

TEST_F(Media, VainCdLevytOvatCdAsemia) {
  Liitos(QStringLiteral("usb"), "vfat");
  // The blank in the name tests the unescaping: a wrongly decoded mount point would not match the
  // folder behind "D".
  Liitos(QStringLiteral("levy 1"), "iso9660");
  Liitos(QStringLiteral("levy2"), "udf");
  std::vector<QString> asemat;
  basAukko::Etsi_CD_asemat(asemat);
  // The vfat volume takes no letter, so the first disc gets "D" and the second "E".
  EXPECT_EQ(asemat, (std::vector<QString>{QString(), QStringLiteral("D"), QStringLiteral("E")}));
  QString d = QStringLiteral("D:\\"), c = QStringLiteral("C:\\");
  EXPECT_TRUE(basAukko::Aseman_tyyppi(d));
  EXPECT_FALSE(basAukko::Aseman_tyyppi(c));
  // Searching again keeps the letters.
  basAukko::Etsi_CD_asemat(asemat);
  // Three is the empty element plus "D" and "E". Giving the volumes new letters would add "F" and
  // "G" and make it five.
  EXPECT_EQ(asemat.size(), 3u);
}

TEST_F(Media, SaantotiedostoToiseltaCdAsemalta) {
  Liitos(QStringLiteral("cd1"), "iso9660");
  Liitos(QStringLiteral("cd2"), "iso9660");
  // The first disc lacks the file, so the search must go on to "E". The folder is in capitals
  // while the locator asks for "saanto", so the lookup has to ignore case.
  puu.write(QStringLiteral("cd2/SAANTO/SWE3s1a.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("SWE3s1a.snd"), true), QStringLiteral("E:\\saanto\\"));
}

TEST_F(Media, PeruttuKyselyAntaaTyhjanJaLevynumeroOnYksi) {
  basAukko::Levynumero = 0;
  testsupport::boxes().expect(Cancel, QStringLiteral("Aseta CD-levy asemaan."));
  EXPECT_EQ(Etsi(QStringLiteral("SWE_easy.snd"), false), QString());
  // The two blanks come from a window title that ends in a blank, followed by " CD-ROM ". The
  // number is 1 because 0 is raised before the prompt is built.
  EXPECT_EQ(testsupport::boxes().lastPrompt(), QStringLiteral("Aseta Pelvio  CD-ROM 1 CD-asemaan."));
  EXPECT_EQ(testsupport::boxes().shown().back().request.buttons(), OkCancel);
  EXPECT_EQ(basAukko::Levykysely_peruttu, -1);
  EXPECT_EQ(basAukko::Levynumero, 1);
}

// Answers the disc prompt by "inserting" the disc: the volume appears in the
// mount table, then OK.
class Levyn_asettaja : public platform::MessageBoxService {
public:
  std::function<void()> aseta;
  int kertoja = 0;
  // Runs `aseta` while the locator waits, then says OK. If `aseta` didn't provide the file, the
  // locator would ask forever, so it must make the search succeed.
  int showMessage(const platform::MessageBoxRequest&) override {
    ++kertoja;
    aseta();
    return Ok;
  }
  QString showInput(const platform::InputBoxRequest&) override { return {}; }
};

TEST_F(Media, AsetettuLevyLoytyyOkinJalkeen) {
  Levyn_asettaja asettaja;
  asettaja.aseta = [this] {
    Liitos(QStringLiteral("media/cdrom"), "iso9660");
    puu.write(QStringLiteral("media/cdrom/aanet/SWE_easy.snd"), "x");
  };
  platform::setMessageBoxService(&asettaja);
  const QString kansio = Etsi(QStringLiteral("SWE_easy.snd"), false);
  // `asettaja` is local to the test, so the scripted boxes must be put back before it goes out of
  // scope.
  platform::setMessageBoxService(&testsupport::boxes());
  EXPECT_EQ(kansio, QStringLiteral("D:\\aanet\\"));
  // One prompt is enough: the second round reads the changed table and finds the disc.
  EXPECT_EQ(asettaja.kertoja, 1);
  EXPECT_EQ(basAukko::Levykysely_peruttu, 0);
}

TEST_F(Media, LindroEiLueListaa) {
  mTuote::Nykyinen = Tuote::Lindro;
  // This name is not in the list from SetUp; for Pelvio3 the same lookup would give "Ei!".
  puu.write(QStringLiteral("Aanet/lin_TXT.snd"), "x");
  EXPECT_EQ(Etsi(QStringLiteral("lin_TXT.snd"), false), mAsetukset::Kansiot.Aanet);
}

}  // namespace
