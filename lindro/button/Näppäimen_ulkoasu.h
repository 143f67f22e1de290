#pragma once
// The captioned picture faces the exercise windows give their buttons: a
// picture of the pattern package "pin.kiz" in the pictures folder, with a
// caption fitted into the face and centred.
#include "lindro/button/Näppäin.h"

#include <QString>
#include <cstdint>

namespace Näppäimen_ulkoasu {

// The pattern package's path in the pictures folder.
QString Kuviopaketti();

// Loads picture `numero` of the pattern package (stretched) as the top
// picture, writes `teksti` at the largest size from `pienin` to `suurin`
// that fits (when `koko` is 0; else at `koko`), centres it, turns the top
// picture on or off (`kuva_näkyy`) and redraws the face. Returns the size.
std::int16_t Aseta_kuvapinta(Näppäin& nappi, std::int16_t numero, const QString& teksti, std::int16_t pienin,
                             std::int16_t suurin, bool kuva_näkyy = true, std::int16_t koko = 0);

// Loads the named picture of another package as the top picture, without
// a caption, and redraws.
void Aseta_nimetty_kuva(Näppäin& nappi, const QString& paketti, const QString& nimi);

}  // namespace Näppäimen_ulkoasu
