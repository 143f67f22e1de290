// The stored form of rich texts: what is saved comes back the same, a
// readable source compiles to what the programs load, and a malformed text
// is refused whole.
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/richtext/storedtext.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using richtest::pictureBytes;

// A document with something of everything the stored form holds.
void fillSample(RichDocument& doc) {
  // Places below count from this text: "Otsikko" is 0 to 6 and its break 7, "Nimi:" starts at 8,
  // the tab is 13, "Maija" starts at 14 and "Meikäläinen" at 20. The tab, the no-break space and
  // the two blanks in a row are easily lost in XML. The form feed cannot stand in XML 1.0 at all,
  // not even as a character reference, so the stored form needs its own way to write it.
  doc.setText(QStringLiteral("Otsikko\nNimi:\tMaija Meikäläinen €\u00a0x\nLinkki tässä\nKuva:  loppu\f\nseuraava"));
  doc.formatText(0, 7, {.fontName = QStringLiteral("Times New Roman"), .fontSize = 16, .bold = true});
  doc.formatParagraphs(0, 1, {.alignment = Alignment::Center, .spaceAfter = 120});
  // The negative first-line indent checks that the sign is kept, the two tab kinds that a stop's
  // kind is saved with its place.
  doc.formatParagraphs(8, 1, {.leftIndent = 567, .firstLineIndent = -283, .tabs = std::vector<TabStop>{
                                                                               {1134, TabStop::Kind::Left},
                                                                               {4536, TabStop::Kind::Right}}});
  // Colours hold red in the lowest byte: 0x0000FF is red and 0x00FFFF yellow.
  doc.formatText(14, 5, {.italic = true, .underline = true, .color = 0x0000FF, .backColor = 0x00FFFF});
  doc.formatText(20, 5, {.strikethrough = true});
  const int link = static_cast<int>(doc.Text().indexOf(QStringLiteral("Linkki")));
  // Twelve characters, 36 to 47, take in the whole line "Linkki tässä".
  const int id = doc.makeField(link, 12);
  doc.setFieldKind(id, 2);
  // Quotes, angle brackets and letters outside ASCII must all come back from wherever the field's
  // data is stored.
  doc.setFieldData(id, QStringLiteral("ääninumero:12 \"<x>\""));
  doc.setFieldExtraData(id, QStringLiteral("toinen"));
  // Adding 1 puts the picture between the two blanks, at 55, so neither may be dropped for
  // standing next to it. The two scales differ, so a swap of them would show.
  const int picturePlace = static_cast<int>(doc.Text().indexOf(QStringLiteral("  loppu"))) + 1;
  doc.insertPicture(pictureBytes(8, 6, Qt::red), picturePlace, 50, 200);
  doc.setTarget(QStringLiteral("alku"), 8);
}

TEST(StoredText, SavedTextLoadsBackTheSame) {
  RichDocument doc;
  fillSample(doc);
  const QString stored = doc.save();
  RichDocument back;
  QString error;
  ASSERT_TRUE(back.load(stored, TextFormat::Rich, &error)) << error.toStdString();
  EXPECT_EQ(back.Text(), doc.Text());
  // Catches what the other checks do not name: a part lost in loading would be missing from the
  // second save.
  EXPECT_EQ(back.save(), stored);
  EXPECT_EQ(back.fields(), doc.fields());
  EXPECT_EQ(back.targetPosition(QStringLiteral("alku")), 8);
  EXPECT_EQ(back.charFormat(0, 7), doc.charFormat(0, 7));
  EXPECT_EQ(back.charFormat(14, 5), doc.charFormat(14, 5));
  EXPECT_EQ(back.paragraphFormat(8, 1), doc.paragraphFormat(8, 1));
  // The list must hold its one entry before [0] may be read, so this check stops the test.
  ASSERT_EQ(back.pictures().size(), 1u);
  EXPECT_EQ(back.pictures()[0].scaleX, 50);
  EXPECT_EQ(back.pictures()[0].scaleY, 200);
  // The scales of 50 and 200 leave the pixel size at that of the bytes.
  EXPECT_EQ(back.pictures()[0].pixelSize, QSize(8, 6));
  EXPECT_EQ(back.pageCount(), 2);  // the page mark
}

TEST(StoredText, IsAsciiSoThatItsBytesAreTheSameInEveryCodePage) {
  RichDocument doc;
  fillSample(doc);
  doc.setSelStart(doc.length());
  // U+1F600 is two QChars in the text. Writing each half as a character reference of its own would
  // give XML that a parser must refuse.
  doc.setSelText(QStringLiteral(" \U0001F600 ÅÄÖ"));
  const QString stored = doc.save();
  // The limit keeps out the delete character, 0x7F, as well as everything above ASCII.
  for (const QChar c : stored) ASSERT_LT(c.unicode(), 0x7F) << stored.toStdString();
  RichDocument back;
  ASSERT_TRUE(back.load(stored, TextFormat::Rich));
  EXPECT_TRUE(back.Text().endsWith(QStringLiteral(" \U0001F600 ÅÄÖ")));
}

TEST(StoredText, ReadableSourceWrapsLinesAndInheritsTheLook) {
  // A line break inside a paragraph counts, with its indent, as one blank, and at the paragraph's
  // ends as nothing: "Tilanne-" and "raportti" get a blank between them in spite of the hyphen.
  // Blanks without a line break are kept, as the two before "kaksi" show. The line breaks and
  // indents between paragraphs are not text.
  const QString source = QStringLiteral(
      "<orvitext version=\"1\" font=\"Arial\" size=\"12\">\n"
      "  <p size=\"20\" b=\"1\">\n"
      "    Tilanne-\n"
      "    raportti\n"
      "  </p>\n"
      "  <p>Oppilas: <t color=\"#0000FF\">&lt;Oppilas&gt;</t>  kaksi  välilyöntiä</p>\n"
      "  <p><field kind=\"1\" data=\"4.1\">Preesens</field> ja <field id=\"7\">seitsemän</field>"
      " ja <field>kolmas</field></p>\n"
      "</orvitext>\n");
  RichDocument doc;
  QString error;
  ASSERT_TRUE(doc.load(source, TextFormat::Rich, &error)) << error.toStdString();
  EXPECT_EQ(doc.Text(), QStringLiteral("Tilanne- raportti\nOppilas: <Oppilas>  kaksi  välilyöntiä\n"
                                       "Preesens ja seitsemän ja kolmas"));
  // The paragraph's own 20 goes before the root's 12.
  EXPECT_EQ(*doc.charFormat(0, 5).fontSize, 20);
  EXPECT_TRUE(*doc.charFormat(0, 5).bold);
  // The entities are real brackets by now, so the word is found with them and is 9 characters
  // long.
  const int tag = static_cast<int>(doc.Text().indexOf(QStringLiteral("<Oppilas>")));
  EXPECT_EQ(*doc.charFormat(tag, 9).color, 0xFF0000);  // #0000FF is blue: &H00FF0000
  // The t element gives only a colour, so the size comes from the root; the 20 of the paragraph
  // before has ended with it.
  EXPECT_EQ(*doc.charFormat(tag, 9).fontSize, 12);
  // Fields without a number take the next free ones after the highest given.
  const auto fields = doc.fields();
  ASSERT_EQ(fields.size(), 3u);
  // The given 7 comes later in the source than this field, so free numbers can be handed out only
  // when the given ones are known. The list follows the text, not the numbers: 8, 7, 9.
  EXPECT_EQ(fields[0].id, 8);
  EXPECT_EQ(fields[0].kind, 1);
  EXPECT_EQ(fields[0].data, QStringLiteral("4.1"));
  EXPECT_EQ(fields[1].id, 7);
  EXPECT_EQ(fields[2].id, 9);
}

TEST(StoredText, HiddenMarkupIsNotShownButKept) {
  // One hidden part stands beside the paragraph and one inside it, and both hold elements that are
  // not part of the stored form.
  const QString source = QStringLiteral(
      "<orvitext version=\"1\"><hidden><KUVAT><KUVA><KUVANUMERO>12</KUVANUMERO></KUVA></KUVAT></hidden>"
      "<p>Alku<hidden><ÄÄNILINKIT><TEKSTI>x</TEKSTI></ÄÄNILINKIT></hidden> loppu</p></orvitext>");
  RichDocument doc;
  ASSERT_TRUE(doc.load(source, TextFormat::Rich));
  // Neither part leaves a trace in the text: the first adds no empty line, and the blank before
  // "loppu" stays.
  EXPECT_EQ(doc.Text(), QStringLiteral("Alku loppu"));
  // Saved again, the hidden parts are there as they were written.
  const QString saved = doc.save();
  EXPECT_TRUE(saved.contains(QStringLiteral("<hidden><KUVAT><KUVA><KUVANUMERO>12</KUVANUMERO></KUVA></KUVAT></hidden>")))
      << saved.toStdString();
  // The Ä stays a plain letter here, since XML allows no character references in element names.
  EXPECT_TRUE(saved.contains(QStringLiteral("<hidden><ÄÄNILINKIT><TEKSTI>x</TEKSTI></ÄÄNILINKIT></hidden>")))
      << saved.toStdString();
  RichDocument again;
  ASSERT_TRUE(again.load(saved, TextFormat::Rich));
  // Another round changes nothing, so hidden parts neither pile up nor move.
  EXPECT_EQ(again.save(), saved);
  // A part of the text carries no hidden parts.
  doc.select(0, 4);
  EXPECT_FALSE(doc.selRichText().contains(QStringLiteral("hidden")));
}

TEST(StoredText, PictureFilesOfASourceAreReadThroughTheGivenReader) {
  const QString source = QStringLiteral(
      "<orvitext version=\"1\"><p>A<img file=\"kuva.png\" scale-x=\"25\"/>B<img file=\"kuva.png\"/></p></orvitext>");
  RichDocument doc;
  QString error;
  // This load is given no reader, so it cannot fetch the file; it refuses and names the file in
  // the error.
  EXPECT_FALSE(doc.load(source, TextFormat::Rich, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("kuva.png")));
  QStringList asked;
  const storedtext::PictureFiles files = [&](const QString& file, QString*) -> std::optional<QByteArray> {
    asked << file;
    return pictureBytes(4, 4, Qt::blue);
  };
  ASSERT_TRUE(storedtext::load(doc, source, files, &error)) << error.toStdString();
  // Two img elements name the file, but the reader is asked only once.
  EXPECT_EQ(asked, QStringList{QStringLiteral("kuva.png")});
  // "A", a picture, "B" and a picture: a picture takes one place in the text.
  EXPECT_EQ(doc.length(), 4);
  ASSERT_EQ(doc.pictures().size(), 2u);
  EXPECT_EQ(doc.pictures()[0].scaleX, 25);
  // Stored, the same file is one picture.
  EXPECT_EQ(doc.save().count(QStringLiteral("<picture ")), 1);
}

// A text names its pictures and puts them in groups, so that a program can
// load each from its own list; both stay when the picture is replaced and
// when the text is saved.
TEST(StoredText, APicturesNameAndGroupStayWithIt) {
  // Both places use the same file but only the first has a name and a group, so details kept by
  // file instead of by place would show.
  const QString source = QStringLiteral(
      "<orvitext version=\"1\"><p>A<img file=\"kuva.png\" name=\"Talo\" group=\"2\"/>B<img file=\"kuva.png\"/></p>"
      "</orvitext>");
  RichDocument doc;
  QString error;
  const storedtext::PictureFiles files = [](const QString&, QString*) -> std::optional<QByteArray> {
    return pictureBytes(4, 4, Qt::blue);
  };
  ASSERT_TRUE(storedtext::load(doc, source, files, &error)) << error.toStdString();
  ASSERT_EQ(doc.pictures().size(), 2u);
  EXPECT_EQ(doc.pictures()[0].name, QStringLiteral("Talo"));
  EXPECT_EQ(doc.pictures()[0].group, 2);
  // Left out, the name is empty and the group 0.
  EXPECT_EQ(doc.pictures()[1].name, QString());
  EXPECT_EQ(doc.pictures()[1].group, 0);
  const int id = doc.pictures()[0].id;
  // The scale is set before the bytes are replaced, so that scaleX below proves the replacement
  // keeps it.
  doc.setPictureScale(id, 50, 50);
  ASSERT_TRUE(doc.setPictureBytes(id, pictureBytes(20, 10, Qt::red)));
  // A refused replacement must leave the picture before it in place; the next line checks that the
  // red one is still there.
  EXPECT_FALSE(doc.setPictureBytes(id, QByteArray("no picture")));
  EXPECT_EQ(doc.pictureBytes(id), pictureBytes(20, 10, Qt::red));
  EXPECT_FALSE(doc.pictureBytes(999));
  // The pixel size follows the new bytes, from 4 by 4 to 20 by 10, while scale, name and group
  // stay with the place.
  const PictureInfo uusi = *doc.picture(id);
  EXPECT_EQ(uusi.pixelSize, QSize(20, 10));
  EXPECT_EQ(uusi.scaleX, 50);
  EXPECT_EQ(uusi.name, QStringLiteral("Talo"));
  EXPECT_EQ(uusi.group, 2);
  RichDocument back;
  ASSERT_TRUE(back.load(doc.save(), TextFormat::Rich));
  EXPECT_EQ(back.pictures()[0].name, QStringLiteral("Talo"));
  EXPECT_EQ(back.pictures()[0].group, 2);
  EXPECT_EQ(back.pictures()[0].pixelSize, QSize(20, 10));
  EXPECT_FALSE(doc.load(QStringLiteral("<orvitext version=\"1\"><p><img picture=\"1\" group=\"x\"/></p>"
                                       "<picture id=\"1\">QUJD</picture></orvitext>"),
                        TextFormat::Rich));
}

// One text to be refused. The reason also becomes the test's name, so two cases must not share
// one.
struct MalformedCase {
  const char* why;
  const char* text;
};

class StoredTextMalformed : public testing::TestWithParam<MalformedCase> {};

// The document starts with text and a field, so a load that cleared or filled it before finding
// the error would be caught. The error text must be set as well, whatever the reason for the
// refusal.
TEST_P(StoredTextMalformed, IsRefusedAndLeavesTheDocumentAsItWas) {
  RichDocument doc;
  doc.setText(QStringLiteral("ennallaan"));
  doc.makeField(0, 3);
  QString error;
  EXPECT_FALSE(doc.load(QString::fromUtf8(GetParam().text), TextFormat::Rich, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(doc.Text(), QStringLiteral("ennallaan"));
  EXPECT_EQ(doc.fields().size(), 1u);
}

// The texts range from no XML at all, through unknown names and bad values, to pictures and fields
// that are missing or given twice. They are read as UTF-8.
const MalformedCase malformed[] = {
    {"not XML", "ennallaan"},
    {"another root", "<html><p>x</p></html>"},
    {"unknown version", "<orvitext version=\"2\"><p>x</p></orvitext>"},
    {"ends inside a paragraph", "<orvitext version=\"1\"><p>x"},
    {"unknown element", "<orvitext version=\"1\"><p><b>x</b></p></orvitext>"},
    {"unknown attribute", "<orvitext version=\"1\"><p colour=\"#000000\">x</p></orvitext>"},
    {"bad colour", "<orvitext version=\"1\"><p><t color=\"blue\">x</t></p></orvitext>"},
    {"bad size", "<orvitext version=\"1\"><p><t size=\"-3\">x</t></p></orvitext>"},
    {"bad flag", "<orvitext version=\"1\"><p><t b=\"yes\">x</t></p></orvitext>"},
    {"bad alignment", "<orvitext version=\"1\"><p align=\"middle\">x</p></orvitext>"},
    {"bad tab", "<orvitext version=\"1\"><p tabs=\"100,x\">x</p></orvitext>"},
    {"text outside a paragraph", "<orvitext version=\"1\">x<p>y</p></orvitext>"},
    {"field in a field", "<orvitext version=\"1\"><p><field id=\"1\"><field id=\"2\">x</field></field></p></orvitext>"},
    {"a field given twice", "<orvitext version=\"1\"><p><field id=\"1\">x</field> <field id=\"1\">y</field></p></orvitext>"},
    {"field number 0", "<orvitext version=\"1\"><p><field id=\"0\">x</field></p></orvitext>"},
    {"missing picture", "<orvitext version=\"1\"><p><img picture=\"3\"/></p></orvitext>"},
    {"picture given twice",
     "<orvitext version=\"1\"><p>x</p><picture id=\"1\">QUJD</picture><picture id=\"1\">QUJD</picture></orvitext>"},
    {"not base-64", "<orvitext version=\"1\"><p><img picture=\"1\"/></p><picture id=\"1\">**</picture></orvitext>"},
    {"bytes that are no picture",
     "<orvitext version=\"1\"><p><img picture=\"1\"/></p><picture id=\"1\">QUJDREVG</picture></orvitext>"},
    {"img without its picture", "<orvitext version=\"1\"><p><img/></p></orvitext>"},
    {"img with content", "<orvitext version=\"1\"><p><img picture=\"1\">x</img></p></orvitext>"},
    {"scale 0", "<orvitext version=\"1\"><p><img file=\"a.png\" scale-x=\"0\"/></p></orvitext>"},
    {"a named picture file in a stored text", "<orvitext version=\"1\"><p><img file=\"a.png\"/></p></orvitext>"},
    {"document type declaration",
     "<!DOCTYPE orvitext [<!ENTITY x \"xx\">]><orvitext version=\"1\"><p>&x;</p></orvitext>"},
    {"unknown entity", "<orvitext version=\"1\"><p>&nbsp;</p></orvitext>"},
    {"a target without a name", "<orvitext version=\"1\"><p><target/>x</p></orvitext>"},
    {"content after the document", "<orvitext version=\"1\"><p>x</p></orvitext><p>y</p>"},
};

// Without this generator the cases would be numbered, and a failure would not tell which rule was
// broken.
INSTANTIATE_TEST_SUITE_P(Cases, StoredTextMalformed, testing::ValuesIn(malformed),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                           std::string name;
                           // A test name may hold only letters, digits and underscores: "not
                           // base-64" becomes "not_base_64". Reasons that differ only in other
                           // characters would clash. They must be ASCII, since std::isalnum is
                           // undefined for a negative char.
                           for (const char* c = info.param.why; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

TEST(StoredText, PastedFieldsGetFreeNumbers) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab"));
  doc.makeField(0, 1);  // field 1
  RichDocument other;
  other.setText(QStringLiteral("xyz"));
  other.makeField(0, 1);  // field 1, taken in doc
  other.makeField(1, 1);  // field 2, free in doc
  other.setFieldData(1, QStringLiteral("yksi"));
  doc.setSelStart(1);
  // Pasting at 1 puts "xyz" between "a" and "b". The document's own field keeps its number, and
  // the pasted ones must fit in around it.
  ASSERT_TRUE(doc.setSelRichText(other.save()));
  EXPECT_EQ(doc.Text(), QStringLiteral("axyzb"));
  const auto fields = doc.fields();
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].id, 1);
  EXPECT_EQ(fields[0].start, 0);
  EXPECT_EQ(fields[1].start, 1);
  EXPECT_EQ(fields[1].data, QStringLiteral("yksi"));
  // The pasted field 1 has to give up its number but keeps its data "yksi"; the pasted field 2
  // clashes with nothing and stays 2.
  EXPECT_NE(fields[1].id, 1);
  EXPECT_EQ(fields[2].id, 2);
  // The caret ends behind the pasted text: 1 + 3 = 4.
  EXPECT_EQ(doc.caretPosition(), 4);
}

TEST(StoredText, ASelectionCopiedAsRichTextKeepsItsLookAndBreaks) {
  RichDocument doc;
  doc.setText(QStringLiteral("eka\ntoka\nkolmas"));
  doc.formatText(4, 4, {.bold = true});
  // Positions 4 to 7 are the word and 8 is its break, hence a length of 5.
  doc.select(4, 5);  // "toka" and its break
  const QString row = doc.selRichText();
  // Setting the start drops the selection, so the row is inserted before itself and does not
  // replace itself.
  doc.setSelStart(4);
  ASSERT_TRUE(doc.setSelRichText(row));
  EXPECT_EQ(doc.Text(), QStringLiteral("eka\ntoka\ntoka\nkolmas"));
  EXPECT_TRUE(*doc.charFormat(4, 4).bold);
  EXPECT_TRUE(*doc.charFormat(9, 4).bold);
  // Two rows of 5 from position 4 put "kolmas" at 14; the bold must not run on into it.
  EXPECT_FALSE(*doc.charFormat(14, 6).bold);
}

TEST(StoredText, PlainFormatIsTheTextItself) {
  RichDocument doc;
  // A Windows line end comes in as one break and is not turned back on saving.
  ASSERT_TRUE(doc.load(QStringLiteral("rivi 1\r\nrivi 2"), TextFormat::Plain));
  EXPECT_EQ(doc.Text(), QStringLiteral("rivi 1\nrivi 2"));
  EXPECT_EQ(doc.save(TextFormat::Plain), QStringLiteral("rivi 1\nrivi 2"));
  // Even a text loaded as plain is saved in the stored form unless the plain one is asked for.
  EXPECT_TRUE(storedtext::isStoredText(doc.save()));
  EXPECT_FALSE(storedtext::isStoredText(doc.save(TextFormat::Plain)));
}

}  // namespace
}  // namespace platform
