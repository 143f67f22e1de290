// A close from the desktop (the title bar's X, Alt+F4) takes the way out
// that Lindro's window itself offers: the main menu ends the program in
// every view and saves the pupil's data, the speed game is left as its back
// button leaves it, an aid window goes back to the menu as its own exit
// button does.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/dictionary/windows/frmSanakirja.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/frmRaportti.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/testsupport/testhelpers.h"

#include <QFile>

namespace {

using namespace Qt::StringLiterals;

using Lindron_työpöydän_sulku = Lindron_demokulku;

// The views of the main menu: the course menu, a section board, an info
// burst on the board.
struct Valikon_näkymä {
  const char* nimi;
  int valikkotila;
};

class Lindron_päävalikon_sulku : public Lindron_demokulku, public testing::WithParamInterface<Valikon_näkymä> {};

TEST_P(Lindron_päävalikon_sulku, lopettaa_ohjelman_ja_tallentaa_oppilaan) {
  mMain::Main();
  uusioppilastesti::Kirjaudu_uutena(u"aino"_s, u"kissa"_s);
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  if (GetParam().valikkotila >= 2) Vapauta(valikko->Nappi(5));
  if (GetParam().valikkotila >= 3) {
    int b = 1, s = 0;
    float x = 10, y = 10;
    valikko->nBox[1]->MouseReleased(b, s, x, y);
  }
  ASSERT_EQ(mValikkoMain::Valikkotila, GetParam().valikkotila);
  // The results on disk are the exit's own, written again.
  const QString tulokset = platform::resolvePath(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_TRUE(QFile::exists(tulokset)) << tulokset.toStdString();
  ASSERT_TRUE(QFile::remove(tulokset));
  EXPECT_EQ(testsupport::exitCodeOf([&] { valikko->widget()->close(); }), 0);
  const auto tavut = platform::readWholeFile(tulokset);
  ASSERT_TRUE(tavut);
  EXPECT_FALSE(tavut->isEmpty());
}

const Valikon_näkymä Valikon_näkymät[] = {{"kurssivalikko", 1}, {"jakson_taulu", 2}, {"tietoisku", 3}};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_päävalikon_sulku, testing::ValuesIn(Valikon_näkymät),
                         [](const testing::TestParamInfo<Valikon_näkymä>& i) { return std::string(i.param.nimi); });

// The aid windows of the main menu: the toolbar's button that opens one.
struct Lindron_apuikkuna {
  const char* nimi;
  std::int32_t painike;
  std::function<platform::Form*()> ikkuna;
};

template <class F>
std::function<platform::Form*()> Ladattu() {
  return [] { return platform::forms::Loaded<F>(); };
}

const Lindron_apuikkuna Lindron_apuikkunat[] = {
    {"nayton_ohje", 2, Ladattu<frmPalaute>()},
    {"sanakirja", 4, Ladattu<frmSanakirja>()},
    {"diplomi", 10, Ladattu<Lindro::frmRaportti>()},
    {"ohjelman_sisalto", 11, Ladattu<frmOhjelmaInfo>()},
};

class Lindron_apuikkunan_sulku : public Lindron_demokulku, public testing::WithParamInterface<Lindron_apuikkuna> {};

TEST_P(Lindron_apuikkunan_sulku, palaa_valikkoon_kuten_oma_poistuminen) {
  const Lindron_apuikkuna& a = GetParam();
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const Työpöydän_sulku sulku =
      Sulje_työpöydältä(a.ikkuna, [&] { mVxPalkkiKoodi::Suorita_painike(mVxPalkkiKoodi::Palkki, a.painike, *valikko); });
  ASSERT_TRUE(sulku.auki);
  EXPECT_TRUE(sulku.sulkeutui);
  EXPECT_EQ(a.ikkuna(), nullptr);
  EXPECT_EQ(platform::forms::Loaded<Lindro::frmPäävalikko>(), valikko);
  EXPECT_EQ(mVxPalkkiKutsut::Aktiivinen_harjoitusformi(), valikko);
}

INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_apuikkunan_sulku, testing::ValuesIn(Lindron_apuikkunat),
                         [](const testing::TestParamInfo<Lindron_apuikkuna>& i) { return std::string(i.param.nimi); });

// The speed game left from the desktop uses up its play, as its back
// button does, and the board is back.
TEST_F(Lindron_työpöydän_sulku, nopeuspeli_käyttää_pelikerran) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  const std::int16_t jakso = Tee_jakso(*valikko, 1, 3);
  ASSERT_GE(jakso, 1);

  bool peli_näkyi = false;
  testsupport::whenModalOpen(Ladattu<lindro::frmNopeuspeli>(), [&](platform::Form& peli) {
    peli_näkyi = true;
    // A turn scored: the lit tiles pressed back in order.
    auto& f = dynamic_cast<lindro::frmNopeuspeli&>(peli);
    Pelaa_kierros(f);
    EXPECT_GT(f.Peli.Pistesumma, 0);
    peli.widget()->close();
    if (peli.Visible()) platform::forms::Unload(peli);
  });
  int b = 1, s = 0;
  float x = 10, y = 10;
  valikko->nBox[2]->MouseReleased(b, s, x, y);
  platform::forms::collectUnloaded();

  EXPECT_TRUE(peli_näkyi);
  EXPECT_EQ(platform::forms::Loaded<lindro::frmNopeuspeli>(), nullptr);
  EXPECT_EQ(mYleisetTolp::Pelikerrat[std::size_t(jakso)], 2);
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
}

}  // namespace
