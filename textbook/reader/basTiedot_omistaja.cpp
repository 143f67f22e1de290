#include "textbook/reader/basTiedot_omistaja.h"

#include "textbook/reader/FrmMain.h"

#include "platform/forms/forms.h"

#include <QWidget>
#include <QWindow>

namespace basTiedot {

namespace {

QWindow* Ikkunakahva(const platform::Form& ikkuna) {
  QWidget* w = ikkuna.widget();
  if (!w) return nullptr;
  w->winId();  // the native window exists from here on
  return w->windowHandle();
}

}  // namespace

void Aseta_omistaja(platform::Form& ikkuna, bool oma) {
  QWindow* oma_kahva = Ikkunakahva(ikkuna);
  if (!oma_kahva) return;
  if (!oma) {
    oma_kahva->setTransientParent(nullptr);
    return;
  }
  tarmelo::FrmMain* lukija = platform::forms::Loaded<tarmelo::FrmMain>();
  if (!lukija || lukija == &ikkuna) return;
  if (QWindow* lukijan_kahva = Ikkunakahva(*lukija)) oma_kahva->setTransientParent(lukijan_kahva);
}

const platform::Form* Omistaja(const platform::Form& ikkuna) {
  const QWidget* w = ikkuna.widget();
  const QWindow* kahva = w ? w->windowHandle() : nullptr;
  const tarmelo::FrmMain* lukija = platform::forms::Loaded<tarmelo::FrmMain>();
  if (!kahva || !lukija || !kahva->transientParent()) return nullptr;
  const QWidget* lw = lukija->widget();
  return lw && lw->windowHandle() == kahva->transientParent() ? lukija : nullptr;
}

}  // namespace basTiedot
