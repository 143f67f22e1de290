// A close from the desktop (the title bar's X, Alt+F4) takes the way out
// that the window itself offers: the login asks before the program ends,
// the main menu ends the program and saves the pupil's data, an aid window
// goes back to the window it was opened from as its own close button does.
#include "engine/dictionary/windows/frmSanakirja.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/settings/frmAsetukset.h"
#include "engine/shell/startup/frmKäynnistys.h"
#include "engine/shell/windows/fOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/windowtable/Demokulkutesti.h"

#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testhelpers.h"

#include <QFile>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Työpöydän_sulkutesti = Demokulku;
using demosyöte::Ladattu;

// The splash has no way out of its own: a close while it loads takes it
// away early, and the start goes on to the login.
TEST_F(Työpöydän_sulkutesti, aloituskuva_jatkaa_latausta) {
  // The look's tries may outlast the test (the login comes first): it keeps
  // its flag with it, never on a stack that is gone.
  auto suljettiin = std::make_shared<bool>(false);
  testsupport::whenModalOpen(
      [suljettiin]() -> platform::Form* {
        frmKäynnistys* aloitus = platform::forms::Loaded<frmKäynnistys>();
        if (aloitus && aloitus->Visible() && !*suljettiin) {
          *suljettiin = true;
          aloitus->widget()->close();
        }
        return nullptr;
      },
      {}, 200, 0);
  mMain::Main();
  platform::forms::collectUnloaded();
  EXPECT_TRUE(*suljettiin);
  EXPECT_EQ(platform::forms::Loaded<frmKäynnistys>(), nullptr);
  frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(kirjautuminen, nullptr);
  EXPECT_TRUE(kirjautuminen->Visible());
  Kirjaudu();
  EXPECT_NE(platform::forms::Loaded<frmPäävalikko>(), nullptr);
}

TEST_F(Työpöydän_sulkutesti, kirjautuminen_kysyy_ennen_lopetusta) {
  mMain::Main();
  frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(kirjautuminen, nullptr);
  // "Ei" keeps the window as it was.
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko varmasti lopettaa?"_s);
  kirjautuminen->widget()->close();
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), kirjautuminen);
  EXPECT_TRUE(kirjautuminen->Visible());
  // "Kyllä" ends the program.
  testsupport::boxes().expect(platform::msgbox::Yes, u"Haluatko varmasti lopettaa?"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { kirjautuminen->widget()->close(); }), 0);
}

TEST_F(Työpöydän_sulkutesti, päävalikko_lopettaa_ohjelman_ja_tallentaa_oppilaan) {
  mMain::Main();
  Kirjaudu_uutena(u"aino"_s, u"kissa"_s);
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  // The results on disk are the exit's own, written again.
  const QString tulokset = platform::resolvePath(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_TRUE(QFile::exists(tulokset));
  ASSERT_TRUE(QFile::remove(tulokset));
  EXPECT_EQ(testsupport::exitCodeOf([&] { valikko->widget()->close(); }), 0);
  const auto tavut = platform::readWholeFile(tulokset);
  ASSERT_TRUE(tavut);
  EXPECT_FALSE(tavut->isEmpty());
}

// The aid windows of the main menu: the toolbar's button that opens one,
// and whether the window's own close keeps it loaded (hidden) or unloads it.
struct Apuikkuna {
  const char* nimi;
  QString palkki;
  std::int32_t painike;
  std::function<platform::Form*()> ikkuna;
  bool jää_ladatuksi;
};


const Apuikkuna Valikon_apuikkunat[] = {
    {"nayton_ohje", mVxPalkkiKoodi::Palkki, 2, Ladattu<frmPalaute>(), false},
    {"sanakirja", mVxPalkkiKoodi::Palkki, 4, Ladattu<frmSanakirja>(), false},
    {"raportti", mVxPalkkiKoodi::Palkki, 10, Ladattu<frmRaportti>(), false},
    {"asetukset", mVxPalkkiKoodi::Palkki, 11, Ladattu<frmAsetukset>(), false},
    {"tietoja", mVxPalkkiKoodi::Otsikkopalkki, 1, Ladattu<frmTietoja_ohjelmasta>(), true},
};

class Työpöydän_sulku_apuikkunassa : public Demokulku, public testing::WithParamInterface<Apuikkuna> {};

TEST_P(Työpöydän_sulku_apuikkunassa, palaa_valikkoon_kuten_oma_sulku) {
  const Apuikkuna& a = GetParam();
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const Työpöydän_sulku sulku =
      Sulje_työpöydältä(a.ikkuna, [&] { mVxPalkkiKoodi::Suorita_painike(a.palkki, a.painike, *valikko); });
  ASSERT_TRUE(sulku.auki);
  EXPECT_TRUE(sulku.sulkeutui);
  platform::Form* ikkuna = a.ikkuna();
  EXPECT_EQ(ikkuna != nullptr, a.jää_ladatuksi);
  if (ikkuna) {
    EXPECT_FALSE(ikkuna->Visible());
  }
  // The menu is the active window again, its program still running.
  EXPECT_EQ(platform::forms::Loaded<frmPäävalikko>(), valikko);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

INSTANTIATE_TEST_SUITE_P(Pelvio3, Työpöydän_sulku_apuikkunassa, testing::ValuesIn(Valikon_apuikkunat),
                         [](const testing::TestParamInfo<Apuikkuna>& i) { return std::string(i.param.nimi); });

// In the rule exercise the rule presentation hides as its own close button
// hides it, the help page goes as its exit button takes it away, and the
// exercise goes back to the menu, which takes the presentation away.
TEST_F(Työpöydän_sulkutesti, säännön_esitys_apusivu_ja_harjoitus) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString polku = mValikkoMain::Valikkopolku(14);
  while (polku.endsWith(u'.')) polku.chop(1);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
  testsupport::ModalAnswerer palaute(Ladattu<frmPalaute>(), [](platform::Form& f) { platform::forms::Unload(f); });

  bool esitys_piilossa = false;
  testsupport::whenModalOpen(Ladattu<frmSääntö>(), [&](platform::Form& esitys) {
    esitys.widget()->close();
    esitys_piilossa = !esitys.Visible() && platform::forms::Loaded<frmSääntö>() == &esitys;
    if (esitys.Visible()) platform::forms::Unload(esitys);
  });
  bool apusivu_näkyi = false, harjoitus_jatkui = false;
  QString harjoitus;
  testsupport::whenModalOpen(
      [] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); },
      [&](platform::Form& ikkuna) {
        harjoitus = ikkuna.Name();
        testsupport::whenModalOpen(Ladattu<frmApu>(), [&](platform::Form& apu) {
          apusivu_näkyi = true;
          apu.widget()->close();
          if (apu.Visible()) platform::forms::Unload(apu);
        });
        mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, 5, dynamic_cast<Palkki_ikkuna&>(ikkuna));
        harjoitus_jatkui = ikkuna.isModalRunning() && mVxPalkkiKutsut::Harjoitus_käynnissä;
        ikkuna.widget()->close();
        if (ikkuna.Visible()) platform::forms::Unload(ikkuna);
      });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();

  EXPECT_EQ(harjoitus, u"FrmAukko"_s);
  EXPECT_TRUE(esitys_piilossa);
  EXPECT_TRUE(apusivu_näkyi);
  EXPECT_EQ(platform::forms::Loaded<frmApu>(), nullptr);
  EXPECT_TRUE(harjoitus_jatkui);
  EXPECT_EQ(platform::forms::Loaded<frmSääntö>(), nullptr);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

// The wait dialog has no way out of its own: it stays until its work is done.
TEST_F(Työpöydän_sulkutesti, odotusikkuna_jää_paikalleen) {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  ASSERT_TRUE(odotus.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, -1, -1, u"-1"_s));
  fOdotusProgress* ikkuna = platform::forms::Loaded<fOdotusProgress>();
  ASSERT_NE(ikkuna, nullptr);
  ikkuna->widget()->close();
  EXPECT_EQ(platform::forms::Loaded<fOdotusProgress>(), ikkuna);
  EXPECT_TRUE(ikkuna->Visible());
  EXPECT_TRUE(odotus.Sulje(1));
}

}  // namespace
