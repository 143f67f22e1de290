/*
 * Loads small RTF texts through loadRtf and checks the document that results. The table of cases
 * covers plain characters, and the tests after it cover looks, alignment, targets with links,
 * failed loads and trailing bytes. Most build on Header(), which leaves the document's group open,
 * so the body has to bring the last closing brace.
 */
#include "platform/richtext/rtfreader.h"

#include <gtest/gtest.h>

namespace {

using platform::RichDocument;

QString Header() {
  // Gives font 1 and colours 1 (0, 0, 128) and 2 (255, 0, 0) for the bodies to refer to. The empty
  // first colour entry is number 0.
  return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                        "{\\colortbl;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\n");
}

struct TextCase {
  const char* body;
  QString text;
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, GivesTheDocumentsCharacters) {
  RichDocument document;
  // The added brace closes the group that Header() opened; without it the load fails.
  ASSERT_TRUE(platform::loadRtf(document, Header() + QString::fromUtf8(GetParam().body) + u'}'));
  EXPECT_EQ(document.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(TextCase{"eka\\par toka", QStringLiteral("eka\ntoka")},
                      TextCase{"a\\tab b\\line c", QStringLiteral("a\tb\nc")},
                      TextCase{"sivu\\page seuraava", QStringLiteral("sivu\fseuraava")},
                      TextCase{"p\\'e4iv\\'e4", QStringLiteral("päivä")},
                      TextCase{"\\u228?iti \\uc0\\u246 ljy", QStringLiteral("äiti öljy")},
                      TextCase{"\\{kaari\\} \\\\", QStringLiteral("{kaari} \\")},
                      TextCase{"n\\~n", QString::fromUtf16(u"n\u00A0n")},
                      TextCase{"n\u00e4kyy{\\v <KUVAT>piilossa</KUVAT>}", QStringLiteral("näkyy")},
                      TextCase{"a{\\*\\unknown jotain}b{\\pict\\wmetafile8 0a0b}c", QStringLiteral("abc")},
                      TextCase{"rivi\r\nsama", QStringLiteral("rivisama")},
                      TextCase{"a{\\pict\\bin3 }{x}b", QStringLiteral("ab")}));

TEST(Rtf, LooksComeFromTheTables) {
  RichDocument document;
  ASSERT_TRUE(platform::loadRtf(document, Header() + QStringLiteral("\\f1\\fs28\\cf1\\b Otsikko\\b0\\cf0\\fs24\\par "
                                                                    "{\\i vino} {\\ul alla}{\\highlight2 tausta}}")));
  const platform::CharFormat heading = document.charFormat(0, 7);
  EXPECT_EQ(heading.fontName, QStringLiteral("Times New Roman"));
  // \fs counts half points, so 28 is 14 points.
  EXPECT_EQ(heading.fontSize, 14.0);
  EXPECT_EQ(heading.bold, true);
  EXPECT_EQ(heading.color, 0x800000);  // &H00BBGGRR of 0, 0, 128
  const int vino = document.Text().indexOf(QStringLiteral("vino"));
  EXPECT_EQ(document.charFormat(vino, 4).italic, true);
  // \b0 came before the paragraph break, and the braces around "vino" add italic only.
  EXPECT_EQ(document.charFormat(vino, 4).bold, false);
  const int alla = document.Text().indexOf(QStringLiteral("alla"));
  EXPECT_EQ(document.charFormat(alla, 4).underline, true);
  const int tausta = document.Text().indexOf(QStringLiteral("tausta"));
  // Colour 2 is pure red, which sits in the lowest byte.
  EXPECT_EQ(document.charFormat(tausta, 6).backColor, 0x0000FF);
}

TEST(Rtf, ParagraphsKeepTheirAlignment) {
  RichDocument document;
  // \pard comes after \par, so the first paragraph is already recorded as centred when the format
  // is reset for the second.
  ASSERT_TRUE(platform::loadRtf(document, Header() + QStringLiteral("\\qc keski\\par\\pard vasen}")));
  EXPECT_EQ(document.paragraphFormat(0, 5).alignment, platform::Alignment::Center);
  EXPECT_NE(document.paragraphFormat(7, 5).alignment, platform::Alignment::Center);
}

TEST(Rtf, BookmarksBecomeTargetsAndHyperlinksLinks) {
  RichDocument document;
  ASSERT_TRUE(platform::loadRtf(
      document, Header() + QStringLiteral("alku {\\*\\bkmkstart kohta}{\\*\\bkmkend kohta}t\\'e4ss\\'e4 "
                                          "{\\field{\\*\\fldinst {HYPERLINK \"2.1\"}}{\\fldrslt {preesens}}} "
                                          "{\\field{\\*\\fldinst HYPERLINK \\\\l \"kohta\"}{\\fldrslt ylös}}}")));
  EXPECT_EQ(document.Text(), QStringLiteral("alku tässä preesens ylös"));
  // "alku " is five characters long and neither bookmark group adds text, so the target stands at
  // the t of "tässä".
  EXPECT_EQ(document.targetPosition(QStringLiteral("kohta")), 5);
  const auto fields = document.fields();
  ASSERT_EQ(fields.size(), 2u);
  // 5 for "alku ", 5 for "tässä" and 1 for the space make 11.
  EXPECT_EQ(fields[0].start, 11);
  EXPECT_EQ(fields[0].length, 8);
  EXPECT_EQ(fields[0].kind, 1);
  EXPECT_EQ(fields[0].data, QStringLiteral("2.1"));
  EXPECT_EQ(fields[1].kind, 2);
  EXPECT_EQ(fields[1].data, QStringLiteral("kohta"));
}

TEST(Rtf, ABrokenTextLeavesTheDocumentAsItWas) {
  RichDocument document;
  document.setText(QStringLiteral("ennen"));
  // An unclosed group fails only at the end of reading, the other two at the opening check, where
  // case counts; in each the old text has to survive.
  for (const QString& broken : {QStringLiteral("{\\rtf1 auki"), QStringLiteral("{\\RTF1 iso}"), QStringLiteral("ei rtf")}) {
    QString why;
    EXPECT_FALSE(platform::loadRtf(document, broken, &why)) << broken.toStdString();
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(document.Text(), QStringLiteral("ennen"));
  }
}

TEST(Rtf, WhatFollowsTheClosingBraceIsIgnored) {
  RichDocument document;
  // read() stops at the brace that ends the document's group, so the null character and the rest
  // are never looked at.
  ASSERT_TRUE(platform::loadRtf(document, QStringLiteral("{\\rtf1 valmis}") + QChar(u'\0') + QStringLiteral("roskaa")));
  EXPECT_EQ(document.Text(), QStringLiteral("valmis"));
}

}  // namespace
