// A key held down in Pelvio3's exercise windows, from the program's own
// wiring: Return held on a wrong answer charges what its press charges
// (Pidetty_näppäin.h); a letter and Backspace held in a gap repeat as
// typing.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/windowtable/Pidetty_näppäin.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using pidetty_näppäin::Pidetty_enter;

class Pidetty_enter_harjoituksessa : public Demokulku, public testing::WithParamInterface<Pidetty_enter> {};

TEST_P(Pidetty_enter_harjoituksessa, maksaa_yhden_virheen) {
  Harjoituksessa(std::int16_t(GetParam().harjoitus), [](platform::Form& f) { pidetty_näppäin::Pidä_enter(f, GetParam()); });
}

void Sanelun_väärä_vastaus(platform::Form& lomake) {
  auto& f = dynamic_cast<frmSanelu&>(lomake);
  if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
  platform::DoEvents();
  työpöytä::click(f.Teksti(f.Peli.Nykyinen_kohta).widget(), {4, 4});
  työpöytä::type(u"qq"_s);
}

const Pidetty_enter Pidetyt_enterit[] = {
    {"aukko", 0, 1, pidetty_näppäin::Vääriä_kirjaimia},
    {"valinta_tekstissa", 0, 3, pidetty_näppäin::Ryhmän_toinen_sana},
    {"valinta_kirjaimin", 0, 13, pidetty_näppäin::Väärän_vaihtoehdon_kirjain},
    {"yhdistely", 0, 5, pidetty_näppäin::Toisen_lauseen_sana},
    {"lausesanelu", 0, 7, Sanelun_väärä_vastaus},
    {"sanasanelu", 0, 15, Sanelun_väärä_vastaus},
    {"ristikko", 0, 9, pidetty_näppäin::Vääriä_kirjaimia, false},
};
INSTANTIATE_TEST_SUITE_P(Pelvio3, Pidetty_enter_harjoituksessa, testing::ValuesIn(Pidetyt_enterit), pidetty_näppäin::Nimi);

// Typing repeats as ever: a letter held in a gap types it once a repeat,
// Backspace held takes a letter a repeat.
using Pidetty_kirjoitus = Demokulku;

TEST_F(Pidetty_kirjoitus, kirjain_ja_askelpalautin_toistuvat_aukossa) {
  QString kirjaimen_jälkeen, askelpalauttimen_jälkeen;
  Harjoituksessa(1, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    const Aukkomalli& m = f.Malli();
    const AukkokenttäTietue& k = m.Kentät[std::size_t(m.Aktiivinen_aukko)];
    const auto aukossa = [&] {
      QString t = f.TXa.document().Text().mid(k.Alku + 1, k.Loppu - k.Alku - 2);
      while (t.endsWith(QChar(0xA0))) t.chop(1);
      return t;
    };
    työpöytä::type(u"q"_s);
    työpöytä::hold(u'x', 5);
    kirjaimen_jälkeen = aukossa();
    työpöytä::hold(u'\b', 3);
    askelpalauttimen_jälkeen = aukossa();
  });
  EXPECT_EQ(kirjaimen_jälkeen, u"qxxxxxx"_s);
  EXPECT_EQ(askelpalauttimen_jälkeen, u"qxx"_s);
}

}  // namespace
