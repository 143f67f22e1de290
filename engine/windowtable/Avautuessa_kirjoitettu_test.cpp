// Pelvio3 from its own wiring: letters the pupil types as an exercise
// window opens are the exercise's. They stand in its first box once it
// takes typing (the dictation's boxes open on its focus timer), also when
// the last reached the no-sound notice in its first moment: it comes up by
// itself as the dictation's boxes open.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Avautuessa_kirjoitettu.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/compare/matching/window/Äänetön_kone.h"
#include "platform/sound/sounddevices.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using namespace avautuessa_kirjoitettu;

Ensimmäinen_laatikko Sanelun_kenttä() {
  return {nullptr,
          [](platform::Form& f) {
            auto& s = dynamic_cast<frmSanelu&>(f);
            if (s.TimerFocus.Enabled()) s.TimerFocus.fire();
          },
          [](platform::Form& f) { return dynamic_cast<frmSanelu&>(f).Teksti(0).document().Text(); }};
}

struct Avautuva {
  const char* nimi;
  int numero;      // in the menu
  bool ilmoitus;   // on a machine with no sound: the last letter goes into the notice
  std::function<Ensimmäinen_laatikko()> laatikko;
  // What the box holds of the letters typed.
  const char* odotettu = "bor";
  // Natively on Wayland the desktop may leave the keyboard with the exercise
  // under the notice: the letter is addressed to it.
  bool alla = false;
  // The letters typed; with the notice the last goes into it.
  const char* kirjaimet = "bor";
  friend void PrintTo(const Avautuva& a, std::ostream* os) { *os << a.nimi; }
};

class Avautuessa_kirjoitettu : public Demokulku, public testing::WithParamInterface<Avautuva> {
protected:
  void TearDown() override {
    platform::setNewWindowInputHold(0);
    Demokulku::TearDown();
  }
};

TEST_P(Avautuessa_kirjoitettu, seisoo_ensimmäisessä_laatikossa) {
  const Avautuva& a = GetParam();
  if (a.ilmoitus) platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString polku = mValikkoMain::Valikkopolku(a.numero);
  while (polku.endsWith(u'.')) polku.chop(1);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(polku));
  const Ensimmäinen_laatikko laatikko = a.laatikko();
  std::optional<Kirjoitettu_ilmoitukseen> ilmoitukseen;
  const QString kirjaimet = QString::fromUtf8(a.kirjaimet);
  if (a.ilmoitus) ilmoitukseen.emplace(kirjaimet.right(1), a.alla);
  QString kentässä, ennen_avausta;
  bool auki = false;
  Kun_ikkuna_on_auki([&](platform::Form& f) {
    auki = true;
    if (laatikko.alku) laatikko.alku(f);
    työpöytä::activate(f.widget());
    työpöytä::type(a.ilmoitus ? kirjaimet.chopped(1) : kirjaimet);
    // The moment is over (the notice's is still to come); what waited goes
    // where it can.
    if (!a.ilmoitus) platform::setNewWindowInputHold(0);
    const Laatikossa l = Odottaneiden_jälkeen(f, laatikko);
    ennen_avausta = l.ennen_avausta;
    kentässä = l.avattuna;
    // Its controls draw into its own window, also after the notice over it.
    for (platform::Control* c : f.Controls())
      EXPECT_FALSE(c->widget() && c->widget()->internalWinId()) << c->widget()->metaObject()->className();
    dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
  });
  // Every window that comes up holds its input until the test ends the
  // moment: all that is typed meanwhile is typed in a first moment.
  platform::setNewWindowInputHold(60000);
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  ASSERT_TRUE(auki);
  if (a.ilmoitus) EXPECT_EQ(ilmoitukseen->kehotteet, QStringList{::Äänetön_kone::Ilmoitus});
  EXPECT_EQ(kentässä.trimmed(), QString::fromUtf8(a.odotettu));
  if (laatikko.avaa) EXPECT_TRUE(ennen_avausta.trimmed().isEmpty()) << ennen_avausta.toStdString();
}

// Every window of the demo that takes typing: the gap-fill's typed kinds,
// the choice among lettered options, both dictations, the crossword.
const Avautuva Avautuvat[] = {
    {"aukko", 1, false, Ensimmäinen_aukko},
    {"cloze", 2, false, Ensimmäinen_aukko},
    {"muunnos", 4, false, Ensimmäinen_aukko},
    {"pronominit", 10, false, Ensimmäinen_aukko},
    {"adjektiivit", 11, false, Ensimmäinen_aukko},
    {"substantiivit", 12, false, Ensimmäinen_aukko},
    {"saanto", 14, false, Ensimmäinen_aukko},
    {"valinta", 13, false, Valittu_vaihtoehto, "b"},
    // The first option's own letter: the pick the window opened with, shown.
    {"valinta_ensimmainen", 13, false, Valittu_vaihtoehto, "a", false, "a"},
    {"lausesanelu", 7, false, Sanelun_kenttä},
    {"lausesanelu_ilmoituksen_alussa", 7, true, Sanelun_kenttä},
    {"sanasanelu", 15, false, Sanelun_kenttä},
    {"sanasanelu_ilmoituksen_alussa", 15, true, Sanelun_kenttä},
    {"sanasanelu_ilmoituksen_alla", 15, true, Sanelun_kenttä, "bor", true},
    {"ristikko", 9, false, Ristikon_sana},
};
INSTANTIATE_TEST_SUITE_P(Pelvio3, Avautuessa_kirjoitettu, testing::ValuesIn(Avautuvat),
                         [](const testing::TestParamInfo<Avautuva>& i) { return std::string(i.param.nimi); });

}  // namespace
