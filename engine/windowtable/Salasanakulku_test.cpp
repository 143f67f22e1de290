// Pelvio3 from its own wiring on its demo data: a pupil saved with the older
// form of the password logs in, both of the pupil's files then hold the
// current form, and the pupil logs in again with it.
#include "engine/login/Vanhan_muodon_oppilas.h"
#include "engine/menu/Valikkokulkutesti.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/shell/mMain.h"

using namespace Qt::StringLiterals;

namespace {

class Salasanakulku : public Valikkokulkutesti {
protected:
  static void Kirjaudu_tunnuksin(const QString& nimi, const QString& salasana) {
    frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(w, nullptr);
    w->txtNimi.setText(nimi);
    w->txtSalasana.setText(salasana);
    ASSERT_TRUE(w->btnOK.Enabled());
    Kirjaudu();
    ASSERT_NE(platform::forms::Loaded<frmPäävalikko>(), nullptr);
  }
};

TEST_F(Salasanakulku, vanhan_muodon_oppilas_kirjautuu_ja_saa_nykyisen_muodon) {
  Aseta_kirjalinkki("0");
  mMain::Main();
  vanha_muoto::Luo_oppilas(u"Aino Alanko"_s);
  Kirjaudu_tunnuksin(u"Aino Alanko"_s, u"kissa"_s);
  const QString muoto = vanha_muoto::Tietueen_muoto(u"Aino Alanko"_s);
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, u"KISSA"_s));
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(u"Aino Alanko"_s), muoto);

  mMain::Kirjaudu_ulos();
  platform::forms::collectUnloaded();
  Kirjaudu_tunnuksin(u"Aino Alanko"_s, u"kissa"_s);
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Aino Alanko"_s), muoto);
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(u"Aino Alanko"_s), muoto);
}

}  // namespace
