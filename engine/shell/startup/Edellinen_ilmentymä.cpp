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
  ohjelman.serving = [piilossa = std::move(ilmentymä.Palvelee_piilossa)] {
    const bool palvelee = platform::hasVisibleWindow() || (piilossa && piilossa());
    if (palvelee) Tuo_eteen();
    return palvelee;
  };
  ohjelman.end = ilmentymä.Lopeta ? std::move(ilmentymä.Lopeta) : [] { Lopeta_ohjelma(); };
  return platform::claimInstance(ohjelma, std::move(ohjelman)) == platform::InstanceClaim::AnotherServes;
}

void Vapauta_ilmentymän_lukko() { platform::releaseInstance(); }

}  // namespace mMain
