#pragma once
// The program's start object and the steps of its flow that the subsystems
// above the shell provide (the login window, the bars, the menu module and
// the main menu). The program's main, or those modules, fill Vaiheet; a
// step not provided is skipped.
#include "engine/shell/mMain.h"

#include <QString>
#include <functional>
#include <utility>

namespace mMain {

struct Kulkuvaiheet {
  // The login window frmKirjautuminen: loaded (its own load runs), shown
  // not modal, unloaded.
  std::function<void()> Lataa_kirjautuminen;
  std::function<void()> Näytä_kirjautuminen;
  std::function<void()> Sulje_kirjautuminen;
  // The texts of its name and password fields.
  std::function<QString()> Kirjautumisnimi;
  std::function<QString()> Kirjautumissalasana;
  // The default pupil's password (the setting of six capital letters).
  std::function<QString()> Oletussalasana;

  // The menu module: mValikkoMain.Lue_tasotiedosto; the theme folder and
  // theme file set, then mValikkoMain.Lue_valikkotyyli into slot 0; the
  // exercise-type list path set, then mValikkoMain.Lue_harjoitustyypit.
  std::function<void()> Lue_tasotiedosto;
  std::function<void(const QString& teemakansio, const QString& teematiedosto)> Lue_valikkotyyli;
  std::function<void(const QString& polku)> Lue_harjoitustyypit;
  // The toolbar: mVxPalkkiKoodi.Alusta_painikepalkki, then the presets
  // cPalkkiTila.Tyhjä and cPalkkiTila.Päävalikko.
  std::function<void()> Alusta_painikepalkki;
  // The main menu frmPäävalikko: shown not modal (its load closes the wait
  // dialog), unloaded.
  std::function<void()> Näytä_päävalikko;
  std::function<void()> Sulje_päävalikko;

  // Lindro: before the splash, a picture of "paitau.kiz" into the bars'
  // eighth memory picture; the splash's course index, clip index and
  // background pictures.
  std::function<void()> Lataa_paitakuva;
  std::function<void()> Lue_kurssihakemisto;
  std::function<void()> Lue_leikeindeksi;
  std::function<void()> Alusta_taustakuvat;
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

// The copyright notice of the splash and the caption bar.
QString Tekijänoikeusteksti();

// The flow's program-wide state back to the values before start-up (tests).
void Nollaa_kulku();

}  // namespace mMain
