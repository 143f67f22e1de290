#include "engine/shell/startup/Edellinen_ilmentymä.h"

#include "engine/shell/mMain.h"
#include "platform/ipc/instancechannel.h"

namespace mMain {

bool Edellinen_ilmentymä(const QString& ohjelma, Ilmentymä ilmentymä) {
  platform::InstanceProgram ohjelman;
  ohjelman.serving = [piilossa = std::move(ilmentymä.Palvelee_piilossa)] {
    return platform::hasVisibleWindow() || (piilossa && piilossa());
  };
  ohjelman.end = ilmentymä.Lopeta ? std::move(ilmentymä.Lopeta) : [] { Lopeta_ohjelma(); };
  return platform::claimInstance(ohjelma, std::move(ohjelman)) == platform::InstanceClaim::AnotherServes;
}

void Vapauta_ilmentymän_lukko() { platform::releaseInstance(); }

}  // namespace mMain
