#pragma once
// The program-wide state that the main menu, the exercise windows and the
// frame's small windows share. Flags are 16-bit, -1 on and 0 off.
#include <array>
#include <cstdint>

namespace MODULE1 {

// The action block: the dictionary, the word help card and the speech
// bubble each set their member while they are open; the frame then does
// nothing for the window below.
enum Toimintaeston_jäsen { Sanakirja_auki = 0, Apukortti_auki = 1, Puhekupla_auki = 2 };
inline std::array<std::int16_t, 3> Toimintaesto{};
inline bool Toiminta_estetty() { return Toimintaesto[0] != 0 || Toimintaesto[1] != 0 || Toimintaesto[2] != 0; }

// By exercise type 1..18 (element 0 unused): a window serving the type is
// loaded.
inline std::array<bool, 19> Tehtävä_auki{};
inline bool Tarmelo_auki = false;

// Hints of the exercise area's items are shown; an exercise clears it when
// its last item is done.
inline std::int16_t Kohdevihjeet = -1;
// Ticks of the end-of-exercise timers.
inline std::int16_t Lopetuslaskuri = 0;

// The speech bubble's message number and its answer.
inline std::int16_t Ohjeviesti = 0;
inline std::int16_t Ohjevastaus = 0;

// System picture of the first exercise-type picture of the main menu.
inline std::int16_t Ensimmäinen_tehtäväkuva = 131;
// The grey level of the gap-sentence window's background.
inline std::int16_t Aukkopohjan_sävy = 190;
// The toolbar background picture (kind "T") of the settings string.
inline std::int16_t Taustakuvan_numero = 1;
// The exercise-picture set of the display theme.
inline std::int16_t Tehtäväkuvasarja = 0;
inline bool Automaattinen_näyttö_päällä = false;

// The topic window's results: the pupil accepted the choices (from the main
// menu) or started (from the login window).
inline bool Asetukset_hyväksytty = false;
inline bool Aloitus_valittu = false;
// False from the login window's load until it hands over to the main menu.
inline bool Kirjautuminen_ohi = false;

void Nollaa_kehystila();

}  // namespace MODULE1
