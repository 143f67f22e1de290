// "Extra.ini": silent start, the data store and its notice files.
#include "engine/shell/basExtraIni.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/files/storagefaults.h"
#include "platform/testsupport/crashsafety.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

using mMain::Rivinvaihto;
// Marker value for the register folder before each test. A test that still finds it in
// Kansiot.Users afterwards knows that Lue_ExtraIni did not redirect the register.
const QString Alkuperäinen = QStringLiteral("c:\\orvi\\users\\");

// The notice as its bytes: cp1252, CR LF, a final empty line.
const QByteArray LueMinut_tavut =
    "T\xe4m\xe4 kansio sis\xe4lt\xe4\xe4 Orvi-ohjelmien oppilasrekisterin.\r\n"
    "\r\n"
    "\xc4l\xe4 poista t\xe4t\xe4 kansiota tai t\xe4m\xe4n kansion alikansioita.\r\n"
    "Kansiot sis\xe4lt\xe4v\xe4t tietoja Orvi-ohjelmien k\xe4yt\xf6st\xe4.\r\n"
    "Kansioiden tai tiedostojen poistaminen tai muuttaminen\r\n"
    "h\xe4vitt\xe4\xe4 tiedot ohjelmien k\xe4yt\xf6st\xe4 ja voi est\xe4\xe4\r\n"
    "tietojen tallentamisen jatkossa!\r\n"
    "\r\n";

// Runs Lue_ExtraIni against two temporary folders: ohjelma stands for the program folder and holds
// "Extra.ini", varasto is where the data stores are made. The results land in program-wide
// variables, so the fixture resets them on both sides of a test.
class ExtraIniTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Lue_ExtraIni takes no path; it finds "Extra.ini" through the program folder, so this has to
    // point at ohjelma before anything is read.
    platform::setProgramFolder(ohjelma.path());
    mAsetukset::Nollaa();
    mYleinen::Nollaa();
    basExtraIni::Nollaa();
    // Assigned after the resets, so that none of them can replace the marker.
    mAsetukset::Kansiot.Users = Alkuperäinen;
    // Kept for the check in TearDown that no test moved the process to another current folder.
    nykyinen = QDir::currentPath();
  }
  void TearDown() override {
    EXPECT_EQ(QDir::currentPath(), nykyinen) << "the current folder is left as it was";
    // The program folder and the drive roots belong to the whole process and point into temporary
    // folders that go away with the fixture, so they must not reach the next test.
    platform::setProgramFolder(QString());
    platform::clearDriveRoots();
    mAsetukset::Nollaa();
    basExtraIni::Nollaa();
  }

  // Both arguments are whole lines that already end with Rivinvaihto. The "[SubDirs]" heading is
  // joined straight after the options, so "SilentLoad=on" without a line end would become
  // "SilentLoad=on[SubDirs]" and the section would be lost.
  void Kirjoita_extra(const QString& options, const QString& subdirs = {}) const {
    ohjelma.write(QStringLiteral("Extra.ini"), platform::toCp1252(QStringLiteral("[Options]") + Rivinvaihto + options +
                                                                    QStringLiteral("[SubDirs]") + Rivinvaihto + subdirs));
  }
  // The data store as the file names it: a local path in the programs' form.
  QString Varasto(const QString& nimi) const { return varasto.programPath() + nimi; }

  testsupport::TempFolder ohjelma;
  testsupport::TempFolder varasto;
  QString nykyinen;
};

// The temporary program folder is writable, so the rule for a program installed for reading only
// does not step in either, and the defaults stand.
TEST_F(ExtraIniTest, IlmanTiedostoaMikäänEiMuutu) {
  basExtraIni::Lue_ExtraIni();
  EXPECT_EQ(basExtraIni::OhitaKirjautuminen, 0);
  EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen);
}

TEST_F(ExtraIniTest, SilentLoad) {
  struct Tapaus {
    // No value means that the key's line is left out altogether, while "" writes "SilentLoad="
    // with nothing after it. Both must give 0.
    std::optional<const char*> arvo;
    std::int16_t odotettu;
  };
  // The accepted words match in any case, including the letter Ä, which has to survive the trip
  // through cp1252. "true" is not one of them and counts as no.
  const Tapaus tapaukset[] = {
      {"Kyllä", -1}, {"KYLLÄ", -1}, {"kYlLä", -1}, {"päällä", -1}, {"PÄÄLLÄ", -1}, {"yes", -1}, {"Yes", -1},
      {"on", -1},    {"ON", -1},    {"1", -1},     {"true", 0},    {"0", 0},       {"ei", 0},   {"", 0},
      {std::nullopt, 0},
  };
  for (const Tapaus& t : tapaukset) {
    // Without this reset a -1 left by the previous row could pass for the result of this one.
    basExtraIni::Nollaa();
    Kirjoita_extra(t.arvo ? QStringLiteral("SilentLoad=") + QString::fromUtf8(*t.arvo) + Rivinvaihto : QString());
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(basExtraIni::OhitaKirjautuminen, t.odotettu) << (t.arvo ? *t.arvo : "(puuttuu)");
    EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen) << "no data store";
  }
}

TEST_F(ExtraIniTest, OlemassaOlevaVarastoSaaRekisterikansionJaIlmoitukset) {
  // Only "Tieto" is made beforehand. The "Verkelo" folder below it has to come from Lue_ExtraIni,
  // and each of the two levels gets its own notice.
  QDir().mkpath(varasto.path() + QStringLiteral("/Tieto"));
  Kirjoita_extra(QStringLiteral("DataStore=") + Varasto(QStringLiteral("Tieto")) + Rivinvaihto);
  basExtraIni::Lue_ExtraIni();
  // The value is taken in lower case; the resolver still finds the folders.
  const QString odotettu = platform::vb::LCase(Varasto(QStringLiteral("Tieto\\"))) + QStringLiteral("Verkelo\\");
  // The store part is lower-cased and closed with a backslash, but "Verkelo\" keeps its capital,
  // because it is the built-in default and was not read from the file.
  EXPECT_EQ(mAsetukset::Kansiot.Users, odotettu);
  EXPECT_EQ(varasto.read(QStringLiteral("Tieto/LueMinut.txt")), LueMinut_tavut);
  EXPECT_EQ(varasto.read(QStringLiteral("Tieto/Verkelo/LueMinut.txt")), LueMinut_tavut);
  EXPECT_TRUE(platform::folderExists(mAsetukset::Kansiot.Users));
}

TEST_F(ExtraIniTest, VanhaLueMinutKorvataanKokonaan) {
  // The old file is far longer than the notice, so a write that did not cut it off would leave a
  // tail of x characters behind.
  varasto.write(QStringLiteral("LueMinut.txt"), QByteArray(2000, 'x'));
  EXPECT_TRUE(basExtraIni::Kirjoita_LueMinut(varasto.programPath()));
  EXPECT_EQ(varasto.read(QStringLiteral("LueMinut.txt")), LueMinut_tavut);
  // Hidden entries are listed too, so a temporary file left over from the replacement would also
  // fail the test.
  EXPECT_EQ(QDir(varasto.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("LueMinut.txt")});
}

TEST_F(ExtraIniTest, LueMinutPuuttuvaanKansioonEpäonnistuuLuomattaMitään) {
  // Kirjoita_LueMinut does not make the folder it writes to; a caller has to create it first, for
  // example with Luo_kansio.
  EXPECT_FALSE(basExtraIni::Kirjoita_LueMinut(Varasto(QStringLiteral("eiole\\"))));
  EXPECT_FALSE(varasto.exists(QStringLiteral("eiole")));
}

TEST_F(ExtraIniTest, SubDirVerkelonNormalisointi) {
  struct Tapaus {
    const char* arvo;
    const char* alikansio;  // below the data store
  };
  // A leading backslash is dropped, the text is lower-cased and a closing backslash is added once:
  // "\Oma\Rekisteri" becomes "oma\rekisteri\". A lone "\" leaves nothing, and the register is then
  // the data store folder itself.
  const Tapaus tapaukset[] = {
      {"\\Oma\\Rekisteri", "oma\\rekisteri\\"},
      {"OPPILAAT", "oppilaat\\"},
      {"oppilaat\\", "oppilaat\\"},
      {"\\", ""},
  };
  for (const Tapaus& t : tapaukset) {
    // The previous row redirected the register, so the marker has to be put back before the next
    // file is read.
    mAsetukset::Kansiot.Users = Alkuperäinen;
    basExtraIni::Nollaa();
    Kirjoita_extra(QStringLiteral("DataStore=") + varasto.programPath() + Rivinvaihto,
                   QStringLiteral("SubDirVerkelo=") + QString::fromUtf8(t.arvo) + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    const QString alikansio = QString::fromUtf8(t.alikansio);
    EXPECT_EQ(basExtraIni::Alikansiot.SubDirVerkelo, alikansio) << t.arvo;
    EXPECT_EQ(mAsetukset::Kansiot.Users, platform::vb::LCase(varasto.programPath()) + alikansio) << t.arvo;
    // The value is in the programs' form, while the test folder is read with forward slashes. For
    // the empty sub-folder this reads the notice directly in the store.
    EXPECT_EQ(varasto.read(QString(alikansio).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("LueMinut.txt")),
              LueMinut_tavut)
        << t.arvo;
  }
}

TEST_F(ExtraIniTest, MuutAlikansiotLuetaanNormalisoituina) {
  Kirjoita_extra(QStringLiteral("DataStore=") + varasto.programPath() + Rivinvaihto,
                 QStringLiteral("SubDirQOR=\\Qor") + Rivinvaihto + QStringLiteral("SubDirKirjallisuus=Kirjat") + Rivinvaihto);
  basExtraIni::Lue_ExtraIni();
  // Keys missing from the file keep their defaults, capitals included. The default of SubDirQOR
  // has no closing backslash, but the value read from "\Qor" gets one and becomes "qor\".
  EXPECT_EQ(basExtraIni::Alikansiot.SubDir16Bit, QStringLiteral("App16Bit\\"));
  EXPECT_EQ(basExtraIni::Alikansiot.SubDirQOR, QStringLiteral("qor\\"));
  EXPECT_EQ(basExtraIni::Alikansiot.SubDirVerkelo, QStringLiteral("Verkelo\\"));
  EXPECT_EQ(basExtraIni::Alikansiot.SubDirKirjallisuus, QStringLiteral("kirjat\\"));
}

TEST_F(ExtraIniTest, PuuttuvaVarastoLuodaanTasoKerrallaan) {
  struct Tapaus {
    QString datastore;
    QString users;
    QString paikallinen;  // the register folder on this file system
  };
  // Drive Q: leads to the folder "asema", so "Q:\Orvi\Tieto\" is created as asema/orvi/tieto. The
  // new levels are in lower case because the value was lower-cased before the folders were made.
  platform::setDriveRoot(QLatin1Char('Q'), varasto.path() + QStringLiteral("/asema"));
  QDir().mkpath(varasto.path() + QStringLiteral("/asema"));
  const Tapaus tapaukset[] = {
      {Varasto(QStringLiteral("a\\b\\c")), platform::vb::LCase(Varasto(QStringLiteral("a\\b\\c\\"))) + QStringLiteral("Verkelo\\"),
       varasto.path() + QStringLiteral("/a/b/c/Verkelo")},
      {QStringLiteral("Q:\\Orvi\\Tieto\\"), QStringLiteral("q:\\orvi\\tieto\\Verkelo\\"),
       varasto.path() + QStringLiteral("/asema/orvi/tieto/Verkelo")},
  };
  // One store is named without a closing backslash and the other with it; both must end up with
  // exactly one before "Verkelo\".
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Kansiot.Users = Alkuperäinen;
    Kirjoita_extra(QStringLiteral("DataStore=") + t.datastore + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(mAsetukset::Kansiot.Users, t.users) << qPrintable(t.datastore);
    EXPECT_TRUE(QFileInfo::exists(t.paikallinen + QStringLiteral("/LueMinut.txt"))) << qPrintable(t.paikallinen);
    // The parent of the register folder is the store itself, which must carry the notice as well.
    EXPECT_TRUE(QFileInfo::exists(t.paikallinen + QStringLiteral("/../LueMinut.txt")));
  }
}

TEST_F(ExtraIniTest, KäyttökelvotonVarastoEiMuutaRekisterikansiota) {
  varasto.write(QStringLiteral("tiedosto"), "x");
  // A plain file with the sub-folder's name stands in the way. Names are matched in any case, so
  // "verkelo" also blocks "Verkelo".
  varasto.write(QStringLiteral("varasto2/verkelo"), "tiedosto, ei kansio");
  // These paths lead nowhere on this system, so the setting is ignored and the register stays
  // where it was. That differs from the local stores further down, which are kept although they
  // cannot be used.
  const QString tapaukset[] = {
      QStringLiteral("Z:\\Orvi\\Tieto"),           // a drive that does not exist
      QStringLiteral("\\\\palvelin\\jako\\tieto"),  // a network path that is not there
  };
  for (const QString& datastore : tapaukset) {
    Kirjoita_extra(QStringLiteral("DataStore=") + datastore + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen) << qPrintable(datastore);
  }
  // A store of this system that cannot be used now stays the register: the
  // check at start names it, and nothing goes into the program's own folder.
  const QString omat[] = {
      Varasto(QStringLiteral("tiedosto\\alla")),  // a level is a file
      Varasto(QStringLiteral("varasto2")),        // the register sub-folder cannot be made
  };
  for (const QString& datastore : omat) {
    Kirjoita_extra(QStringLiteral("DataStore=") + datastore + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    // Neither store ends with a backslash in the file, so the separator before "Verkelo" is added
    // while reading.
    EXPECT_EQ(mAsetukset::Kansiot.Users, platform::vb::LCase(datastore) + QStringLiteral("\\Verkelo\\"))
        << qPrintable(datastore);
    mAsetukset::Kansiot.Users = Alkuperäinen;
  }
  // The file in the way must survive with its contents; making the folder may not replace it.
  EXPECT_EQ(varasto.read(QStringLiteral("varasto2/verkelo")), QByteArray("tiedosto, ei kansio"));
  EXPECT_EQ(varasto.read(QStringLiteral("varasto2/LueMinut.txt")), LueMinut_tavut) << "the store itself was usable";
}

TEST_F(ExtraIniTest, LuoKansio) {
  // Only R: gets a root here, so the path on S: has no drive to resolve to and must fail.
  platform::setDriveRoot(QLatin1Char('R'), varasto.path());
  varasto.write(QStringLiteral("tiedosto"), "x");
  QDir().mkpath(varasto.path() + QStringLiteral("/Olemassa"));
  struct Tapaus {
    QString polku;
    bool tulos;
  };
  // Only a drive path or an absolute local path is accepted. A relative path is refused, since it
  // would otherwise create folders wherever the process happens to be running, and a level that is
  // a plain file ends the attempt.
  const Tapaus tapaukset[] = {
      {QStringLiteral("R:\\uusi\\taso"), true},
      {QStringLiteral("r:\\olemassa\\"), true},  // found in any case, nothing new made
      {varasto.programPath() + QStringLiteral("paikallinen\\polku\\"), true},
      {QStringLiteral("S:\\ei\\asemaa"), false},
      {QStringLiteral("\\\\palvelin\\jako"), false},
      {QStringLiteral("suhteellinen\\polku"), false},
      {QStringLiteral("R:\\tiedosto\\alle"), false},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(basExtraIni::Luo_kansio(t.polku), t.tulos) << qPrintable(t.polku);
  EXPECT_TRUE(QFileInfo(varasto.path() + QStringLiteral("/uusi/taso")).isDir());
  EXPECT_TRUE(QFileInfo(varasto.path() + QStringLiteral("/paikallinen/polku")).isDir());
  // "r:\olemassa\" must be matched to the existing "Olemassa" and not create a lower-case twin.
  // The check needs a file system that tells the two names apart.
  EXPECT_FALSE(QFileInfo::exists(varasto.path() + QStringLiteral("/olemassa")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("suhteellinen")));
}

// --- the data store of a program installed for reading only ----------------

constexpr auto Kaikille = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// The write bits are missing for everyone, the owner included, while the execute bits stay so that
// the folder can still be entered.
constexpr auto Luettavaksi = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::ExeOther;

// Where the register goes: the program folder writable or not, the register
// folder inside it left writable for pupils or not, and "Extra.ini" with or
// without a data store of its own. A folder nobody may write is tried in a
// child that cannot write it (as root: one that has become another user).
TEST_F(ExtraIniTest, TietovarastonValinta) {
  // Muu is expected by no row; it catches a register folder that matches none of the three known
  // places.
  enum Paikka { Ennallaan, Käyttäjän_oma, Nimetty, Muu };
  struct Tapaus {
    const char* nimi;
    bool vain_luettava;
    bool rekisteri_kirjoitettava;
    std::optional<const char*> extra;  // "Options" of "Extra.ini"; none: no file
    Paikka odotus;
  };
  // The user's own store is chosen only when the program folder and the register folder are both
  // closed to writing and no store is named. A DataStore line behind ";" counts as not named. The
  // "*" is replaced with the path of the row's own named store.
  const Tapaus tapaukset[] = {
      {"kirjoitettava ohjelma", false, true, "SilentLoad=ei\r\n", Ennallaan},
      {"kirjoitettava ohjelma, rekisteri ei", false, false, "SilentLoad=ei\r\n", Ennallaan},
      {"asennettu", true, false, "SilentLoad=ei\r\n;DataStore=D:\\Orvi\\\r\n", Käyttäjän_oma},
      {"asennettu ilman Extra.ini:tä", true, false, std::nullopt, Käyttäjän_oma},
      {"asennettu, rekisteri oppilaille auki", true, true, "SilentLoad=ei\r\n", Ennallaan},
      {"asennettu, oma tietovarasto", true, false, "DataStore=*\r\n", Nimetty},
      {"kirjoitettava ohjelma, oma tietovarasto", false, true, "DataStore=*\r\n", Nimetty},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Each row gets new folders, so a store or notice made for one row cannot satisfy the checks
    // of the next.
    testsupport::TempFolder ohjelma_kansio;
    testsupport::TempFolder nimetty;
    testsupport::UserDataHome koti;
    platform::setProgramFolder(ohjelma_kansio.path());
    // The child may run as another user, who must still be able to write into the named store.
    QFile::setPermissions(nimetty.path(), Kaikille);
    QDir().mkpath(ohjelma_kansio.file(QStringLiteral("Users")));
    QFile::setPermissions(ohjelma_kansio.file(QStringLiteral("Users")), t.rekisteri_kirjoitettava ? Kaikille : Luettavaksi);
    if (t.extra)
      ohjelma_kansio.write(QStringLiteral("Extra.ini"),
                           platform::toCp1252(QStringLiteral("[Options]\r\n") +
                                              QString::fromUtf8(*t.extra).replace(QLatin1Char('*'), nimetty.programPath())));
    const QString users = ohjelma_kansio.programPath() + QStringLiteral("Users\\");
    // The user's own store keeps its spelling, while a named store is lower-cased, so the two
    // expected paths are built differently.
    const QString oma = koti.programPath() + QStringLiteral("orvi\\Verkelo\\");
    const QString nimetty_rekisteri = platform::vb::LCase(nimetty.programPath()) + QStringLiteral("Verkelo\\");
    // Sets its own starting state and sorts the result into a Paikka number, because it may run in
    // the child. What the child changes in its variables does not come back, so only this number
    // can carry the answer.
    const auto lue = [&] {
      basExtraIni::Nollaa();
      mAsetukset::Kansiot.Users = users;
      basExtraIni::Lue_ExtraIni();
      const QString& tulos = mAsetukset::Kansiot.Users;
      return int(tulos == users ? Ennallaan : tulos == oma ? Käyttäjän_oma : tulos == nimetty_rekisteri ? Nimetty : Muu);
    };
    int paikka = Muu;
    if (t.vain_luettava) {
      const testsupport::ChildSave koe =
          testsupport::saveInChild(lue, testsupport::SaveFault::ReadOnlyFolder, ohjelma_kansio.path());
      // Without a finished child its result says nothing about the chosen folder, so the test
      // stops here.
      ASSERT_TRUE(koe.finished) << koe.setupFault.toStdString();
      EXPECT_TRUE(koe.boxes.isEmpty());
      paikka = koe.result;
    } else {
      paikka = lue();
    }
    QFile::setPermissions(ohjelma_kansio.file(QStringLiteral("Users")), Kaikille);
    EXPECT_EQ(paikka, t.odotus);
    EXPECT_TRUE(QDir(ohjelma_kansio.file(QStringLiteral("Users"))).isEmpty()) << "nothing beside the program";
    const QString oma_varasto = koti.path() + QStringLiteral("/orvi");
    // Checked in both directions: the folder must be there when it is the expected place, and must
    // not be made as a side effect in any other row.
    EXPECT_EQ(QFileInfo::exists(oma_varasto), t.odotus == Käyttäjän_oma);
    if (t.odotus == Käyttäjän_oma) {
      EXPECT_EQ(koti.read(QStringLiteral("orvi/LueMinut.txt")), LueMinut_tavut);
      EXPECT_EQ(koti.read(QStringLiteral("orvi/Verkelo/LueMinut.txt")), LueMinut_tavut);
      // QFile::permissions also reports the flags for the current user, so they are masked off
      // before comparing. Only the owner's read, write and execute bits may remain.
      EXPECT_EQ(QFile::permissions(oma_varasto) & Kaikille, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
          << "the pupils' records are the user's alone";
    }
  }
}

TEST_F(ExtraIniTest, LueArvo) {
  // DataStore is present but empty, and "[SubDirs]" is there without keys, so the two ways to get
  // "unknown" are both covered.
  Kirjoita_extra(QStringLiteral("DataStore=") + Rivinvaihto + QStringLiteral("SilentLoad=on") + Rivinvaihto);
  const QString tiedosto = ohjelma.programPath() + QStringLiteral("Extra.ini");
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("SilentLoad")), QStringLiteral("on"));
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("DataStore")), QStringLiteral("unknown"));
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("SubDirs"), QStringLiteral("SubDirQOR")), QStringLiteral("unknown"));
}

}  // namespace

namespace {

// A full or read-only store the school named is still its register: the
// pupils' files never go into the program's own folder instead.
TEST_F(ExtraIniTest, TäysiTaiVainLuettavaNimettyVarastoPysyyRekisterinä) {
  // Both folders exist already, so the fault can only hit the writing of the notices, not the
  // making of the folders.
  QDir().mkpath(varasto.path() + QStringLiteral("/Tieto/Verkelo"));
  Kirjoita_extra(QStringLiteral("DataStore=") + Varasto(QStringLiteral("Tieto")) + Rivinvaihto);
  const QString odotettu = platform::vb::LCase(Varasto(QStringLiteral("Tieto\\"))) + QStringLiteral("Verkelo\\");
  for (const platform::StorageFault vika : {platform::StorageFault::DiskFull, platform::StorageFault::ReadOnly}) {
    mAsetukset::Kansiot.Users = Alkuperäinen;
    // The fault covers everything below varasto and is cleared right after the call, before the
    // next round or another test can meet it.
    platform::setStorageFault(varasto.path(), vika);
    basExtraIni::Lue_ExtraIni();
    platform::clearStorageFaults();
    EXPECT_EQ(mAsetukset::Kansiot.Users, odotettu);
    // The missing notice proves that the fault really took effect, so the register was kept in
    // spite of a failed write.
    EXPECT_FALSE(QFileInfo::exists(varasto.file(QStringLiteral("Tieto/LueMinut.txt"))));
  }
}

}  // namespace
