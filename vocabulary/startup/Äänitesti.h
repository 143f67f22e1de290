#pragma once
// The sound devices of the tests: a machine with one wave output and one
// wave input (either count can be changed), and a recorder that accepts
// only 8 bits at 11025 Hz and remembers what was tried.
#include "engine/shell/mSounds_laitteet.h"
#include "platform/sound/mcierrors.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace äänitesti {

struct Laitteet : mSounds::Äänilaitteet {
  int toisto = 1, äänitys = 1;
  int Toistolaitteita() const override { return toisto; }
  int Äänityslaitteita() const override { return äänitys; }
};

struct Nauhuri : mSounds::Äänitin {
  std::vector<std::pair<int, int>> kokeillut;
  bool äänittää = false;
  int soittoja = 0;
  std::int32_t Avaa(std::int32_t& laite) override {
    laite = 7;
    return 0;
  }
  std::int32_t Aseta_formaatti(std::int32_t, std::int32_t bitit, std::int32_t taajuus) override {
    kokeillut.emplace_back(bitit, taajuus);
    return bitit == 8 && taajuus == 11025 ? 0 : platform::sound::mci::InvalidDeviceId;
  }
  std::int32_t Äänitä(std::int32_t) override {
    äänittää = true;
    return 0;
  }
  std::int32_t Pysäytä(std::int32_t) override {
    äänittää = false;
    return 0;
  }
  std::int32_t Soita(std::int32_t) override {
    ++soittoja;
    return 0;
  }
  std::int32_t Sulje(std::int32_t) override { return 0; }
};

}  // namespace äänitesti
