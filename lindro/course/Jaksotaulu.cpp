/*
 * Counts the results that reach each limit and turns the counts into stages, opened objects and a
 * place on the path.
 */
#include "lindro/course/Jaksotaulu.h"

#include <algorithm>
#include <cmath>

namespace Jaksotaulu {

Vaiheet Laske(const std::vector<std::int32_t>& tulokset, const Vaiherajat& r) {
  auto vähintään = [&tulokset](std::int32_t raja) {
    return static_cast<std::int32_t>(std::count_if(tulokset.begin(), tulokset.end(), [raja](std::int32_t t) { return t >= raja; }));
  };
  Vaiheet v;
  v.s1 = std::min(vähintään(r.Raja1), r.Määrä1);
  // Stage 1's results and one more are taken off, so s2 may be negative: five results of 55 give 0
  // - 5 = -5.
  v.s2 = std::min(vähintään(r.Raja2) - (v.s1 + 1), r.Määrä2);
  v.s3 = vähintään(r.Raja3) - v.s2 - (v.s1 + 1);
  v.Esineet_auki[1] = v.s1 >= r.Määrä1;
  v.Esineet_auki[2] = v.Esineet_auki[3] = v.s2 >= r.Määrä2;
  v.Valmis = v.s3 >= r.Määrä3;
  double p;
  if (v.s2 >= r.Määrä2) p = 100.0 / r.Määrä3 * v.s3 + 200;
  else if (v.s1 >= r.Määrä1) p = 100.0 / r.Määrä2 * v.s2 + 100;
  else p = 100.0 / r.Määrä1 * (v.s1 - 1);
  v.Eteneminen = std::max(0.0, p);
  v.Osuus = std::clamp(static_cast<int>(std::floor(v.Eteneminen / 100)), 0, 2);
  v.Osuuden_kohta = v.Eteneminen - 100.0 * v.Osuus;
  return v;
}

}  // namespace Jaksotaulu
