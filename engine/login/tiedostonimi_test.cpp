// Random file names for the pupil's files.
#include "engine/login/mKirjautuminen.h"

#include "platform/testsupport/tempfolder.h"
#include "platform/text/random.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class TiedostonimiTest : public ::testing::Test {
protected:
  testsupport::TempFolder kansio;
  QStringList Tiedostot() const { return QDir(kansio.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(TiedostonimiTest, NimenMuotoJaTiedostoLuodaanTyhjänä) {
  struct Tapaus {
    std::int16_t kirjaimet, tarkenne;
    const char* kuvio;
  };
  const Tapaus tapaukset[] = {
      {25, 3, "^[A-Z]{25}\\.[A-Z]{3}$"},
      {8, 3, "^[A-Z]{8}\\.[A-Z]{3}$"},
      {8, 0, "^[A-Z]{8}\\.USR$"},
      {8, -2, "^[A-Z]{8}\\.USR$"},
  };
  for (const Tapaus& t : tapaukset) {
    for (int i = 0; i < 20; ++i) {
      const QString nimi = mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), t.kirjaimet, t.tarkenne, 10);
      EXPECT_TRUE(QRegularExpression(QString::fromUtf8(t.kuvio)).match(nimi).hasMatch()) << qPrintable(nimi);
      ASSERT_TRUE(kansio.exists(nimi)) << qPrintable(nimi);
      EXPECT_TRUE(kansio.read(nimi).isEmpty());
    }
  }
}

// k = r * 26 rounded half to even, 0 taken as 1: A comes up one and a half
// times and Z half as often as each other letter, as in the names already
// out there.
TEST_F(TiedostonimiTest, KirjaintenJakauma) {
  std::array<int, 26> määrät{};
  for (int i = 0; i < 400; ++i) {
    const QString nimi = mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 25, 3, 10);
    for (QChar c : nimi)
      if (c != u'.') ++määrät[static_cast<std::size_t>(c.unicode() - u'A')];
  }
  const int yhteensä = 400 * 28;
  for (std::size_t i = 0; i < 26; ++i) {
    const double odotettu = yhteensä * (i == 0 ? 1.5 : i == 25 ? 0.5 : 1.0) / 26.0;
    EXPECT_NEAR(määrät[i], odotettu, odotettu * 0.25) << char('A' + i);
  }
}

// The draw does not come from the exercises' generator: seeding that one
// alike does not give the name again.
TEST_F(TiedostonimiTest, SamaSiemenEiToistaNimeä) {
  platform::vb::Randomize(99);
  const QString ensimmäinen = mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 25, 3, 0);
  testsupport::TempFolder toinen_kansio;
  platform::vb::Randomize(99);
  EXPECT_NE(mKirjautuminen::Arvo_tiedostonimi(toinen_kansio.programPath(), 25, 3, 0), ensimmäinen);
}

// Two program starts are two processes from the same state: each draws its
// first name into its own empty folder, and the names differ.
TEST_F(TiedostonimiTest, KaksiKäynnistystäEivätToistaNimeä) {
  testsupport::TempFolder toinen_kansio;
  QStringList nimet;
  for (const testsupport::TempFolder* k : {&kansio, &toinen_kansio}) {
    const QString polku = k->programPath();
    const pid_t lapsi = fork();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) _exit(mKirjautuminen::Arvo_tiedostonimi(polku, 25, 3, 10).isEmpty() ? 1 : 0);
    int tila = 0;
    ASSERT_EQ(waitpid(lapsi, &tila, 0), lapsi);
    ASSERT_TRUE(WIFEXITED(tila) && WEXITSTATUS(tila) == 0);
    const QStringList tiedostot = QDir(k->path()).entryList(QDir::Files);
    ASSERT_EQ(tiedostot.size(), 1);
    nimet << tiedostot.first();
  }
  EXPECT_NE(nimet.at(0), nimet.at(1));
}

// A taken name is drawn again, and the file that had it is left alone.
// With one letter after the dot there are only 26 names.
TEST_F(TiedostonimiTest, VarattuNimiArvotaanUudelleen) {
  const QString aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (QChar c : aakkoset)
    if (c != QLatin1Char('Q')) kansio.write(QStringLiteral(".") + c, "varattu");
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 0, 1, 0), QStringLiteral(".Q"));
  for (QChar c : aakkoset)
    if (c != QLatin1Char('Q')) EXPECT_EQ(kansio.read(QStringLiteral(".") + c), QByteArray("varattu"));
  // All taken: a limited number of tries gives up.
  for (std::int16_t yritykset : {1, 2, 5})
    EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 0, 1, yritykset), QString()) << yritykset;
  kansio.write(QStringLiteral(".USR"), "x");
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 0, 0, 3), QString());
  EXPECT_EQ(Tiedostot().size(), 27);
}

// The name is taken in the folder given, not in any other: a file of the
// name elsewhere does not matter, one in the folder does.
TEST_F(TiedostonimiTest, VarausKatsooAnnettuaKansiota) {
  testsupport::TempFolder muu;
  const QString aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (QChar c : aakkoset) muu.write(QStringLiteral(".") + c, "x");
  EXPECT_FALSE(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 0, 1, 0).isEmpty());
  EXPECT_EQ(Tiedostot().size(), 1);
}

// A folder that does not exist, or a name that is a folder there: no name,
// and no endless drawing.
TEST_F(TiedostonimiTest, KansioJotaEiOleEiAnnaNimeä) {
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath() + QStringLiteral("puuttuu\\"), 8, 3, 0), QString());
  for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) QDir().mkpath(kansio.file(QStringLiteral(".") + c));
  EXPECT_EQ(mKirjautuminen::Arvo_tiedostonimi(kansio.programPath(), 0, 1, 3), QString());
}

}  // namespace
