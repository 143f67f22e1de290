#pragma once
// The 16-bit number a text of an exercise item begins with (a sound number
// written as digits), to the nearest whole number; 0 when the text holds no
// number or one outside 16 bits, since item texts are outside input.
#include <QString>
#include <cstdint>

std::int16_t Tekstin_luku(const QString& teksti);
