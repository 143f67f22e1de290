#pragma once
// Words of the gap-fill text and the pupil's answers: the word at a text
// position, the clean-up of a typed answer, its look-up among an item's
// alternatives and the weight of a near miss.
#include <QString>
#include <cstdint>

struct AukkokohtaTietue;

namespace basAukko {

// The word at a position (from 1, as the text's characters count) with the
// separators around it removed; `kohta` receives where the cut began. A
// hyphen between two letters stays (well-known), any other hyphen goes.
QString Poimi_sana_kohdasta(const QString& teksti, std::int32_t& kohta);

// The answer as it is compared: trimmed, no-break spaces as spaces, no "*",
// single spaces between words, apostrophes unified.
QString Siisti_vastaus(const QString& vastaus);
// The item's model answer as it is compared: trimmed, apostrophes unified.
QString Mallivastaus(const AukkokohtaTietue& kohta);
// The first alternative (1..) equal to the answer after apostrophe
// unification: -1 when it is accepted, its index when it is correct only in
// principle; 0 when none matches.
std::int16_t Etsi_vaihtoehto(const AukkokohtaTietue& kohta, const QString& vastaus);

// A wrong answer compared with the accepted answers: the marks and aligned
// text of the closest one, and the weight of the wrong-attempt penalty (a
// near miss within 15 % costs that share only).
struct Väärän_vastauksen_merkinnät {
  QString Merkit;
  QString Kohdistettu;
  float Paino = 100;
};
Väärän_vastauksen_merkinnät Merkitse_väärä(const AukkokohtaTietue& kohta, const QString& vastaus);

}  // namespace basAukko
