#include "platform/forms/eventrouting.h"

#include "platform/forms/control.h"
#include "platform/forms/disabledclicks.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/formwidget.h"
#include "platform/forms/blockedkeys.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/pointerhold.h"
#include "platform/forms/startwindow.h"
#include "platform/forms/twips.h"
#include "platform/forms/typeahead.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <chrono>

namespace platform {

namespace {

struct Owner {
  Form* form = nullptr;
  Control* control = nullptr;
};

QHash<QWidget*, Owner>& owners() {
  static QHash<QWidget*, Owner> table;
  return table;
}

// Events this routing sends itself after a rewrite pass straight through.
const QEvent* resent = nullptr;

struct DragState {
  Control* source = nullptr;
  QPointer<QWidget> sourceWidget;
  Control* overControl = nullptr;
  Form* overForm = nullptr;
};
DragState drag;
// The key event on its way to a widget's parents (see eventFilter).
const QEvent* travelling = nullptr;

Owner ownerOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    auto it = owners().constFind(w);
    if (it != owners().constEnd()) return *it;
  }
  return {};
}

Form* formFor(const Owner& owner) { return owner.form ? owner.form : owner.control ? owner.control->form() : nullptr; }

bool previewing(const Owner& owner) {
  Form* form = formFor(owner);
  return owner.control && form && form->KeyPreview();
}

void raiseKeyDown(const Owner& owner, int& code, int shift) {
  Form* form = formFor(owner);
  if (previewing(owner)) form->Form_KeyDown(code, shift);
  if (code == 0) return;
  if (owner.control) {
    if (owner.control->KeyDown) owner.control->KeyDown(code, shift);
  } else if (form) {
    form->Form_KeyDown(code, shift);
  }
}

void raiseKeyUp(const Owner& owner, int& code, int shift) {
  Form* form = formFor(owner);
  if (previewing(owner)) form->Form_KeyUp(code, shift);
  if (code == 0) return;
  if (owner.control) {
    if (owner.control->KeyUp) owner.control->KeyUp(code, shift);
  } else if (form) {
    form->Form_KeyUp(code, shift);
  }
}

void raiseKeyPress(const Owner& owner, int& ascii) {
  Form* form = formFor(owner);
  if (previewing(owner)) form->Form_KeyPress(ascii);
  if (ascii == 0) return;
  if (owner.control) {
    if (owner.control->KeyPress) owner.control->KeyPress(ascii);
  } else if (form) {
    form->Form_KeyPress(ascii);
  }
}

// The widget of the owner that positions are reported against.
QWidget* baseWidget(const Owner& owner) {
  if (owner.control) return owner.control->widget();
  return owner.form ? owner.form->widget() : nullptr;
}

int scaleOf(const Owner& owner);

QPointF unitsAt(const Owner& owner, QWidget* from, QPointF pos) {
  QWidget* base = baseWidget(owner);
  const QPointF local = (base && from && base != from) ? QPointF(from->mapTo(base, pos.toPoint())) : pos;
  const int mode = scaleOf(owner);
  return {fromPixels(local.x(), mode, true), fromPixels(local.y(), mode, false)};
}

// Which control or form lies under a screen point, among the loaded forms.
Owner ownerAtGlobal(QPoint global, QPoint* local) {
  const auto loaded = forms::all();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    QWidget* window = (*it)->widget();
    if (!window || !window->isVisible()) continue;
    const QPoint inside = window->mapFromGlobal(global);
    if (!window->rect().contains(inside)) continue;
    QWidget* child = window->childAt(inside);
    Owner owner = child ? ownerOf(child) : Owner{*it, nullptr};
    // A disabled control takes no drag: its container (at last the form)
    // gets it, as on the runtime the programs were written for.
    while (owner.control && owner.control->widget() && !owner.control->widget()->isEnabled()) {
      QWidget* container = owner.control->widget()->parentWidget();
      owner = container ? ownerOf(container) : Owner{};
    }
    if (!owner.form && !owner.control) owner = Owner{*it, nullptr};
    if (local) *local = baseWidget(owner)->mapFromGlobal(global);
    return owner;
  }
  return {};
}

int pressedButtons = 0;
bool afterDoubleClick = false;

// Input for a window that is still coming up, or that came up a moment
// ago, is dropped before any widget of it sees it (see Form::holdsInput):
// the press, its double click and its release, keys that act; typing
// waits for the moment to pass and then goes into the box that has the
// focus (typeahead.h). A moment after a window went away, a click where it stood is dropped
// likewise (Form::holdsClickAt).
class InputHold : public QObject {
public:
  static void install() {
    static InputHold* hold = nullptr;
    if (hold || !qApp) return;
    hold = new InputHold;
    qApp->installEventFilter(hold);
    typeahead::setHoldTest(&holds);
    typeahead::setOwnTypingTest([](const QWidget* window) {
      auto* form = dynamic_cast<const FormWidget*>(window);
      return form && form->form().takesTypingItself();
    });
    blockedkeys::follow();
  }
  // Windows that are no forms (message and input boxes) and until when
  // they hold their input: held from the registration until a moment
  // after they show.
  struct BoxHold {
    std::chrono::steady_clock::time_point shown{}, until = std::chrono::steady_clock::time_point::max();
    // Until it is up and the moment has passed; a shorter moment set since
    // (a test ending it) ends it too.
    bool holds() const {
      const auto now = std::chrono::steady_clock::now();
      return until == std::chrono::steady_clock::time_point::max() ||
             (now < until && now < shown + newWindowInputHold());
    }
  };
  static QHash<const QWidget*, BoxHold>& boxes() {
    static QHash<const QWidget*, BoxHold> held;
    return held;
  }
  static bool holds(const QWidget* window) {
    if (auto* form = dynamic_cast<const FormWidget*>(window)) return form->form().holdsInput();
    const auto box = boxes().constFind(window);
    return box != boxes().cend() && box.value().holds();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show: {
        auto box = boxes().find(qobject_cast<QWidget*>(watched));
        if (box != boxes().end() && box.value().until == std::chrono::steady_clock::time_point::max())
          box.value() = {std::chrono::steady_clock::now(), std::chrono::steady_clock::now() + newWindowInputHold()};
        if (box != boxes().end() || dynamic_cast<FormWidget*>(watched)) {
          // Over the form being loaded, when one is (the progress window of
          // an exercise whose load takes a while), else over the active one.
          const Form* under = forms::activeForm();
          for (const Form* f : forms::all())
            if (f->isLoadRunning() && f->widget() != watched && !f->widget()->isVisible()) under = f;
          typeahead::over(static_cast<QWidget*>(watched), under ? under->widget() : nullptr);
        }
        // A form coming up after a start window: the keys that went down
        // there come up here.
        if (auto* form = dynamic_cast<FormWidget*>(watched); form && typeahead::appears(form))
          for (KeyDown& down : keysDown_)
            if (down.passedOn) down = {form, false};
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::Wheel: break;
      default: return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // A delivered key, and what the routing sends on as part of a key
    // (rewritten, or on its way up to the parents), went through here.
    if (typeahead::delivering(event) || event == resent || event == travelling) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (markRepeat(widget, *key)) return true;
      if (typeahead::dropsRelease(*key) || !keyOfThisWindow(widget, key)) return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      // The release of a held press is held too, whenever and wherever it
      // comes (a box that came up meanwhile gets it), so no later one is.
      const int button = static_cast<QMouseEvent*>(event)->button();
      if (heldPresses_ & button) {
        heldPresses_ &= ~button;
        return true;
      }
      return false;
    }
    bool held = false;
    if (auto* window = dynamic_cast<FormWidget*>(widget->window())) {
      held = window->form().holdsInput();
      if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        held = window->form().holdsClickAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    } else if (boxes().contains(widget->window())) {
      held = holds(widget->window());
    }
    // Typing into a text box is kept for after the hold (typeahead.h).
    const bool keyOrText = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                           event->type() == QEvent::InputMethod;
    const bool waits = keyOrText && typeahead::waits(widget, event, held);
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      QWidget* window = widget->window();
      KeyDown down{held && !waits ? nullptr : startwindow::receiverOf(window), false};
      // Into a start window that passes its typing on to a form yet to come.
      down.passedOn = waits && startwindow::passesOn(window);
      keysDown_.insert(physicalKeyOf(*static_cast<QKeyEvent*>(event)), down);
    }
    if (waits) return true;
    if (!held) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
      heldPresses_ |= static_cast<QMouseEvent*>(event)->button();
    return true;
  }

private:
  // X11 gives a held key's repeats as a release and a press of one moment,
  // which Qt marks as repeats only when it finds the two together; a busy
  // program often reads the press too late. A press from the keyboard (it
  // has a scan code) of the very moment its key came up is a repeat: it goes
  // on marked as one, so that every rule after this one (a held key answers
  // once, the type-ahead queue) knows it. Keys a program sends carry no
  // scan code, and may come up and go down again within one millisecond.
  bool markRepeat(QWidget* widget, const QKeyEvent& key) {
    if (key.nativeScanCode() == 0) return false;
    const int id = physicalKeyOf(key);
    if (key.type() == QEvent::KeyRelease) {
      releasedAt_.insert(id, key.timestamp());
      return false;
    }
    if (key.isAutoRepeat() || key.timestamp() == 0 || releasedAt_.value(id) != key.timestamp()) return false;
    QKeyEvent repeat(QEvent::KeyPress, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                     key.nativeModifiers(), key.text(), true, key.count(), key.device());
    repeat.setTimestamp(key.timestamp());
    QApplication::sendEvent(widget, &repeat);
    return true;
  }

  // A key belongs to the window it went down in until it comes up: its
  // repeats and its release elsewhere are dropped, and so are those of a
  // press that was held or not seen. Buttons act when Space or Return comes
  // up, so the release of the Return that answered a message box would
  // otherwise press the button under it again (and ask the question again).
  // A key that went down in a start window belongs to the form that window
  // passes its typing on to.
  bool keyOfThisWindow(QWidget* widget, QKeyEvent* key) {
    if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) return true;
    const auto down = keysDown_.constFind(physicalKeyOf(*key));
    if (down == keysDown_.cend()) return false;
    if (down.value().passedOn) return true;
    return down.value().window && down.value().window == startwindow::receiverOf(widget->window());
  }

  struct KeyDown {
    QPointer<QWidget> window;  // none: the press was held
    bool passedOn = false;     // typed into a start window, no form to take it yet
  };
  int heldPresses_ = 0;
  QHash<int, KeyDown> keysDown_;
  QHash<int, quint64> releasedAt_;  // by physical key: the window system's time
};

}  // namespace

namespace {
// Controls report positions in their own units; forms in their ScaleMode.
int scaleOf(const Owner& owner) {
  if (owner.control) return owner.control->eventScaleMode();
  return owner.form ? owner.form->ScaleMode() : scale::Twips;
}
}  // namespace

EventRouting& EventRouting::instance() {
  static EventRouting* routing = new EventRouting;
  return *routing;
}

namespace {
void watch(QWidget* widget, Owner owner, QObject* filter) {
  owners().insert(widget, owner);
  widget->setMouseTracking(true);
  widget->installEventFilter(filter);
  // A destroyed widget's address may come back for another widget.
  QObject::connect(widget, &QObject::destroyed, filter, [widget] { owners().remove(widget); });
}
}  // namespace

void EventRouting::attach(QWidget* widget, Form* form) {
  InputHold::install();
  disabledclicks::install();
  watch(widget, {form, nullptr}, &instance());
}
void EventRouting::attach(QWidget* widget, Control* control) { watch(widget, {nullptr, control}, &instance()); }

void EventRouting::holdInputWhileAppearing(QWidget* window) {
  if (!window) return;
  InputHold::install();
  InputHold::boxes().insert(window, {});
  QObject::connect(window, &QObject::destroyed, [window] { InputHold::boxes().remove(window); });
}

bool EventRouting::holdsInput(const QWidget* window) { return InputHold::holds(window); }

void EventRouting::detach(QWidget* widget) {
  owners().remove(widget);
  if (drag.sourceWidget == widget) drag = {};
}

Control* EventRouting::controlOf(QWidget* widget) { return ownerOf(widget).control; }
Form* EventRouting::formOf(QWidget* widget) { return formFor(ownerOf(widget)); }

bool EventRouting::eventFilter(QObject* watched, QEvent* event) {
  if (event == resent) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // A key that its widget leaves unused travels on to the parents as the
      // same event. It has had its handlers at the widget (a form sees its
      // controls' keys only through KeyPreview), so the filter hands the
      // event on itself and lets it pass unrouted on its way up.
      if (event == travelling) return false;
      const Owner owner = ownerOf(widget);
      if (!owner.form && !owner.control) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress ? keyPress(widget, key) : keyRelease(widget, key)) return true;
      const QEvent* before = travelling;
      travelling = event;
      QApplication::sendEvent(widget, event);
      travelling = before;
      event->accept();
      return true;
    }
    case QEvent::InputMethod: return inputMethod(widget, static_cast<QInputMethodEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return mouse(widget, static_cast<QMouseEvent*>(event));
    case QEvent::FocusIn: {
      const Owner owner = ownerOf(widget);
      if (owner.control && owner.control->widget() == widget && owner.control->GotFocus) owner.control->GotFocus();
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        if (Form* form = formFor(owner)) form->focusTakenByClick(widget);
      return false;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      const Owner owner = ownerOf(widget);
      if (owner.control && owner.control->widget() == widget && owner.control->LostFocus) owner.control->LostFocus();
      return false;
    }
    default: return false;
  }
}

bool EventRouting::keyPress(QWidget* widget, QKeyEvent* event) {
  const Owner owner = ownerOf(widget);
  if (!owner.form && !owner.control) return false;
  const int original = virtualKeyOf(*event);
  int code = original;
  const int shift = shiftStateOf(event->modifiers());
  // A key held down is one answer, however long it repeats.
  if (event->isAutoRepeat() && original != 0)
    if (const Form* form = formFor(owner); form && form->answersWithKey(original, shift)) return true;
  if (code != 0) raiseKeyDown(owner, code, shift);

  // The Delete key carries the DEL character in its text; like the other
  // editing keys it types nothing.
  const QString text = event->key() == Qt::Key_Delete ? QString() : event->text();
  bool ok = false;
  const int ascii = text.size() == 1 ? charToCp1252(text.at(0), &ok) : 0;
  if (ok && ascii != 0 && ascii != 9) {
    int typed = ascii;
    raiseKeyPress(owner, typed);
    if (typed == ascii && code == original) return false;
    // Rewritten or swallowed: the widget gets the key as the handlers left it.
    if (typed == 0 && code == 0) return true;
    const int key = code == 0 ? Qt::Key_unknown : event->key();
    // A character put in place of a Ctrl or Alt combination's is typed as
    // text, which widgets refuse while those keys are held.
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (typed != 0 && typed != ascii) modifiers &= ~(Qt::ControlModifier | Qt::AltModifier);
    QKeyEvent again(QEvent::KeyPress, key, modifiers,
                    typed == 0 ? QString() : QString(cp1252ToChar(static_cast<std::uint8_t>(typed))),
                    event->isAutoRepeat());
    resent = &again;
    QApplication::sendEvent(widget, &again);
    resent = nullptr;
    return true;
  }
  return original != 0 && code == 0;
}

bool EventRouting::keyRelease(QWidget* widget, QKeyEvent* event) {
  if (event->isAutoRepeat()) return false;
  const Owner owner = ownerOf(widget);
  if (!owner.form && !owner.control) return false;
  const int original = virtualKeyOf(*event);
  int code = original;
  if (code != 0) raiseKeyUp(owner, code, shiftStateOf(event->modifiers()));
  return original != 0 && code == 0;
}

bool EventRouting::inputMethod(QWidget* widget, QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) return false;
  const Owner owner = ownerOf(widget);
  if (!owner.form && !owner.control) return false;
  QString result;
  for (const QChar c : commit) {
    bool ok = false;
    const int ascii = charToCp1252(c, &ok);
    if (!ok) {  // no cp1252 code: no handler can take it
      result += c;
      continue;
    }
    int typed = ascii;
    raiseKeyPress(owner, typed);
    if (typed != 0) result += cp1252ToChar(static_cast<std::uint8_t>(typed));
  }
  if (result == commit) return false;
  QInputMethodEvent again(event->preeditString(), event->attributes());
  again.setCommitString(result, event->replacementStart(), event->replacementLength());
  resent = &again;
  QApplication::sendEvent(widget, &again);
  resent = nullptr;
  return true;
}

bool EventRouting::mouse(QWidget* widget, QMouseEvent* event) {
  // A disabled control takes no mouse input: Qt hands the event on to its
  // container, whose routing gives it to that control or the form.
  if (!widget->isEnabled() && !drag.source) return false;
  const Owner owner = ownerOf(widget);
  if (!owner.form && !owner.control) return false;
  const QPoint global = event->globalPosition().toPoint();
  if (drag.source) {
    if (event->type() == QEvent::MouseMove) dragMove(global);
    else if (event->type() == QEvent::MouseButtonRelease) dropAt(global);
    return true;
  }
  Form* form = formFor(owner);
  const QPointF at = unitsAt(owner, widget, event->position());
  const float x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
  const int shift = shiftStateOf(event->modifiers());
  const int button = mouseButtonOf(event->button());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (form && form != forms::activeForm() && !form->unloading()) form->raiseActivate();
      afterDoubleClick = false;
      pressedButtons |= button;
      if (owner.control) {
        if (owner.control->MouseDown) owner.control->MouseDown(button, shift, x, y);
        if (owner.control->DragMode() == 1 && button == 1) {
          beginDrag(*owner.control);
          return true;
        }
      } else {
        form->Form_MouseDown(button, shift, x, y);
      }
      return false;
    case QEvent::MouseButtonDblClick:
      afterDoubleClick = true;
      pressedButtons |= button;
      if (owner.control) {
        if (owner.control->DblClick) owner.control->DblClick();
      } else {
        form->Form_DblClick();
      }
      return false;
    case QEvent::MouseButtonRelease: {
      const bool wasPressed = pressedButtons & button;
      pressedButtons &= ~button;
      QPointer<QWidget> alive(widget);
      if (owner.control) {
        if (owner.control->MouseUp) owner.control->MouseUp(button, shift, x, y);
      } else {
        form->Form_MouseUp(button, shift, x, y);
      }
      const bool inside = alive && baseWidget(owner) && baseWidget(owner)->rect().contains(
                                                            widget->mapTo(baseWidget(owner), event->position().toPoint()));
      if (button == 1 && wasPressed && inside && !afterDoubleClick) {
        if (owner.control) {
          if (owner.control->clicksFromMouse()) owner.control->raiseClick();
        } else {
          form->Form_Click();
        }
      }
      afterDoubleClick = false;
      return false;
    }
    default: {
      const int buttons = mouseButtonsOf(event->buttons());
      if (owner.control) {
        if (owner.control->MouseMove) owner.control->MouseMove(buttons, shift, x, y);
      } else {
        form->Form_MouseMove(buttons, shift, x, y);
      }
      return false;
    }
  }
}

void EventRouting::beginDrag(Control& source) {
  drag = {};
  drag.source = &source;
  drag.sourceWidget = source.widget();
  holdPointer(source.widget());
}

Control* EventRouting::dragSource() { return drag.source; }

void EventRouting::dragMove(QPoint global) {
  QPoint local;
  const Owner over = ownerAtGlobal(global, &local);
  Control& source = *drag.source;
  const auto raise = [&source](const Owner& owner, QPoint pixels, int state) {
    const int mode = scaleOf(owner);
    const float x = static_cast<float>(fromPixels(pixels.x(), mode, true));
    const float y = static_cast<float>(fromPixels(pixels.y(), mode, false));
    if (owner.control) {
      if (owner.control->DragOver) owner.control->DragOver(source, x, y, state);
    } else if (owner.form) {
      owner.form->Form_DragOver(source, x, y, state);
    }
  };
  const bool same = over.control == drag.overControl && over.form == drag.overForm;
  if (!same && (drag.overControl || drag.overForm)) {
    const Owner left{drag.overForm, drag.overControl};
    raise(left, baseWidget(left)->mapFromGlobal(global), 1);  // leave
  }
  drag.overControl = over.control;
  drag.overForm = over.form;
  if (over.control || over.form) raise(over, local, same ? 2 : 0);
}

void EventRouting::dropAt(QPoint global) {
  QPoint local;
  const Owner over = ownerAtGlobal(global, &local);
  Control* source = drag.source;
  endDrag(false);
  if (!source) return;
  const int mode = scaleOf(over);
  const float x = static_cast<float>(fromPixels(local.x(), mode, true));
  const float y = static_cast<float>(fromPixels(local.y(), mode, false));
  if (over.control) {
    if (over.control->DragDrop) over.control->DragDrop(*source, x, y);
  } else if (over.form) {
    over.form->Form_DragDrop(*source, x, y);
  }
}

void EventRouting::endDrag(bool drop) {
  if (drop && drag.source) {
    instance().dropAt(QCursor::pos());
    return;
  }
  releasePointer(drag.sourceWidget);
  drag = {};
  pressedButtons = 0;
}

}  // namespace platform
