/*
 * Checks how the settings become folders, the login switch and the permission to save, and how the
 * path, splitting and ini helpers beneath them treat odd input. The fixture's tests mostly write
 * an "OrviXj.ini" into the program folder, call Lue_asetukset and read the outcome from the
 * Module1 globals. Those globals are shared by the whole run, so a test sets the ones it depends
 * on before the call. Answers to message boxes are queued in the order the boxes will come, also
 * before the call.
 */
#include "textbook/services/Module1_asetukset.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/profile.h"
#include "platform/files/storagefaults.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/crashsafety.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basYleiset.h"

#include <QDir>
#include <QFile>

namespace {

using tarmelo4testi::Testi;
using testsupport::boxes;
namespace mb = platform::msgbox;

// Ties the settings tests to a folder that serves as the program folder, so "$(APPPATH)" in a
// written file leads into it.
class Asetukset : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // Both are emptied after the base set-up so that a value found later was put there by
    // Lue_asetukset. The CD test relies on it: that branch never fills the users path.
    Module1::Käyttäjäpolku.clear();
    Module1::Kieli.clear();
  }
  void TearDown() override {
    // Storage faults are kept outside the fixture and would otherwise reach the next test, so they
    // go before the base class finishes.
    platform::clearStorageFaults();
    Testi::TearDown();
  }
  // Written in code page 1252, so that keys such as "Käyttäjätiedot" and "Äänet" are stored as
  // single-byte letters. A second call replaces the first file.
  void Kirjoita_asetukset(const QString& teksti) {
    kansio.write(QStringLiteral("OrviXj.ini"), platform::toCp1252(teksti));
  }
};

// With no file each lookup falls back to its default, and the users folder is really made on the
// way, which is why saving comes out allowed.
TEST_F(Asetukset, WithoutASettingsFileEverythingLiesBesideTheProgram) {
  Module1::Lue_asetukset(false);
  const QString ohjelma = platform::programFolder();
  EXPECT_EQ(Module1::Kieli, QStringLiteral("Ruotsi"));
  EXPECT_EQ(Module1::Olemuspolku, ohjelma + QStringLiteral("kuvat\\"));
  EXPECT_EQ(Module1::Käyttäjäpolku, ohjelma + QStringLiteral("users\\"));
  EXPECT_TRUE(Module1::TallennusSallittu);
  EXPECT_TRUE(QDir(kansio.file(QStringLiteral("users"))).exists());
  EXPECT_FALSE(Module1::OhitaKirjautuminen);
  // Records follow the order of Painokset::Kaikki: 0 has the ending ".swe", 2 ".ger", 3 ".fra" and
  // 5 ".fik". Reordering that list breaks these indexes.
  const KieliTiedostotTietue& ruotsi = Module1::KieliTiedostot[0];
  EXPECT_EQ(ruotsi.Koppitiedosto, ohjelma + QStringLiteral("tekstit\\index.swe"));
  // The default for this folder has no closing "\"; the expansion adds it.
  EXPECT_EQ(ruotsi.Äänikansio, ohjelma + QStringLiteral("äänet\\"));
  EXPECT_EQ(ruotsi.Äänipakettinimi, QStringLiteral("bsound.swe"));
  EXPECT_EQ(Module1::KieliTiedostot[5].Kohdetiedosto, ohjelma + QStringLiteral("tekstit\\target.fik"));
  EXPECT_EQ(Module1::KieliTiedostot[2].WPpaketti, QStringLiteral("bwp.ger"));
}

// "skinit" and "aanet" are written without a closing "\" and must gain one, while "oppilaat\" must
// not get a second.
TEST_F(Asetukset, FoldersOfTheFileAreExpanded) {
  Kirjoita_asetukset(
      QStringLiteral("[Polut]\r\nOlemukset=$(APPPATH)\\skinit\r\nKäyttäjätiedot=$(APPPATH)\\oppilaat\\\r\n"
                     "[Ruotsi]\r\nTekstit=$(CDPATH)\\tekstit\\\r\nÄänet=$(APPPATH)\\ruotsi\\aanet\r\n"));
  // "$(CDPATH)" is filled from CDpolku even when the program does not run from the CD, so one
  // edition's texts can stay on the disc while its sounds lie beside the program.
  Module1::CDpolku = QStringLiteral("E:\\");
  Module1::Lue_asetukset(true);
  const QString ohjelma = platform::programFolder();
  EXPECT_EQ(Module1::Olemuspolku, ohjelma + QStringLiteral("skinit\\"));
  EXPECT_EQ(Module1::Käyttäjäpolku, ohjelma + QStringLiteral("oppilaat\\"));
  EXPECT_EQ(Module1::KieliTiedostot[0].Tekstikansio, QStringLiteral("E:\\tekstit\\"));
  EXPECT_EQ(Module1::KieliTiedostot[0].Äänikansio, ohjelma + QStringLiteral("ruotsi\\aanet\\"));
}

// "0" becomes "0\" and stops Lue_asetukset before the folder step. The call is not quiet, yet no
// box is queued, since switching saving off this way is a choice and not a failure.
TEST_F(Asetukset, AZeroUsersFolderSwitchesSavingOffWithoutAFolder) {
  Kirjoita_asetukset(QStringLiteral("[Polut]\r\nKäyttäjätiedot=0\r\n"));
  Module1::Lue_asetukset(false);
  EXPECT_FALSE(Module1::TallennusSallittu);
  EXPECT_FALSE(QDir(kansio.file(QStringLiteral("users"))).exists());
}

TEST_F(Asetukset, AUsersFolderThatCannotBeMadeIsAskedAboutUnlessQuiet) {
  kansio.write(QStringLiteral("este"), "a file where the folder should be");
  Kirjoita_asetukset(QStringLiteral("[Polut]\r\nKäyttäjätiedot=$(APPPATH)\\este\\users\\\r\n"));
  // The quiet run gives up at the first failure, so no answer is queued for it.
  Module1::Lue_asetukset(true);
  EXPECT_FALSE(Module1::TallennusSallittu);
  // Yes leads to a second attempt, which fails as well, and No then ends the loop: two boxes for
  // two attempts. Each expectation holds only a piece of the same message, here its first lines
  // and below its closing question.
  boxes().expect(mb::Yes, QStringLiteral(" -kansion luominen epäonnistui!\r\nOhjelmaan ei voida kirjautua nimellä."));
  boxes().expect(mb::No, QStringLiteral("Yritetäänkö uudestaan?"));
  Module1::Lue_asetukset(false);
  EXPECT_FALSE(Module1::TallennusSallittu);
  EXPECT_EQ(boxes().shown().at(0).request.title, QStringLiteral("Virhe!"));
}

// A full disk at the start leaves saving on: the saves then fail with the
// question whether to try again, as when the disk fills during the run. A
// read-only users folder is asked about at the start, naming the folder as
// this system writes it.
TEST_F(Asetukset, AFullDiskLeavesSavingOnAReadOnlyUsersFolderIsAskedAbout) {
  // The folder exists beforehand, so the creation step is passed over and the fault meets the
  // write test alone.
  QDir().mkpath(kansio.file(QStringLiteral("users")));
  Kirjoita_asetukset(QStringLiteral("[Polut]\r\nKäyttäjätiedot=$(APPPATH)\\users\\\r\n"));
  platform::setStorageFault(kansio.file(QStringLiteral("users")), platform::StorageFault::DiskFull);
  Module1::Lue_asetukset(false);
  EXPECT_TRUE(Module1::TallennusSallittu);
  // The trial file must leave nothing behind, even when the disk is full.
  EXPECT_TRUE(QDir(kansio.file(QStringLiteral("users"))).isEmpty());

  platform::setStorageFault(kansio.file(QStringLiteral("users")), platform::StorageFault::ReadOnly);
  boxes().expect(mb::No, kansio.file(QStringLiteral("users")) + QStringLiteral(" -kansioon kirjoitus epäonnistui!"));
  Module1::Lue_asetukset(false);
  platform::clearStorageFaults();
  EXPECT_FALSE(Module1::TallennusSallittu);
}

// Installed for reading only beside the workbook, as the install lays them
// out: the users folder the settings name lies in the workbook's read-only
// folder, so both programs take the user's own register, the same one, and
// no question is asked about the folder beside them. Run in a child that
// cannot write there (as root: one that has become another user).
TEST_F(Asetukset, InstalledReadOnlyItSharesTheWorkbooksRegisterInTheUsersOwnStore) {
  testsupport::UserDataHome koti;
  const QString työkirja = kansio.file(QStringLiteral("pelvio3"));
  const QString kirja = kansio.file(QStringLiteral("tarmelo4"));
  QDir().mkpath(työkirja + QStringLiteral("/Users"));
  QDir().mkpath(kirja);
  // The workbook's settings name its folders by full path, "Users" among them. That one is made
  // read-only further down, which is what should drive both programs to the user's own store.
  QString orvixq = QStringLiteral("[ruotsi]\r\n");
  for (const char* avain : {"Data", "Tehtavat", "Kuvat", "Aanet", "Saanto", "Users"})
    orvixq += QString::fromUtf8(avain) + QLatin1Char('=') + työkirja + QLatin1Char('\\') + QString::fromUtf8(avain) +
              QStringLiteral("\\\r\n");
  kansio.write(QStringLiteral("pelvio3/OrviXq.ini"), platform::toCp1252(orvixq));
  kansio.write(QStringLiteral("tarmelo4/OrviXj.ini"),
               platform::toCp1252(QStringLiteral("[Polut]\r\nKäyttäjätiedot=$(APPPATH)\\..\\pelvio3\\Users\\\r\n")));
  // Read and enter, but no write, for owner, group and others alike, so the child is shut out
  // whichever user it runs as, short of root.
  const auto luettavaksi = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::ExeOther;
  for (const QString& k : {työkirja + QStringLiteral("/Users"), työkirja}) QFile::setPermissions(k, luettavaksi);

  const QString oma = koti.programPath() + QStringLiteral("orvi\\Verkelo\\");
  // The child hands back one whole number, so three yes-or-no results are packed as 1, 2 and 4.
  // All true gives 7; a 5 would mean that only the textbook's path was wrong.
  const testsupport::ChildSave koe = testsupport::saveInChild(
      [&] {
        platform::setProgramFolder(työkirja);
        mAsetukset::Aseta_tuotevakiot();
        mAsetukset::Lue_asetukset();
        // This must be a copy. Module1::Käyttäjäpolku is a reference to the same Kansiot.Users, so
        // the textbook's reading below overwrites it, and a reference would compare the second
        // path twice.
        const QString työkirjan_rekisteri = mAsetukset::Kansiot.Users;
        platform::setProgramFolder(kirja);
        Module1::Lue_asetukset(false);
        return int(työkirjan_rekisteri == oma) + 2 * int(Module1::Käyttäjäpolku == oma) +
               4 * int(Module1::TallennusSallittu);
      },
      testsupport::SaveFault::ReadOnlyFolder, kirja);
  // Write permission returns before the checks, since a folder without it does not let its entries
  // be deleted.
  for (const QString& k : {työkirja, työkirja + QStringLiteral("/Users")})
    QFile::setPermissions(k, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The result means nothing unless the child ran to its end, so the test stops here if it did
  // not.
  ASSERT_TRUE(koe.finished) << koe.setupFault.toStdString();
  EXPECT_TRUE(koe.boxes.isEmpty()) << koe.boxes.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(koe.result, 7) << "1: the workbook's register, 2: the textbook's, both the user's own; 4: saving on";
  // Neither program may have left a trial file or a new folder beside the installed files; the
  // textbook's folder still holds its settings file alone.
  EXPECT_TRUE(QDir(työkirja + QStringLiteral("/Users")).isEmpty());
  EXPECT_EQ(QDir(kirja).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("OrviXj.ini")});
}

TEST_F(Asetukset, TheLoginSwitchTakesItsWords) {
  struct Tapaus {
    const char* arvo;
    bool ennen;
    bool jälkeen;
  };
  // Each known word starts from the opposite flag, so a pass proves that the word set it: "ei"
  // turns false into true, "yes" true into false. "ehkä" is tried from both sides because an
  // unknown word must change nothing. The mixed letter case shows that case does not count.
  const std::vector<Tapaus> tapaukset{{"ei", false, true},    {"FALSE", false, true}, {"0", false, true},
                                      {"kylla", true, false}, {"Kyllä", true, false}, {"yes", true, false},
                                      {"ehkä", true, true},   {"ehkä", false, false}};
  for (const Tapaus& t : tapaukset) {
    Kirjoita_asetukset(QStringLiteral("[Asetukset]\r\nKirjautuminen=") + QString::fromUtf8(t.arvo) +
                       QStringLiteral("\r\n"));
    // Set right before the reading, because an unknown word keeps whatever the previous round
    // left.
    Module1::OhitaKirjautuminen = t.ennen;
    Module1::Lue_asetukset(true);
    EXPECT_EQ(Module1::OhitaKirjautuminen, t.jälkeen) << t.arvo;
  }
}

TEST_F(Asetukset, FromTheCdEverythingIsOnTheCd) {
  Module1::AjetaanCDltä = true;
  // The CD path needs its closing "\", as the folder names are appended to it without a separator.
  Module1::CDpolku = QStringLiteral("D:\\");
  Module1::Lue_asetukset(false);
  EXPECT_FALSE(Module1::TallennusSallittu);
  EXPECT_EQ(Module1::Olemuspolku, QStringLiteral("D:\\kuvat\\"));
  EXPECT_TRUE(Module1::Käyttäjäpolku.isEmpty());
  // The sound folder is "aanet" on the CD but "äänet" in the default beside the program.
  EXPECT_EQ(Module1::KieliTiedostot[3].Äänikansio, QStringLiteral("D:\\aanet\\"));
  EXPECT_EQ(Module1::KieliTiedostot[3].Koppitiedosto, QStringLiteral("D:\\tekstit\\index.fra"));
}

TEST(Polut, MacrosAndEndings) {
  // Laajenna_polku takes its macros from these two globals, so the test needs no settings file,
  // and Nollaa clears them at the end.
  Module1::Ohjelmapolku = QStringLiteral("C:\\Orvi\\");
  Module1::CDpolku = QStringLiteral("D:\\");
  struct Tapaus {
    const char* polku;
    bool tiedosto;
    const char* tulos;
  };
  // A macro stands for its path without the closing "\", hence "$(APPATH)users" gives
  // "C:\Orviusers\". "$(APPATH)" and "$(CD_ROM)" are accepted spellings, an unknown macro
  // vanishes, and one without its ")" stays as text. A folder always ends with "\", so even empty
  // text gives "\". A file path loses its closing "\" and the spaces around it.
  const std::vector<Tapaus> tapaukset{
      {"$(APPPATH)\\users\\", false, "C:\\Orvi\\users\\"},
      {"$(APPATH)users", false, "C:\\Orviusers\\"},
      {"$(CD_ROM)\\kuvat", false, "D:\\kuvat\\"},
      {"$(MUU)\\kuvat", false, "\\kuvat\\"},
      {"  $(APPPATH)\\a.ini\\ ", true, "C:\\Orvi\\a.ini"},
      {"$(APPPATH", false, "$(APPPATH\\"},
      {"", false, "\\"},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(basYleiset::Laajenna_polku(QString::fromUtf8(t.polku), t.tiedosto), QString::fromUtf8(t.tulos))
        << t.polku;
  Module1::Nollaa();
}

TEST(Pilkkominen, PartsBetweenSeparators) {
  EXPECT_EQ(basYleiset::Pilko(QStringLiteral("a|b"), QStringLiteral("|")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(basYleiset::Pilko(QStringLiteral("ab"), QStringLiteral("|")), QStringList{QStringLiteral("ab")});
  EXPECT_EQ(basYleiset::Pilko(QStringLiteral("a|"), QStringLiteral("|")),
            (QStringList{QStringLiteral("a"), QString()}));
  // Empty or blank text does not give one empty part but a full list of Osien_enimmäismäärä parts,
  // so callers cannot take the size as a count of what was found.
  EXPECT_EQ(basYleiset::Pilko(QString(), QStringLiteral("|")).size(), basYleiset::Osien_enimmäismäärä);
  EXPECT_EQ(basYleiset::Pilko(QStringLiteral("   "), QStringLiteral("|")).size(), basYleiset::Osien_enimmäismäärä);
  // An empty separator is chosen from the text and handed back through the argument, which must
  // therefore be a variable.
  QString erotin;
  EXPECT_EQ(basYleiset::Pilko(QStringLiteral("a;b"), erotin).size(), 2);
  EXPECT_EQ(erotin, QStringLiteral(";"));
  // 10001 separators would make 10002 parts, which raises an error instead of a shortened list.
  EXPECT_THROW(basYleiset::Pilko(QString(10001, u'|'), QStringLiteral("|")), platform::RuntimeError);
}

TEST_F(Asetukset, ExistenceOfFilesAndFolders) {
  kansio.write(QStringLiteral("a/b.txt"), "x");
  // The path argument is corrected in place: a file path loses its outer spaces, a folder path
  // (kind 0) gains its "\". Callers that need the original text must pass a copy.
  QString tiedosto = QStringLiteral("  ") + Polku(QStringLiteral("a\\b.txt")) + QStringLiteral(" ");
  EXPECT_TRUE(basYleiset::Onko_olemassa(tiedosto, 1));
  EXPECT_EQ(tiedosto, Polku(QStringLiteral("a\\b.txt")));
  QString kansiona = Polku(QStringLiteral("a"));
  EXPECT_TRUE(basYleiset::Onko_olemassa(kansiona, 0));
  EXPECT_EQ(kansiona, Polku(QStringLiteral("a\\")));
  // With a closing "\" the name no longer counts as a file, although "b.txt" is there.
  QString kenoviivalla = Polku(QStringLiteral("a\\b.txt\\"));
  EXPECT_FALSE(basYleiset::Onko_olemassa(kenoviivalla, 1));
  QString tyhjä;
  EXPECT_FALSE(basYleiset::Onko_olemassa(tyhjä, 1));
}

TEST_F(Asetukset, ASettingsValueWithTheSectionCheck) {
  // Three cases in one file: a key with a value, a key left empty and a section with no keys.
  Kirjoita_asetukset(QStringLiteral("[Yleiset]\r\nKieli=\r\nNimi=Tarmelo\r\n[Äänet]\r\n"));
  const QString ini = Polku(QStringLiteral("OrviXj.ini"));
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("yleiset"), QStringLiteral("nimi"), ini, QStringLiteral("x"), true),
            u"Tarmelo");
  // A key that is empty or missing gives the default while the section is there.
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("Yleiset"), QStringLiteral("Kieli"), ini, QStringLiteral("x"), true),
            u"x");
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("ÄÄNET"), QStringLiteral("Taso"), ini, QStringLiteral("5"), true), u"5");
  // The last argument asks for the section check: a missing section then gives Ei_löydy, and
  // without the check just the default. An empty default gives "" even with the check on.
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("Kuvat"), QStringLiteral("Taso"), ini, QStringLiteral("5"), true),
            basYleiset::Ei_löydy);
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("Kuvat"), QStringLiteral("Taso"), ini, QStringLiteral("5"), false), u"5");
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("Kuvat"), QStringLiteral("Taso"), ini, QString(), true), u"");
  // The section names are matched as a piece of the list.
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("leis"), QStringLiteral("Taso"), ini, QStringLiteral("5"), true), u"5");
  // Every name is closed by a NUL, the last one too.
  EXPECT_EQ(basYleiset::Osioiden_nimet(ini), QStringLiteral("Yleiset") + QChar(0) + QStringLiteral("Äänet") + QChar(0));
  // A file that does not exist has no sections, so the check answers as for a missing section.
  EXPECT_EQ(basYleiset::Lue_ini(QStringLiteral("A"), QStringLiteral("b"), Polku(QStringLiteral("ei.ini")),
                                QStringLiteral("5"), true),
            basYleiset::Ei_löydy);
}

}  // namespace
