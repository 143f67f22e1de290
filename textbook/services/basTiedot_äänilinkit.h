#pragma once
// The sound links of the section shown in each text tab: words of the text
// that play a clip of the edition's sound package when clicked.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Element i of both lists is one link; an emptied tab holds one empty link.
struct ÄänilinkkiTietue {
  QStringList Tekstit{QString()};
  std::vector<std::int16_t> Numerot{0};
};

namespace basTiedot {

// One per text tab, indexed like Module1::Nykyinen_välilehti.
inline std::array<ÄänilinkkiTietue, 3> Äänilinkit;

// The links of the section text (tags included) into the current tab's
// entry. A link without a sound number (0) is listed on the clipboard for
// the book's authors: a line break, the link text, "|" and the section's
// entry name per link. False when a link's number is missing or not a
// 16-bit number: the links before it stay recorded and nothing goes to the
// clipboard.
bool Lue_äänilinkit(const QString& teksti);
// The tab's links emptied; a number outside 0..2 empties all three.
void Tyhjennä_äänilinkit(std::int16_t välilehti);
// The sound number of a clicked link text, letter case ignored; nothing
// when the current tab has no such link.
std::optional<std::int16_t> Äänilinkin_numero(const QString& teksti);

}  // namespace basTiedot

namespace basÄänet {

// Plays the clip whose number the text ends with (its last five characters)
// from the edition's sound package; nothing when the package is not there.
void Soita_äänilinkki(const QString& numero);

}  // namespace basÄänet
