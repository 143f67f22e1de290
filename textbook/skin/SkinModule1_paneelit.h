#pragma once
// The reader's floating panels (tool palette, recorder panel): a roll in or
// out in the panel's skin direction, and a slide by its skin offsets. Both
// let pending events run after every step.
#include "textbook/skin/SkinModule1_lauseke.h"

#include "platform/runtime/servicepoint.h"

#include <QPoint>

#include <array>
#include <cstdint>

namespace platform {
class Control;
}

namespace SkinModule1 {

// Element 0 the tool palette, 1 the recorder panel: true while it rolls.
inline std::array<bool, 2> PaneeliLiikkuu{};
// The reader window disables and enables its window buttons (and the
// palette) around a roll.
inline platform::ServicePoint<void(const QString& paneeli, bool rullaa)> Paneelin_rullaus{
    "SkinModule1::Paneelin_rullaus"};

// tila 1: away from the base position by the panel's offsets (vertical
// first); any other: back to the base (horizontal first). A hidden panel
// jumps at once.
void Siirrä_paneeli(platform::Control& paneeli, std::int32_t tila, std::int32_t vasen, std::int32_t ylä,
                    const Ominaisuuden_lukija& lukija = {});
// The panel's skin offsets (twips), by which mode 1 slides it from its base.
QPoint Paneelin_siirtymä(const platform::Control& paneeli, const Ominaisuuden_lukija& lukija = {});
// Shows a hidden panel or hides a visible one, rolling over the steps in
// its direction (handed back; -1 none: at once).
void Näytä_paneeli(platform::Control& paneeli, std::int32_t& suunta, std::int32_t askeleet);

}  // namespace SkinModule1
