// The search without its window: snippets, the whole-word test, the two
// searches' nodes and keys, and the cancel test of the whole-book search.
#include "textbook/navigation/Etsintä.h"

#include <gtest/gtest.h>

#include "textbook/book/Kirjatesti.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

namespace {

using kirjatesti::Puu;

// One row of the snippet table: the text, the 0-based hit position, the expected piece, and the
// reason that is printed when the row fails.
struct Pätkätapaus {
  const char16_t* teksti;
  std::int32_t p;
  const char16_t* odotettu;
  const char* miksi;
};

// The snippet rule searched the whole text for each character; the scan
// that stops at the nearest ones must give the same piece everywhere.
QString Pätkä_koko_tekstistä(const QString& t, std::int32_t& p) {
  // Gives the 1-based position of the last c among the first loppu characters, 0 for none. A loppu
  // past the text's end is capped at its size.
  const auto viimeinen = [&t](QChar c, std::int32_t loppu) {
    if (loppu < 1) return 0;
    return static_cast<int>(t.lastIndexOf(c, std::min<std::int32_t>(loppu, static_cast<std::int32_t>(t.size())) - 1)) + 1;
  };
  // The counterpart forwards: the 1-based position of the first c at or after the 1-based alku, 0
  // for none or for an alku outside the text.
  const auto ensimmäinen = [&t](QChar c, std::int32_t alku) {
    if (alku < 1 || alku > t.size()) return 0;
    return static_cast<int>(t.indexOf(c, alku - 1)) + 1;
  };
  // Read as a 1-based position, the 0-based p names the character just before the hit, so the hit
  // itself starts at osuma + 1.
  const std::int32_t osuma = p;
  // A line feed becomes the first character of the piece, while the marks in the loop below start
  // it one character later. With neither, a stays 0 and the piece is empty.
  int a = viimeinen(u'\n', osuma);
  for (QChar c : {QChar(u'\t'), QChar(u'?'), QChar(u'!'), QChar(u'.')}) {
    const int i = viimeinen(c, osuma);
    if (i > a) a = i + 1;
  }
  // A mark directly before the hit would put a on the hit itself; the cap keeps that mark in the
  // piece.
  if (a > osuma) a = osuma;
  p = osuma + 1;
  // Without a stop after the hit the other marks are not looked at. With one, a nearer mark ends
  // the piece and belongs to it (b = i + 1), whereas the stop itself is left out.
  int b = ensimmäinen(u'.', osuma + 1);
  if (b != 0) {
    for (QChar c : {QChar(u'?'), QChar(u'!'), QChar(u'.'), QChar(u'\t'), QChar(u'\n')}) {
      const int i = ensimmäinen(c, osuma + 1);
      if (i != 0 && i < b) b = i + 1;
    }
  }
  // The character at b is excluded, so a piece that runs to the text's end loses its last
  // character: "tuolilla" ends as "tuolill".
  if (b == 0) b = static_cast<int>(t.size());
  if (b < a) b = a + 1;
  QString pätkä = a != 0 && b != 0 ? t.mid(a - 1, b - a) : QString();
  if (pätkä.size() > Etsintä::Snippetin_pituus) pätkä = pätkä.left(Etsintä::Snippetin_pituus) + QStringLiteral("...");
  // Spaces alone are trimmed, after the cut, so a leading line feed stays and a cut piece can be
  // shorter than 50 characters before its dots.
  qsizetype alku = 0, loppu = pätkä.size();
  while (alku < loppu && pätkä.at(alku) == u' ') ++alku;
  while (loppu > alku && pätkä.at(loppu - 1) == u' ') --loppu;
  return pätkä.mid(alku, loppu - alku);
}

// Compares Anna_Pätkä with the slow reference on 20000 short texts made mostly of marks and
// spaces, so that marks often stand side by side or next to the hit. The fixed seed makes a
// failure repeatable.
TEST(Etsintä, TheSnippetIsTheSameAsFromAScanOfTheWholeText) {
  const QString merkit = QStringLiteral("ab \n\t?!.");
  std::uint32_t siemen = 12345;
  const auto arpa = [&siemen](std::uint32_t n) {
    // Unsigned arithmetic wraps by definition. The lowest bits of such a generator repeat after
    // few steps, so the shift drops them before the remainder is taken.
    siemen = siemen * 1103515245u + 12345u;
    return (siemen >> 8) % n;
  };
  for (int kierros = 0; kierros < 20000; ++kierros) {
    QString t;
    const int pituus = static_cast<int>(arpa(40));
    for (int i = 0; i < pituus; ++i) t += merkit.at(arpa(static_cast<std::uint32_t>(merkit.size())));
    // Runs from 0 to pituus + 1, which takes in the empty text and positions at and past the end.
    const std::int32_t p = static_cast<std::int32_t>(arpa(static_cast<std::uint32_t>(pituus + 2)));
    std::int32_t p1 = p, p2 = p;
    ASSERT_EQ(Etsintä::Anna_Pätkä(t, p1), Pätkä_koko_tekstistä(t, p2)) << qPrintable(t) << " at " << p;
    ASSERT_EQ(p1, p2);
  }
}

// In the first row the stop is the 5th character, so the piece starts at the 6th, a space. The
// next stop is the 20th and is left out, and trimming leaves "Koira juoksee".
TEST(Etsintä, SnippetRunsFromTheSentenceStartToItsEnd) {
  const Pätkätapaus tapaukset[] = {
      {u"Alku. Koira juoksee. Loppu", 12, u"Koira juoksee", "from after the stop before to the stop after"},
      {u"Koira juoksee kotiin", 6, u"", "nothing before the hit marks a sentence start"},
      {u"A.\nKissa istuu tuolilla", 9, u"\nKissa istuu tuolill",
       "from the line feed; no stop after: to the end less one"},
      {u"Otsikko? Sana tässä! Ja.", 14, u"Sana tässä!", "an exclamation mark before the stop ends it, itself included"},
      {u"Otsikko? Sana tässä! Ja", 14, u"Sana tässä! J", "without a stop after the hit the others do not count"},
  };
  for (const auto& t : tapaukset) {
    std::int32_t p = t.p;
    EXPECT_EQ(Etsintä::Anna_Pätkä(QString::fromUtf16(t.teksti), p), QString::fromUtf16(t.odotettu)) << t.miksi;
    EXPECT_EQ(p, t.p + 1) << "the caller's position advances by one";
  }
}

TEST(Etsintä, SnippetCleaningAndTitle) {
  EXPECT_EQ(Etsintä::Siisti_pätkä(QStringLiteral(" a\tb\nc\u00abd\u00dee ")), QStringLiteral("a bc d e"));
  // The piece starts with the space after "X.", so the 50 characters are that space and 49 digits;
  // trimming then takes the space.
  const QString numerot = QStringLiteral("1234567890").repeated(6);
  std::int32_t p = 5;
  EXPECT_EQ(Etsintä::Anna_Pätkä(QStringLiteral("X. ") + numerot + u'.', p), numerot.left(49) + QStringLiteral("..."))
      << "cut at 50 characters, then trimmed";
  EXPECT_EQ(Etsintä::Hakuotsikko(QStringLiteral("kissa")), QStringLiteral("Etsitään: kissa"));
  // "Etsitään: " takes 10 of the 25 characters, which leaves 15 letters before the dots.
  EXPECT_EQ(Etsintä::Hakuotsikko(QStringLiteral("abcdefghijklmnopqrst")),
            QStringLiteral("Etsitään: abcdefghijklmno..."));
}

// The hits stand at 1, 6 and 12. An opening parenthesis is not a boundary character, so the first
// fails although a space follows it.
TEST(Etsintä, WholeWordTestLooksAtTheCharactersAroundTheHit) {
  const QString t = QStringLiteral("(talo talot talo");
  EXPECT_FALSE(Etsintä::FindKokoSana(t, 1, QStringLiteral("talo"))) << "after a parenthesis";
  EXPECT_FALSE(Etsintä::FindKokoSana(t, 6, QStringLiteral("talo"))) << "followed by a letter";
  EXPECT_TRUE(Etsintä::FindKokoSana(t, 12, QStringLiteral("talo"))) << "at the very end";
  EXPECT_EQ(Etsintä::Find(t, QString(), 1, 16), -1) << "an empty word finds nothing";
  // 16 is the case-blind search; 20 adds Kirjainkoko_lippu, and "TALO" is then not found.
  EXPECT_EQ(Etsintä::Find(t, QStringLiteral("TALO"), 1, 16), 1);
  EXPECT_EQ(Etsintä::Find(t, QStringLiteral("TALO"), 1, 20), -1);
}

// "Talo" stands at 0, 10 and 19. The key carries the word as it was given, even for the lower-case
// hit at 10; with case matched just 19 is left.
TEST(Etsintä, CurrentSectionSearchListsEachHitOnceWithTheWordAsTyped) {
  Puu puu;
  const QString t = QStringLiteral("Talo. Iso talo on. Talo.");
  Etsintä::Etsi_pykälästä(t, {QStringLiteral("Talo"), QStringLiteral("Talo")}, {}, puu);
  // No hit at the first character; the same word twice lists once.
  EXPECT_EQ(puu.Avaimet(), (QStringList{QStringLiteral("key10|Talo"), QStringLiteral("key19|Talo")}));
  EXPECT_EQ(puu.Tekstit().at(0), QStringLiteral("Iso talo on"));
  Puu tarkka;
  Etsintä::Etsi_pykälästä(t, {QStringLiteral("Talo")}, {true, false}, tarkka);
  EXPECT_EQ(tarkka.Avaimet(), QStringList{QStringLiteral("key19|Talo")});
}

// Gives each whole-book test a written book and a two-entry index whose ranges meet between 19 and
// 20. The test texts are laid out around that border.
class Kirjahaku : public kirjatesti::Testi {
 protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    Kirjoita_kirja(kirjatesti::Kirja);
    // Two entries: 0..19 and 20..39.
    hakemisto = {{},
                 {0, 19, QStringLiteral("Substantiivit"), QStringLiteral("1")},
                 {20, 39, QStringLiteral("Suku"), QStringLiteral("1.1")}};
  }
  std::vector<Hakukohta> hakemisto;
};

// The blanks and quotation marks around the word are dropped and it is lower-cased. The hit at 4
// keeps 4 in the first entry; in the second, which starts at 20, those at 24 and 31 become 5 and
// 12. The empty Kirjahaun_yhteys shows that the search runs without callbacks.
TEST_F(Kirjahaku, HitsGoUnderTheirEntriesWithRelativePositionsAndTheWordLowerCased) {
  Puu puu;
  const QString t = QStringLiteral("Aa. Koira on. Kissa.Bb. KOIRA. Koira x.");
  //                                0         1         2         3
  ASSERT_TRUE(Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral(" \"Koira\" ")}, {}, false, puu, {}));
  EXPECT_EQ(puu.Avaimet(),
            (QStringList{QStringLiteral("key1"), QStringLiteral("key1|4|koira"), QStringLiteral("key1.1"),
                         QStringLiteral("key1.1|5|koira"), QStringLiteral("key1.1|12|koira")}));
  EXPECT_EQ(puu.Tekstit().at(0), QStringLiteral("Substantiivit"));
  EXPECT_EQ(puu.solmut.at(1).kuva, QStringLiteral("salama"));
  EXPECT_EQ(puu.solmut.at(1).yläavain, QStringLiteral("key1"));
  Puu numeroitu;
  Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral("koira")}, {}, true, numeroitu, {});
  EXPECT_EQ(numeroitu.Tekstit().at(2), QStringLiteral("1.1 Suku  § 2"));
}

// "ab" fills positions 18 and 19, the end of the first entry. It is listed there at 18 and again
// under the second entry with position 1, although it starts two characters before that entry.
TEST_F(Kirjahaku, AHitInTheLastCharactersOfAnEntryIsListedUnderTheNextToo) {
  Puu puu;
  const QString t = QStringLiteral("xxxxxxxxxxxxxxxxxxab yyyyyyyyyyy");
  Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral("ab")}, {}, false, puu, {});
  EXPECT_EQ(puu.Avaimet(), (QStringList{QStringLiteral("key1"), QStringLiteral("key1|18|ab"), QStringLiteral("key1.1"),
                                        QStringLiteral("key1.1|1|ab")}));
}

TEST_F(Kirjahaku, TheCancelTestStopsTheSearchAndKeepsWhatWasFound) {
  Puu puu;
  int testejä = 0;
  Etsintä::Kirjahaun_yhteys yhteys;
  // The first three calls let the search go on and the fourth stops it; by then one of the four
  // hits is in the tree.
  yhteys.Keskeytetty = [&] { return ++testejä > 3; };
  const QString t = QStringLiteral("A. koira koira koira koira.");
  EXPECT_FALSE(Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral("koira")}, {}, false, puu, yhteys));
  EXPECT_EQ(puu.Avaimet(), (QStringList{QStringLiteral("key1"), QStringLiteral("key1|3|koira")}));
}

TEST_F(Kirjahaku, WithoutTheCaseOptionÄAndÖMatchInEitherCaseAndCaseOnlyWithIt) {
  Puu puu;
  const QString t = QStringLiteral("Äiti. ÄITI öö. Xx äiti Öö");
  // The nodes come word by word, so the hits of "öö" follow all those of "äiti" and go under the
  // entry nodes already made. The "Äiti" at the very start is not listed.
  ASSERT_TRUE(Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral("ÄITI"), QStringLiteral("Öö")}, {}, false, puu, {}));
  EXPECT_EQ(puu.Avaimet(),
            (QStringList{QStringLiteral("key1"), QStringLiteral("key1|6|äiti"), QStringLiteral("key1|18|äiti"),
                         QStringLiteral("key1.1"), QStringLiteral("key1.1|1|äiti"), QStringLiteral("key1|11|öö"),
                         QStringLiteral("key1.1|4|öö")}));
  Puu tarkka;
  Etsintä::Asetukset kirjainkoko;
  kirjainkoko.Kirjainkoko = true;
  // With case matched the word is not lower-cased, so the key ends in "ÄITI".
  ASSERT_TRUE(Etsintä::Etsi_kirjasta(t, hakemisto, {QStringLiteral("ÄITI")}, kirjainkoko, false, tarkka, {}));
  EXPECT_EQ(tarkka.Avaimet(), (QStringList{QStringLiteral("key1"), QStringLiteral("key1|6|ÄITI")}));
}

}  // namespace

namespace {

// The case-blind find looks for the word's first letters in the text as it
// is; it must give every position that an exact find in the folded text
// gives, with the letters that fold across scripts (Kelvin sign, long s,
// Angstrom sign) and pairs outside the BMP among ordinary Swedish text.
TEST(Etsintä, TheDirectCaseBlindFindEqualsAFindInTheFoldedText) {
  // The micro sign and both Greek mus fold to one letter, as do the small and capital sharp s. The
  // 22 characters before the two surrogate pairs must stay even in number, because the loop below
  // finds the start of a pair by rounding down to an even index.
  const QString merkit = QStringLiteral("kKsSåÅäÄöÖ ab.\x212A\x017F\x212B\x00DF\x1E9E\x00B5\x039C\x03BC") +
                         QString::fromUcs4(U"\U00010400\U00010428");
  const QStringList sanat = {QStringLiteral("ks"),  QStringLiteral("Å"),   QStringLiteral("sk"),
                             QStringLiteral("ö a"), QStringLiteral("KSS"), QStringLiteral("µ"),
                             QStringLiteral("ß"),   QString::fromUcs4(U"\U00010400k"),
                             QStringLiteral("k")};
  std::uint32_t siemen = 4711;
  const auto arpa = [&siemen](std::uint32_t n) {
    siemen = siemen * 1103515245u + 12345u;
    return (siemen >> 8) % n;
  };
  for (int kierros = 0; kierros < 300; ++kierros) {
    QString teksti;
    const int pituus = 1 + static_cast<int>(arpa(60));
    while (teksti.size() < pituus) {
      const auto m = static_cast<qsizetype>(arpa(static_cast<std::uint32_t>(merkit.size())));
      // Index 23, the second half of the first pair, gives 22, so no half is added alone. The text
      // can thereby grow one unit past pituus.
      if (merkit.at(m).isSurrogate()) teksti += merkit.mid(m & ~qsizetype(1), 2);  // a whole pair
      else teksti += merkit.at(m);
    }
    const QString taitettu_teksti = Etsintä::Taita(teksti);
    // The text has at least one character, so an empty result would mean that Taita refused it for
    // a change of length.
    ASSERT_FALSE(taitettu_teksti.isEmpty());
    for (const QString& sana : sanat) {
      const QString taitettu = Etsintä::Taita(sana);
      // Just a word that begins with a surrogate may be refused by the direct find; it is then
      // skipped, as callers must test Etsittävissä_taitettuna first.
      ASSERT_TRUE(Etsintä::Etsittävissä_taitettuna(taitettu) || taitettu.at(0).isSurrogate()) << sana.toStdString();
      if (!Etsintä::Etsittävissä_taitettuna(taitettu)) continue;
      // Each start is tried, the text's end included, so a wrong skip from any position shows up.
      for (std::int32_t alku = 0; alku <= teksti.size(); ++alku)
        ASSERT_EQ(Etsintä::Find_taitettuna(teksti, taitettu, alku), Etsintä::Find(taitettu_teksti, taitettu, alku, 20))
            << teksti.toStdString() << " / " << sana.toStdString() << " from " << alku;
    }
  }
}

}  // namespace
