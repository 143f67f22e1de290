// Rich-text sources compile to the enciphered stored texts the programs
// load, as plain outputs and as package entries, and dump back readably.
#include "platform/cipher/textcipher.h"
#include "platform/richtext/richdocument.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/rich_texts.h"

#include <QDir>
#include <memory>
#include <gtest/gtest.h>

namespace content {
namespace {

// The size of 24 by 12 comes back as the pixel size of the compiled picture.
const QByteArray pictureSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"12\"><rect width=\"24\" height=\"12\" "
    "fill=\"#C03030\"/></svg>";

// One sample for the compile and dump tests: bold text, escaped angle brackets, UTF-8 letters, a
// tab, a field and a picture. The picture is asked for as "kuva.jpg" though the folder holds just
// "kuva.jpg.svg", so compiling it also goes through the SVG fallback.
const QByteArray pageSource =
    "<orvitext version=\"1\" size=\"12\">\n"
    "  <p><t b=\"1\">Tilanneraportti</t> oppilaalle &lt;Oppilas&gt;</p>\n"
    "  <p>P\xC3\xA4iv\xC3\xA4ys:\t&lt;Pvm&gt;</p>\n"
    "  <p><field kind=\"1\" data=\"4.1\">Preesens</field> <img file=\"kuva.jpg\"/></p>\n"
    "</orvitext>\n";

// Deciphers and loads in the same order as dumpRichText. A failed load is recorded as a test
// failure but does not stop the caller, which still gets a document to look at.
std::unique_ptr<platform::RichDocument> loaded(const QByteArray& enciphered) {
  auto doc = std::make_unique<platform::RichDocument>();
  QString error;
  EXPECT_TRUE(doc->load(platform::decipherText(enciphered), platform::TextFormat::Rich, &error)) << error.toStdString();
  return doc;
}

// The page source and its picture in a folder, compiled.
std::optional<QByteArray> compiledPage(const testsupport::TempFolder& folder, QString* error) {
  // Both files must be in place before compiling, since the picture is looked up beside the
  // source. The folder belongs to the caller.
  folder.write(QStringLiteral("TxpohjaRAPORTTI.TX.rtx"), pageSource);
  folder.write(QStringLiteral("kuva.jpg.svg"), pictureSvg);
  return compileRichText(folder.file(QStringLiteral("TxpohjaRAPORTTI.TX.rtx")), error);
}

TEST(RichTexts, ASourceCompilesToTheEncipheredStoredText) {
  testsupport::TempFolder folder;
  QString error;
  auto bytes = compiledPage(folder, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  EXPECT_FALSE(bytes->startsWith("<orvitext"));  // enciphered
  const auto doc = loaded(*bytes);
  // The plain text joins the paragraphs with line feeds and holds U+FFFC where the picture stands.
  // The field gives its visible word "Preesens"; its data "4.1" is found in the field list
  // instead.
  EXPECT_EQ(doc->Text(), QStringLiteral("Tilanneraportti oppilaalle <Oppilas>\nPäiväys:\t<Pvm>\nPreesens \uFFFC"));
  ASSERT_EQ(doc->fields().size(), 1u);
  EXPECT_EQ(doc->fields()[0].data, QStringLiteral("4.1"));
  ASSERT_EQ(doc->pictures().size(), 1u);
  EXPECT_EQ(doc->pictures()[0].pixelSize, QSize(24, 12));
}

// Two ways to fail: an element the stored form does not know, and a picture that is neither there
// under its own name nor with ".svg" added. The message has to lead the writer to the source file
// in the first case and to the picture's name in the second.
TEST(RichTexts, AFaultySourceNamesItselfAndWhy) {
  testsupport::TempFolder folder;
  folder.write(QStringLiteral("rikki.rtx"), "<orvitext version=\"1\"><p><b>x</b></p></orvitext>");
  folder.write(QStringLiteral("kuvaton.rtx"), "<orvitext version=\"1\"><p><img file=\"puuttuu.jpg\"/></p></orvitext>");
  QString error;
  EXPECT_FALSE(compileRichText(folder.file(QStringLiteral("rikki.rtx")), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("rikki.rtx")) && error.contains(QStringLiteral("<b>")))
      << error.toStdString();
  EXPECT_FALSE(compileRichText(folder.file(QStringLiteral("kuvaton.rtx")), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("puuttuu.jpg"))) << error.toStdString();
}

TEST(RichTexts, DumpShowsTheTextAndPicturesBySize) {
  testsupport::TempFolder folder;
  QString error;
  auto bytes = compiledPage(folder, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  auto dump = dumpRichText(*bytes, &error);
  ASSERT_TRUE(dump) << error.toStdString();
  // The check starts at the attribute's end, so further attributes saved before b="1" do not break
  // it.
  EXPECT_TRUE(dump->contains(QStringLiteral("b=\"1\">Tilanneraportti</t>"))) << dump->toStdString();
  EXPECT_TRUE(dump->contains(QStringLiteral("data=\"4.1\"")));
  // The tab has code 9, below the limit of 0xA0, and so stays a visible reference, while "ä" with
  // code 228 is shown as the letter.
  EXPECT_TRUE(dump->contains(QStringLiteral("Päiväys:&#9;&lt;Pvm&gt;"))) << dump->toStdString();
  EXPECT_TRUE(dump->contains(QStringLiteral("type=\"jpeg\" bytes=\""))) << dump->toStdString();
  // Deciphering succeeds here, but plain words are no rich document, so the load refuses them.
  EXPECT_FALSE(dumpRichText(platform::encipherText(QStringLiteral("ei rikas")), &error));
}

// Takes both kinds of source through collectPackageEntries. The entries are expected in the order
// of their names, "tietoja_a.jpg" before "yhtiedot.sal", although the files are written the other
// way round.
TEST(RichTexts, PackageEntriesFromSourcesAreCompiledUnderTheirStoredNames) {
  testsupport::TempFolder folder;
  folder.write(QStringLiteral("Tietoja/yhtiedot.sal.rtx"), "<orvitext version=\"1\"><p>Yhteystiedot</p></orvitext>");
  folder.write(QStringLiteral("Tietoja/tietoja_a.jpg.svg"), pictureSvg);
  QString error;
  auto entries = collectPackageEntries(folder.file(QStringLiteral("Tietoja")), &error);
  ASSERT_TRUE(entries) << error.toStdString();
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ(entries->at(0).storedPath, QStringLiteral("tietoja_a.jpg"));
  EXPECT_EQ(entries->at(1).storedPath, QStringLiteral("yhtiedot.sal"));
  EXPECT_EQ(loaded(entries->at(1).bytes)->Text(), QStringLiteral("Yhteystiedot"));
}

TEST(RichTexts, TheDemoAboutBoxHasItsFourPagesAndTwoBackgrounds) {
  QString error;
  // ORVI_DEMO_SOURCE has to be a string literal, as it is joined to the rest of the path at
  // compile time.
  auto entries = collectPackageEntries(QStringLiteral(ORVI_DEMO_SOURCE "/Kuvat/Tietoja"), &error);
  ASSERT_TRUE(entries) << error.toStdString();
  QStringList names;
  for (const auto& entry : *entries) {
    names << entry.storedPath;
    if (entry.storedPath.endsWith(QStringLiteral(".sal"))) {
      // A length above 20 tells a page with real content from one that loads but is nearly empty.
      EXPECT_GT(loaded(entry.bytes)->length(), 20);
    }
  }
  // Looks for each name wherever it stands, so neither the order nor an additional entry makes
  // this fail.
  for (const char* name : {"yhtiedot.sal", "lisehdot.sal", "kuvasto.sal", "tekswer.sal", "tietoja_a.jpg", "tietoja_b.jpg"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace content
