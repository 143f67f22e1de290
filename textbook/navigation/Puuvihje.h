#pragma once
// A navigation tree's tooltip for the node under the pointer: its text and,
// when given, its colours (&H00BBGGRR).
#include <QString>
#include <cstdint>
#include <optional>

struct Puuvihje {
  QString Teksti;
  std::optional<std::int32_t> Tausta;
  std::optional<std::int32_t> Teksti_väri;
};

namespace platform {
class Control;
}

// The tree registered anew with the reader's shared tooltip object and
// given the tip's text and colours; nothing without the tooltip object.
void Näytä_puuvihje(platform::Control& puu, const Puuvihje& vihje);
// The tree's tip emptied.
void Tyhjennä_puuvihje(platform::Control& puu);
