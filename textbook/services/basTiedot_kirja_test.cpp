/*
 * Checks the index reader through real enciphered files: each test writes a text, loads it and
 * looks at the program-wide lists. Those lists hold an empty element 0, so sizes are one more than
 * the number of entries.
 */
#include "textbook/services/basTiedot_kirja.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Tarmelo4testi.h"

namespace {

using tarmelo4testi::Testi;

// Supplies the two helpers the tests share: one makes an index file and returns its path, the
// other lists the loaded keys in book order.
class Kirjahakemisto : public Testi {
protected:
  // The index file as the books ship it: the plain text enciphered whole.
  QString Hakemisto(const QString& teksti, const QString& nimi = QStringLiteral("index.swe")) {
    // The text becomes single-byte characters first, because the cipher works on the bytes in
    // place.
    QByteArray tavut = platform::toCp1252(teksti);
    platform::encipherInPlace(tavut);
    kansio.write(nimi, tavut);
    return Polku(nimi);
  }
  static QStringList Avaimet() {
    QStringList a;
    for (const PykäläTietue& p : basTiedot::Pykälät) a << p.Avain;
    return a;
  }
};

TEST_F(Kirjahakemisto, ChaptersAndTheirSectionsTakeBookNumbersInFileOrder) {
  ASSERT_TRUE(basTiedot::Lue_koppitiedosto(
      Hakemisto(QStringLiteral("1 Sanajärjestys\n1.1 Päälause\n1.2 Sivulause\n2 Verbit\n"))));
  EXPECT_EQ(Avaimet(), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("1.1"), QStringLiteral("1.2"),
                                    QStringLiteral("2")}));
  // Element 0 and the two chapters.
  ASSERT_EQ(basTiedot::Luvut.size(), 3u);
  const LukuTietue& ensimmäinen = basTiedot::Luvut[1];
  EXPECT_EQ(ensimmäinen.Otsikko, QStringLiteral("Sanajärjestys"));
  EXPECT_EQ(ensimmäinen.Numero, QStringLiteral("1"));
  EXPECT_EQ(ensimmäinen.Pykälärivit[1].Otsikko, QStringLiteral("Päälause"));
  EXPECT_EQ(ensimmäinen.Pykälärivit[2].Numero, QStringLiteral("1.2"));
  EXPECT_TRUE(ensimmäinen.Pykälärivit[3].Numero.isEmpty());
  // The section count starts again with each chapter, so the sections of chapter 1 must not show
  // up in chapter 2.
  EXPECT_TRUE(basTiedot::Luvut[2].Pykälärivit[1].Numero.isEmpty());
}

TEST_F(Kirjahakemisto, LinesAreReadAsTheirKeyAndTitle) {
  struct Tapaus {
    const char* teksti;
    QStringList avaimet;  // after element 0
    const char* viimeinen_otsikko;
  };
  // The cases cover a dot in the title, a line without a blank, a section before the first
  // chapter, "\r\n" endings, a key with two dots, and extra blanks before, between and after the
  // parts.
  const std::vector<Tapaus> tapaukset{
      {"3 Luku 3. Pronominit", {QStringLiteral("3")}, "Luku 3. Pronominit"},
      {"1 A\n2.4\n", {QStringLiteral("1")}, "A"},
      {"1.1 Ennen lukua\n; kommentti\n\n1 A", {QStringLiteral("1")}, "A"},
      {"1 A\r\n1.1 B\r\n", {QStringLiteral("1"), QStringLiteral("1.1")}, "B"},
      {"1 A\n1.2.3 Syvä", {QStringLiteral("1"), QStringLiteral("1.2.3")}, "Syvä"},
      {"1  Kaksi väliä ", {QStringLiteral("1")}, "Kaksi väliä"},
      {"   1 Alussa välejä", {QStringLiteral("1")}, "Alussa välejä"},
  };
  for (const Tapaus& t : tapaukset) {
    ASSERT_TRUE(basTiedot::Lue_koppitiedosto(Hakemisto(QString::fromUtf8(t.teksti)))) << t.teksti;
    // Element 0 is left out, so the cases list only real keys.
    EXPECT_EQ(Avaimet().mid(1), t.avaimet) << t.teksti;
    EXPECT_EQ(basTiedot::Pykälät.back().Otsikko, QString::fromUtf8(t.viimeinen_otsikko)) << t.teksti;
  }
}

// A section without a chapter is skipped, not an error: loading succeeds and only element 0
// remains in both lists.
TEST_F(Kirjahakemisto, AFileWithoutChaptersGivesEmptyLists) {
  ASSERT_TRUE(basTiedot::Lue_koppitiedosto(Hakemisto(QStringLiteral("1.1 Vain pykälä\n; kommentti"))));
  EXPECT_EQ(basTiedot::Pykälät.size(), 1u);
  EXPECT_EQ(basTiedot::Luvut.size(), 1u);
}

// The first load gives a known book; each failing load after it must leave exactly those keys.
TEST_F(Kirjahakemisto, AFileThatCannotBeReadLeavesTheBookAsItWas) {
  ASSERT_TRUE(basTiedot::Lue_koppitiedosto(Hakemisto(QStringLiteral("1 A\n1.1 B"))));
  QString liikaa = QStringLiteral("1 A\n");
  // One section more than the 300 a chapter may have.
  for (int i = 1; i <= 301; ++i) liikaa += QStringLiteral("1.%1 B\n").arg(i);
  QString rivejä;
  // Each of the 10001 lines ends with "\n", so the split gives one more, empty part: 10002 against
  // a limit of 10001. Comment lines count too, since the limit applies before they are skipped.
  for (int i = 0; i < 10001; ++i) rivejä += QStringLiteral("; rivi\n");
  struct Tapaus {
    const char* nimi;
    QString polku;
  };
  // All the files are written here, before the loop loads the first of them, so each has its own
  // name.
  const std::vector<Tapaus> tapaukset{
      {"a chapter of 301 sections", Hakemisto(liikaa, QStringLiteral("a.swe"))},
      {"10002 lines", Hakemisto(rivejä, QStringLiteral("b.swe"))},
      {"no file", Polku(QStringLiteral("puuttuu.swe"))},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_FALSE(basTiedot::Lue_koppitiedosto(t.polku)) << t.nimi;
    EXPECT_EQ(Avaimet(), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("1.1")})) << t.nimi;
  }
  // Exactly 300 sections are still accepted, and the last one lands in slot 300, the final slot of
  // the array.
  QString kolmesataa = QStringLiteral("1 A\n");
  for (int i = 1; i <= 300; ++i) kolmesataa += QStringLiteral("1.%1 B\n").arg(i);
  EXPECT_TRUE(basTiedot::Lue_koppitiedosto(Hakemisto(kolmesataa)));
  EXPECT_EQ(basTiedot::Luvut[1].Pykälärivit[300].Numero, QStringLiteral("1.300"));
}

}  // namespace
