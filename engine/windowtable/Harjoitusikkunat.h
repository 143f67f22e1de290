#pragma once
// Pelvio3's exercise windows, registered by exercise type in the menu's
// launcher: each is shown modally and reads the exercise that the launcher
// has made current.
namespace mHarjoitusikkunat {

void Rekisteröi();

}  // namespace mHarjoitusikkunat
