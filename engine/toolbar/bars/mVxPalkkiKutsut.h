#pragma once
// The toolbar actions that belong to no one window (screen help, the
// pupil's own recording, report, settings, manual, special characters,
// practice and test mode, about, the typed exercise number) and the window
// that carries the toolbar now.
#include <QString>
#include <QVariant>

class Palkki_ikkuna;

namespace mVxPalkkiKutsut {

// True while an exercise window is open (set by the exercise launcher).
inline bool Harjoitus_käynnissä = false;

// The window that carries the toolbar now, or nullptr: the main menu while
// no exercise runs, else the loaded window of the current exercise type.
Palkki_ikkuna* Aktiivinen_harjoitusformi();
// The main menu window when it is loaded.
Palkki_ikkuna* Päävalikko();
// The preset of the program's state (exercise or main menu), with the active
// window's bars repainted when asked: what every window over the bars
// restores as it closes.
void Palauta_tila(bool piirrä = true);

void Tyhjennä_harjoitusnumero();
// The digits typed on the main menu so far.
void Siirry_harjoitusnumeroon(const QVariant& numero);
void Näytä_näytön_ohje();
void Aloita_oma_äänitys();
void Lopeta_oma_äänitys();
void Kuuntele_oma_äänitys();
// The play button in its stop face: nothing to do.
void Pysäytä_kuuntelu();
// Lindro: its diploma.
void Näytä_raportti();
// Lindro: its program-contents window.
void Avaa_asetukset();
void Avaa_ohjekirja();
void Näytä_erikoismerkit();
void Harjoitustilaan();
void Testitilaan();
void Näytä_tietoja_ohjelmasta();

void Nollaa();

}  // namespace mVxPalkkiKutsut
