#pragma once
// Helpers of the hit-game, dictation, crossword and placement windows: the
// screen pointer, a fresh theme picture, and the word under a click in a
// text label (for the dictionary).
#include <QString>
#include <cstdint>

namespace platform {
class Image;
class Label;
class PictureBox;
}  // namespace platform

namespace mOsuma {

// Position, from 0, of the word Hae_sana_sanakirjasta found last.
inline std::int16_t Valittu_sananumero = 0;

// 0 default, 11 hourglass.
void Aseta_hiiren_osoitin(std::int16_t osoitin);
// One of the pupil's exercise-theme pictures (1..10, at random).
void Lataa_teemakuva(platform::Image& kuva);
void Lataa_teemakuva(platform::PictureBox& kuva);
// The word under the point (x, y in the label's twips) of a label's caption,
// without one trailing "?", "!", "." or ","; empty for a one-word caption
// or when no word reaches the point. The label is made auto-sized.
QString Hae_sana_sanakirjasta(float x, float y, platform::Label& teksti);

}  // namespace mOsuma
