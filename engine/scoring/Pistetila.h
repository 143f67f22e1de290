#pragma once
// The score slots' shares and help counts and the pupil's help count at one
// moment: what the tests of a help or a listening compare before and after.
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mPisteytys.h"

#include <array>
#include <vector>

struct Pistetila {
  std::vector<float> Jäljellä;
  std::vector<int> Apukerrat;
  std::vector<int> Kuuntelukerrat;
  int Oppilaan_apukerrat = 0;

  static Pistetila Nyt() {
    Pistetila t;
    for (const PistePaikkaTietue& p : mPisteytys::Pistepaikat) {
      t.Jäljellä.push_back(p.Jäljellä);
      t.Apukerrat.push_back(p.Apukerrat);
      t.Kuuntelukerrat.push_back(p.Kuuntelukerrat);
    }
    t.Oppilaan_apukerrat = mYleisetTolp::Oppilastulokset.Apukerrat;
    return t;
  }
  // Helps counted since `ennen`: of the items (slots 1..), of the run (slot
  // 0) and of the pupil.
  std::array<int, 3> Apuja_lisää(const Pistetila& ennen) const {
    std::array<int, 3> lisää{0, 0, Oppilaan_apukerrat - ennen.Oppilaan_apukerrat};
    for (std::size_t k = 0; k < Apukerrat.size() && k < ennen.Apukerrat.size(); ++k)
      lisää[k == 0 ? 1 : 0] += Apukerrat[k] - ennen.Apukerrat[k];
    return lisää;
  }
};
