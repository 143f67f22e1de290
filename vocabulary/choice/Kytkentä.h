#pragma once
// The choice window for types 12-14, the book view for type 19 and the
// dictionary of the main menu, put into the main menu's dispatch.
void Kytke_valinta_ja_sanakirja();
