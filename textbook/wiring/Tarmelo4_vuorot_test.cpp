// Pupils in turn at Tarmelo4's login in one run, from the program's own
// wiring: a login that fails, a new pupil made and cancelled, then a stored
// pupil. The reader opens for the one who logs in with her own data.
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"
#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijatesti.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/basRES.h"
#include "textbook/startup/Painoksen_pari.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "platform/files/filereads.h"
#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/testsupport/keyburst.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/frmApu.h"
#include "textbook/startup/basMessage.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Tarmelo4_vuorot : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
    Tarmelo4_kytkentä::Kytke();
  }
  void TearDown() override {
    lukijatesti::Sulje_lukija();
    Tarmelo4_kytkentä::Kytke();
    mMain::Vapauta_ilmentymän_lukko();
    Demotesti::TearDown();
  }

  // The start form's steps up to the login.
  static tarmelo::frmKirjautuminen& Kirjautumiseen() {
    Tarmelo4_kulku::Käynnistä(QString());
    fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
    if (!alku) throw std::runtime_error("no start form");
    for (int i = 0; i < 20 && !alku->TimerQUIT.Enabled(); ++i) alku->Timer1_Timer();
    alku->TimerQUIT_Timer();
    tarmelo::frmKirjautuminen* k = platform::forms::Loaded<tarmelo::frmKirjautuminen>();
    if (!k) throw std::runtime_error("no login form");
    return *k;
  }

  // Aino Korhonen/kissa with a note of hers, from an earlier run; her data
  // file.
  static QString Aino_tallessa() {
    const QString aino = QStringLiteral("Aino Korhonen");
    Module1::Lue_asetukset(false);
    EXPECT_TRUE(mKirjautuminen::Alusta_käyttäjä(aino, QStringLiteral("KISSA")));
    EXPECT_EQ(Painoksen_pari::Luo_käyttäjä(aino), mKirjautuminen::Luonnin_tulos::Luotu);
    Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
    const QString tiedosto = Module2::Käyttäjätiedosto;
    LukijaTiedotTietue hänen = Module2::Nollattu_lukijatieto();
    hänen.Merkinnät.Mitoita(0, 1);
    hänen.Merkinnät[1].Muistilaput.Mitoita(0, 1);
    hänen.Merkinnät[1].Muistilaput[1].Teksti = QStringLiteral("Ainon lappu");
    Module2::LukijaTiedot = hänen;
    EXPECT_TRUE(Module2::Tallenna_käyttäjätiedot());
    Module2::Nollaa();
    mKirjautuminen::Käyttäjä = {};
    return tiedosto;
  }
};

TEST_F(Tarmelo4_vuorot, epäonnistuneen_ja_perutun_jälkeen_lukija_on_oppilaan_oma) {
  // Aino with a note of hers, from an earlier run.
  const QString hänen_tiedostonsa = Aino_tallessa();
  tarmelo::frmKirjautuminen* k = &Kirjautumiseen();
  const auto enter = [](platform::TextBox& kenttä) {
    int koodi = 13;
    kenttä.KeyUp(koodi, 0);
  };

  // A wrong password.
  Kirjoita(k->txtNimi, QStringLiteral("aino korhonen"));
  Kirjoita(k->txtSalasana, QStringLiteral("koira"));
  enter(k->txtSalasana);
  EXPECT_EQ(k->lblOtsikko.Caption(), basRES::Hae_teksti(824));
  // Bertta is made, then the form is cleared with Esc.
  k->txtNimi.setText(QString());
  Kirjoita(k->txtNimi, QStringLiteral("bertta"));
  Kirjoita(k->txtSalasana, QStringLiteral("omena"));
  Napsauta(k->btnUusi);
  Kirjoita(k->txtSalasana, QStringLiteral("omena"));
  Napsauta(k->btnOK);
  ASSERT_EQ(k->lblOtsikko.Caption(), basRES::Hae_teksti(826));
  int esc = 27;
  k->Form_KeyPress(esc);
  EXPECT_TRUE(k->txtNimi.Text().isEmpty());
  // Aino logs in.
  Kirjoita(k->txtNimi, QStringLiteral("aino korhonen"));
  Kirjoita(k->txtSalasana, QStringLiteral("kissa"));
  ASSERT_FALSE(k->SalasanaVäärin);
  Napsauta(k->btnOK);

  ASSERT_NE(platform::forms::Loaded<tarmelo::FrmMain>(), nullptr);
  EXPECT_TRUE(Module1::TallennusSallittu);
  EXPECT_EQ(Module2::Käyttäjätiedosto, hänen_tiedostonsa);
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  ASSERT_TRUE(merkinnät.Onko(1) && merkinnät[1].Muistilaput.Onko(1)) << "her notes";
  EXPECT_EQ(merkinnät[1].Muistilaput[1].Teksti, QStringLiteral("Ainon lappu"));
  EXPECT_FALSE(merkinnät[1].Muistilaput.Onko(2));
  // Bertta's record, with no reader data of hers yet.
  EXPECT_TRUE(mKirjautuminen::Käyttäjä_olemassa(QStringLiteral("Bertta")));
  EXPECT_EQ(QDir(asennus.file(QStringLiteral("Users"))).entryList({QStringLiteral("*.usr")}, QDir::Files).size(), 2);
  // Bertta's reader-data file is only a name given out: nothing in it.
  for (const QFileInfo& f : QDir(asennus.file(QStringLiteral("Users/Ruotsi"))).entryInfoList(QDir::Files))
    if (!hänen_tiedostonsa.endsWith(f.fileName())) EXPECT_EQ(f.size(), 0) << f.fileName().toStdString();
}

using namespace Qt::StringLiterals;

// What a pupil meets at the login and in the reader, and leaves behind,
// one line a step: the login's buttons and title, what the skin panel
// shows her, the reader's skin and saving, and her two files (the random
// name of her data file, her password's form and the saving time left out).
using Lukijan_jälki = QStringList;

QString Napin_tila(const QString& nimi, const platform::Control& c) {
  return nimi + (c.Visible() ? u""_s : u"(piilossa)"_s) + (c.Enabled() ? u'+' : u'-');
}

QString Kirjautumisikkuna(const tarmelo::frmKirjautuminen& k) {
  return QStringList{Napin_tila(QStringLiteral("OK"), k.btnOK),       Napin_tila(QStringLiteral("Lopeta"), k.btnLopeta),
                     Napin_tila(QStringLiteral("Peruuta"), k.btnPeruuta), Napin_tila(QStringLiteral("Uusi"), k.btnUusi),
                     Napin_tila(QStringLiteral("Muuta"), k.btnMuuta),   Napin_tila(QStringLiteral("Olemus"), k.btnSkini),
                     k.lblOtsikko.Caption(),                             QString::number(k.Kirjautumistila)}
      .join(u' ');
}

class Tarmelo4_toinen_oppilas : public Tarmelo4_vuorot {
protected:
  void SetUp() override {
    Tarmelo4_vuorot::SetUp();
    // Each start's windows take the whole skin, as in a program of its own.
    ::Lukijan_tila::Nollaa();
    frmApu::Nollaa();
    SkinModule1::OlemusLadattu = false;
    basOrviMB_IB::Viestiikkuna = [this](const QString& otsikko, const QString& teksti, std::int32_t, std::int32_t) {
      viestit << otsikko + QStringLiteral(": ") + teksti;
      return std::int16_t(1);
    };
    platform::setNewWindowInputHold(0);
  }

  // The reader's end, as its quit ends the program.
  static void Lopeta_lukija(tarmelo::FrmMain& f) {
    try {
      platform::forms::Unload(f);
    } catch (const platform::ProgramEnded&) {
    }
  }

  // A note on the first section, written in and left.
  static void Muistilappu(tarmelo::FrmMain& f, const QString& teksti) {
    f.TimerStart.fire();
    f.Show();
    f.ImageNappi.Click(0);
    Napsauta(f.Pic_Nappi1);
    f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
    f.Pic_Muistilappu.MouseDown(1, 1, 0, 10, 10);
    f.TX_DragDrop(0, f.Pic_Muistilappu(1), 3000, 1500);
    ASSERT_TRUE(f.TXMuistilappu.exists(1));
    f.TXMuistilappu(1).document().setSelText(teksti);
    f.TXMuistilappu.LostFocus(1);
  }

  // Her record and her reader data as the register holds them.
  QStringList Tiedostot(const QString& nimi) {
    QStringList t;
    if (!Module2::Lue_käyttäjä(nimi)) return {QStringLiteral("usr: ei")};
    const KäyttäjäTietue& k = mKirjautuminen::Käyttäjä;
    QString parit = QStringLiteral("usr:");
    for (const Tiedostopari& p : k.Kirjatiedostot) parit += u' ' + p.Kansio + (p.Tiedosto.isEmpty() ? u"-"_s : u"+"_s);
    for (const Tiedostopari& p : k.Vihkotiedostot) parit += u' ' + p.Kansio + (p.Tiedosto.isEmpty() ? u"-"_s : u"+"_s);
    t << parit + QStringLiteral(" salasana ") +
             (mKirjautuminen::Tunnukset_täsmäävät(nimi, QStringLiteral("PAARYNA"), k) ? u"täsmää"_s : u"väärä"_s);
    const Tiedostopari& pari = k.Kirjatiedostot[2];
    const std::optional<QByteArray> tavut =
        platform::readWholeFile(platform::resolvePath(Module1::Käyttäjäpolku + pari.Kansio + pari.Tiedosto));
    if (!tavut || tavut->isEmpty()) return t << QStringLiteral("lukijan tiedot: ei");
    LukijaTiedotTietue tiedot = LukijaTiedot_tiedosto::Lue(*tavut);
    Module2::Pura_käyttäjätiedot(tiedot);
    tiedot.Tallennusaika = 0;
    QString laput;
    for (int p = tiedot.Merkinnät.Alaraja; p <= tiedot.Merkinnät.Yläraja(); ++p)
      for (int n = tiedot.Merkinnät[p].Muistilaput.Alaraja; n <= tiedot.Merkinnät[p].Muistilaput.Yläraja(); ++n)
        if (!tiedot.Merkinnät[p].Muistilaput[n].Teksti.isEmpty())
          laput += QString::number(p) + u':' + tiedot.Merkinnät[p].Muistilaput[n].Teksti + u' ';
    return t << QStringLiteral("lukijan tiedot: ") + tiedot.Olemus + u' ' + tiedot.Olemustiedosto + u' ' + laput +
                    QString::fromLatin1(QCryptographicHash::hash(LukijaTiedot_tiedosto::Tavut(tiedot),
                                                                 QCryptographicHash::Sha1)
                                            .toHex());
  }

  // Cecilia Uusi, new: her name typed, a look at the skin panel, "Uusi"
  // and her password twice, OK, OK; a note in the reader; the quit.
  Lukijan_jälki Cecilia(tarmelo::frmKirjautuminen& k) {
    Lukijan_jälki j;
    platform::vb::Randomize(2026);
    Kirjoita(k.txtNimi, QStringLiteral("cecilia uusi"));
    j << QStringLiteral("nimi: ") + Kirjautumisikkuna(k);
    Napsauta(k.btnSkini);
    const platform::Node* valittu = k.TV_Skinit.SelectedItem();
    j << QStringLiteral("olemukset: ") + k.lblEsikatselu.Caption() + u'|' + k.lblEsikatselu.Tag() + u'|' +
             QString::number(k.chkRandomSkini.Value()) + (k.PicPreview.Visible() ? u"|esikatselu|"_s : u"|-|"_s) +
             (valittu ? valittu->Text() : QString());
    Napsauta(k.btnOKP(1));
    Kirjoita(k.txtSalasana, QStringLiteral("paaryna"));
    Napsauta(k.btnUusi);
    Kirjoita(k.txtSalasana, QStringLiteral("paaryna"));
    Napsauta(k.btnOK);
    j << QStringLiteral("luotu: ") + Kirjautumisikkuna(k);
    Napsauta(k.btnOK);
    tarmelo::FrmMain* f = platform::forms::Loaded<tarmelo::FrmMain>();
    if (!f) {
      ADD_FAILURE() << "no reader";
      return j;
    }
    j << QStringLiteral("lukija: ") + Module2::LukijaTiedot.Olemus + u' ' + Module2::LukijaTiedot.Olemustiedosto +
             (Module1::TallennusSallittu ? u" tallentaa"_s : u" ei tallenna"_s);
    Muistilappu(*f, QStringLiteral("Cecilian lappu"));
    Lopeta_lukija(*f);
    return j << Tiedostot(QStringLiteral("Cecilia Uusi"));
  }

  // The next way from a fresh install: the program's state and the users
  // folder as the install left them.
  void Uudelleen() {
    TearDown();
    QDir(asennus.file(QStringLiteral("Users"))).removeRecursively();
    QDir().mkpath(asennus.file(QStringLiteral("Users")));
    SetUp();
  }

  QStringList viestit;
};

// The same pupil as the first at a fresh login, and as the next one after
// another pupil's turn there: Aino, whose password opened her data, picked
// a skin in the skin panel with "Satunnainen" ticked, then cancelled with
// Esc. A pupil without a name is served by a reader that ends the program,
// so the pupil after her comes to a new start: nothing of hers may be in
// the register then. Each time Cecilia meets and leaves the same.
TEST_F(Tarmelo4_toinen_oppilas, saa_saman_kuin_ensimmäinen) {
  const Lukijan_jälki ensimmäinen = Cecilia(Kirjautumiseen());
  EXPECT_EQ(viestit, QStringList{});

  Uudelleen();
  Aino_tallessa();
  {
    tarmelo::frmKirjautuminen& k = Kirjautumiseen();
    Kirjoita(k.txtNimi, QStringLiteral("aino korhonen"));
    Kirjoita(k.txtSalasana, QStringLiteral("kissa"));
    ASSERT_FALSE(k.SalasanaVäärin);
    Napsauta(k.btnSkini);
    for (int i = 1; i <= k.TV_Skinit.Count(); ++i) {
      platform::Node& n = k.TV_Skinit.node(i);
      if (n.Children() > 0) continue;
      k.TV_Skinit.setSelectedItem(&n);
      k.TV_Skinit_NodeClick(n);
      break;
    }
    ASSERT_FALSE(k.lblEsikatselu.Tag().isEmpty()) << "a skin previewed";
    k.chkRandomSkini.setValue(1);
    Napsauta(k.btnOKP(0));
    int esc = 27;
    k.Form_KeyPress(esc);
    ASSERT_TRUE(k.txtNimi.Text().isEmpty());
    EXPECT_EQ(Cecilia(k), ensimmäinen) << "after a named pupil's turn";
  }
  EXPECT_EQ(viestit, QStringList{});

  Uudelleen();
  {
    tarmelo::frmKirjautuminen& k = Kirjautumiseen();
    Napsauta(k.btnOK);
    tarmelo::FrmMain* f = platform::forms::Loaded<tarmelo::FrmMain>();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(Module1::TallennusSallittu);
    Muistilappu(*f, QStringLiteral("Nimettömän lappu"));
    Lopeta_lukija(*f);
  }
  TearDown();
  SetUp();
  EXPECT_EQ(Cecilia(Kirjautumiseen()), ensimmäinen) << "after a pupil without a name";
  EXPECT_EQ(viestit, QStringList{});
}

// Return went down on the empty login and stayed down while the pupil
// typed her name: her letters wait behind it, and its release does not
// start a reader without a user, which would save nothing of hers. Her
// name comes into the box, and she logs in as herself.
TEST_F(Tarmelo4_toinen_oppilas, pidetyn_Returnin_aikana_kirjoitettu_nimi_ei_jää_nimettömäksi) {
  Aino_tallessa();
  tarmelo::frmKirjautuminen& k = Kirjautumiseen();
  k.txtNimi.SetFocus();
  platform::DoEvents();
  ASSERT_EQ(QApplication::focusWidget(), k.txtNimi.widget());
  testsupport::typeWhileReturnIsDown(QStringLiteral("aino korhonen"));
  EXPECT_EQ(platform::forms::Loaded<tarmelo::FrmMain>(), nullptr) << "no reader without a user";
  ASSERT_EQ(platform::forms::Loaded<tarmelo::frmKirjautuminen>(), &k);
  EXPECT_EQ(k.txtNimi.Text(), QStringLiteral("Aino Korhonen"));
  EXPECT_TRUE(Module1::TallennusSallittu);

  testsupport::queueKeys(QStringLiteral("\rkissa\r"));
  testsupport::deliverQueuedKeys();
  ASSERT_NE(platform::forms::Loaded<tarmelo::FrmMain>(), nullptr);
  EXPECT_TRUE(Module1::TallennusSallittu);
  ASSERT_TRUE(Module2::LukijaTiedot.Merkinnät.Onko(1) && Module2::LukijaTiedot.Merkinnät[1].Muistilaput.Onko(1));
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät[1].Muistilaput[1].Teksti, QStringLiteral("Ainon lappu"));
  EXPECT_EQ(viestit, QStringList{});
}

}  // namespace
