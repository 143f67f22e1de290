#pragma once
// What Lindro's dictation window takes from the course side, set by the
// program's main: the name the launcher keeps for the running exercise
// (the status line's topic), the exercise's picture name (kinds 1 and 2),
// and the look of Lindro's own button on the listen button. While one is
// unset the window goes on without it.
#include <QString>
#include <functional>

namespace platform {
class PictureBox;
}

namespace Kuvasanelun_palvelut {

inline std::function<QString()> Harjoituksen_nimi;
inline std::function<QString()> Hae_harjoituksen_kuvanimi;
// The listen button's face: the caption "Kuuntele", its top picture and
// frame, and the tooltip text.
inline std::function<void(platform::PictureBox& painike, const QString& vihje)> Aseta_kuuntelupainike;

inline void Nollaa() {
  Harjoituksen_nimi = nullptr;
  Hae_harjoituksen_kuvanimi = nullptr;
  Aseta_kuuntelupainike = nullptr;
}

}  // namespace Kuvasanelun_palvelut
