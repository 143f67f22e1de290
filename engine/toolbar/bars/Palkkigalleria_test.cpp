// The bars with the demo button-bar skins (toolbar.png and toolbar_zoom.png
// in the gallery): the main menu's, an exercise window's and the
// dictionary's bottom bar, each piece cut from the skin's pictures at its
// place in the bar.
#include "engine/toolbar/bars/Palkkitesti.h"

#include "platform/forms/image.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"
#include "tools/content/formats/package_source.h"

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
  // A pixel of a skin picture.
  static QColor Skinistä(const cMemoryPic& kuva, int x, int y) { return QColor(kuva.hdc().pixel(x, y)); }
  // The button row at the width of 800 pixels: buttons 57 wide from x 15,
  // and the free 86 pixels shared out 21, 21 and 43 after buttons 2, 6 and 8.
  static int Painikkeen_x(int nro) {
    const int välit[] = {0, 0, 0, 21, 21, 21, 21, 42, 42, 85, 85, 85, 85};
    return 15 + (nro - 1) * 57 + välit[nro];
  }
  // What a button's slot of the row shows for its state (-1 disabled, 0
  // normal, 1 pressed) and face.
  static void Painike_näkyy(Palkki_ikkuna& ikkuna, int nro, int tila, int kasvo, const std::string& skini) {
    const PalkkikuvatTietue& kuvat = mVxPalkkiKoodi::Palkkikuvat();
    const int x = Painikkeen_x(nro);
    const QColor kohta(Pikseli(ikkuna, x + 2, 41 + 2));
    if (tila < 0) {
      // A disabled button's slot shows the background tiles, laid from x 15 every 77 pixels.
      EXPECT_EQ(kohta, Skinistä(kuvat.Palkki, 171 + (x + 2 - 15) % 77, 2)) << skini << " button " << nro;
      return;
    }
    EXPECT_EQ(kohta, Skinistä(kuvat.Palkki, 57 * tila + 2, 2)) << skini << " button " << nro << " face";
    // The icon at +7, +3 (pressed +9, +5): the icon's own pixels wherever
    // its mask is white.
    const QPoint siirros = tila == 1 ? QPoint(9, 5) : QPoint(7, 3);
    int ikonissa = 0, toisin = 0;
    for (int y = 0; y < 41; ++y)
      for (int ix = 0; ix < 41; ++ix) {
        if (Skinistä(kuvat.Ikonimaski, (kasvo - 1) * 41 + ix, y) != Qt::white) continue;
        ++ikonissa;
        toisin += QColor(Pikseli(ikkuna, x + siirros.x() + ix, 41 + siirros.y() + y)) !=
                  Skinistä(kuvat.Ikonit, (kasvo - 1) * 41 + ix, y);
      }
    EXPECT_GT(ikonissa, 0) << skini << " icon of button " << nro;
    EXPECT_EQ(toisin, 0) << skini << " icon of button " << nro;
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
    const std::string nimi = skini.toStdString();
    {
      // The button row's ends, buttons 1 to 4 (4 pressed), 5 to 9 disabled, 10 to 12.
      EXPECT_EQ(QColor(Pikseli(valikko, 5, 41 + 26)), Skinistä(kuvat.Palkki, 248 + 5, 26)) << nimi;
      EXPECT_EQ(QColor(Pikseli(valikko, 800 - 14 + 5, 41 + 26)), Skinistä(kuvat.Palkki, 263 + 5, 26)) << nimi;
      const int kasvot[] = {0, 1, 2, 4, 3, 12, 13, 7, 6, 8, 9, 10, 11};
      for (int nro = 1; nro <= 12; ++nro)
        Painike_näkyy(valikko, nro, nro == 4 ? 1 : nro >= 5 && nro <= 9 ? -1 : 0, kasvot[nro], nimi);
      // The info strip: the indicator lit by the "@" code, the field's text in
      // light green and white, the practice face at x 634, the number "7"
      // light in the middle of its dark field (677 to 725), the gauge hidden.
      EXPECT_EQ(QColor(Pikseli(valikko, 18 + 8, 20)), Skinistä(kuvat.Infopalkki, 93 + 8, 20)) << nimi;
      const QImage nauha = valikko.picPalkki.bitmap().image();
      EXPECT_GT(testsupport::countPixels(nauha, QRect(48, 19, 517 - 48, 18), testsupport::nearColour(QColor(128, 255, 128))), 30)
          << nimi;
      EXPECT_EQ(QColor(Pikseli(valikko, 634 + 10, 20)), Skinistä(kuvat.Infopalkki, 277 + 10, 20)) << nimi;
      const QRect numero =
          testsupport::boundsOf(nauha, QRect(677, 15, 725 - 677, 25), [](QColor c) { return qGray(c.rgb()) > 180; });
      EXPECT_NEAR(numero.center().x(), 701, 2) << nimi;
      EXPECT_GE(numero.top(), 19) << nimi;
      EXPECT_EQ(Painiketaulu.Infokohteet[Infokohde::Pistemittari].Vasen, 747) << nimi;
      const QColor piilotettu(Pikseli(valikko, 747 + 19, 20));
      EXPECT_TRUE(piilotettu == Skinistä(kuvat.Infopalkki, 8, 20) || piilotettu == Skinistä(kuvat.Infopalkki, 9, 20) ||
                  piilotettu == Skinistä(kuvat.Infopalkki, 10, 20))
          << nimi << ": the hidden gauge shows the separator";
      // The caption: the language's picture at (0, 6), the three items at
      // x 736, 757 and 778.
      EXPECT_EQ(QColor(Otsikon_pikseli(valikko, 10, 6 + 10)), Skinistä(kuvat.Kielikuva, 10, 10)) << nimi;
      for (int kohta = 1; kohta <= 3; ++kohta)
        EXPECT_EQ(QColor(Otsikon_pikseli(valikko, 800 - 64 + 21 * (kohta - 1) + 10, 20)),
                  Skinistä(kuvat.Otsikkopalkki, 1 + 40 * (kohta - 1) + 10, 20))
            << nimi << " caption item " << kohta;
    }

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
    // The gauge shows its lines while the exercise runs: level 9 draws
    // every other row from y 34 up to 26 across the body at x 758.
    EXPECT_EQ(Painiketaulu.Infokohteet[Infokohde::Pistemittari].Vasen, 747) << nimi;
    for (int y = 22; y <= 35; ++y)
      EXPECT_EQ(QColor(Pikseli(harjoitus, 758 + 5, y)) == QColor(0, 255, 0), y >= 26 && y % 2 == 0) << nimi << " y " << y;
    {
      // Every button of the exercise, record and play with their faces;
      // caption items 1 and 2 blank, item 3 the close.
      const int kasvot[] = {0, 1, 2, 4, 3, 12, 13, 7, 6, 8, 9, 10, 11};
      for (int nro = 1; nro <= 12; ++nro) Painike_näkyy(harjoitus, nro, 0, kasvot[nro], nimi);
      EXPECT_EQ(QColor(Otsikon_pikseli(harjoitus, 800 - 64 + 10, 20)), Skinistä(kuvat.Otsikkopalkki, 0, 20)) << nimi;
      EXPECT_EQ(QColor(Otsikon_pikseli(harjoitus, 800 - 43 + 10, 20)), Skinistä(kuvat.Otsikkopalkki, 0, 20)) << nimi;
      EXPECT_EQ(QColor(Otsikon_pikseli(harjoitus, 800 - 22 + 10, 20)), Skinistä(kuvat.Otsikkopalkki, 81 + 10, 20)) << nimi;
    }

    auto& sanakirja = platform::forms::Load<Sanakirjaikkuna>();
    sanakirja.Show();
    platform::DoEvents();
    mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, 1, 0, true, sanakirja);
    p.drawImage(x, 1200, sanakirja.surface().bitmap().image());
    {
      // The dictionary's bar, 160 - 53 = 107 from the top: close at x 15,
      // listen pressed at 72, the sunken box from (134, 118) to (734, 147)
      // and back at 739; the three lines above the bar.
      const platform::Bitmap& ikkuna = sanakirja.surface().bitmap();
      const auto at = [&](int px, int py) { return QColor(ikkuna.pixel(px, py)); };
      EXPECT_EQ(at(15 + 2, 107 + 2), Skinistä(kuvat.Palkki, 2, 2)) << nimi;
      EXPECT_EQ(at(72 + 2, 107 + 2), Skinistä(kuvat.Palkki, 57 + 2, 2)) << nimi;
      EXPECT_EQ(at(739 + 2, 107 + 2), Skinistä(kuvat.Palkki, 2, 2)) << nimi;
      EXPECT_EQ(at(434, 132), QColor(150, 150, 150)) << nimi;
      EXPECT_EQ(at(134 - 1, 132), QColor(100, 100, 100)) << nimi;
      EXPECT_EQ(at(134 - 2, 132), QColor(50, 50, 50)) << nimi;
      EXPECT_EQ(at(434, 147 + 1), QColor(240, 240, 240)) << nimi;
      EXPECT_EQ(at(734 + 2, 132), QColor(255, 255, 255)) << nimi;
      EXPECT_EQ(at(400, 105), QColor(0, 0, 0)) << nimi;
      EXPECT_EQ(at(400, 106), QColor(255, 255, 255)) << nimi;
      // Each picture control holds the bar's pixels under it.
      for (platform::Image* kuva : {&sanakirja.poistu, &sanakirja.soita, &sanakirja.palaa}) {
        const QRect r = kuva->pixelGeometry();
        EXPECT_EQ(kuva->Picture().pixelColor(20, 20), at(r.left() + 20, r.top() + 20)) << nimi;
      }
    }
    platform::formtesting::reset();
    mVxPalkkiKutsut::Harjoitus_käynnissä = false;
    x += 800;
  }
  testsupport::toGallery(galleria, QStringLiteral("toolbar.png"));
  // The grey skin's bars twice their size, to look at the details.
  if (!testsupport::galleryFolder().isEmpty()) {
    QImage lähikuva(1600, 2 * (40 + 94 + 94), QImage::Format_RGB32);
    QPainter l(&lähikuva);
    l.drawImage(QRect(0, 0, 1600, 80), galleria, QRect(0, 0, 800, 40));
    l.drawImage(QRect(0, 80, 1600, 188), galleria, QRect(0, 506, 800, 94));
    l.drawImage(QRect(0, 268, 1600, 188), galleria, QRect(0, 1106, 800, 94));
    l.end();
    testsupport::toGallery(lähikuva, QStringLiteral("toolbar_zoom.png"));
  }
}

}  // namespace
