// Lindro from its own wiring on its demo data: a pupil saved with the older
// form of the password logs in, and both of the pupil's files then hold the
// current form.
#include "engine/login/Vanhan_muodon_oppilas.h"
#include "lindro/course/Lindrokulkutesti.h"

using namespace Qt::StringLiterals;

namespace {

using Lindron_salasanakulku = Lindrokulkutesti;

TEST_F(Lindron_salasanakulku, vanhan_muodon_oppilas_kirjautuu_ja_saa_nykyisen_muodon) {
  mMain::Main();
  vanha_muoto::Luo_oppilas(u"Aino Alanko"_s);
  frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(w, nullptr);
  w->txtNimi.setText(u"Aino Alanko"_s);
  w->txtSalasana.setText(u"kissa"_s);
  ASSERT_TRUE(w->btnOK.Enabled());
  Kirjaudu();
  EXPECT_NE(platform::forms::Loaded<Lindro::frmPäävalikko>(), nullptr);
  const QString muoto = vanha_muoto::Tietueen_muoto(u"Aino Alanko"_s);
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, u"KISSA"_s));
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(u"Aino Alanko"_s), muoto);
}

}  // namespace
