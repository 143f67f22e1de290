#pragma once
// For the tests that run the program's start: every module the start, the
// login and the saving touch back as it is before start-up. The product and
// the program's wiring are the fixture's.
#include "engine/dictionary/Tietojen_nollaus.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/formtesting.h"
#include "platform/runtime/commandline.h"

namespace Kulun_nollaus {

inline void Nollaa() {
  platform::formtesting::reset();
  mMain::Nollaa();
  mMain::Nollaa_kulku();
  platform::setCommandLine(QString());
  basExtraIni::Nollaa();
  Tietojen_nollaus::Nollaa();
  mSounds::Nollaa();
  mKirjautuminen::Nollaa();
  mOppilastiedot::Nollaa();
  mKäyttäjäasetukset::Nollaa();
  mSendMessage::Nollaa();
  mOdotusProgress::Nollaa();
  mKuvaPaketti::Nollaa();
}

}  // namespace Kulun_nollaus
