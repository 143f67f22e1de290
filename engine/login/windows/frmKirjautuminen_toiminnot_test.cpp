// OK, New, Change, Cancel and the password field: logging in, creating a
// pupil, changing a pupil's name and password, the default pupil.
#include "engine/login/windows/kirjautumistesti.h"

#include "engine/scoring/Oppilastulokset.h"

#include <QDate>
#include <QDirIterator>

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Toimintotesti = Kirjautumistesti;

// The record is made with "Anna" and "kissa" and typed as "anna". The window settles the case of
// both fields, and the password is checked as it is typed, without a click.
TEST_F(Toimintotesti, APupilLogsInWithTheRightPassword) {
  Luo_oppilas(u"Anna"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  Kirjoita(w.txtSalasana, u"kiss"_s);
  EXPECT_EQ(w.txtSalasana.Text(), u"KISS"_s);
  EXPECT_FALSE(w.btnOK.Enabled());
  // OK before the password is accepted.
  w.btnOK_MouseUp(1, 0, 0, 0);
  // OK is disabled here, so the handler is called directly to reach the message for a password not
  // yet accepted.
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Väärä salasana!"_s);
  EXPECT_EQ(päävalikkoon, 0);

  // The last letter completes "KISSA", and the pupil is accepted on that key press alone.
  Kirjoita(w.txtSalasana, u"a"_s);
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_TRUE(w.btnMuuta.Enabled());
  EXPECT_FALSE(w.Käyttäjähaku);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Käyttäjätiedot"_s);
  // The pupil's data were loaded: saved today by their creation.
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, u"Anna"_s);
  EXPECT_TRUE(w.lblViimeksiKäytetty.Visible());
  EXPECT_EQ(w.lblViimeksiKäytetty_Otsikko.Caption(), u"Käytit ohjelmaa viimeksi"_s);
  EXPECT_EQ(w.lblViimeksiKäytetty.Caption(), u"tänään."_s);

  // Enter in the password box logs an accepted pupil in, just as OK does.
  Enter(w.txtSalasana);
  EXPECT_EQ(päävalikkoon, 1);
  EXPECT_NE(mOppilastiedot::Istunto_laskematta, 0);
  EXPECT_FALSE(w.PictureTiedot.Visible());
  EXPECT_FALSE(w.LineReunaviiva(1).Visible());
  EXPECT_FALSE(w.lblOdota.Visible());
  EXPECT_FALSE(mKirjautuminen::Oppilastiedosto.isEmpty());
}

TEST_F(Toimintotesti, ThePasswordIsNeverKeptInTheClear) {
  frmKirjautuminen& w = Avaa();
  Luo_ikkunassa(w, u"maija"_s, u"salainen"_s, u"salainen"_s);
  ASSERT_TRUE(Tietue_olemassa(u"Maija"_s));
  // This second OK logs the new pupil in, so the files searched below include what the log-in
  // itself writes.
  Napsauta(w.btnOK);
  int tiedostoja = 0;
  for (QDirIterator it(kansio.file(u"Users"_s), QDir::Files, QDirIterator::Subdirectories); it.hasNext();
       ++tiedostoja) {
    QFile tiedosto(it.next());
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QByteArray tavut = tiedosto.readAll();
    // Both cases are searched for, because the box turns the typed "salainen" into capitals.
    EXPECT_FALSE(tavut.contains("SALAINEN")) << tiedosto.fileName().toStdString();
    EXPECT_FALSE(tavut.contains("salainen")) << tiedosto.fileName().toStdString();
  }
  // The record, the results and the look file.
  EXPECT_EQ(tiedostoja, 3);
}

// Follows the three clicks of a creation: New keeps the first entry, the first OK compares the
// second one and makes the pupil, and the second OK logs her in.
TEST_F(Toimintotesti, ANewPupilIsCreatedAndLogsInWithTheSecondOk) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  EXPECT_EQ(w.txtSalasana.Text(), u"KISSA"_s);
  Napsauta(w.btnUusi);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan"_s);
  EXPECT_TRUE(w.txtSalasana.Text().isEmpty());
  // Stage 2 means that the first entry is stored and its repetition is awaited.
  EXPECT_EQ(w.Salasanavaihe, 2);
  EXPECT_FALSE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnLopeta.Visible());
  EXPECT_TRUE(w.btnPeruuta.Enabled());
  EXPECT_TRUE(w.btnOK.Enabled());

  Kirjoita(w.txtSalasana, u"kissa"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Uusi käyttäjätunnus luotu."_s);
  EXPECT_TRUE(w.timerOtsikko.Enabled());
  EXPECT_TRUE(w.btnMuuta.Enabled());
  EXPECT_TRUE(w.btnOK.Enabled());
  EXPECT_EQ(w.Tila, 1);
  EXPECT_TRUE(Tietue_olemassa(u"Maija"_s));
  // Creating the pupil must not open the main menu; that takes the next OK.
  EXPECT_EQ(päävalikkoon, 0);
  // The new pupil's data are on disk under the entry of book 3.
  mKirjautuminen::Pura_tiedostoparit();
  EXPECT_EQ(mKirjautuminen::Käyttäjä.Vihkotiedosto(Kielisarake::Ruotsi, 3).Kansio, u"Ruotsi3\\"_s);

  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
}

// "ab" and "ac" differ in their last letter, so the creation has to start over from New, with
// neither entry remembered and no record written.
TEST_F(Toimintotesti, DifferentEntriesAreForgotten) {
  frmKirjautuminen& w = Avaa();
  Luo_ikkunassa(w, u"maija"_s, u"ab"_s, u"ac"_s);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Salasanat eivät täsmää!"_s);
  EXPECT_TRUE(w.Salasana1.isEmpty());
  EXPECT_TRUE(w.Salasana2.isEmpty());
  EXPECT_EQ(w.Salasanavaihe, 0);
  EXPECT_TRUE(w.btnUusi.Enabled());
  EXPECT_FALSE(w.btnOK.Enabled());
  EXPECT_EQ(w.Tila, 3);
  EXPECT_FALSE(Tietue_olemassa(u"Maija"_s));
}

// Three spaces are trimmed to nothing. New returns before it touches the stage or its own button,
// so both are as they were.
TEST_F(Toimintotesti, NewWithABlankPasswordAsksForOne) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"   "_s);
  Napsauta(w.btnUusi);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana!"_s);
  EXPECT_TRUE(w.btnUusi.Enabled());
  EXPECT_EQ(w.Salasanavaihe, 0);
  EXPECT_TRUE(w.txtSalasana.widget()->hasFocus());
}

// A new pupil's way: the name, "Uusi", and then the password is typed
// straight away, twice, without a click into its box.
TEST_F(Toimintotesti, AfterNewTheCaretWaitsInThePasswordBox) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"aino"_s);
  // The caret is shown to be in the name box first, so the later check proves that New moved it.
  ASSERT_TRUE(w.txtNimi.widget()->hasFocus());
  Napsauta(w.btnUusi);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana!"_s);
  EXPECT_TRUE(w.txtSalasana.widget()->hasFocus());
  Kirjoita(w.txtSalasana, u"kissa"_s);
  Napsauta(w.btnUusi);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan"_s);
  EXPECT_TRUE(w.txtSalasana.widget()->hasFocus());
}

// The same key does two jobs: the first Enter acts as New and keeps the entry, the second acts as
// OK and creates the pupil.
TEST_F(Toimintotesti, EnterInThePasswordFieldTakesTheFirstEntryAndRunsNew) {
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  Enter(w.txtSalasana);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan"_s);
  EXPECT_EQ(w.Salasana1, u"KISSA"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  Enter(w.txtSalasana);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Uusi käyttäjätunnus luotu."_s);
  EXPECT_TRUE(Tietue_olemassa(u"Maija"_s));
}

TEST_F(Toimintotesti, ChangingTheNameMovesTheRecord) {
  Luo_oppilas(u"Maija"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  Napsauta(w.btnMuuta);
  EXPECT_EQ(w.Tila, 2);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Muuta tietoja"_s);
  EXPECT_FALSE(w.btnMuuta.Enabled());
  EXPECT_FALSE(w.btnSkini.Enabled());
  // Position 5 is just after the last letter of "Maija", so the typed text is appended and gives
  // "Maija Liisa". The password is left alone, and one OK is therefore enough.
  w.txtNimi.setSelStart(5);
  Kirjoita(w.txtNimi, u" liisa"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Tiedot muutettu."_s);
  EXPECT_EQ(w.Tila, 1);
  EXPECT_TRUE(w.btnMuuta.Enabled());
  EXPECT_FALSE(Tietue_olemassa(u"Maija"_s));
  ASSERT_TRUE(Tietue_olemassa(u"Maija Liisa"_s));
  // Read back from disk before the comparison, so that the check does not rest on what the window
  // left in memory.
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Maija Liisa"_s));
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(u"Maija Liisa"_s, u"kissa"_s, mKirjautuminen::Käyttäjä));
}

TEST_F(Toimintotesti, ARenamedPupilsDataCarryTheNewName) {
  Luo_oppilas(u"Åsa"_s, u"abc"_s);
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Åsa"_s));
  const QString polku = mOppilastiedot::Tulostiedoston_polku();
  mOppilastiedot::Luettu_tulostiedosto luettu = mOppilastiedot::Lue_tulostiedosto(polku);
  ASSERT_EQ(luettu.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  ASSERT_EQ(luettu.Tulokset.Nimi, u"Åsa"_s);
  // The number of sessions marks these results. If the renaming started a new results file instead
  // of carrying the old one on, the 4 would be gone at the end.
  luettu.Tulokset.Istuntoja = 4;
  ASSERT_TRUE(Oppilastulostiedosto::Tallenna(polku, luettu.Tulokset));
  // Emptied so that the window has to load the pupil itself.
  mKirjautuminen::Käyttäjä = {};

  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"åsa"_s);
  Kirjoita(w.txtSalasana, u"abc"_s);
  Napsauta(w.btnMuuta);
  // Position 3 is the end of "Åsa". The name also shows that a letter outside ASCII survives the
  // renaming.
  w.txtNimi.setSelStart(3);
  Kirjoita(w.txtNimi, u" uusi"_s);
  Napsauta(w.btnOK);
  ASSERT_EQ(w.lblOtsikko.Caption(), u"Tiedot muutettu."_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  // The name the report and the feedback take, in memory and on disk.
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, u"Åsa Uusi"_s);
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, u"Åsa Uusi"_s);
  // The path is the one taken before the change: the results stay in the same file while the name
  // inside it changes.
  const mOppilastiedot::Luettu_tulostiedosto uusi = mOppilastiedot::Lue_tulostiedosto(polku);
  ASSERT_EQ(uusi.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  EXPECT_EQ(uusi.Tulokset.Nimi, u"Åsa Uusi"_s);
  // At least 4, not exactly 4, because the log-in in between may count a session of its own.
  EXPECT_GE(uusi.Tulokset.Istuntoja, 4);
}

TEST_F(Toimintotesti, ChangingToAnotherPupilsNameChangesNothing) {
  // With empty passwords the name alone is enough for the window to accept the pupil, so Change
  // can be pressed straight away.
  Luo_oppilas(u"Maija"_s, {});
  Luo_oppilas(u"Liisa"_s, {});
  // The bytes of the record are kept from before the attempt. Comparing them at the end shows that
  // a refused change rewrites nothing.
  const QByteArray maija = kansio.read(u"Users/"_s + mKirjautuminen::Laske_Tunnusluku(u"Maija"_s) + u".usr"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Napsauta(w.btnMuuta);
  w.txtNimi.setText(u"Liisa"_s);
  Kirjoita(w.txtSalasana, u"uusi"_s);
  // The answer is scripted ahead of the clicks, because the box opens and must be answered while
  // the click is still being handled.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Antamasi tunnus on jo olemassa, muutosta ei voida tehdä."_s);
  // The new password is asked twice first.
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan."_s);
  Kirjoita(w.txtSalasana, u"uusi"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"TUNNUS OLEMASSA"_s);
  EXPECT_EQ(kansio.read(u"Users/"_s + mKirjautuminen::Laske_Tunnusluku(u"Maija"_s) + u".usr"_s), maija);
  EXPECT_TRUE(Tietue_olemassa(u"Liisa"_s));
  // The window stays in change mode, so another name can be tried.
  EXPECT_EQ(w.Tila, 2);
}

// Four entries go through the stages: "eka" is kept, "toka" does not match it and sends the stage
// back to 1, and the first "uusi" is then a first entry which the second one confirms.
TEST_F(Toimintotesti, ANewPasswordIsAskedTwice) {
  Luo_oppilas(u"Maija"_s, {});
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Napsauta(w.btnMuuta);
  Kirjoita(w.txtSalasana, u"eka"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan."_s);
  Kirjoita(w.txtSalasana, u"toka"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Salasanat eivät täsmää!"_s);
  // The next entry is a new first entry.
  Kirjoita(w.txtSalasana, u"uusi"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Anna salasana uudestaan."_s);
  Kirjoita(w.txtSalasana, u"uusi"_s);
  Napsauta(w.btnOK);
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Tiedot muutettu."_s);
  // The record is read anew, so the check is on the password that reached the disk.
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Maija"_s));
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(u"Maija"_s, u"uusi"_s, mKirjautuminen::Käyttäjä));
}

TEST_F(Toimintotesti, CancelInChangeModeRestores) {
  Luo_oppilas(u"Maija"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  Napsauta(w.btnMuuta);
  // Both boxes are altered before Cancel, so that the restored texts can come just from the values
  // Change put aside.
  Kirjoita(w.txtNimi, u"x"_s);
  w.txtSalasana.setText(QString());
  Napsauta(w.btnPeruuta);
  EXPECT_EQ(w.txtNimi.Text(), u"Maija"_s);
  EXPECT_EQ(w.txtSalasana.Text(), u"KISSA"_s);
  EXPECT_EQ(w.Tila, 1);
  EXPECT_TRUE(w.btnMuuta.Enabled());
  EXPECT_TRUE(w.btnPeruuta.Enabled());
  EXPECT_FALSE(w.btnUusi.Enabled());
  // New and Exit are off after this Cancel, unlike after a Cancel outside change mode, since the
  // pupil is still the accepted one.
  EXPECT_FALSE(w.btnLopeta.Enabled());
  EXPECT_EQ(w.Salasanavaihe, 2);
}

// The button acts on release, and only when the release is over it.
TEST_F(Toimintotesti, ThePressIsTakenBackWhenReleasedOffTheButton) {
  frmKirjautuminen& w = Avaa();
  w.btnOK.MouseDown(1, 0, 10, 10);
  EXPECT_TRUE(Näyttää(w.btnOK, kuva::OK, 1));
  // The release is 15 to the right of the button's edge, which is outside it, while the height is
  // within.
  w.btnOK.MouseUp(1, 0, static_cast<float>(w.btnOK.Width() + 15), 10);
  EXPECT_TRUE(Näyttää(w.btnOK, kuva::OK, 0));
  EXPECT_EQ(päävalikkoon, 0);
  // An OK that ran with an empty name would have set this to 0 here, so the 1 shows that the
  // handler stopped at the hit test.
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  // Other mouse buttons do nothing.
  w.btnOK.MouseUp(2, 0, 10, 10);
  EXPECT_EQ(päävalikkoon, 0);
  // Space acts as the left button.
  Näppäin(w.btnOK, Qt::Key_Space, u" "_s);
  EXPECT_EQ(päävalikkoon, 1);
}

TEST_F(Toimintotesti, TheDefaultPupilIsCreatedOnceAndThenRead) {
  mAsetukset::IniAsetukset.Oletustietojentallennus = 1;
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  ASSERT_TRUE(Tietue_olemassa(u"Oletus"_s));
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Oletus"_s));
  // "OLETUS" is the password that SetUp writes to the settings file.
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(u"Oletus"_s, u"OLETUS"_s, mKirjautuminen::Käyttäjä));
  const QStringList tiedostot = QDir(kansio.file(u"Users/Ruotsi3"_s)).entryList(QDir::Files);
  EXPECT_EQ(tiedostot.size(), 1);

  platform::formtesting::reset();
  // Cleared so that the name seen after the second log-in must have been read from the record.
  mYleisetTolp::Oppilaan_nimi.clear();
  frmKirjautuminen& w2 = Avaa();
  Napsauta(w2.btnOK);
  // The counter belongs to the test and not to the window, so it runs on over both log-ins.
  EXPECT_EQ(päävalikkoon, 2);
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, u"Oletus"_s);
  // The same list of files as after the first log-in shows that the default pupil was read and not
  // made again.
  EXPECT_EQ(QDir(kansio.file(u"Users/Ruotsi3"_s)).entryList(QDir::Files), tiedostot);
}

// The register is off for the session without a name only: on a machine
// that pupils share in turn, the login after hers is open again, for the
// next pupil's own name and data.
TEST_F(Toimintotesti, WithoutTheDefaultPupilAnEmptyOkSwitchesTheRegisterOffForThatSession) {
  {
    frmKirjautuminen& w = Avaa();
    Napsauta(w.btnOK);
    EXPECT_EQ(päävalikkoon, 1);
    EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
    // Folders are listed as well as files, so even an empty folder left behind by the session
    // would be noticed.
    EXPECT_TRUE(QDir(kansio.file(u"Users"_s)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  }
  platform::formtesting::reset();
  frmKirjautuminen& w = Avaa();
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  EXPECT_TRUE(w.txtNimi.Enabled());
  EXPECT_TRUE(w.btnUusi.Visible());
  EXPECT_EQ(w.txtNimi.BackColor(), 0xC0FFFF);
  EXPECT_FALSE(w.lblViimeksiKäytetty_Otsikko.Visible());
}

TEST_F(Toimintotesti, AMissingDefaultPasswordSettingMeansNoDefaultPupil) {
  // Replaces the settings file from SetUp with one that has the section but no default password.
  // The default pupil is switched on in the next line, so the missing password alone decides the
  // outcome.
  kansio.write(u"OrviXq.ini"_s, "[Yhteiset]\r\n");
  mAsetukset::IniAsetukset.Oletustietojentallennus = 1;
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnOK);
  EXPECT_EQ(päävalikkoon, 1);
  EXPECT_FALSE(Tietue_olemassa(u"Oletus"_s));
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
}

TEST_F(Toimintotesti, LastUseOfAnEarlierDay) {
  Luo_oppilas(u"Anna"_s, u"kissa"_s);
  // The stored date of the last save is 5 March 2026.
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Anna"_s));
  const QString polku = mOppilastiedot::Tulostiedoston_polku();
  mOppilastiedot::Luettu_tulostiedosto luettu = mOppilastiedot::Lue_tulostiedosto(polku);
  ASSERT_EQ(luettu.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  // Stored with leading zeros, the date is expected on the window without them, as "5.3.2026 "
  // with a space after it.
  luettu.Tulokset.Tallennuspäivä = u"05.03.2026"_s;
  ASSERT_TRUE(Oppilastulostiedosto::Tallenna(polku, luettu.Tulokset));
  mKirjautuminen::Käyttäjä = {};

  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"anna"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  // On that very day the window would say "tänään." instead, so the check is skipped then.
  if (QDate::currentDate() != QDate(2026, 3, 5)) {
    EXPECT_EQ(w.lblViimeksiKäytetty_Otsikko.Caption(), u"Käytit ohjelmaa viimeksi:"_s);
    EXPECT_EQ(w.lblViimeksiKäytetty.Caption(), u"5.3.2026 "_s);
  }
  // Editing the password hides the line again.
  Näppäin(w.txtSalasana, Qt::Key_Backspace);
  EXPECT_FALSE(w.lblViimeksiKäytetty.Visible());
}

}  // namespace
