// Letters the pupil types as an exercise opens are the exercise's: they
// stand in its first box once it takes typing, also when they reached the
// screen help or the no-sound notice that opened over it by themselves in
// their first moment, before the pupil could see them. What is typed into
// the help once it is up is the help's.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/windowtable/Avautuessa_kirjoitettu.h"
#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
#include "platform/forms/typeahead.h"
#include "platform/testsupport/keyburst.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using näppäimistön_paluu::Näytön_ohje;

using avautuessa_kirjoitettu::Ensimmäinen_aukko;
using avautuessa_kirjoitettu::Ensimmäinen_laatikko;
using avautuessa_kirjoitettu::Kirjoitettu_ilmoitukseen;
using avautuessa_kirjoitettu::Ristikon_sana;
using avautuessa_kirjoitettu::Valittu_vaihtoehto;

Ensimmäinen_laatikko Sanelun_kenttä() {
  return {nullptr,
          [](platform::Form& f) {
            auto& s = dynamic_cast<lindro::frmSanelu&>(f);
            if (s.TimerFocus.Enabled()) s.TimerFocus.fire();
          },
          [](platform::Form& f) { return dynamic_cast<lindro::frmSanelu&>(f).Teksti(0).document().Text(); }};
}

// When the letters come: into the window coming up over the exercise in its
// first moment, or into the exercise itself before its box opens.
enum class Hetki { Ruudun_ohje, Ilmoitus_ja_ruudun_ohje, Ikkuna };

struct Avautuva {
  const char* nimi;
  int jakso, nappi;
  Hetki hetki;
  std::function<Ensimmäinen_laatikko()> laatikko;
  // What the box holds of the letters typed.
  const char* odotettu = "bor";
  // Natively on Wayland the desktop may leave the keyboard with the exercise
  // under the notice and the screen help: the letters are addressed to it.
  bool alla = false;
  // The letters typed; with the notice the first goes into it.
  const char* kirjaimet = "bor";
  friend void PrintTo(const Avautuva& a, std::ostream* os) { *os << a.nimi; }
};

class Lindron_avautuessa_kirjoitettu : public Lindron_demokulku, public testing::WithParamInterface<Avautuva> {};

TEST_P(Lindron_avautuessa_kirjoitettu, seisoo_ensimmäisessä_laatikossa) {
  const Avautuva& a = GetParam();
  const bool ilmoitus = a.hetki == Hetki::Ilmoitus_ja_ruudun_ohje;
  if (ilmoitus) platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  Lindro::frmPäävalikko* valikko = Avaa_jakso(a.jakso);
  ASSERT_NE(valikko, nullptr);
  const Ensimmäinen_laatikko laatikko = a.laatikko();
  // Every window that comes up holds its input until the test ends the
  // moment: all that is typed meanwhile is typed in a first moment.
  Uuden_ikkunan_pito pito(60000);
  std::optional<Kirjoitettu_ilmoitukseen> ilmoitukseen;
  const QString kirjaimet = QString::fromUtf8(a.kirjaimet);
  if (ilmoitus) ilmoitukseen.emplace(kirjaimet.left(1), a.alla);
  const QString ohjeeseen = a.hetki == Hetki::Ruudun_ohje ? kirjaimet : ilmoitus ? kirjaimet.mid(1) : QString();
  testsupport::ModalAnswerer ohje(Näytön_ohje, [&ohjeeseen, &a](platform::Form& f) {
    if (!ohjeeseen.isEmpty()) {
      if (a.alla) {
        auto* harjoitus = dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
        työpöytä::typeInto(harjoitus ? harjoitus->widget() : nullptr, ohjeeseen);
      } else {
        työpöytä::activate(f.widget());
        työpöytä::type(ohjeeseen);
      }
      // Its moment passes while the exercise under it is still coming up.
      platform::setNewWindowInputHold(0);
      QDeadlineTimer raja(2000);
      while (platform::typeahead::pendingFor(f.widget()) && !raja.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    platform::forms::Unload(f);
  });
  QString kentässä, ennen_avausta;
  bool auki = false;
  testsupport::whenModalOpen(
      [] {
        auto* f = dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
        return f && f->isModalRunning() && !Näytön_ohje() && !mYleisetTolp::Apuikkuna_auki ? f : nullptr;
      },
      [&](platform::Form& f) {
        auki = true;
        if (laatikko.alku) laatikko.alku(f);
        if (a.hetki == Hetki::Ikkuna) {
          työpöytä::activate(f.widget());
          työpöytä::type(kirjaimet);
        }
        // The moment is over; what waited goes where it can.
        platform::setNewWindowInputHold(0);
        const avautuessa_kirjoitettu::Laatikossa l = avautuessa_kirjoitettu::Odottaneiden_jälkeen(f, laatikko);
        ennen_avausta = l.ennen_avausta;
        kentässä = l.avattuna;
        // Its controls draw into its own window, also after the notice over it.
        for (platform::Control* c : f.Controls())
          EXPECT_FALSE(c->widget() && c->widget()->internalWinId()) << c->widget()->metaObject()->className();
        dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
      });
  Vapauta(valikko->Nappi(a.nappi));
  platform::forms::collectUnloaded();
  ASSERT_TRUE(auki);
  EXPECT_EQ(ohje.answered(), 1);
  if (ilmoitus)
    EXPECT_EQ(ilmoitukseen->kehotteet, QStringList{Lindro::Harjoitusikkunat::Äänettömän_koneen_ilmoitus});
  EXPECT_EQ(kentässä.trimmed(), QString::fromUtf8(a.odotettu));
  if (laatikko.avaa) EXPECT_TRUE(ennen_avausta.trimmed().isEmpty()) << ennen_avausta.toStdString();
}

// Once the screen help is up and its moment over, what the pupil types into
// it is the help's: nothing of it reaches the gap under it.
TEST_F(Lindron_demokulku, näytön_ohjeeseen_kirjoitettu_jää_ohjeelle) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  Uuden_ikkunan_pito pito(60000);
  testsupport::ModalAnswerer ohje(Näytön_ohje, [](platform::Form& f) {
    platform::setNewWindowInputHold(0);
    työpöytä::activate(f.widget());
    työpöytä::type(u"xyz"_s);
    platform::forms::Unload(f);
  });
  QString aukossa = u"?"_s;
  testsupport::whenModalOpen(
      [] {
        auto* f = dynamic_cast<FrmAukko*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
        return f && f->isModalRunning() && !Näytön_ohje() ? f : nullptr;
      },
      [&aukossa](platform::Form& f) {
        QDeadlineTimer raja(2000);
        while (platform::typeahead::pending() && !raja.hasExpired())
          QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        testsupport::deliverQueuedKeys();
        aukossa = Ensimmäinen_aukko().teksti(f);
        dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
      });
  Vapauta(valikko->Nappi(2));
  platform::forms::collectUnloaded();
  EXPECT_EQ(ohje.answered(), 1);
  EXPECT_TRUE(aukossa.trimmed().isEmpty()) << aukossa.toStdString();
}

const Avautuva Avautuvat[] = {
    {"sanasanelu_ohjeen_alussa", 1, 1, Hetki::Ruudun_ohje, Sanelun_kenttä},
    {"sanasanelu_ilmoituksen_ja_ohjeen_alussa", 1, 1, Hetki::Ilmoitus_ja_ruudun_ohje, Sanelun_kenttä},
    {"sanasanelu_ennen_kenttien_avausta", 1, 1, Hetki::Ikkuna, Sanelun_kenttä},
    {"lausesanelu_ohjeen_alussa", 1, 10, Hetki::Ruudun_ohje, Sanelun_kenttä},
    {"lausesanelu_ilmoituksen_ja_ohjeen_alussa", 1, 10, Hetki::Ilmoitus_ja_ruudun_ohje, Sanelun_kenttä},
    {"lausesanelu_ennen_kenttien_avausta", 1, 10, Hetki::Ikkuna, Sanelun_kenttä},
    {"aukko_ohjeen_alussa", 1, 2, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"aukko_ikkunan_alussa", 1, 2, Hetki::Ikkuna, Ensimmäinen_aukko},
    {"cloze_ohjeen_alussa", 1, 3, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"muunnos_ohjeen_alussa", 1, 7, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"kirjoita_sana_ohjeen_alussa", 1, 12, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"taydenna_teksti_ohjeen_alussa", 1, 13, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"saanto_ohjeen_alussa", 1, 17, Hetki::Ruudun_ohje, Ensimmäinen_aukko},
    {"ristikko_ohjeen_alussa", 1, 9, Hetki::Ruudun_ohje, Ristikon_sana},
    {"ristikko_ikkunan_alussa", 1, 9, Hetki::Ikkuna, Ristikon_sana},
    {"valinta_ohjeen_alussa", 1, 14, Hetki::Ruudun_ohje, Valittu_vaihtoehto, "b"},
    {"valinta_ikkunan_alussa", 1, 14, Hetki::Ikkuna, Valittu_vaihtoehto, "b"},
    // The first option's own letter: the pick the window opened with, shown.
    {"valinta_ensimmainen_ohjeen_alussa", 1, 14, Hetki::Ruudun_ohje, Valittu_vaihtoehto, "a", false, "a"},
    {"valinta_ensimmainen_ikkunan_alussa", 1, 14, Hetki::Ikkuna, Valittu_vaihtoehto, "a", false, "a"},
    {"taydenna_teksti_ohjeen_alla", 1, 13, Hetki::Ruudun_ohje, Ensimmäinen_aukko, "bor", true},
    {"lausesanelu_ilmoituksen_ja_ohjeen_alla", 1, 10, Hetki::Ilmoitus_ja_ruudun_ohje, Sanelun_kenttä, "bor", true},
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_avautuessa_kirjoitettu, testing::ValuesIn(Avautuvat),
                         [](const testing::TestParamInfo<Avautuva>& i) { return std::string(i.param.nimi); });

}  // namespace
