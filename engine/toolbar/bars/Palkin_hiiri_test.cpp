/*
 * Drives the toolbar's mouse handling: presses, drags, releases and hovering over the button row,
 * the info strip and the caption bar. Positions come from the shared table, where the layout wrote
 * the edges of each entry, so a window has to be laid out before it is clicked. A press marks an
 * entry, a release over the same entry carries out its action, and the log shows which window
 * method ran. Other tests call Suorita_painike directly to check that an action cannot start again
 * inside itself.
 */
#include "engine/toolbar/bars/Palkkitesti.h"
#include "engine/toolbar/bars/Työkaluvihje.h"

#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;
using platform::formtesting::log;
// The handlers tell the two bars apart by control name, so the tests pass the names the toolbar
// code itself uses.
const QString& Palkki = mVxPalkkiKoodi::Palkin_nimi;
const QString& Otsikko = mVxPalkkiKoodi::Otsikkopalkin_nimi;
namespace tila = Painiketila;

// Dividing by 2.0f keeps the half pixel of an odd sum.
float Keskellä(const PainikeTietue& p) { return (p.Vasen + p.Oikea) / 2.0f; }

using Hiiri = Palkkitesti;

TEST_F(Hiiri, painallus_seuraa_osoitinta_ja_vapautus_ajaa_kerran) {
  auto& ikkuna = Ikkuna();
  PainikeTietue& sanakirja = Painiketaulu.Painikkeet[4];
  Paina(ikkuna, Palkki, Keskellä(sanakirja), Rivin_y);
  EXPECT_EQ(sanakirja.Tila, tila::Painettu);
  // The final 1 means the left button is still held. Leaving the button lifts its face but keeps
  // the press, so coming back presses it again.
  Liiku(ikkuna, Palkki, Keskellä(Painiketaulu.Painikkeet[6]), Rivin_y, 1);
  EXPECT_EQ(sanakirja.Tila, tila::Normaali);
  Liiku(ikkuna, Palkki, Keskellä(sanakirja), Rivin_y, 1);
  EXPECT_EQ(sanakirja.Tila, tila::Painettu);
  Vapauta(ikkuna, Palkki, Keskellä(sanakirja), Rivin_y);
  EXPECT_EQ(log(), QStringList{u"ppSanakirja"_s});
  EXPECT_EQ(sanakirja.Tila, tila::Normaali);
  EXPECT_EQ(mVxPalkkiKoodi::Painettu_painike, 0);
  // Released elsewhere, the press is cancelled.
  Paina(ikkuna, Palkki, Keskellä(sanakirja), Rivin_y);
  Vapauta(ikkuna, Palkki, Keskellä(Painiketaulu.Painikkeet[6]), Rivin_y);
  // The log still has its one line from the first release, so the cancelled press ran nothing.
  EXPECT_EQ(log().size(), 1);
  EXPECT_EQ(sanakirja.Tila, tila::Normaali);
}

TEST_F(Hiiri, oikea_hiiren_tapahtuma_kulkee_palkista_toimintoon) {
  auto& ikkuna = Ikkuna();
  const PainikeTietue& kuuntelu = Painiketaulu.Painikkeet[6];
  // A real click on the widget, not a direct handler call, so the event wiring is covered too. The
  // y of 67 lies inside the button row, which runs from 41 to 94.
  platform::formtesting::click(ikkuna.picPalkki.widget(), QPoint(static_cast<int>(Keskellä(kuuntelu)), 67));
  EXPECT_EQ(log(), QStringList{u"ppKuuntelu"_s});
}

TEST_F(Hiiri, käytöstä_poistettua_ei_voi_painaa_eikä_se_näytä_tekstiä) {
  auto& ikkuna = Ikkuna();
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"pysyvä"_s, ikkuna);
  PainikeTietue& apu = Painiketaulu.Painikkeet[5];
  apu.Tila = tila::Pois;
  Liiku(ikkuna, Palkki, Keskellä(apu), Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"pysyvä"_s);
  Paina(ikkuna, Palkki, Keskellä(apu), Rivin_y);
  Vapauta(ikkuna, Palkki, Keskellä(apu), Rivin_y);
  EXPECT_TRUE(log().isEmpty());
  // The release must not reset the entry to normal, which would enable the button again.
  EXPECT_EQ(apu.Tila, tila::Pois);
}

TEST_F(Hiiri, harjoitus_ja_testitilan_vaihdin) {
  auto& ikkuna = Ikkuna();
  PainikeTietue& vaihdin = Painiketaulu.Infopainikkeet[2];
  ASSERT_EQ(vaihdin.Tila, tila::Harjoitus);
  Paina(ikkuna, Palkki, Keskellä(vaihdin), Nauhan_y);
  // The pressed look belongs to the mode the switch will go to: practice, 2, becomes 5 and not 3.
  EXPECT_EQ(vaihdin.Tila, tila::Testi_painettu);
  // Moving off returns it to the mode it shows; back on, pressed again.
  Liiku(ikkuna, Palkki, Keskellä(Painiketaulu.Infopainikkeet[1]), Nauhan_y, 1);
  EXPECT_EQ(vaihdin.Tila, tila::Harjoitus);
  Liiku(ikkuna, Palkki, Keskellä(vaihdin), Nauhan_y, 1);
  EXPECT_EQ(vaihdin.Tila, tila::Testi_painettu);
  // The box must be announced before the release, because the release is what opens it.
  testsupport::boxes().expect(platform::msgbox::Ok, u"testitilassa"_s);
  Vapauta(ikkuna, Palkki, Keskellä(vaihdin), Nauhan_y);
  EXPECT_EQ(vaihdin.Tila, tila::Testi);
  // Test mode is stored as -1 and practice mode as 0.
  EXPECT_EQ(mAsetukset::Tuotevakiot.Testitila, -1);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"Harjoitus-/testitila"_s);

  Paina(ikkuna, Palkki, Keskellä(vaihdin), Nauhan_y);
  EXPECT_EQ(vaihdin.Tila, tila::Harjoitus_painettu);
  testsupport::boxes().expect(platform::msgbox::Ok, u"harjoitustilassa"_s);
  Vapauta(ikkuna, Palkki, Keskellä(vaihdin), Nauhan_y);
  EXPECT_EQ(vaihdin.Tila, tila::Harjoitus);
  EXPECT_EQ(mAsetukset::Tuotevakiot.Testitila, 0);
}

TEST_F(Hiiri, vaihdin_muussa_tilassa_ei_aja_mitään) {
  auto& ikkuna = Ikkuna();
  PainikeTietue& vaihdin = Painiketaulu.Infopainikkeet[2];
  PalkkiTila().Harjoitus_Enable();
  // State 0 takes no room: widen it to be hit at all.
  vaihdin.Vasen = 600;
  // Gives the switch x 600 to 621, so the click at 610 lands on it and the lack of a message box
  // comes from its state, not from a miss.
  vaihdin.Oikea = 621;
  Paina(ikkuna, Palkki, 610, Nauhan_y);
  Vapauta(ikkuna, Palkki, 610, Nauhan_y);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(mAsetukset::Tuotevakiot.Testitila, 0);
}

TEST_F(Hiiri, numerokentän_napsautus_tyhjentää_valikon_numeron) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  Painiketaulu.Harjoitusnumeroteksti = u"12"_s;
  Napsauta(valikko, Palkki, Painiketaulu.Infokohteet[Infokohde::Numerokenttä], Nauhan_y);
  EXPECT_EQ(Painiketaulu.Harjoitusnumeroteksti, QString());
  EXPECT_EQ(Painiketaulu.Kohdistimen_paikka, 0);
  EXPECT_TRUE(Painiketaulu.Kohdistin_näkyvissä);
}

// The action follows the face the button has at the click: the same button 1 first runs ppPoistu
// and then ppPalaa.
TEST_F(Hiiri, painike_1_palaa_tai_poistuu_kasvonsa_mukaan) {
  auto& ikkuna = Ikkuna();
  PalkkiTila().Palaa_Poistu();
  Napsauta(ikkuna, Palkki, Painiketaulu.Painikkeet[1], Rivin_y);
  PalkkiTila().Palaa_Palaa();
  Napsauta(ikkuna, Palkki, Painiketaulu.Painikkeet[1], Rivin_y);
  EXPECT_EQ(log(), (QStringList{u"ppPoistu"_s, u"ppPalaa"_s}));
}

TEST_F(Hiiri, otsikon_sulkukohta_ja_pienennys) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  Napsauta(valikko, Otsikko, Painiketaulu.Otsikkokohdat[3], Otsikon_y);
  EXPECT_EQ(log(), QStringList{u"ppExit"_s});
  Napsauta(valikko, Otsikko, Painiketaulu.Otsikkokohdat[2], Otsikon_y);
  EXPECT_EQ(valikko.WindowState(), platform::windowstate::Minimized);

  // The menu is restored first, so the check after the second minimise click can tell whether an
  // exercise window minimises it again. During an exercise that click must leave both windows
  // alone.
  valikko.setWindowState(platform::windowstate::Normal);
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
  auto& harjoitus = platform::forms::Load<FrmAukko>();
  harjoitus.Form_Resize();
  Napsauta(harjoitus, Otsikko, Painiketaulu.Otsikkokohdat[3], Otsikon_y);
  EXPECT_EQ(log().last(), u"ppPalaa"_s);
  Napsauta(harjoitus, Otsikko, Painiketaulu.Otsikkokohdat[2], Otsikon_y);
  EXPECT_EQ(valikko.WindowState(), platform::windowstate::Normal);
  EXPECT_EQ(harjoitus.WindowState(), platform::windowstate::Normal);
}

TEST_F(Hiiri, avoimen_asetusikkunan_painike_ei_käynnisty_uudelleen) {
  auto& valikko = Ikkuna<frmPäävalikko>();
  int avauksia = 0;
  QList<std::int16_t> tilat_auki;
  // Stands in for the open settings window. It notes the state of all twelve buttons and then asks
  // for button 11 again while the first request is still running; without the guard this would
  // call itself without end.
  Palkin_palvelut::Näytä_asetukset = [&] {
    ++avauksia;
    for (int n = 1; n <= 12; ++n) tilat_auki << Painiketaulu.Painikkeet[n].Tila;
    mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 11, valikko);
  };
  Napsauta(valikko, Palkki, Painiketaulu.Painikkeet[11], Rivin_y);
  EXPECT_EQ(avauksia, 1);
  EXPECT_EQ(tilat_auki, QList<std::int16_t>(12, tila::Pois));
  // The menu preset is back and painted.
  EXPECT_EQ(Painiketaulu.Painikkeet[11].Tila, tila::Normaali);
  // Two pixels inside button 12, whose row begins at y 41. The normal face here shows that the bar
  // was repainted and not just its table restored.
  EXPECT_EQ(QColor(Pikseli(valikko, Painiketaulu.Painikkeet[12].Vasen + 2, 43)),
            Väri(Palkkikuva, Palkin_alueet::Painike));
  Napsauta(valikko, Palkki, Painiketaulu.Painikkeet[11], Rivin_y);
  // The guard ends with the window, so a later click opens it again.
  EXPECT_EQ(avauksia, 2);
}

TEST_F(Hiiri, sulkeutuvan_ikkunan_palkkia_ei_piirretä) {
  auto& ikkuna = Ikkuna();
  // Acts like a window that starts to close during its own action. From then on the release must
  // not paint the bar.
  ikkuna.Toimi = [](const QString&) { mVxPalkkiKoodi::Ikkuna_suljetaan = true; };
  const PainikeTietue& takaisin = Painiketaulu.Painikkeet[1];
  Napsauta(ikkuna, Palkki, takaisin, Rivin_y);
  EXPECT_EQ(log(), QStringList{u"ppPalaa"_s});
  // Still the pressed face painted at the press.
  EXPECT_EQ(QColor(Pikseli(ikkuna, takaisin.Vasen + 2, 43)), Väri(Palkkikuva, Palkin_alueet::Painike_painettu));
}

TEST_F(Hiiri, leijunta_näyttää_infotekstin_ja_vihjeen) {
  auto& ikkuna = Ikkuna();
  ASSERT_TRUE(Työkaluvihje().Create(ikkuna));
  Työkaluvihje().AddTool(ikkuna.picPalkki, QString());
  Työkaluvihje().AddTool(ikkuna.picCaptionBar, QString());
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"pysyvä"_s, ikkuna);
  // Set so that the check below can see hovering clear it.
  mVxPalkkiKoodi::Tilarivi_näkyy = true;

  const PainikeTietue& raportti = Painiketaulu.Painikkeet[10];
  Liiku(ikkuna, Palkki, Keskellä(raportti), Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, Viesti(58));
  EXPECT_EQ(Työkaluvihje().ToolText(ikkuna.picPalkki), Viesti(57));
  EXPECT_FALSE(mVxPalkkiKoodi::Tilarivi_näkyy);
  // A caption item shows its text in the button bar's field.
  Liiku(ikkuna, Otsikko, Keskellä(Painiketaulu.Otsikkokohdat[1]), Otsikon_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, Viesti(64));
  EXPECT_EQ(Työkaluvihje().ToolText(ikkuna.picCaptionBar), Viesti(63));
  // Tips off: the text, but no tip.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet = 0;
  Liiku(ikkuna, Palkki, Keskellä(raportti), Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, Viesti(58));
  // The old tip must be removed, not merely left unrenewed, when tips are switched off.
  EXPECT_EQ(Työkaluvihje().ToolText(ikkuna.picPalkki), QString());
  // Leaving every entry: the permanent text, no tips.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet = 1;
  // Tips are on again, so the empty tips below come from leaving the entries and not from the
  // setting. At x 140 the button row has no entry.
  Liiku(ikkuna, Palkki, 140, Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"pysyvä"_s);
  EXPECT_EQ(Työkaluvihje().ToolText(ikkuna.picPalkki), QString());
  EXPECT_EQ(Työkaluvihje().ToolText(ikkuna.picCaptionBar), QString());
}

TEST_F(Hiiri, infokohde_näyttää_tekstinsä_mutta_infokenttä_ei) {
  auto& ikkuna = Ikkuna();
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"pysyvä"_s, ikkuna);
  Liiku(ikkuna, Palkki, Keskellä(Painiketaulu.Infokohteet[Infokohde::Numerokenttä]), Nauhan_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, Viesti(26));
  // The info field is where hover texts appear, so pointing at it brings back the permanent text
  // instead of showing one of its own.
  Liiku(ikkuna, Palkki, Keskellä(Painiketaulu.Infokohteet[Infokohde::Infokenttä]), Nauhan_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"pysyvä"_s);
}

TEST_F(Hiiri, liike_samassa_osoittimen_paikassa_ohitetaan) {
  auto& ikkuna = Ikkuna();
  mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(u"pysyvä"_s, ikkuna);
  Liiku(ikkuna, Palkki, 140, Rivin_y);
  // Called directly, without the pointer moving as in the step before. The x given is over button
  // 10, yet the call is ignored because the pointer itself is where it was.
  mVxPalkkiKoodi::Palkki_MouseMove(Palkki, ikkuna, 0, 0, Keskellä(Painiketaulu.Painikkeet[10]), Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"pysyvä"_s);
  // Other controls' names are ignored.
  Liiku(ikkuna, u"picMuu"_s, Keskellä(Painiketaulu.Painikkeet[10]), Rivin_y);
  EXPECT_EQ(Painiketaulu.Infoteksti, u"pysyvä"_s);
}

TEST_F(Hiiri, suojattu_sanakirja_ei_avaudu_kahdesti) {
  auto& ikkuna = Ikkuna();
  ikkuna.Toimi = [&ikkuna](const QString& nimi) {
    // The action asks for the dictionary again from inside itself. The two log lines come from the
    // two outer calls; the inner requests are dropped, and the second outer call shows that the
    // guard is released afterwards.
    if (nimi == u"ppSanakirja"_s) mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 4, ikkuna);
  };
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 4, ikkuna);
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 4, ikkuna);
  EXPECT_EQ(log(), (QStringList{u"ppSanakirja"_s, u"ppSanakirja"_s}));
}

TEST_F(Hiiri, lindrossa_kirjapainike_ei_tee_mitään) {
  mTuote::Nykyinen = Tuote::Lindro;
  auto& ikkuna = Ikkuna();
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 3, ikkuna);
  EXPECT_TRUE(log().isEmpty());
  // The product is looked at when the button runs, so the same window and button now reach
  // ppTarmelo.
  mTuote::Nykyinen = Tuote::Pelvio3;
  mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 3, ikkuna);
  EXPECT_EQ(log(), QStringList{u"ppTarmelo"_s});
}

}  // namespace
