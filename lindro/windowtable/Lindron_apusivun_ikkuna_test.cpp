// Lindro's help and solution page stands on its background picture, and
// its scroll bar fits the page: hidden on a gap-fill page that fits, and
// with arrow steps of half the page's overflow on a page that does not.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "platform/cipher/textcipher.h"
#include "platform/testsupport/modalwindows.h"

#include <QFile>

#include <array>

#include <cmath>

namespace {

struct Nähty_sivu {
  bool auki = false;
  bool tausta = false;
  bool palkki_näkyy = false;
  bool kuva_näkyy = false;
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
                               sivu.kuva_näkyy = apu.PicKuva.Visible();
                               sivu.suurin = apu.VScroll1.Max();
                               sivu.pieni = apu.VScroll1.SmallChange();
                               sivu.suuri = apu.VScroll1.LargeChange();
                               const platform::RichTextControl& o = apu.TXapunäyttö;
                               sivu.ylitys = mYleisetTolp::Tekstin_korkeus(o) -
                                             (o.Height() - o.Top()) / (o.Zoom() / 100.0);
                               platform::forms::Unload(f);
                             });
  if (auto* ikkuna = dynamic_cast<Palkki_ikkuna*>(&lomake)) ikkuna->ppApunäyttö();
  platform::forms::collectUnloaded();
  return sivu;
}

class Lindron_apusivun_ikkuna : public Lindron_demokulku {
protected:
  // The install's template `nimi` with sixty more lines at its end.
  void Pidennä_pohja(const QString& nimi) {
    const QString polku = asennus.file(QStringLiteral("Data/") + nimi);
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << polku.toStdString();
    QString pohja = platform::decipherText(tiedosto.readAll());
    tiedosto.close();
    QString rivit;
    for (int i = 1; i <= 60; ++i) rivit += QStringLiteral("<p>Rivi %1</p>\n").arg(i);
    ASSERT_TRUE(pohja.contains(QStringLiteral("</orvitext>")));
    pohja.replace(QStringLiteral("</orvitext>"), rivit + QStringLiteral("</orvitext>"));
    asennus.write(QStringLiteral("Data/") + nimi, platform::encipherText(pohja));
  }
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
  // The pages of section 1's gap-fill, dictation and picture word.
  static std::array<Nähty_sivu, 3> Sivut() {
    Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
    if (!valikko) return {};
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    return {Harjoituksen_apusivu(*valikko, 2), Harjoituksen_apusivu(*valikko, 1), Harjoituksen_apusivu(*valikko, 11)};
  }
};

TEST_F(Lindron_apusivun_ikkuna, sivulla_on_tausta_ja_sivuun_sovitettu_vierityspalkki) {
  const auto [aukko, sanelu, kuvasana] = Sivut();
  ASSERT_TRUE(aukko.auki);
  EXPECT_TRUE(aukko.tausta);
  EXPECT_EQ(aukko.palkki_näkyy, aukko.ylitys > 0);
  // A gap has no picture: no empty frame stands on its page.
  EXPECT_FALSE(aukko.kuva_näkyy);
  ASSERT_TRUE(sanelu.auki);
  EXPECT_TRUE(sanelu.tausta);
  EXPECT_TRUE(sanelu.palkki_näkyy);
  // A picture word's page shows the item's picture.
  EXPECT_TRUE(kuvasana.kuva_näkyy);
}

// Pages longer than the window: the bar's range is the overflow, its arrow
// step half of it, its page step a fifth on the gap-fill page and the whole
// overflow on the others.
TEST_F(Lindron_apusivun_ikkuna, pitkän_sivun_askeleet) {
  Pidennä_pohja(QStringLiteral("TXpohjaAUKKO.TX"));
  Pidennä_pohja(QStringLiteral("TXpohjaSANELU.TX"));
  const auto [aukko, sanelu, kuvasana] = Sivut();
  ASSERT_TRUE(aukko.auki);
  ASSERT_GT(aukko.ylitys, 10);
  EXPECT_TRUE(aukko.palkki_näkyy);
  EXPECT_EQ(aukko.suurin, std::lround(aukko.ylitys));
  EXPECT_EQ(aukko.suuri, std::lround(aukko.suurin / 5.0));
  EXPECT_EQ(aukko.pieni, std::lround(aukko.suurin / 2.0));
  ASSERT_TRUE(sanelu.auki);
  ASSERT_GT(sanelu.ylitys, 10);
  EXPECT_TRUE(sanelu.palkki_näkyy);
  EXPECT_EQ(sanelu.suurin, std::lround(sanelu.ylitys));
  EXPECT_EQ(sanelu.suuri, sanelu.suurin);
  EXPECT_EQ(sanelu.pieni, std::lround(sanelu.suurin / 2.0));
}

}  // namespace
