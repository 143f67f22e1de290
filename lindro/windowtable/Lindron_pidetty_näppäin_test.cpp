// A key held down in Lindro's exercise windows, from the program's own
// wiring, once the screen help the exercise opens with is closed: Return
// held on a wrong answer charges what its press charges
// (Pidetty_näppäin.h), and a tile's letter held in the speed game presses
// the tile once.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/windowtable/Pidetty_näppäin.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using pidetty_näppäin::Pidetty_enter;

class Lindron_pidetty_enter : public Lindron_demokulku, public testing::WithParamInterface<Pidetty_enter> {};

TEST_P(Lindron_pidetty_enter, maksaa_yhden_virheen) {
  Harjoituksessa(GetParam().jakso, GetParam().harjoitus,
                 [](platform::Form& f) { pidetty_näppäin::Pidä_enter(f, GetParam()); });
}

void Sanelun_väärä_vastaus(platform::Form& lomake) {
  auto& f = dynamic_cast<lindro::frmSanelu&>(lomake);
  if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
  platform::DoEvents();
  työpöytä::click(f.Teksti(f.Peli.Nykyinen_kohta).widget(), {4, 4});
  työpöytä::type(u"qq"_s);
}

const Pidetty_enter Pidetyt_enterit[] = {
    {"sanasanelu", 1, 1, Sanelun_väärä_vastaus},
    {"lausesanelu", 1, 10, Sanelun_väärä_vastaus},
    {"aukko", 1, 12, pidetty_näppäin::Vääriä_kirjaimia},
    {"valinta_tekstissa", 1, 4, pidetty_näppäin::Ryhmän_toinen_sana},
    // The lettered options ("shirt" 14 of the course map).
    {"valinta_kirjaimin", 1, 14, pidetty_näppäin::Väärän_vaihtoehdon_kirjain},
    {"yhdistely", 1, 5, pidetty_näppäin::Toisen_lauseen_sana},
    // Reading comprehension: the selection moved onto a wrong option.
    {"ymmartaminen", 1, 6,
     [](platform::Form& lomake) {
       auto& f = dynamic_cast<FrmYmmärtäminen&>(lomake);
       for (int i = 0; i < 5 && f.Peli.Valinnan_tila != 2; ++i) työpöytä::key(Qt::Key_Down);
       ASSERT_EQ(f.Peli.Valinnan_tila, 2);
     }},
    // The typed dialogue's first line of Olle's.
    {"dialogi_kirjoittaen", 2, 2,
     [](platform::Form& lomake) {
       auto& f = dynamic_cast<frmDialogi&>(lomake);
       for (int i = 0; i < 20 && !f.rtfVastaus.Visible(); ++i) f.taimeri.Timer();
       ASSERT_TRUE(f.rtfVastaus.Visible());
       työpöytä::type(u"Hej jag"_s);
     }},
    // The big picture's sun, "en sol".
    {"isokuva_kirjoittaen", 2, 6,
     [](platform::Form& lomake) {
       auto& f = dynamic_cast<lindro::frmIsokuva&>(lomake);
       f.lblSana_Click(2);
       työpöytä::type(u"en sul"_s);
     }},
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_pidetty_enter, testing::ValuesIn(Pidetyt_enterit), pidetty_näppäin::Nimi);

// The speed game: a lit tile's letter held down presses the tile once; the
// turn goes on, waiting for the next tile.
using Lindron_pidetty_pallukka = Lindron_demokulku;

TEST_F(Lindron_pidetty_pallukka, painaa_pallukkaa_kerran) {
  bool käynnissä = false;
  int oikeita = -1;
  Nopeuspelissä([&](lindro::frmNopeuspeli& f) {
    f.btnAloita_Click();
    for (int i = 0; i < 3; ++i) f.tmrViive_Timer();
    työpöytä::hold(QChar(u"htrdv"[f.Peli.Syttyneet[0]]), pidetty_näppäin::Toistoja);
    käynnissä = f.Peli.Peli_käynnissä;
    oikeita = f.Peli.Oikeiden_määrä;
    f.ppPalaa();
  });
  EXPECT_TRUE(käynnissä) << "the turn goes on";
  EXPECT_EQ(oikeita, 1);
}

}  // namespace
