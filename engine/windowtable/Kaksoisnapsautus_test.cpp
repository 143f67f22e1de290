// A double click on an exercise of the main menu: the first click opens the
// exercise, the second comes while the new window holds its input, so it
// answers nothing there (pupils double-click by habit).
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/windowtable/Demokulkutesti.h"

#include "platform/files/filereads.h"
#include "platform/forms/form.h"

namespace {

using namespace Qt::StringLiterals;

struct Menun_harjoitus {
  std::int16_t numero;
  const char* ikkuna;
};

class Kaksoisnapsautus : public Demokulku, public testing::WithParamInterface<Menun_harjoitus> {};

TEST_P(Kaksoisnapsautus, toinen_napsautus_ei_vastaa_harjoituksessa) {
  const Menun_harjoitus h = GetParam();
  mMain::Main();
  Kirjaudu_uutena(u"aino"_s, u"kissa"_s);
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString polku = mValikkoMain::Valikkopolku(h.numero);
  while (polku.endsWith(u'.')) polku.chop(1);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
  // The entry's place in its box; the second click comes at the same place
  // of the screen, where the exercise window is by then.
  QWidget* laatikko = valikko->vata(mValikkoMain::Taso).widget();
  const QPoint kohta(20, int((mValikkoMain::Valittu_rivi - 0.5f) * mValikkoMain::Tyyli().Rivikorkeus));
  const QPoint näytöllä = laatikko->mapToGlobal(kohta);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const auto virheitä = [] {
    int n = 0;
    for (const auto& paikka : mPisteytys::Pistepaikat) n += paikka.Virheet;
    return n;
  };

  const Uuden_ikkunan_pito pito(5000);
  QString avautui;
  int virheet = -1, ratkaistut = -1;
  bool piti = false;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    piti = lomake.holdsInput();
    Napsauta_toisen_kerran(lomake.widget(), näytöllä);
    virheet = virheitä();
    if (auto* aukko = dynamic_cast<FrmAukko*>(&lomake)) ratkaistut = aukko->Malli().Ratkaistut_aukot;
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  Napsauta(laatikko, kohta);
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromLatin1(h.ikkuna));
  EXPECT_TRUE(piti);
  EXPECT_EQ(virheet, 0) << "the second click answered";
  EXPECT_EQ(ratkaistut, 0);
  // Nothing answered, nothing run: no feedback, no run in the pupil's file.
  EXPECT_EQ(palaute.answered(), 0);
  const auto tavut = platform::readWholeFile(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_TRUE(tavut);
  const OppilastuloksetTietue tallennettu = Oppilastulostiedosto::Lue(*tavut);
  ASSERT_LT(std::size_t(h.numero), tallennettu.Suorituskerrat.size());
  EXPECT_EQ(tallennettu.Suorituskerrat[std::size_t(h.numero)], 0);
}

const Menun_harjoitus Kaksoisnapsautettavat[] = {{3, "FrmAukko"}, {13, "FrmAukko"}};
INSTANTIATE_TEST_SUITE_P(Pelvio3, Kaksoisnapsautus, testing::ValuesIn(Kaksoisnapsautettavat),
                         [](const testing::TestParamInfo<Menun_harjoitus>& i) {
                           return "harjoitus_" + std::to_string(i.param.numero);
                         });

}  // namespace
