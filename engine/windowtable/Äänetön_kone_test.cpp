// Pelvio3 on a machine with no sound output: every dictation opened tells
// the pupil that nothing will sound and where the answer can be seen; that
// help page costs nothing there but is counted as any help, and the gap
// popup offers nothing to listen to.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/compare/matching/window/Äänetön_kone.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/Pistetila.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/windows/frmRaportti.h"
#include "engine/shell/mAsetukset.h"

#include "platform/forms/menu.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/keyburst.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QEventLoop>
#include <QTimer>


using namespace Qt::StringLiterals;

namespace {

class Kuultavan_apu : public Demokulku {
protected:
  // The score state before and after the pupil opens the help page of the
  // first field of the dictation of menu number n `kertaa` times.
  static std::pair<Pistetila, Pistetila> Apusivu_osuuksina(frmPäävalikko& valikko, int n, int kertaa = 1);
  // The progress report's text as the window shows it.
  static QString Raportin_teksti();

  // The right button on gap 1 of the gap exercise (menu number 1): the
  // visible entries of its popup, the listening submenu's as "Kuuntele/"
  // and the caption; `valinta`, when one of them, is chosen.
  struct Aukon_valikko {
    QStringList näkyvät;
    Pistetila ennen, jälkeen;
    // The listening penalty of this exercise, times the strictness.
    float sakko = 0;
    std::size_t soitettuja = 0;  // clips the choice started
    bool työkalun_valikko = false;  // the toolbar's listening button opened one
  };
  Aukon_valikko Aukon_ponnahdusvalikko(frmPäävalikko& valikko, const QString& valinta = {});
};

Kuultavan_apu::Aukon_valikko Kuultavan_apu::Aukon_ponnahdusvalikko(frmPäävalikko& valikko, const QString& valinta) {
  Aukon_valikko tulos;
  EXPECT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(1)));
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* aukko = dynamic_cast<FrmAukko*>(&lomake);
    if (!aukko) return;
    platform::setPopupMenuChooser([&tulos, &valinta](platform::Menu& ylä) -> platform::Menu* {
      platform::Menu* valittu = nullptr;
      for (const auto& k : ylä.items()) {
        if (!k->Visible()) continue;
        tulos.näkyvät << k->Caption();
        for (const auto& a : k->items())
          if (a->Visible() && k->Caption() == u"Kuuntele"_s) {
            tulos.näkyvät << k->Caption() + u'/' + a->Caption();
            if (tulos.näkyvät.last() == valinta) valittu = a.get();
          }
      }
      return valittu;
    });
    tulos.sakko = mPisteytys::Hae_sakkoprosentti(Pistetapahtuma::Kuuntelu) * mAsetukset::IniAsetukset.Arvostelutiukkuus;
    tulos.ennen = Pistetila::Nyt();
    const std::size_t soitettu = äänet.nielu.started().size();
    const Aukkomalli& m = aukko->Malli();
    const QRectF paikka = aukko->TXa.PlaceOf(m.Kentät[1].Alku + 1);
    aukko->TXa.MouseDown(2, 0, float(paikka.left() + 1), float(paikka.center().y()));
    tulos.jälkeen = Pistetila::Nyt();
    tulos.soitettuja = äänet.nielu.started().size() - soitettu;
    platform::setPopupMenuChooser([&tulos](platform::Menu&) -> platform::Menu* {
      tulos.työkalun_valikko = true;
      return nullptr;
    });
    aukko->ppKuuntelu();
    platform::setPopupMenuChooser(nullptr);
    aukko->ppPalaa();
  });
  int enter = 13;
  valikko.Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  return tulos;
}

std::pair<Pistetila, Pistetila> Kuultavan_apu::Apusivu_osuuksina(frmPäävalikko& valikko, int n, int kertaa) {
  std::pair<Pistetila, Pistetila> tilat;
  EXPECT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(n)));
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* sanelu = dynamic_cast<frmSanelu*>(&lomake);
    if (!sanelu) return;
    sanelu->TimerFocus.fire();
    tilat.first = Pistetila::Nyt();
    for (int i = 0; i < kertaa; ++i) {
      testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                                 [](platform::Form& apu) { platform::forms::Unload(apu); });
      sanelu->ppApunäyttö();
      platform::forms::collectUnloaded();
    }
    tilat.second = Pistetila::Nyt();
    sanelu->ppPalaa();
  });
  int enter = 13;
  valikko.Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  return tilat;
}

QString Kuultavan_apu::Raportin_teksti() {
  QString teksti;
  testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmRaportti>()); },
                             [&teksti](platform::Form& lomake) {
                               auto& raportti = static_cast<frmRaportti&>(lomake);
                               teksti = raportti.TXraportti.document().Text();
                               raportti.im_poistu.MouseDown(1, 0, 2, 2);
                               raportti.im_poistu.MouseUp(1, 0, 2, 2);
                             });
  mVxPalkkiKutsut::Näytä_raportti();
  platform::forms::collectUnloaded();
  return teksti;
}

class Äänetön_kone : public Kuultavan_apu {
protected:
  void SetUp() override {
    Kuultavan_apu::SetUp();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{0, 0, 0});
  }
  void TearDown() override {
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Kuultavan_apu::TearDown();
  }
  // Opens the exercise of menu number n and leaves it at once.
  static void Avaa_ja_palaa(frmPäävalikko& valikko, int n) {
    ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(n)));
    Kun_ikkuna_on_auki([](platform::Form& lomake) {
      if (auto* sanelu = dynamic_cast<frmSanelu*>(&lomake)) {
        sanelu->TimerFocus.fire();
        sanelu->ppPalaa();
      }
    });
    int enter = 13;
    valikko.Form_KeyDown(enter, 0);
    platform::forms::collectUnloaded();
  }
  static int Ilmoituksia() {
    int n = 0;
    for (const testsupport::ShownBox& b : testsupport::boxes().shown())
      if (b.request.prompt == ::Äänetön_kone::Ilmoitus) ++n;
    return n;
  }
};

TEST_F(Äänetön_kone, jokainen_sanelu_kertoo_ettei_ääniä_kuulu) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_palaa(*valikko, 7);
  EXPECT_EQ(Ilmoituksia(), 1);
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  Avaa_ja_palaa(*valikko, 15);
  EXPECT_EQ(Ilmoituksia(), 2);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// A pupil who types as the dictation opens finds her letters in its first
// box: its boxes open a moment after the window, once the notice is
// answered, and the letters wait for them.
TEST_F(Äänetön_kone, sanelun_avautuessa_kirjoitettu_tulee_ensimmäiseen_kenttään) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(7)));
  QString kentässä;
  bool odotti = false;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* sanelu = dynamic_cast<frmSanelu*>(&lomake);
    if (!sanelu) return;
    // The desktop gives the window the keyboard as it comes up.
    testsupport::desktop::activate(sanelu->widget());
    testsupport::queueKeys(u"Bilen"_s);
    testsupport::deliverQueuedKeys();
    odotti = sanelu->Teksti(0).document().Text().isEmpty();
    sanelu->TimerFocus.fire();
    QEventLoop hetki;
    QTimer::singleShot(60, &hetki, &QEventLoop::quit);
    hetki.exec();
    testsupport::deliverQueuedKeys();
    kentässä = sanelu->Teksti(0).document().Text();
    sanelu->ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  EXPECT_TRUE(odotti);
  EXPECT_EQ(kentässä, u"Bilen"_s);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// The sentence dictation (7) and the word dictation (15) are only heard:
// without sound their help page is the way to the answer, and free; it is
// counted as a help all the same, for the item, the run and the pupil.
TEST_F(Äänetön_kone, sanelun_apusivu_ei_maksa_mutta_lasketaan) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  for (int n : {7, 15}) {
    testsupport::boxes().expect(platform::msgbox::Ok, u"ei soita ääniä"_s);
    const auto [ennen, jälkeen] = Apusivu_osuuksina(*valikko, n, 2);
    ASSERT_FALSE(ennen.Jäljellä.empty()) << n;
    EXPECT_EQ(ennen.Jäljellä, jälkeen.Jäljellä) << n;
    EXPECT_EQ(jälkeen.Apuja_lisää(ennen), (std::array<int, 3>{2, 2, 2})) << n;
  }
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  // The teacher sees the four helps in the report.
  EXPECT_TRUE(Raportin_teksti().contains(u"Apukeinoja käytetty:\t4 "_s)) << Raportin_teksti().toStdString();
}

// Where the sound is heard the help page costs its share (the fixture's
// machine has a sound output), and is counted.
TEST_F(Kuultavan_apu, sanelun_apusivu_maksaa_kun_ääni_kuuluu) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  for (int n : {7, 15}) {
    const auto [ennen, jälkeen] = Apusivu_osuuksina(*valikko, n);
    ASSERT_FALSE(ennen.Jäljellä.empty()) << n;
    EXPECT_NE(ennen.Jäljellä, jälkeen.Jäljellä) << n;
    EXPECT_EQ(jälkeen.Apuja_lisää(ennen), (std::array<int, 3>{1, 1, 1})) << n;
  }
}

// Without an output the gap's popup offers nothing to listen to, and
// nothing to stop, as the toolbar's listening button is grey: what would be
// chosen there could not be heard, and the solution or the sentence would
// still cost their share.
TEST_F(Äänetön_kone, aukon_valikossa_ei_ole_kuunneltavaa) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const Aukon_valikko v = Aukon_ponnahdusvalikko(*valikko);
  EXPECT_FALSE(v.näkyvät.contains(u"Kuuntele"_s)) << v.näkyvät.join(u", "_s).toStdString();
  EXPECT_FALSE(v.näkyvät.contains(u"Pysäytä"_s));
  EXPECT_TRUE(v.näkyvät.contains(u"Apunäyttö"_s)) << "the rest of the menu stays";
  EXPECT_FALSE(v.työkalun_valikko);
  EXPECT_EQ(v.jälkeen.Jäljellä, v.ennen.Jäljellä);
}

// With an output the listening entries are there; the solution plays and
// costs the gap the table's listening share of a whole item (weight 100).
TEST_F(Kuultavan_apu, aukon_ratkaisu_soi_ja_maksaa_kun_ääni_kuuluu) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const Aukon_valikko v = Aukon_ponnahdusvalikko(*valikko, u"Kuuntele/Ratkaisu"_s);
  for (const char* k : {"Kuuntele", "Kuuntele/Ratkaisu", "Kuuntele/Konteksti", "Kuuntele/Virke", "Pysäytä"})
    EXPECT_TRUE(v.näkyvät.contains(QString::fromUtf8(k))) << k << ": " << v.näkyvät.join(u", "_s).toStdString();
  EXPECT_EQ(v.soitettuja, 1u);
  ASSERT_GT(v.sakko, 0.0f) << "the demo table charges listening";
  ASSERT_EQ(v.ennen.Jäljellä.size(), v.jälkeen.Jäljellä.size());
  int kuunneltuja = 0;
  for (std::size_t k = 1; k < v.ennen.Jäljellä.size(); ++k)
    if (v.jälkeen.Kuuntelukerrat[k] != v.ennen.Kuuntelukerrat[k]) {
      ++kuunneltuja;
      EXPECT_FLOAT_EQ(v.jälkeen.Jäljellä[k], v.ennen.Jäljellä[k] - v.sakko * v.ennen.Jäljellä[0]);
    } else {
      EXPECT_EQ(v.jälkeen.Jäljellä[k], v.ennen.Jäljellä[k]);
    }
  EXPECT_EQ(kuunneltuja, 1);
  EXPECT_TRUE(v.työkalun_valikko);
}

}  // namespace
