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
};

TEST_F(Tarmelo4_vuorot, epäonnistuneen_ja_perutun_jälkeen_lukija_on_oppilaan_oma) {
  // Aino with a note of hers, from an earlier run.
  const QString aino = QStringLiteral("Aino Korhonen");
  Module1::Lue_asetukset(false);
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(aino, QStringLiteral("KISSA")));
  ASSERT_EQ(Painoksen_pari::Luo_käyttäjä(aino), mKirjautuminen::Luonnin_tulos::Luotu);
  Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
  const QString hänen_tiedostonsa = Module2::Käyttäjätiedosto;
  LukijaTiedotTietue hänen = Module2::Nollattu_lukijatieto();
  hänen.Merkinnät.Mitoita(0, 1);
  hänen.Merkinnät[1].Muistilaput.Mitoita(0, 1);
  hänen.Merkinnät[1].Muistilaput[1].Teksti = QStringLiteral("Ainon lappu");
  Module2::LukijaTiedot = hänen;
  ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  Module2::Nollaa();
  mKirjautuminen::Käyttäjä = {};

  Tarmelo4_kulku::Käynnistä(QString());
  fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
  ASSERT_NE(alku, nullptr);
  for (int i = 0; i < 20 && !alku->TimerQUIT.Enabled(); ++i) alku->Timer1_Timer();
  alku->TimerQUIT_Timer();
  tarmelo::frmKirjautuminen* k = platform::forms::Loaded<tarmelo::frmKirjautuminen>();
  ASSERT_NE(k, nullptr);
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

}  // namespace
