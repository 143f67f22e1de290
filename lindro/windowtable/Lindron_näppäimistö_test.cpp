// Lindro from its own wiring, with the pupil's clicks and keys as the desktop
// delivers them: after the screen help that a gap-fill exercise opens with,
// after the screen help asked for again from the bar, and after a click on
// an empty part of the bar, the next letter lands in the active gap.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/modalwindows.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using Lindron_näppäimistö = Lindron_demokulku;

frmPalaute* Näytön_ohje() {
  frmPalaute* f = platform::forms::Loaded<frmPalaute>();
  return f && f->isModalRunning() && f->Caption().trimmed() == u"Näytön ohje" ? f : nullptr;
}
frmPalaute* Loppupalaute() {
  frmPalaute* f = platform::forms::Loaded<frmPalaute>();
  return f && f->isModalRunning() && f->Caption().trimmed() == u"Loppupalaute" ? f : nullptr;
}
void Sulje_nuolesta(platform::Form& f) { työpöytä::click(dynamic_cast<frmPalaute&>(f).im_poistu.widget(), {10, 10}); }

TEST_F(Lindron_näppäimistö, aukko_saa_kirjaimen_ohjeen_ja_palkin_jälkeen) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::whenModalOpen(Näytön_ohje, Sulje_nuolesta);
  bool ajettu = false;
  testsupport::whenModalOpen(
      [] {
        auto* f = platform::forms::Loaded<FrmAukko>();
        return f && f->isModalRunning() && !Näytön_ohje() ? static_cast<platform::Form*>(f) : nullptr;
      },
      [&ajettu](platform::Form& lomake) {
        auto& f = dynamic_cast<FrmAukko&>(lomake);
        Aukkomalli& m = f.Malli();
        const auto aukko = [&] {
          if (m.Aktiivinen_aukko <= 0) return QString();
          const AukkokenttäTietue& k = m.Kentät[std::size_t(m.Aktiivinen_aukko)];
          return f.TXa.document().Text().mid(k.Alku + 1, k.Loppu - k.Alku - 2);
        };
        QPoint ohje, tyhjä(3, 67);
        for (int i = 1; i <= 12; ++i) {
          const PainikeTietue& b = mVxPalkkiKoodi::Painiketaulu.Painikkeet[i];
          if (b.Kasvo == Kasvo::Näytön_ohje && b.Oikea > b.Vasen) ohje = {(b.Vasen + b.Oikea) / 2, 67};
        }
        ASSERT_FALSE(ohje.isNull()) << "the bar has the screen help";
        const struct {
          const char* nimi;
          std::function<void()> väliin;
        } välit[] = {
            {"the screen help it opened with", [] {}},
            {"the screen help from the bar",
             [&] {
               testsupport::whenModalOpen(Näytön_ohje, Sulje_nuolesta);
               työpöytä::click(f.picPalkki.widget(), ohje);
             }},
            {"a click on an empty part of the bar", [&] { työpöytä::click(f.picPalkki.widget(), tyhjä); }},
        };
        for (const auto& v : välit) {
          SCOPED_TRACE(v.nimi);
          v.väliin();
          // The exercise window is the active one again.
          työpöytä::activate(f.widget());
          const qsizetype ennen = aukko().count(u'x');
          työpöytä::type(u"x"_s);
          EXPECT_EQ(aukko().count(u'x'), ennen + 1) << aukko().toStdString();
        }
        ajettu = true;
        f.ppPalaa();
      });
  testsupport::ModalAnswerer loppu(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
  Vapauta(valikko->Nappi(12));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(ajettu);
}

}  // namespace
