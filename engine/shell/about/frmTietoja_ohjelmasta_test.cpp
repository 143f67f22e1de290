// The about box on the demo package: its pages, tabs, closing and dragging.
#include "engine/shell/Paketit.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/twips.h"

#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Points the about box at the built demo package and sets Swedish as the target language. Package
// paths, settings and the current product are globals, so TearDown puts them back; otherwise a
// test that switches to Lindro or to a missing package would affect the next one.
class Tietoja : public testing::Test {
protected:
  void SetUp() override {
    platform::formtesting::reset();
    const QString paketti = QStringLiteral(ORVI_PELVIO3_DIST) + u"/Kuvat/Tietoja.KIZ"_s;
    // A fatal failure here keeps the test body from running, so a missing package shows up as this
    // message.
    ASSERT_TRUE(QFileInfo::exists(paketti)) << "build the demo content first";
    mMain::Paketit.Tietoja = paketti;
    mAsetukset::Tuotevakiot.Kohdekieli = u"ruotsi"_s;
  }
  void TearDown() override {
    platform::formtesting::reset();
    mMain::Paketit = {};
    mAsetukset::Nollaa();
    mKuvaPaketti::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  // Shown modally; Esc closes it at once.
  static frmTietoja_ohjelmasta* Näytä() {
    frmTietoja_ohjelmasta& ikkuna = platform::forms::Load<frmTietoja_ohjelmasta>();
    // The load may have unloaded the window already, when its texts could not be read.
    if (!platform::forms::Loaded<frmTietoja_ohjelmasta>()) return nullptr;
    // Has to be queued before the modal Show, which returns only once the window is hidden. The
    // timer fires inside its event loop, and the window stays loaded, so the returned pointer can
    // still be used.
    QTimer::singleShot(0, [&ikkuna] {
      int esc = 27;
      ikkuna.Form_KeyPress(esc);
    });
    ikkuna.Show(1);
    return &ikkuna;
  }
};

TEST_F(Tietoja, neljä_sivua_paketista) {
  frmTietoja_ohjelmasta* ikkuna = Näytä();
  ASSERT_NE(ikkuna, nullptr);
  EXPECT_FALSE(ikkuna->Visible());
  ASSERT_EQ(ikkuna->TX.Count(), 4);
  EXPECT_TRUE(ikkuna->TX(0).document().Text().contains(u"Pelvio 3"_s));
  EXPECT_TRUE(ikkuna->TX(1).document().Text().contains(u"Käyttöehdot"_s));
  EXPECT_TRUE(ikkuna->TX(2).document().Text().contains(u"Kuvat ja äänet"_s));
  EXPECT_TRUE(ikkuna->TX(3).document().Text().contains(u"Tekijät"_s));
  // With the Pelvio3 product and the fixture's Swedish, the fourth page comes from this entry.
  EXPECT_EQ(frmTietoja_ohjelmasta::Sivun_tiedosto(3), u"tekswer.sal"_s);
  // A tab click shows its page; the first tab again changes nothing else.
  ikkuna->PicNappi.MouseDown(2, 1, 0, 5, 5);
  EXPECT_EQ(ikkuna->Valittu_välilehti(), 2);
  EXPECT_TRUE(ikkuna->TX(2).Visible());
  // A second showing keeps its four pages.
  Näytä();
  // The pages are added only while there are at most two, so showing again must not load more.
  EXPECT_EQ(ikkuna->TX.Count(), 4);
}

// The tabs, the close button and the pages lie on the background, in its
// pixels: the tabs in a row at its top, the page below them, inside it.
TEST_F(Tietoja, sivut_ja_napit_taustan_sisällä) {
  frmTietoja_ohjelmasta* ikkuna = Näytä();
  ASSERT_NE(ikkuna, nullptr);
  const double leveys = ikkuna->PicTausta.ScaleWidth(), korkeus = ikkuna->PicTausta.ScaleHeight();
  const auto sisällä = [&](double vasen, double ylä, double l, double k) {
    return vasen >= 0 && ylä >= 0 && vasen + l <= leveys && ylä + k <= korkeus;
  };
  for (int i = 0; i < 4; ++i) {
    const platform::PictureBox& nappi = ikkuna->PicNappi(i);
    EXPECT_TRUE(sisällä(nappi.Left(), nappi.Top(), nappi.Width(), nappi.Height())) << i;
    // The tabs are given in twips but placed in pixels: 360 becomes 24 at 15 twips to the pixel.
    EXPECT_EQ(nappi.Top(), platform::pixelsFromTwipsY(360));
  }
  EXPECT_TRUE(sisällä(ikkuna->PicExit.Left(), ikkuna->PicExit.Top(), ikkuna->PicExit.Width(), ikkuna->PicExit.Height()));
  for (int i = 0; i < 4; ++i) {
    const platform::RichTextControl& sivu = ikkuna->TX(i);
    EXPECT_TRUE(sisällä(sivu.Left(), sivu.Top(), sivu.Width(), sivu.Height())) << i;
    EXPECT_GE(sivu.Top(), ikkuna->PicNappi(0).Top() + ikkuna->PicNappi(0).Height());
    // The constructor gives page 0 a small provisional place; these two checks fail if the layout
    // in Form_Resize has not replaced it.
    EXPECT_GT(sivu.Width(), leveys / 2);
    EXPECT_GT(sivu.Height(), korkeus / 2);
  }
}

TEST_F(Tietoja, kolmas_sivu_kielen_mukaan) {
  mTuote::Nykyinen = Tuote::Lindro;
  EXPECT_EQ(frmTietoja_ohjelmasta::Sivun_tiedosto(3), u"teklinr.sal"_s);
  // The capital letter checks that the language is compared without regard to case.
  mAsetukset::Tuotevakiot.Kohdekieli = u"Englanti"_s;
  EXPECT_EQ(frmTietoja_ohjelmasta::Sivun_tiedosto(3), u"tekqovr.sal"_s);
  // A language without an entry of its own gets the same entry as the third page.
  mAsetukset::Tuotevakiot.Kohdekieli = u"suomi"_s;
  EXPECT_EQ(frmTietoja_ohjelmasta::Sivun_tiedosto(3), u"kuvasto.sal"_s);
}

TEST_F(Tietoja, puuttuva_paketti_sulkee_heti) {
  mMain::Paketit.Tietoja = u"/ei/ole/Tietoja.KIZ"_s;
  // The returned reference is dropped on purpose: the window unloads itself during this call.
  platform::forms::Load<frmTietoja_ohjelmasta>();
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmTietoja_ohjelmasta>(), nullptr);
}

TEST_F(Tietoja, sulkeminen_vain_painikkeen_päällä) {
  frmTietoja_ohjelmasta& ikkuna = platform::forms::Load<frmTietoja_ohjelmasta>();
  ikkuna.Show();
  ikkuna.PicExit.MouseDown(1, 0, 2, 2);
  // The close button is 25 pixels wide at 15 twips to the pixel, so 500 lies far outside it and
  // the window must stay.
  ikkuna.PicExit.MouseUp(1, 0, 500, 2);
  EXPECT_TRUE(ikkuna.Visible());
  // No new press is needed, as only the place of the release decides.
  ikkuna.PicExit.MouseUp(1, 0, 2, 2);
  EXPECT_FALSE(ikkuna.Visible());
}

TEST_F(Tietoja, raahaus_pysyy_näytöllä) {
  frmTietoja_ohjelmasta& ikkuna = platform::forms::Load<frmTietoja_ohjelmasta>();
  ikkuna.Move(1000, 1000);
  // Called directly, the function skips the grab check of the mouse handlers. The huge offsets
  // force the clamping, first at the bottom right and then at the top left.
  frmTietoja_ohjelmasta::Tutki_formin_sijainti(ikkuna, 100000, 100000, 1, 1);
  EXPECT_DOUBLE_EQ(ikkuna.Left() + ikkuna.Width(), platform::Screen::Width());
  EXPECT_DOUBLE_EQ(ikkuna.Top() + ikkuna.Height(), platform::Screen::Height());
  frmTietoja_ohjelmasta::Tutki_formin_sijainti(ikkuna, -100000, -100000, 1, 1);
  EXPECT_DOUBLE_EQ(ikkuna.Left(), 0);
  EXPECT_DOUBLE_EQ(ikkuna.Top(), 0);
  // A grab on the top row does not move the window.
  ikkuna.Move(1000, 1000);
  ikkuna.PicTausta.MouseDown(1, 0, 10, 0);
  ikkuna.PicTausta.MouseMove(1, 0, 50, 50);
  // The press was at y = 0, and a drag needs both grab coordinates to be at least 1.
  EXPECT_DOUBLE_EQ(ikkuna.Left(), 1000);
  ikkuna.PicTausta.MouseDown(1, 0, 10, 10);
  ikkuna.PicTausta.MouseMove(1, 0, 20, 10);
  // From 10 to 20 is 10 pixels, which moves the window 150 twips at 15 to the pixel.
  EXPECT_DOUBLE_EQ(ikkuna.Left(), 1000 + platform::twipsFromPixelsX(10));
}

}  // namespace
