// A stored pupil's name typed at the login, then every way out of it and the
// log-in without a name: the session holds nothing of hers, neither her
// record, her results nor her look.
#include "engine/login/windows/kirjautumistesti.h"

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Runs one table of scenarios for each product in the parameter list. Luo_aino saves a pupil with
// recognisable results and then empties the global session state, so whatever a scenario leaves
// there was put there by the login window. Each scenario opens its own window, types the pupil's
// name, backs out and logs in with both fields empty, after which the same globals are checked.
class Ilman_nimeä : public Kirjautumistesti, public ::testing::WithParamInterface<Tuote> {
protected:
  Ilman_nimeä() { tuote_ = GetParam(); }

  // Aino with a result, a count and (Lindro) a course of her own.
  void Luo_aino() {
    Luo_oppilas(u"Aino Korhonen"_s, u"kissa"_s);
    ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(u"Aino Korhonen"_s));
    mKirjautuminen::Valitse_käyttäjätiedosto();
    mYleisetTolp::Korjaa_oppilastiedosto();
    ASSERT_EQ(mYleisetTolp::Oppilaan_nimi, u"Aino Korhonen"_s);
    auto& t = mYleisetTolp::Oppilastulokset;
    // Four entries make index 3 valid; the 90 there, the 7 and the 5 are the marks the test later
    // looks for.
    t.Harjoitustulokset.resize(4);
    t.Harjoitustulokset[3] = 90;
    t.Apukerrat = 7;
    t.Luokka = 5;
    mOppilastiedot::Tallenna_oppilastiedot();
    // Must come after the save: from here the pupil exists only on disk.
    mKirjautuminen::Käyttäjä = {};
    mKirjautuminen::Oppilastiedosto.clear();
    mYleisetTolp::Oppilastulokset = {};
    mYleisetTolp::Oppilaan_nimi.clear();
    mYleisetTolp::Oppilaan_salasana.clear();
    mYleisetTolp::Tulokset_levyllä.reset();
  }
  static void Esc(frmKirjautuminen& w) {
    // 27 is the Escape key code; Form_KeyPress takes it by reference, so it needs a variable.
    int näppäin = 27;
    w.Form_KeyPress(näppäin);
  }
};

TEST_P(Ilman_nimeä, NothingOfAStoredPupilStays) {
  Luo_aino();
  struct Tapaus {
    const char* mikä;
    std::function<void(frmKirjautuminen&)> askeleet;
  };
  const Tapaus tapaukset[] = {
      {"wrong password, Enter, Esc, Enter",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Kirjoita(w.txtSalasana, u"koira"_s);
         Enter(w.txtSalasana);
         EXPECT_EQ(w.lblOtsikko.Caption(), u"Väärä salasana!"_s);
         Esc(w);
         // With name and password both empty, txtNimi_KeyUp passes Enter on to btnOK_MouseUp.
         Enter(w.txtNimi);
       }},
      {"no password, Esc, Enter",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Esc(w);
         Enter(w.txtNimi);
       }},
      {"right password, Esc, Enter",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Kirjoita(w.txtSalasana, u"kissa"_s);
         // While this is false, txtNimi_Change does not read the record again.
         EXPECT_FALSE(w.Käyttäjähaku);
         Esc(w);
         Enter(w.txtNimi);
       }},
      {"right password, Peruuta, OK",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Kirjoita(w.txtSalasana, u"kissa"_s);
         Napsauta(w.btnPeruuta);
         Napsauta(w.btnOK);
       }},
      {"right password, the name emptied, OK",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Kirjoita(w.txtSalasana, u"kissa"_s);
         // No key is down here, so txtNimi_Change runs for the text alone; it clears the password
         // and enables OK again.
         w.txtNimi.setText(QString());
         Napsauta(w.btnOK);
       }},
      {"wrong password, another name, the name emptied, OK",
       [](frmKirjautuminen& w) {
         Kirjoita(w.txtNimi, u"aino korhonen"_s);
         Kirjoita(w.txtSalasana, u"koira"_s);
         w.txtNimi.setText(u"Bertta"_s);
         w.txtNimi.setText(QString());
         Napsauta(w.btnOK);
       }},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    päävalikkoon = 0;
    // Starts at 1 so that the 0 expected below has to be written during the run.
    mAsetukset::IniAsetukset.Rekisteri = 1;
    frmKirjautuminen& w = Avaa();
    tapaus.askeleet(w);
    EXPECT_EQ(päävalikkoon, 1);
    EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
    const auto& t = mYleisetTolp::Oppilastulokset;
    EXPECT_NE(t.Nimi, u"Aino Korhonen"_s);
    EXPECT_NE(mYleisetTolp::Oppilaan_nimi, u"Aino Korhonen"_s);
    // A list too short to have index 3 passes as well as a zero there.
    EXPECT_TRUE(t.Harjoitustulokset.size() < 4 || t.Harjoitustulokset[3] == 0);
    EXPECT_EQ(t.Apukerrat, 0);
    EXPECT_NE(t.Luokka, 5);
    EXPECT_TRUE(mKirjautuminen::Käyttäjä.Käyttäjänimi.isEmpty());
    EXPECT_TRUE(mKirjautuminen::Oppilastiedosto.isEmpty());
    EXPECT_FALSE(mYleisetTolp::Tulokset_levyllä && !mYleisetTolp::Tulokset_levyllä->Polku.isEmpty());
    platform::formtesting::reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Molemmat, Ilman_nimeä, ::testing::Values(Tuote::Pelvio3, Tuote::Lindro));

}  // namespace
