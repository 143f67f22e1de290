// The grade-scale and menu-style catalogues of the data folder.
#include "engine/shell/mAsetukset.h"

#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/paths.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Checks the two catalogue builders and the name readers behind them against real files in a
// temporary data folder. SetUp clears the program-wide state and points Kansiot.Data at that
// folder; a test then writes enciphered files, calls a builder and inspects the global vector it
// filled. Position 0 of a catalogue is an empty placeholder, so a list of n files has n + 1
// entries and the first file is at index 1.
class LuettelotTest : public ::testing::Test {
protected:
  void SetUp() override {
    mAsetukset::Nollaa();
    mYleinen::Nollaa();
    QDir().mkpath(tmp.path() + QStringLiteral("/Data"));
    // Has to follow mAsetukset::Nollaa, which empties Kansiot. The closing "\" matters because the
    // builders join folder and file name without adding a separator.
    mAsetukset::Kansiot.Data = tmp.programPath() + QStringLiteral("Data\\");
  }
  void TearDown() override { mAsetukset::Nollaa(); }

  // Both kinds are stored enciphered.
  void Kirjoita(const QString& nimi, const QString& teksti) const {
    tmp.write(QStringLiteral("Data/") + nimi, platform::encipherText(teksti));
  }
  QString Polku(const QString& nimi) const { return mAsetukset::Kansiot.Data + nimi; }

  testsupport::TempFolder tmp;
};

TEST_F(LuettelotTest, TyhjäTaiPuuttuvaKansioAntaaTyhjänLuettelon) {
  // The braces copy both paths before the first round, so assigning Kansiot.Data inside the loop
  // does not disturb them. The first folder exists but is empty, the second does not exist.
  for (const QString& kansio : {mAsetukset::Kansiot.Data, tmp.programPath() + QStringLiteral("eiole\\")}) {
    mAsetukset::Kansiot.Data = kansio;
    mAsetukset::Listaa_arvosteluasteikot();
    mAsetukset::Listaa_valikkotyylit();
    ASSERT_EQ(mAsetukset::Asteikkotiedostot.size(), 1u);
    ASSERT_EQ(mAsetukset::Tyylitiedostot.size(), 1u);
    EXPECT_TRUE(mAsetukset::Asteikkotiedostot[0].Näyttönimi.isEmpty());
    EXPECT_TRUE(mAsetukset::Asteikkotiedostot[0].Tiedostopolku.isEmpty());
  }
}

TEST_F(LuettelotTest, ArvosteluasteikotListausjärjestyksessä) {
  Kirjoita(QStringLiteral("b_koulu.asr"), QStringLiteral("  Kouluasteikko 4-10 \r\n2\r\n4\r\nhylätty\r\n10\r\nkiitettävä\r\n"));
  // Written after "b_koulu.asr" yet expected before it, so the order is not that of creation; the
  // capital extension must still match "*.asr".
  Kirjoita(QStringLiteral("A_tähdet.ASR"), QStringLiteral("Tähdet"));
  Kirjoita(QStringLiteral("c_tyhjä.asr"), QString());
  Kirjoita(QStringLiteral("muu.mtk"), QStringLiteral("NIMI=ei asteikko"));
  tmp.write(QStringLiteral("Data/lue.txt"), "x");
  mAsetukset::Listaa_arvosteluasteikot();
  const auto& l = mAsetukset::Asteikkotiedostot;
  // The placeholder plus three scales; the ".mtk" and ".txt" files match no "*.asr".
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].Tiedostopolku, Polku(QStringLiteral("A_tähdet.ASR")));
  EXPECT_EQ(l[1].Näyttönimi, QStringLiteral("Tähdet"));
  EXPECT_EQ(l[2].Tiedostopolku, Polku(QStringLiteral("b_koulu.asr")));
  EXPECT_EQ(l[2].Näyttönimi, QStringLiteral("  Kouluasteikko 4-10 ")) << "the first line as it stands";
  EXPECT_EQ(l[3].Näyttönimi, QString()) << "an empty file has an empty name";
}

TEST_F(LuettelotTest, ValikkotyylinNimi) {
  struct Tapaus {
    const char* sisältö;
    const char* nimi;
  };
  // In the third case the line splits at "=" into "Tyylin nimi ", " Talvi " and " vanha"; the
  // second part is taken and trimmed, giving "Talvi".
  const Tapaus tapaukset[] = {
      {"NIMI=Perus\r\nFONTTI=Arial", "Perus"},
      {"; tyyli\r\nfontti=Arial\r\nnimi =  Pieni  ", "Pieni"},            // the key in lower case, blanks trimmed
      {"Tyylin nimi = Talvi = vanha", "Talvi"},                            // after other text; up to a second "="
      {"NIMI ilman merkkiä\r\nNimi=Toinen\r\nNIMI=Kolmas", "Toinen"},      // a name line needs its "="
      {"FONTTI=Arial\r\nKOKO=12", ""},                                     // no name line
      {"Nimi=\r\nNIMI=Myöhempi", ""},                                      // the first name line counts, even empty
  };
  for (const Tapaus& t : tapaukset) {
    Kirjoita(QStringLiteral("tyyli.mtk"), QString::fromUtf8(t.sisältö));
    EXPECT_EQ(mAsetukset::Lue_valikkotyylin_nimi(Polku(QStringLiteral("tyyli.mtk"))), QString::fromUtf8(t.nimi))
        << t.sisältö;
  }
}

TEST_F(LuettelotTest, SamannimisetTyylitMolemmatJaJärjestyksessä) {
  Kirjoita(QStringLiteral("1.mtk"), QStringLiteral("NIMI=Sama\r\nVÄRI=1"));
  Kirjoita(QStringLiteral("2.mtk"), QStringLiteral("NIMI=Sama\r\nVÄRI=2"));
  Kirjoita(QStringLiteral("3.mtk"), QStringLiteral("VÄRI=3"));
  mAsetukset::Listaa_valikkotyylit();
  const auto& l = mAsetukset::Tyylitiedostot;
  // The style without a name line is still listed, with an empty name, so the size is 1 + 3.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].Näyttönimi, QStringLiteral("Sama"));
  EXPECT_EQ(l[1].Tiedostopolku, Polku(QStringLiteral("1.mtk")));
  EXPECT_EQ(l[2].Näyttönimi, QStringLiteral("Sama"));
  EXPECT_EQ(l[2].Tiedostopolku, Polku(QStringLiteral("2.mtk")));
  EXPECT_EQ(l[3].Näyttönimi, QString());
}

TEST_F(LuettelotTest, UusiRakennusKorvaaVanhanJaNäkeeLisätytTiedostot) {
  Kirjoita(QStringLiteral("a.mtk"), QStringLiteral("NIMI=A"));
  mAsetukset::Listaa_valikkotyylit();
  ASSERT_EQ(mAsetukset::Tyylitiedostot.size(), 2u);
  Kirjoita(QStringLiteral("b.mtk"), QStringLiteral("NIMI=B"));
  mAsetukset::Listaa_valikkotyylit();
  ASSERT_EQ(mAsetukset::Tyylitiedostot.size(), 3u);
  EXPECT_EQ(mAsetukset::Tyylitiedostot[2].Näyttönimi, QStringLiteral("B"));
  // With "a.mtk" gone the rebuilt list starts over from the placeholder, and "B" moves from
  // position 2 to 1.
  QFile::remove(tmp.path() + QStringLiteral("/Data/a.mtk"));
  mAsetukset::Listaa_valikkotyylit();
  ASSERT_EQ(mAsetukset::Tyylitiedostot.size(), 2u);
  EXPECT_EQ(mAsetukset::Tyylitiedostot[1].Näyttönimi, QStringLiteral("B"));
}

}  // namespace
