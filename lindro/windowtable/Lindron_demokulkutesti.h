#pragma once
// Lindro on its demo data with its real exercise windows and its own
// wiring, with a recording sound output: the fixture of the tests that go
// from the login onto a section board and into its exercises.
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/windowtable/Demoajon_apu.h"
#include "engine/windowtable/Näppäimistön_paluutesti.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Lindrokulkutesti.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/modalwindows.h"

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

  // Exercise `nappi` of section `jakso` of course 1, opened from the board;
  // `toimi` runs in its window, made active, once the screen help it opens
  // with is closed by its arrow, and the window goes back (an end feedback
  // that comes up meanwhile is closed).
  static void Harjoituksessa(int jakso, int nappi, std::function<void(platform::Form&)> toimi) {
    using namespace näppäimistön_paluu;
    Lindro::frmPäävalikko* valikko = Avaa_jakso(jakso);
    ASSERT_NE(valikko, nullptr);
    bool ajettu = false;
    testsupport::whenModalOpen(
        [] {
          auto* f = dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi());
          return f && f->isModalRunning() && !Näytön_ohje() && !mYleisetTolp::Apuikkuna_auki ? f : nullptr;
        },
        [&ajettu, &toimi](platform::Form& f) {
          testsupport::desktop::activate(f.widget());
          toimi(f);
          ajettu = true;
          dynamic_cast<Palkki_ikkuna&>(f).ppPalaa();
        },
        500, 10,
        [&ajettu] {
          if (platform::Form* ohje = Näytön_ohje(); ohje && !ajettu) Nuolella(*ohje);
        });
    testsupport::ModalAnswerer loppu(Loppupalaute, [](platform::Form& f) { platform::forms::Unload(f); });
    Vapauta(valikko->Nappi(nappi));
    platform::forms::collectUnloaded();
    EXPECT_TRUE(ajettu);
  }

  // The speed game of section 1, its exercises done and three plays given,
  // opened from the board; `toimi` runs in its window, made active.
  static void Nopeuspelissä(std::function<void(lindro::frmNopeuspeli&)> toimi) {
    Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
    ASSERT_NE(valikko, nullptr);
    Tee_jakso(*valikko, 1, 3);
    ASSERT_TRUE(valikko->nBox[2]->Visible());
    bool ajettu = false;
    testsupport::whenModalOpen([] { return platform::forms::Loaded<lindro::frmNopeuspeli>(); },
                               [&ajettu, &toimi](platform::Form& lomake) {
                                 auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
                                 testsupport::desktop::activate(f.widget());
                                 toimi(f);
                                 ajettu = true;
                               });
    int b = 1, s = 0;
    float x = 10, y = 10;
    valikko->nBox[2]->MouseReleased(b, s, x, y);
    platform::forms::collectUnloaded();
    EXPECT_TRUE(ajettu);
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
