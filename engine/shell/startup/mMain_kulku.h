#pragma once
// The program's start object and the steps of its flow that the subsystems
// above the shell provide (the login window, the bars, the menu module and
// the main menu). The program's wiring fills Vaiheet.
#include "engine/shell/mMain.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <utility>

namespace mMain {

struct Kulkuvaiheet {
  template <class S>
  using Piste = platform::ServicePoint<S>;
  static constexpr platform::RequiredIn Pelvio3{"pelvio3"}, Lindro{"lindro"}, Molemmat{"pelvio3", "lindro"};

  // The login window frmKirjautuminen: loaded (its own load runs), shown
  // not modal, unloaded.
  Piste<void()> Lataa_kirjautuminen{"mMain::Vaiheet.Lataa_kirjautuminen", Molemmat};
  Piste<void()> Näytä_kirjautuminen{"mMain::Vaiheet.Näytä_kirjautuminen", Molemmat};
  Piste<void()> Sulje_kirjautuminen{"mMain::Vaiheet.Sulje_kirjautuminen", Molemmat};
  // The texts of its name and password fields.
  Piste<QString()> Kirjautumisnimi{"mMain::Vaiheet.Kirjautumisnimi", Molemmat};
  Piste<QString()> Kirjautumissalasana{"mMain::Vaiheet.Kirjautumissalasana", Molemmat};
  // The default pupil's password (the setting of six capital letters).
  Piste<QString()> Oletussalasana{"mMain::Vaiheet.Oletussalasana", Molemmat};

  // The menu module: mValikkoMain.Lue_tasotiedosto; the theme folder and
  // theme file set, then mValikkoMain.Lue_valikkotyyli into slot 0; the
  // exercise-type list path set, then mValikkoMain.Lue_harjoitustyypit.
  Piste<void()> Lue_tasotiedosto{"mMain::Vaiheet.Lue_tasotiedosto", Pelvio3};
  Piste<void(const QString& teemakansio, const QString& teematiedosto)> Lue_valikkotyyli{
      "mMain::Vaiheet.Lue_valikkotyyli", Pelvio3};
  Piste<void(const QString& polku)> Lue_harjoitustyypit{"mMain::Vaiheet.Lue_harjoitustyypit", Molemmat};
  // The toolbar: mVxPalkkiKoodi.Alusta_painikepalkki, then the presets
  // cPalkkiTila.Tyhjä and cPalkkiTila.Päävalikko.
  Piste<void()> Alusta_painikepalkki{"mMain::Vaiheet.Alusta_painikepalkki", Molemmat};
  // The main menu frmPäävalikko: shown not modal (its load closes the wait
  // dialog), unloaded.
  Piste<void()> Näytä_päävalikko{"mMain::Vaiheet.Näytä_päävalikko", Molemmat};
  Piste<void()> Sulje_päävalikko{"mMain::Vaiheet.Sulje_päävalikko", Molemmat};

  // Lindro: before the splash, a picture of "paitau.kiz" into the bars'
  // eighth memory picture; the splash's course index, clip index and
  // background pictures.
  Piste<void()> Lataa_paitakuva{"mMain::Vaiheet.Lataa_paitakuva", Lindro};
  Piste<void()> Lue_kurssihakemisto{"mMain::Vaiheet.Lue_kurssihakemisto", Lindro};
  Piste<void()> Lue_leikeindeksi{"mMain::Vaiheet.Lue_leikeindeksi", Lindro};
  Piste<void()> Alusta_taustakuvat{"mMain::Vaiheet.Alusta_taustakuvat", Lindro};

  // Every step emptied (tests).
  void Nollaa() {
    for (platform::ServicePoint<void()>* p : {&Lataa_kirjautuminen, &Näytä_kirjautuminen, &Sulje_kirjautuminen,
                                              &Lue_tasotiedosto, &Alusta_painikepalkki, &Näytä_päävalikko,
                                              &Sulje_päävalikko, &Lataa_paitakuva, &Lue_kurssihakemisto,
                                              &Lue_leikeindeksi, &Alusta_taustakuvat})
      *p = nullptr;
    Kirjautumisnimi = nullptr;
    Kirjautumissalasana = nullptr;
    Oletussalasana = nullptr;
    Lue_valikkotyyli = nullptr;
    Lue_harjoitustyypit = nullptr;
  }
};
inline Kulkuvaiheet Vaiheet;

// The start: refuses a second instance, sets up the program-wide state,
// runs the splash and shows the login window. Returns with the login window
// shown; the program then lives on window events.
void Main();

// The name and password the textbook is started with at log-in: the login
// window's fields when both are filled, else the default pupil's when the
// "Oletustietojentallennus" setting is 1, else both empty.
std::pair<QString, QString> Kirjaohjelman_tunnukset();
// Those of this login, taken on the way to the main menu and kept in memory
// only (the pupil record keeps the password's one-way form): the textbook's
// later starts and restarts use them. Empty before a login and after log-out.
const std::pair<QString, QString>& Kirjautumisen_tunnukset();

// The copyright notice of the splash and the caption bar.
QString Tekijänoikeusteksti();

// The flow's program-wide state back to the values before start-up (tests).
void Nollaa_kulku();

}  // namespace mMain
