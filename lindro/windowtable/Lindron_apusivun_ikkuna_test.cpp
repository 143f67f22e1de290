// Lindro's help and solution page stands on its background picture, and
// its scroll bar fits the page: hidden on a gap-fill page that fits, and on
// the other pages with arrow steps of half the page's overflow.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "platform/testsupport/modalwindows.h"

#include <cmath>

namespace {

struct Nähty_sivu {
  bool auki = false;
  bool tausta = false;
  bool palkki_näkyy = false;
  int suurin = 0, pieni = 0, suuri = 0;
  double ylitys = 0;  // the page's text height less what the control shows
};

// Opens the help page of the exercise window and notes it as it shows.
Nähty_sivu Avaa_apusivu(platform::Form& lomake) {
  Nähty_sivu sivu;
  testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                             [&sivu](platform::Form& f) {
                               auto& apu = dynamic_cast<frmApu&>(f);
                               sivu.auki = true;
                               sivu.tausta = !apu.IM_TAUSTA.Picture().isNull();
                               sivu.palkki_näkyy = apu.VScroll1.Visible();
                               sivu.suurin = apu.VScroll1.Max();
                               sivu.pieni = apu.VScroll1.SmallChange();
                               sivu.suuri = apu.VScroll1.LargeChange();
                               const platform::RichTextControl& o = apu.TXapunäyttö;
                               sivu.ylitys = mYleisetTolp::Tekstin_korkeus(o) -
                                             (o.Height() - o.Top()) / (o.Zoom() / 100.0);
                               platform::forms::Unload(f);
                             });
  if (auto* aukko = dynamic_cast<FrmAukko*>(&lomake)) aukko->ppApunäyttö();
  if (auto* sanelu = dynamic_cast<lindro::frmSanelu*>(&lomake)) sanelu->ppApunäyttö();
  platform::forms::collectUnloaded();
  return sivu;
}

class Lindron_apusivun_ikkuna : public Lindron_demokulku {
protected:
  // Opens exercise `nappi` of the board, its help page over it, and closes
  // both.
  static Nähty_sivu Harjoituksen_apusivu(Lindro::frmPäävalikko& valikko, int nappi) {
    Nähty_sivu sivu;
    Kun_ikkuna_on_auki([&sivu](platform::Form& lomake) {
      sivu = Avaa_apusivu(lomake);
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko.Nappi(nappi));
    platform::forms::collectUnloaded();
    return sivu;
  }
};

TEST_F(Lindron_apusivun_ikkuna, sivulla_on_tausta_ja_sivuun_sovitettu_vierityspalkki) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  const Nähty_sivu aukko = Harjoituksen_apusivu(*valikko, 2);
  ASSERT_TRUE(aukko.auki);
  EXPECT_TRUE(aukko.tausta);
  EXPECT_EQ(aukko.palkki_näkyy, aukko.ylitys > 0);
  if (aukko.ylitys > 0) {
    EXPECT_EQ(aukko.suurin, std::lround(aukko.ylitys));
    EXPECT_EQ(aukko.suuri, std::lround(aukko.suurin / 5.0));
    EXPECT_EQ(aukko.pieni, std::lround(aukko.suurin / 2.0));
  }
  const Nähty_sivu sanelu = Harjoituksen_apusivu(*valikko, 1);
  ASSERT_TRUE(sanelu.auki);
  EXPECT_TRUE(sanelu.tausta);
  EXPECT_TRUE(sanelu.palkki_näkyy);
  if (sanelu.ylitys > 0) {
    EXPECT_EQ(sanelu.suurin, std::lround(sanelu.ylitys));
    EXPECT_EQ(sanelu.suuri, sanelu.suurin);
    EXPECT_EQ(sanelu.pieni, std::lround(sanelu.suurin / 2.0));
  }
}

}  // namespace
