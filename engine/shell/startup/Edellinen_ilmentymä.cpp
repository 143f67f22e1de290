#include "engine/shell/startup/Edellinen_ilmentymä.h"

#include "engine/shell/mMain.h"
#include "platform/forms/windowactivation.h"
#include "platform/ipc/instancechannel.h"

#include <QApplication>
#include <QWidget>

namespace mMain {

namespace {

// The pupil who starts the program again wants to see it: its minimised
// windows come back, and the modal one (or the last shown) comes on top.
void Tuo_eteen() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QWidget* päällimmäinen = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    päällimmäinen = w;
  }
  if (QWidget* modaali = QApplication::activeModalWidget()) päällimmäinen = modaali;
  // With the leave the desktop gave the new start: a desktop lets no
  // program take the focus of its own accord.
  const platform::StartActivation aloitus = platform::newcomerActivation();
  if (päällimmäinen) platform::desktop::comeForward(päällimmäinen, aloitus.waylandToken, aloitus.startupId);
}

}  // namespace

bool Edellinen_ilmentymä(const QString& ohjelma, Ilmentymä ilmentymä) {
  platform::InstanceProgram ohjelman;
  ohjelman.serving = [piilossa = std::move(ilmentymä.Palvelee_piilossa),
                      väistyy = std::move(ilmentymä.Väistyy_piilossa_käynnistyvälle)] {
    const bool piilossa_käynnistyvä = platform::newcomerActivation().hidden;
    if (piilossa_käynnistyvä && väistyy && väistyy()) return platform::InstanceServing::No;
    const bool näkyvissä = platform::hasVisibleWindow();
    if (!näkyvissä && !(piilossa && piilossa())) return platform::InstanceServing::No;
    // A start another program made hidden asked to see nothing: the
    // windows stay as they are.
    if (!piilossa_käynnistyvä) Tuo_eteen();
    return näkyvissä ? platform::InstanceServing::Shown : platform::InstanceServing::OutOfSight;
  };
  ohjelman.end = ilmentymä.Lopeta ? std::move(ilmentymä.Lopeta) : [] { Lopeta_ohjelma(); };
  ohjelman.hiddenStart = ilmentymä.Piilossa;
  const platform::InstanceClaim vastaus = platform::claimInstance(ohjelma, std::move(ohjelman));
  if (vastaus == platform::InstanceClaim::AnotherServesOutOfSight && ilmentymä.Kun_toinen_palvelee_näkymättä)
    ilmentymä.Kun_toinen_palvelee_näkymättä();
  return vastaus != platform::InstanceClaim::Running;
}

void Vapauta_ilmentymän_lukko() { platform::releaseInstance(); }

}  // namespace mMain
