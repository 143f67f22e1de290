// The dialogue's help page shows the current line's hint under its hint
// heading, and the page has no extra-hint part.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/help/windows/frmApu.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "platform/testsupport/modalwindows.h"

namespace {

using Lindron_dialogin_apusivu = Lindron_demokulku;

TEST_F(Lindron_dialogin_apusivu, vihje_näkyy_vihjeen_kohdalla) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(2);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  QString vihje, sivu;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto& f = dynamic_cast<frmDialogi&>(lomake);
    vihje = f.Peli.ppApunäyttö_tiedot().Kysymys;
    testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                               [&sivu](platform::Form& apu) {
                                 sivu = dynamic_cast<frmApu&>(apu).TXapunäyttö.document().Text();
                                 platform::forms::Unload(apu);
                               });
    f.ppApunäyttö();
    platform::forms::collectUnloaded();
    platform::forms::Unload(lomake);
  });
  Vapauta(valikko->Nappi(2));
  platform::forms::collectUnloaded();
  ASSERT_FALSE(vihje.trimmed().isEmpty());
  const QStringList rivit = sivu.split(QLatin1Char('\n'));
  const qsizetype otsikko = rivit.indexOf(QStringLiteral("Vihje"));
  ASSERT_GE(otsikko, 0) << sivu.toStdString();
  ASSERT_LT(otsikko + 1, rivit.size());
  EXPECT_EQ(rivit[otsikko + 1].trimmed(), vihje.trimmed()) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(QStringLiteral("Lisävihje"))) << sivu.toStdString();
}

}  // namespace
