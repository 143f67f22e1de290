#pragma once
// The topic and level window as the login window and the main menu open
// it: shown modally, its answer left in MODULE1::Asetukset_hyväksytty (and
// MODULE1::Aloitus_valittu).

namespace Aihevalinta {

// kirjautumisesta: opened by the login window ("Aloita =>", "<= Edellinen")
// rather than by the main menu ("&OK", "&Peruuta" and the level panel).
void Avaa(bool kirjautumisesta);

}  // namespace Aihevalinta
