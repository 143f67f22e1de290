#pragma once
// The score gauge of the button bar for one score slot: the slot's
// remaining share against the full share of slot 0; nothing for a slot
// that does not exist.
class Palkki_ikkuna;

namespace lindro {

void Päivitä_paikan_mittari(Palkki_ikkuna& ikkuna, int paikka);

}  // namespace lindro
