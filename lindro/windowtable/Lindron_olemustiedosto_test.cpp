// The look file Lindro writes for the pupils it makes: the first pupil of a
// start gets Lindro's skins by name as every later one does, and her look
// file holds them once she logs out.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/uusioppilastesti.h"

namespace {

using namespace Qt::StringLiterals;

using Lindron_olemustiedosto = Lindron_demokulku;

TEST_F(Lindron_olemustiedosto, jokainen_uusi_oppilas_saa_lindron_olemukset) {
  mMain::Main();
  for (const QString& nimi : {u"aino"_s, u"ville"_s}) {
    SCOPED_TRACE(nimi.toStdString());
    uusioppilastesti::Kirjaudu_uutena(nimi, u"kissa"_s);
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    const QString polku = mOppilastiedot::Olemustiedoston_polku();
    ASSERT_FALSE(polku.isEmpty());
    valikko->PalaaPopUp.Click();
    platform::forms::collectUnloaded();
    // Her look file as the log-out's save wrote it.
    const std::optional<OlemusTietue> olemus = mOppilastiedot::Lue_olemustiedosto(polku);
    ASSERT_TRUE(olemus);
    EXPECT_EQ(olemus->Painikepalkin_olemus, u"bliukusin.ppz"_s);
    EXPECT_EQ(olemus->Teema, u"taustat.ptz"_s);
  }
}

}  // namespace
