// The screen help that an exercise shows at its first activation, closed as
// the pupil closes it, leaves the exercise ready: the dictation's first box
// takes the typing, also when a help page came up before its first focus
// (the picture-word help closed by its back arrow:
// Lindron_osoittimen_pito_test.cpp), and the keys typed at once after it
// are the exercise's.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/windowtable/Valinnan_näkymä.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/modalwindows.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

frmPalaute* Auki_oleva_ohje() {
  frmPalaute* ohje = platform::forms::Loaded<frmPalaute>();
  return ohje && ohje->isModalRunning() ? ohje : nullptr;
}

template <class Ikkuna>
platform::Form* Modaalinen() {
  Ikkuna* f = platform::forms::Loaded<Ikkuna>();
  return f && f->isModalRunning() ? f : nullptr;
}

void Sulje_ohje(platform::Form& ohje) {
  int esc = platform::vk::Escape;
  dynamic_cast<frmPalaute&>(ohje).Form_KeyDown(esc, 0);
}

class Lindron_ohjeen_sulku : public Lindron_demokulku {
protected:
  // The word dictation of the board opened: `ohjeessa` runs under its
  // screen help (and closes it), `sanelussa` in the window, which is then
  // left.
  static void Avaa_sanelu(Lindro::frmPäävalikko& valikko, std::function<void(platform::Form&)> ohjeessa,
                          std::function<void(lindro::frmSanelu&)> sanelussa) {
    testsupport::whenModalOpen(Auki_oleva_ohje, std::move(ohjeessa));
    bool suljettu = false;
    testsupport::whenModalOpen(Modaalinen<lindro::frmSanelu>, [&](platform::Form& lomake) {
      sanelussa(dynamic_cast<lindro::frmSanelu&>(lomake));
      suljettu = true;
      platform::forms::Unload(lomake);
    });
    // The end feedback, should leaving show one.
    testsupport::ModalAnswerer palaute([&suljettu]() -> platform::Form* { return suljettu ? Auki_oleva_ohje() : nullptr; },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    Vapauta(valikko.Nappi(1));
    platform::forms::collectUnloaded();
  }
  // "abc" typed where the keys go (the test screen activates no window);
  // false when that is not the first box.
  static bool Kirjoita_ensimmäiseen(lindro::frmSanelu& f) {
    QWidget* kenttä = f.Teksti(0).widget();
    QWidget* fokus = kenttä->window()->focusWidget();
    if (fokus) platform::formtesting::commitText(fokus, u"abc"_s);
    return fokus && (fokus == kenttä || kenttä->isAncestorOf(fokus));
  }
};

// The choice exercise (shirt 4): the pupil closes its screen help with Esc
// and at once arrows to a wrong word of the first group and picks it with
// Return. The exercise window stood under the help all along: the keys are
// its own, not typed ahead into a window just come up, however long a
// window's first moment is. The word picked turns red and is charged.
TEST_F(Lindron_ohjeen_sulku, valinnan_nuoli_ja_enter_heti_ohjeen_jälkeen) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  struct Hetki {
    Hetki() { platform::setNewWindowInputHold(60000); }
    ~Hetki() { platform::setNewWindowInputHold(0); }
  } hetki;
  bool avattu = false;
  std::int16_t ensin = 0, valittu = 0, virheitä = 0;
  std::int32_t tausta = 0, ensimmäisen_tausta = 0, väärin = 0;
  testsupport::whenModalOpen(Auki_oleva_ohje, Sulje_ohje);
  testsupport::whenModalOpen(Modaalinen<FrmAukko>, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    const Aukkomalli& m = f.Malli();
    avattu = true;
    ensin = m.Aktiivinen_aukko;
    // As many arrows as reach a wrong word of the group after the first.
    int nuolia = 0;
    std::int16_t g = ensin;
    do {
      g = basAukkoField::Seuraava_avoin_aukko(m.Kentät, g);
      ++nuolia;
    } while (g != 0 && g != ensin && !m.Kentät[std::size_t(g)].Koodi.startsWith(u'V'));
    ASSERT_TRUE(g != 0 && g != ensin);
    testsupport::desktop::activate(f.widget());
    for (int i = 0; i < nuolia; ++i) testsupport::desktop::key(Qt::Key_Right);
    testsupport::desktop::key(Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    valittu = m.Aktiivinen_aukko;
    const auto taustaväri = [&f](const AukkokenttäTietue& k) {
      return f.TXa.document().charFormat(k.Alku, k.Loppu - k.Alku).backColor.value_or(-1);
    };
    tausta = taustaväri(m.Kentät[std::size_t(g)]);
    ensimmäisen_tausta = taustaväri(m.Kentät[std::size_t(ensin)]);
    väärin = m.Värit.Väärin;
    // Slot 0 holds the run's total.
    if (!mPisteytys::Pistepaikat.empty()) virheitä = mPisteytys::Pistepaikat[0].Virheet;
    // Back to the board, the window's timer with it.
    f.SammutaAukkoTimerit();
    platform::forms::Unload(f);
  });
  Vapauta(valikko->Nappi(4));
  platform::forms::collectUnloaded();
  ASSERT_TRUE(avattu);
  EXPECT_NE(valittu, ensin) << "the arrows moved on from the first word";
  EXPECT_EQ(tausta, väärin) << "the word picked is marked wrong";
  EXPECT_NE(ensimmäisen_tausta, väärin);
  EXPECT_EQ(virheitä, 1);
}

// The lettered options (shirt 14): closing the screen help with Esc, the
// pupil sees the first group's first option picked, as every group's is
// when it becomes current, and each letter she types then shows its own
// option picked, the first "a" as well as the "a" after a "b".
TEST_F(Lindron_ohjeen_sulku, valinnan_kirjain_näkyy_heti_ohjeen_jälkeen) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  bool avattu = false;
  QStringList näkyi;
  testsupport::whenModalOpen(Auki_oleva_ohje, Sulje_ohje);
  testsupport::whenModalOpen(Modaalinen<FrmAukko>, [&](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    avattu = true;
    testsupport::desktop::activate(f.widget());
    näkyi << valinnan_näkymä::Näkyvä_valinta(f);
    for (const QString& kirjain : {u"a"_s, u"b"_s, u"a"_s}) {
      testsupport::desktop::type(kirjain);
      näkyi << valinnan_näkymä::Näkyvä_valinta(f);
    }
    f.SammutaAukkoTimerit();
    platform::forms::Unload(f);
  });
  Vapauta(valikko->Nappi(14));
  platform::forms::collectUnloaded();
  ASSERT_TRUE(avattu);
  EXPECT_EQ(näkyi, (QStringList{u"1. a)"_s, u"1. a)"_s, u"1. b)"_s, u"1. a)"_s}));
}

// The pupil reads the help longer than the half second after which the
// first box is given the focus, then closes it with Esc.
TEST_F(Lindron_ohjeen_sulku, sanelun_kirjoitus_menee_ensimmäiseen_kenttään) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  bool luettu = false, kentässä = false;
  QString kirjoitettu;
  Avaa_sanelu(
      *valikko,
      [&luettu](platform::Form& ohje) {
        auto* sanelu = platform::forms::Loaded<lindro::frmSanelu>();
        if (sanelu && sanelu->TimerFocus.Enabled()) {
          sanelu->TimerFocus.fire();
          luettu = true;
        }
        Sulje_ohje(ohje);
      },
      [&](lindro::frmSanelu& f) {
        platform::DoEvents();
        kentässä = Kirjoita_ensimmäiseen(f);
        kirjoitettu = f.Teksti(0).document().Text();
      });
  EXPECT_TRUE(luettu);
  EXPECT_TRUE(kentässä);
  EXPECT_EQ(kirjoitettu, u"abc"_s);
}

// The pupil closes the screen help at once and opens the help page before
// the half second is over: the focus tick that comes under the help page
// waits, and the next one, after it, gives the first box the focus and its
// word, so the boxes take the typing.
TEST_F(Lindron_ohjeen_sulku, apusivu_ennen_ensimmäistä_fokusta) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  bool tikki_avun_alla = false, kentässä = false;
  int sanoja = 0;
  QString kirjoitettu;
  Avaa_sanelu(*valikko, Sulje_ohje, [&](lindro::frmSanelu& f) {
    testsupport::whenModalOpen(Modaalinen<frmApu>, [&](platform::Form& apu) {
      if (f.TimerFocus.Enabled()) {
        f.TimerFocus.fire();
        tikki_avun_alla = true;
      }
      platform::forms::Unload(apu);
    });
    f.ppApunäyttö();
    platform::forms::collectUnloaded();
    äänet.nielu.clear();
    if (f.TimerFocus.Enabled()) f.TimerFocus.fire();
    // The word goes through the sound queue and its timer.
    for (int i = 0; i < 50 && Leikkeitä() == 0; ++i) {
      QEventLoop hetki;
      QTimer::singleShot(10, &hetki, &QEventLoop::quit);
      hetki.exec();
      äänet.kello.advance(100);
    }
    sanoja = Leikkeitä();
    kentässä = Kirjoita_ensimmäiseen(f);
    kirjoitettu = f.Teksti(0).document().Text();
  });
  EXPECT_TRUE(tikki_avun_alla);
  EXPECT_EQ(sanoja, 1) << "the first box's word";
  EXPECT_TRUE(kentässä);
  EXPECT_EQ(kirjoitettu, u"abc"_s);
}

}  // namespace
