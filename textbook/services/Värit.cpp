/*
 * Turns a colour text into a number with red in the low byte, green in the next and blue above it.
 * A text with a comma is read as components; any other is lowercased and looked up in the shade
 * table, then among the two names without a shade number.
 */
#include "textbook/services/Värit.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <array>

namespace Värit {

namespace {

namespace vb = platform::vb;

struct Rgb {
  int r, g, b;
};

struct Värisarja {
  const char16_t* Nimi;
  int Sävyjä;
  std::array<Rgb, 6> Sävyt;  // shade 1 (lightest) first
};

// The count bounds the lookup, not the array: "harmaa" has 4 shades, and its two empty slots would
// otherwise make "harmaa5" read as black.
constexpr std::array<Värisarja, 8> Sarjat{{
    {u"punainen", 6, {{{255, 192, 192}, {255, 128, 128}, {255, 0, 0}, {192, 0, 0}, {128, 0, 0}, {64, 0, 0}}}},
    {u"ruskea", 6, {{{255, 224, 192}, {255, 192, 128}, {255, 128, 0}, {192, 64, 0}, {128, 64, 0}, {128, 64, 64}}}},
    {u"keltainen", 6, {{{255, 255, 192}, {255, 255, 128}, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}, {64, 64, 0}}}},
    {u"vihreä", 6, {{{192, 255, 192}, {128, 255, 128}, {0, 255, 0}, {0, 192, 0}, {0, 128, 0}, {0, 64, 0}}}},
    {u"cyan", 6, {{{192, 255, 255}, {128, 255, 255}, {0, 255, 255}, {0, 192, 192}, {0, 128, 128}, {0, 64, 64}}}},
    {u"sininen", 6, {{{192, 192, 255}, {128, 128, 255}, {0, 0, 255}, {0, 0, 192}, {0, 0, 128}, {0, 0, 64}}}},
    {u"violetti", 6, {{{255, 192, 255}, {255, 128, 255}, {255, 0, 255}, {192, 0, 192}, {128, 0, 128}, {64, 0, 64}}}},
    {u"harmaa", 4, {{{224, 224, 224}, {192, 192, 192}, {128, 128, 128}, {64, 64, 64}, {}, {}}}},
}};

// {255, 128, 0} gives 255 + 256 * 128 = 33023, which is &H000080FF.
std::int32_t Arvo(const Rgb& c) { return c.r + 256 * c.g + 65536 * c.b; }

// A component: the leading number of the part, to the nearest whole number
// (halves to even), kept within 0..255.
int Osa(const QString& teksti) {
  const double arvo = vb::Val(teksti);
  // Limiting comes before rounding, so CInt only meets values between 0 and 255: "300" gives 255,
  // "-5" gives 0.
  if (arvo >= 255) return 255;
  if (arvo <= 0) return 0;
  return vb::CInt(arvo);
}

}  // namespace

std::optional<std::int32_t> Anna_väri(const QString& nimi) {
  const int p1 = vb::InStr(nimi, QStringLiteral(","));
  if (p1 > 0) {
    // Positions count from 1 and 0 means not found. Without a second comma the green part runs to
    // the end of the text and blue is 0, so "10,20" gives 10 + 256 * 20 = 5130.
    const int p2 = vb::InStr(p1 + 1, nimi, QStringLiteral(","));
    const int toinen_loppu = p2 > 0 ? p2 : vb::Len(nimi) + 1;
    // This part still ends with its comma; Osa reads the leading number only.
    const int punainen = Osa(vb::Left(nimi, p1));
    const int vihreä = Osa(vb::Mid(nimi, p1 + 1, toinen_loppu - p1 - 1));
    const int sininen = p2 > 0 ? Osa(vb::Mid(nimi, p2 + 1)) : 0;
    return punainen + 256 * vihreä + 65536 * sininen;
  }
  const QString pieni = vb::LCase(nimi);
  for (const Värisarja& sarja : Sarjat)
    for (int sävy = 1; sävy <= sarja.Sävyjä; ++sävy)
      if (pieni == QString::fromUtf16(sarja.Nimi) + QString::number(sävy))
        return Arvo(sarja.Sävyt[static_cast<std::size_t>(sävy - 1)]);
  if (pieni == u"valkoinen") return Arvo({255, 255, 255});
  if (pieni == u"musta") return 0;
  return std::nullopt;
}

}  // namespace Värit
