// The program contents: the course template filled section by section.
#include "lindro/course/frmOhjelmaInfo.h"

#include "lindro/course/Kurssihakemisto.h"

#include <gtest/gtest.h>

namespace {

TEST(Ohjelmainfo, SectionsFilledAndTheCurrentSectionKept) {
  // Course 1 has four sections of twenty exercises, 80 in all, so exercise 3 of course 2 is
  // expected as 83 in its first section and 103 in its second.
  mValikkoMain::Lue_kurssihakemiston_rivit({QStringLiteral("1;0;0;Eka"), QStringLiteral("A"), QStringLiteral("B"),
                                            QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("2;0;0;Toka, kurssi"),
                                            QStringLiteral("Koti"), QStringLiteral("Koulu")});
  modEAAspecial::Kurssitaulukko[2][1][3].Otsikko = QStringLiteral("Eläimet");
  modEAAspecial::Kurssitaulukko[2][1][3].Tyyppinimi = QStringLiteral("Kuvasana");
  mYleinen::Nykyinen_luokka = 2;
  mYleinen::Nykyinen_jakso = 2;
  // Exercises 5 and 15 show the padding to two characters, and the second introduction shows that
  // a tag with no text vanishes.
  const QString pohja = QStringLiteral(
      "<luokka1>#,<jakso1>|<numero1_5>|<numero1_15>|<juoksevanumero1_3>|<juoksevanumero2_3>|<harjoitusnimi1_3>|"
      "<jaksoinfo1>|<jaksoinfo2>");
  const QString tulos = Ohjelmainfo::Täytä(pohja, 2, [](int a) { return a == 1 ? QStringLiteral("Johdanto") : QString(); });
  EXPECT_EQ(tulos, QStringLiteral("Toka, kurssi  - Koti| 5|15| 83|103|Eläimet (Kuvasana)|Johdanto|"));
  EXPECT_EQ(mYleinen::Nykyinen_jakso, 2);
  // The course list and the table are globals, so they are emptied for the tests that run after
  // this one.
  mValikkoMain::Nollaa_kurssit();
  modEAAspecial::Kurssitaulukko = {};
}

// A section introduction is shown by its plain text, whether it is stored
// as a rich text or as lines of text.
TEST(Ohjelmainfo, IntroductionOfRichOrPlainText) {
  const QString rikas = QStringLiteral("<orvitext version=\"1\"><p>Rikas <t b=\"1\">johdanto</t></p></orvitext>");
  EXPECT_EQ(Ohjelmainfo::Johdannon_teksti(rikas), QStringLiteral("Rikas johdanto"));
  // Compared after trimming, so the test does not depend on whether the final line break survives
  // the loading.
  EXPECT_EQ(Ohjelmainfo::Johdannon_teksti(QStringLiteral("Tässä jaksossa opit kertomaan itsestäsi.\r\n")).trimmed(),
            QStringLiteral("Tässä jaksossa opit kertomaan itsestäsi."));
}

}  // namespace
