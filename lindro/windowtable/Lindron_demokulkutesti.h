#pragma once
// Lindro on its demo data with its real exercise windows and its own
// wiring, with a recording sound output: the fixture of the tests that go
// from the login onto a section board and into its exercises.
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/windowtable/Demoajon_apu.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Lindrokulkutesti.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "platform/sound/sounddevices.h"

#include <functional>

class Lindron_demokulku : public Lindrokulkutesti {
protected:
  void SetUp() override {
    Lindrokulkutesti::SetUp();
    // The program's wiring, with the recording output for the sound devices,
    // on a machine that counts one sound output and no microphone.
    äänet.Kytke();
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{1, 0, 0});
  }
  void TearDown() override {
    platform::forms::unloadAll();
    platform::forms::collectUnloaded();
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    äänet.Irrota();
    Lindrokulkutesti::TearDown();
  }
  // `toimi` runs inside the exercise window's modal loop, once its load is
  // over; the screen help that shows over it at its first activation is
  // closed first, as the pupil closes it.
  static void Kun_ikkuna_on_auki(std::function<void(platform::Form&)> toimi) {
    testsupport::whenModalOpen(
        [] { return dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi()); }, std::move(toimi),
        500, 10, [] {
          if (frmPalaute* ohje = platform::forms::Loaded<frmPalaute>(); ohje && ohje->isModalRunning())
            platform::forms::Unload(*ohje);
        });
  }
  // From the start through the login of a new pupil onto the board of
  // section `jakso` of course 1.
  static Lindro::frmPäävalikko* Avaa_jakso(int jakso) {
    mMain::Main();
    Kirjaudu();
    Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
    EXPECT_NE(valikko, nullptr);
    if (!valikko) return nullptr;
    Vapauta(valikko->Nappi(4 + jakso));
    EXPECT_EQ(mValikkoMain::Valikkotila, 2);
    EXPECT_EQ(valikko->Valittu_jakso(), jakso);
    return valikko;
  }

  // Marks every exercise of section `jakso` of course 1 done and gives the
  // section `kerrat` plays of the speed game; the board, opened again,
  // offers the game. The section's number in the course table.
  static std::int16_t Tee_jakso(Lindro::frmPäävalikko& valikko, int jakso, std::int16_t kerrat) {
    auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
    for (int e = 1; e <= 20; ++e) {
      const std::size_t n = std::size_t(Kurssivalikko::Harjoitusnumero(1, jakso, e));
      if (tulokset.size() <= n) tulokset.resize(n + 1);
      tulokset[n] = 80;
    }
    const std::int16_t numero = mValikkoMain::Jakson_numero(jakso);
    EXPECT_GE(numero, 1);
    if (numero >= 1) mYleisetTolp::Pelikerrat[std::size_t(numero)] = kerrat;
    valikko.ppPalaa();
    Vapauta(valikko.Nappi(4 + jakso));
    EXPECT_TRUE(valikko.Esine_auki(2));
    return numero;
  }
  // A turn of the speed game: the lit tiles pressed back in order.
  static void Pelaa_kierros(lindro::frmNopeuspeli& f) {
    f.btnAloita_Click();
    const char* näppäimet = "htrdv";
    for (int i = 0; i < 3; ++i) f.tmrViive_Timer();
    for (int i = 0; i < 3; ++i) {
      const int pallukka = f.Peli.Syttyneet[std::size_t(i)];
      f.Paina_pallukkaa(näppäimet[pallukka]);
      f.Vapauta_pallukka(näppäimet[pallukka] - 32);
    }
  }

  // The exercise's own clips started so far (its word and sentence sounds).
  int Leikkeitä() const {
    int n = 0;
    for (const auto& soitettu : äänet.nielu.started()) n += soitettu.source.contains(QStringLiteral("Aanet"), Qt::CaseInsensitive);
    return n;
  }

  Demoäänet äänet;
};
