#include "textbook/reader/basTiedot_omistaja.h"

#include "textbook/reader/FrmMain.h"

#include "platform/forms/forms.h"

#include <QVariant>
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

// The kind of window an owned window had before it became one.
constexpr char Oma_laji[] = "tarmelo_oma_laji";

}  // namespace

void Aseta_omistaja(platform::Form& ikkuna, bool oma) {
  QWidget* w = ikkuna.widget();
  if (!Ikkunakahva(ikkuna)) return;
  QWindow* omistaja = nullptr;
  if (oma) {
    tarmelo::FrmMain* lukija = platform::forms::Loaded<tarmelo::FrmMain>();
    if (!lukija || lukija == &ikkuna) return;
    omistaja = Ikkunakahva(*lukija);
    if (!omistaja) return;
  }
  if (w->windowHandle()->transientParent() == omistaja) return;
  const bool näkyvissä = w->isVisible();
  const QPoint paikka = w->pos();
  // The desktop keeps an owned window above its owner only when the window
  // is of a kind that has one (a tool window), and reads the owner when the
  // window is shown: one already on the screen is shown anew where it stands.
  const Qt::WindowFlags lajiton = w->windowFlags() & ~Qt::WindowType_Mask;
  if (oma && w->windowType() == Qt::Window) {
    w->setProperty(Oma_laji, int(Qt::Window));
    w->setWindowFlags(lajiton | Qt::Tool);
  } else if (!oma && w->property(Oma_laji).isValid()) {
    w->setWindowFlags(lajiton | Qt::WindowType(w->property(Oma_laji).toInt()));
    w->setProperty(Oma_laji, QVariant());
  }
  Ikkunakahva(ikkuna)->setTransientParent(omistaja);
  if (näkyvissä) {
    w->hide();
    w->move(paikka);
    w->show();
  }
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
