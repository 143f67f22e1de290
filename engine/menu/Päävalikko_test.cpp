// The main menu window driven by its events: load, keys, the number field,
// the pointer, previous and next, paths, the info line and painting.
#include "engine/menu/Valikkotesti.h"
#include "engine/menu/mValikkoMain_piirto.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;
using namespace valikkotesti;

namespace {

namespace nappi {
constexpr int Esc = 27, Enter = 13, Väli = 32, Vasen = 37, Ylös = 38, Oikea = 39, Alas = 40, Delete = 46, Askel = 8;
}

class Päävalikko : public Valikkotesti {};

bool Näkyy(int i) { return mValikkoMain::Laatikko_näkyvissä[static_cast<std::size_t>(i)]; }

TEST_F(Päävalikko, latautuu_ensimmäiseen_laatikkoon) {
  frmPäävalikko& v = Valikko();
  EXPECT_EQ(v.Caption(), mAsetukset::Tuotevakiot.Ikkunaotsikko);
  EXPECT_EQ(mValikkoMain::Valikon_ikkuna, &v);
  EXPECT_TRUE(v.vata(0).Visible());
  EXPECT_FALSE(v.vata(1).Visible());
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  EXPECT_EQ(mValikkoMain::Tyyli().Nimi, u"Testi"_s);
  EXPECT_EQ(mHarjoitukset::Harjoitusindeksi[5], 4);
  EXPECT_EQ(mHarjoitukset::Valikkopolut[4], u"1.3.1."_s);  // the first part cell, Aukko
  // Box 0 is three rows high and sits inside the menu area.
  const int h = mValikkoMain::Tyyli().Rivikorkeus;
  EXPECT_GT(h, 0);
  EXPECT_NEAR(v.vata(0).Height(), platform::twipsFromPixelsY(3 * h + 2), 1);
  EXPECT_GE(v.vata(0).Top(), v.aluePic.Top());
  EXPECT_FALSE(mValikkoMain::Tyyli().Valikkoteksti.Koko < 8);
}

TEST_F(Päävalikko, näppäimet) {
  frmPäävalikko& v = Valikko();
  Näppäin(v, nappi::Ylös);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  Näppäin(v, nappi::Alas);
  Näppäin(v, nappi::Alas);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 3);
  Näppäin(v, nappi::Alas);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 3);
  // An exercise cell: the number field shows its course-table row.
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"5"_s);
  EXPECT_TRUE(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti.contains(u"Pikatesti"_s));
  // Right on an exercise cell does nothing; Esc in box 0 neither.
  Näppäin(v, nappi::Oikea);
  Näppäin(v, nappi::Esc);
  EXPECT_EQ(mValikkoMain::Taso, 0);
  Näppäin(v, nappi::Ylös);
  Näppäin(v, nappi::Ylös);
  Näppäin(v, nappi::Oikea);
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  EXPECT_TRUE(Näkyy(1));
  EXPECT_EQ(mValikkoMain::Tasojen_sarakkeet[1], 1);
  EXPECT_EQ(mValikkoMain::Tasojen_rivit[0], 1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"1"_s);
  Näppäin(v, nappi::Esc);
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_FALSE(Näkyy(1));
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, QString());
}

TEST_F(Päävalikko, piilotettu_valinta) {
  frmPäävalikko& v = Valikko();
  v.Aseta_valinta_näkyviin(false);
  Näppäin(v, nappi::Ylös);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 3);
  EXPECT_TRUE(v.Valinta_näkyvissä());
  v.Aseta_valinta_näkyviin(false);
  mValikkoMain::Valittu_rivi = 0;
  Näppäin(v, nappi::Alas);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  v.Aseta_valinta_näkyviin(false);
  Näppäin(v, nappi::Väli);
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
}

TEST_F(Päävalikko, numerokenttä) {
  frmPäävalikko& v = Valikko();
  mVxPalkkiKutsut::Tyhjennä_harjoitusnumero();
  ASSERT_EQ(mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka, 0);
  for (int k : {int('1'), int('3'), nappi::Vasen, int('2'), int('4'), 96 + 7}) Näppäin(v, k);
  // Typing in the middle inserts there; a fifth digit is ignored.
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"1243"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka, 3);
  Näppäin(v, nappi::Delete);
  Näppäin(v, nappi::Askel);
  Näppäin(v, nappi::Askel);
  Näppäin(v, nappi::Askel);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, QString());
  Näppäin(v, '2');
  Näppäin(v, nappi::Enter);
  // Row 2 of the course table is exercise 2: box 1, its second row.
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 2);
  EXPECT_LT(mVxPalkkiKoodi::Painiketaulu.Kohdistimen_paikka, 0);
  // The menu's keys again.
  Näppäin(v, nappi::Ylös);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  // The blink timer toggles the caret.
  const bool ennen = mVxPalkkiKoodi::Painiketaulu.Kohdistin_näkyvissä;
  v.tmrHarjoitusnumero.fire();
  EXPECT_NE(mVxPalkkiKoodi::Painiketaulu.Kohdistin_näkyvissä, ennen);
}

TEST_F(Päävalikko, osoitin_ja_napsautus) {
  frmPäävalikko& v = Valikko();
  Osoita(0, 2);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 2);
  Napsauta(0, 1);
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_TRUE(Näkyy(1));
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 0);
  EXPECT_FALSE(v.Valinta_näkyvissä());
  Napsauta(1, 3);
  EXPECT_EQ(mValikkoMain::Taso, 2);
  EXPECT_TRUE(Näkyy(2));
  // A click on the open cell of a parent closes the boxes after it.
  Napsauta(0, 1);
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_FALSE(Näkyy(1));
  EXPECT_FALSE(Näkyy(2));
  // While an exercise runs the boxes take no pointer.
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  Osoita(0, 3);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  mVxPalkkiKutsut::Harjoitus_käynnissä = false;
}

TEST_F(Päävalikko, osoittaminen_sulkee_syvemmät_tilassa_miinus_yksi) {
  Valikko();
  Napsauta(0, 1);
  Napsauta(1, 3);
  mValikkoMain::Sulje_osoitettaessa = true;
  Osoita(0, 2);
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_FALSE(Näkyy(1));
  EXPECT_EQ(mValikkoMain::Tasojen_rivit[1], -1);
}

TEST_F(Päävalikko, edellinen_ja_seuraava) {
  frmPäävalikko& v = Valikko();
  // From the first topic through its exercises and the part cells.
  v.ppSeuraavaharjoitus();
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  v.ppSeuraavaharjoitus();
  v.ppSeuraavaharjoitus();
  v.ppSeuraavaharjoitus();
  EXPECT_EQ(mValikkoMain::Taso, 2);
  EXPECT_EQ(mValikkoMain::Tasojen_sarakkeet[2], 3);
  v.ppSeuraavaharjoitus();
  v.ppSeuraavaharjoitus();
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 3);
  // The last part: up to the next topic.
  v.ppSeuraavaharjoitus();
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 2);
  v.ppEdellinenharjoitus();
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  v.ppEdellinenharjoitus();
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  // The last exercise of the last topic returns to row 1 of box 0.
  mValikkoMain::Valitse_valikkokohta(u"3."_s);
  v.ppSeuraavaharjoitus();
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  // Previous at row 1 of a deeper box goes back to the box before it.
  mValikkoMain::Valitse_valikkokohta(u"1.1."_s);
  v.ppEdellinenharjoitus();
  EXPECT_EQ(mValikkoMain::Taso, 0);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
}

TEST_F(Päävalikko, polku) {
  Valikko();
  EXPECT_TRUE(mValikkoMain::Valitse_valikkokohta(u" 1.3.2. "_s));
  EXPECT_EQ(mValikkoMain::Taso, 2);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 2);
  EXPECT_EQ(mValikkoMain::Tasojen_sarakkeet, (std::array<std::int16_t, 6>{0, 1, 3, 0, 0, 0}));
  EXPECT_TRUE(Näkyy(0) && Näkyy(1) && Näkyy(2) && !Näkyy(3));
  // The low single quotation mark also separates.
  EXPECT_TRUE(mValikkoMain::Valitse_valikkokohta(u"2\u201A1"_s));
  EXPECT_EQ(mValikkoMain::Tasojen_sarakkeet[1], 2);
  EXPECT_FALSE(Näkyy(2));
  for (const QString& huono : {u"1.x."_s, u"3.1."_s, u"1.9."_s, QString(), u"1.1.1.1.1.1."_s}) {
    EXPECT_FALSE(mValikkoMain::Valitse_valikkokohta(huono)) << huono.toStdString();
    EXPECT_EQ(mValikkoMain::Tasojen_sarakkeet[1], 2);
  }
}

TEST_F(Päävalikko, inforivi) {
  Valikko();
  const auto K = [](char16_t k, int s) { return mYleinen::Muotoilukoodi(k, s); };
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Ryhmäkeskiarvot[1] = 62.5f;
  t.Ryhmän_suoritukset[1] = 2;
  t.Ryhmän_tapahtumat[1] = 10;
  t.Ryhmän_virheet[1] = 3;
  EXPECT_EQ(mValikkoMain::Muodosta_valikon_inforivi(),
            K(u'n', 0) + u"Valikko: "_s + K(u'o', 4) + u"¤Verbit¤"_s + K(u'n', 0) + u"   Tulos: "_s + K(u'v', 4) +
                u"62"_s + K(u'n', 0) + u"   Yritykset: "_s + K(u'v', 4) + u"7"_s + K(u'n', 0) + u" / 10 oikein."_s);
  mValikkoMain::Valitse_valikkokohta(u"1.1."_s);
  t.Harjoitustulokset[1] = 85.5;
  EXPECT_EQ(mValikkoMain::Muodosta_valikon_inforivi(),
            K(u'n', 0) + u"Harjoitus: "_s + K(u'K', 4) + u"¤Preesens¤"_s + K(u'n', 0) + u"   Tyyppi: "_s + K(u'o', 4) +
                u"Aukko"_s + K(u'n', 0) + u"   Taso: "_s + K(u'o', 4) + u"A"_s + K(u'n', 0) + u"   Tulos: "_s +
                K(u'v', 4) + u"86"_s);
  // A part of a triple exercise shows that part's result.
  t.Harjoitustulokset[5] = u"65.0006500001"_s.toDouble();
  mValikkoMain::Valitse_valikkokohta(u"1.3.2."_s);
  EXPECT_TRUE(mValikkoMain::Muodosta_valikon_inforivi().endsWith(K(u'v', 4) + u"65"_s));
  // A menu cell in a deeper box: its text only.
  mValikkoMain::Valitse_valikkokohta(u"1.3."_s);
  EXPECT_EQ(mValikkoMain::Muodosta_valikon_inforivi(), K(u'n', 0) + u"Valikko: "_s + K(u'o', 4) + u"¤Pronominit¤"_s);
}

TEST_F(Päävalikko, tulospalkit) {
  frmPäävalikko& v = Valikko();
  mValikkoMain::Valitse_valikkokohta(u"1.1."_s);
  auto& t = mYleisetTolp::Oppilastulokset;
  const auto palkin_pituus = [&](double tulos, int tapa) {
    t.Harjoitustulokset[1] = tulos;
    mValikkoMain::Tulosnäyttötapa = tapa;
    mValikkoMain::Piirrä_valikkokohta(1, 1, 0, -1, -1);
    const auto& tyyli = mValikkoMain::Tyyli();
    const int h = tyyli.Rivikorkeus, w = tyyli.Sarakeleveys, leveys = tyyli.Tulosleveys;
    const QImage kuva = v.vata(1).Image();
    const int y = h / 2;
    int pituus = 0;
    QColor väri;
    for (int x = w - leveys + 5; x < w - 2; ++x) {
      const QColor c = kuva.pixelColor(x, y);
      if (c == QColor(255, 255, 0) || c == QColor(0, 255, 0)) {
        ++pituus;
        väri = c;
      }
    }
    return std::pair{pituus, väri};
  };
  const auto [täysi, vihreä] = palkin_pituus(95, 0);
  const auto [kahdeksan, keltainen] = palkin_pituus(90, 0);
  EXPECT_EQ(vihreä, QColor(0, 255, 0));
  EXPECT_EQ(keltainen, QColor(255, 255, 0));
  EXPECT_GT(täysi, kahdeksan);
  EXPECT_EQ(palkin_pituus(0, 0).first, 0);
  EXPECT_EQ(palkin_pituus(95, 1).first, 0);
}

// A box that would reach past the menu area's inner height, counted from the
// window's top, is raised by the excess: it then ends at the area's height.
TEST_F(Päävalikko, laatikko_nostetaan_alueen_korkeuden_sisään) {
  frmPäävalikko& v = Valikko();
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  v.aluePic.Move(0, 40 * ty, 600 * tx, 120 * ty);
  v.vata(0).Move(4 * tx, 44 * ty);
  mValikkoMain::Tasojen_rivit[0] = 3;
  // Column 1 has three cells of 20 px: opened from row 3 it would span
  // 84..144 px, past the inner height of 120 px, so it rises by 24 px.
  mValikkoMain::Sijoita_sarake(1, 1, 20, 100, v.vata(1));
  EXPECT_NEAR(v.vata(1).Top(), 60 * ty, 0.5);
  // Within the height it stays level with the cell that opened it.
  mValikkoMain::Tasojen_rivit[0] = 1;
  mValikkoMain::Sijoita_sarake(1, 1, 20, 100, v.vata(1));
  EXPECT_NEAR(v.vata(1).Top(), 44 * ty, 0.5);
}

// The one-pixel line between two cells is no cell's: a whole repaint must
// not leave there what an earlier paint at another row height drew.
TEST_F(Päävalikko, kokonainen_maalaus_ei_jätä_vanhaa_rivien_väliin) {
  frmPäävalikko& v = Valikko();
  platform::PictureBox& laatikko = v.vata(0);
  const std::int32_t punainen = 0x0000FF;
  laatikko.Line(0, 0, laatikko.ScaleWidth(), laatikko.ScaleHeight(), punainen, 2);
  mValikkoMain::Piirrä_valikkokohta(0, 0, 1, -1, -1);
  const QImage kuva = laatikko.Image();
  const auto& tyyli = mValikkoMain::Tyyli();
  const int leveys = tyyli.Sarakeleveys + 2, korkeus = mValikkoMain::Solumäärä(0) * tyyli.Rivikorkeus + 2;
  int jääneet = 0;
  for (int y = 0; y < std::min(korkeus, kuva.height()); ++y)
    for (int x = 0; x < std::min(leveys, kuva.width()); ++x) jääneet += kuva.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_EQ(jääneet, 0);
}

// On a scaled screen (ctest runs this case also at 150 % and 200 %) the
// boxes are drawn at the screen's resolution, not stretched up to it.
TEST_F(Päävalikko, laatikot_piirretään_näytön_tarkkuudella) {
  frmPäävalikko& v = Valikko();
  v.Form_Resize();
  const double suhde = QGuiApplication::primaryScreen()->devicePixelRatio();
  mValikkoMain::Piirrä_valikkokohta(0, 0, 1, -1, -1);
  const platform::PictureBox& laatikko = v.vata(0);
  const QImage kuva = laatikko.Image();
  EXPECT_EQ(kuva.devicePixelRatio(), suhde);
  EXPECT_NEAR(kuva.width(), platform::pixelsFromTwipsX(laatikko.Width()) * suhde, 1);
  EXPECT_NEAR(kuva.height(), platform::pixelsFromTwipsY(laatikko.Height()) * suhde, 1);
}

TEST_F(Päävalikko, tasoryhmät_ja_solun_teksti) {
  EXPECT_EQ(mValikkoMain::Tasoryhmä(u"AK"_s, 0), 1);
  EXPECT_EQ(mValikkoMain::Tasoryhmä(u"EK"_s, 0), 2);
  EXPECT_EQ(mValikkoMain::Tasoryhmä(u"A"_s, 2), 0);
  EXPECT_EQ(mValikkoMain::Tasoryhmä(u"?"_s, 2), 2);
  mValikkoMain::Rivien_numerointi = false;
  EXPECT_EQ(mValikkoMain::Solun_teksti(u"12 Preesens"_s), u"Preesens"_s);
  EXPECT_EQ(mValikkoMain::Solun_teksti(u"0 nolla"_s), u"0 nolla"_s);
  mValikkoMain::Rivien_numerointi = true;
  EXPECT_EQ(mValikkoMain::Solun_teksti(u"12 Preesens"_s), u"12 Preesens"_s);
}

}  // namespace
