// "Extra.ini": silent start, the data store and its notice files.
#include "engine/shell/basExtraIni.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

using mMain::Rivinvaihto;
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

class ExtraIniTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setProgramFolder(ohjelma.path());
    mAsetukset::Nollaa();
    mYleinen::Nollaa();
    basExtraIni::Nollaa();
    mAsetukset::Kansiot.Users = Alkuperäinen;
    nykyinen = QDir::currentPath();
  }
  void TearDown() override {
    EXPECT_EQ(QDir::currentPath(), nykyinen) << "the current folder is left as it was";
    platform::setProgramFolder(QString());
    platform::clearDriveRoots();
    mAsetukset::Nollaa();
    basExtraIni::Nollaa();
  }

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

TEST_F(ExtraIniTest, IlmanTiedostoaMikäänEiMuutu) {
  basExtraIni::Lue_ExtraIni();
  EXPECT_EQ(basExtraIni::OhitaKirjautuminen, 0);
  EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen);
}

TEST_F(ExtraIniTest, SilentLoad) {
  struct Tapaus {
    std::optional<const char*> arvo;
    std::int16_t odotettu;
  };
  const Tapaus tapaukset[] = {
      {"Kyllä", -1}, {"KYLLÄ", -1}, {"kYlLä", -1}, {"päällä", -1}, {"PÄÄLLÄ", -1}, {"yes", -1}, {"Yes", -1},
      {"on", -1},    {"ON", -1},    {"1", -1},     {"true", 0},    {"0", 0},       {"ei", 0},   {"", 0},
      {std::nullopt, 0},
  };
  for (const Tapaus& t : tapaukset) {
    basExtraIni::Nollaa();
    Kirjoita_extra(t.arvo ? QStringLiteral("SilentLoad=") + QString::fromUtf8(*t.arvo) + Rivinvaihto : QString());
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(basExtraIni::OhitaKirjautuminen, t.odotettu) << (t.arvo ? *t.arvo : "(puuttuu)");
    EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen) << "no data store";
  }
}

TEST_F(ExtraIniTest, OlemassaOlevaVarastoSaaRekisterikansionJaIlmoitukset) {
  QDir().mkpath(varasto.path() + QStringLiteral("/Tieto"));
  Kirjoita_extra(QStringLiteral("DataStore=") + Varasto(QStringLiteral("Tieto")) + Rivinvaihto);
  basExtraIni::Lue_ExtraIni();
  // The value is taken in lower case; the resolver still finds the folders.
  const QString odotettu = platform::vb::LCase(Varasto(QStringLiteral("Tieto\\"))) + QStringLiteral("Verkelo\\");
  EXPECT_EQ(mAsetukset::Kansiot.Users, odotettu);
  EXPECT_EQ(varasto.read(QStringLiteral("Tieto/LueMinut.txt")), LueMinut_tavut);
  EXPECT_EQ(varasto.read(QStringLiteral("Tieto/Verkelo/LueMinut.txt")), LueMinut_tavut);
  EXPECT_TRUE(platform::folderExists(mAsetukset::Kansiot.Users));
}

TEST_F(ExtraIniTest, VanhaLueMinutKorvataanKokonaan) {
  varasto.write(QStringLiteral("LueMinut.txt"), QByteArray(2000, 'x'));
  EXPECT_TRUE(basExtraIni::Kirjoita_LueMinut(varasto.programPath()));
  EXPECT_EQ(varasto.read(QStringLiteral("LueMinut.txt")), LueMinut_tavut);
  EXPECT_EQ(QDir(varasto.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("LueMinut.txt")});
}

TEST_F(ExtraIniTest, LueMinutPuuttuvaanKansioonEpäonnistuuLuomattaMitään) {
  EXPECT_FALSE(basExtraIni::Kirjoita_LueMinut(Varasto(QStringLiteral("eiole\\"))));
  EXPECT_FALSE(varasto.exists(QStringLiteral("eiole")));
}

TEST_F(ExtraIniTest, SubDirVerkelonNormalisointi) {
  struct Tapaus {
    const char* arvo;
    const char* alikansio;  // below the data store
  };
  const Tapaus tapaukset[] = {
      {"\\Oma\\Rekisteri", "oma\\rekisteri\\"},
      {"OPPILAAT", "oppilaat\\"},
      {"oppilaat\\", "oppilaat\\"},
      {"\\", ""},
  };
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Kansiot.Users = Alkuperäinen;
    basExtraIni::Nollaa();
    Kirjoita_extra(QStringLiteral("DataStore=") + varasto.programPath() + Rivinvaihto,
                   QStringLiteral("SubDirVerkelo=") + QString::fromUtf8(t.arvo) + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    const QString alikansio = QString::fromUtf8(t.alikansio);
    EXPECT_EQ(basExtraIni::Alikansiot.SubDirVerkelo, alikansio) << t.arvo;
    EXPECT_EQ(mAsetukset::Kansiot.Users, platform::vb::LCase(varasto.programPath()) + alikansio) << t.arvo;
    EXPECT_EQ(varasto.read(QString(alikansio).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("LueMinut.txt")),
              LueMinut_tavut)
        << t.arvo;
  }
}

TEST_F(ExtraIniTest, MuutAlikansiotLuetaanNormalisoituina) {
  Kirjoita_extra(QStringLiteral("DataStore=") + varasto.programPath() + Rivinvaihto,
                 QStringLiteral("SubDirQOR=\\Qor") + Rivinvaihto + QStringLiteral("SubDirKirjallisuus=Kirjat") + Rivinvaihto);
  basExtraIni::Lue_ExtraIni();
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
  platform::setDriveRoot(QLatin1Char('Q'), varasto.path() + QStringLiteral("/asema"));
  QDir().mkpath(varasto.path() + QStringLiteral("/asema"));
  const Tapaus tapaukset[] = {
      {Varasto(QStringLiteral("a\\b\\c")), platform::vb::LCase(Varasto(QStringLiteral("a\\b\\c\\"))) + QStringLiteral("Verkelo\\"),
       varasto.path() + QStringLiteral("/a/b/c/Verkelo")},
      {QStringLiteral("Q:\\Orvi\\Tieto\\"), QStringLiteral("q:\\orvi\\tieto\\Verkelo\\"),
       varasto.path() + QStringLiteral("/asema/orvi/tieto/Verkelo")},
  };
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Kansiot.Users = Alkuperäinen;
    Kirjoita_extra(QStringLiteral("DataStore=") + t.datastore + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(mAsetukset::Kansiot.Users, t.users) << qPrintable(t.datastore);
    EXPECT_TRUE(QFileInfo::exists(t.paikallinen + QStringLiteral("/LueMinut.txt"))) << qPrintable(t.paikallinen);
    EXPECT_TRUE(QFileInfo::exists(t.paikallinen + QStringLiteral("/../LueMinut.txt")));
  }
}

TEST_F(ExtraIniTest, KäyttökelvotonVarastoEiMuutaRekisterikansiota) {
  varasto.write(QStringLiteral("tiedosto"), "x");
  varasto.write(QStringLiteral("varasto2/verkelo"), "tiedosto, ei kansio");
  const QString tapaukset[] = {
      QStringLiteral("Z:\\Orvi\\Tieto"),           // a drive that does not exist
      QStringLiteral("\\\\palvelin\\jako\\tieto"),  // a network path that is not there
      Varasto(QStringLiteral("tiedosto\\alla")),    // a level is a file
      Varasto(QStringLiteral("varasto2")),          // the register sub-folder cannot be made
  };
  for (const QString& datastore : tapaukset) {
    Kirjoita_extra(QStringLiteral("DataStore=") + datastore + Rivinvaihto);
    basExtraIni::Lue_ExtraIni();
    EXPECT_EQ(mAsetukset::Kansiot.Users, Alkuperäinen) << qPrintable(datastore);
  }
  EXPECT_EQ(varasto.read(QStringLiteral("varasto2/verkelo")), QByteArray("tiedosto, ei kansio"));
  EXPECT_EQ(varasto.read(QStringLiteral("varasto2/LueMinut.txt")), LueMinut_tavut) << "the store itself was usable";
}

TEST_F(ExtraIniTest, LuoKansio) {
  platform::setDriveRoot(QLatin1Char('R'), varasto.path());
  varasto.write(QStringLiteral("tiedosto"), "x");
  QDir().mkpath(varasto.path() + QStringLiteral("/Olemassa"));
  struct Tapaus {
    QString polku;
    bool tulos;
  };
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
  EXPECT_FALSE(QFileInfo::exists(varasto.path() + QStringLiteral("/olemassa")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("suhteellinen")));
}

TEST_F(ExtraIniTest, LueArvo) {
  Kirjoita_extra(QStringLiteral("DataStore=") + Rivinvaihto + QStringLiteral("SilentLoad=on") + Rivinvaihto);
  const QString tiedosto = ohjelma.programPath() + QStringLiteral("Extra.ini");
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("SilentLoad")), QStringLiteral("on"));
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("Options"), QStringLiteral("DataStore")), QStringLiteral("unknown"));
  EXPECT_EQ(basExtraIni::Lue_arvo(tiedosto, QStringLiteral("SubDirs"), QStringLiteral("SubDirQOR")), QStringLiteral("unknown"));
}

}  // namespace
