#pragma once
// The dictionary's design pictures: the flags of the languages and the
// book between the two search boxes, drawn at 32 x 32 (the images stretch
// them to 480 x 480 twips).
#include <QImage>

namespace Sanakirjan_kuvat {

enum class Lippu { Englanti, Ruotsi, Saksa, Ranska, Espanja, Suomi };

QImage Lipun_kuva(Lippu lippu);
QImage Kirjan_kuva();

}  // namespace Sanakirjan_kuvat
