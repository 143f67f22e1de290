/*
 * Checks how description text becomes entries, which applier an entry gets, and how a loose
 * profile file is looked up. The walking tests pass literal text to one helper, which gathers the
 * entries and counts the line callbacks. They share the global format number with the code under
 * test, so the fixture sets it to 0 around each test.
 */
#include "textbook/skin/SkinModule1_kuvaus.h"

#include "platform/testsupport/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

using SkinModule1::Olemusmerkintä;

class Kuvaus : public ::testing::Test {
protected:
  // The format number outlives a walk, so a 2 left by one test would still be in force in the
  // next.
  void SetUp() override { SkinModule1::Olemusversio = 0; }
  void TearDown() override { SkinModule1::Olemusversio = 0; }

  std::vector<Olemusmerkintä> Merkinnät(const QString& teksti) {
    std::vector<Olemusmerkintä> m;
    // The count restarts on each call and so covers only the last text walked.
    rivejä = 0;
    SkinModule1::Kulje_kuvaus(teksti, [&](const Olemusmerkintä& e) { m.push_back(e); }, [&] { ++rivejä; });
    return m;
  }
  int rivejä = 0;
};

TEST_F(Kuvaus, MuotoriviAsettaaVersionJaSeuraavaRiviOnSenArvo) {
  Merkinnät(QStringLiteral("[SKINI]\nversio = 2\n[Tausta]\nleft=1"));
  EXPECT_EQ(SkinModule1::Olemusversio, 2);
  SkinModule1::Olemusversio = 0;
  // The value is a bare 2 here. Two line feeds split the text into three lines, the last one
  // empty, hence the count of 3.
  Merkinnät(QStringLiteral("[skini]\r\n2\r\n"));
  EXPECT_EQ(SkinModule1::Olemusversio, 2);
  // Lines are counted for the wait dialog, the consumed value line too.
  EXPECT_EQ(rivejä, 3);
}

TEST_F(Kuvaus, OsiotIndeksitJaArvot) {
  const auto m = Merkinnät(QStringLiteral(
      "left=5\n"                    // before any section: ignored
      "[ImageNappi(12)]\n"
      "  Left = 120 ; huomautus\n"  // everything after "=" belongs to the value
      "; kommentti=1\n"
      "ilman yhtäsuuruutta\n"
      "[rikki\n"
      "Top = a = b\n"
      "[Tausta]\n"
      "\tPicture\t= 1\n"));
  // The line before a section, the one starting with a semicolon, the one without an equals sign
  // and the unclosed bracket yield no entry.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].Osio, u"ImageNappi");
  EXPECT_EQ(m[0].Indeksi, 12);
  EXPECT_EQ(m[0].Ominaisuus, u"Left");
  EXPECT_EQ(m[0].Arvo, u"120 ; huomautus");
  EXPECT_EQ(m[1].Ominaisuus, u"Top");
  EXPECT_EQ(m[1].Arvo, u"ab");
  EXPECT_EQ(m[2].Osio, u"Tausta");
  EXPECT_EQ(m[2].Indeksi, -1);
  EXPECT_EQ(m[2].Arvo, u"1");
}

TEST_F(Kuvaus, MuotoKaksiJakaaNavigointiikkunanOmaan) {
  using SkinModule1::Sovittaja;
  EXPECT_EQ(SkinModule1::Merkinnän_sovittaja(2, QStringLiteral("frmNavigointi")), Sovittaja::Navigointi);
  // The section name is compared with its case, so this spelling misses the navigation window.
  EXPECT_EQ(SkinModule1::Merkinnän_sovittaja(2, QStringLiteral("frmnavigointi")), Sovittaja::Pääikkuna);
  EXPECT_EQ(SkinModule1::Merkinnän_sovittaja(2, QStringLiteral("Tausta")), Sovittaja::Pääikkuna);
  EXPECT_EQ(SkinModule1::Merkinnän_sovittaja(1, QStringLiteral("frmNavigointi")), Sovittaja::Kontrolli);
}

TEST(Irtokuvaus, TyhjäArvoLukeeTuntemattomana) {
  testsupport::TempFolder kansio;
  const QString polku = kansio.path() + QStringLiteral("/skin.ini");
  QFile f(polku);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Tausta]\nLeft=120\nTop=\n[ImageNappi(3)]\nVisible=0\n");
  f.close();
  EXPECT_EQ(SkinModule1::Lue_ini_arvo(QStringLiteral("Tausta"), QStringLiteral("Left"), polku), u"120");
  // Top is present but empty, Width is absent; both read the same.
  EXPECT_EQ(SkinModule1::Lue_ini_arvo(QStringLiteral("Tausta"), QStringLiteral("Top"), polku), u"unknown");
  EXPECT_EQ(SkinModule1::Lue_ini_arvo(QStringLiteral("Tausta"), QStringLiteral("Width"), polku), u"unknown");
  EXPECT_EQ(SkinModule1::Lue_ini_arvo(SkinModule1::Irtokuvauksen_osio(QStringLiteral("ImageNappi"), 3),
                                      QStringLiteral("Visible"), polku),
            u"0");
  SkinModule1::Alusta_ominaisuudet();
  EXPECT_EQ(SkinModule1::Ominaisuudet[0], u"Left");
  EXPECT_EQ(SkinModule1::Ominaisuudet[15], u"BackColor");
}

}  // namespace
