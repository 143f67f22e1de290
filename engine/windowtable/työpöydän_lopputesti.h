#pragma once
// The desktop's end of Pelvio3 or Lindro against the close of the window on
// show from the same state (platform/testsupport/endedbydesktop.h): the
// pupil's register after the signal is the one the close leaves once its
// question is answered so as to end. The states both programs share (the
// login's, the main menu, a gap-fill half done or with its end timer
// running) and the closes of their main windows.
#include "engine/help/windows/frmPalaute.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/rekisterivertailu.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/windowtable/Demoajon_apu.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/endedbydesktop.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QDateTime>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace työpöydän_lopputesti {

using Tilassa = std::function<void()>;

struct Tila {
  std::string nimi;
  // Runs the program to the state and calls `tilassa` there.
  std::function<void(const Tilassa& tilassa)> tilaan;
  // At the state: the close of what is on show, answered so as to end;
  // empty: the main window's close.
  std::function<void()> sulje;
};

// The login's close answered Yes, or the close of the main menu that
// `valikko` gives.
inline void Sulje_pääikkuna(const std::function<platform::Form*()>& valikko) {
  if (frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>()) {
    testsupport::boxes().expect(platform::msgbox::Yes, QStringLiteral("Haluatko varmasti lopettaa?"));
    kirjautuminen->widget()->close();
    return;
  }
  if (platform::Form* menu = valikko()) menu->widget()->close();
}

// Both runs write the same dates.
struct Kiinteä_kello {
  Kiinteä_kello() { mOppilastiedot::Aseta_kello([] { return QDateTime(QDate(2026, 12, 28), QTime(12, 30)); }); }
  ~Kiinteä_kello() { mOppilastiedot::Aseta_kello(nullptr); }
};

// Aino new, with a look of her own saved: percentages in the menu, its
// larger type and another style, as the settings window's OK saves them.
inline void Aino_omin_asetuksin() {
  uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
  Asetuslohko& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
  a.Tuloksen_esitystapa = 1;
  a.Valikon_fonttikoko = 2;
  a.Valikkotyylin_nimi = QStringLiteral("Harmaa");
  mOppilastiedot::Tallenna_oppilastiedot();
}

// The states of the login: before any pupil this start, after Aino's
// log-out, and after it with the login's quit question up.
inline Tila Kirjautuminen_alussa() {
  return {"kirjautuminen_alussa", [](const Tilassa& tilassa) {
            mMain::Main();
            tilassa();
          }, {}};
}
inline Tila Kirjautuminen_uloskirjautumisen_jälkeen() {
  return {"kirjautuminen_uloskirjautumisen_jalkeen", [](const Tilassa& tilassa) {
            mMain::Main();
            Aino_omin_asetuksin();
            mMain::Kirjaudu_ulos();
            tilassa();
          }, {}};
}
inline Tila Lopetuskysymys_uloskirjautumisen_jälkeen() {
  return {"lopetuskysymys_uloskirjautumisen_jalkeen",
          [](const Tilassa& tilassa) {
            mMain::Main();
            Aino_omin_asetuksin();
            mMain::Kirjaudu_ulos();
            frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
            ASSERT_NE(kirjautuminen, nullptr);
            testsupport::QuestionAtState kysymys(QStringLiteral("Haluatko varmasti lopettaa?"), tilassa);
            kirjautuminen->widget()->close();
          },
          // The question itself is answered Yes.
          [] {}};
}

// Aino with a look of her own at the main menu.
inline Tila Valikossa(const char* nimi) {
  return {nimi, [](const Tilassa& tilassa) {
            mMain::Main();
            Aino_omin_asetuksin();
            tilassa();
          }, {}};
}

// The exercise window's close from the desktop, answered so as to end:
// the end feedback shown once and closed, the run stored.
inline void Sulje_harjoitus_palautteineen() {
  testsupport::ModalAnswerer palaute([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmPalaute>()); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  dynamic_cast<platform::Form*>(mVxPalkkiKutsut::Aktiivinen_harjoitusformi())->widget()->close();
  EXPECT_EQ(palaute.answered(), 1) << "the close showed the end feedback";
}

// Aino new in the exercise that `avaa` opens (`kun_auki` runs a step inside
// the exercise window), brought to the state by `vastaa` there. The
// exercise window's close shows the end feedback and stores the run.
inline Tila Harjoituksessa(std::string nimi, std::function<void(platform::Form&)> vastaa,
                            std::function<void(std::function<void(platform::Form&)>)> kun_auki,
                            std::function<void()> avaa) {
  return {std::move(nimi),
          [vastaa, kun_auki, avaa](const Tilassa& tilassa) {
            mMain::Main();
            uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
            kun_auki([&](platform::Form& lomake) {
              vastaa(lomake);
              if (!testing::Test::HasFatalFailure()) tilassa();
            });
            avaa();
            platform::forms::collectUnloaded();
          },
          Sulje_harjoitus_palautteineen};
}

// Every gap answered: the end timer runs, the end feedback not shown yet.
inline Tila Lopetusajastin(std::function<void(std::function<void(platform::Form&)>)> kun_auki,
                           std::function<void()> avaa) {
  return Harjoituksessa(
      "lopetusajastin",
      [](platform::Form& lomake) {
        auto* aukot = dynamic_cast<FrmAukko*>(&lomake);
        ASSERT_NE(aukot, nullptr);
        for (std::size_t k = 1; k < aukot->Malli().Kentät.size() && !mSounds::Lopetuskello().Enabled(); ++k)
          ASSERT_TRUE(Kirjoita_heti(*aukot).ratkaistu);
        ASSERT_TRUE(mSounds::Lopetuskello().Enabled());
      },
      std::move(kun_auki), std::move(avaa));
}

// One gap answered and checked, the others open: the run is half done and
// the pupil is still in it.
inline Tila Kesken_tarkistetun_jälkeen(std::function<void(std::function<void(platform::Form&)>)> kun_auki,
                                       std::function<void()> avaa) {
  return Harjoituksessa(
      "kesken_tarkistetun_jalkeen",
      [](platform::Form& lomake) {
        auto* aukot = dynamic_cast<FrmAukko*>(&lomake);
        ASSERT_NE(aukot, nullptr);
        ASSERT_TRUE(Kirjoita_heti(*aukot).ratkaistu);
        ASSERT_FALSE(mSounds::Lopetuskello().Enabled()) << "gaps left";
        ASSERT_TRUE(mYleisetTolp::Harjoitusta_yritettiin());
      },
      std::move(kun_auki), std::move(avaa));
}

// How the desktop ends the program: signals one after another, a second
// one at once while the end saves, or (none) the X server gone.
struct Loppu {
  const char* nimi;
  std::vector<int> signaalit;
};
inline const Loppu Loput[] = {{"sigterm_kahdesti", {SIGTERM, SIGTERM}},
                              {"sighup", {SIGHUP, SIGTERM}},
                              {"sigint", {SIGINT}},
                              {"nayton_katoaminen", {}}};
inline std::string Lopun_nimi(const testing::TestParamInfo<Loppu>& i) { return i.param.nimi; }

// The state ended by the desktop that way: the program ends with its code
// (the windowing system's 1 when the display went), and Aino's results
// hold `suorituksia` runs.
inline void Päättyy_tallentaen(const QString& kansio, const Tila& tila, const Loppu& loppu, int suorituksia) {
  if (testsupport::runsAsEndedProgram()) {
    tila.tilaan([&] { testsupport::waitForDesktopEnd(kansio); });
    FAIL() << "the state was not reached";
  }
  const testsupport::EndedProgram ajo =
      loppu.signaalit.empty() ? testsupport::endByDisplayLoss() : testsupport::endBySignals(loppu.signaalit);
  if (ajo.noDisplay) GTEST_SKIP() << "no Xvfb on this machine";
  QString miksi;
  ASSERT_TRUE(testsupport::endedWith(ajo, loppu.signaalit.empty() ? 1 : 0, &miksi)) << miksi.toStdString();
  int kerrat = 0, tiedostoja = 0;
  for (const auto& [polku, tavut] : rekisterivertailu::Nimet_tehtävistä(testsupport::readFolderTree(ajo.folder + QStringLiteral("/Users")))) {
    if (!polku.contains(u'#')) continue;
    try {
      const OppilastuloksetTietue t = Oppilastulostiedosto::Lue(tavut);
      if (t.Nimi.compare(QStringLiteral("aino"), Qt::CaseInsensitive) != 0) continue;
      ++tiedostoja;
      for (const std::int32_t k : t.Suorituskerrat) kerrat += k;
    } catch (...) {
      // her look file
    }
  }
  EXPECT_EQ(tiedostoja, 1) << "her results file";
  EXPECT_EQ(kerrat, suorituksia);
}

// The case: the register (the users folder) after the desktop's end from
// the state against the one the close from it leaves.
inline void Vertaa(const QString& kansio, const Tila& tila, const std::function<platform::Form*()>& valikko) {
  const Kiinteä_kello kello;
  const auto pääikkuna = [&valikko] { Sulje_pääikkuna(valikko); };
  const testsupport::EndAgainstClose vertailu =
      testsupport::endAgainstClose(kansio, QStringLiteral("/Users"), tila.tilaan, tila.sulje ? tila.sulje : pääikkuna,
                                   pääikkuna, rekisterivertailu::Nimet_tehtävistä);
  ASSERT_TRUE(vertailu.fault.isEmpty()) << vertailu.fault.toStdString();
  EXPECT_TRUE(vertailu.differences.isEmpty()) << "the desktop's end left, against the close:\n"
                                              << vertailu.differences.toStdString();
}

}  // namespace työpöydän_lopputesti
