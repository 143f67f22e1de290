// The exercise launcher: the current exercise from a cell, the window of
// its type shown modally, and the menu back afterwards.
#include "engine/menu/Valikkotesti.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "platform/testsupport/scriptedboxes.h"

using namespace Qt::StringLiterals;
using namespace valikkotesti;

namespace {

class Käynnistys : public Valikkotesti {};

TEST_F(Käynnistys, harjoitus_avautuu_ja_valikko_palaa) {
  frmPäävalikko& v = Valikko();
  mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti = u"jotain"_s;
  mValikkoMain::Valitse_valikkokohta(u"1.1."_s);
  mValikkoMain::Valikkonäppäin(13);  // Enter on "Preesens"
  EXPECT_TRUE(frmHarjoitus::Näkyi);
  EXPECT_TRUE(frmHarjoitus::Käynnissä);
  EXPECT_EQ(frmHarjoitus::Tyyppi, Harjoitustyyppi::Aukko);
  EXPECT_EQ(frmHarjoitus::Alityyppi, 1);  // kind 0 counts as 1
  EXPECT_EQ(frmHarjoitus::Taso, 1);
  EXPECT_EQ(frmHarjoitus::Ryhmä, 3);  // Verbit is row 1 of column 0
  EXPECT_EQ(frmHarjoitus::Otsikko, u"1. Preesens"_s);
  EXPECT_EQ(frmHarjoitus::Aihe, u"Verbit"_s);  // the topic cell of its group
  EXPECT_EQ(mMain::Paketit.Äänipaketti, kansio.programPath() + u"SNDAU1SWE.KIZ"_s);
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 1);
  // Back in the menu: the cell, its number, an empty info text, the menu
  // toolbar and caption, the timer.
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mValikkoMain::Taso, 1);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"1"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti, QString());
  EXPECT_EQ(mVxPalkkiKoodi::Otsikkoteksti, mValikkoMain::Valikon_otsikko);
  EXPECT_TRUE(v.tmrHarjoitusnumero.Enabled());
  EXPECT_EQ(platform::forms::Loaded<FrmAukko>(), nullptr);
}

TEST_F(Käynnistys, kolmiosaisen_osa) {
  Valikko();
  mValikkoMain::Valitse_valikkokohta(u"1.3.2."_s);
  mValikkoMain::Käynnistä_harjoitus(5, u"Cloze"_s);
  EXPECT_EQ(frmHarjoitus::Tyyppi, Harjoitustyyppi::Cloze);
  EXPECT_EQ(frmHarjoitus::Osa, 2);
  EXPECT_EQ(frmHarjoitus::Alityyppi, 2);  // the entry's Cloze part kind
  EXPECT_EQ(frmHarjoitus::Taso, 1);       // "KA": the lowest letter decides
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);  // the path of the entry's first cell
}

TEST_F(Käynnistys, yhdistely_lataa_sarjan) {
  Valikko();
  mValikkoMain::Käynnistä_harjoitus(2, u"Yhdistä sanat"_s);
  EXPECT_TRUE(frmHarjoitus::Näkyi);
  EXPECT_EQ(frmHarjoitus::Tyyppi, Harjoitustyyppi::Yhdistely);
  EXPECT_EQ(frmHarjoitus::Taso, 2);  // "EK"
  EXPECT_EQ(mHarjoitukset::Harjoituksen_lähde, 2);
  EXPECT_EQ(mMain::Paketit.Äänipaketti, QString());
}

TEST_F(Käynnistys, aihe_on_ryhmän_valikkosolu) {
  Valikko();
  mValikkoMain::Käynnistä_harjoitus(4, u"Sanaristikko"_s);
  EXPECT_EQ(mHarjoitukset::Nykyinen_aihe, u"Substantiivit"_s);
  // A group code that no topic cell names gives no topic.
  mHarjoitukset::Harjoituskohdat[1].Ryhmäkoodi = u"Adverbit"_s;
  mValikkoMain::Käynnistä_harjoitus(1, u"Preesens"_s);
  EXPECT_TRUE(frmHarjoitus::Näkyi);
  EXPECT_EQ(frmHarjoitus::Aihe, QString());
}

TEST_F(Käynnistys, käännetty_tyyppi_ilman_ikkunaa) {
  Valikko();
  mValikkoMain::Käynnistä_harjoitus(9, u"Pikatesti"_s);
  // "Sanaosuma" stands for "Osuma", whose window is not registered here.
  EXPECT_EQ(mHarjoitukset::Nykyinen_tyyppi, Harjoitustyyppi::Osuma);
  EXPECT_FALSE(frmHarjoitus::Näkyi);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mValikkoMain::Valittu_rivi, 3);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti, u"5"_s);
}

TEST_F(Käynnistys, ei_kahta_kerralla) {
  Valikko();
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mValikkoMain::Käynnistä_harjoitus(1, u"Preesens"_s);
  EXPECT_FALSE(frmHarjoitus::Näkyi);
  EXPECT_EQ(mHarjoitukset::Nykyinen_harjoitus, 0);
  mVxPalkkiKutsut::Harjoitus_käynnissä = false;
}

TEST_F(Käynnistys, lindrolla_ei_valintaa_paluussa) {
  mTuote::Nykyinen = Tuote::Lindro;
  mSounds::Alusta_harjoitustyypit();
  mValikkoMain::Harjoitustyyppitiedot.push_back({u"Yhdistely"_s, u"YHDISTELY"_s, u"Y"_s});
  mHarjoitukset::Harjoituskohdat[2].Tyyppinimi = u"YHDISTELY"_s;
  mHarjoitukset::Harjoituskohdat[2].Tasokoodi = QString();
  mValikkoMain::Luo_harjoitusindeksi();
  // Neither the set nor a book-series file: a message and no window.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tehtävää ei saada ladattua!"_s);
  mValikkoMain::Käynnistä_harjoitus(2, QString());
  EXPECT_FALSE(frmHarjoitus::Näkyi);
  EXPECT_EQ(mHarjoitukset::Nykyinen_taso, 1);  // a level still 0 becomes 1
  EXPECT_EQ(mValikkoMain::Nykyinen_tyyppinimi, u"Yhdistely"_s);
  mValikkoMain::Lue_kirjasarjan_harjoitus = [](std::int16_t) { return true; };
  Valikko();
  // While the window is open its buttons are taken off the row; drawing the
  // menu's row on return places them anew.
  mValikkoMain::Rekisteröi_harjoitusikkuna(Harjoitustyyppi::Yhdistely, [](const HarjoitusKohtaTietue& kohta) {
    Näytä_modaalisena<frmYhdistely>(kohta);
    mVxPalkkiKoodi::Painiketaulu.Painikkeet[1].Vasen = -1;
  });
  mValikkoMain::Käynnistä_harjoitus(2, QString());
  EXPECT_TRUE(frmHarjoitus::Näkyi);
  EXPECT_EQ(mVxPalkkiKoodi::Otsikkoteksti, mValikkoMain::Valikon_otsikko);
  // Back in the menu its button bar is drawn again, not only the caption.
  ASSERT_GE(mVxPalkkiKoodi::Painiketaulu.Painikkeet.Määrä, 1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Painikkeet[1].Vasen, Palkkimitat::Pään_leveys);
  // The translation compares exactly: a name in other letters stays as it is.
  mHarjoitukset::Harjoituskohdat[2].Tyyppinimi = u"yhdistely"_s;
  mValikkoMain::Käynnistä_harjoitus(2, QString());
  EXPECT_EQ(mValikkoMain::Nykyinen_tyyppinimi, u"yhdistely"_s);
}

// A gap-fill exercise after a book-series one plays its own clips: the
// launcher clears the book-series flag, the disc number and the sound folder
// for every type, not only for the types it loads a file for.
TEST_F(Käynnistys, lindron_jokainen_tyyppi_aloittaa_alusta) {
  mTuote::Nykyinen = Tuote::Lindro;
  mSounds::Alusta_harjoitustyypit();
  mValikkoMain::Luo_harjoitusindeksi();
  mHarjoitukset::Kirjasarjan_harjoitus = true;
  basAukko::Levynumero = 3;
  basAukko::Nykyinen_äänikansio = u"X:\\levy\\"_s;
  mValikkoMain::Käynnistä_harjoitus(1, QString());
  EXPECT_TRUE(frmHarjoitus::Näkyi);
  EXPECT_EQ(frmHarjoitus::Tyyppi, Harjoitustyyppi::Aukko);
  EXPECT_FALSE(mHarjoitukset::Kirjasarjan_harjoitus);
  EXPECT_EQ(basAukko::Levynumero, 1);
  EXPECT_EQ(basAukko::Nykyinen_äänikansio, mAsetukset::Kansiot.Aanet);
}

}  // namespace
