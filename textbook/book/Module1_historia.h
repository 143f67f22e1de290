#pragma once
// The text tab shown, the navigation window's page, and one page history per
// text tab shown in the history tree.
#include <QString>
#include <cstdint>

namespace Module1 {

// The navigation page shown: 1 contents, 2 search, 3 own collection,
// 4 sticky notes, 5 page history; 0 before any was chosen.
inline std::int16_t Navigointisivu = 0;
// A section is being dragged from a text onto the own collection.
inline bool Raahaus_kokoelmaan = false;
// At most this many slots a history keeps.
constexpr int Historian_pituus = 30;

// Shows text tab t (0..2) and hides the others; -1 hides all.
void Näytä_välilehti(std::int16_t t);
// 0 contents, 1 search, 2 sticky notes, 3 page history, 4 own collection;
// any other value only hides the trees.
void Vaihda_navigointisivu(std::int32_t sivu);
// Records a page in the current tab's history: the section of an entry name
// (or path), or when that is empty a key as stored ("3.1#kohde").
void Lisää_sivuhistoriaan(const QString& tiedostonimi, const QString& avain);
// The history tree rebuilt for the current tab.
void Päivitä_sivuhistoria();
// The history tree's text of a stored entry ("" when its section has no title).
QString Historiateksti(const QString& merkintä);

}  // namespace Module1
