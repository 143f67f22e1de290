/*
 * Holds what controls have in common: the link between a Qt widget, its container and its form.
 * The constructor attaches the widget to the event routing and registers the control with the
 * form, and the destructor undoes both. Position and size stay in the container's units and are
 * turned into pixels again when the container changes.
 */
#include "platform/forms/control.h"

#include "platform/forms/eventrouting.h"
#include "platform/forms/form.h"

#include <QImage>

namespace platform {

namespace {
// Drag icons are rare; they live beside the controls rather than in each.
QHash<const Control*, QImage>& dragIcons() {
  static QHash<const Control*, QImage> icons;
  return icons;
}
}  // namespace

Control::Control(Visual& container, QWidget* widget)
    : Visual(widget), container_(&container), form_(container.form()) {
  // A new control takes its container's font but not its colour, as the
  // designer's controls did.
  font_ = container.Font();
  widget->setFont(toQFont(font_));
  widget->setGeometry(QRect());  // 0 x 0 until placed, as the stored size says
  EventRouting::attach(widget, this);
  // Read before setTabStop can change the policy, so a widget that starts without focus never
  // gains it from a tab stop.
  takesFocus_ = widget->focusPolicy() != Qt::NoFocus;
  if (takesFocus_) widget->setAttribute(Qt::WA_InputMethodEnabled);
  widget->show();
  if (Form* f = form()) f->registerControl(this);
}

Control::~Control() {
  if (Form* f = form()) f->unregisterControl(this);
  // Icons are keyed by address, so one left behind could turn up on a later control at the same
  // address.
  dragIcons().remove(this);
  if (EventRouting::dragSource() == this) EventRouting::endDrag(false);
  if (QWidget* w = widget()) {
    EventRouting::detach(w);
    delete w;
  }
}

Form* Control::form() const { return form_; }

void Control::setContainer(Visual& container) {
  if (&container == container_) return;
  container_ = &container;
  QWidget* w = widget();
  if (!w) return;
  // Read before setParent, which hides the widget and moves it to the new parent's corner;
  // geometry and visibility are restored after it.
  const bool shown = !w->isHidden();
  w->setParent(container.clientWidget());
  applyGeometry(pixelGeometry());
  if (shown) w->show();
}

void Control::setTabIndex(int index) {
  tabIndex_ = index;
  if (Form* f = form()) f->applyTabOrder();
}

void Control::setTabStop(bool stop) {
  tabStop_ = stop;
  if (!takesFocus_) return;
  if (QWidget* w = widget()) w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetFocus() {
  if (QWidget* w = widget()) w->setFocus(Qt::OtherFocusReason);
}

void Control::ZOrder(int position) {
  if (QWidget* w = widget()) {
    if (position == 0) w->raise();
    else w->lower();
  }
}

void Control::Drag(int action) {
  if (action == 1) EventRouting::beginDrag(*this);
  else EventRouting::endDrag(action == 2);
}

QImage Control::DragIcon() const { return dragIcons().value(this); }
void Control::setDragIcon(const QImage& icon) { dragIcons().insert(this, icon); }

// Container, name, index and event handlers are not copied; a control array's Load sets the index
// and handlers itself.
void Control::copyPropertiesFrom(const Control& other) {
  Move(other.Left(), other.Top(), other.Width(), other.Height());
  setEnabled(other.Enabled());
  setTag(other.Tag());
  setToolTipText(other.ToolTipText());
  setFont(other.Font());
  setBackColor(other.BackColor());
  setForeColor(other.ForeColor());
  setMousePointer(other.MousePointer());
  setTabStop(other.TabStop());
  tabIndex_ = other.tabIndex_;
  dragMode_ = other.dragMode_;
  if (dragIcons().contains(&other)) setDragIcon(other.DragIcon());
  setVisible(false);
}

Control* Control::of(QWidget* widget) { return EventRouting::controlOf(widget); }

}  // namespace platform
