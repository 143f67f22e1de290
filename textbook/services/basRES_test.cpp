/*
 * Checks the text services together: the numbered texts and their placeholders, finding and
 * filling tags, plain quotation marks, and removal of a file extension. The expected texts are the
 * table's own Finnish wording, so changing a message there means changing it here too.
 */
#include "textbook/services/Tagit.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_tekstit.h"
#include "textbook/services/basXML.h"

#include <gtest/gtest.h>

namespace {

// Hae_teksti searches by halving, so one entry out of order could hide others. The strict
// comparison also rules out duplicates, and a failure prints the later number of the pair.
TEST(Tekstitaulu, NumbersAreUniqueAndAscending) {
  const auto& taulu = basRES::Tekstitaulu();
  for (std::size_t i = 1; i < taulu.size(); ++i) EXPECT_LT(taulu[i - 1].Numero, taulu[i].Numero) << taulu[i].Numero;
  EXPECT_EQ(basRES::Hae_teksti(704), QStringLiteral("Käyttäjätietojen tallennus epäonnistui!"));
  EXPECT_EQ(basRES::Hae_teksti(2031), QStringLiteral("Luetaan käyttäjäkohtaiset asetukset..."));
}

TEST(Tekstitaulu, PlaceholdersAreFilledInTurn) {
  struct Tapaus {
    std::int16_t numero;
    const char* argumentit;
    const char* tulos;
  };
  // An empty argument text leaves "|1" standing, while one of blanks replaces it with nothing: two
  // blanks remain, the ones around the placeholder. A part without a placeholder is dropped, as
  // "b" is in "a|b". Number 3 has no text, so its argument is not used.
  const std::vector<Tapaus> tapaukset{
      {458, "kuva.jpg", "Tiedostoa kuva.jpg ei löytynyt!"},
      {458, "", "Tiedostoa |1 ei löytynyt!"},
      {458, "   ", "Tiedostoa  ei löytynyt!"},
      {701, "10", "Muistilappuja voi olla yhdessä pykälässä maksimissaan 10 kappaletta."},
      {458, "a|b", "Tiedostoa a ei löytynyt!"},
      {3, "a", ""},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(basRES::Hae_teksti(t.numero, QString::fromUtf8(t.argumentit)), QString::fromUtf8(t.tulos))
        << t.numero << " " << t.argumentit;
}

// The result keeps the letter case of the text, not of the name asked for. An element that is
// absent gives "", and one without an end tag runs to the end of the text.
TEST(Tagielementti, IsFoundInAnyLetterCaseWithBothTags) {
  const QString teksti = QStringLiteral("{\\rtf alku <ÄÄNILINKIT><TEKSTI>en bil</TEKSTI></ÄÄNILINKIT> loppu}");
  EXPECT_EQ(basXML::Anna_tagi(QStringLiteral("äänilinkit"), teksti),
            QStringLiteral("<ÄÄNILINKIT><TEKSTI>en bil</TEKSTI></ÄÄNILINKIT>"));
  EXPECT_EQ(basXML::Anna_tagi(QStringLiteral("KUVAT"), teksti), QString());
  EXPECT_EQ(basXML::Anna_tagi(QStringLiteral("X"), QStringLiteral("a<X>b")), QStringLiteral("<X>b"));
}

// A pattern without a star gives "" and not the pattern itself.
TEST(Tagielementti, PatternsTakeTheNameAtTheirStar) {
  EXPECT_EQ(Tagit::Täytä_tagi(QStringLiteral("</*>"), QStringLiteral("ALA")), QStringLiteral("</ALA>"));
  EXPECT_EQ(Tagit::Täytä_tagi(QStringLiteral("<>"), QStringLiteral("ALA")), QString());
}

TEST(Tekstitoiminnot, TypographicQuotesAndTheEnDashArePlain) {
  QString teksti = QStringLiteral(u"\u2018a\u2019 \u201Cb\u201D c\u2013d e\u2014f");
  EXPECT_EQ(basTiedot::Siisti_lainausmerkit(teksti), QStringLiteral(u"'a' \"b\" c-d e\u2014f"));
  EXPECT_EQ(teksti, QStringLiteral(u"'a' \"b\" c-d e\u2014f"));
  QString tavallinen = QStringLiteral("tavallinen teksti");
  EXPECT_EQ(basTiedot::Siisti_lainausmerkit(tavallinen), QStringLiteral("tavallinen teksti"));
}

// Only the part from the last dot on is removed, so "1.2.3" keeps its first dot; a text without a
// dot comes back whole.
TEST(Tekstitoiminnot, TheLastDotEndsTheText) {
  EXPECT_EQ(basTiedot::Poista_tiedostopääte(QStringLiteral("ruki001.sal")), QStringLiteral("ruki001"));
  EXPECT_EQ(basTiedot::Poista_tiedostopääte(QStringLiteral("1.2.3")), QStringLiteral("1.2"));
  EXPECT_EQ(basTiedot::Poista_tiedostopääte(QStringLiteral("1.2")), QStringLiteral("1"));
  EXPECT_EQ(basTiedot::Poista_tiedostopääte(QStringLiteral("a.b.c")), QStringLiteral("a.b"));
  EXPECT_EQ(basTiedot::Poista_tiedostopääte(QStringLiteral("abc")), QStringLiteral("abc"));
}

}  // namespace
