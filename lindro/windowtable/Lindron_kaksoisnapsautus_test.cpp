// A double click on a board's shirt: the first click opens the exercise and
// the screen help over it, the second comes while the new windows hold
// their input, so it neither closes the screen help nor answers anything.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/scoring/mPisteytys.h"
#include "lindro/course/frmPäävalikko.h"

namespace {

using namespace Qt::StringLiterals;

class Lindron_kaksoisnapsautus : public Lindron_demokulku {
protected:
  static frmPalaute* Näytön_ohje() {
    frmPalaute* f = platform::forms::Loaded<frmPalaute>();
    return f && f->Caption().trimmed() == u"Näytön ohje"_s ? f : nullptr;
  }
};

TEST_F(Lindron_kaksoisnapsautus, toinen_napsautus_ei_sulje_näytön_ohjetta) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute(
      [] {
        frmPalaute* f = platform::forms::Loaded<frmPalaute>();
        return f && f != Näytön_ohje() ? f : nullptr;
      },
      [](platform::Form& f) { platform::forms::Unload(f); });
  // Shirt 15 lies under the back arrow of the screen help.
  QWidget* paita = valikko->Nappi(15).Kuva().widget();
  const QPoint kohta(30, 15);
  const QPoint näytöllä = paita->mapToGlobal(kohta);

  const Uuden_ikkunan_pito pito(5000);
  bool nuolella = false, ohje_piti = false, ohje_jäi = false;
  QString avautui;
  int virheet = -1;
  testsupport::whenModalOpen(Näytön_ohje, [&](platform::Form& ohje) {
    auto& f = dynamic_cast<frmPalaute&>(ohje);
    QWidget* nuoli = f.im_poistu.widget();
    nuolella = nuoli->rect().contains(nuoli->mapFromGlobal(näytöllä));
    ohje_piti = ohje.holdsInput();
    Napsauta_toisen_kerran(ohje.widget(), näytöllä);
    ohje_jäi = Näytön_ohje() && Näytön_ohje()->isModalRunning();
    if (frmPalaute* auki = Näytön_ohje()) platform::forms::Unload(*auki);
    testsupport::whenModalOpen(
        [] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); },
        [&](platform::Form& lomake) {
          avautui = lomake.Name();
          virheet = 0;
          for (const auto& p : mPisteytys::Pistepaikat) virheet += p.Virheet;
          dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
        });
  });
  Napsauta(paita, kohta);
  platform::forms::collectUnloaded();

  EXPECT_TRUE(nuolella) << "the shirt's place is not under the screen help's arrow";
  EXPECT_TRUE(ohje_piti);
  EXPECT_TRUE(ohje_jäi) << "the second click closed the screen help";
  EXPECT_FALSE(avautui.isEmpty());
  EXPECT_EQ(virheet, 0);
  EXPECT_EQ(palaute.answered(), 0);
}

}  // namespace
