/*
 * Steps the letter size down one at a time, measuring the sample at each size.
 */
#include "engine/crossword/Ruudun_fontti.h"

#include "platform/runtime/textmeasurer.h"

int Ruudun_mallin_korkeus(float koko, const QString& malli) {
  const platform::TextFont fontti{QStringLiteral("Arial"), koko, true, false};
  return platform::textMeasurer().measure(fontti, malli).height;
}

Ruudun_fontti Sovita_ruudun_fontti(int enintään, const QString& malli) {
  Ruudun_fontti f;
  while (f.Koko > 1 && Ruudun_mallin_korkeus(f.Koko, malli) > enintään) f.Koko -= 1;
  // Measured for the size kept; at size 1 it may still exceed `enintään`.
  f.Korkeus = Ruudun_mallin_korkeus(f.Koko, malli);
  return f;
}
