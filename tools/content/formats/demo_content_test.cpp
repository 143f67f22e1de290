// The demo sources of Pelvio3: built into a temporary install tree, every
// output dumped back to its source, and the data read by the engine's own
// readers as the program will read it. Lindro's sources are dumped back too.
#include "engine/dictionary/Tietojen_nollaus.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basAukko_leikehakemisto.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mSounds_paketti.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/profile.h"
#include "platform/sound/mp3decoder.h"
#include "platform/sound/mp3timeline.h"
#include "platform/richtext/richdocument.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "tools/content/formats/clip_files.h"
#include "tools/content/formats/dictionary_files.h"
#include "tools/content/formats/rich_texts.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/program_build.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Builds the demo sources into a temporary tree and checks the result from two sides. One side
// dumps each manifest output back and compares it with its source, through a single switch that
// picks the comparison by output kind. The other side loads the built files with the engine's
// readers and tests what the records hold and whether they agree with each other. Those readers
// keep what they load in global tables, so a test points the engine's folders at the tree before
// it loads, and the fixture resets the engine afterwards. Many of the tables are walked from index
// 1.
const QString demoSource = QStringLiteral(ORVI_DEMO_SOURCE);

// Line ends are brought to a plain newline, so a source saved with CRLF still equals its dump. A
// file that does not open fails the test but still returns, as an empty text.
QString sourceText(const QString& relative, const QString& folder = demoSource) {
  QFile file(QDir(folder).filePath(relative));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
  return QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The lines a source stores: comments ("#") and empty lines are not kept.
QStringList storedLines(const QString& text) {
  // Lines are kept untrimmed, and only a "#" in the first column makes a comment: a line that
  // begins with a space and then "#" is kept as data.
  QStringList out;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) out << line;
  return out;
}

// Text that is not valid JSON gives a null document, and two null documents are equal, so a caller
// has to rule out null before comparing.
QJsonDocument json(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()); }

// An output of a manifest read back by the tool's dump (through the engine's
// readers) and compared with its source in `source`; `built` is the install
// tree the sources were built into.
void expectDumpsBack(const content::ManifestEntry& entry, const QString& source, const QString& built) {
  // For the dictionary and clip kinds the output is only a stem; their cases below add the suffix
  // of each file they read.
  const QString target = QDir(built).filePath(entry.output);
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
      // A rich-text source is stored compiled and enciphered, and reads back.
      if (content::isRichTextSource(entry.sources.first())) {
        // The source is compiled a second time and the bytes are compared, which works only as
        // long as compiling and enciphering give the same bytes for the same input.
        const auto compiled = content::compileRichText(QDir(source).filePath(entry.sources.first()), &error);
        ASSERT_TRUE(compiled) << name << error.toStdString();
        QFile a(target);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(a.readAll(), *compiled) << name;
        // Only the success of the dump is checked here, since the bytes have already been
        // compared.
        EXPECT_TRUE(content::dumpFile(target, content::DumpKind::RichText, &error)) << name << error.toStdString();
        break;
      }
      QFile a(target), b(QDir(source).filePath(entry.sources.first()));
      ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
      EXPECT_EQ(a.readAll(), b.readAll()) << name;
      break;
    }
    case content::OutputKind::Lines:
      // A failed dump is an empty optional, which equals no string, so this one comparison also
      // catches the failure. The text must match exactly, comments and empty lines included.
      EXPECT_EQ(content::dumpFile(target, content::DumpKind::Lines, &error), sourceText(entry.sources.first(), source))
          << name;
      break;
    case content::OutputKind::Course:
    case content::OutputKind::CourseCells:
    case content::OutputKind::BigPicture: {
      const auto kind = entry.kind == content::OutputKind::Course        ? content::DumpKind::Course
                        : entry.kind == content::OutputKind::CourseCells ? content::DumpKind::CourseCells
                                                                         : content::DumpKind::BigPicture;
      // These three kinds must come back character for character like the Lines kind; only the
      // dump kind differs.
      EXPECT_EQ(content::dumpFile(target, kind, &error), sourceText(entry.sources.first(), source))
          << name << error.toStdString();
      break;
    }
    case content::OutputKind::Exercise:
    case content::OutputKind::GapFill: {
      // The same JSON as the source (the tool writes the sources in the
      // dump's own layout, but the check does not depend on it).
      const auto kind =
          entry.kind == content::OutputKind::Exercise ? content::DumpKind::Exercise : content::DumpKind::GapFill;
      auto dumped = content::dumpFile(target, kind, &error);
      ASSERT_TRUE(dumped) << name << ": " << error.toStdString();
      // Without this check a broken source and a broken dump would both parse to null and pass as
      // equal.
      EXPECT_FALSE(json(sourceText(entry.sources.first(), source)).isNull()) << name;
      EXPECT_EQ(json(*dumped), json(sourceText(entry.sources.first(), source))) << name;
      break;
    }
    case content::OutputKind::Alphabet:
    case content::OutputKind::Exclusion: {
      const auto kind =
          entry.kind == content::OutputKind::Alphabet ? content::DumpKind::Alphabet : content::DumpKind::Exclusion;
      auto dumped = content::dumpFile(target, kind, &error);
      ASSERT_TRUE(dumped) << name << ": " << error.toStdString();
      // The output keeps no comments or empty lines, so both sides are reduced to their stored
      // lines. The order of those lines still has to match.
      EXPECT_EQ(storedLines(*dumped), storedLines(sourceText(entry.sources.first(), source))) << name;
      break;
    }
    case content::OutputKind::Dictionary: {
      // The entries come back in the stored (Swedish) order.
      auto dumped = content::dumpFile(target + content::foreignTableSuffix, content::DumpKind::Words, &error);
      ASSERT_TRUE(dumped) << name << ": " << error.toStdString();
      QStringList got = storedLines(*dumped), expected = storedLines(sourceText(entry.sources.first(), source));
      // Both lists are sorted because the stored order differs from the source's. The comparison
      // still finds a lost, changed or doubled entry, but says nothing about the order.
      got.sort();
      expected.sort();
      EXPECT_EQ(got, expected) << name;
      auto places = content::dumpFile(target + content::finnishIndexSuffix, content::DumpKind::WordIndex, &error);
      ASSERT_TRUE(places) << name << ": " << error.toStdString();
      // The Finnish index is checked only for its size, one place for each word; its order is
      // tested with the dictionary lookups further down.
      EXPECT_EQ(storedLines(*places).size(), expected.size()) << name;
      break;
    }
    case content::OutputKind::Ini: {
      // Every "key = value" of the source reads back through the profile
      // reader under its section.
      QString section;
      int keys = 0;
      for (const QString& raw : sourceText(entry.sources.first(), source).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Takes the name between the brackets: in "[Yhteiset]" the closing bracket is at 9, so 8
        // characters are taken from position 1. The header then falls through to the next test,
        // which skips it for having no equals sign.
        if (line.startsWith(QLatin1Char('['))) section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || !line.contains(QLatin1Char('='))) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The line is split at its first equals sign, so a value may hold more of them. Both parts
        // are trimmed before they are compared with what the profile reader returns.
        EXPECT_EQ(platform::readProfileString(target, section, line.left(eq).trimmed()), line.mid(eq + 1).trimmed())
            << name << ": " << line.toStdString();
        ++keys;
      }
      // A source in which no key was recognised would otherwise pass without a single comparison.
      EXPECT_GT(keys, 0) << name;
      EXPECT_TRUE(content::dumpFile(target, content::DumpKind::Ini, &error)) << name;
      break;
    }
    case content::OutputKind::Clips: {
      // One clip in the package and one segment in the index per row of
      // the package in the list.
      QString error2;
      auto rows = content::parseClipList(sourceText(entry.sources.first(), source), &error2);
      ASSERT_TRUE(rows) << name << ": " << error2.toStdString();
      // The list knows packages by bare name, so the folder is cut off: "Aanet/SWE_easy" becomes
      // "SWE_easy".
      const QString package = entry.output.section(QLatin1Char('/'), -1);
      // One list may serve several packages, so only the rows of this one are counted.
      const auto count = std::count_if(rows->begin(), rows->end(),
                                       [&](const content::ClipRow& row) { return row.package == package; });
      ASSERT_GT(count, 0) << name;
      auto sounds = content::dumpFile(target + content::soundPackageSuffix, content::DumpKind::SoundPackage, &error);
      ASSERT_TRUE(sounds) << name << ": " << error.toStdString();
      // The line breaks on both sides make the number match as a whole; without them a count of 1
      // would also be found in "clips = 14".
      EXPECT_TRUE(sounds->contains(QStringLiteral("\nclips = %1\n").arg(count))) << name;
      EXPECT_FALSE(sounds->contains(QStringLiteral("does not decode"))) << name;
      auto segments = content::dumpFile(target + content::clipIndexSuffix, content::DumpKind::ClipIndex, &error);
      ASSERT_TRUE(segments) << name << ": " << error.toStdString();
      // Looking for the first "row" line straight after the count ties the number to the segment
      // rows. The count of exercise ranges, which has the same form, is followed by other text.
      EXPECT_TRUE(segments->contains(QStringLiteral("segment rows: ")) &&
                  segments->contains(QStringLiteral(", %1 used\n  row ").arg(count)))
          << name << segments->toStdString();
      break;
    }
    case content::OutputKind::Package: {
      std::vector<content::PackageEntry> expected;
      // A package may be built from several folders. Their entries are joined in manifest order,
      // and the comparison below goes place by place, so the package has to keep that order.
      for (const QString& folder : entry.sources) {
        auto more = content::collectPackageEntries(QDir(source).filePath(folder), &error);
        ASSERT_TRUE(more) << error.toStdString();
        expected.insert(expected.end(), more->begin(), more->end());
      }
      auto read = content::readKuvapaketti(target, &error);
      ASSERT_TRUE(read) << name << ": " << error.toStdString();
      // Stops here on a difference in size, because the loop below uses one index for both lists.
      ASSERT_EQ(read->lines.size(), expected.size()) << name;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read->lines[i].storedPath, expected[i].storedPath) << name;
        // The bytes are fetched by the slot that the package's own listing gives, not by the
        // position in that listing.
        EXPECT_EQ(content::readPackageEntry(target, *read, read->lines[i].slot, &error), expected[i].bytes) << name;
      }
      break;
    }
    // A new output kind fails here until it gets a comparison of its own, instead of passing
    // unchecked.
    default:
      ADD_FAILURE() << name << ": no dump-back check for this kind";
  }
}

// Builds the whole demo anew for each test, so a test may write into the tree without touching
// another. Tests that use the engine's readers still have to set the folders those readers need.
class DemoContent : public ::testing::Test {
protected:
  void SetUp() override {
    QString error;
    auto report = content::buildProgram(demoSource, tree.path(), &error);
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // tree that was not built.
    ASSERT_TRUE(report) << error.toStdString();
    auto manifestText = sourceText(content::manifestName);
    // The result is used without a check because the build above has just accepted the same
    // manifest.
    manifest = *content::parseManifest(manifestText, nullptr);
  }
  // The engine's tables are global and outlive the fixture, so they are reset here before the next
  // test loads its own.
  void TearDown() override {
    Tietojen_nollaus::Nollaa();
    basAukko::Nollaa_leikkeet();
    basAukko::Nollaa_media();
  }
  // The start-up's folders and product constants for the built tree.
  void useTree() const {
    mAsetukset::Aseta_tuotevakiot();
    mAsetukset::Kansiot.Data = dataFolder();
    mAsetukset::Kansiot.Tehtavat = tree.programPath() + QStringLiteral("Tehtavat\\");
  }
  // Takes a path with forward slashes for direct file access, while the engine gets its folders in
  // the backslash form that programPath begins.
  QString out(const QString& relative) const { return QDir(tree.path()).filePath(relative); }
  // The closing backslash is part of the value, because file names are joined straight on to it:
  // dataFolder() + "index.SWE".
  QString dataFolder() const { return tree.programPath() + QStringLiteral("Data\\"); }

  testsupport::TempFolder tree;
  std::vector<content::ManifestEntry> manifest;
};

TEST_F(DemoContent, EveryOutputDumpsBackToItsSource) {
  // With an empty manifest the loop below would compare nothing and still pass.
  ASSERT_FALSE(manifest.empty());
  for (const content::ManifestEntry& entry : manifest) expectDumpsBack(entry, demoSource, tree.path());
}

// Lindro's demo sources, with its course table of cells and big-picture
// placements, come back the same way.
TEST(LindroDemoContent, EveryOutputDumpsBackToItsSource) {
  const QString source = QStringLiteral(ORVI_LINDRO_DEMO_SOURCE);
  // This test does without the fixture, since that one builds the other demo. It only dumps files
  // and loads none of the engine's course or exercise tables, so it does no reset.
  testsupport::TempFolder tree;
  QString error;
  ASSERT_TRUE(content::buildProgram(source, tree.path(), &error)) << error.toStdString();
  const auto manifest = content::parseManifest(sourceText(content::manifestName, source), &error);
  ASSERT_TRUE(manifest && !manifest->empty()) << error.toStdString();
  int cells = 0, spots = 0;
  for (const content::ManifestEntry& entry : *manifest) {
    expectDumpsBack(entry, source, tree.path());
    // A comparison adds 1 when it holds and 0 when not, so these count the outputs of the two
    // kinds. The checks after the loop make sure both kinds really occurred.
    cells += entry.kind == content::OutputKind::CourseCells;
    spots += entry.kind == content::OutputKind::BigPicture;
  }
  EXPECT_EQ(cells, 1);
  EXPECT_GE(spots, 1);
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
  // Looks in the common section first and in the language section only if the key is missing
  // there. The reader reports a missing key as the text "unknown", so a key that really held that
  // word would count as missing too.
  const auto look = [&](const QString& key) {
    QString value = mAsetukset::Lue_ini_arvo(QStringLiteral("Yhteiset"), key, ini);
    if (value == QLatin1String("unknown")) value = mAsetukset::Lue_ini_arvo(QStringLiteral("ruotsi"), key, ini);
    return value;
  };
  for (const QString& key : numbers + texts) EXPECT_NE(look(key), QStringLiteral("unknown")) << key.toStdString();
  for (const QString& key : folders) {
    const QString folder = look(key);
    // The backslash must be there because the engine joins names to folders without adding one. It
    // is cut off again below, so that "Kuvat\" is looked up as the folder "Kuvat" in the tree.
    EXPECT_TRUE(folder.endsWith(QLatin1Char('\\'))) << key.toStdString();
    // Each named folder exists in the install tree.
    EXPECT_TRUE(QFileInfo(out(folder.chopped(1))).isDir()) << key.toStdString();
  }
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("Options"), QStringLiteral("SilentLoad"), out(QStringLiteral("Extra.ini"))),
            QStringLiteral("ei"));
  // This key has to be absent from the file: "unknown" is the answer for a key that is not found.
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("Options"), QStringLiteral("DataStore"), out(QStringLiteral("Extra.ini"))),
            QStringLiteral("unknown"));
}

TEST_F(DemoContent, MessageTableHoldsTheToolbarAndExerciseTexts) {
  mAsetukset::Kansiot.Data = dataFolder();
  mYleinen::Lataa_viestit();
  // Collects the message numbers that must have a text. Numbers left out, such as 49 and 50, are
  // simply not checked, so a message that comes into use has to be added here by hand.
  std::vector<int> shown;
  for (int n = 21; n <= 48; ++n) shown.push_back(n);
  for (int n : {51, 52, 71, 72}) shown.push_back(n);
  for (int n = 55; n <= 68; ++n) shown.push_back(n);
  for (int n = 112; n <= 119; ++n) shown.push_back(n);
  for (int n = 134; n <= 139; ++n) shown.push_back(n);
  for (int n = 171; n <= 188; ++n) shown.push_back(n);
  for (int n : {208, 209, 210, 211, 213, 214, 215}) shown.push_back(n);
  // The hit game's, the crossword's and the placement's hints.
  for (int n : {103, 104, 105, 106, 107, 122, 123, 126, 127, 142, 143, 144, 145, 146, 147, 149, 150}) shown.push_back(n);
  // The screen help of the menu and of every exercise window.
  for (int n : {69, 101, 111, 121, 131, 141, 161, 162, 163, 164, 165, 166, 167, 168, 169}) shown.push_back(n);
  // Only an empty text counts as missing, and the number is printed because the loop goes on after
  // a failure.
  for (int n : shown) EXPECT_FALSE(mViestit::Hae_viesti(n).isEmpty()) << "message " << n;
  // A continued text with a line-break marker.
  EXPECT_EQ(mViestit::Hae_viesti(208), QStringLiteral("Kirjoita puuttuvat sanat aukkoihin. Siirry seuraavaan aukkoon "
                                                      "Enterillä.\r\nJos et tiedä vastausta, katso vihje."));
}

TEST_F(DemoContent, ReportColumnHeadingsStandApart) {
  const QString stored = mYleisetTolp::Lue_tekstitiedosto(dataFolder() + QStringLiteral("TxpohjaRAPORTTI.TX"));
  ASSERT_FALSE(stored.isEmpty());
  platform::RichDocument doc;
  // The cipher works on single bytes, so the text read from the file is turned back into cp1252
  // bytes before it is deciphered and loaded as rich text.
  ASSERT_TRUE(doc.load(platform::decipherText(platform::toCp1252(stored)), platform::TextFormat::Rich));
  platform::PageLayout page = doc.pageLayout();
  // A fixed page width keeps the line breaks, and with them the check that all headings share one
  // line, independent of the width stored in the template.
  page.width = 11907;
  doc.setPageLayout(page);
  const QString text = doc.Text();
  const QStringList headings = {QStringLiteral("Pääaihe"), QStringLiteral("Keskiarvo"), QStringLiteral("Virheet"),
                                QStringLiteral("Vastaukset")};
  // The headings must follow each other with exactly one tab between them; otherwise the search
  // gives -1 and the test stops at the next line.
  const int start = static_cast<int>(text.indexOf(headings.join(QLatin1Char('\t'))));
  ASSERT_GE(start, 0);
  // Each heading ends well before the next begins, all on one line.
  int at = start;
  for (int i = 0; i + 1 < headings.size(); ++i) {
    // A heading is followed by one tab character. "Pääaihe" has 7 letters, so from start s its end
    // is s + 7, where the tab stands, and the next heading begins at s + 8.
    const int end = at + static_cast<int>(headings[i].size());
    const int next = end + 1;
    const QRectF ends = doc.caretRect(end), begins = doc.caretRect(next);
    EXPECT_NEAR(ends.top(), begins.top(), 1) << headings[i + 1].toStdString();
    // Measures the width the tab really takes, in the units of caretRect. A heading that ran up to
    // or past its tab stop would leave too little room before the next one.
    EXPECT_GE(begins.left() - ends.left(), 150) << headings[i].toStdString() << " / " << headings[i + 1].toStdString();
    at = next;
  }
}

TEST_F(DemoContent, PackageListGivesAPackageNumberPerResultGroup) {
  mAsetukset::Aseta_tuotevakiot();
  mAsetukset::Kansiot.Data = dataFolder();
  mYleinen::Lue_pakettilista();
  ASSERT_GE(mYleinen::Pakettilista.size(), 2);
  for (const QString& line : mYleinen::Pakettilista) {
    if (line.isEmpty()) continue;
    bool ok = false;
    // A line that is not a number converts to 0 and fails this check, and the flag tested next
    // tells that case from a real zero.
    EXPECT_GT(line.toInt(&ok), 0) << line.toStdString();
    EXPECT_TRUE(ok) << line.toStdString();
  }
}

TEST_F(DemoContent, CataloguesListTheScalesAndStylesByName) {
  mAsetukset::Kansiot.Data = dataFolder();
  mAsetukset::Listaa_arvosteluasteikot();
  mAsetukset::Listaa_valikkotyylit();
  QStringList scales, styles;
  // The entries are read from index 1, and the names are sorted afterwards, so the order in which
  // the files are found does not matter.
  for (std::size_t i = 1; i < mAsetukset::Asteikkotiedostot.size(); ++i)
    scales << mAsetukset::Asteikkotiedostot[i].Näyttönimi;
  for (std::size_t i = 1; i < mAsetukset::Tyylitiedostot.size(); ++i) styles << mAsetukset::Tyylitiedostot[i].Näyttönimi;
  scales.sort();
  styles.sort();
  EXPECT_EQ(scales, (QStringList{QStringLiteral("Kouluarvosana 4-10"), QStringLiteral("Tähdet")}));
  EXPECT_EQ(styles, (QStringList{QStringLiteral("Harmaa"), QStringLiteral("Meri")}));

  // Grade scales: a count n, then n ascending thresholds each with a text.
  for (const auto& scale : mAsetukset::Asteikkotiedostot) {
    // This loop takes in slot 0 as well, and an entry without a path is passed over.
    if (scale.Tiedostopolku.isEmpty()) continue;
    mYleinen::Rivit rivit;
    mYleinen::Lue_tiedoston_rivit(rivit, 1, scale.Tiedostopolku, QString());
    const int n = rivit.value(1).toInt();
    ASSERT_GT(n, 0);
    ASSERT_GE(rivit.size(), 2 + 2 * n);
    // Starting below zero lets the first threshold be 0 and still count as ascending.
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
  // The name has a space and a letter outside ASCII, so this also shows that stored paths keep
  // their characters.
  EXPECT_EQ(read->lines[0].storedPath, QStringLiteral("käyn SWE 3.jpg"));
  auto jpeg = content::readPackageEntry(package, *read, read->lines[0].slot, &error);
  ASSERT_TRUE(jpeg);
  // A JPEG file begins with the bytes FF D8 FF, so this finds a picture read from the wrong place
  // without decoding it.
  EXPECT_TRUE(jpeg->startsWith("\xff\xd8\xff")) << "a JPEG file";
}

TEST_F(DemoContent, CourseTableHoldsExercisesOfEveryKindAndEachLoads) {
  useTree();
  mSounds::Alusta_harjoitustyypit();
  mHarjoitukset::Lue_KT_tiedosto();
  ASSERT_GE(mHarjoitukset::Harjoituskohtien_määrä, 10);
  // Gathers the distinct type numbers, so the count at the end shows whether any kind of exercise
  // is left out of the demo course.
  QSet<int> types;
  for (int r = 1; r <= mHarjoitukset::Harjoituskohtien_määrä; ++r) {
    const HarjoitusKohtaTietue& entry = mHarjoitukset::Harjoituskohdat[static_cast<std::size_t>(r)];
    SCOPED_TRACE(entry.Otsikko.toStdString());
    // Turns the type name of the course table into its number; anything below 1 would mean that
    // the name is not known.
    const std::int16_t type = mYleinen::Harjoitustyypin_numero(entry.Tyyppinimi);
    ASSERT_GE(type, 1) << entry.Tyyppinimi.toStdString();
    types.insert(type);
    // The file name has the number padded to three digits: exercise 7 is read from 007.eat.
    const QString number = QStringLiteral("%1").arg(entry.Numero, 3, 10, QLatin1Char('0'));
    // The type number decides where an exercise is stored. Types up to Yhdistely have a file of
    // their own, and later ones are records fetched by number, so a new type has to be placed on
    // the right side of this limit.
    if (type <= Harjoitustyyppi::Yhdistely) {
      ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(number + QStringLiteral(".eat")));
      const HarjoitusTiedostoTietue& set = mHarjoitukset::Ladattu_harjoitus;
      // A dictation set names itself "sanelu" and a placement set
      // "sijoittelu" while the course table runs them as "Kuuntelu" and
      // "Järjestys"; the others carry the course table's name.
      const QString setType = type == Harjoitustyyppi::Kuuntelu    ? QStringLiteral("sanelu")
                              : type == Harjoitustyyppi::Järjestys ? QStringLiteral("sijoittelu")
                                                                   : entry.Tyyppinimi.toLower();
      EXPECT_EQ(set.Otsikko.Tyyppinimi, setType);
      int scored = 0;
      // Counts the tasks that give points; a mark of 1 takes a task out. Slot 0 is not a task, so
      // counting starts at 1.
      for (std::size_t j = 1; j < set.Tehtävät.Alkiot.size(); ++j) scored += set.Tehtävät.Alkiot[j].Pisteytysmerkki != 1;
      ASSERT_GT(scored, 0);
      // Loading the set also fills the table of scoring places, one for each scored task after the
      // unused slot 0. Five tasks with one marked 1 give 4 places and a size of 5.
      ASSERT_EQ(mPisteytys::Pistepaikat.size(), static_cast<std::size_t>(scored) + 1);
      for (int k = 1; k <= scored; ++k) EXPECT_FALSE(mPisteytys::Pistepaikat[static_cast<std::size_t>(k)].Otsikko.isEmpty());
    } else {
      ASSERT_TRUE(mHarjoitukset::Lue_tht_tietue(entry.Numero));
      const AukkotehtäväTietue& record = mHarjoitukset::Aukkotehtävä;
      EXPECT_EQ(record.Tiedot.Numero, entry.Numero);
      EXPECT_FALSE(record.Teksti.Alkiot.empty());
      // Two elements mean slot 0 and at least one real gap.
      ASSERT_GE(record.Kohdat.Alkiot.size(), 2u);
      for (std::size_t k = 1; k < record.Kohdat.Alkiot.size(); ++k) {
        const AukkokohtaTietue& item = record.Kohdat.Alkiot[k];
        ASSERT_FALSE(item.Vastaukset.Alkiot.empty());
        // Unlike the gaps, which start at 1, the answers of a gap are read from index 0.
        EXPECT_FALSE(item.Vastaukset.Alkiot[0].Teksti.isEmpty());
        // A gap must have at least one of its modes set to something other than 0.
        EXPECT_TRUE(std::any_of(item.Tilat.begin(), item.Tilat.end(), [](std::int16_t m) { return m != 0; }));
      }
    }
  }
  // Gap-fill, cloze, choice, transformation, rule, matching, dictation, word
  // hit, crossword, ordering and the three-part exercise.
  EXPECT_EQ(types.size(), 11);
}

// A menu cell that names its exercise by number names it as the course
// table does, so that the menu and the exercise window say the same.
TEST_F(DemoContent, MenuCellsNameTheirExercisesAsTheCourseTable) {
  useTree();
  mSounds::Alusta_harjoitustyypit();
  mHarjoitukset::Lue_KT_tiedosto();
  // Maps each exercise number to its title. If a number appeared twice, the later title would
  // replace the earlier one.
  QHash<int, QString> titles;
  for (int r = 1; r <= mHarjoitukset::Harjoituskohtien_määrä; ++r) {
    const HarjoitusKohtaTietue& entry = mHarjoitukset::Harjoituskohdat[static_cast<std::size_t>(r)];
    titles.insert(entry.Numero, entry.Otsikko);
  }
  int checked = 0;
  for (const QString& name : QDir(QDir(demoSource).filePath(QStringLiteral("Data"))).entryList({QStringLiteral("*.var.txt")})) {
    const QStringList lines = sourceText(QStringLiteral("Data/") + name).split(QLatin1Char('\n'));
    // Looks at three lines at a time, a caption, a number and "#TRUE#", so the loop ends two lines
    // before the last.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
      if (lines[i + 2] != QStringLiteral("#TRUE#")) continue;
      const QString number = lines[i + 1].trimmed();
      // Captions that do not begin with their own number are left alone. With "12" as the number,
      // a caption has to start with "12 " to be compared.
      if (!lines[i].startsWith(number + QLatin1Char(' '))) continue;
      // A number that is missing from the course table gives an empty title, so a cell that points
      // to no exercise fails here too.
      EXPECT_EQ(lines[i], number + QLatin1Char(' ') + titles.value(number.toInt())) << name.toStdString();
      ++checked;
    }
  }
  // Guards against a change of layout after which the loop finds no cells and so compares nothing.
  EXPECT_GE(checked, 10);
}

TEST_F(DemoContent, ScoringTableHasPenaltiesForEveryExerciseOfTheCourse) {
  useTree();
  mSounds::Alusta_harjoitustyypit();
  mHarjoitukset::Lue_KT_tiedosto();
  mPisteytys::Lue_pisteytystaulu(dataFolder() + QStringLiteral("Pisteet.qvd"));
  for (int r = 1; r <= mHarjoitukset::Harjoituskohtien_määrä; ++r) {
    const HarjoitusKohtaTietue& entry = mHarjoitukset::Harjoituskohdat[static_cast<std::size_t>(r)];
    // The penalty lookup below is given only the event. The type, subtype and level are set as
    // globals first, and leaving one out would test the values of the previous exercise.
    mHarjoitukset::Nykyinen_tyyppi = mYleinen::Harjoitustyypin_numero(entry.Tyyppinimi);
    // A course entry without a subtype has 0 here and is raised to 1.
    mHarjoitukset::Nykyinen_alityyppi = std::max<std::int16_t>(entry.Alityyppi, 1);
    // The first letter of the level code decides: A gives 1, K gives 2, and anything else, an
    // empty code included, gives 3.
    mHarjoitukset::Nykyinen_taso = entry.Tasokoodi.startsWith(QLatin1Char('A'))   ? 1
                                   : entry.Tasokoodi.startsWith(QLatin1Char('K')) ? 2
                                                                                   : 3;
    for (std::int16_t event : {Pistetapahtuma::Virhe, Pistetapahtuma::Apu, Pistetapahtuma::Sanakirja,
                               Pistetapahtuma::Kuuntelu}) {
      // Despite the name the value is a fraction between 0 and 1, both ends left out, so each
      // event costs something and none takes all the points.
      const float p = mPisteytys::Hae_sakkoprosentti(event);
      EXPECT_GT(p, 0.0f) << entry.Otsikko.toStdString() << " event " << event;
      EXPECT_LT(p, 1.0f);
    }
  }
}

TEST_F(DemoContent, FeedbackTablesCoverEveryScoreAndEveryGroup) {
  useTree();
  mPisteytys::Lue_palautetekstit();
  ASSERT_FALSE(mPisteytys::Palautetekstit.empty());
  int next = 0;  // the score bands follow each other from 0 to 100
  for (const PalauteTietue& row : mPisteytys::Palautetekstit) {
    // Each band must start right after the one before it: a row from 0 to 49 makes the next one
    // start at 50. A gap, an overlap or a row out of order fails here.
    EXPECT_EQ(row.Luku2, next) << row.Teksti.toStdString();
    EXPECT_GE(row.Luku3, row.Luku2);
    EXPECT_FALSE(row.Teksti.isEmpty());
    EXPECT_TRUE(row.Lisäteksti.contains(QLatin1Char('.')) || row.Lisäteksti.contains(QLatin1Char('!')));
    next = row.Luku3 + 1;
  }
  // The last band has to end at 100, which leaves the next expected start at 101.
  EXPECT_EQ(next, 101);

  mYleinen::Rivit lines;
  mYleinen::Lue_aloitustiedoston_rivit(lines, 1, dataFolder(), QStringLiteral("KumuPal.qvd"));
  mPisteytys::Kumupalaute = lines;
  // Takes no argument and counts the groups from the lines stored just above, so that assignment
  // has to come first.
  mPisteytys::Laske_palauteryhmät();
  for (int g = 1; g <= 6; ++g) EXPECT_GE(mPisteytys::Palauteryhmät.Määrät[static_cast<std::size_t>(g)], 1) << g;
  // Every stored line of the source must be counted in the total, so a line lost on the way to the
  // groups would show here.
  EXPECT_EQ(mPisteytys::Palauteryhmät.Yhteensä, storedLines(sourceText(QStringLiteral("Data/KumuPal.txt"))).size());
}

TEST_F(DemoContent, TopicIndexNamesEveryTopicThatTheExercisesScore) {
  useTree();
  mYleisetTolp::Lue_aihehakemisto(dataFolder() + QStringLiteral("index.SWE"));
  // Five topics and the unused slot 0.
  ASSERT_GE(mHarjoitukset::Aiheet.size(), 5u + 1u);
  ASSERT_GE(mHarjoitukset::Aiheavaimet.size(), 15u);
  EXPECT_EQ(mYleinen::Hae_kielioppiaihe(QStringLiteral("4.1"), 0).toString(), QStringLiteral("Preesens"));

  mSounds::Alusta_harjoitustyypit();
  mHarjoitukset::Lue_KT_tiedosto();
  // A key is known when its number is at least 1; the loops below apply this to every place where
  // an exercise names a topic.
  const auto known = [](const QString& key) { return mYleinen::Kielioppiaiheen_numero(key) >= 1; };
  for (int r = 1; r <= mHarjoitukset::Harjoituskohtien_määrä; ++r) {
    const HarjoitusKohtaTietue& entry = mHarjoitukset::Harjoituskohdat[static_cast<std::size_t>(r)];
    SCOPED_TRACE(entry.Otsikko.toStdString());
    if (mYleinen::Harjoitustyypin_numero(entry.Tyyppinimi) <= Harjoitustyyppi::Yhdistely) {
      // Loading the set replaces the table of scoring places, so it must be done before the loop
      // below reads that table.
      ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("%1.eat").arg(entry.Numero, 3, 10, QLatin1Char('0'))));
      for (std::size_t k = 1; k < mPisteytys::Pistepaikat.size(); ++k)
        EXPECT_TRUE(known(mPisteytys::Pistepaikat[k].Otsikko)) << mPisteytys::Pistepaikat[k].Otsikko.toStdString();
    } else {
      ASSERT_TRUE(mHarjoitukset::Lue_tht_tietue(entry.Numero));
      const AukkotehtäväTietue& record = mHarjoitukset::Aukkotehtävä;
      // Topics can be linked to the whole exercise and, in the loop after this one, to single
      // gaps; both have to be in the index.
      for (const PykälälinkkiTietue& link : record.Tiedot.Tehtäväpykälät.Alkiot)
        EXPECT_TRUE(known(link.Teksti1)) << link.Teksti1.toStdString();
      for (std::size_t k = 1; k < record.Kohdat.Alkiot.size(); ++k)
        for (const PykälälinkkiTietue& link : record.Kohdat.Alkiot[k].Aukkopykälät.Alkiot)
          EXPECT_TRUE(known(link.Teksti1)) << link.Teksti1.toStdString();
    }
  }
}

// A grammar link's menu item hands the textbook its key followed directly
// by its label: the label carries the "#" that names the target inside the
// section ("4.1#Preesens"), or the textbook finds no section at all.
TEST_F(DemoContent, EveryGrammarLinkNamesASectionAndATargetForTheTextbook) {
  useTree();
  mYleisetTolp::Lue_aihehakemisto(dataFolder() + QStringLiteral("index.SWE"));
  mSounds::Alusta_harjoitustyypit();
  mHarjoitukset::Lue_KT_tiedosto();
  // Counts the links that were really checked, since empty pairs are skipped and a loop over
  // nothing would pass.
  std::size_t links = 0;
  const auto check = [&](const QString& reference, const QString& label) {
    // A pair with neither key nor label is an empty slot and not a link. This also lets the loops
    // below run over whole lists.
    if (reference.isEmpty() && label.isEmpty()) return;
    ++links;
    const QString tag = reference.trimmed() + label;
    SCOPED_TRACE(tag.toStdString());
    // The section is what stands before the first "#". "4.1" and "#Preesens" join to
    // "4.1#Preesens" and give "4.1"; a label without the mark would give "4.1Preesens", which is
    // no key.
    EXPECT_GE(mYleinen::Kielioppiaiheen_numero(tag.section(u'#', 0, 0).trimmed()), 1);
    // A link without a label may name just the section, so a target is required only when there is
    // a label.
    if (!label.isEmpty()) {
      EXPECT_TRUE(tag.contains(u'#'));
      EXPECT_FALSE(tag.section(u'#', 1, 1).trimmed().isEmpty());
    }
  };
  for (int r = 1; r <= mHarjoitukset::Harjoituskohtien_määrä; ++r) {
    const HarjoitusKohtaTietue& entry = mHarjoitukset::Harjoituskohdat[static_cast<std::size_t>(r)];
    SCOPED_TRACE(entry.Otsikko.toStdString());
    if (mYleinen::Harjoitustyypin_numero(entry.Tyyppinimi) <= Harjoitustyyppi::Yhdistely) {
      ASSERT_TRUE(mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("%1.eat").arg(entry.Numero, 3, 10, QLatin1Char('0'))));
      const HarjoitusTiedostoTietue& record = mHarjoitukset::Ladattu_harjoitus;
      // Links stand both in the heading of the set and on its single tasks, and the two are
      // checked alike.
      for (const TekstipariTietue& link : record.Otsikko.Aiheet.Alkiot) check(link.Teksti1, link.Teksti2);
      for (std::size_t k = 1; k < record.Tehtävät.Alkiot.size(); ++k)
        for (const TekstipariTietue& link : record.Tehtävät.Alkiot[k].Parit.Alkiot) check(link.Teksti1, link.Teksti2);
    } else {
      ASSERT_TRUE(mHarjoitukset::Lue_tht_tietue(entry.Numero));
      const AukkotehtäväTietue& record = mHarjoitukset::Aukkotehtävä;
      for (const PykälälinkkiTietue& link : record.Tiedot.Tehtäväpykälät.Alkiot) check(link.Teksti1, link.Teksti2);
      for (std::size_t k = 1; k < record.Kohdat.Alkiot.size(); ++k)
        for (const PykälälinkkiTietue& link : record.Kohdat.Alkiot[k].Aukkopykälät.Alkiot) check(link.Teksti1, link.Teksti2);
    }
  }
  EXPECT_GE(links, 20u);
}

TEST_F(DemoContent, DictionaryLooksUpBothWays) {
  useTree();
  mSanakirja::Lataa_sanakirja([](const QString&) {});
  ASSERT_EQ(mSanakirja::SanakirjaKäytössä, -1);
  ASSERT_GE(mSanakirja::Vierassanojen_määrä, 300);
  EXPECT_EQ(mYleisetTolp::Poikkeuslista, (QStringList{QStringLiteral("en"), QStringLiteral("ett"), QStringLiteral("att")}));
  // Swedish to Finnish, the article not counting for the order.
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(QStringLiteral("en hund"), 0), QStringLiteral("koira"));
  EXPECT_EQ(mSanakirja::Hae_sanan_tieto(QStringLiteral("Bodde"), 0), QStringLiteral("asui"));
  // The second argument chooses what is returned: 0 gave the translation above, and 3 gives the
  // word's place in the stored order.
  const auto place = [](const char* word) { return mSanakirja::Hae_sanan_tieto(QString::fromUtf8(word), 3).toInt(); };
  EXPECT_LT(place("en bil"), place("bilen"));
  // Shows that "att" is skipped in sorting: compared whole, "att åka" would come before "vit". The
  // next two lines check that å, ä and ö follow in that order, as in the Swedish alphabet.
  EXPECT_LT(place("vit"), place("att åka"));
  EXPECT_LT(place("att åka"), place("en älg"));
  EXPECT_LT(place("en älg"), place("en ö"));
  // Finnish to Swedish through the index, which is in Finnish order.
  const auto finnish = [](int p) {
    // Goes from a place in the Finnish order to the number of the word, and from there to its
    // translation, trimmed and in lower case for comparing.
    return mSanakirja::Vierassanat[static_cast<std::size_t>(mSanakirja::Indeksin_sana(p))].Suomennos.trimmed().toLower();
  };
  const int n = mSanakirja::Vierassanojen_määrä;
  // The binary search below is valid only on an ascending order, so a break in it stops the test
  // here.
  for (int p = 2; p <= n; ++p) ASSERT_LE(finnish(p - 1), finnish(p)) << p;
  int low = 1, high = n;
  // Narrows the range to the first place whose translation is not less than "koira". The middle is
  // rounded down, so low always moves on or high comes down, and the loop ends when they meet.
  while (low < high) {
    const int mid = (low + high) / 2;
    if (finnish(mid) < QStringLiteral("koira")) low = mid + 1; else high = mid;
  }
  ASSERT_EQ(finnish(low), QStringLiteral("koira"));
  EXPECT_EQ(mSanakirja::Vierassanat[static_cast<std::size_t>(mSanakirja::Indeksin_sana(low))].Sana, QStringLiteral("en hund"));
}

TEST_F(DemoContent, ClipFilesOfTheListAreFoundLoadedAndCut) {
  useTree();
  mAsetukset::Kansiot.Aanet = tree.programPath() + QStringLiteral("Aanet\\");
  mAsetukset::Kansiot.Aanet2 = tree.programPath() + QStringLiteral("Aanet2\\");
  // No disc drives: a file not in Aanet would end in the disc prompt, which
  // no box is scripted for.
  tree.write(QStringLiteral("mounts"), QByteArray());
  // Points the engine at the empty mount table written above, so the search for discs finds none.
  basAukko::Aseta_liitostaulu(out(QStringLiteral("mounts")));

  mYleinen::Rivit listed;
  mYleinen::Lue_tiedoston_rivit(listed, 1, mAsetukset::Kansiot.Data, basAukko::Leiketiedostolistan_nimi());
  QStringList names;
  for (const QString& line : listed)
    if (!line.isEmpty()) names << line;
  ASSERT_EQ(names.size(), 14);
  for (const QString& listedName : names) {
    // The search gets a copy, so the listed name stays as it was read whatever the call does with
    // its argument.
    QString name = listedName;
    std::int16_t rule = 0;
    EXPECT_EQ(basAukko::Etsi_mediatiedosto(name, rule), mAsetukset::Kansiot.Aanet) << name.toStdString();
  }
  // A clip file that is not listed is not the product's.
  QString unlisted = QStringLiteral("SWE_bg.snd");
  std::int16_t rule = 0;
  // The text "Ei!" stands for a refusal where a folder would otherwise be returned.
  EXPECT_EQ(basAukko::Etsi_mediatiedosto(unlisted, rule), QStringLiteral("Ei!"));

  // The clip player's reader finds the word file's index; word 12 ("en
  // katt") cut from the package decodes as its source, and its index range
  // on the whole file holds as many samples, give or take a frame.
  basAukko::Nykyinen_äänikansio = mAsetukset::Kansiot.Aanet;
  QString in2 = QStringLiteral("SWE_easy.in2");
  Leikehakemisto index;
  // The reader is given only the file name, so the sound folder set above has to be in place
  // before the call.
  ASSERT_TRUE(basAukko::Lue_in2_tiedosto(in2, index));
  ASSERT_GE(index.Leikkeet.Yläraja(), 12);
  const LeikeTietue word = index.Leikkeet[12];
  EXPECT_EQ(word.Tunnus, 12);
  const QString snd = mAsetukset::Kansiot.Aanet + QStringLiteral("SWE_easy.snd");
  // The index record gives the clip number that the package is read by, so this follows the link
  // from one file to the other.
  auto clip = mSounds::Lue_äänipaketin_leike(snd, word.Leikenumero);
  ASSERT_TRUE(clip);
  QFile sourceClip(QDir(demoSource).filePath(QStringLiteral("Aanet/clips/SWE_easy_012.mp3")));
  ASSERT_TRUE(sourceClip.open(QIODevice::ReadOnly));
  auto expected = platform::sound::decodeMp3(sourceClip.readAll());
  auto cut = platform::sound::decodeMp3(*clip);
  ASSERT_TRUE(expected && cut);
  EXPECT_FALSE(cut->samples.empty());
  // The samples must be equal without any margin, because the clip is stored as its source bytes.
  // The range checked further down is cut by time from the whole file and needs a margin.
  EXPECT_EQ(cut->samples, expected->samples);
  auto timeline = platform::sound::Mp3Timeline::fromBytes(*platform::readWholeFile(snd));
  ASSERT_TRUE(timeline);
  auto range = timeline->decodeMs(word.Alku, word.Loppu);
  ASSERT_TRUE(range);
  EXPECT_NEAR(double(range->samples.size()), double(expected->samples.size()), timeline->format().sampleRate / 500.0);
}

}  // namespace
