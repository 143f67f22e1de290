// Typing a name: the tidy name, the caret, and the buttons and state as the
// name reaches an existing pupil or leaves it.
#include "engine/login/windows/kirjautumistesti.h"
#include "platform/testsupport/desktopinput.h"

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Nimitesti = Kirjautumistesti;

TEST_F(Nimitesti, TypedNamesAreTidiedKeyByKey) {
  frmKirjautuminen& w = Avaa();
  struct Rivi {
    QString kirjoitettu, nimi;
  };
  for (const Rivi& r : {Rivi{u"abc  def"_s, u"Abc Def"_s}, Rivi{u"ABC-DEF"_s, u"Abc-Def"_s},
                        Rivi{u"ab'cd"_s, u"Abcd"_s}, Rivi{u"abc2"_s, u"Abc"_s}, Rivi{u"  abc"_s, u"Abc"_s},
                        Rivi{u"åäö"_s, u"Åäö"_s}, Rivi{u"ab-cd  éf"_s, u"Ab-Cd F"_s}}) {
    w.txtNimi.setText(QString());
    Kirjoita(w.txtNimi, r.kirjoitettu);
    EXPECT_EQ(w.txtNimi.Text(), r.nimi) << r.kirjoitettu.toStdString();
    EXPECT_EQ(w.txtNimi.SelStart(), r.nimi.size()) << r.kirjoitettu.toStdString();
  }
  // 45 characters is the longest name.
  w.txtNimi.setText(QString());
  Kirjoita(w.txtNimi, QString(50, u'a'));
  EXPECT_EQ(w.txtNimi.Text().size(), 45);
}

TEST_F(Nimitesti, TheCaretStaysWhereThePupilExpectsIt) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  // Typing in the middle leaves the caret after the new letter.
  w.txtNimi.setSelStart(2);
  Kirjoita(w.txtNimi, u"x"_s);
  EXPECT_EQ(w.txtNimi.Text(), u"Anxna"_s);
  EXPECT_EQ(w.txtNimi.SelStart(), 3);
  // Backspace leaves it one place to the left.
  Näppäin(w.txtNimi, Qt::Key_Backspace);
  EXPECT_EQ(w.txtNimi.Text(), u"Anna"_s);
  EXPECT_EQ(w.txtNimi.SelStart(), 2);
  // A letter dropped by the filter leaves it where it was.
  Kirjoita(w.txtNimi, u"5"_s);
  EXPECT_EQ(w.txtNimi.Text(), u"Anna"_s);
  EXPECT_EQ(w.txtNimi.SelStart(), 2);
  // Typing over a selection leaves it after the new letter.
  w.txtNimi.setSelStart(1);
  w.txtNimi.setSelLength(2);
  Kirjoita(w.txtNimi, u"i"_s);
  EXPECT_EQ(w.txtNimi.Text(), u"Aia"_s);
  EXPECT_EQ(w.txtNimi.SelStart(), 2);
}

TEST_F(Nimitesti, AnExistingPupilWithoutPassword) {
  Luo_oppilas(u"Anna"_s, {});
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"ann"_s);
  EXPECT_FALSE(w.btnOK.Enabled());
  EXPECT_EQ(w.Tila, 3);
  Kirjoita(w.txtNimi, u"a"_s);
  // As soon as the last letter is typed.
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_TRUE(Näyttää(w.btnOK, kuva::OK, 0));
  EXPECT_TRUE(w.btnMuuta.Enabled());
  EXPECT_FALSE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnLopeta.Visible());
  EXPECT_TRUE(w.btnPeruuta.Enabled());
  EXPECT_TRUE(Näyttää(w.btnPeruuta, kuva::Peruuta, 0));
  EXPECT_EQ(w.Tila, 1);
  // Typing on leaves the pupil.
  Kirjoita(w.txtNimi, u"b"_s);
  EXPECT_EQ(w.Tila, 3);
  EXPECT_FALSE(w.btnOK.Enabled());
  EXPECT_TRUE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnMuuta.Enabled());
}

TEST_F(Nimitesti, AnExistingPupilWithPasswordWaitsForIt) {
  Luo_oppilas(u"Anna"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  w.txtNimi.setText(u"Ann"_s);
  Kirjoita(w.txtSalasana, u"x"_s);
  ASSERT_EQ(w.txtSalasana.Text(), u"X"_s);
  Kirjoita(w.txtNimi, u"a"_s);
  // A password typed earlier is emptied.
  EXPECT_TRUE(w.txtSalasana.Text().isEmpty());
  EXPECT_FALSE(w.btnOK.Enabled());
  EXPECT_FALSE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnMuuta.Enabled());
  EXPECT_TRUE(w.btnPeruuta.Visible());
  EXPECT_TRUE(w.btnPeruuta.Enabled());
  EXPECT_EQ(w.Tila, 1);
}

TEST_F(Nimitesti, ANewName) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  EXPECT_FALSE(w.btnOK.Enabled());
  EXPECT_TRUE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnMuuta.Enabled());
  EXPECT_FALSE(w.btnLopeta.Visible());
  EXPECT_TRUE(w.btnPeruuta.Visible());
  EXPECT_TRUE(w.btnPeruuta.Enabled());
  EXPECT_TRUE(w.txtSalasana.Text().isEmpty());
  EXPECT_EQ(w.Tila, 3);
}

TEST_F(Nimitesti, EmptyingBothFieldsStartsAgain) {
  Luo_oppilas(u"Anna"_s, {});
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Rivien_numerointi = 0;
  mKirjautuminen::Valitse_olemus(Olemuslaji::Valikkotausta, u"talvi"_s);
  w.lblViimeksiKäytetty.setCaption(u"5.3.2026 "_s);
  w.txtNimi.setSelStart(0);
  w.txtNimi.setSelLength(4);
  Näppäin(w.txtNimi, Qt::Key_Delete);
  EXPECT_TRUE(w.txtNimi.Text().isEmpty());
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_FALSE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnMuuta.Enabled());
  EXPECT_TRUE(w.btnLopeta.Visible());
  EXPECT_TRUE(w.btnLopeta.Enabled());
  EXPECT_EQ(w.Tila, 3);
  EXPECT_TRUE(w.lblViimeksiKäytetty.Caption().isEmpty());
  EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Taustakuva.Nimi, u"ruotsi 3"_s);
  EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset, mKäyttäjäasetukset::Oletusasetukset());
}

TEST_F(Nimitesti, AWholeNameTypedOverStartsANewName) {
  Luo_oppilas(u"Anna"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  Kirjoita(w.txtSalasana, u"kis"_s);
  w.txtNimi.setSelStart(0);
  w.txtNimi.setSelLength(4);
  Kirjoita(w.txtNimi, u"b"_s);
  EXPECT_EQ(w.txtNimi.Text(), u"B"_s);
  EXPECT_EQ(w.txtNimi.SelStart(), 1);
  EXPECT_TRUE(w.txtSalasana.Text().isEmpty());
}

TEST_F(Nimitesti, EnterMovesOnOrPressesOk) {
  frmKirjautuminen& w = Avaa();
  // Both fields empty: OK (without the default pupil the register goes off).
  Enter(w.txtNimi);
  EXPECT_EQ(päävalikkoon, 1);

  platform::formtesting::reset();
  mAsetukset::IniAsetukset.Rekisteri = 1;
  frmKirjautuminen& w2 = Avaa();
  Kirjoita(w2.txtNimi, u"maija"_s);
  Enter(w2.txtNimi);
  EXPECT_TRUE(w2.txtSalasana.widget()->hasFocus());
  EXPECT_TRUE(w2.Salasana_aktiivinen);
  EXPECT_TRUE(w2.txtNimi.Text() == u"Maija"_s);
}

TEST_F(Nimitesti, WhileChangingTheButtonsDoNotFollowTheName) {
  Luo_oppilas(u"Anna"_s, {});
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  Napsauta(w.btnMuuta);
  ASSERT_EQ(w.Tila, 2);
  const bool ok = w.btnOK.Enabled(), uusi = w.btnUusi.Enabled();
  Kirjoita(w.txtNimi, u" liisa"_s);
  EXPECT_EQ(w.txtNimi.Text(), u"Anna Liisa"_s);
  EXPECT_EQ(w.btnOK.Enabled(), ok);
  EXPECT_EQ(w.btnUusi.Enabled(), uusi);
  EXPECT_TRUE(w.Nimi_muuttunut);
  EXPECT_EQ(w.Tila, 2);
}

// A click beside the boxes, on the window's picture or on the panel that
// holds them, takes no keys: what the pupil types next still goes into the
// box she was typing in, the name or the password.
TEST_F(Nimitesti, AClickBesideTheBoxesLeavesTheKeyboardInTheBox) {
  frmKirjautuminen& w = Avaa();
  testsupport::desktop::typeIntoBoxesWithClicksBeside(
      w.PictureTiedot.widget(), {{w.txtNimi.widget(), u"aino"_s}, {w.txtSalasana.widget(), u"kissa"_s}});
  EXPECT_EQ(w.txtNimi.Text(), u"Aino"_s);
  EXPECT_EQ(w.txtSalasana.Text(), u"KISSA"_s) << "the box keeps a named pupil's password in capitals";
}

}  // namespace
