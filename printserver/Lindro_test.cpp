// Lindro's diploma and program contents on a print server whose queue is
// set to landscape: what came out of the queue, and the word to the pupil
// when the queue refuses the job.
#include "lindro/course/Lindrokulkutesti.h"

#include "lindro/course/frmRaportti.h"
#include "platform/testsupport/modalwindows.h"
#include "printserver/Tulostustesti.h"

namespace {

using namespace tulostuspalvelin;

class Lindron_tulosteet : public Lindrokulkutesti {
protected:
  // The window that `avaa` shows modally, its print button pressed there.
  template <class Ikkuna>
  static void Tulosta(void (*avaa)(), const std::function<void(Ikkuna&)>& jälkeen = {}) {
    testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<Ikkuna>()); },
                               [&](platform::Form& f) {
                                 auto& ikkuna = static_cast<Ikkuna&>(f);
                                 ikkuna.Im_Tulosta.MouseDown(1, 0, 1, 1);
                                 ikkuna.Im_Tulosta.MouseUp(1, 0, 1, 1);
                                 if (jälkeen) jälkeen(ikkuna);
                                 platform::forms::Unload(f);
                               });
    avaa();
    platform::forms::collectUnloaded();
  }
};

// The contents window's pages: every page a job of its own, the four
// margins 864 twips; the last line of a page whole on its sheet and the next
// page going on from it.
TEST_F(Lindron_tulosteet, ContentsPagesKeepTheirMarginsAndEveryLine) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  mMain::Main();
  Kirjaudu();
  const int ennen = Palvelin().Töitä();
  QString teksti;
  int sivuja = 0;
  Tulosta<frmOhjelmaInfo>(mVxPalkkiKutsut::Avaa_asetukset, [&](frmOhjelmaInfo& f) {
    teksti = f.TxInfo.document().Text();
    sivuja = f.TxInfo.document().pageCount();
  });
  ASSERT_GE(sivuja, 2) << "a page break to look at";
  const std::vector<Sivu> sivut = Tulostetut_sivut(ennen, sivuja);
  EXPECT_EQ(sivut.size(), std::size_t(sivuja));
  EXPECT_TRUE(Pystysuora_A4(sivut));
  const double reunus = 864 * Pisteitä_twipissä;
  EXPECT_TRUE(Reunusten_sisällä(sivut, QMarginsF(reunus, reunus, reunus, reunus)));
  EXPECT_TRUE(Kaikki_sanat(teksti, sivut));
}

// The diploma: stretched over the printer's printable part of an upright
// sheet on a queue set to landscape; a refused job shows its description
// under "Printer Error!".
TEST_F(Lindron_tulosteet, DiplomaIsUprightOnALandscapeQueueAndARefusalIsTold) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  mMain::Main();
  Kirjaudu();
  const int ennen = Palvelin().Töitä();
  Tulosta<Lindro::frmRaportti>(mVxPalkkiKutsut::Näytä_raportti);
  const QStringList työt = Palvelin().Työt(ennen, 1);
  ASSERT_EQ(työt.size(), 1);
  const std::vector<Sivu> sivut = Lue_pdf(työt[0]);
  EXPECT_EQ(sivut.size(), 1u);
  EXPECT_TRUE(Pystysuora_A4(sivut));
  const QRectF muste = Musteen_alue(työt[0]);
  EXPECT_NEAR(muste.left(), 18, 3);
  EXPECT_NEAR(muste.top(), 36, 3);
  EXPECT_NEAR(muste.right(), 577, 3);
  EXPECT_NEAR(muste.bottom(), 806, 3);

  ASSERT_TRUE(Palvelin().Hylkää());
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Printer Error!"));
  Tulosta<Lindro::frmRaportti>(mVxPalkkiKutsut::Näytä_raportti);
  ASSERT_TRUE(Palvelin().Hyväksy());
  ASSERT_FALSE(testsupport::boxes().shown().empty());
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, QStringLiteral("Printer Error!"));
  EXPECT_EQ(testsupport::boxes().lastPrompt(), QStringLiteral("Tulostin Luokka ei ota nyt vastaan tulosteita."));
  EXPECT_EQ(Palvelin().Työt(ennen, 1).size(), 1) << "nothing more printed";
}

}  // namespace
