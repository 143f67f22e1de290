#pragma once
// The textbook's numbered texts: messages, titles, tooltips and progress
// texts under 16-bit numbers, with "|1" ... "|n" placeholders.
#include <QString>
#include <cstdint>
#include <vector>

namespace basRES {

struct Numeroitu_teksti {
  std::int16_t Numero;
  const char16_t* Teksti;
};

// In ascending number order.
const std::vector<Numeroitu_teksti>& Tekstitaulu();

// The text of that number, "|1", "|2", ... replaced in turn by the parts of
// argumentit split at "|" (each step works on the result of the one before);
// placeholders without a part stay. A number without a text gives "".
QString Hae_teksti(std::int16_t numero, const QString& argumentit = {});

}  // namespace basRES
