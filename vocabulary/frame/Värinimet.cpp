/*
 * Maps the mark-up's colour names to colour values by a linear search of a fixed table.
 * Tunnettu_väri does the search, and Värin_arvo turns its empty result into 0.
 */
#include "vocabulary/frame/Värinimet.h"

#include <array>
#include <utility>

namespace MODULE1 {

namespace {

// Only the name searched for is lower-cased, so every entry must be written in lower case. Red is
// the lowest byte: punainen_3 is 0x0000FF and sininen_3 is 0xFF0000. The size is spelled out and
// must grow with a new entry.
constexpr std::array<std::pair<const char16_t*, std::int32_t>, 41> Värinimet{{
    {u"keltainen_1", 0xE0FFFF}, {u"keltainen_2", 0x80FFFF}, {u"keltainen_3", 0x00FFFF}, {u"keltainen_4", 0x00C0C0},
    {u"valkoinen", 0xFFFFFF},   {u"harmaa_1", 0xC0C0C0},    {u"harmaa_2", 0x808080},    {u"harmaa_3", 0x404040},
    {u"musta", 0x000000},       {u"punainen_1", 0xC0C0FF},  {u"punainen_2", 0x8080FF},  {u"punainen_3", 0x0000FF},
    {u"punainen_4", 0x0000C0},  {u"punainen_5", 0x000080},  {u"punainen_6", 0x000040},  {u"ruskea_1", 0x0080FF},
    {u"ruskea_2", 0x0040C0},    {u"vihreä_1", 0xC0FFC0},    {u"vihreä_2", 0x80FF80},    {u"vihreä_3", 0x00FF00},
    {u"vihreä_4", 0x00C000},    {u"vihreä_5", 0x008000},    {u"vihreä_6", 0x004000},    {u"cyan_1", 0xFFFFC0},
    {u"cyan_2", 0xFFFF80},      {u"cyan_3", 0xFFFF00},      {u"cyan_4", 0xC0C000},      {u"cyan_5", 0x808000},
    {u"cyan_6", 0x404000},      {u"sininen_1", 0xFFC0C0},   {u"sininen_2", 0xFF8080},   {u"sininen_3", 0xFF0000},
    {u"sininen_4", 0xC00000},   {u"sininen_5", 0x800000},   {u"sininen_6", 0x400000},   {u"violetti_1", 0xFFC0FF},
    {u"violetti_2", 0xFF80FF},  {u"violetti_3", 0xFF00FF},  {u"violetti_4", 0xC000C0},  {u"violetti_5", 0x800080},
    {u"violetti_6", 0x400040},
}};

}  // namespace

std::optional<std::int32_t> Tunnettu_väri(const QString& nimi) {
  const QString n = nimi.toLower();
  for (const auto& [värinimi, arvo] : Värinimet)
    if (n == QStringView(värinimi)) return arvo;
  return std::nullopt;
}

// The result 0 stands both for "musta" and for an unknown name; callers that must tell them apart
// use Tunnettu_väri.
std::int32_t Värin_arvo(const QString& nimi) { return Tunnettu_väri(nimi).value_or(0); }

}  // namespace MODULE1
