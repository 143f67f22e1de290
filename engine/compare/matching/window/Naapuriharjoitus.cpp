/*
 * Searches the course table in one direction, with wrap-around, for an exercise whose file can be
 * read and which the caller's loader accepts. The loader is asked only after a successful read.
 */
#include "engine/compare/matching/window/Naapuriharjoitus.h"

#include "engine/scoring/mHarjoitukset.h"
#include "platform/text/vbnumbers.h"

namespace Naapuriharjoitus {

bool Etsi(std::int16_t& numero, int suunta, const std::function<bool()>& lataa) {
  const int ylin = static_cast<int>(mHarjoitukset::Harjoituskohdat.size()) - 1;
  // Element 0 is no exercise, so a table of one element has nothing to step to.
  if (ylin < 1) return false;
  const std::int16_t alku = numero;
  int n = numero;
  // Every number once, the one shown last.
  for (int askel = 0; askel < ylin + 1; ++askel) {
    n += suunta < 0 ? -1 : 1;
    // With 12 as the highest number, a step back from 1 gives 0 and so 12.
    if (n < 1) n = ylin;
    if (n > ylin) n = 1;
    const QString nimi = platform::vb::Format(n, "000") + QStringLiteral(".eat");
    if (mHarjoitukset::Lue_harjoitustiedosto(nimi) && lataa()) {
      numero = static_cast<std::int16_t>(n);
      return true;
    }
    // A start outside the table is never met again; the loop's own limit ends that search.
    if (n == alku) break;
  }
  numero = alku;
  return false;
}

}  // namespace Naapuriharjoitus
