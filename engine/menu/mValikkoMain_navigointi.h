#pragma once
// Moving through the cascade of menu boxes: keys, the pointer, previous and
// next, the typed exercise number, the jump to a menu path, and the info
// line of the selected cell. The state is mValikkoMain's (mValikkoMain.h);
// the boxes are the registered menu window's (Valikkoikkuna.h).
#include "engine/menu/mValikkoMain.h"

#include <QString>
#include <cstdint>

namespace mValikkoMain {

// The selected cell of the active box, or nullptr.
const ValikkosoluTietue* Valittu_solu();

// Keys while the number field is not being edited, and while it is.
void Valikkonäppäin(int näppäin);
void Numeronäppäin(int näppäin);
// The pointer over box i at y (pixels), and a release there.
void Hiiri_laatikon_päällä(int laatikko, float y);
void Hiiri_vapautettu(int laatikko, float y);
// The toolbar's previous and next.
void Edellinen_kohta();
void Seuraava_kohta();
// Opens the cascade along a path ("3.2.4.") and selects its last cell; a
// path that does not fit the grid changes nothing. False then.
bool Valitse_valikkokohta(const QString& polku);
// The info line of the selected cell.
QString Muodosta_valikon_inforivi();
// The number field shows the selected exercise cell's course-table row (or
// nothing); with `valinta_muuttui` the info text becomes the info line.
void Päivitä_numerokenttä(bool valinta_muuttui);
// The boxes from `ensimmäinen` on hidden.
void Piilota_laatikot(int ensimmäinen);
// The active box repainted with its selection.
void Piirrä_aktiivinen();

// The last pointer y over a box (pixels).
inline float Hiiren_rivi_y = 0;

}  // namespace mValikkoMain
