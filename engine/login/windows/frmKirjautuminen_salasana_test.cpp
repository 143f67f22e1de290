// The password's stored form through the login window: one form per pupil
// in the record and the results file, the older form rewritten at the login,
// and typing that hashes once per change.
#include "engine/login/Vanhan_muodon_oppilas.h"
#include "engine/login/windows/kirjautumistesti.h"

namespace {

using namespace Qt::StringLiterals;

using Salasanatesti = Kirjautumistesti;

// Pelvio3 and Lindro share the window.
class Tuotteen_salasanatesti : public Kirjautumistesti, public ::testing::WithParamInterface<Tuote> {
protected:
  Tuotteen_salasanatesti() { tuote_ = GetParam(); }
};

void Tarkista_nykyinen_muoto(const QString& nimi, const QString& salasana) {
  const QString muoto = vanha_muoto::Tietueen_muoto(nimi);
  EXPECT_TRUE(mKirjautuminen::On_salasanan_muoto(muoto)) << muoto.toStdString();
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, salasana));
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(nimi), muoto);
}

TEST_F(Salasanatesti, ANewPupilsRecordAndResultsHoldOneFormOfThePassword) {
  frmKirjautuminen& w = Avaa();
  Luo_ikkunassa(w, u"maija"_s, u"kissa"_s, u"kissa"_s);
  ASSERT_EQ(w.lblOtsikko.Caption(), u"Uusi käyttäjätunnus luotu."_s);
  Tarkista_nykyinen_muoto(u"Maija"_s, u"kissa"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
}

// A pupil saved in the older form: a wrong password changes nothing; the
// right one is accepted while typed (nothing written yet) and the login
// writes both files with the same new form.
TEST_P(Tuotteen_salasanatesti, AnOlderFormLogsInAndBothFilesTakeTheCurrentForm) {
  vanha_muoto::Luo_oppilas(u"Anna"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  Kirjoita(w.txtSalasana, u"koira"_s);
  EXPECT_FALSE(w.btnOK.Enabled());
  w.btnOK_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Väärä salasana!"_s);
  EXPECT_EQ(päävalikkoon, 0);
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(u"Anna"_s), vanha_muoto::Kissa);

  w.txtSalasana.setText(QString());
  Kirjoita(w.txtSalasana, u"kissa"_s);
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_FALSE(w.Käyttäjähaku);
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Anna"_s), vanha_muoto::Kissa);
  Enter(w.txtSalasana);
  EXPECT_EQ(päävalikkoon, 1);
  Tarkista_nykyinen_muoto(u"Anna"_s, u"kissa"_s);
  EXPECT_EQ(mKirjautuminen::Käyttäjä.Salasana, vanha_muoto::Tietueen_muoto(u"Anna"_s));
}

INSTANTIATE_TEST_SUITE_P(Molemmat, Tuotteen_salasanatesti, ::testing::Values(Tuote::Pelvio3, Tuote::Lindro));

TEST_F(Salasanatesti, TheDefaultPupilsOlderFormIsRewrittenToo) {
  mAsetukset::IniAsetukset.Oletustietojentallennus = 1;
  vanha_muoto::Luo_oppilas(mKirjautuminen::Oletusoppilas, vanha_muoto::Oletus);
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, mKirjautuminen::Oletusoppilas);
  Tarkista_nykyinen_muoto(mKirjautuminen::Oletusoppilas, u"OLETUS"_s);
}

// Every keystroke checks the field, and the field's own capitals check it
// again: at most one hash per typed character, none for the name field's
// look-ups of the same text.
TEST_F(Salasanatesti, TypingHashesOncePerCharacter) {
  Luo_oppilas(u"Anna"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  const std::int64_t ennen = mKirjautuminen::Salasanan_tiivistyksiä();
  Kirjoita(w.txtSalasana, u"kissa"_s);
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_LE(mKirjautuminen::Salasanan_tiivistyksiä() - ennen, 5);
  const std::int64_t kirjoitettu = mKirjautuminen::Salasanan_tiivistyksiä();
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  // The login itself finds the current form: no hash.
  EXPECT_EQ(mKirjautuminen::Salasanan_tiivistyksiä(), kirjoitettu);
}

}  // namespace
