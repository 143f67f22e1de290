/*
 * Checks how picture elements in a section text become table entries. Most tests build an element
 * with the two string builders, send it through Lue and compare the tables; the others call the
 * extraction, reading or field functions directly. Lue passes both elements through one text
 * store, so each extraction has to be followed by its own reading before the next one overwrites
 * the store. The store and the tables are globals, which is why the fixture resets them around
 * each test.
 */
#include "textbook/book/Kuva_Tagit.h"

#include "platform/runtime/runtimeerror.h"

#include <gtest/gtest.h>

namespace {

class KuvaTagit : public ::testing::Test {
protected:
  void SetUp() override { Kuva_Tagit::Nollaa(); }
  void TearDown() override { Kuva_Tagit::Nollaa(); }
  static void Lue(const QString& teksti) {
    Kuva_Tagit::Poimi_tagi(Kuva_Tagit::TXTagi, teksti, QStringLiteral("KUVAT"));
    Kuva_Tagit::Lue_kuvat(Kuva_Tagit::TXTagi);
    Kuva_Tagit::Poimi_tagi(Kuva_Tagit::TXTagi, teksti, QStringLiteral("CHAR_KUVAT"));
    Kuva_Tagit::Lue_merkkikuvat(Kuva_Tagit::TXTagi);
  }
};

QString Kuva(const QString& numero, int x = 100, int y = 200, const QString& väli = {}) {
  // The single-value calls fill %1, %2 and %3 in turn, as arg replaces the lowest marker left; the
  // last call then fills %4 and %5 together. väli lands between some of the fields as well as
  // after the element.
  return QStringLiteral("<KUVA>%5<KUVANUMERO>%1</KUVANUMERO>%5<FORMAATTI>W</FORMAATTI><TYYPPI>P</TYYPPI>"
                        "<X-KOORDINAATIT>%2</X-KOORDINAATIT>%5<Y-KOORDINAATIT>%3</Y-KOORDINAATIT>"
                        "<X-SKAALAUS>50</X-SKAALAUS><Y-SKAALAUS>60</Y-SKAALAUS>%5"
                        "<VASEN>1</VASEN><YLÄ>2</YLÄ><OIKEA>3</OIKEA><ALA>4</ALA>%5</KUVA>%4")
      .arg(numero)
      .arg(x)
      .arg(y)
      .arg(väli, väli);
}

QString Merkkikuva(const QString& numero, const QString& sijainti) {
  return QStringLiteral("<KUVA><KUVANUMERO>%1</KUVANUMERO><FORMAATTI>J</FORMAATTI><TYYPPI>V</TYYPPI>"
                        "<SIJAINTI>%2</SIJAINTI><X-SKAALAUS>70</X-SKAALAUS><Y-SKAALAUS>80</Y-SKAALAUS></KUVA>")
      .arg(numero, sijainti);
}

TEST_F(KuvaTagit, ThreePicturesGiveThreeEntriesWithOrWithoutLineBreaks) {
  // Nothing is reset between the two rounds, so three entries in the second one also show that a
  // reading replaces the earlier entries instead of adding to them.
  for (const QString& väli : {QString(), QStringLiteral("\r\n")}) {
    Lue(QStringLiteral("{\\rtf1 teksti <KUVAT>") + väli + Kuva(QStringLiteral("7"), 100, 200, väli) +
        Kuva(QStringLiteral("12.7"), 300, 400, väli) + Kuva(QStringLiteral("corel 1234"), 500, 600, väli) +
        QStringLiteral("</KUVAT> loppu}"));
    // 12.7 is rounded to 13 before it is padded to five digits, while a text that does not start
    // with a number is kept unchanged.
    EXPECT_EQ(Kuva_Tagit::Kuvanumerot,
              (QStringList{QStringLiteral("00007"), QStringLiteral("00013"), QStringLiteral("corel 1234")}));
    EXPECT_EQ(Kuva_Tagit::Kuvakoordinaatit,
              (QStringList{QStringLiteral("100 200"), QStringLiteral("300 400"), QStringLiteral("500 600")}));
    EXPECT_EQ(Kuva_Tagit::Kuvaformaatit.size(), 3);
    EXPECT_EQ(Kuva_Tagit::Kuvatyypit.value(2), QStringLiteral("P"));
    EXPECT_EQ(Kuva_Tagit::Kuvaskaalaukset.value(1), QStringLiteral("50 60"));
    EXPECT_EQ(Kuva_Tagit::Kuvareunat.value(0), QStringLiteral("1 2 3 4"));
  }
}

TEST_F(KuvaTagit, AnEmptyNumberEndsTheReading) {
  Lue(QStringLiteral("<KUVAT>") + Kuva(QStringLiteral("1")) + Kuva(QString()) + Kuva(QStringLiteral("3")) +
      QStringLiteral("</KUVAT>"));
  // The empty number of the second picture ends the loop, so the third is not read although it is
  // complete.
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot, QStringList{QStringLiteral("00001")});
  Kuva_Tagit::Nollaa();
  Lue(QStringLiteral("<KUVAT>") + Kuva(QStringLiteral("ab")) + QStringLiteral("</KUVAT>"));
  // Stopping at the very first picture leaves the table with no entries, which differs from the
  // single empty entry of an untouched table.
  EXPECT_TRUE(Kuva_Tagit::Kuvanumerot.isEmpty());
}

TEST_F(KuvaTagit, CharacterPicturesWithoutPlacePictures) {
  Lue(QStringLiteral("<CHAR_KUVAT>") + Merkkikuva(QStringLiteral("5"), QStringLiteral("17")) +
      Merkkikuva(QStringLiteral("6"), QStringLiteral("40")) + QStringLiteral("</CHAR_KUVAT>"));
  // The opening tag of CHAR_KUVAT must not be taken for that of KUVAT, so the place table still
  // has its single starting entry.
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot, QStringList{QString()});
  EXPECT_EQ(Kuva_Tagit::Merkkikuvanumerot, (QStringList{QStringLiteral("00005"), QStringLiteral("00006")}));
  EXPECT_EQ(Kuva_Tagit::Merkkikuvasijainnit, (QStringList{QStringLiteral("17"), QStringLiteral("40")}));
  ASSERT_EQ(Kuva_Tagit::Merkkikuvaskaalaukset.size(), 2u);
  EXPECT_EQ(Kuva_Tagit::Merkkikuvaskaalaukset[1][0], QStringLiteral("70"));
  EXPECT_EQ(Kuva_Tagit::Merkkikuvaskaalaukset[1][1], QStringLiteral("80"));
}

TEST_F(KuvaTagit, AnElementNotClosedPlacesNothing) {
  Lue(QStringLiteral("<KUVAT>") + Kuva(QStringLiteral("1")));
  EXPECT_TRUE(Kuva_Tagit::TXTagi.Text.isEmpty());
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot, QStringList{QString()});
}

TEST_F(KuvaTagit, AFieldMissingFromTheFirstPictureReachesTheCaller) {
  // The picture has a number and no other field, so the reading fails within the first KUVA.
  Kuva_Tagit::Poimi_tagi(Kuva_Tagit::TXTagi, QStringLiteral("<KUVAT><KUVA><KUVANUMERO>1</KUVANUMERO></KUVA></KUVAT>"),
                         QStringLiteral("KUVAT"));
  EXPECT_THROW(Kuva_Tagit::Lue_kuvat(Kuva_Tagit::TXTagi), platform::RuntimeError);
}

TEST_F(KuvaTagit, MoreThanAThousandPicturesAreAllRead) {
  QString teksti = QStringLiteral("<KUVAT>");
  for (int n = 1; n <= 1005; ++n) teksti += Kuva(QString::number(n));
  Lue(teksti + QStringLiteral("</KUVAT>"));
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot.size(), 1005);
  EXPECT_EQ(Kuva_Tagit::Kuvanumerot.back(), QStringLiteral("01005"));
  EXPECT_EQ(Kuva_Tagit::Kuvareunat.size(), 1005);
}

TEST_F(KuvaTagit, FieldsAreFoundFromAPosition) {
  Kuva_Tagit::TXTagi.Text = QStringLiteral("<A>yksi</A><A>kaksi</A>");
  EXPECT_EQ(Kuva_Tagit::Anna_kenttä(Kuva_Tagit::TXTagi, QStringLiteral("A"), 1), QStringLiteral("yksi"));
  // Start 2 is already past the opening bracket at position 1, so the search goes on to the second
  // element at position 12.
  EXPECT_EQ(Kuva_Tagit::Anna_kenttä(Kuva_Tagit::TXTagi, QStringLiteral("A"), 2), QStringLiteral("kaksi"));
  EXPECT_THROW(Kuva_Tagit::Anna_kenttä(Kuva_Tagit::TXTagi, QStringLiteral("B"), 1), platform::RuntimeError);
}

}  // namespace
