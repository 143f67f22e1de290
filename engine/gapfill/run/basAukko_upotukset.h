#pragma once
// The pictures of a gap-fill text. The text names its picture objects and
// puts them in two groups: group 1 are the embedded pictures whose records
// (`Upotukset`) keep their anchors, group 2 the plain pictures; each object
// takes the package picture that its entry in `Kuvat1` or `Kuvat2` names.
// A picture is one character of the text, so it moves with the text by
// itself; the records follow it.
#include "engine/gapfill/Aukkotehtävä.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace platform {
class RichDocument;
}  // namespace platform

namespace basAukko {

// What one picture object of the text loads: by name from the text picture
// package, by number when the name is one, or the teacher picture.
struct Tekstikuva {
  int Objekti = 0;
  QString Kuvanimi;
  bool Opettaja() const { return Kuvanimi == QStringLiteral("opettaja"); }
  // The picture's number when its name is a number, else 0.
  std::int16_t Numero() const;
};

// The group-1 objects into `Upotukset`, in the text's order: each record
// gets the object's number (as object and as its window) and its place.
// Unless `säilytä`, the table is first emptied to its element 0.
void Kerää_upotukset(const platform::RichDocument& teksti, bool säilytä, Tietuetaulukko<UpotusTietue>& upotukset);

// The pictures the objects of a group take: for each object of the group,
// the first entry of its list not yet used whose object name (trimmed, in
// any letter case) is the object's name; an entry without a picture name
// loads nothing.
std::vector<Tekstikuva> Lataa_tekstikuvat(int ryhmä, const platform::RichDocument& teksti,
                                          const TehtävätiedotTietue& tiedot);

// The group-2 entries learn their object (`Ikkuna`), when the list names any
// picture: for each object the first entry whose object name, in any letter
// case but untrimmed, is the object's.
void Liitä_kuvaikkunat(const platform::RichDocument& teksti, TehtävätiedotTietue& tiedot);

// After the text's length changed from `vanha_pituus` at `muutoskohta`: the
// anchors at or after it (and those at 0) move by the change.
void Siirrä_ankkurit(std::int32_t uusi_pituus, std::int32_t vanha_pituus, std::int32_t muutoskohta,
                     Tietuetaulukko<UpotusTietue>& upotukset);

// Every anchored record back at its object's place in the text (a record
// with a negative anchor stays unanchored).
void Ankkuroi_upotukset(const platform::RichDocument& teksti, Tietuetaulukko<UpotusTietue>& upotukset);

}  // namespace basAukko
