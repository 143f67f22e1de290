#pragma once
// The window tags of the textbook editions. The workbook finds the textbook
// of its language by the tag; the textbook listens under its edition's tag
// and its second-instance test looks for the same one. Both sides include
// this header, so the values cannot drift apart.
#include <QString>
#include <cstdint>

namespace platform {

namespace windowtag {
constexpr std::uint32_t Ruotsi = 0x0A7E5E01u;
constexpr std::uint32_t Ranska = 0x0A7E5E02u;
constexpr std::uint32_t Saksa = 0x0A7E5E03u;
constexpr std::uint32_t Englanti = 0x0A7E5E04u;
constexpr std::uint32_t Suomi = 0x0A7E5E05u;
constexpr std::uint32_t Suomikir = 0x0A7E5E06u;
}  // namespace windowtag

// The tag of an edition named "ruotsi", "ranska", "saksa", "englanti",
// "suomi" or "suomikir" in any letter case; 0 (no window carries it) for any
// other name.
std::uint32_t windowTagForEdition(const QString& edition);

}  // namespace platform
