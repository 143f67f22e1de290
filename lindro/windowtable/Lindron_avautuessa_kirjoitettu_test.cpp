// Letters the pupil types as an exercise opens are the exercise's: they
// stand in its first box once it takes typing, also when they reached the
// screen help or the no-sound notice that opened over it by themselves in
// their first moment, before the pupil could see them. What is typed into
// the help once it is up is the help's.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
#include "platform/forms/typeahead.h"
#include "platform/testsupport/keyburst.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;
using näppäimistön_paluu::Näytön_ohje;

// What the first box of the window holds, and how it is readied for typing
// once the window is up (the dictation's boxes open on its focus timer).
struct Ensimmäinen_laatikko {
  std::function<void(platform::Form&)> alku;  // before any typing, the window up
  std::function<void(platform::Form&)> avaa;
  std::function<QString(platform::Form&)> teksti;
};

Ensimmäinen_laatikko Sanelun_kenttä() {
  return {nullptr,
          [](platform::Form& f) {
            auto& s = dynamic_cast<lindro::frmSanelu&>(f);
            if (s.TimerFocus.Enabled()) s.TimerFocus.fire();
          },
          [](platform::Form& f) { return dynamic_cast<lindro::frmSanelu&>(f).Teksti(0).document().Text(); }};
}

Ensimmäinen_laatikko Ensimmäinen_aukko() {
  return {nullptr, nullptr, [](platform::Form& f) {
            auto& a = dynamic_cast<FrmAukko&>(f);
            const Aukkomalli& m = a.Malli();
            if (m.Kentät.size() < 2) return QString();
            const AukkokenttäTietue& k = m.Kentät[1];
            return a.TXa.document().Text().mid(k.Alku + 1, k.Loppu - k.Alku - 2);
          }};
}

// The crossword: the letters in the cells of the cursor's word. Its layout
// is drawn anew each time: the cursor goes to the first cell of a word of
// three open cells or more, the way the typing runs along it.
Ensimmäinen_laatikko Ristikon_sana() {
  auto ruudut = std::make_shared<std::vector<std::pair<int, int>>>();
  return {[ruudut](platform::Form&) {
            using namespace mIsoristikko;
            ruudut->clear();
            for (std::int16_t w = 0; w < 100 && ruudut->empty(); ++w) {
              if (!On_sana(w)) continue;
              const std::vector<std::pair<int, int>> sana = Sanan_ruudut(w);
              const bool avoin = std::all_of(sana.begin(), sana.end(), [](const std::pair<int, int>& r) {
                return Ruudukko[std::size_t(r.first)][std::size_t(r.second)].Näkyvä.isEmpty();
              });
              if (sana.size() < 3 || !avoin) continue;
              Kursori_sarake = std::int16_t(sana[0].first);
              Kursori_rivi = std::int16_t(sana[0].second);
              Suunta = sana[1].first != sana[0].first ? 1 : 0;
              *ruudut = sana;
            }
            ASSERT_FALSE(ruudut->empty()) << "a word of three open cells";
          },
          nullptr,
          [ruudut](platform::Form&) {
            QString t;
            for (const auto& [x, y] : *ruudut) t += mIsoristikko::Ruudukko[std::size_t(x)][std::size_t(y)].Näkyvä;
            return t.toLower();
          }};
}

// When the letters come: into the window coming up over the exercise in its
// first moment, or into the exercise itself before its box opens.
enum class Hetki { Ruudun_ohje, Ilmoitus_ja_ruudun_ohje, Ikkuna };

struct Avautuva {
  const char* nimi;
  int jakso, nappi;
  Hetki hetki;
  std::function<Ensimmäinen_laatikko()> laatikko;
  friend void PrintTo(const Avautuva& a, std::ostream* os) { *os << a.nimi; }
};

// The no-sound notice as a window on the screen: the pupil types `kirjaimet`
// into it in its first moment, then it is answered with its button.
class Kirjoitettu_ilmoitukseen : public platform::MessageBoxService {
public:
  explicit Kirjoitettu_ilmoitukseen(QString kirjaimet)
      : kirjaimet_(std::move(kirjaimet)), testattu_(platform::messageBoxService()) {
    platform::setMessageBoxService(this);
  }
  ~Kirjoitettu_ilmoitukseen() override { platform::setMessageBoxService(testattu_); }
  int showMessage(const platform::MessageBoxRequest& request) override {
    kehotteet << request.prompt;
    QTimer::singleShot(0, [this] {
      auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!laatikko) return;
      työpöytä::activate(laatikko);
      työpöytä::type(kirjaimet_);
      laatikko->buttons().value(0)->click();
    });
    return näytöllä_.showMessage(request);
  }
  QString showInput(const platform::InputBoxRequest& request) override { return testattu_->showInput(request); }
  QStringList kehotteet;

private:
  QString kirjaimet_;
  platform::MessageBoxService* testattu_;
  platform::QtMessageBoxes näytöllä_;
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
  if (ilmoitus) ilmoitukseen.emplace(u"b"_s);
  const QString ohjeeseen = a.hetki == Hetki::Ruudun_ohje ? u"bor"_s : ilmoitus ? u"or"_s : QString();
  testsupport::ModalAnswerer ohje(Näytön_ohje, [&ohjeeseen](platform::Form& f) {
    if (!ohjeeseen.isEmpty()) {
      työpöytä::activate(f.widget());
      työpöytä::type(ohjeeseen);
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
          työpöytä::type(u"bor"_s);
        }
        // The moment is over; what waited goes where it can.
        platform::setNewWindowInputHold(0);
        QDeadlineTimer raja(2000);
        const auto odottaneet = [&f, &raja] {
          while (platform::typeahead::pending() && !f.holdsInput() && !raja.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
          testsupport::deliverQueuedKeys();
        };
        odottaneet();
        ennen_avausta = laatikko.teksti(f);
        if (laatikko.avaa) laatikko.avaa(f);
        odottaneet();
        kentässä = laatikko.teksti(f);
        dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
      });
  Vapauta(valikko->Nappi(a.nappi));
  platform::forms::collectUnloaded();
  ASSERT_TRUE(auki);
  EXPECT_EQ(ohje.answered(), 1);
  if (ilmoitus)
    EXPECT_EQ(ilmoitukseen->kehotteet, QStringList{Lindro::Harjoitusikkunat::Äänettömän_koneen_ilmoitus});
  EXPECT_EQ(kentässä.trimmed(), u"bor"_s);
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
};
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_avautuessa_kirjoitettu, testing::ValuesIn(Avautuvat),
                         [](const testing::TestParamInfo<Avautuva>& i) { return std::string(i.param.nimi); });

}  // namespace
