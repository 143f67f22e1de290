#pragma once
// What the frame's tests share: the start-up state of the edition, a
// screen of 12000 x 9000 twips, picture errors skipped (the tests have no
// packages unless they write them) and the frame's own state reset.
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/helpviewer.h"
#include "platform/testsupport/modalwindows.h"

#include <QDir>

class Kehystesti : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    platform::formtesting::reset();
    MODULE1::Nollaa_kehystila();
    // The frame's tests give the dispatch and the dictionary their own
    // entries; the program's windows are the window tests' business.
    Päävalikon_tehtävät::Nollaa();
    Nollaa_koukut();
    IMAGES::Kuvavirhetila = -1;
    GLOBAL::Näyttötiedot = {12000, 9000, 800, 600};
    GLOBAL::Äänitila = -1;
    GLOBAL::Perusasetukset.PopUp_ohjeet = -1;
    GLOBAL::Alusta_tehtävätyypit();
    QDir().mkpath(kansio.file(QStringLiteral("Oppilaat")));
  }
  void TearDown() override {
    platform::formtesting::reset();
    MODULE1::Nollaa_kehystila();
    Päävalikon_tehtävät::Nollaa();
    Nollaa_koukut();
    Sorvantatesti::TearDown();
  }
  static void Nollaa_koukut() {
    Päävalikko::Näytä_sanakirja = nullptr;
    platform::closeHelpFile();
  }
  // n words for the exercise windows: word i is "ord" and letters, with
  // its picture i + 1 (the first `kuvallisia` only), its own word and
  // sentence sounds (none for the first when `ensimmäinen_äänetön`) and the
  // sentences "Jag ser *ord..*, min vän." and "Näen sanan sana..".
  static void Harjoitussanat(int n, int kuvallisia, bool ensimmäinen_äänetön = false) {
    std::vector<SanaTietue> sanat;
    for (int i = 0; i < n; ++i) {
      QString kirjaimet;
      for (int k = i;; k = k / 26 - 1) {
        kirjaimet.prepend(QChar(u'a' + k % 26));
        if (k < 26) break;
      }
      const QString vieras = QStringLiteral("ord") + kirjaimet;
      SanaTietue s = Sana(vieras, QStringLiteral("sana") + kirjaimet);
      s.Sanaluokka = 1;
      s.On_kuva = i < kuvallisia ? -1 : 0;
      s.Kuvanumero = std::int16_t(i < kuvallisia ? i + 1 : 0);
      s.Sanaääni = std::int16_t(i == 0 && ensimmäinen_äänetön ? 0 : 100 + i);
      s.Lauseääni = std::int16_t(200 + i);
      s.Vieraslause = (QStringLiteral("Jag ser *") + vieras + QStringLiteral("*, min vän.")).leftJustified(120);
      s.Suomilause = (QStringLiteral("Näen sanan sana") + kirjaimet + QStringLiteral(".")).leftJustified(120);
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
  }
  // The exercise of type `tyyppi` opened from its tile of the main menu,
  // `teko` done in its window while it is shown modally.
  template <class F>
  static void Harjoita_valikosta(std::int16_t tyyppi, const std::function<void(F&)>& teko) {
    auto& valikko = platform::forms::Load<Päävalikko>();
    testsupport::whenModalOpen([] { return platform::forms::Loaded<F>(); },
                               [&teko](platform::Form& f) { teko(static_cast<F&>(f)); });
    valikko.Kuva_Click(tyyppi - 1);
  }
  // The settings' default deductions (33 % a wrong answer, 40 % help) and
  // help offered.
  static void Oletusvähennykset() {
    GLOBAL::Perusasetukset.Virhevähennys = 0.33;
    GLOBAL::Perusasetukset.Apuvähennys = 0.40;
    GLOBAL::Perusasetukset.Apunäyttö = -1;
  }
  // The help card, once it is open, closed with its own button; its foreign
  // word kept in `sana` when one is given.
  static void Sulje_apukortti(QString* sana = nullptr) {
    testsupport::whenModalOpen([] { return platform::forms::Loaded<FHelp>(); },
                               [sana](platform::Form& f) {
                                 auto& kortti = static_cast<FHelp&>(f);
                                 if (sana) *sana = kortti.Vieras_Sana.Caption();
                                 kortti.X.raiseClick();
                               });
  }
  // n words, the first `kuvallisia` of them with a picture.
  static void Sanat(int n, int kuvallisia) {
    std::vector<SanaTietue> sanat;
    for (int i = 0; i < n; ++i) {
      SanaTietue s = Sana(QStringLiteral("ord%1").arg(i), QStringLiteral("sana%1").arg(i));
      s.On_kuva = i < kuvallisia ? -1 : 0;
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
  }
};
