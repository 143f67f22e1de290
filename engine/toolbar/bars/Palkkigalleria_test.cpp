// The bars with the demo button-bar skins, written to the gallery.
#include "engine/toolbar/bars/Palkkitesti.h"

#include "platform/forms/image.h"
#include "tools/content/formats/package_source.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;

class Sanakirjaikkuna : public platform::Form {
public:
  Sanakirjaikkuna() : Form(u"frmSanakirja"_s), poistu(*this), palaa(*this), soita(*this) {
    setBorderStyle(platform::border::None);
    setBackColor(0x00F4F4F4);
    Move(0, 0, platform::twipsFromPixelsX(800), platform::twipsFromPixelsY(160));
    for (auto [kuva, nimi, x] : {std::tuple{&poistu, u"im_poistu"_s, 15}, std::tuple{&soita, u"IM_SOITA"_s, 72},
                                 std::tuple{&palaa, u"IM_PALAA"_s, 739}}) {
      kuva->setName(nimi);
      kuva->Move(platform::twipsFromPixelsX(x), platform::twipsFromPixelsY(107), platform::twipsFromPixelsX(57),
                 platform::twipsFromPixelsY(53));
    }
  }
  platform::Image poistu, palaa, soita;
};

class Galleria : public Palkkitesti {
protected:
  // A demo package from its source folder, in the temporary pictures folder.
  QString Demopaketti(const QString& lähde, const QString& nimi) {
    QString virhe;
    const auto kohdat = content::collectPackageEntries(QStringLiteral(ORVI_CONTENT_DIR "/") + lähde, &virhe);
    EXPECT_TRUE(kohdat.has_value()) << virhe.toStdString();
    return testipaketit::Kirjoita(kansio, nimi, testipaketit::Paketti(kohdat.value_or(std::vector<content::PackageEntry>{})));
  }
  QImage Ikkunan_kuva(frmTestipalkki& ikkuna) {
    QImage kuva(800, 600, QImage::Format_RGB32);
    kuva.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&kuva);
    p.drawImage(0, 0, ikkuna.picCaptionBar.bitmap().image());
    p.drawImage(0, Painiketaulu.Palkin_yläreuna, ikkuna.picPalkki.bitmap().image());
    return kuva;
  }
};

TEST_F(Galleria, demopalkit_valikossa_harjoituksessa_ja_sanakirjassa) {
  Demopaketti(u"Kuvat/ik"_s, u"ik.kiz"_s);
  QImage galleria(1600, 1360, QImage::Format_RGB32);
  galleria.fill(Qt::white);
  QPainter p(&galleria);
  int x = 0;
  for (const QString& skini : {u"perus_harmaa.ppz"_s, u"meri_sininen.ppz"_s}) {
    mMain::Paketit.Painikepalkkipaketti = Demopaketti(u"Kuvat/"_s + skini, skini);
    mVxPalkkiKoodi::Otsikkoteksti = u"Päävalikko"_s;
    auto& valikko = Ikkuna<frmPäävalikko>();
    // Every picture of the skin at the size of the regions cut from it
    // (17 icons: Lindro's diploma is the last).
    const PalkkikuvatTietue& kuvat = mVxPalkkiKoodi::Palkkikuvat();
    for (const auto& [kuva, leveys, korkeus] :
         {std::tuple{&kuvat.Otsikkopalkki, 121, 40}, std::tuple{&kuvat.Infopalkki, 361, 41},
          std::tuple{&kuvat.Palkki, 278, 53}, std::tuple{&kuvat.Ikonit, 697, 41}, std::tuple{&kuvat.Ikonimaski, 697, 41},
          std::tuple{&kuvat.Kielikuva, 44, 28}}) {
      EXPECT_EQ(kuva->Width(), leveys) << skini.toStdString();
      EXPECT_EQ(kuva->Height(), korkeus) << skini.toStdString();
    }
    PalkkiTila().Tyhjä();
    PalkkiTila().Päävalikko();
    Painiketaulu.Painikkeet[4].Tila = Painiketila::Painettu;
    mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"#@000Valitse harjoitus: #v100Substantiivit#n000 ¤ (12 harjoitusta)"_s, valikko);
    mVxPalkkiKoodi::Aseta_harjoitusnumero(u"7"_s, valikko);
    valikko.Form_Resize();
    p.drawImage(x, 0, Ikkunan_kuva(valikko));

    mVxPalkkiKutsut::Harjoitus_käynnissä = true;
    mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
    mHarjoitukset::Harjoituksen_lähde = 1;
    mVxPalkkiKoodi::Otsikkoteksti = u"Aukkotehtävä 4"_s;
    auto& harjoitus = platform::forms::Load<FrmAukko>();
    harjoitus.Show();
    PalkkiTila().Tyhjä();
    PalkkiTila().Harjoitus();
    Painiketaulu.Pistemittarin_taso = 9;
    harjoitus.Form_Resize();
    p.drawImage(x, 600, Ikkunan_kuva(harjoitus));
    // The gauge shows its lines while the exercise runs.
    const int g = Painiketaulu.Infokohteet[Infokohde::Pistemittari].Vasen + 11;
    EXPECT_EQ(QColor(Pikseli(harjoitus, g + 5, 34)), QColor(0, 255, 0));

    auto& sanakirja = platform::forms::Load<Sanakirjaikkuna>();
    sanakirja.Show();
    platform::DoEvents();
    mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, 1, 0, true, sanakirja);
    p.drawImage(x, 1200, sanakirja.surface().bitmap().image());
    platform::formtesting::reset();
    mVxPalkkiKutsut::Harjoitus_käynnissä = false;
    x += 800;
  }
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(ORVI_GALLERY_DIR)));
  EXPECT_TRUE(galleria.save(QStringLiteral(ORVI_GALLERY_DIR "/toolbar.png")));
  // The grey skin's bars twice their size, to look at the details.
  QImage lähikuva(1600, 2 * (40 + 94 + 94), QImage::Format_RGB32);
  QPainter l(&lähikuva);
  l.drawImage(QRect(0, 0, 1600, 80), galleria, QRect(0, 0, 800, 40));
  l.drawImage(QRect(0, 80, 1600, 188), galleria, QRect(0, 506, 800, 94));
  l.drawImage(QRect(0, 268, 1600, 188), galleria, QRect(0, 1106, 800, 94));
  EXPECT_TRUE(lähikuva.save(QStringLiteral(ORVI_GALLERY_DIR "/toolbar_zoom.png")));
}

}  // namespace
