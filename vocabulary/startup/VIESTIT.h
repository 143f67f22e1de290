#pragma once
// The message table "viestit.qor": texts and voice sounds by message
// number, for the speech bubble, the tool tips and the spoken greeting.
#include <QString>
#include <cstdint>
#include <vector>

struct ViestiTietue {
  std::int16_t Ääni = 0;
  std::int16_t Soitettu = 0;
  QString Teksti;
  bool operator==(const ViestiTietue&) const = default;
};

namespace VIESTIT {

// By message number from 0; always room for message 35, whose played flag
// marks that a voice message has been spoken.
inline std::vector<ViestiTietue> Viestit(1);
constexpr std::int16_t Puhuttu_viesti = 35;

// Speaks a message's sound; with kerran_vain a sound after the first
// spoken message is skipped. Marks message 35 played in every case.
void Soita_viesti(std::int16_t& pyydetty, std::int16_t ääni, std::int16_t& kerran_vain, std::int16_t& tila);

}  // namespace VIESTIT

namespace Startti {

// "viestit.qor" from the program folder. A message line without a blank or
// "=" ends the program with the format message, a line that cannot be read
// with the read-error message.
void Lue_viestit();

}  // namespace Startti
