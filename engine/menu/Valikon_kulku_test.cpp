// The program's way on its demo data from the login window to the main
// menu, an exercise of a registered type and back, and log-out.
#include "engine/menu/Valikkokulkutesti.h"
#include "platform/testsupport/gallery.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

using Valikon_kulku = Valikkokulkutesti;

TEST_F(Valikon_kulku, kirjautumisesta_päävalikkoon_ja_harjoitukseen) {
  mValikkoMain::Rekisteröi_harjoitusikkuna(Harjoitustyyppi::Yhdistely,
                                           valikkotesti::Näytä_modaalisena<valikkotesti::frmYhdistely>);
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  EXPECT_TRUE(valikko->Visible());
  EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
  EXPECT_FALSE(mOdotusProgress::Odotus().Auki());
  EXPECT_EQ(mMain::Tasokirjaimet, u"AKE"_s);
  EXPECT_EQ(mValikkoMain::Tyyli().Nimi, u"Harmaa"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Otsikkoteksti, mValikkoMain::Valikon_otsikko);
  // The demo grid: four topics, and exercise 5 under the second.
  EXPECT_EQ(mValikkoMain::Solumäärä(0), 4);
  EXPECT_EQ(mValikkoMain::Solu(0, 1)->Teksti, u"Verbit"_s);
  EXPECT_EQ(mValikkoMain::Valikkopolku(5), u"2.1."_s);
  EXPECT_EQ(mValikkoMain::Valikkopolku(10), u"4.1.1."_s);
  EXPECT_TRUE(valikko->vata(0).Visible());
  // Three boxes open down to a part of the triple exercise (main_menu.png
  // in the gallery): the last one has the focus and the raised frame, the
  // two before it the passive frame, and no fourth box shows.
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(u"4.1.2."_s));
  platform::DoEvents();
  const QImage kuva = valikko->widget()->grab().toImage();
  testsupport::toGallery(kuva, u"main_menu.png"_s);
  for (int laatikko = 0; laatikko < 3; ++laatikko) {
    ASSERT_TRUE(valikko->vata(laatikko).Visible()) << laatikko;
    const QRect r = valikko->vata(laatikko).pixelGeometry();
    const bool aktiivinen = laatikko == 2;
    EXPECT_EQ(kuva.pixelColor(r.center().x(), r.top()), aktiivinen ? QColor(240, 240, 240) : QColor(150, 150, 150))
        << laatikko;
    EXPECT_EQ(kuva.pixelColor(r.left(), r.center().y()), aktiivinen ? QColor(240, 240, 240) : QColor(150, 150, 150))
        << laatikko;
    EXPECT_EQ(kuva.pixelColor(r.center().x(), r.bottom()), aktiivinen ? QColor(150, 150, 150) : QColor(235, 235, 235))
        << laatikko;
    EXPECT_EQ(kuva.pixelColor(r.right(), r.center().y()), aktiivinen ? QColor(150, 150, 150) : QColor(235, 235, 235))
        << laatikko;
  }
  EXPECT_FALSE(valikko->vata(3).Visible());

  // A cell of a registered type opens its window, and the menu comes back.
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(u"2.1."_s));
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  EXPECT_TRUE(valikkotesti::frmHarjoitus::Näkyi);
  EXPECT_EQ(valikkotesti::frmHarjoitus::Tyyppi, Harjoitustyyppi::Yhdistely);
  EXPECT_EQ(valikkotesti::frmHarjoitus::Ryhmä, 2);
  EXPECT_EQ(valikkotesti::frmHarjoitus::Otsikko, u"5. Sana ja suomennos"_s);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"5"_s);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);

  // Log-out: the login window again, the menu gone.
  valikko->PalaaPopUp.Click();
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<frmPäävalikko>(), nullptr);
  ASSERT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
  EXPECT_EQ(mValikkoMain::Valikon_ikkuna, nullptr);
  // And in again.
  Kirjaudu();
  EXPECT_NE(platform::forms::Loaded<frmPäävalikko>(), nullptr);
}

}  // namespace
