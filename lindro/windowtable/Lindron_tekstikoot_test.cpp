// The demo's gap-fill texts are big enough for their choice labels, which
// take 0.7 of the text's shown size, to be read: at least 8 points.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "platform/testsupport/modalwindows.h"

namespace {

using Lindron_tekstikoot = Lindron_demokulku;

TEST_F(Lindron_tekstikoot, valinnan_vaihtoehdot_ovat_luettavia) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  int vaihtoehtoja = 0;
  Kun_ikkuna_on_auki([&vaihtoehtoja](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    const double näkyvä = f.TXa.document().charFormat(0, 1).fontSize.value_or(0) * f.TXa.Zoom() / 100.0;
    EXPECT_GE(näkyvä, 10.0);
    for (int i = 0; f.Lbl_YOVaihtoehto.exists(i); ++i, ++vaihtoehtoja)
      EXPECT_GE(f.Lbl_YOVaihtoehto(i).Font().Size, 8.0) << f.Lbl_YOVaihtoehto(i).Caption().toStdString();
    platform::forms::Unload(lomake);
  });
  Vapauta(valikko->Nappi(14));
  platform::forms::collectUnloaded();
  EXPECT_GE(vaihtoehtoja, 3);
}

}  // namespace
