/*
 * Checks what Alusta_painikepalkki leaves in the shared toolbar table, the colour letters and the
 * bar pictures, for the default product and for Lindro. Product, login setting and menu background
 * name are read during that call, so the tests set them first. The last test goes through the
 * callbacks offered to the settings window and looks at the painted result.
 */
#include "engine/toolbar/bars/Palkkitesti.h"

#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;

using Alustus = Palkkitesti;

// Message texts in these tests begin with "Viesti ", so an entry still holding its placeholder,
// such as "Painike nro 3", fails the check. Element 0 is skipped because it holds no entry.
template <int N>
bool Ilman_paikkatekstejä(const Painikeryhmä<N>& ryhmä) {
  for (int n = 1; n <= N; ++n)
    if (!ryhmä[n].Vihjeteksti.startsWith(u"Viesti "_s) || !ryhmä[n].Infoteksti.startsWith(u"Viesti "_s)) return false;
  return true;
}

TEST_F(Alustus, jokainen_kohta_saa_viestitaulun_tekstit) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  EXPECT_TRUE(Ilman_paikkatekstejä(Painiketaulu.Painikkeet));
  EXPECT_TRUE(Ilman_paikkatekstejä(Painiketaulu.Infopainikkeet));
  EXPECT_TRUE(Ilman_paikkatekstejä(Painiketaulu.Infokohteet));
  EXPECT_TRUE(Ilman_paikkatekstejä(Painiketaulu.Otsikkokohdat));
  EXPECT_EQ(Painiketaulu.Painikkeet[9].Vihjeteksti, Viesti(55));
  EXPECT_EQ(Painiketaulu.Painikkeet[9].Infoteksti, Viesti(56));
  EXPECT_EQ(Painiketaulu.Infokohteet[Infokohde::Pistemittari].Vihjeteksti, Viesti(71));
  // A button's face is not its number: button 3 shows face 4 and button 4 shows face 3.
  const std::array<std::int16_t, 12> kasvot = {1, 2, 4, 3, 12, 13, 7, 6, 8, 9, 10, 11};
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Painiketaulu.Painikkeet[n].Kasvo, kasvot[n - 1]) << n;
  EXPECT_EQ(Painiketaulu.Infopainikkeet[2].Tila, Painiketila::Harjoitus);
  EXPECT_EQ(Painiketaulu.Painikkeet[8].Väliosuus, 0.5f);
}

TEST_F(Alustus, ilman_kirjautumista_painike_1_lopettaa) {
  mAsetukset::IniAsetukset.Kirjautuminen = 0;
  mVxPalkkiKoodi::Alusta_painikepalkki();
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Kasvo, Kasvo::Lopetus);
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Vihjeteksti, Viesti(67));
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Infoteksti, Viesti(68));
}

// Buttons 3 and 9 keep their own number as face and their placeholder texts here. Message 55, the
// tip of button 9 in the default product, moves to button 10.
TEST_F(Alustus, lindron_painikkeet) {
  mTuote::Nykyinen = Tuote::Lindro;
  // Lindro chooses no menu background: no picture, and no error box.
  mMain::Paketit.Valikkotaustapaketti.clear();
  mVxPalkkiKoodi::Alusta_painikepalkki();
  const auto& p = Painiketaulu.Painikkeet;
  EXPECT_EQ(p[3].Kasvo, 3);
  EXPECT_EQ(p[3].Vihjeteksti, u"Painike nro 3"_s);
  EXPECT_EQ(p[9].Kasvo, 9);
  EXPECT_EQ(p[9].Infoteksti, u"Tämä on info painikkeelle nro 9"_s);
  EXPECT_EQ(p[10].Kasvo, Kasvo::Diplomi);
  EXPECT_EQ(p[10].Vihjeteksti, Viesti(55));
  EXPECT_EQ(p[11].Kasvo, Kasvo::Raportti);
  EXPECT_EQ(p[11].Infoteksti, Viesti(40));
  EXPECT_EQ(mVxPalkkiKoodi::Palkkikuvat().Valikkotausta.Width(), 0);
}

TEST_F(Alustus, värikirjaimet) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  EXPECT_EQ(mVxPalkkiKoodi::Värikirjainten_määrä, 16);
  EXPECT_EQ(mVxPalkkiKoodi::Kirjaimen_väri(u"K"_s), mVxPalkkiKoodi::Kirjaimen_väri(u"k"_s));
  EXPECT_EQ(mVxPalkkiKoodi::Kirjaimen_väri(u"v"_s), 0x0080FF80);
  EXPECT_EQ(mVxPalkkiKoodi::Kirjaimen_väri(u"O"_s), 0x000080FF);
  // -1 cannot be mistaken for a colour, since the top byte of a colour is zero.
  EXPECT_EQ(mVxPalkkiKoodi::Kirjaimen_väri(u"x"_s), -1);
}

TEST_F(Alustus, kuvat_pakettien_kokoisina) {
  mKuvaPaketti::Valikkotaustan_nimi = u"meri"_s;
  mVxPalkkiKoodi::Alusta_painikepalkki();
  const PalkkikuvatTietue& k = mVxPalkkiKoodi::Palkkikuvat();
  EXPECT_EQ(k.Palkki.Width(), 278);
  EXPECT_EQ(k.Infopalkki.Width(), 361);
  EXPECT_EQ(k.Otsikkopalkki.Height(), 40);
  // Seventeen cells of 41 pixels, 697 in all; face n uses cell n - 1, so Diplomi, face 17, needs
  // the last one.
  EXPECT_EQ(k.Ikonit.Width(), 17 * 41);
  EXPECT_EQ(k.Valikkotausta.Width(), 64);
  EXPECT_EQ(k.Kielikuva.Width(), 30);
  // Released at the end of the run.
  mVxPalkkiKoodi::Vapauta_palkkikuvat();
  // k is a reference taken before the release, so the picture record is emptied in place.
  EXPECT_EQ(k.Palkki.Width(), 0);
}

TEST_F(Alustus, asetusikkuna_piirtää_infokentät_palkin_kautta) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  const auto& palvelut = mAsetukset::Ikkunan_palvelut;
  ASSERT_TRUE(palvelut.Harjoitus_käynnissä && palvelut.Piirrä_infokenttä);
  EXPECT_FALSE(palvelut.Harjoitus_käynnissä());
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  // The callback reads the flag when called, so the change shows without setting the services up
  // again.
  EXPECT_TRUE(palvelut.Harjoitus_käynnissä());
  Painiketaulu.Infoteksti = u"#@000"_s;
  palvelut.Piirrä_infokenttä(u"frmPäävalikko"_s);
  // The lit indicator shows that the callback found the window by its name and painted it.
  EXPECT_EQ(QColor(Pikseli(valikko, Painiketaulu.Infokohteet[1].Vasen + 8, 20)),
            Väri(Infokuva, Infopalkin_alueet::Merkkivalo_päällä));
  // A window that is not loaded, or has no toolbar, is left alone.
  palvelut.Piirrä_infokenttä(u"frmOsuma"_s);
}

}  // namespace
