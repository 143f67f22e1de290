#pragma once
// The grammar-topic popup of the matching and dictation windows' textbook
// button, and the filling of any popup's topic entries: each topic with a
// code becomes an entry whose caption is its title and whose Tag is the
// textbook section it opens.
#include "engine/scoring/Harjoitustiedostot.h"

#include "platform/forms/menu.h"

#include <cstdint>
#include <functional>

class Kielioppiaihevalikko {
public:
  Kielioppiaihevalikko();
  Kielioppiaihevalikko(const Kielioppiaihevalikko&) = delete;
  Kielioppiaihevalikko& operator=(const Kielioppiaihevalikko&) = delete;

  platform::Menu mnuPOPUP_Kielioppiaiheet;
  platform::Menu& mnuPOPUP_Kielioppiaiheet_otsikko;
  platform::Menu& mnuPOPUP_Kielioppiaiheet_viiva;
  // Submenus holding the item arrays mnuPOPUP_Tehtävän_kielioppiaihe and
  // mnuPOPUP_Tehtäväkohdan_kielioppiaihe.
  platform::Menu& mnuPOPUP_Tehtävän_kielioppiaiheet;
  platform::Menu& mnuPOPUP_Tehtäväkohdan_kielioppiaiheet;
  platform::Menu& mnuPOPUP_Tehtävän_sisällysluettelo;

  // The entries' actions: a topic of the exercise, of the item, the table
  // of contents (each with the entry's Tag).
  std::function<void(const QString& aihe)> Tehtävän_aihe_valittu;
  std::function<void(const QString& aihe)> Kohdan_aihe_valittu;
  std::function<void()> Sisällysluettelo_valittu;

  // Every entry above element 0 of both arrays unloaded.
  void Tyhjennä();
  // Shows the popup; the table of contents' Tag is set first.
  void Näytä();

  // Entries 0.. of an item array from topic pairs (kohta -1: the exercise's
  // own): every pair with a code gets entry i (loaded for i > 0) with the
  // topic's caption and section. True when any entry was filled.
  static bool Täytä(platform::Menu& taulukko, const Tietuetaulukko<TekstipariTietue>& aiheet, std::int16_t kohta);
  // Element i above 0 of the array unloaded, the highest first; element 0
  // unchecked.
  static void Tyhjennä(platform::Menu& taulukko);
  // The topics as the help page lists them: each code, or code "#" sub-code.
  static QStringList Aihelista(const Tietuetaulukko<TekstipariTietue>& aiheet);
};
