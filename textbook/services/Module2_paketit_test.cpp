/*
 * Builds small packages in a test folder, reads them back through Module2's picture and text
 * readers, and checks the result codes, numbers, names, images, files and message boxes that come
 * out. A package starts with two little-endian 32-bit numbers; the table of contents goes in at
 * the one-based position the first one gives, and the second lies beyond it by the table's length.
 * A test usually writes its package where Tilan_paketti places it for one Pakettitila, then calls
 * Lataa for a picture or Teksti for a text. Declining an error box sets Module2::OhitaKuvavirheet,
 * which silences the loads that follow.
 */
#include "textbook/services/Module2_paketit.h"

#include "engine/shell/mFileHandle.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QtEndian>

namespace {

using tarmelo4testi::Jpeg;
using tarmelo4testi::Paketti;
using tarmelo4testi::Testi;
using testsupport::boxes;
namespace mb = platform::msgbox;

// A package whose table of contents is the given text (for tables the
// writer would refuse).
QByteArray Paketti_hakemistolla(const std::vector<content::PackageEntry>& kohdat, const QString& hakemisto) {
  QByteArray tavut = Paketti(kohdat, false);
  const std::int32_t h1 = qFromLittleEndian<std::int32_t>(tavut.constData());
  // The length that counts is that of the cp1252 bytes, one for each character. In UTF-8 an ä
  // would take two and push the second header value too far.
  const QByteArray siirretty = platform::toCp1252(mFileHandle::Sekoita_merkit(hakemisto, 0));
  // The first header value counts from one, so the text goes in at h1 - 1. With h1 = 17 and 10
  // bytes of text, it fills offsets 16 to 25 and the second header value becomes 27.
  tavut.insert(h1 - 1, siirretty);
  // The data pointer is fetched only after the insertion, which may have moved the buffer.
  qToLittleEndian<std::int32_t>(h1 + static_cast<std::int32_t>(siirretty.size()), tavut.data() + 4);
  return tavut;
}

// Runs each test with the Swedish folders set, so shared pictures are looked for in
// kuvat\BCommon.azz and search texts in tekstit\search.swe. A test that needs another edition
// changes Module1::Kieli itself.
class Paketit : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Aseta_ruotsin_kansiot();
  }
  // Number and name are references because the reader writes back the entry it found and the name
  // it searched by. Without a target file the picture goes to the program's own picture clipboard;
  // with one, the entry's bytes go to that file.
  std::int16_t Lataa(std::int32_t tila, std::int16_t& numero, QString& nimi, const QString& kohde = {}) {
    return Module2::Lataa_kuva_paketista(tila, numero, Module2::Kuvakirjasto, nimi, {}, kohde);
  }
  // With no name given, the number alone picks the entry.
  QString Teksti(std::int32_t tila, std::int16_t numero, const QString& nimi = {}) {
    return Module2::Lue_tiedosto_paketista(tila, numero, nimi);
  }
};

// The code comes from Module1::Kieli and must be set again by Aseta_kielikoodi after each change
// of edition; the package paths then follow the folders of that edition.
TEST_F(Paketit, EditionsGiveTheirCodeAndPackages) {
  Module1::KieliTiedostot[5].Kuvakansio = Polku(QStringLiteral("fik\\"));
  // The stored search file ends in a backslash, and the path expected from Tilan_paketti below has
  // lost it.
  Module1::KieliTiedostot[5].Hakutiedosto = Polku(QStringLiteral("fik\\search.fik\\"));
  Module1::Kieli = QStringLiteral("Suomikir");
  Module2::Aseta_kielikoodi();
  EXPECT_EQ(Module2::Kielikoodi, QStringLiteral("FIK"));
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::Yhteinen), Polku(QStringLiteral("fik\\BFinCommon.azz")));
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::Kirjautuminen), Polku(QStringLiteral("fik\\BLogin.FIK")));
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::Haku), Polku(QStringLiteral("fik\\search.fik")));
  Module1::Kieli = QStringLiteral("Ruotsi");
  Module2::Aseta_kielikoodi();
  EXPECT_EQ(Module2::Kielikoodi, QStringLiteral("SWE"));
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::Yhteinen), Polku(QStringLiteral("kuvat\\BCommon.azz")));
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::JV), Polku(QStringLiteral("kuvat\\bjv.swe")));
  Module1::Olemuspolku = Polku(QStringLiteral("olemukset\\"));
  Module2::LukijaTiedot.Olemustiedosto = QStringLiteral("sininen.azp");
  // The skin package is the skin folder joined to the file name in the reader data; the edition's
  // code has no part in it.
  EXPECT_EQ(Module2::Tilan_paketti(Module2::Pakettitila::Olemus), Polku(QStringLiteral("olemukset\\sininen.azp")));
  // An unknown edition leaves the values as they were.
  Module1::Kieli = QStringLiteral("viro");
  Module2::Aseta_kielikoodi();
  EXPECT_EQ(Module2::Kielikoodi, QStringLiteral("SWE"));
}

// The wanted picture is entry 7 behind six others, stored with a folder and asked for in capitals.
// The sizes tell the pictures apart: 8 by 6 for the named one, 4 by 4 for the rest.
TEST_F(Paketit, NamesAreFoundWithoutTheirFolderInAnyLetterCase) {
  std::vector<content::PackageEntry> kohdat;
  for (int i = 1; i <= 6; ++i) kohdat.push_back({QStringLiteral("muu%1.jpg").arg(i), Jpeg(4, 4, Qt::red)});
  kohdat.push_back({QStringLiteral("kuvat\\ok_a.jpg"), Jpeg(8, 6, Qt::blue)});
  kansio.write(QStringLiteral("kuvat/BCommon.azz"), Paketti(kohdat));
  std::int16_t numero = 0;
  QString nimi = QStringLiteral("OK_A.JPG");
  ASSERT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ladattu);
  EXPECT_EQ(numero, 7);
  EXPECT_EQ(Module2::Hae_kuva_leikepöydältä().size(), QSize(8, 6));
  // An empty name takes the number given.
  numero = 2;
  nimi.clear();
  ASSERT_EQ(Module2::Lataa_kuva_paketista(Module2::Pakettitila::Yhteinen, numero, Module2::Jpeg, nimi),
            Module2::Ladattu);
  // A size of 8 by 6 here would mean that the picture of the previous load was still on the
  // clipboard.
  EXPECT_EQ(Module2::Hae_kuva_leikepöydältä().size(), QSize(4, 4));
}

// The letters in front go and the digits are brought to four: 12 gains two zeros and 00012 loses
// one, so both names find the entry 0012.
TEST_F(Paketit, SectionPictureNamesBecomeTheirFourDigitNumber) {
  kansio.write(QStringLiteral("kuvat/bjv.swe"), Paketti({{QStringLiteral("0012"), Jpeg(3, 3, Qt::green)}}));
  for (const char* annettu : {"WP12", "JV00012"}) {
    // Cleared in each round, so that the 1 expected below has to come from the search and not from
    // the round before.
    std::int16_t numero = 0;
    QString nimi = QString::fromUtf8(annettu);
    EXPECT_EQ(Lataa(Module2::Pakettitila::JV, numero, nimi), Module2::Ladattu) << annettu;
    EXPECT_EQ(nimi, QStringLiteral("0012")) << annettu;
    EXPECT_EQ(numero, 1) << annettu;
  }
}

// Three loads fail in the same way. After Yes the next failure is reported again; after No the
// third passes without a box.
TEST_F(Paketit, AMissingPictureIsReportedUntilTheUserDeclines) {
  kansio.write(QStringLiteral("kuvat/BCommon.azz"),
               Paketti_hakemistolla({{QStringLiteral("a"), Jpeg(2, 2, Qt::red)}, {QStringLiteral("b"), "x"}},
                                    QStringLiteral("a.jpg;1\nb.jpg;1;2\n")));
  std::int16_t numero = 0;
  // A matching line of three fields gives no number: the picture is missing.
  QString nimi = QStringLiteral("b.jpg");
  boxes().expect(mb::Yes, QStringLiteral("Kuvanlatausvirhe paketista: \r\nBCommon.azz\r\n(") +
                              Polku(QStringLiteral("kuvat\\")) +
                              QStringLiteral(")\r\nNäytetäänkö muita kuvanlatausvirheitä?"));
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ei_ladattu);
  EXPECT_EQ(boxes().shown().back().request.title, QStringLiteral("Virhe!"));
  numero = 0;
  boxes().expect(mb::No, QStringLiteral("Kuvanlatausvirhe"));
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ei_ladattu);
  EXPECT_TRUE(Module2::OhitaKuvavirheet);
  numero = 0;
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ei_ladattu);
  // Two boxes for three failures: the last one was not reported.
  EXPECT_EQ(boxes().shown().size(), 2u);
}

TEST_F(Paketit, TheSkinnedBoxReportsOnceTheDialogPicturesAreThere) {
  // A table without a closing line feed: every line holds ";".
  kansio.write(QStringLiteral("kuvat/BCommon.azz"),
               Paketti_hakemistolla({{QStringLiteral("a"), Jpeg(2, 2, Qt::red)}}, QStringLiteral("a.jpg;1")));
  // With the dialog pictures loaded, the question goes to basOrviMB_IB::Viestiikkuna instead of
  // the system's message box.
  Module2::DialogikuvatLadattu = true;
  int kysytty = 0;
  basOrviMB_IB::Viestiikkuna = ([&](const QString&, const QString&, std::int32_t kuvake, std::int32_t painikkeet) {
    ++kysytty;
    EXPECT_EQ(kuvake, 1);
    EXPECT_EQ(painikkeet, 2);
    // Button 2 declines further reports, as No does in the system's box, and so sets
    // OhitaKuvavirheet.
    return std::int16_t(2);
  });
  std::int16_t numero = 0;
  QString nimi = QStringLiteral("x.jpg");
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ei_ladattu);
  EXPECT_EQ(kysytty, 1);
  EXPECT_TRUE(Module2::OhitaKuvavirheet);
}

// The name is missing here as well, but the table Paketti writes ends in a line feed, and the
// picture reader then fails without asking the user anything.
TEST_F(Paketit, ATableEndingInALineFeedStopsThePictureReaderSilently) {
  kansio.write(QStringLiteral("kuvat/BCommon.azz"),
               Paketti({{QStringLiteral("a.txt"), "eka"}, {QStringLiteral("b.txt"), "toka"}}));
  std::int16_t numero = 0;
  QString nimi = QStringLiteral("puuttuu.jpg");
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Ei_ladattu);
  EXPECT_TRUE(boxes().shown().empty());
  kansio.write(QStringLiteral("tekstit/search.swe"),
               Paketti({{QStringLiteral("text.sal"), "eka"}, {QStringLiteral("search.ind"), "toka"}}));
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 0, QStringLiteral("puuttuu")), QString());
  // The text reader falls back on the number when the name is not found: 1 gives the first entry,
  // while 0 above gave nothing. The t at the end is the first byte of the next entry.
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 1, QStringLiteral("puuttuu")), QStringLiteral("ekat"));
}

// An entry is read up to and including the byte where the next one starts: "eka" before "toka"
// comes out as "ekat". The last entry has no follower and comes out exact.
TEST_F(Paketit, EveryEntryButTheLastEndsWithTheNextOnesFirstByte) {
  kansio.write(QStringLiteral("tekstit/search.swe"),
               Paketti({{QStringLiteral("text.sal"), "eka"}, {QStringLiteral("search.ind"), "toka"}}));
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 0, QStringLiteral("TEXT.SAL")), QStringLiteral("ekat"));
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 0, QStringLiteral("search.ind")), QStringLiteral("toka"));
  // Only two entries exist, so a number past the last gives an empty text and not an error.
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 3), QString());
}

// The reader does not make the target's folder: the load fails and leaves no file. In a folder
// that exists, the file gets the raw bytes, with no attempt to decode them as a picture.
TEST_F(Paketit, BytesGoUnchangedToATargetFileInAFolderThatExists) {
  kansio.write(QStringLiteral("kuvat/BCommon.azz"),
               Paketti({{QStringLiteral("end.wmf"), "<svg/>"}, {QStringLiteral("b"), "x"}}));
  std::int16_t numero = 0;
  QString nimi = QStringLiteral("end.wmf");
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi, Polku(QStringLiteral("puuttuu\\temp1.dat"))),
            Module2::Ei_ladattu);
  EXPECT_FALSE(kansio.exists(QStringLiteral("puuttuu/temp1.dat")));
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi, Polku(QStringLiteral("temp1.dat"))), Module2::Ladattu);
  // The x belongs to the next entry, so whoever uses the file has to bear one extra byte at its
  // end.
  EXPECT_EQ(kansio.read(QStringLiteral("temp1.dat")), QByteArray("<svg/>x"));
}

TEST_F(Paketit, PicturesAreDecodedByKind) {
  const QByteArray svg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\"><rect width=\"30\" "
      "height=\"10\" fill=\"red\"/></svg>");
  // The order matters too: the JPEG is read with the "<" of the SVG behind it, and the SVG with
  // the "e" of "ei kuva". Both must still decode.
  kansio.write(QStringLiteral("kuvat/BCommon.azz"), Paketti({{QStringLiteral("kuva.jpg"), Jpeg(5, 5, Qt::red)},
                                                             {QStringLiteral("otsikko.wmf"), svg},
                                                             {QStringLiteral("rikki.jpg"), "ei kuva"}}));
  const auto lataa = [&](const char* nimi, std::int16_t purku) {
    std::int16_t numero = 0;
    QString n = QString::fromUtf8(nimi);
    return Module2::Lataa_kuva_paketista(Module2::Pakettitila::Yhteinen, numero, purku, n);
  };
  EXPECT_EQ(lataa("otsikko.wmf", Module2::Kuvakirjasto), Module2::Ladattu);
  EXPECT_EQ(Module2::Hae_kuva_leikepöydältä().size(), QSize(30, 10));
  EXPECT_EQ(lataa("otsikko.wmf", Module2::Jpeg), Module2::Ei_ladattu);
  // A failed load empties the picture clipboard, so the 30 by 10 picture from before cannot be
  // taken for the new one.
  EXPECT_TRUE(Module2::Hae_kuva_leikepöydältä().isEmpty());
  EXPECT_EQ(lataa("rikki.jpg", Module2::Kuvakirjasto), Module2::Ei_ladattu);
  EXPECT_EQ(lataa("kuva.jpg", Module2::Jpeg), Module2::Ladattu);
  // The user's clipboard is not touched by pictures.
  EXPECT_EQ(leikepöytä.teksti, QStringLiteral("käyttäjän oma"));
}

// A missing package has a result code of its own, apart from Ei_ladattu for a missing picture. The
// text reader has only the empty string for both, and the box tells the difference.
TEST_F(Paketit, AMissingPackageIsReportedByTheFileCheck) {
  std::int16_t numero = 1;
  QString nimi;
  boxes().expect(mb::Ok, QStringLiteral("Tiedostoa BCommon.azz ei löytynyt!"));
  EXPECT_EQ(Lataa(Module2::Pakettitila::Yhteinen, numero, nimi), Module2::Paketti_puuttuu);
  boxes().expect(mb::Ok, QStringLiteral("Tiedostoa search.swe ei löytynyt!"));
  EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 1), QString());
}

// Positions in the header that point outside the file must end in an empty text, whether the entry
// is asked for by number or by name.
TEST_F(Paketit, ADamagedPackageGivesNothing) {
  const QByteArray hyvä = Paketti({{QStringLiteral("a.txt"), "eka"}, {QStringLiteral("b.txt"), "toka"}});
  struct Tapaus {
    const char* nimi;
    QByteArray tavut;
  };
  // Each copy has one header value raised to 100000, far past the end of these few bytes, while
  // the other value stays right.
  QByteArray iso_h1 = hyvä;
  qToLittleEndian<std::int32_t>(100000, iso_h1.data());
  QByteArray iso_h2 = hyvä;
  qToLittleEndian<std::int32_t>(100000, iso_h2.data() + 4);
  // Eight bytes are just the two header numbers, with no start table, contents or data after them.
  const std::vector<Tapaus> tapaukset{{"only the header", hyvä.left(8)},
                                      {"a start table past the end", iso_h1},
                                      {"a data area past the end", iso_h2},
                                      {"nothing", QByteArray()}};
  for (const Tapaus& t : tapaukset) {
    kansio.write(QStringLiteral("tekstit/search.swe"), t.tavut);
    EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 1), QString()) << t.nimi;
    EXPECT_EQ(Teksti(Module2::Pakettitila::Haku, 0, QStringLiteral("a.txt")), QString()) << t.nimi;
  }
}

}  // namespace
