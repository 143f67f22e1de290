#pragma once
// Deleting sticky notes from the note tree's popup and from a note's own
// popup, each after a question; the page and the note tree follow.
#include <cstdint>

class Kirjapuu;

namespace Module2 {

// The note selected in the note tree.
void Poista_valittu_muistilappu(Kirjapuu& puu);
// Every note of the selected node's section.
void Poista_pykälän_muistilaput(Kirjapuu& puu);
// Every note of the book.
void Poista_kaikki_muistilaput(Kirjapuu& puu);
// Note lappu (from 1) of the section of the current tab.
void Poista_muistilappu(Kirjapuu& puu, int lappu);

}  // namespace Module2
