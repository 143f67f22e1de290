// The demo sources of Pelvio3: built into a temporary install tree, every
// output dumped back to its source, and the data read by the engine's own
// readers as the program will read it.
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/profile.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/program_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString demoSource = QStringLiteral(ORVI_DEMO_SOURCE);

QString sourceText(const QString& relative) {
  QFile file(QDir(demoSource).filePath(relative));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
  return QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

class DemoContent : public ::testing::Test {
protected:
  void SetUp() override {
    QString error;
    auto report = content::buildProgram(demoSource, tree.path(), &error);
    ASSERT_TRUE(report) << error.toStdString();
    auto manifestText = sourceText(content::manifestName);
    manifest = *content::parseManifest(manifestText, nullptr);
  }
  void TearDown() override {
    mAsetukset::Nollaa();
    mYleinen::Nollaa();
    mViestit::Nollaa();
  }
  QString out(const QString& relative) const { return QDir(tree.path()).filePath(relative); }
  QString dataFolder() const { return tree.programPath() + QStringLiteral("Data\\"); }

  testsupport::TempFolder tree;
  std::vector<content::ManifestEntry> manifest;
};

TEST_F(DemoContent, EveryOutputDumpsBackToItsSource) {
  ASSERT_FALSE(manifest.empty());
  for (const content::ManifestEntry& entry : manifest) {
    const QString target = out(entry.output);
    const std::string name = entry.output.toStdString();
    QString error;
    switch (entry.kind) {
      case content::OutputKind::Folder:
        EXPECT_TRUE(QFileInfo(target).isDir()) << name;
        break;
      case content::OutputKind::Pupil:
        ADD_FAILURE() << name << ": the demo's users folder starts empty; pupils belong to the tests";
        break;
      case content::OutputKind::Plain: {
        QFile a(target), b(QDir(demoSource).filePath(entry.sources.first()));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(a.readAll(), b.readAll()) << name;
        break;
      }
      case content::OutputKind::Lines:
        EXPECT_EQ(content::dumpFile(target, content::DumpKind::Lines, &error), sourceText(entry.sources.first()))
            << name;
        break;
      case content::OutputKind::Ini: {
        // Every "key = value" of the source reads back through the profile
        // reader under its section.
        QString section;
        int keys = 0;
        for (const QString& raw : sourceText(entry.sources.first()).split(QLatin1Char('\n'))) {
          const QString line = raw.trimmed();
          if (line.startsWith(QLatin1Char('['))) section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
          if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || !line.contains(QLatin1Char('='))) continue;
          const qsizetype eq = line.indexOf(QLatin1Char('='));
          EXPECT_EQ(platform::readProfileString(target, section, line.left(eq).trimmed()), line.mid(eq + 1).trimmed())
              << name << ": " << line.toStdString();
          ++keys;
        }
        EXPECT_GT(keys, 0) << name;
        EXPECT_TRUE(content::dumpFile(target, content::DumpKind::Ini, &error)) << name;
        break;
      }
      case content::OutputKind::Package: {
        std::vector<content::PackageEntry> expected;
        for (const QString& source : entry.sources) {
          auto more = content::collectPackageEntries(QDir(demoSource).filePath(source), &error);
          ASSERT_TRUE(more) << error.toStdString();
          expected.insert(expected.end(), more->begin(), more->end());
        }
        auto read = content::readKuvapaketti(target, &error);
        ASSERT_TRUE(read) << name << ": " << error.toStdString();
        ASSERT_EQ(read->lines.size(), expected.size()) << name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
          EXPECT_EQ(read->lines[i].storedPath, expected[i].storedPath) << name;
          EXPECT_EQ(content::readPackageEntry(target, *read, read->lines[i].slot, &error), expected[i].bytes) << name;
        }
        break;
      }
    }
  }
}

TEST_F(DemoContent, SettingsFileHoldsEveryKeyOfTheSettingsTables) {
  const QString ini = out(QStringLiteral("OrviXq.ini"));
  const QStringList numbers{
      QStringLiteral("Tervetuloa"),    QStringLiteral("Kirjautuminen"), QStringLiteral("Arvostelutiukkuus"),
      QStringLiteral("Apunäyttö"),     QStringLiteral("Sanakirja"),     QStringLiteral("Tarmelo"),
      QStringLiteral("Asetusnäyttö"),  QStringLiteral("Ääni"),          QStringLiteral("Tulostus"),
      QStringLiteral("Tulostusmoodi"), QStringLiteral("VirheLogi"),     QStringLiteral("Rekisteri"),
      QStringLiteral("Painikeohjeet"), QStringLiteral("Oletustietojentallennus")};
  const QStringList texts{QStringLiteral("Valikkokuva"), QStringLiteral("Painikepalkki"),
                          QStringLiteral("Taustamalli"), QStringLiteral("Taustavaalennus")};
  const QStringList folders{QStringLiteral("Data"),   QStringLiteral("Tehtavat"), QStringLiteral("Kuvat"),
                            QStringLiteral("Aanet"),  QStringLiteral("Aanet2"),   QStringLiteral("Saanto"),
                            QStringLiteral("Saanto2"), QStringLiteral("Users")};
  const auto look = [&](const QString& key) {
    QString value = mAsetukset::Lue_ini_arvo(QStringLiteral("Yhteiset"), key, ini);
    if (value == QLatin1String("unknown")) value = mAsetukset::Lue_ini_arvo(QStringLiteral("ruotsi"), key, ini);
    return value;
  };
  for (const QString& key : numbers + texts) EXPECT_NE(look(key), QStringLiteral("unknown")) << key.toStdString();
  for (const QString& key : folders) {
    const QString folder = look(key);
    EXPECT_TRUE(folder.endsWith(QLatin1Char('\\'))) << key.toStdString();
    // Each named folder exists in the install tree.
    EXPECT_TRUE(QFileInfo(out(folder.chopped(1))).isDir()) << key.toStdString();
  }
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("Options"), QStringLiteral("SilentLoad"), out(QStringLiteral("Extra.ini"))),
            QStringLiteral("ei"));
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("Options"), QStringLiteral("DataStore"), out(QStringLiteral("Extra.ini"))),
            QStringLiteral("unknown"));
}

TEST_F(DemoContent, MessageTableHoldsTheToolbarAndExerciseTexts) {
  mAsetukset::Kansiot.Data = dataFolder();
  mYleinen::Lataa_viestit();
  std::vector<int> shown;
  for (int n = 21; n <= 48; ++n) shown.push_back(n);
  for (int n : {51, 52, 71, 72}) shown.push_back(n);
  for (int n = 55; n <= 68; ++n) shown.push_back(n);
  for (int n = 112; n <= 119; ++n) shown.push_back(n);
  for (int n = 134; n <= 139; ++n) shown.push_back(n);
  for (int n = 171; n <= 188; ++n) shown.push_back(n);
  for (int n : {208, 209, 210, 211, 213, 214, 215}) shown.push_back(n);
  for (int n : shown) EXPECT_FALSE(mViestit::Hae_viesti(n).isEmpty()) << "message " << n;
  // A continued text with a line-break marker.
  EXPECT_EQ(mViestit::Hae_viesti(208), QStringLiteral("Kirjoita puuttuvat sanat aukkoihin. Siirry seuraavaan aukkoon "
                                                      "Enterillä.\r\nJos et tiedä vastausta, katso vihje."));
}

TEST_F(DemoContent, PackageListGivesAPackageNumberPerResultGroup) {
  mAsetukset::Aseta_tuotevakiot();
  mAsetukset::Kansiot.Data = dataFolder();
  mYleinen::Lue_pakettilista();
  ASSERT_GE(mYleinen::Pakettilista.size(), 2);
  for (const QString& line : mYleinen::Pakettilista) {
    if (line.isEmpty()) continue;
    bool ok = false;
    EXPECT_GT(line.toInt(&ok), 0) << line.toStdString();
    EXPECT_TRUE(ok) << line.toStdString();
  }
}

TEST_F(DemoContent, CataloguesListTheScalesAndStylesByName) {
  mAsetukset::Kansiot.Data = dataFolder();
  mAsetukset::Listaa_arvosteluasteikot();
  mAsetukset::Listaa_valikkotyylit();
  QStringList scales, styles;
  for (std::size_t i = 1; i < mAsetukset::Asteikkotiedostot.size(); ++i)
    scales << mAsetukset::Asteikkotiedostot[i].Näyttönimi;
  for (std::size_t i = 1; i < mAsetukset::Tyylitiedostot.size(); ++i) styles << mAsetukset::Tyylitiedostot[i].Näyttönimi;
  scales.sort();
  styles.sort();
  EXPECT_EQ(scales, (QStringList{QStringLiteral("Kouluarvosana 4-10"), QStringLiteral("Tähdet")}));
  EXPECT_EQ(styles, (QStringList{QStringLiteral("Harmaa"), QStringLiteral("Meri")}));

  // Grade scales: a count n, then n ascending thresholds each with a text.
  for (const auto& scale : mAsetukset::Asteikkotiedostot) {
    if (scale.Tiedostopolku.isEmpty()) continue;
    mYleinen::Rivit rivit;
    mYleinen::Lue_tiedoston_rivit(rivit, 1, scale.Tiedostopolku, QString());
    const int n = rivit.value(1).toInt();
    ASSERT_GT(n, 0);
    ASSERT_GE(rivit.size(), 2 + 2 * n);
    int previous = -1;
    for (int k = 1; k <= n; ++k) {
      bool ok = false;
      const int threshold = rivit[2 * k].toInt(&ok);
      EXPECT_TRUE(ok && threshold > previous) << scale.Näyttönimi.toStdString() << " grade " << k;
      EXPECT_FALSE(rivit[2 * k + 1].isEmpty());
      previous = threshold;
    }
    EXPECT_EQ(previous, 100) << "the last grade covers a full score";
  }
}

TEST_F(DemoContent, SplashPictureIsInItsPackage) {
  const QString package = out(QStringLiteral("Kuvat/SSWE.KIZ"));
  QString error;
  auto read = content::readKuvapaketti(package, &error);
  ASSERT_TRUE(read) << error.toStdString();
  ASSERT_EQ(read->lines.size(), 1u);
  EXPECT_EQ(read->lines[0].storedPath, QStringLiteral("käyn SWE 3.jpg"));
  auto jpeg = content::readPackageEntry(package, *read, read->lines[0].slot, &error);
  ASSERT_TRUE(jpeg);
  EXPECT_TRUE(jpeg->startsWith("\xff\xd8\xff")) << "a JPEG file";
}

}  // namespace
