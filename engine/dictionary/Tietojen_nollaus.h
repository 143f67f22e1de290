#pragma once
// For tests: the engine's settings, messages, exercises, scores and
// dictionary back as they are before start-up, so that one test's data never
// reaches the next.
#include "engine/dictionary/mSanakirja.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"

namespace Tietojen_nollaus {

inline void Nollaa() {
  mAsetukset::Nollaa();
  mYleinen::Nollaa();
  mViestit::Nollaa();
  mHarjoitukset::Nollaa();
  mPisteytys::Nollaa();
  mYleisetTolp::Nollaa();
  mSanakirja::Nollaa();
}

}  // namespace Tietojen_nollaus
