/*
 * Turns a sticky-note kind into a background or text colour by finding the colour's name in a
 * table and asking Värit for its value.
 */
#include "textbook/services/Module2_lappuvärit.h"

#include "textbook/services/Värit.h"

#include <QString>

namespace Module2 {

namespace {

struct Lapun_värit {
  const char16_t* tausta;
  const char16_t* teksti;
};
// The kind is the row index, so rows must keep their order, and their number must match the limit
// in Laji_kelpaa.
constexpr Lapun_värit Lajien_värit[] = {
    {u"valkoinen", u"musta"}, {u"valkoinen", u"sininen5"}, {u"keltainen1", u"keltainen5"}, {u"punainen1", u"punainen5"}};

bool Laji_kelpaa(std::int16_t laji) { return laji >= 0 && laji < 4; }

}  // namespace

std::int32_t Anna_lapun_taustaväri(std::int16_t laji) {
  return Laji_kelpaa(laji) ? Värit::Väriarvo(QString::fromUtf16(Lajien_värit[laji].tausta)) : 0;
}

std::int32_t Anna_lapun_tekstiväri(std::int16_t laji) {
  return Laji_kelpaa(laji) ? Värit::Väriarvo(QString::fromUtf16(Lajien_värit[laji].teksti)) : 0;
}

}  // namespace Module2
