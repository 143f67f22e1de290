/*
 * Tests the skin scan, the tree built from it and the default skin, using small packages written
 * to a temporary folder. SetUp points Module1::Olemuspolku at an empty skins folder, and each test
 * adds the packages it needs before calling Hae_olemukset. Ending the program is turned into an
 * exception, so the error paths can be tested within the same process.
 */
#include "textbook/skin/SkinModule2_olemukset.h"

#include "platform/runtime/programend.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>
#include <QFile>

namespace {

class Olemukset : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    SkinModule2::Nollaa();
    QDir().mkpath(kansio.path() + QStringLiteral("/skins"));
    Module1::Olemuspolku = Polku(QStringLiteral("skins\\"));
    // Hae_olemukset does not return after a fatal error; throwing here is what hands control back
    // to EXPECT_THROW.
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  }
  void TearDown() override {
    platform::setProgramEndHandler(nullptr);
    SkinModule2::Nollaa();
    Testi::TearDown();
  }
  // Writes a package with two entries, skin.ini and the given marker. Only the marker's name
  // matters to the scan, so its content is a single byte.
  void Kirjoita(const QString& nimi, const QString& merkintä) {
    QFile f(kansio.path() + QStringLiteral("/skins/") + nimi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tarmelo4testi::Paketti({{QStringLiteral("skin.ini"), "[skini]\n2\n"}, {merkintä, "x"}}));
  }
};

TEST_F(Olemukset, MerkintärivistäNimiJaNäyttönimi) {
  auto t = SkinModule2::Merkintärivin_olemus(QStringLiteral("olemus\\Sininen - Ruotsi.dat;2"), QStringLiteral("a.azp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Nimi, u"Sininen");
  EXPECT_EQ(t->Näyttönimi, u"Ruotsi");
  // The " - " stands behind ".dat" here, so it must not split the name.
  t = SkinModule2::Merkintärivin_olemus(QStringLiteral("o\\Sininen.dat - x;2"), QStringLiteral("a.azp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Nimi, u"Sininen");
  EXPECT_TRUE(t->Näyttönimi.isEmpty());
  EXPECT_FALSE(SkinModule2::Merkintärivin_olemus(QStringLiteral("Sininen - Ruotsi.dat;2"), {}));
  EXPECT_FALSE(SkinModule2::Merkintärivin_olemus(QStringLiteral("skin.ini;1"), {}));
}

TEST_F(Olemukset, KansionPaketitPuuksi) {
  Kirjoita(QStringLiteral("a.azp"), QStringLiteral("m\\Sininen - Ruotsi.dat"));
  Kirjoita(QStringLiteral("B.AZP"), QStringLiteral("m\\Punainen - Ruotsi.dat"));
  Kirjoita(QStringLiteral("c.azp"), QStringLiteral("m\\Oma.dat"));
  Kirjoita(QStringLiteral("d.azp"), QStringLiteral("Ei_kenoviivaa.dat"));
  Kirjoita(QStringLiteral("e.zip"), QStringLiteral("m\\Muu - Ruotsi.dat"));
  SkinModule2::Hae_olemukset();
  // The empty first element plus a.azp, B.AZP and c.azp. d.azp has no backslash in its marker, and
  // e.zip has the wrong extension; the extension's case does not matter.
  ASSERT_EQ(SkinModule2::Olemuslista.size(), 4u);
  int määrä = 0;
  const auto solmut = SkinModule2::Olemuspuun_solmut(määrä);
  EXPECT_EQ(määrä, 3);
  int ryhmiä = 0;
  for (const auto& s : solmut) ryhmiä += s.Kuva == u"parent";
  // Both skins with the display name Ruotsi share one group node, and määrä above counts skins
  // without it.
  EXPECT_EQ(ryhmiä, 1);
  bool ylätaso = false;
  for (const auto& s : solmut)
    if (s.Teksti == u"Oma") ylätaso = s.Avain == u"c.azp" && s.Yläavain.isEmpty();
  EXPECT_TRUE(ylätaso);
}

TEST_F(Olemukset, PuuttuvaKansioLopettaaOhjelman) {
  Module1::Olemuspolku = Polku(QStringLiteral("eiole"));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe!"));
  EXPECT_THROW(SkinModule2::Hae_olemukset(), platform::ProgramEnded);
    // The space after the colon occurs only in the text for the plain message box, so this also
    // pins which of the two boxes was used.
    EXPECT_TRUE(testsupport::boxes().lastPrompt().startsWith(
      QStringLiteral("Olemuspolku viittaa kansioon, jota ei ole olemassa: ")));
}

TEST_F(Olemukset, TyhjäKansioLopettaaOhjelman) {
  // SetUp created the folder but no package, so the scan passes the first check and stops at the
  // second.
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe!"));
  EXPECT_THROW(SkinModule2::Hae_olemukset(), platform::ProgramEnded);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().startsWith(QStringLiteral("Olemuskansiossa ei ole yhtään olemusta!")));
}

TEST_F(Olemukset, OletusolemusPainoksenMukaan) {
  Module1::Kieli = QStringLiteral("Suomikir");
  EXPECT_EQ(SkinModule2::Anna_oletusolemus(), u"Suomi kirjallisuus");
  EXPECT_EQ(Module2::LukijaTiedot.Olemustiedosto, u"bsuomikir.azp");
  Module1::Kieli = QStringLiteral("latina");
  // A language without a row also clears the file name left by the call before.
  EXPECT_EQ(SkinModule2::Anna_oletusolemus(), u"");
  EXPECT_TRUE(Module2::LukijaTiedot.Olemustiedosto.isEmpty());
}

}  // namespace
