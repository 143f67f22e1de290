#pragma once
// The own collection: headings of the user's own with book sections under
// them, in the own-collection tree of the navigation window. A heading's key
// is "otsikko:" and its name; a section's key is its contents-tree key, "|"
// and the heading's name, so a section stands once under each heading.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

class Kirjapuu;
class Navigointipuu;

namespace Module1 {

constexpr int Otsikon_pituus = 50;

// The skinned input box of the start-up's dialogs (title, prompt, default
// answer, icon, style): the typed answer, "" when cancelled.
inline platform::ServicePoint<QString(const QString& otsikko, const QString& kehote, const QString& oletus,
                                      std::int32_t kuvake, std::int32_t tyyli)>
    Syöttöikkuna{"Module1::Syöttöikkuna"};

// Asks for a heading name and adds the heading at the end: true when a
// name was given, false when cancelled.
bool Luo_otsikko(Kirjapuu& kokoelma, Kirjapuu& sisällys);
// The selected heading with its sections, after asking when it has any.
void Poista_otsikko(Kirjapuu& kokoelma);
// The section of the current tab under the selected heading (or the
// heading of the selected section); with nothing selected a heading is
// asked for first.
void Lisää_kokoelmaan(Kirjapuu& kokoelma, Kirjapuu& sisällys);
// The selected section, after asking.
void Poista_kokoelmasta(Kirjapuu& kokoelma);
// Opens the selected node's section in the current tab (kokoelmasta: the
// tree holds own-collection keys); the section already shown goes back to
// its top.
void Avaa_valittu_pykälä(Navigointipuu& puu, bool kokoelmasta);

// Which items of the collection's popup menu are enabled.
struct Kokoelmavalikko {
  bool Lisää = false, Poista_otsikko = false, Poista_pykälä = false, Siirry = false, Nimeä = false,
       Pienennä_kaikki = false, Laajenna_kaikki = false;
  bool operator==(const Kokoelmavalikko&) const = default;
};
// Selects node 1 first when the tree has nodes and none is selected.
Kokoelmavalikko Päivitä_kokoelmavalikko(Kirjapuu& kokoelma);

// The heading a node stands under (itself for a heading); 0 for none.
int Otsikko_solmulle(const Navigointipuu& kokoelma, int i);

}  // namespace Module1
