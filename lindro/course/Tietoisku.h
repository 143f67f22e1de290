#pragma once
// The info burst's rules without the window: its text files, the paragraph
// a play starts from, the clip id of a paragraph and the slider's place
// while a clip plays.
#include "engine/gapfill/Aukkotehtävä.h"

#include <QString>
#include <cstdint>

namespace Tietoisku {

// Tehtavat + Kielitunnus + course + "J" + section + "R.sal" (the Swedish
// text) or "S.sal" (the translation).
QString Tekstitiedosto(int kurssi, int jakso, bool suomennos);
// The paragraph a play starts from, the slider at `arvo` (0 counts as 1):
// back to the start of its group. 0 when nothing plays (the slider at its
// maximum, or no paragraph table).
int Aloituskappale(const Tietuetaulukko<RajaTietue>& kappaleet, int arvo, int enimmäis);
// Format(record, "000") + Format(paragraph, "0000").
QString Leikkeen_tunnus(std::int16_t numero, int kappale);
// The slider while a clip from $(alku) to $(loppu) plays at `sijainti`,
// started at slider value `alku_arvo`; unchanged (-1) when the step is 0.
int Liukusäätimen_arvo(const QString& alku, const QString& loppu, int enimmäis, int alku_arvo, std::int32_t sijainti);

}  // namespace Tietoisku
