// Lindro on a class machine: after a pupil who used it without a name has
// logged out, the next pupils log in, are stored and keep their own counts.
#include "engine/login/windows/nimettömän_jälkeen.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"

namespace {

// The pupil without a name: with the register off, or the default pupil.
class Lindron_nimettömän_jälkeen : public Lindron_demokulku, public testing::WithParamInterface<bool> {};

TEST_P(Lindron_nimettömän_jälkeen, seuraavat_oppilaat_ovat_omiaan) {
  nimettömän_jälkeen::Ohjelma lindro;
  lindro.valikko = [] { return platform::forms::Loaded<Lindro::frmPäävalikko>(); };
  // Section 1's gap-fill.
  lindro.vastaa_harjoituksessa = [] {
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    ASSERT_NE(valikko, nullptr);
    Vapauta(valikko->Nappi(5));
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    Heti_kirjoitettu vastaus;
    Kun_ikkuna_on_auki(Kirjoita_heti_ja_palaa(vastaus));
    Vapauta(valikko->Nappi(2));
    platform::forms::collectUnloaded();
    Odota_heti_ratkaistuksi(vastaus);
    // The screen help, then the end feedback.
    EXPECT_EQ(palaute.answered(), 2);
  };
  lindro.asennus = &asennus;
  lindro.asetustiedosto = QStringLiteral("lindro.ini");
  nimettömän_jälkeen::Vuorot(lindro, GetParam());
}

// The speed game's plays are earned in a session and end with it. Aino has
// done section 1 before; the pupil without a name does it too and earns
// three plays; back after her, Aino finds the game on the board without
// plays, as at the start of the program.
TEST_F(Lindron_demokulku, nimettömän_nopeuspelit_eivät_siirry_seuraavalle) {
  mMain::Main();
  uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Vapauta(valikko->Nappi(5));
  Tee_jakso(*valikko, 1, 0);
  mMain::Kirjaudu_ulos();

  Oletuskirjautuminen::Kirjaudu();
  valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Vapauta(valikko->Nappi(5));
  Tee_jakso(*valikko, 1, 3);
  ASSERT_TRUE(valikko->nBox[2]->Enabled()) << "her plays";
  mMain::Kirjaudu_ulos();

  uusioppilastesti::Kirjaudu_palaavana(QStringLiteral("aino"), QStringLiteral("kissa"));
  valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Vapauta(valikko->Nappi(5));
  ASSERT_TRUE(valikko->Esine_auki(2)) << "Aino's section 1 is done";
  EXPECT_FALSE(valikko->nBox[2]->Enabled()) << "no plays of the pupil before her";
}

// The course picked in the menu is the picker's: the pupil after her, whose
// results name no course of the index (a class chosen at the login is a
// grade), starts at the first course, as at the start of the program.
TEST_F(Lindron_demokulku, nimettömän_kurssi_ei_siirry_seuraavalle) {
  mMain::Main();
  Oletuskirjautuminen::Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  valikko->btnLuokka_Click(2);
  ASSERT_EQ(mYleinen::Nykyinen_luokka, 2);
  mMain::Kirjaudu_ulos();

  frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(kirjautuminen, nullptr);
  kirjautuminen->nLuokka(4).Click();
  uusioppilastesti::Kirjaudu_uutena(QStringLiteral("bertta"), QStringLiteral("koira"));
  ASSERT_NE(platform::forms::Loaded<Lindro::frmPäävalikko>(), nullptr);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Luokka, 4);
  EXPECT_EQ(mYleinen::Nykyinen_luokka, 1);
}

INSTANTIATE_TEST_SUITE_P(Nimetön, Lindron_nimettömän_jälkeen, testing::Bool(), [](const testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "oletusoppilas" : "ilman_rekisteria");
});

}  // namespace
