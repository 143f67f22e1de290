#pragma once
// The bands of the full-screen windows (title bar, exercise area, sentence
// bar, toolbar), the title text and the toolbar's seven slots.
#include <QString>
#include <cstdint>

class Kehysikkuna;
class Päävalikko;
namespace platform {
class PictureBox;
}

namespace SCREENS {

inline std::int16_t Otsikkorivin_korkeus = 500;
// The beginning of every exercise window's title; the main menu's title.
inline QString Harjoitusotsikon_alku;

// The toolbar's button height, width and top and the slot spacing, from
// the inner rectangle OL; the main menu's seven buttons or the exercise
// windows' six and the wider feedback slot.
struct Palkin_mitat {
  double Korkeus = 0, Leveys = 0, Ylä = 0, Väli = 0, Palautteen_leveys = 0;
};
Palkin_mitat Laske_palkki(double ol_leveys, double ol_korkeus, double skaala, bool päävalikko);

// The four bands at their defaults: title bar 5 % of the screen height,
// toolbar and sentence bar 10 % each at the bottom, the exercise area the
// rest.
void Asettele_paneelit(Kehysikkuna& ikkuna);
// The title bar drawn: the program title and "[type name]".
void Piirrä_otsikkorivi(Kehysikkuna& ikkuna, const QString& teksti);
// The toolbar's buttons, pictures and the sound buttons by the sound mode
// and the devices.
void Asettele_ohjauspalkki(Kehysikkuna& ikkuna);

// The title bar's look and its centred text onto a bar.
void Piirrä_otsikkoteksti(platform::PictureBox& Otsikkorivi, double leveys, const QString& teksti);

}  // namespace SCREENS
