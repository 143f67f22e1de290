/*
 * Lays out and paints the bars of a test window, then checks the positions left in the shared
 * Painiketaulu and the colours of single pixels or whole areas. Because the skin gives its regions
 * different colours, a pixel tells which region was painted there. Tests that change the table or
 * a setting paint again before they read the picture. The fixture resets the shared state before
 * and after each test, so the order of the tests does not matter.
 */
#include "engine/toolbar/bars/Palkkitesti.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;
namespace ia = Infopalkin_alueet;
namespace pa = Palkin_alueet;
namespace oa = Otsikkopalkin_alueet;

// Colours are compared as "#rrggbb" names, so a failed check prints readable values and alpha
// plays no part.
QString Nimi(QRgb väri) { return QColor(väri).name(); }
QString Nimi(const QColor& väri) { return väri.name(); }

// How many pixels of the area have exactly the colour.
int Määrä(const platform::Bitmap& kuva, const QRect& alue, const QColor& väri) {
  int määrä = 0;
  // QRect's bottom() and right() are the last row and column inside the area, hence <=. The masks
  // below drop the alpha byte before comparing.
  for (int y = alue.top(); y <= alue.bottom(); ++y)
    for (int x = alue.left(); x <= alue.right(); ++x)
      if ((kuva.pixel(x, y) & 0xFFFFFF) == (väri.rgb() & 0xFFFFFF)) ++määrä;
  return määrä;
}

const QColor Valkoinen(255, 255, 255), Vaaleanvihreä(128, 255, 128), Punainen(255, 0, 0);

using Piirto = Palkkitesti;

TEST_F(Piirto, asettelu_laskee_vapaat_leveydet_ikkunan_leveydestä) {
  struct Tapaus {
    int leveys, painikevara, infovara;
  };
  // The button row's fixed parts are twelve faces of 57 and two ends of 15, 714 in all: 800 leaves
  // 86 and 700 leaves -14, so a narrow window gives a negative width that is not raised to 0. The
  // info strip's fixed parts take 306: 800 - 306 = 494.
  for (const Tapaus t : {Tapaus{800, 86, 494}, Tapaus{1024, 310, 718}, Tapaus{700, -14, 394}}) {
    class frmLeveä : public frmTestipalkki {
    public:
      frmLeveä() : frmTestipalkki(u"frmLeveä"_s) {}
    };
    auto& ikkuna = Ikkuna<frmLeveä>();
    ikkuna.Move(0, 0, platform::twipsFromPixelsX(t.leveys), platform::twipsFromPixelsY(600));
    ikkuna.Form_Resize();
    EXPECT_EQ(Painiketaulu.Painikevara, t.painikevara) << t.leveys;
    EXPECT_EQ(Painiketaulu.Infovara, t.infovara) << t.leveys;
    EXPECT_EQ(Painiketaulu.Palkin_leveys, t.leveys);
    // The bar is 94 high: the info strip's 41 rows on top and the button row's 53 below. In the
    // bar's own pixels the button row therefore starts at y 41.
    EXPECT_EQ(Painiketaulu.Palkin_yläreuna, 600 - 94);
    EXPECT_EQ(ikkuna.picPalkki.pixelGeometry(), QRect(0, 506, t.leveys, 94));
    EXPECT_EQ(ikkuna.picCaptionBar.pixelGeometry(), QRect(0, 0, t.leveys, 40));
    platform::formtesting::reset();
  }
}

TEST_F(Piirto, asettelu_antaa_molemmille_palkeille_valkoisen_fontin) {
  auto& ikkuna = Ikkuna();
  // Bold and red are set first, so the checks below show that the layout replaces them. Colour
  // numbers keep red in the low byte: 0x000000FF is red.
  ikkuna.picPalkki.setFontBold(true);
  ikkuna.picCaptionBar.setForeColor(0x000000FF);
  ikkuna.Form_Resize();
  for (platform::PictureBox* palkki : {&ikkuna.picPalkki, &ikkuna.picCaptionBar}) {
    EXPECT_EQ(palkki->Font().Name, u"MS SANS SERIF"_s);
    EXPECT_EQ(palkki->Font().Size, 10);
    EXPECT_FALSE(palkki->Font().Bold);
    EXPECT_EQ(palkki->ForeColor(), 0x00FFFFFF);
  }
}

TEST_F(Piirto, painikkeet_ryhmittyvät_vapaan_leveyden_mukaan) {
  auto& ikkuna = Ikkuna();
  // 21 after button 2 and 6, 43 after button 8 (a quarter, a quarter and a
  // half of 86, rounded down).
  const std::array<int, 12> vasen = {15, 72, 150, 207, 264, 321, 399, 456, 556, 613, 670, 727};
  // Button 1 follows the 15-pixel left end. Button 8 starts at 456, so button 9 comes at 456 + 57
  // + 43 = 556. Rounding uses 21 + 21 + 43 = 85 of the 86 free pixels.
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(Painiketaulu.Painikkeet[n].Vasen, vasen[n - 1]) << n;
    EXPECT_EQ(Painiketaulu.Painikkeet[n].Oikea, vasen[n - 1] + 57) << n;
  }
  // A face, its icon and the ends of the row.
  const PainikeTietue& sanakirja = Painiketaulu.Painikkeet[4];
  EXPECT_EQ(Nimi(Pikseli(ikkuna, sanakirja.Vasen + 2, 43)), Nimi(Väri(Palkkikuva, pa::Painike)));
  // The icon cell starts 7 right of the face's edge and 3 below the row's top, at y 44. Pixel 20
  // of the cell lies in the coloured square (10 to 30), while pixel 2 on the next line lies
  // outside it, where the mask must let the face show.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, sanakirja.Vasen + 7 + 20, 44 + 20)), Nimi(Ikonin_väri(Kasvo::Sanakirja)));
  EXPECT_EQ(Nimi(Pikseli(ikkuna, sanakirja.Vasen + 7 + 2, 44 + 2)), Nimi(Väri(Palkkikuva, pa::Painike)));
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 5, 60)), Nimi(Väri(Palkkikuva, pa::Vasen_pää)));
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 799, 60)), Nimi(Väri(Palkkikuva, pa::Oikea_pää)));
  // Button 2 ends at 129 and button 3 starts at 150, so x 140 falls in the gap between the groups.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 140, 60)), Nimi(Väri(Palkkikuva, pa::Tausta)));
}

TEST_F(Piirto, käytöstä_poistettu_painike_näyttää_taustan_eikä_siirrä_muita) {
  auto& ikkuna = Ikkuna();
  Painiketaulu.Painikkeet[5].Tila = Painiketila::Pois;
  Painiketaulu.Painikkeet[6].Tila = Painiketila::Painettu;
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  // This is the middle of button 5's place. It shows the background, yet button 6 keeps its x of
  // 321, so a hidden button still takes up its width.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 264 + 28, 67)), Nimi(Väri(Palkkikuva, pa::Tausta)));
  EXPECT_EQ(Painiketaulu.Painikkeet[6].Vasen, 321);
  // The pressed face, its icon two pixels further right and down.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 321 + 2, 43)), Nimi(Väri(Palkkikuva, pa::Painike_painettu)));
  // The square's first pixel lies at cell offset 10, here (340, 56). Unshifted it would be at
  // (338, 54), which the next line expects to show the bare pressed face, so a smaller shift in
  // both directions would fail there.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 321 + 9 + Ikonin_reuna, 46 + Ikonin_reuna)), Nimi(Ikonin_väri(Kasvo::Kuuntelu)));
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 321 + 7 + Ikonin_reuna, 44 + Ikonin_reuna)), Nimi(Väri(Palkkikuva, pa::Painike_painettu)));
}

TEST_F(Piirto, infonauha_täyttää_800_pikselin_ikkunan) {
  auto& ikkuna = Ikkuna();
  const auto& k = Painiketaulu.Infokohteet;
  const auto& p = Painiketaulu.Infopainikkeet;
  // The left end of 15 and a separator of 3 give 18; the 16-pixel indicator and another separator
  // give 37.
  EXPECT_EQ(k[1].Vasen, 18);
  EXPECT_EQ(k[2].Vasen, 37);
  EXPECT_EQ(k[2].Oikea, 37 + 11 + 469 + 11);
  EXPECT_EQ(p[1].Vasen, 575);  // after the ornament and the 26-pixel filler
  EXPECT_EQ(p[2].Oikea - p[2].Vasen, 21);
  // The arrow is 8 wide, the number field 48 and the second arrow 8: 669, 677, 725, 733. The 14
  // pixels up to 747 match a field end of 11 and a separator of 3, and the meter's 38 and the
  // right end of 15 reach 800.
  EXPECT_EQ(p[3].Vasen, 669);
  EXPECT_EQ(k[3].Vasen, 677);
  EXPECT_EQ(k[3].Oikea, 725);
  EXPECT_EQ(p[4].Oikea, 733);
  EXPECT_EQ(k[4].Vasen, 747);
  EXPECT_EQ(k[4].Oikea + 15, 800);
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 799, 20)), Nimi(Väri(Infokuva, ia::Oikea_pää)));
  EXPECT_EQ(Nimi(Pikseli(ikkuna, p[2].Vasen + 10, 20)), Nimi(Väri(Infokuva, ia::Harjoitus)));
}

TEST_F(Piirto, vaihdin_tilassa_0_ei_vie_tilaa) {
  auto& ikkuna = Ikkuna();
  PalkkiTila().Harjoitus_Enable();
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  // The switch is 21 wide when shown. At zero width everything to its right moves 21 left, and the
  // text field does not grow to fill the space, so the meter ends at 764 instead of 785.
  EXPECT_EQ(Painiketaulu.Infopainikkeet[2].Vasen, Painiketaulu.Infopainikkeet[2].Oikea);
  EXPECT_EQ(Painiketaulu.Infokohteet[3].Vasen, 677 - 21);
  EXPECT_EQ(Painiketaulu.Infokohteet[4].Oikea, 785 - 21);
}

TEST_F(Piirto, nuolet_pois_käytöstä_näyttävät_kentän_värin) {
  auto& ikkuna = Ikkuna();
  PalkkiTila().Harjoitus_PrevNext_Disable();
  Painiketaulu.Infopainikkeet[2].Tila = Painiketila::Testi_painettu;
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  for (int n : {3, 4}) {
    const PainikeTietue& nuoli = Painiketaulu.Infopainikkeet[n];
    // Disabled arrows keep their 8 pixels, so unlike the switch in state 0 they move nothing.
    EXPECT_EQ(nuoli.Oikea - nuoli.Vasen, 8);
    EXPECT_EQ(Nimi(Pikseli(ikkuna, nuoli.Vasen + 4, 20)), Nimi(Väri(Infokuva, ia::Kentän_keski))) << n;
  }
  EXPECT_EQ(Nimi(Pikseli(ikkuna, Painiketaulu.Infopainikkeet[2].Vasen + 10, 20)), Nimi(Väri(Infokuva, ia::Testi_painettu)));
}

TEST_F(Piirto, mittari_piirtää_viivat_vain_harjoituksen_aikana) {
  auto& ikkuna = Ikkuna();
  Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila = Painiketila::Normaali;
  Painiketaulu.Pistemittarin_taso = 15;
  // The meter starts at 747 with a field end of 11, so its inside begins at 758. The inside is 16
  // wide and the right end starts at 774, which leaves 757 to 773, 17 pixels, of each line
  // visible.
  const int g = 747 + 11;
  const QColor vihreä(0, 255, 0);
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  // The level is set but no exercise runs yet, so no line may appear. Only the flag changes before
  // the next painting.
  EXPECT_EQ(Määrä(ikkuna.picPalkki.bitmap(), QRect(g - 1, 0, 18, 41), vihreä), 0);
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  // Level 15: eight lines from y 34 up to 20, each from g - 1 to g + 16;
  // the field's right end, painted after them, covers their last pixel.
  for (int y = 20; y <= 34; ++y)
    EXPECT_EQ(Määrä(ikkuna.picPalkki.bitmap(), QRect(g - 1, y, 18, 1), vihreä), y % 2 == 0 ? 17 : 0) << y;
  EXPECT_EQ(Määrä(ikkuna.picPalkki.bitmap(), QRect(g - 1, 10, 18, 9), vihreä), 0);
  // Hidden, its 38 pixels show the separator colour.
  Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila = Painiketila::Pois;
  mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
  EXPECT_EQ(Määrä(ikkuna.picPalkki.bitmap(), QRect(747, 0, 38, 41), Väri(Infokuva, ia::Erotin)), 38 * 41);
}

TEST_F(Piirto, infotekstin_koodit_vaihtavat_värin_ja_tyylin) {
  auto& ikkuna = Ikkuna();
  // The text starts after the field's 11-pixel left end.
  const int x0 = Painiketaulu.Infokohteet[2].Vasen + 11;
  Painiketaulu.Infoteksti = u"#v100Sana#n000Toinen"_s;
  mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
  platform::PictureBox& palkki = ikkuna.picPalkki;
  // Each word is measured in the style it is drawn in. "Sana" is bold, so "Toinen" starts after
  // its bold width; measured in regular type, the two areas would not match the words.
  palkki.setFontBold(true);
  const int ensimmäinen = static_cast<int>(palkki.TextWidth(u"Sana"_s));
  palkki.setFontBold(false);
  const QRect sana(x0, 19, ensimmäinen, 15);
  const QRect toinen(x0 + ensimmäinen, 19, static_cast<int>(palkki.TextWidth(u"Toinen"_s)), 15);
  EXPECT_GT(Määrä(palkki.bitmap(), sana, Vaaleanvihreä), 0);
  EXPECT_EQ(Määrä(palkki.bitmap(), sana, Valkoinen), 0);
  EXPECT_GT(Määrä(palkki.bitmap(), toinen, Valkoinen), 0);
  EXPECT_EQ(Määrä(palkki.bitmap(), toinen, Vaaleanvihreä), 0);
  EXPECT_EQ(palkki.ForeColor(), 0x00FFFFFF);
  EXPECT_FALSE(palkki.Font().Bold);
  // The indicator is off without a "@" code.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 18 + 8, 20)), Nimi(Väri(Infokuva, ia::Merkkivalo_pois)));
}

TEST_F(Piirto, merkkivalokoodi_sytyttää_valon_ja_pitää_värin) {
  auto& ikkuna = Ikkuna();
  Painiketaulu.Infoteksti = u"#P000Punainen #@000yhä"_s;
  mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 18 + 8, 20)), Nimi(Väri(Infokuva, ia::Merkkivalo_päällä)));
  platform::PictureBox& palkki = ikkuna.picPalkki;
  // The "@" code lights the indicator but carries no colour, so "yhä" stays red from the "P" code
  // before it. The width includes the space, which puts x at the first letter of "yhä".
  const int x = Painiketaulu.Infokohteet[2].Vasen + 11 + static_cast<int>(palkki.TextWidth(u"Punainen "_s));
  EXPECT_GT(Määrä(palkki.bitmap(), QRect(x, 19, static_cast<int>(palkki.TextWidth(u"yhä"_s)), 15), Punainen), 0);
}

TEST_F(Piirto, koodeitta_teksti_jatkaa_edellisen_tekstin_tyylillä) {
  auto& ikkuna = Ikkuna();
  // Codes alone draw nothing and leave their colour for the next text.
  Painiketaulu.Infoteksti = u"#P000"_s;
  mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
  EXPECT_EQ(ikkuna.picPalkki.ForeColor(), 0x000000FF);
  Painiketaulu.Infoteksti = u"abc"_s;
  mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
  const QRect kenttä(Painiketaulu.Infokohteet[2].Vasen + 11, 19, 40, 15);
  EXPECT_GT(Määrä(ikkuna.picPalkki.bitmap(), kenttä, Punainen), 0);
  // Once a text has been drawn the colour returns to white, so the leftover red reaches one text
  // and no further.
  EXPECT_EQ(ikkuna.picPalkki.ForeColor(), 0x00FFFFFF);
}

TEST_F(Piirto, tilarivi_pois_ei_piirrä_eikä_vaihda_tekstiä) {
  auto& ikkuna = Ikkuna();
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi = 0;
  // The text goes straight into the table, because with the status line off the two setters at the
  // end of this test leave the texts unchanged.
  Painiketaulu.Infoteksti = u"#@000Näkymätön"_s;
  mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
  const PainikeTietue& kenttä = Painiketaulu.Infokohteet[2];
  // The 22 pixels taken off are the field's two ends of 11. Between them every pixel must have the
  // field's colour, so neither the text nor its code has left a trace.
  const QRect keski(kenttä.Vasen + 11, 0, kenttä.Oikea - kenttä.Vasen - 22, 41);
  EXPECT_EQ(Määrä(ikkuna.picPalkki.bitmap(), keski, Väri(Infokuva, ia::Kentän_keski)), keski.width() * keski.height());
  EXPECT_EQ(Nimi(Pikseli(ikkuna, 18 + 8, 20)), Nimi(Väri(Infokuva, ia::Merkkivalo_pois)));
  mVxPalkkiKoodi::Näytä_infoteksti(u"uusi"_s, ikkuna);
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"pysyvä"_s, ikkuna);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"#@000Näkymätön"_s);
  EXPECT_EQ(Painiketaulu.Pysyvä_infoteksti, QString());
}

TEST_F(Piirto, lindron_infonauhassa_on_vain_kenttä_ja_mittari) {
  // The product must be set before the window is made, since the layout works out Infovara from
  // it.
  mTuote::Nykyinen = Tuote::Lindro;
  auto& ikkuna = Ikkuna();
  // The fixed parts are 37 before the field, its two ends of 11, a gap of 6, the meter's 38 and
  // the right end of 15, 118 in all. The whole remainder of 682 goes to the text field.
  EXPECT_EQ(Painiketaulu.Infovara, 800 - 118);
  const auto& k = Painiketaulu.Infokohteet;
  EXPECT_EQ(k[2].Oikea, 37 + 11 + 682 + 11);
  EXPECT_EQ(k[4].Vasen, k[2].Oikea + 6);
  EXPECT_EQ(k[4].Oikea + 15, 800);
  EXPECT_EQ(Nimi(Pikseli(ikkuna, k[2].Oikea + 1, 20)), Nimi(Väri(Infokuva, ia::Erotin)));
}

TEST_F(Piirto, otsikkopalkin_kohdat_ja_otsikko) {
  auto& ikkuna = Ikkuna();
  const auto& o = Painiketaulu.Otsikkokohdat;
  // The items are placed from the right edge, 21 pixels apart: 778, 757 and 736 in a window 800
  // wide.
  EXPECT_EQ(o[3].Vasen, 800 - 22);
  EXPECT_EQ(o[3].Oikea, 800 - 2);
  EXPECT_EQ(o[2].Vasen, 800 - 43);
  EXPECT_EQ(o[2].Oikea, 800 - 23);
  EXPECT_EQ(o[1].Vasen, 800 - 64);
  EXPECT_EQ(o[1].Oikea, 800 - 44);
  EXPECT_EQ(Nimi(Otsikon_pikseli(ikkuna, 800 - 22 + 10, 20)), Nimi(Väri(Otsikkokuva, oa::Kohta(3, false))));
  // The column before each item shows the background.
  EXPECT_EQ(Nimi(Otsikon_pikseli(ikkuna, 800 - 22, 20)), Nimi(Väri(Otsikkokuva, oa::Tausta)));
  EXPECT_EQ(Nimi(Otsikon_pikseli(ikkuna, 10, 20)), Nimi(Kielikuvan_väri));
  // The title begins 6 pixels right of the 30-pixel language picture.
  const platform::Bitmap& kuva = ikkuna.picCaptionBar.bitmap();
  EXPECT_EQ(Määrä(kuva, QRect(30, 0, 6, 40), Väri(Otsikkokuva, oa::Tausta)), 6 * 40);
  // Fewer background pixels than the area holds means that some of the title was drawn here,
  // whatever the shapes of its letters.
  EXPECT_LT(Määrä(kuva, QRect(36, 12, 200, 16), Väri(Otsikkokuva, oa::Tausta)), 200 * 16);
  // An exercise: items 1 and 2 are blank.
  PalkkiTila().Harjoitus();
  mVxPalkkiKoodi::Otsikkoteksti = QStringLiteral("5. Aukko");
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(ikkuna);
  // The area runs from 736 to 776 and covers items 1 and 2 with the column between them. It stops
  // short of item 3, which starts at 778.
  EXPECT_EQ(Määrä(kuva, QRect(800 - 64, 0, 41, 40), Väri(Otsikkokuva, oa::Tausta)), 41 * 40);
  // The desktop lists the window by the caption drawn, without padding.
  EXPECT_EQ(ikkuna.widget()->windowTitle(),
            (mAsetukset::Tuotevakiot.Ikkunaotsikko + QStringLiteral(" - 5. Aukko")).simplified());
  mVxPalkkiKoodi::Otsikkoteksti.clear();
}

TEST_F(Piirto, esiasetus_näkyy_vasta_uudelleenpiirrossa) {
  auto& ikkuna = Ikkuna();
  const int x = Painiketaulu.Painikkeet[12].Vasen + 2;
  PalkkiTila().Tyhjä();
  // The preset has changed only the table, so the old face is still in the picture until Redraw
  // paints it again. The point lies near the face's corner, clear of the icon.
  EXPECT_EQ(Nimi(Pikseli(ikkuna, x, 43)), Nimi(Väri(Palkkikuva, pa::Painike)));
  PalkkiTila().Redraw(&ikkuna);
  EXPECT_EQ(Nimi(Pikseli(ikkuna, x, 43)), Nimi(Väri(Palkkikuva, pa::Tausta)));
  PalkkiTila().Päävalikko();
  PalkkiTila().Piirrä(&ikkuna);
  EXPECT_EQ(Nimi(Pikseli(ikkuna, x, 43)), Nimi(Väri(Palkkikuva, pa::Painike)));
  EXPECT_EQ(Nimi(Otsikon_pikseli(ikkuna, 800 - 64 + 10, 20)), Nimi(Väri(Otsikkokuva, oa::Kohta(1, false))));
  // A call without a window must simply return; nothing is checked after it.
  PalkkiTila().Redraw(nullptr);
}

}  // namespace

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;

TEST_F(Palkkitesti, numerokentän_kohdistin_tekstin_perässä) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  platform::PictureBox& palkki = valikko.picPalkki;
  const PainikeTietue& kenttä = Painiketaulu.Infokohteet[Infokohde::Numerokenttä];
  // Position 5 lies beyond the two characters of "12", so the caret must be drawn at the end of
  // the text. Both caret fields are set before the number, because setting the number paints it.
  Painiketaulu.Kohdistimen_paikka = 5;
  Painiketaulu.Kohdistin_näkyvissä = true;
  mVxPalkkiKoodi::Aseta_harjoitusnumero(u"12"_s, valikko);
  // 24 is half of the 48-pixel field. The rounding must match the painter's, halves to even: a
  // text 13 wide gives 694.5 and so 694, where rounding halves up would look one column too far
  // right.
  const int x = static_cast<int>(std::nearbyint(kenttä.Vasen + 24 - palkki.TextWidth(u"12"_s) / 2.0));
  const int c = x + static_cast<int>(palkki.TextWidth(u"12"_s));
  EXPECT_EQ(QColor(Pikseli(valikko, c, 25)), QColor(255, 255, 255));
  // The caret line starts at y 21, so this is its top pixel.
  EXPECT_EQ(QColor(Pikseli(valikko, c, 21)), QColor(255, 255, 255));
  Painiketaulu.Kohdistin_näkyvissä = false;
  mVxPalkkiKoodi::Piirrä_harjoitusnumero(valikko);
  // With the caret off, painting the number again must clear the old line: column c is the first
  // one after the text and shows the field's colour again.
  EXPECT_EQ(QColor(Pikseli(valikko, c, 25)), Väri(Infokuva, Infopalkin_alueet::Kentän_keski));
}

}  // namespace
