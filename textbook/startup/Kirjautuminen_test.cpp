// The start and the login on a copy of the demo install tree: the start
// form's steps, the start by the workbook's command line, and the login
// form's new user, login and start without a user.
#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmKirjautuminen.h"
#include "textbook/startup/Painoksen_pari.h"

#include "engine/login/Vanhan_muodon_oppilas.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/shell/basExtraIni.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/foldertree.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basRES.h"
#include "textbook/skin/SkinModule2_olemukset.h"

#include <QApplication>
#include <QFile>

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using tarmelo::frmKirjautuminen;

class Aloitus : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    basMessage::Nollaa();
    basExtraIni::Nollaa();
    SkinModule2::Nollaa();
    fKäynnistys::Komentorivi.clear();
    fKäynnistys::Jo_käynnissä = [](const QString&) { return false; };
    Lukijaikkunaan::Avaa = [this] { ++lukijoita; };
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  }
  void TearDown() override {
    platform::formtesting::reset();
    platform::setProgramEndHandler(nullptr);
    fKäynnistys::Jo_käynnissä = nullptr;
    Lukijaikkunaan::Avaa = nullptr;
    basMessage::Nollaa();
    basExtraIni::Nollaa();
    SkinModule2::Nollaa();
    Demotesti::TearDown();
  }
  static void Enter(platform::TextBox& kenttä) {
    int koodi = 13;
    kenttä.KeyUp(koodi, 0);
  }
  int lukijoita = 0;
};

TEST_F(Aloitus, TavallinenAloitusNäyttääVaiheetJaKirjautumisen) {
  fKäynnistys& lomake = platform::forms::Load<fKäynnistys>();
  EXPECT_EQ(lomake.Vaihe, 1);
  EXPECT_FALSE(lomake.Picture().isNull());
  EXPECT_TRUE(Module2::DialogikuvatLadattu);
  for (int i = 0; i < 6; ++i) lomake.Timer1_Timer();
  EXPECT_TRUE(lomake.lbInfo.Caption().contains(basRES::Hae_teksti(2020)) ||
              lomake.lbInfo.Caption().contains(basRES::Hae_teksti(2024)));
  EXPECT_TRUE(lomake.lbInfo.Caption().contains(basRES::Hae_teksti(2024)));
  EXPECT_TRUE(lomake.TimerQUIT.Enabled());
  lomake.TimerQUIT_Timer();
  EXPECT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
  EXPECT_EQ(lukijoita, 0);
  EXPECT_EQ(platform::forms::Loaded<fKäynnistys>(), nullptr);
}

TEST_F(Aloitus, TyökirjanKäynnistysValmisteleeKäyttäjänJaAvaaLukijan) {
  fKäynnistys::Komentorivi = QStringLiteral(" käyttäjä=Ville Virta|salasana=kala|dialogi=False|visible=True");
  fKäynnistys& lomake = platform::forms::Load<fKäynnistys>();
  EXPECT_TRUE(basMessage::Etäohjattu);
  EXPECT_TRUE(basMessage::Automaattikäynnistys);
  EXPECT_FALSE(lomake.Visible());
  EXPECT_TRUE(lomake.TimerQUIT.Enabled());
  EXPECT_EQ(lomake.Vaihe, 0);
  // A new user's record and the edition's data file name.
  EXPECT_TRUE(QFileInfo::exists(platform::resolvePath(mKirjautuminen::Käyttäjätiedoston_polku(QStringLiteral("Ville Virta")))));
  EXPECT_TRUE(Module2::Käyttäjätiedosto.startsWith(QStringLiteral("Ruotsi\\")));
  lomake.TimerQUIT_Timer();
  EXPECT_EQ(lukijoita, 1);
}

// A user saved in the older form of the password, started by the workbook:
// the right password gets the current form into the record, a wrong one
// changes nothing.
TEST_F(Aloitus, TyökirjanKäynnistysKirjoittaaVanhanSalasananUudessaMuodossa) {
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Olli"), QStringLiteral("kissa")));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(QStringLiteral("Olli")));
  vanha_muoto::Kirjoita_tietueeseen(QStringLiteral("Olli"));

  fKäynnistys::Komentorivi = QStringLiteral(" käyttäjä=Olli|salasana=koira|dialogi=False|visible=True");
  platform::forms::Load<fKäynnistys>();
  EXPECT_TRUE(basMessage::Käynnistysasetukset.Käyttäjä.isEmpty());
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(QStringLiteral("Olli")), vanha_muoto::Kissa);
  platform::formtesting::reset();

  fKäynnistys::Komentorivi = QStringLiteral(" käyttäjä=Olli|salasana=KISSA|dialogi=False|visible=True");
  platform::forms::Load<fKäynnistys>();
  EXPECT_EQ(basMessage::Käynnistysasetukset.Käyttäjä, u"Olli");
  const QString muoto = vanha_muoto::Tietueen_muoto(QStringLiteral("Olli"));
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, QStringLiteral("kissa")));
}

// A user record that cannot be read, started by the workbook: the start
// sets the user up anew over it, a record of the name and its data file.
TEST_F(Aloitus, TyökirjanKäynnistysKorvaaLukukelvottomanTietueen) {
  const QString polku = platform::resolvePath(mKirjautuminen::Käyttäjätiedoston_polku(QStringLiteral("Ville Virta")));
  {
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("lyhyt");
  }
  fKäynnistys::Komentorivi = QStringLiteral(" käyttäjä=Ville Virta|salasana=kala|dialogi=False|visible=True");
  platform::forms::Load<fKäynnistys>();
  ASSERT_TRUE(mKirjautuminen::Lue_käyttäjä(QStringLiteral("Ville Virta")));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(mKirjautuminen::Käyttäjä.Salasana, QStringLiteral("kala")));
  EXPECT_TRUE(Module2::Käyttäjätiedosto.startsWith(QStringLiteral("Ruotsi\\")));
  EXPECT_EQ(basMessage::Käynnistysasetukset.Käyttäjä, u"Ville Virta");
}

class Kirjautuminen : public Aloitus {
protected:
  frmKirjautuminen& Lataa() {
    Module1::Lue_asetukset(false);
    Module2::Aseta_kielikoodi();
    Module2::Lataa_dialogikuvat();
    frmKirjautuminen& k = platform::forms::Load<frmKirjautuminen>();
    k.Show();
    return k;
  }
};

TEST_F(Kirjautuminen, UusiKäyttäjäTallentuuJaKirjautuuSeuraavallaOkilla) {
  frmKirjautuminen& k = Lataa();
  EXPECT_EQ(k.Kirjautumistila, 3);
  EXPECT_EQ(k.lblOtsikko.Caption(), u"Käyttäjätiedot");
  EXPECT_EQ(k.widget()->windowTitle(), u"Käyttäjätiedot");  // as the desktop lists it
  Kirjoita(k.txtNimi, QStringLiteral("anna-liisa"));
  EXPECT_EQ(k.txtNimi.Text(), u"Anna-Liisa");
  EXPECT_TRUE(k.btnUusi.Enabled());
  EXPECT_FALSE(k.btnOK.Enabled());
  Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
  EXPECT_EQ(k.txtSalasana.Text(), u"KISSA");
  Napsauta(k.btnUusi);
  EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(821));
  EXPECT_EQ(k.txtSalasana.Text(), u"");
  Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
  Napsauta(k.btnOK);
  EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(826));
  EXPECT_EQ(k.Kirjautumistila, 1);
  EXPECT_TRUE(QFileInfo::exists(platform::resolvePath(mKirjautuminen::Käyttäjätiedoston_polku(QStringLiteral("Anna-Liisa")))));
  Napsauta(k.btnOK);
  EXPECT_EQ(lukijoita, 1);
  EXPECT_EQ(Module2::LukijaTiedot.Olemustiedosto, u"bruotsi.azp");
  EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
}

// After "Uusi" the password is asked again with the keyboard focus in its
// box, so that what the pupil types at once is kept.
TEST_F(Kirjautuminen, UudenJälkeenKohdistinOnSalasanassa) {
  frmKirjautuminen& k = Lataa();
  k.widget()->activateWindow();
  Kirjoita(k.txtNimi, QStringLiteral("aino"));
  Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
  k.btnUusi.SetFocus();
  Napsauta(k.btnUusi);
  platform::DoEvents();
  ASSERT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(821));
  EXPECT_EQ(QApplication::focusWidget(), k.txtSalasana.widget());
}

// A click beside the boxes, on the window's picture or on the panel that
// holds them, takes no keys: the typing goes on in the box it was going to.
TEST_F(Kirjautuminen, NapsautusKenttienViereenJättääNäppäimistönKenttään) {
  frmKirjautuminen& k = Lataa();
  testsupport::desktop::typeIntoBoxesWithClicksBeside(
      k.PictureTiedot.widget(),
      {{k.txtNimi.widget(), QStringLiteral("aino")}, {k.txtSalasana.widget(), QStringLiteral("kissa")}});
  EXPECT_EQ(k.txtNimi.Text(), u"Aino");
  EXPECT_EQ(k.txtSalasana.Text(), u"KISSA");
}

TEST_F(Kirjautuminen, VääräSalasanaEiPäästä) {
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Olli"), QStringLiteral("SUOLA")));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(QStringLiteral("Olli")));
  frmKirjautuminen& k = Lataa();
  Kirjoita(k.txtNimi, QStringLiteral("olli"));
  EXPECT_EQ(k.Kirjautumistila, 1);
  EXPECT_FALSE(k.btnOK.Enabled());
  Kirjoita(k.txtSalasana, QStringLiteral("pippu"));
  EXPECT_TRUE(k.SalasanaVäärin);
  Enter(k.txtSalasana);
  EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(824));
  EXPECT_EQ(lukijoita, 0);
  k.txtSalasana.setText(QString());
  Kirjoita(k.txtSalasana, QStringLiteral("suola"));
  EXPECT_FALSE(k.SalasanaVäärin);
  EXPECT_TRUE(k.btnOK.Enabled());
  Napsauta(k.btnOK);
  EXPECT_EQ(lukijoita, 1);
  EXPECT_TRUE(Module1::TallennusSallittu);
}

// The older form of the password still lets the user in, and the login
// writes the record in the current form; the user gets in again with it.
TEST_F(Kirjautuminen, VanhanMuodonSalasanaPäästääJaKirjoitetaanUudessaMuodossa) {
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Olli"), QStringLiteral("kissa")));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(QStringLiteral("Olli")));
  vanha_muoto::Kirjoita_tietueeseen(QStringLiteral("Olli"));
  {
    frmKirjautuminen& k = Lataa();
    Kirjoita(k.txtNimi, QStringLiteral("olli"));
    Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
    EXPECT_FALSE(k.SalasanaVäärin);
    EXPECT_EQ(vanha_muoto::Tietueen_muoto(QStringLiteral("Olli")), vanha_muoto::Kissa);
    Napsauta(k.btnOK);
  }
  EXPECT_EQ(lukijoita, 1);
  const QString muoto = vanha_muoto::Tietueen_muoto(QStringLiteral("Olli"));
  EXPECT_FALSE(mKirjautuminen::On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, QStringLiteral("kissa")));
  // The reader's slot was kept plain in memory: its data file lies in the
  // edition's folder.
  EXPECT_TRUE(Module2::Käyttäjätiedosto.startsWith(QStringLiteral("Ruotsi\\")));

  platform::formtesting::reset();
  frmKirjautuminen& k = Lataa();
  Kirjoita(k.txtNimi, QStringLiteral("olli"));
  Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
  EXPECT_FALSE(k.SalasanaVäärin);
  Napsauta(k.btnOK);
  EXPECT_EQ(lukijoita, 2);
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(QStringLiteral("Olli")), muoto);
}

TEST_F(Kirjautuminen, TyhjälläNimelläLukijaAukeaaIlmanTallennusta) {
  frmKirjautuminen& k = Lataa();
  Enter(k.txtNimi);
  EXPECT_EQ(lukijoita, 1);
  EXPECT_FALSE(Module1::TallennusSallittu);
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, u"Ruotsi");
}

TEST_F(Kirjautuminen, EscKysyyLopetusta) {
  frmKirjautuminen& k = Lataa();
  testsupport::boxes().expect(platform::msgbox::No, basRES::Hae_teksti(817));
  int näppäin = 27;
  k.Form_KeyPress(näppäin);
  EXPECT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
  testsupport::boxes().expect(platform::msgbox::Yes, basRES::Hae_teksti(817));
  näppäin = 27;
  EXPECT_THROW(k.Form_KeyPress(näppäin), platform::ProgramEnded);
}

// A close from the desktop takes the quit button's way: the question, and
// the end only on "kyllä".
TEST_F(Kirjautuminen, TyöpöydänSulkeminenKysyyLopetusta) {
  frmKirjautuminen& k = Lataa();
  testsupport::boxes().expect(platform::msgbox::No, basRES::Hae_teksti(817));
  k.widget()->close();
  EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), &k);
  EXPECT_TRUE(k.Visible());
  testsupport::boxes().expect(platform::msgbox::Yes, basRES::Hae_teksti(817));
  EXPECT_THROW(k.widget()->close(), platform::ProgramEnded);
}

// The start form has no way out of its own: a close leaves the start to go
// on to the login.
TEST_F(Aloitus, TyöpöydänSulkeminenEiKatkaiseAloitusta) {
  fKäynnistys& lomake = platform::forms::Load<fKäynnistys>();
  lomake.widget()->close();
  ASSERT_EQ(platform::forms::Loaded<fKäynnistys>(), &lomake);
  for (int i = 0; i < 6; ++i) lomake.Timer1_Timer();
  lomake.TimerQUIT_Timer();
  EXPECT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
}

TEST_F(Kirjautuminen, OlemuspaneelistaValittuOlemusKulkeeLukijalle) {
  frmKirjautuminen& k = Lataa();
  ASSERT_EQ(k.TV_Skinit.Count(), 2);  // the group "Ruotsi" and its skin "Perus"
  EXPECT_FALSE(k.chkRandomSkini.Visible());
  EXPECT_EQ(k.lblSkinit.Caption(), u"Olemukset (1 kpl)");
  Napsauta(k.btnSkini);
  EXPECT_TRUE(k.PictureSkini.Visible());
  EXPECT_FALSE(k.PictureTiedot.Visible());
  platform::Node& ryhmä = k.TV_Skinit.node(1);
  k.TV_Skinit.setSelectedItem(&ryhmä);
  k.TV_Skinit_NodeClick(ryhmä);
  EXPECT_EQ(k.lblEsikatselu.Caption(), basRES::Hae_teksti(807) + u'!');
  EXPECT_FALSE(k.PicPreview.Visible());
  platform::Node& olemus = k.TV_Skinit.node(2);
  k.TV_Skinit.setSelectedItem(&olemus);
  k.TV_Skinit_NodeClick(olemus);
  EXPECT_TRUE(k.PicPreview.Visible());
  EXPECT_FALSE(k.PicPreview.Picture().isNull());
  EXPECT_EQ(k.Valittu_skinipaketti, u"bruotsi.azp");
  k.btnOKP(0).MouseUp(1, 0, 1, 1);
  EXPECT_FALSE(k.PictureSkini.Visible());
  EXPECT_EQ(k.Valittu_skini, u"Perus");
  Enter(k.txtNimi);
  EXPECT_EQ(lukijoita, 1);
  EXPECT_EQ(Module2::LukijaTiedot.Olemus, u"Perus");
  EXPECT_EQ(Module2::LukijaTiedot.Olemustiedosto, u"bruotsi.azp");
}

TEST_F(Kirjautuminen, EscSulkeeOlemuspaneelinPeruen) {
  frmKirjautuminen& k = Lataa();
  Napsauta(k.btnSkini);
  platform::Node& olemus = k.TV_Skinit.node(2);
  k.TV_Skinit.setSelectedItem(&olemus);
  k.TV_Skinit_NodeClick(olemus);
  int näppäin = 27;
  k.Form_KeyPress(näppäin);
  EXPECT_FALSE(k.PictureSkini.Visible());
  EXPECT_TRUE(k.PictureTiedot.Visible());
  EXPECT_TRUE(k.Valittu_skini.isEmpty());
  EXPECT_TRUE(k.lblEsikatselu.Tag().isEmpty());
}

// A stored user's name typed at the login, every way out of it, then the
// reader without a user: the reader loads and shows nothing of hers, not
// her notes, her collection nor her skin, and nothing of her stays in memory.
TEST_F(Kirjautuminen, IlmanKäyttäjääEiJääMitäänTallennetusta) {
  const QString aino = QStringLiteral("Aino Korhonen");
  Module1::Lue_asetukset(false);
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(aino, QStringLiteral("KISSA")));
  ASSERT_EQ(Painoksen_pari::Luo_käyttäjä(aino), mKirjautuminen::Luonnin_tulos::Luotu);
  Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
  LukijaTiedotTietue hänen = Module2::Nollattu_lukijatieto();
  hänen.Olemus = QStringLiteral("Ainon olemus");
  hänen.Merkinnät.Mitoita(0, 1);
  hänen.Merkinnät[1].Muistilaput.Mitoita(0, 1);
  hänen.Merkinnät[1].Muistilaput[1].Teksti = QStringLiteral("Ainon punainen lappu");
  hänen.Kokoelma.Mitoita(0, 1);
  hänen.Kokoelma[1] = {QStringLiteral("Ainon kertaus"), 0, QStringLiteral("otsikko:Ainon kertaus"), QString()};
  Module2::LukijaTiedot = hänen;
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());

  const auto esc = [](frmKirjautuminen& k) {
    int näppäin = 27;
    k.Form_KeyPress(näppäin);
  };
  struct Tapaus {
    const char* mikä;
    std::function<void(frmKirjautuminen&)> askeleet;
  };
  const Tapaus tapaukset[] = {
      {"wrong password, Enter, Esc, Enter",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         Kirjoita(k.txtSalasana, QStringLiteral("koira"));
         Enter(k.txtSalasana);
         EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(824));
         esc(k);
         Enter(k.txtNimi);
       }},
      {"no password, Esc, Enter",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         esc(k);
         Enter(k.txtNimi);
       }},
      {"right password, Esc, Enter",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
         EXPECT_FALSE(k.SalasanaVäärin);
         esc(k);
         Enter(k.txtNimi);
       }},
      {"right password, Peruuta, OK",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
         Napsauta(k.btnPeruuta);
         Napsauta(k.btnOK);
       }},
      {"wrong password, the name emptied, OK",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         Kirjoita(k.txtSalasana, QStringLiteral("koira"));
         k.txtNimi.setText(QString());
         Napsauta(k.btnOK);
       }},
      {"right password, another name, the name emptied, OK",
       [&](frmKirjautuminen& k) {
         Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
         Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
         k.txtNimi.setText(QStringLiteral("Bertta"));
         k.txtNimi.setText(QString());
         Napsauta(k.btnOK);
       }},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    Module2::Nollaa();
    mKirjautuminen::Käyttäjä = {};
    lukijoita = 0;
    // The reader's start loads the reader data of the current user.
    LukijaTiedotTietue lukijassa;
    Lukijaikkunaan::Avaa = [&] {
      ++lukijoita;
      Module2::Lue_käyttäjätiedot();
      lukijassa = Module2::LukijaTiedot;
    };
    frmKirjautuminen& k = Lataa();
    tapaus.askeleet(k);
    EXPECT_EQ(lukijoita, 1);
    EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
    EXPECT_FALSE(Module1::TallennusSallittu);
    EXPECT_FALSE(lukijassa.Merkinnät.Mitoitettu);
    EXPECT_FALSE(lukijassa.Kokoelma.Mitoitettu);
    EXPECT_EQ(lukijassa.Olemus, u"Ruotsi");
    EXPECT_TRUE(Module2::Käyttäjätiedosto.isEmpty());
    EXPECT_TRUE(mKirjautuminen::Käyttäjä.Käyttäjänimi.isEmpty());
    platform::formtesting::reset();
    Module1::TallennusSallittu = true;
  }
}

// A user record that cannot be read (empty, or cut short): the login tells
// it once, in Finnish only, lets nobody in on it and writes nothing because
// of it; another user logs in meanwhile, and once the record is whole again
// its user logs in and her next save is written.
TEST_F(Kirjautuminen, LukukelvotonTietueKerrotaanKerranEikäMitäänKirjoiteta) {
  struct Tapaus {
    const char* mikä;
    qsizetype tavuja;
  };
  const Tapaus tapaukset[] = {{"zero-length record", 0}, {"cut record", 40}};
  const QString aino = QStringLiteral("Aino Aalto"), lauri = QStringLiteral("Lauri Lind");
  Module1::Lue_asetukset(false);
  for (const QString& nimi : {aino, lauri}) {
    ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(nimi, QStringLiteral("KO")));
    ASSERT_EQ(Painoksen_pari::Luo_käyttäjä(nimi), mKirjautuminen::Luonnin_tulos::Luotu);
  }
  const QString tietue = platform::resolvePath(mKirjautuminen::Käyttäjätiedoston_polku(aino));
  const QByteArray ehjä = [&] {
    QFile f(tietue);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // The password pasted: each change of the field costs its hash.
  const auto kirjaudu = [this](const QString& nimi) {
    frmKirjautuminen& k = Lataa();
    Kirjoita(k.txtNimi, nimi);
    k.txtSalasana.setText(QStringLiteral("ko"));
    Enter(k.txtSalasana);
    return platform::forms::Loaded<frmKirjautuminen>();
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    testsupport::boxes().reset();
    lukijoita = 0;
    {
      QFile f(tietue);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ehjä.left(t.tavuja));
    }
    const testsupport::FolderTree ennen = testsupport::readFolderTree(asennus.path());
    testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe käyttäjärekisterissä."));
    frmKirjautuminen* k = kirjaudu(aino);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(lukijoita, 0);
    ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
    EXPECT_EQ(testsupport::boxes().lastPrompt(), mKirjautuminen::Vioittuneen_tietueen_viesti(aino));
    // Another user at the same login form.
    k->txtNimi.setText(QString());
    Kirjoita(k->txtNimi, lauri);
    k->txtSalasana.setText(QStringLiteral("ko"));
    Enter(k->txtSalasana);
    EXPECT_EQ(lukijoita, 1);
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
    EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(asennus.path())), QString());
    platform::formtesting::reset();

    {
      QFile f(tietue);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ehjä);
    }
    EXPECT_EQ(kirjaudu(aino), nullptr);
    EXPECT_EQ(lukijoita, 2);
    EXPECT_TRUE(Module2::Tallenna_käyttäjätiedot());
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
    platform::formtesting::reset();
    Module2::Nollaa();
    Module1::Lue_asetukset(false);
  }
}

// Quit and cancel share one place: at load and after a cancel the pupil
// finds quit there, not the greyed cancel.
TEST_F(Kirjautuminen, LopetusOnEsilläLatauksenJaPeruutuksenJälkeen) {
  frmKirjautuminen& k = Lataa();
  const auto päällimmäinen = [&k]() -> const platform::Control* {
    QWidget* paneeli = k.PictureTiedot.widget();
    QWidget* w = paneeli ? paneeli->childAt(k.btnLopeta.widget()->geometry().center()) : nullptr;
    return w ? platform::Control::of(w) : nullptr;
  };
  EXPECT_EQ(päällimmäinen(), &k.btnLopeta) << "at load";
  EXPECT_TRUE(k.btnLopeta.Enabled());
  Kirjoita(k.txtNimi, QStringLiteral("aino"));
  EXPECT_EQ(päällimmäinen(), &k.btnPeruuta) << "after typing";
  Napsauta(k.btnPeruuta);
  EXPECT_EQ(päällimmäinen(), &k.btnLopeta) << "after the cancel";
  EXPECT_TRUE(k.btnLopeta.Enabled());
}

// The first skin of the tree names its group: the demo's only skin "Perus"
// lies in the group "Ruotsi".
TEST_F(Kirjautuminen, EnsimmäinenOlemusNimeääRyhmänsä) {
  frmKirjautuminen& k = Lataa();
  EXPECT_EQ(k.Anna_ensimmäinen_skini(), u"Ruotsi\\Perus");
  k.TV_Skinit.Clear();
  EXPECT_EQ(k.Anna_ensimmäinen_skini(), u"") << "an empty tree has none, after the folder is scanned";
  EXPECT_GT(SkinModule2::Olemuslista.size(), 1u);
}

// The change of details: the new record is written and the old one goes;
// when the old one cannot be removed the new one is taken back and the
// pupil is told, so there are never two records for one pupil.
class Tietojen_muutos : public Kirjautuminen {
protected:
  // Sets or clears the file's immutable flag; false when that is not possible.
  static bool Poistamaton(const QString& polku, bool päälle) {
    const int fd = ::open(QFile::encodeName(polku).constData(), O_RDONLY);
    if (fd < 0) return false;
    int liput = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &liput) == 0;
    if (ok) {
      liput = päälle ? (liput | FS_IMMUTABLE_FL) : (liput & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &liput) == 0;
    }
    ::close(fd);
    return ok;
  }
  static QString Tiedosto(const QString& nimi) {
    return platform::resolvePath(mKirjautuminen::Käyttäjätiedoston_polku(nimi));
  }
  frmKirjautuminen& Muuta(const QString& uusi_nimi) {
    EXPECT_TRUE(mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Olli"), QStringLiteral("SUOLA")));
    EXPECT_TRUE(Module2::Tallenna_käyttäjä(QStringLiteral("Olli")));
    frmKirjautuminen& k = Lataa();
    Kirjoita(k.txtNimi, QStringLiteral("olli"));
    Kirjoita(k.txtSalasana, QStringLiteral("suola"));
    EXPECT_TRUE(k.btnMuuta.Enabled());
    Napsauta(k.btnMuuta);
    EXPECT_EQ(k.Kirjautumistila, 2);
    EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(825));
    k.txtNimi.setText(QString());
    Kirjoita(k.txtNimi, uusi_nimi);
    k.txtSalasana.setText(QString());
    Kirjoita(k.txtSalasana, QStringLiteral("pippu"));
    Napsauta(k.btnOK);
    EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(821));
    Kirjoita(k.txtSalasana, QStringLiteral("pippu"));
    return k;
  }
};

TEST_F(Tietojen_muutos, UusiTietueKirjoitetaanJaVanhaPoistetaan) {
  frmKirjautuminen& k = Muuta(QStringLiteral("pekka"));
  Napsauta(k.btnOK);
  EXPECT_EQ(k.lblOtsikko.Caption(), basRES::Hae_teksti(822));
  EXPECT_EQ(k.Kirjautumistila, 1);
  EXPECT_TRUE(QFileInfo::exists(Tiedosto(QStringLiteral("Pekka"))));
  EXPECT_FALSE(QFileInfo::exists(Tiedosto(QStringLiteral("Olli"))));
}

TEST_F(Tietojen_muutos, VanhanPoistonEpäonnistuessaUusiPeruutetaan) {
  frmKirjautuminen& k = Muuta(QStringLiteral("pekka"));
  const QString vanha = Tiedosto(QStringLiteral("Olli"));
  // The old record is made undeletable where the file system allows it.
  if (!Poistamaton(vanha, true)) GTEST_SKIP() << "no undeletable files here";
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Käyttäjätietojen muuttaminen ei onnistunut!"));
  Napsauta(k.btnOK);
  Poistamaton(vanha, false);
  EXPECT_TRUE(QFileInfo::exists(vanha));
  EXPECT_FALSE(QFileInfo::exists(Tiedosto(QStringLiteral("Pekka"))));
  EXPECT_NE(k.lblOtsikko.Caption(), basRES::Hae_teksti(822));
}

// A change to the name of another stored user is refused with the Finnish
// message, and neither record changes.
TEST_F(Tietojen_muutos, ToisenKäyttäjänNimeäEiAnneta) {
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Pekka"), QStringLiteral("KALA")));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(QStringLiteral("Pekka")));
  const auto sisältö = [](const QString& nimi) {
    QFile f(Tiedosto(nimi));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray pekka = sisältö(QStringLiteral("Pekka"));
  frmKirjautuminen& k = Muuta(QStringLiteral("pekka"));
  const QByteArray olli = sisältö(QStringLiteral("Olli"));
  ASSERT_FALSE(olli.isEmpty());
  testsupport::boxes().expect(platform::msgbox::Ok,
                              QStringLiteral("Antamasi tunnus on jo olemassa, muutosta ei voida tehdä."));
  Napsauta(k.btnOK);
  ASSERT_FALSE(testsupport::boxes().shown().empty());
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, QStringLiteral("TUNNUS OLEMASSA"));
  EXPECT_EQ(sisältö(QStringLiteral("Pekka")), pekka);
  EXPECT_EQ(sisältö(QStringLiteral("Olli")), olli);
  EXPECT_EQ(k.Kirjautumistila, 2);
  EXPECT_NE(k.lblOtsikko.Caption(), basRES::Hae_teksti(822));
}

}  // namespace
