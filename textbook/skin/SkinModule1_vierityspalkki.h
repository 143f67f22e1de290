#pragma once
// The reader's own scroll bar: the track shows the unpressed background
// under it; the thumb is built from the skin's top cap, middle and bottom
// cap bitmaps and drawn over the background with yellow transparent.
namespace platform {
class PictureBox;
}

namespace SkinModule1 {

// The thumb's transparent colour (&H0000FFFF&).
constexpr unsigned Läpinäkyvä_keltainen = 0xFFFFFF00u;  // ARGB

// tausta: the reader's background (the track lies on it); kisko: the track;
// palkki: the thumb inside the track, already at its height. The bar
// pictures are loaded once in the run.
void Piirrä_vierityspalkki(platform::PictureBox& tausta, platform::PictureBox& kisko, platform::PictureBox& palkki);

}  // namespace SkinModule1
