#pragma once
// The topic and level window as the login window and the main menu open
// it. Its library sets Näytä; it shows the window modally and leaves its
// answer in MODULE1::Aloitus_valittu (from the login) or
// MODULE1::Asetukset_hyväksytty (from the main menu).
#include <functional>

namespace Asetus2 {

// kirjautumisesta: opened by the login window ("Aloita =>", "<= Edellinen")
// rather than by the main menu ("&OK", "&Peruuta" and the level panel).
inline std::function<void(bool kirjautumisesta)> Näytä;

// Without the window the pupil's stored choices stand: the login goes on
// and the main menu changes nothing.
void Avaa(bool kirjautumisesta);

}  // namespace Asetus2
