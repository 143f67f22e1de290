// The login window's rules as plain functions: the tidied name, the level
// text, the last-use line and the default pupil's password setting.
#include "engine/login/mKirjautuminen_lomake.h"

#include "engine/shell/mAsetukset.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace mKirjautuminen;

// The tidying filters, strips leading blanks, collapses doubled ones and sets the capitals, round
// after round until the text no longer changes, so each expected name is also one that tidying
// would leave alone.
TEST(Siistitty_nimi, TypedNamesEndTidy) {
  struct Rivi {
    const char16_t* kirjoitettu;
    const char16_t* nimi;
  };
  // Filtering comes before the blanks are handled. In "ab-cd  éf" the é is dropped first, then the
  // two blanks become one, and f is now the first letter of its part: "Ab-Cd F". A hyphen at the
  // end stays, as in "x-".
  const Rivi rivit[] = {
      {u"abc  def", u"Abc Def"},
      {u"ABC-DEF", u"Abc-Def"},
      {u"ab'cd", u"Abcd"},
      {u"abc2", u"Abc"},
      {u"   abc", u"Abc"},
      {u"åäö", u"Åäö"},
      {u"ab-cd  éf", u"Ab-Cd F"},
      {u"a    b", u"A B"},
      {u"", u""},
      {u"123", u""},
      {u"maija liisa", u"Maija Liisa"},
      {u"x-", u"X-"},
      {u"ßa", u"A"},
      {u"o'neill", u"Oneill"},
  };
  for (const Rivi& r : rivit)
    EXPECT_EQ(Siistitty_nimi(QString::fromUtf16(r.kirjoitettu)), QString::fromUtf16(r.nimi))
        << QString::fromUtf16(r.kirjoitettu).toStdString();
}

// Index 0 is unused and a chosen level is -1, so book 2 gives levels 1 and 2 chosen and level 3
// left at 0.
TEST(Tasot, DefaultIsLevelsUpToTheBook) {
  EXPECT_EQ(Oletustasot(3), (Tasovalinta{0, -1, -1, -1}));
  EXPECT_EQ(Oletustasot(2), (Tasovalinta{0, -1, -1, 0}));
  EXPECT_EQ(Oletustasot(1), (Tasovalinta{0, -1, 0, 0}));
  // A book number above 3 is held at 3, which keeps the index inside the array.
  EXPECT_EQ(Oletustasot(7), (Tasovalinta{0, -1, -1, -1}));
  // Book 0 chooses no level at all.
  EXPECT_EQ(Oletustasot(0), (Tasovalinta{}));
}

TEST(Tasot, TextNamesTheChosenLevels) {
  struct Rivi {
    Tasovalinta tasot;
    const char* teksti;
  };
  // The seven rows are all the ways to choose at least one of three levels.
  const Rivi rivit[] = {
      {{0, -1, -1, -1}, "Kaikki tasot valittuna."},
      {{0, -1, 0, 0}, "Alkeet taso valittuna."},
      {{0, 0, -1, 0}, "Keskitaso valittuna."},
      {{0, 0, 0, -1}, "Edistynyt taso valittuna."},
      {{0, -1, -1, 0}, "Alkeet ja keskitaso valittuna."},
      {{0, -1, 0, -1}, "Alkeet ja edistynyt taso valittuna."},
      {{0, 0, -1, -1}, "Keskitaso ja edistynyt taso valittuna."},
  };
  for (const Rivi& r : rivit) EXPECT_EQ(Tasoteksti(r.tasot), QString::fromUtf8(r.teksti)) << r.teksti;
}

TEST(Viimeksi_käytetty, TodayADateOrNothing) {
  // Today is handed in, so the result does not depend on the clock.
  const QDate tänään(2026, 3, 20);
  const auto tänään_käytetty = Viimeksi_käytetty(QStringLiteral("20.03.2026"), tänään);
  ASSERT_TRUE(tänään_käytetty);
  EXPECT_EQ(tänään_käytetty->Otsikko, QStringLiteral("Käytit ohjelmaa viimeksi"));
  EXPECT_EQ(tänään_käytetty->Päivä, QStringLiteral("tänään."));

  // On another day the heading gains a colon, and the date loses its leading zeros and ends in a
  // blank: "05.03.2026" becomes "5.3.2026 ".
  const auto aiemmin = Viimeksi_käytetty(QStringLiteral("05.03.2026"), tänään);
  ASSERT_TRUE(aiemmin);
  EXPECT_EQ(aiemmin->Otsikko, QStringLiteral("Käytit ohjelmaa viimeksi:"));
  EXPECT_EQ(aiemmin->Päivä, QStringLiteral("5.3.2026 "));

  // Never saved, or not a date at all.
  for (const char* ei : {"", "00.00.0000", "eilen", "31.02.2026", "5.3"})
    EXPECT_FALSE(Viimeksi_käytetty(QString::fromUtf8(ei), tänään)) << ei;
}

TEST(Oletussalasana, SixCapitalLettersFromTheSettingsFile) {
  testsupport::TempFolder kansio;
  // Each case writes its own settings file and points the program at it; the target language names
  // the product section that is read besides "Yhteiset".
  const auto asetukset = [&](const QByteArray& teksti) {
    kansio.write(QStringLiteral("OrviXq.ini"), teksti);
    mAsetukset::Tuotevakiot.Inipolku = kansio.programPath() + QStringLiteral("OrviXq.ini");
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    return Oletussalasana();
  };
  EXPECT_EQ(asetukset("[Yhteiset]\r\nOletussalasana=KOULUA\r\n"), QStringLiteral("KOULUA"));
  // The byte C4 is Ä in the Windows Latin alphabet, so the value counts as six capital letters.
  // With no "Yhteiset" section, the product section supplies it.
  EXPECT_EQ(asetukset("[ruotsi]\r\nOletussalasana=SAARI\xc4\r\n"), QString::fromUtf8("SAARIÄ"));
  // Missing, too short, small letters, digits: no default pupil.
  for (const QByteArray& väärä :
       {QByteArray("[Yhteiset]\r\n"), QByteArray("[Yhteiset]\r\nOletussalasana=KOULU\r\n"),
        QByteArray("[Yhteiset]\r\nOletussalasana=koulua\r\n"), QByteArray("[Yhteiset]\r\nOletussalasana=KOULU1\r\n")})
    EXPECT_FALSE(asetukset(väärä)) << väärä.toStdString();
  // There is no fixture here, so the shared settings are put back by hand.
  mAsetukset::Nollaa();
}

}  // namespace
