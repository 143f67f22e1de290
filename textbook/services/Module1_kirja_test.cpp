/*
 * Checks the way from a section key to the entry name of its text and back, the paths of the
 * edition's book files, and the reading of section texts and jump targets. The tests share a small
 * section list and the Swedish folders set up by the fixture, and write enciphered files where a
 * reader needs them. Several tests change Kieli or the section list after the set-up, so the order
 * of the checks inside them matters.
 */
#include "textbook/services/Module1_kirja.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Tarmelo4testi.h"

namespace {

using tarmelo4testi::Testi;
using testsupport::boxes;

// Gives each test the Swedish edition and three sections with known positions, and builds the book
// files the way the readers expect them.
class Kirjatiedostot : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Aseta_ruotsin_kansiot();
    // Element 0 is the empty one that the lookups count on; "1", "1.1" and "1.2" thus stand at 1,
    // 2 and 3, the numbers seen in the entry names below.
    basTiedot::Pykälät = {{},
                          {QStringLiteral("1"), QStringLiteral("Sanajärjestys")},
                          {QStringLiteral("1.1"), QStringLiteral("Päälause")},
                          {QStringLiteral("1.2"), QStringLiteral("Sivulause")}};
  }
  static QByteArray Salattu(const QString& teksti) {
    // First to code page 1252, then enciphered in place: the cipher works on the bytes, so the
    // order cannot be turned round.
    QByteArray tavut = platform::toCp1252(teksti);
    platform::encipherInPlace(tavut);
    return tavut;
  }
  // The text package of the given section texts, entry n section n.
  void Kirjoita_tekstit(const QStringList& tekstit) {
    std::vector<content::PackageEntry> kohdat;
    // Entries are named from 1, so the list's item 0 becomes "1.rtf" and belongs to section 1.
    for (qsizetype i = 0; i < tekstit.size(); ++i)
      kohdat.push_back({QStringLiteral("%1.rtf").arg(i + 1), Salattu(tekstit[i])});
    kansio.write(QStringLiteral("tekstit/text.swe"), tarmelo4testi::Paketti(kohdat, false));
  }
};

TEST_F(Kirjatiedostot, KindsNameTheEditionsFiles) {
  const QString t = Polku(QStringLiteral("tekstit\\"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("KOPPITIEDOSTO")), t + QStringLiteral("index.swe"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("tekstipolku")), t);
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("kohdetiedosto")), t + QStringLiteral("target.swe"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("tekstitiedosto")), t + QStringLiteral("search.swe"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("teksti")), t + QStringLiteral("text.swe"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("Tietoja")), t + QStringLiteral("info.swe"));
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("hakuindeksi")), QString());
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("x")), std::nullopt);
  // No edition has this name. A known kind then gives an empty path, not the missing value that
  // "x" gave above.
  Module1::Kieli = QStringLiteral("viro");
  EXPECT_EQ(Module1::Anna_kirjan_tiedosto(QStringLiteral("koppitiedosto")), QString());
  EXPECT_EQ(Module1::Anna_kuvapaketti(true), QString());
}

TEST_F(Kirjatiedostot, EntryNamesCarryTheEditionAndTheBookNumber) {
  // "Ru" is cut from "Ruotsi" with its capital kept, and "1.1" stands at position 2.
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("1.1"), false), QStringLiteral("Ruki002.sal"));
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("key1.2"), false), QStringLiteral("Ruki003.sal"));
  // Two beginnings are dropped in turn: the three characters "X: ", then "key". With "abc1" below
  // only the first applies.
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("X: key1.2"), true), QStringLiteral("Ruki003.sal"));
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("abc1"), true), QStringLiteral("Ruki001.sal"));
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("9"), false), QString());
  Module1::Kieli = QStringLiteral("suomi");
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("1"), false), QStringLiteral("suki001.sal"));
  // 1001 elements make 1000 the last position. Its name has four digits, as the three are a
  // minimum and nothing is cut off.
  basTiedot::Pykälät.resize(1001, {QStringLiteral("x"), {}});
  basTiedot::Pykälät[1000].Avain = QStringLiteral("tuhat");
  EXPECT_EQ(Module1::Anna_pykälän_tiedostonimi(QStringLiteral("tuhat"), false), QStringLiteral("suki1000.sal"));
}

TEST_F(Kirjatiedostot, EntryNamesGiveTheirSection) {
  EXPECT_EQ(Module1::Anna_numero_tiedostonimestä(QStringLiteral("C:\\kirja\\ruki007.sal")), 7);
  EXPECT_EQ(Module1::Anna_numero_tiedostonimestä(QString()), std::nullopt);
  // 99999 does not fit in 16 bits and gives no number instead of a wrapped one.
  EXPECT_EQ(Module1::Anna_numero_tiedostonimestä(QStringLiteral("ruki99999.sal")), std::nullopt);
  EXPECT_EQ(Module1::Anna_avain_tiedostonimestä(QStringLiteral("ruki003.sal")), QStringLiteral("1.2"));
  // The number 9 is read without trouble, but the list ends at 3, so there is no key.
  EXPECT_EQ(Module1::Anna_avain_tiedostonimestä(QStringLiteral("ruki009.sal")), QString());
}

TEST_F(Kirjatiedostot, KeysTitlesAndPositions) {
  EXPECT_EQ(Module1::Anna_pykälän_otsikko(QStringLiteral("1.1")), QStringLiteral("Päälause"));
  EXPECT_EQ(Module1::Anna_pykälän_otsikko(QStringLiteral("key1.1")), QStringLiteral("Päälause"));
  EXPECT_EQ(Module1::Anna_pykälän_otsikko(QStringLiteral("key1.1#kohta")), QStringLiteral("Päälause"));
  EXPECT_EQ(Module1::Anna_pykälän_otsikko(QStringLiteral("9")), QString());
  // The empty key finds element 0, so 0 is an answer and only -1 means not found.
  EXPECT_EQ(Module1::Anna_pykälän_indeksi(QString()), 0);
  EXPECT_EQ(Module1::Anna_pykälän_indeksi(QStringLiteral("1.2")), 3);
  EXPECT_EQ(Module1::Anna_pykälän_indeksi(QStringLiteral("key1.2")), -1);
  EXPECT_EQ(Module1::Anna_pykälän_avain(QStringLiteral("1.2")), QStringLiteral("1.2"));
  EXPECT_EQ(Module1::Anna_pykälän_avain(QStringLiteral("3")), QString());
}

TEST_F(Kirjatiedostot, SectionTextsAreReadOneByOne) {
  Kirjoita_tekstit(
      {QStringLiteral("{\\rtf1 eka}"), QStringLiteral("{\\rtf1 toka}"), QStringLiteral("{\\rtf1 kolmas}")});
  // Each entry but the last carries the first byte of the next; every text
  // ends with the closing NUL.
  const QString toka = Module1::Lue_pykälän_teksti(QStringLiteral("ruki002.sal"));
  EXPECT_TRUE(toka.startsWith(QStringLiteral("{\\rtf1 toka}")));
  // Two characters more than the text: the first byte of the third entry and the closing NUL. The
  // last entry, checked next, has the NUL alone.
  EXPECT_EQ(toka.size(), QStringLiteral("{\\rtf1 toka}").size() + 2);
  EXPECT_EQ(toka.back(), QChar(u'\0'));
  const QString kolmas = Module1::Lue_pykälän_teksti(QStringLiteral("ruki003.sal"));
  EXPECT_EQ(kolmas, QStringLiteral("{\\rtf1 kolmas}") + QChar(u'\0'));
  // The package holds entries 1 to 3, so the numbers on either side, 4 and 0, give empty text.
  EXPECT_EQ(Module1::Lue_pykälän_teksti(QStringLiteral("ruki004.sal")), QString());
  EXPECT_EQ(Module1::Lue_pykälän_teksti(QStringLiteral("ruki000.sal")), QString());
}

TEST_F(Kirjatiedostot, ATextThatIsNoRtfIsRefused) {
  // The RTF mark is matched by letter case, so "{\RTF1" is refused just like plain text.
  Kirjoita_tekstit({QStringLiteral("{\\RTF1 iso}"), QStringLiteral("pelkkä teksti")});
  EXPECT_EQ(Module1::Lue_pykälän_teksti(QStringLiteral("ruki001.sal")), QString());
  EXPECT_EQ(Module1::Lue_pykälän_teksti(QStringLiteral("ruki002.sal")), QString());
}

TEST_F(Kirjatiedostot, AMissingTextPackageIsReportedByTheFileCheck) {
  // The box comes from the check of the file and names it without its folder; the caller gets only
  // the empty text.
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Tiedostoa text.swe ei löytynyt!"));
  EXPECT_EQ(Module1::Lue_pykälän_teksti(QStringLiteral("ruki001.sal")), QString());
}

TEST_F(Kirjatiedostot, TargetsNameASectionAndAPlace) {
  kansio.write(QStringLiteral("tekstit/target.swe"),
               Salattu(QStringLiteral("; kohteet\r\n\r\nkirja\\ruki003.sal|kohta|ohitetaan\r\n  ruki002.sal|toinen \r\n"
                                      "ilman\r\nruki009.sal|ei pykälää\r\nabc\r\nruki001.sal|myöhemmin\r\n")));
  ASSERT_EQ(Module1::Lue_kohdetiedosto(), true);
  ASSERT_EQ(Module1::Kohteet.size(), 2u);
  // The name is kept with its folder as the line gives it, while the key comes from the number 3
  // inside it.
  EXPECT_EQ(Module1::Kohteet[0].Tiedostonimi, QStringLiteral("kirja\\ruki003.sal"));
  EXPECT_EQ(Module1::Kohteet[0].Kohde, QStringLiteral("kohta"));
  EXPECT_EQ(Module1::Kohteet[0].Avain, QStringLiteral("1.2"));
  EXPECT_EQ(Module1::Kohteet[1].Kohde, QStringLiteral("toinen"));
}

TEST_F(Kirjatiedostot, ATargetFileWithNoTargetGivesFalse) {
  kansio.write(QStringLiteral("tekstit/target.swe"),
               Salattu(QStringLiteral("; vain kommentti\r\nabc\r\nruki001.sal|x")));
  EXPECT_EQ(Module1::Lue_kohdetiedosto(), false);
  EXPECT_TRUE(Module1::Kohteet.empty());
}

TEST_F(Kirjatiedostot, AMissingTargetFileIsReported) {
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Kohdetiedosto: \r\n"));
  EXPECT_EQ(Module1::Lue_kohdetiedosto(), std::nullopt);
  // No box is queued for this second call: without an edition there is no file to name, and the
  // answer is the same missing value.
  Module1::Kieli = QStringLiteral("viro");
  EXPECT_EQ(Module1::Lue_kohdetiedosto(), std::nullopt);
}

}  // namespace
