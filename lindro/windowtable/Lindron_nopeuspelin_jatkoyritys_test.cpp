// The speed game's continuation attempt takes the pupil's typing at once,
// however the turn before it ended: the first open answer box has the
// keyboard, also after a click on a tile ended the turn.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "lindro/games/window/frmNopeuspeli.h"
#include "platform/testsupport/desktopinput.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

using Pelaajan_teko = std::function<void(lindro::frmNopeuspeli&, int pallukka)>;

void Napsauta(lindro::frmNopeuspeli& f, int pallukka) { työpöytä::click(f.PicNappi(pallukka).widget(), {20, 20}); }
void Näppäile(lindro::frmNopeuspeli&, int pallukka) { työpöytä::type(QString(QChar(u"htrdv"[pallukka]))); }

struct Kierroksen_loppu {
  const char* nimi;
  // Ends the running turn as the pupil does, with a press ahead of the lit
  // tiles; then what she does before she types, with the words shown.
  Pelaajan_teko lopeta, sitten;
  friend void PrintTo(const Kierroksen_loppu& k, std::ostream* os) { *os << k.nimi; }
};

class Lindron_nopeuspelin_jatkoyritys : public Lindron_demokulku,
                                        public testing::WithParamInterface<Kierroksen_loppu> {};

TEST_P(Lindron_nopeuspelin_jatkoyritys, kirjoitettu_menee_ensimmäiseen_vastaukseen) {
  QString vastauksessa;
  bool jatkoyritys = false;
  Nopeuspelissä([&](lindro::frmNopeuspeli& f) {
    f.btnAloita_Click();
    for (int i = 0; i < 3; ++i) f.tmrViive_Timer();
    const int väärä = f.Peli.Syttyneet[0] == 0 ? 1 : 0;
    GetParam().lopeta(f, väärä);
    jatkoyritys = f.tbEngSana(0).Visible() && f.lblOtsikko.Caption() == u"Jatkoyritys"_s;
    if (GetParam().sitten) GetParam().sitten(f, väärä);
    työpöytä::type(u"en buss"_s);
    vastauksessa = f.tbEngSana(0).Text();
    f.ppPalaa();
  });
  EXPECT_TRUE(jatkoyritys);
  EXPECT_EQ(vastauksessa, u"en buss"_s);
}

const Kierroksen_loppu Lopetukset[] = {
    {"napsautus", Napsauta, nullptr},
    {"napsautus_ja_toinen_pallukkaan", Napsauta, Napsauta},
    {"napsautus_ja_toinen_kuvaan",
     Napsauta, [](lindro::frmNopeuspeli& f, int) { työpöytä::click(f.picTausta.widget(), {5, 5}); }},
    {"napsautus_ja_toinen_tuloksiin",
     Napsauta, [](lindro::frmNopeuspeli& f, int) { työpöytä::click(f.picEnnätykset.widget(), {5, 5}); }},
    {"pallukan_kirjain", Näppäile, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_nopeuspelin_jatkoyritys, testing::ValuesIn(Lopetukset),
                         [](const testing::TestParamInfo<Kierroksen_loppu>& i) { return std::string(i.param.nimi); });

}  // namespace
