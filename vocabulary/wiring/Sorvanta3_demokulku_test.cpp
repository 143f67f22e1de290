// Sorvanta3 on its demo data, from the program's own wiring and its start
// window: the splash and the hand-over, the fast start through the wait
// window, and every tile of the main menu opened on the whole vocabulary
// with no message box but the ones a row expects.
#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Odotusformi.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/login/FA.h"
#include "vocabulary/login/Startti_ikkuna.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"
#include "vocabulary/wiring/Sorvanta3n_tyypit.h"

#include "platform/forms/forms.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/demoinstall.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Sorvanta3n_demokulku : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    Startti::Nollaa();
    MODULE1::Nollaa_kehystila();
    Sorvanta3_kytkentä::Kytke();
    // A machine with a sound output (the tests' is silent) and no MIDI
    // output or microphone: every exercise is offered, no start tune.
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{1, 0, 0});
  }
  void TearDown() override {
    platform::forms::unloadAll();
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Päävalikon_tehtävät::Nollaa();
    MODULE1::Nollaa_kehystila();
    Startti::Nollaa();
  }
  // Events until `valmis` holds, at most ten seconds.
  template <class F>
  static bool Odota(F valmis) {
    QElapsedTimer kello;
    kello.start();
    while (!valmis() && kello.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return valmis();
  }
  void Muuta_asetus(const QString& rivi, const QString& uusi) {
    QString teksti = platform::fromCp1252(asennus.read(u"Orviqor.ini"_s));
    ASSERT_TRUE(teksti.contains(rivi)) << rivi.toStdString();
    asennus.write(u"Orviqor.ini"_s, platform::toCp1252(teksti.replace(rivi, uusi)));
  }
  // The start window, the login with an empty name (no pupil register) and
  // the topic window's "Aloita =>" with what it offers: every word.
  Päävalikko* Käynnistä_ja_kirjaudu() {
    platform::forms::Load<Startti::Ikkuna>();
    if (!Odota([] { return platform::forms::Loaded<FA>() != nullptr; })) return nullptr;
    testsupport::ModalAnswerer aiheet([] { return platform::forms::Loaded<Asetus2>(); },
                                      [](platform::Form& f) { static_cast<Asetus2&>(f).Btn_Aloita_Click(); });
    platform::forms::Loaded<FA>()->Oppilas_OK_Click();
    return platform::forms::Loaded<Päävalikko>();
  }

  testsupport::DemoInstall asennus{QStringLiteral(ORVI_SORVANTA3_DIST), QStringLiteral("sorvanta3"),
                                   {QStringLiteral("Oppilaat/ruotsi")}};
};

TEST_F(Sorvanta3n_demokulku, aloitusikkuna_näyttää_version_ja_luovuttaa_kirjautumiseen) {
  auto& alku = platform::forms::Load<Startti::Ikkuna>();
  EXPECT_EQ(alku.Label2.Caption(), u"Versio 1.0 NET");
  EXPECT_EQ(alku.Caption(), u"Orvi-sorvanta, ruotsi 3");
  EXPECT_TRUE(alku.Visible());
  EXPECT_FALSE(alku.Startti_kuva.Picture().isNull());
  int enter = 13, a = 'a';
  alku.Form_KeyPress(enter);
  alku.Form_KeyPress(a);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(a, 'a');
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<Startti::Ikkuna>(), nullptr);
}

TEST_F(Sorvanta3n_demokulku, pikakäynnistys_lataa_odotusikkunan_takana_päävalikkoon) {
  Muuta_asetus(u"Pikalataus = 0"_s, u"Pikalataus = 1"_s);
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<Päävalikko>() != nullptr; }));
  EXPECT_EQ(platform::forms::Loaded<FA>(), nullptr);
  auto* odotus = platform::forms::Loaded<Odotusformi>();
  ASSERT_NE(odotus, nullptr);
  EXPECT_FALSE(odotus->Visible());
  EXPECT_GE(odotus->Width(), odotus->Odota.Width());
  EXPECT_TRUE(MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty());
  EXPECT_NE(GLOBAL::Vieraslause_näkyy, 0);
  EXPECT_NE(GLOBAL::Kotilause_näkyy, 0);
  EXPECT_GT(MODULE1::Sanasto.size(), 300u);
}

// One row a tile: the exercise type and whether its window is in this
// version. A built window is closed with Esc once it shows; an unbuilt one
// says so. Any other box fails the test.
TEST_F(Sorvanta3n_demokulku, jokainen_ruutu_avautuu_kaikilla_sanoilla_ilman_ilmoituksia) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  ASSERT_EQ(MODULE1::Sanavalinta.size(), MODULE1::Sanasto.size()) << "all words selected";
  QStringList avatut;
  testsupport::ModalAnswerer sulkija(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        avatut << f.Name();
        int esc = 27;
        f.Form_KeyDown(esc, 0);
      });
  for (std::int16_t tyyppi = 1; tyyppi <= 18; ++tyyppi) {
    SCOPED_TRACE(tyyppi);
    const int ennen = sulkija.answered();
    if (On_rakentamaton(tyyppi))
      testsupport::boxes().expect(platform::msgbox::Ok, Päävalikon_tehtävät::Puuttuvan_ikkunan_viesti);
    valikko->Kuva_Click(tyyppi - 1);
    EXPECT_TRUE(testsupport::boxes().allAnswered());
    EXPECT_EQ(sulkija.answered() - ennen, On_rakentamaton(tyyppi) ? 0 : 1) << "the window showed and closed";
    EXPECT_TRUE(valikko->Enabled());
  }
}

}  // namespace
