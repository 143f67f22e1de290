#pragma once
// The letter font of a crossword grid: Arial bold, whose cell edge is the
// height of accented capitals and a descender ("ÄÅy").
#include <QString>

struct Ruudun_fontti {
  float Koko = 35;
  int Korkeus = 0;  // twips
};

// The height of the sample at a size, as the text service measures it.
int Ruudun_mallin_korkeus(float koko, const QString& malli = QStringLiteral("ÄÅy"));
// From size 35 down, the first whose sample is no taller than `enintään`;
// size 1 when none is, since the room then admits no font at all.
Ruudun_fontti Sovita_ruudun_fontti(int enintään, const QString& malli = QStringLiteral("ÄÅy"));
