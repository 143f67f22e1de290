/*
 * Tests that the picture store loads a picture once per name and remembers a missing one. Each
 * test writes a one-picture skin package to a temporary folder, which SetUp names as the chosen
 * skin, and calls Lataa_varastoon with package mode 0.
 */
#include "textbook/skin/frmApu.h"

#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>

namespace {

class Kuvavarasto : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    frmApu::Nollaa();
    QDir().mkpath(kansio.path() + QStringLiteral("/skins"));
    Module1::Olemuspolku = Polku(QStringLiteral("skins\\"));
    Module2::LukijaTiedot.Olemustiedosto = QStringLiteral("sininen.azp");
  }
  void TearDown() override {
    frmApu::Nollaa();
    Testi::TearDown();
  }
  void Kirjoita_paketti(QColor väri) {
    kansio.write(QStringLiteral("skins/sininen.azp"),
                 tarmelo4testi::Paketti({{QStringLiteral("kuvat\\tausta_a_1280x1024.jpg"), tarmelo4testi::Jpeg(64, 48, väri)},
                                         {QStringLiteral("skin.ini"), "[skini]\n2\n"}}));
  }
};

TEST_F(Kuvavarasto, KuvaLuetaanKerranNimenMukaan) {
  Kirjoita_paketti(Qt::red);
  frmApu::Lataa_varastoon(frmApu::Kuvat.PictureTausta, QStringLiteral("tausta_a_1280x1024.jpg"), 0);
  EXPECT_EQ(frmApu::Kuvat.PictureTausta.Kuva.width(), 64);
  EXPECT_EQ(frmApu::Kuvat.PictureTausta.Tag, u"tausta_a_1280x1024.jpg");
  // The package changes; the stored picture is kept for its name.
  Kirjoita_paketti(Qt::blue);
  // A 2-pixel picture stands in the slot while the tag still holds the name. A second load would
  // bring back width 64, so width 2 proves that the call returned early.
  frmApu::Kuvat.PictureTausta.Kuva = platform::Bitmap(2, 2, Qt::green);
  frmApu::Lataa_varastoon(frmApu::Kuvat.PictureTausta, QStringLiteral("tausta_a_1280x1024.jpg"), 0);
  EXPECT_EQ(frmApu::Kuvat.PictureTausta.Kuva.width(), 2);
}

TEST_F(Kuvavarasto, PuuttuvaKuvaMerkitäänSilti) {
  Kirjoita_paketti(Qt::red);
  frmApu::Lataa_varastoon(frmApu::Kuvat.PictureNavi, QStringLiteral("haku_a_1280x1024.jpg"), 0);
  EXPECT_TRUE(frmApu::Kuvat.PictureNavi.Kuva.isEmpty());
  // The tag is set although the load failed, which is why a missing picture must be recognised by
  // an empty Kuva and not by its tag.
  EXPECT_EQ(frmApu::Kuvat.PictureNavi.Tag, u"haku_a_1280x1024.jpg");
  frmApu::Unohda_navigoinnin_kuvat();
  EXPECT_TRUE(frmApu::Kuvat.PictureNavi.Tag.isEmpty());
}

}  // namespace
