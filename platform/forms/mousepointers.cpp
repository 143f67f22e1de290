/*
 * Translates pointer shape numbers into Qt cursors, shows the screen-wide one as an application
 * override cursor, and moves the pointer to the middle of a control. The override state and the
 * last requested point are shared by the whole process.
 */
#include "platform/forms/mousepointers.h"

#include "platform/forms/visual.h"
#include "platform/runtime/mousepointer.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

QCursor cursorForShape(int shape) {
  switch (shape) {
    case pointer::Cross: return Qt::CrossCursor;
    case pointer::IBeam: return Qt::IBeamCursor;
    case pointer::Size:
    case pointer::SizeAll: return Qt::SizeAllCursor;
    case pointer::SizeNESW: return Qt::SizeBDiagCursor;
    case pointer::SizeNS: return Qt::SizeVerCursor;
    case pointer::SizeNWSE: return Qt::SizeFDiagCursor;
    case pointer::SizeWE: return Qt::SizeHorCursor;
    case pointer::UpArrow: return Qt::UpArrowCursor;
    case pointer::Hourglass: return Qt::WaitCursor;
    case pointer::NoDrop: return Qt::ForbiddenCursor;
    case pointer::ArrowHourglass: return Qt::BusyCursor;
    case pointer::ArrowQuestion: return Qt::WhatsThisCursor;
    case pointer::Hand: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

namespace {

// True while one override cursor of ours lies on Qt's stack. A further shape replaces it instead
// of pushing another, so a single restore brings the normal cursors back.
bool overriding = false;

void showScreenPointer(int shape) {
  // Without an application object nothing is shown and the flag keeps its value.
  if (!qGuiApp) return;
  if (shape == pointer::Default) {
    if (overriding) QGuiApplication::restoreOverrideCursor();
    overriding = false;
    return;
  }
  if (overriding) QGuiApplication::changeOverrideCursor(cursorForShape(shape));
  else QGuiApplication::setOverrideCursor(cursorForShape(shape));
  overriding = true;
}

}  // namespace

void installMousePointerHook() { setMousePointerHook(&showScreenPointer); }

namespace {
QPoint lastMove;
}

QPoint movePointerToCentre(const Visual& control) {
  QWidget* w = control.widget();
  if (!w) return lastMove;
  // Stored before the move and never read back from the cursor, so it is the requested point. A
  // control without a widget leaves the earlier point in place.
  lastMove = w->mapToGlobal(w->rect().center());
  QCursor::setPos(lastMove);
  return lastMove;
}

QPoint lastPointerMove() { return lastMove; }

}  // namespace platform
