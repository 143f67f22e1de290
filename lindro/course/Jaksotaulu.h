#pragma once
// The section board's rules: the stages the section's results reach, the
// objects they make available and where along its three-leg path the
// walking figure stands.
#include <array>
#include <cstdint>
#include <vector>

namespace Jaksotaulu {

struct Vaiherajat {
  std::int32_t Raja1 = 50, Määrä1 = 4;
  std::int32_t Raja2 = 60, Määrä2 = 5;
  std::int32_t Raja3 = 70, Määrä3 = 10;
};

struct Vaiheet {
  std::int32_t s1 = 0, s2 = 0, s3 = 0;
  // 1 info burst, 2 speed game, 3 trophy object (element 0 unused).
  std::array<bool, 4> Esineet_auki{};
  bool Valmis = false;     // stage 3 complete: the trophy stands at the end
  double Eteneminen = 0;   // 0..290 along the path
  int Osuus = 0;           // leg 0..2, from point Osuus + 1 to Osuus + 2
  double Osuuden_kohta = 0;  // 0..100 along the leg
};

// The rounded results of the section's exercises.
Vaiheet Laske(const std::vector<std::int32_t>& tulokset, const Vaiherajat& rajat = {});

}  // namespace Jaksotaulu
