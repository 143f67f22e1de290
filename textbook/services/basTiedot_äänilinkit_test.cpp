/*
 * Tests reading, looking up and emptying the sound links of the text tabs. The fixture makes tab 1
 * current and gives it the section key "1.1"; each test then feeds a small RTF text to the reader
 * and looks at the tab's two lists and often at the fixture's clipboard. The links live in a
 * program-wide array, so the tests count on start values in the entries they do not fill
 * themselves.
 */
#include "textbook/services/basTiedot_äänilinkit.h"

#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"

namespace {

using tarmelo4testi::Testi;

class Äänilinkit : public Testi {
protected:
  // The base class sets up first, so that the sections and tab values given here are not
  // overwritten by it.
  void SetUp() override {
    Testi::SetUp();
    basTiedot::Pykälät = {
        {}, {QStringLiteral("1"), QStringLiteral("Substantiivit")}, {QStringLiteral("1.1"), QStringLiteral("Suku")}};
    Module1::Välilehdet[1].Avain = QStringLiteral("1.1");
    Module1::Nykyinen_välilehti = 1;
  }
  // The links are put inside the closing brace, as part of the RTF text.
  static QString Teksti(const QString& linkit) { return QStringLiteral("{\\rtf1 en bil och ett hus") + linkit + u'}'; }
  static const ÄänilinkkiTietue& Linkit(int välilehti) {
    return basTiedot::Äänilinkit.at(static_cast<std::size_t>(välilehti));
  }
};

TEST_F(Äänilinkit, ASectionWithoutLinksLeavesOneEmptyLinkAndTheClipboard) {
  // An old link is planted so that the test sees it replaced, not merely absent.
  basTiedot::Äänilinkit[1].Tekstit = {QStringLiteral("vanha")};
  ASSERT_TRUE(basTiedot::Lue_äänilinkit(Teksti({})));
  EXPECT_EQ(Linkit(1).Tekstit, QStringList{QString()});
  EXPECT_EQ(Linkit(1).Numerot, std::vector<std::int16_t>{0});
  EXPECT_EQ(leikepöytä.teksti, QStringLiteral("käyttäjän oma"));
}

// The tab character inside "en bil" is dropped without a space in its place, which gives "enbil"
// both in the list and on the clipboard. Only that link has number 0, so "ett hus" with 17 is not
// listed.
TEST_F(Äänilinkit, LinksWithoutASoundAreListedForTheAuthors) {
  ASSERT_TRUE(basTiedot::Lue_äänilinkit(Teksti(QStringLiteral(
      "<äänilinkit><TEKSTI>en\tbil</TEKSTI><ÄÄNI>0</ÄÄNI><TEKSTI>ett hus</TEKSTI><ÄÄNI>17</ÄÄNI></äänilinkit>"))));
  EXPECT_EQ(Linkit(1).Tekstit, (QStringList{QStringLiteral("enbil"), QStringLiteral("ett hus")}));
  EXPECT_EQ(Linkit(1).Numerot, (std::vector<std::int16_t>{0, 17}));
  EXPECT_EQ(leikepöytä.teksti, QStringLiteral("\r\nenbil|Ruki002.sal"));
  EXPECT_EQ(leikepöytä.tyhjennyksiä, 1);
  EXPECT_EQ(basTiedot::Äänilinkin_numero(QStringLiteral("ETT HUS")), 17);
  EXPECT_EQ(basTiedot::Äänilinkin_numero(QStringLiteral("ett")), std::nullopt);
}

// Tab 2 is read while tab 0 holds a planted link; tab 1 is never written here and must still show
// one empty link.
TEST_F(Äänilinkit, OpeningATabLeavesTheOtherTabsLinks) {
  basTiedot::Äänilinkit[0].Tekstit = {QStringLiteral("nolla")};
  Module1::Nykyinen_välilehti = 2;
  ASSERT_TRUE(
      basTiedot::Lue_äänilinkit(Teksti(QStringLiteral("<ÄÄNILINKIT><TEKSTI>a</TEKSTI><ÄÄNI>3</ÄÄNI></ÄÄNILINKIT>"))));
  EXPECT_EQ(Linkit(2).Numerot, std::vector<std::int16_t>{3});
  EXPECT_EQ(Linkit(0).Tekstit, QStringList{QStringLiteral("nolla")});
  EXPECT_EQ(Linkit(1).Tekstit, QStringList{QString()});
}

TEST_F(Äänilinkit, ABadSoundNumberEndsTheReadingAndKeepsTheLinksBefore) {
  struct Tapaus {
    const char* nimi;
    const char* linkit;
  };
  // The first link has number 0 in each case, so it would reach the clipboard if the list were
  // written before all numbers had been checked.
  const std::vector<Tapaus> tapaukset{
      {"not a number", "<TEKSTI>a</TEKSTI><ÄÄNI>0</ÄÄNI><TEKSTI>b</TEKSTI><ÄÄNI>x</ÄÄNI>"},
      {"empty", "<TEKSTI>a</TEKSTI><ÄÄNI>0</ÄÄNI><TEKSTI>b</TEKSTI><ÄÄNI></ÄÄNI>"},
      {"beyond 16 bits", "<TEKSTI>a</TEKSTI><ÄÄNI>0</ÄÄNI><TEKSTI>b</TEKSTI><ÄÄNI>40000</ÄÄNI>"},
      {"missing", "<TEKSTI>a</TEKSTI><ÄÄNI>0</ÄÄNI><TEKSTI>b</TEKSTI>"},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_FALSE(basTiedot::Lue_äänilinkit(
        Teksti(QStringLiteral("<ÄÄNILINKIT>") + QString::fromUtf8(t.linkit) + QStringLiteral("</ÄÄNILINKIT>"))))
        << t.nimi;
    // The failing link "b" is recorded too, as its text is stored before the number is read; its
    // number stays at the initial 0.
    EXPECT_EQ(Linkit(1).Tekstit, (QStringList{QStringLiteral("a"), QStringLiteral("b")})) << t.nimi;
    EXPECT_EQ(Linkit(1).Numerot, (std::vector<std::int16_t>{0, 0})) << t.nimi;
    EXPECT_EQ(leikepöytä.teksti, QStringLiteral("käyttäjän oma")) << t.nimi;
  }
}

// Here the tag reader itself fails, before any link is recorded, so the whole entry is reset
// instead of keeping a part.
TEST_F(Äänilinkit, AnUnclosedItemLeavesTheTabWithoutLinks) {
  EXPECT_FALSE(basTiedot::Lue_äänilinkit(Teksti(QStringLiteral("<ÄÄNILINKIT><TEKSTI>a</ÄÄNILINKIT>"))));
  EXPECT_EQ(Linkit(1).Tekstit, QStringList{QString()});
}

// Two links go in and one empty link remains, because emptying assigns a fresh record and not
// empty lists.
TEST_F(Äänilinkit, EmptyingATabGivesItOneEmptyLink) {
  basTiedot::Äänilinkit[2].Tekstit = {QStringLiteral("x"), QStringLiteral("y")};
  basTiedot::Äänilinkit[2].Numerot = {1, 2};
  basTiedot::Tyhjennä_äänilinkit(2);
  EXPECT_EQ(Linkit(2).Tekstit, QStringList{QString()});
  EXPECT_EQ(Linkit(2).Numerot, std::vector<std::int16_t>{0});
}

}  // namespace
