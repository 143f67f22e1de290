/*
 * Checks that deleting plain fields spares links and text, and that preparing a pane clears what
 * an earlier section left behind.
 */
#include "textbook/book/basTiedot_tekstikenttä.h"

#include "textbook/book/Kirjatesti.h"

namespace {

class Tekstikenttä : public kirjatesti::Testi {};

TEST_F(Tekstikenttä, PlainFieldsGoAndLinksStay) {
  platform::RichDocument teksti;
  teksti.setText(QStringLiteral("kenttä ja linkki"));
  teksti.makeField(0, 6);
  const int linkki = teksti.makeField(10, 6);
  // makeField gives a field of kind 0, the plain kind; kind 1 makes this one a link.
  teksti.setFieldKind(linkki, 1);
  basTiedot::Poista_kentät(teksti);
  ASSERT_EQ(teksti.fields().size(), 1u);
  EXPECT_EQ(teksti.fields()[0].id, linkki);
  EXPECT_EQ(teksti.Text(), QStringLiteral("kenttä ja linkki"));
}

TEST_F(Tekstikenttä, APaneIsMadeReadyForASection) {
  platform::RichTextControl& tx = lukija->TX(0);
  tx.document().setText(QStringLiteral("vanha"));
  Kuva_Tagit::Kuvanumerot = {QStringLiteral("00001"), QStringLiteral("00002")};
  basTiedot::Alusta_tekstikenttä(tx);
  EXPECT_EQ(tx.document().Text(), QString());
  EXPECT_EQ(tx.BackColor(), 0xFFFFFF);
  EXPECT_EQ(tx.document().defaultFormat().fontName, QStringLiteral("Times New Roman"));
  EXPECT_EQ(tx.document().defaultFormat().fontSize, 12);
  // An emptied table holds one empty entry, not none.
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot, QStringList{QString()});
}

}  // namespace
