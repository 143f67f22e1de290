// The login window's two backgrounds are decoded once, in the controls that
// show them; their store boxes keep only the names, and the full-screen
// store takes no picture memory.
#include "engine/login/windows/kirjautumistesti.h"

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Kuvavarastotesti = Kirjautumistesti;

TEST_F(Kuvavarastotesti, TheBackgroundsAreDecodedOnlyWhereTheyShow) {
  for (int kerta = 0; kerta < 2; ++kerta) {
    frmKirjautuminen& w = Avaa();
    EXPECT_FALSE(w.ImageTausta.Picture().isNull());
    EXPECT_FALSE(w.ImageKirTausta.Picture().isNull());
    EXPECT_FALSE(w.PictureTiedot.Picture().isNull());
    platform::PictureBox& tausta = mKirjautuminen::Kirjautumiskuvan_ruutu(kuva::Tausta, 0);
    platform::PictureBox& kehys = mKirjautuminen::Kirjautumiskuvan_ruutu(kuva::Kehys, 0);
    EXPECT_EQ(tausta.Tag(), u"kir_SWE_3.jpg"_s);
    EXPECT_EQ(kehys.Tag(), u"kehystausta.jpg"_s);
    EXPECT_TRUE(tausta.Picture().isNull());
    EXPECT_TRUE(kehys.Picture().isNull());
    EXPECT_FALSE(tausta.surface().imageMade());
    // The button sets are in their stores, as the buttons take them from there.
    EXPECT_FALSE(Varastokuva(kuva::OK, 0).isNull());
    EXPECT_FALSE(Varastokuva(kuva::TasoE, 2).isNull());
    EXPECT_TRUE(Näyttää(w.btnOK, kuva::OK, 0));
    platform::forms::Unload(w);
    platform::forms::collectUnloaded();
  }
}

}  // namespace
