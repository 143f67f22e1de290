// The last right answer ends the exercise by itself, as it does with sound:
// the end feedback shows and the window closes, also when the last clip's
// stored end lies past the end of its clip file (the demo's last word).
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/shell/mSounds.h"
#include "platform/testsupport/modalwindows.h"

namespace {

using Lindron_loppu_ilman_ääntä = Lindron_demokulku;

struct Vetävä_hiiri : harjoitusikkunatesti::Harjoitusikkunatesti {
  using Harjoitusikkunatesti::Vedä;
};

TEST_F(Lindron_loppu_ilman_ääntä, yhdistely_päättyy_itsestään) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  // The end's wait lets time pass; a wait that would never end is cut.
  int odotuksia = 0;
  mSounds::Aseta_tapahtumien_läpäisy([&] {
    äänet.kello.advance(100);
    if (++odotuksia > 600) mSounds::Lopeta_äänet();
  });
  bool loppui_itsestään = false;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto& f = dynamic_cast<frmYhdistely&>(lomake);
    const auto sana = [&f](int k) {
      for (int i = 1; i <= f.Peli.Kohtien_lkm(); ++i)
        if (f.Peli.Sanan_kohta(i) == k) return i;
      return 0;
    };
    for (int k = 1; k <= f.Peli.Kohtien_lkm(); ++k) {
      Vetävä_hiiri::Vedä(f.lblSana(sana(k)), f.lblLause(k));
      äänet.kello.advance(100);
    }
    for (int s = 0; s < 100 && lomake.Visible(); ++s) äänet.kello.advance(100);
    loppui_itsestään = !lomake.Visible();
    if (lomake.Visible()) f.ppPalaa();
  });
  Vapauta(valikko->Nappi(5));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(loppui_itsestään);
  EXPECT_LE(odotuksia, 600);
  EXPECT_GE(palaute.answered(), 1);
  const std::size_t numero = std::size_t(Kurssivalikko::Harjoitusnumero(1, 1, 5));
  ASSERT_LT(numero, mYleisetTolp::Oppilastulokset.Suorituskerrat.size());
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Suorituskerrat[numero], 1);
}

}  // namespace
