/*
 * Tests the end mark and the heading picture against a small common package written into the
 * test's folder, which holds end.wmf and only the Swedish heading. Some tests call the functions
 * on a bare document, one opens a whole section in the reader, and others look at the temporary
 * files and at a missing picture. Since those files are reused when present, SetUp deletes them so
 * that a test loads from its own package.
 */
#include "textbook/book/basTiedot_loppumerkki.h"

#include "textbook/book/Kuva.h"
#include "textbook/book/Kirjatesti.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Module2_äänet.h"

namespace {

using testsupport::boxes;

class Loppumerkki : public kirjatesti::Testi {
protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    kansio.write(QStringLiteral("kuvat/BCommon.azz"),
                 tarmelo4testi::Paketti({{QStringLiteral("end.wmf"), testipaketit::Svg(Qt::green, 30, 20)},
                                         {QStringLiteral("headswe.wmf"), testipaketit::Svg(Qt::blue, 300, 40)}}));
    Module2::Etsi_temppipolku();
    Kuva::Poista_väliaikaistiedostot();
  }
};

TEST_F(Loppumerkki, TheEndMarkIsALinkAfterTheLastLine) {
  platform::RichDocument teksti;
  teksti.setText(QStringLiteral("viimeinen rivi"));
  basTiedot::Lisää_loppumerkki(teksti);
  // 14 characters, the line break and U+FFFC, the object replacement character that stands for the
  // picture.
  EXPECT_EQ(teksti.Text(), QStringLiteral("viimeinen rivi\n") + QChar(0xFFFC));
  const auto kentät = teksti.fields();
  ASSERT_EQ(kentät.size(), 1u);
  EXPECT_EQ(kentät[0].kind, 1);
  EXPECT_EQ(kentät[0].data, QStringLiteral("Loppumerkki"));
  EXPECT_EQ(kentät[0].start, 15);  // the mark itself
  EXPECT_EQ(kentät[0].length, 1);
  EXPECT_TRUE(platform::fileExists(Module2::Temppipolku + QStringLiteral("L.tmp")));
  // Marks left from before go; the newest stays.
  basTiedot::Lisää_loppumerkki(teksti);
  // There are two marks now; false takes one and true takes the last.
  basTiedot::Poista_loppumerkki(teksti, false);
  EXPECT_EQ(teksti.pictures().size(), 1u);
  basTiedot::Poista_loppumerkki(teksti, true);
  EXPECT_TRUE(teksti.pictures().empty());
}

TEST_F(Loppumerkki, TheHeadingPictureStandsInThePageHeader) {
  platform::RichDocument teksti;
  basTiedot::Lisää_otsikkokuva(teksti);
  // The pointer is used below, so a missing header must stop the test here.
  ASSERT_NE(teksti.headerIfAny(), nullptr);
  EXPECT_EQ(teksti.headerIfAny()->pictures().size(), 1u);
  EXPECT_EQ(teksti.headerIfAny()->paragraphFormat(0, 1).alignment, platform::Alignment::Center);
  // The header is cleared before each insertion, so a second call does not add a second picture.
  basTiedot::Lisää_otsikkokuva(teksti);
  EXPECT_EQ(teksti.headerIfAny()->pictures().size(), 1u);
}

TEST_F(Loppumerkki, AnOpenedSectionEndsWithItsMark) {
  Kirjoita_kirja(kirjatesti::Kirja);
  Avaa(QStringLiteral("1.1"));
  const platform::RichDocument& teksti = lukija->TX(0).document();
  EXPECT_EQ(teksti.Text(), QStringLiteral("Pykälä 1.1\n") + QChar(0xFFFC));
  EXPECT_EQ(teksti.pictures().size(), 1u);  // the nested pass's mark only
  ASSERT_NE(teksti.headerIfAny(), nullptr);
  EXPECT_EQ(teksti.headerIfAny()->pictures().size(), 1u);
}

TEST_F(Loppumerkki, TemporaryFilesAreDeleted) {
  platform::RichDocument teksti;
  basTiedot::Lisää_loppumerkki(teksti);
  basTiedot::Lisää_otsikkokuva(teksti);
  // Without this check the test could pass even if the file had never been written.
  ASSERT_TRUE(platform::fileExists(Module2::Temppipolku + QStringLiteral("temps.dat")));
  Kuva::Poista_väliaikaistiedostot();
  EXPECT_FALSE(platform::fileExists(Module2::Temppipolku + QStringLiteral("temps.dat")));
  EXPECT_FALSE(platform::fileExists(Module2::Temppipolku + QStringLiteral("L.tmp")));
  Kuva::Poista_väliaikaistiedostot();  // nothing there: no message
}

TEST_F(Loppumerkki, AMissingEndPictureIsReported) {
  // Overwrites the package from SetUp with one that lacks end.wmf.
  kansio.write(QStringLiteral("kuvat/BCommon.azz"),
               tarmelo4testi::Paketti({{QStringLiteral("muu.wmf"), testipaketit::Svg(Qt::green)}}));
  Module2::OhitaKuvavirheet = true;
  boxes().expect(platform::msgbox::Ok, QStringLiteral("Loppumerkin lisäämisessä tapahtui virhe!"));
  platform::RichDocument teksti;
  teksti.setText(QStringLiteral("a\n"));
  basTiedot::Lisää_loppumerkki(teksti);
  // The error comes before the insertion, so the text is unchanged.
  EXPECT_EQ(teksti.Text(), QStringLiteral("a\n"));
}

}  // namespace
