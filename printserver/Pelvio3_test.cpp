// Pelvio3's gap-fill exercise and progress report on a print server whose
// queue is set to landscape: what came out of the queue, and the word to
// the pupil when the queue refuses the job.
#include "engine/windowtable/Demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/ipc/testing/privateruntime.h"
#include "platform/richtext/richdocument.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"
#include "printserver/Tulostustesti.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

using namespace tulostuspalvelin;

using Pelvio3n_tulosteet = Demokulku;

QMarginsF Pisteinä(const platform::PageLayout& sivu) {
  return QMarginsF(sivu.left, sivu.top, sivu.right, sivu.bottom) * Pisteitä_twipissä;
}

// The progress report as the report button opens it, printed from its
// print button; its printed text, pages and margins.
struct Raportti {
  QString teksti;
  int sivuja = 0;
  QMarginsF reunukset;
};
Raportti Tulosta_raportti() {
  Raportti r;
  testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmRaportti>()); },
                             [&](platform::Form& lomake) {
                               auto& raportti = static_cast<frmRaportti&>(lomake);
                               platform::RichDocument paperi;
                               raportti.Tulostettava(paperi);
                               r = {paperi.Text(), paperi.pageCount(), Pisteinä(paperi.pageLayout())};
                               raportti.Im_Tulosta.MouseDown(1, 0, 2, 2);
                               raportti.Im_Tulosta.MouseUp(1, 0, 2, 2);
                               raportti.im_poistu.MouseDown(1, 0, 2, 2);
                               raportti.im_poistu.MouseUp(1, 0, 2, 2);
                             });
  mVxPalkkiKutsut::Näytä_raportti();
  platform::forms::collectUnloaded();
  return r;
}

// A gap-fill exercise: its text's pages as they stand, with 1440 twips at
// the foot and the left margin less the right one, then the hints as a job
// of its own.
TEST_F(Pelvio3n_tulosteet, GapFillPagesAndHintsStayInsideTheirMargins) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(1)));
  const int ennen = Palvelin().Töitä();
  QString teksti, vihjeet;
  int sivuja = 0;
  platform::PageLayout näyttö, lista;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto& aukko = dynamic_cast<FrmAukko&>(lomake);
    teksti = aukko.TXa.document().Text();
    sivuja = aukko.TXa.document().pageCount();
    näyttö = aukko.TXa.document().pageLayout();
    platform::RichDocument luettelo;
    aukko.Muodosta_luettelo(luettelo);
    vihjeet = luettelo.Text();
    lista = luettelo.pageLayout();
    mVxPalkkiKoodi::Suorita_painike(u"palkki"_s, 9, dynamic_cast<Palkki_ikkuna&>(lomake));
    aukko.ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  ASSERT_GE(sivuja, 1);
  ASSERT_FALSE(vihjeet.trimmed().isEmpty()) << "the exercise has hints";
  ASSERT_EQ(mAsetukset::IniAsetukset.Tulostusmoodi, 2) << "every page a job of its own";
  std::vector<Sivu> sivut = Tulostetut_sivut(ennen, sivuja + 1);
  ASSERT_EQ(sivut.size(), std::size_t(sivuja + 1));
  EXPECT_TRUE(Pystysuora_A4(sivut));
  const std::vector<Sivu> luettelo(sivut.end() - 1, sivut.end());
  sivut.pop_back();
  platform::PageLayout paperi = näyttö;
  paperi.bottom = 1440;
  paperi.left = näyttö.left - näyttö.right;
  EXPECT_TRUE(Reunusten_sisällä(sivut, Pisteinä(paperi)));
  EXPECT_TRUE(Kaikki_sanat(teksti, sivut));
  EXPECT_TRUE(Reunusten_sisällä(luettelo, Pisteinä(lista)));
  EXPECT_TRUE(Kaikki_sanat(vihjeet, luettelo));
}

// The progress report: every page in one job, inside the report page's
// margins; a refused job is told in Finnish, with why.
TEST_F(Pelvio3n_tulosteet, ReportPagesStayInsideTheirMarginsAndARefusalIsTold) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  mMain::Main();
  Kirjaudu();
  const int ennen = Palvelin().Töitä();
  const Raportti r = Tulosta_raportti();
  ASSERT_GE(r.sivuja, 1);
  const std::vector<Sivu> sivut = Tulostetut_sivut(ennen, 1);
  EXPECT_EQ(sivut.size(), std::size_t(r.sivuja));
  EXPECT_TRUE(Pystysuora_A4(sivut));
  EXPECT_TRUE(Reunusten_sisällä(sivut, r.reunukset));
  EXPECT_TRUE(Kaikki_sanat(r.teksti, sivut));

  ASSERT_TRUE(Palvelin().Hylkää());
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tulostus ei onnistunut."_s);
  Tulosta_raportti();
  ASSERT_TRUE(Palvelin().Hyväksy());
  ASSERT_FALSE(testsupport::boxes().shown().empty());
  EXPECT_EQ(testsupport::boxes().lastPrompt(),
            u"Tulostus ei onnistunut.\r\n\r\nTulostin Luokka ei ota nyt vastaan tulosteita."_s);
  EXPECT_EQ(Palvelin().Töitä(), ennen + 1) << "nothing more printed";
}

// TMPDIR on a network share that dropped while the pupil worked: her report
// still comes out of the queue whole, without a box.
TEST_F(Pelvio3n_tulosteet, ReportPrintsWhileTheTemporaryFolderIsGone) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  mMain::Main();
  Kirjaudu();
  const int ennen = Palvelin().Töitä();
  Raportti r;
  {
    const ipctesting::TmpdirElsewhere jaettu;
    ASSERT_TRUE(QDir(jaettu.folder().path()).removeRecursively());
    r = Tulosta_raportti();
  }
  EXPECT_TRUE(testsupport::boxes().shown().empty()) << testsupport::boxes().lastPrompt().toStdString();
  ASSERT_GE(r.sivuja, 1);
  const std::vector<Sivu> sivut = Tulostetut_sivut(ennen, 1);
  EXPECT_EQ(sivut.size(), std::size_t(r.sivuja));
  EXPECT_TRUE(Kaikki_sanat(r.teksti, sivut));
}

}  // namespace
