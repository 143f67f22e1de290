#include "platform/forms/form.h"

#include "platform/forms/control.h"
#include "platform/forms/desktophints.h"
#include "platform/forms/eventrouting.h"
#include "platform/forms/formwidget.h"
#include "platform/forms/forms.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/pointerhold.h"
#include "platform/forms/startwindow.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"
#include "platform/forms/windowroles.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int inputHoldSetting = -1;

std::chrono::milliseconds inputHold() {
  if (inputHoldSetting >= 0) return std::chrono::milliseconds(inputHoldSetting);
  const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  return std::chrono::milliseconds(std::clamp(interval, 200, 800));
}
}  // namespace

void setNewWindowInputHold(int milliseconds) { inputHoldSetting = milliseconds; }
std::chrono::milliseconds newWindowInputHold() { return inputHold(); }

namespace {
// The place of the window that went away last, and until when clicks there
// are held.
QRect revealedPlace;
std::chrono::steady_clock::time_point revealedClicksFrom{};
// Modal shows of forms that have ended so far.
unsigned modalShowsEnded = 0;
}  // namespace

Form::Form(const QString& name)
    : Visual(nullptr),
      name_(name),
      window_(new FormWidget(*this)),
      surface_([this] { return scaleMode_; }) {
  setWidgetOnly(window_);
  window_->setObjectName(name);
  backColor_ = vbcolor::ButtonFace;
  paintedBackColor_ = backColor_;
  window_->setFont(toQFont(font_));
  surface_.changed = [this] {
    if (!inPaint_) window_->update();
  };
  EventRouting::attach(window_, this);
  applyWindowFlags();
}

Form::~Form() {
  // Controls are members of the derived class and are gone by now; the
  // window goes with the form.
  EventRouting::detach(window_);
  if (forms::activeForm() == this) forms::setActiveForm(nullptr);
  delete window_;
}


QWidget* Form::clientWidget() const { return window_; }

void Form::applyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (borderStyle_) {
    case border::None: flags |= Qt::FramelessWindowHint; break;
    case border::FixedSingle:
    case border::FixedDialog: flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case border::FixedToolWindow: flags = Qt::Tool | Qt::MSWindowsFixedSizeDialogHint; break;
    case border::SizableToolWindow: flags = Qt::Tool; break;
    default: break;
  }
  if (borderStyle_ != border::None) {
    // Only the title bar and buttons asked for, none the desktop would add;
    // without a caption and a control box there is no title bar at all. A
    // title bar keeps its close button: desktops give every button to a
    // window that names none (the desktop close takes the window's own way
    // out).
    flags |= Qt::CustomizeWindowHint;
    if (controlBox_ || !caption_.isEmpty()) flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (controlBox_) flags |= Qt::WindowSystemMenuHint;
    // A tool window, sizable or not, has neither minimise nor maximise.
    if (controlBox_ && borderStyle_ == border::Sizable)
      flags |= Qt::WindowMinMaxButtonsHint;
  }
  // Kept out of the taskbar: a tool window (the type, not its bits: every
  // type shares the Window bit).
  if (!showInTaskbar_) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
  if (topMost_) flags |= Qt::WindowStaysOnTopHint;
  const bool wasVisible = window_->isVisible();
  window_->setWindowFlags(flags);
  // One without a native window yet gets its kind when first shown.
  if (window_->windowHandle()) desktop::nameKind(window_);
  // Qt takes a tool window out of the count of windows that end the program
  // when closed; a window kept out of the taskbar still counts, as before,
  // unless its border is a tool window's.
  if (!showInTaskbar_ && !toolBorder()) window_->setAttribute(Qt::WA_QuitOnClose, true);
  if (fixedSize()) window_->setFixedSize(pixelGeometry().size());
  else applySizeLimits();
  if (wasVisible) window_->show();
}

void Form::setSizeLimits(QSizeF minimum, QSizeF maximum, QSize proportion) {
  minimumSize_ = minimum;
  maximumSize_ = maximum;
  proportion_ = proportion;
  if (!fixedSize()) applySizeLimits();
}

void Form::applySizeLimits() {
  // Whole pixels that take in the limits, so that a size set in twips at a
  // limit is never cut by a pixel.
  const auto px = [](QSizeF twips, bool up, int none) {
    if (!twips.isValid()) return QSize(none, none);
    // Less than a millionth of a pixel off a whole one is that pixel.
    const auto round = [up](double v) { return static_cast<int>(up ? std::ceil(v - 1e-6) : std::floor(v + 1e-6)); };
    return QSize(round(toPixels(twips.width(), scale::Twips, true)),
                 round(toPixels(twips.height(), scale::Twips, false)));
  };
  window_->setMinimumSize(px(minimumSize_, false, 0));
  window_->setMaximumSize(px(maximumSize_, true, QWIDGETSIZE_MAX).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
  desktop::keepAspect(window_, proportion_);
}

QMarginsF Form::frameMargins() const {
  // Made now with the desktop kind it will be shown with, so that the
  // desktop tells the frame of that kind.
  if (!window_->isVisible()) {
    desktop::nameKind(window_);
    window_->winId();
  }
  const QMargins px = desktop::frameExtents(window_);
  return QMarginsF(twipsFromPixelsX(px.left()), twipsFromPixelsY(px.top()), twipsFromPixelsX(px.right()),
                   twipsFromPixelsY(px.bottom()));
}

void Form::setBorderStyle(int style) {
  borderStyle_ = style;
  if (style != border::None) fullScreen_ = false;
  applyWindowFlags();
}
void Form::setShowInTaskbar(bool show) {
  showInTaskbar_ = show;
  applyWindowFlags();
}
void Form::setControlBox(bool box) {
  controlBox_ = box;
  applyWindowFlags();
}
void Form::setTopMost(bool top) {
  topMost_ = top;
  applyWindowFlags();
}

void Form::setCaption(const QString& caption) {
  const bool titleBarChanges = caption.isEmpty() != caption_.isEmpty() && !controlBox_;
  caption_ = caption;
  if (titleBarChanges) applyWindowFlags();
  // The desktop lists the window by its caption, without padding.
  window_->setWindowTitle(caption.trimmed());
}

bool Form::opensAsBox() const { return borderStyle_ == border::None && !showInTaskbar_ && !fullScreen_; }

bool Form::opensOverOwner(bool modal) const {
  // A main window (the menu, an exercise, the reader) has no owner: the
  // desktop would float it over the window it came from and hide it with
  // that one. A modal window, a dialog or tool window, or one kept out of
  // the taskbar opens over the window it belongs to.
  if (fullScreen_) return false;
  return modal || !showInTaskbar_ || (borderStyle_ != border::None && borderStyle_ != border::Sizable);
}

bool Form::fixedSize() const {
  if (fullScreen_ || ownSize_ || modalBox_) return true;
  return borderStyle_ != border::Sizable && borderStyle_ != border::SizableToolWindow && borderStyle_ != border::None;
}

bool Form::toolBorder() const {
  return borderStyle_ == border::FixedToolWindow || borderStyle_ == border::SizableToolWindow;
}

void Form::applyGeometry(const QRect& pixels) {
  // A fixed dialog's size is fixed by code only: first the new limits.
  if (fixedSize()) window_->setFixedSize(pixels.size());
  window_->setGeometry(pixels);
  // Qt wrote the desktop's size hints afresh, without the proportion.
  if (!proportion_.isEmpty()) desktop::keepAspect(window_, proportion_);
}

void Form::placed(bool sizeChanged) {
  if (sizeChanged) raiseResizeIfChanged();
}

void Form::appearanceChanged() {
  // A new back colour clears the drawing, as the runtime does.
  if (backColor_ != paintedBackColor_) {
    paintedBackColor_ = backColor_;
    surface_.Cls(backColor_);
  }
  window_->update();
}

void Form::setWindowState(int state) {
  if (state == windowstate::Minimized && windowState_ != windowstate::Minimized) stateBeforeMinimise_ = windowState_;
  windowState_ = state;
  if (state == windowstate::Maximized) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Move(twipsFromPixelsX(screen.x()), twipsFromPixelsY(screen.y()), twipsFromPixelsX(screen.width()),
         twipsFromPixelsY(screen.height()));
  } else if (state == windowstate::Minimized) {
    // A hidden form only takes the state: it stays hidden.
    if (window_->isVisible()) window_->showMinimized();
    else window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
  }
}

void Form::centreOnScreen() { Move((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2); }

void Form::makeFullScreen() {
  fullScreen_ = true;
  setBorderStyle(border::None);
  Move(0, 0, Screen::Width(), Screen::Height());
}

void Form::keepOwnSize() {
  ownSize_ = true;
  applyWindowFlags();
}

double Form::ScaleWidth() const { return fromPixels(pixelGeometry().width(), scaleMode_, true); }
double Form::ScaleHeight() const { return fromPixels(pixelGeometry().height(), scaleMode_, false); }

bool Form::Visible() const { return window_->isVisible(); }

void Form::setEnabled(bool enabled) {
  const bool again = enabled && !Enabled();
  Visual::setEnabled(enabled);
  // The work the window locked itself for may still show what it hid.
  if (again) returnKeyboardSoon();
}

void Form::returnKeyboardSoon() {
  if (!keyboardHolder_) return;
  QTimer::singleShot(0, window_, [window = QPointer<FormWidget>(window_)] {
    if (window) window->form().returnKeyboard();
  });
}

void Form::setVisible(bool visible) {
  if (visible) Show();
  else Hide();
}

void Form::raiseLoad() {
  applyGeometry(pixelGeometry());
  lastResize_ = window_->size();
  loading_ = true;
  loadRunning_ = true;
  Form_Load();
  loadRunning_ = false;
  if (unloading_) forms::detail::collectLater();
}

void Form::raiseActivate() {
  if (forms::activeForm() == this) return;
  if (Form* previous = forms::activeForm()) previous->Form_Deactivate();
  forms::setActiveForm(this);
  Form_Activate();
}

void Form::raiseResizeIfChanged() {
  const QSize now = pixelGeometry().size();
  surface_.resizeTo(now, backColor_);
  if (!loading_ || (now == lastResize_ && shownOnce_)) return;
  lastResize_ = now;
  if (!unloading_) Form_Resize();
}

void Form::windowPlaced(QRect pixels) {
  if (fullScreen_ && pixels.topLeft() != pixelGeometry().topLeft()) {
    // Moved by the desktop (openbox moves any window on an Alt+drag): a
    // full-screen window goes back, or the screen would show its edge.
    QTimer::singleShot(0, window_, [window = window_, place = pixelGeometry().topLeft()] { window->move(place); });
    return;
  }
  if (ownSize_ && putBackOwnPlace(pixels)) return;
  if (pixels.topLeft() != pixelGeometry().topLeft()) adoptPixelPosition(pixels.topLeft());
  if (pixels.size() != pixelGeometry().size()) adoptPixelSize(pixels.size());
  raiseResizeIfChanged();
}

bool Form::putBackOwnPlace(QRect pixels) {
  const QRect own = pixelGeometry();
  const bool maximised = window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (pixels == own && !maximised) return false;
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(pixels.topLeft(), own.size());
  const QPoint onScreen(std::clamp(pixels.x(), area.left(), std::max(area.left(), area.right() + 1 - own.width())),
                        std::clamp(pixels.y(), area.top(), std::max(area.top(), area.bottom() + 1 - own.height())));
  if (!maximised && pixels.size() == own.size() && onScreen == pixels.topLeft()) return false;
  // A move is taken as far as the screen allows, a maximise keeps the place;
  // the size stays the program's. Put back once the desktop's own event has
  // ended.
  if (!maximised && onScreen != own.topLeft()) adoptPixelPosition(onScreen);
  QTimer::singleShot(0, window_, [this] {
    window_->setWindowState(window_->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    if (window_->geometry() != pixelGeometry()) window_->setGeometry(pixelGeometry());
  });
  return true;
}

void Form::windowStateChanged() {
  const bool minimised = window_->isMinimized();
  if (minimised && windowState_ != windowstate::Minimized) {
    stateBeforeMinimise_ = windowState_;
    windowState_ = windowstate::Minimized;
  } else if (!minimised && windowState_ == windowstate::Minimized) {
    windowState_ = stateBeforeMinimise_;
  }
}

bool Form::holdsInput() const {
  // Being loaded, it is still to come up.
  if (heldUntilOpen_ || (loadRunning_ && !window_->isVisible())) return true;
  const auto now = std::chrono::steady_clock::now();
  // A shorter moment set since the window came up (a test ending it) ends
  // it too.
  return now < inputFrom_ && (inputFrom_ == std::chrono::steady_clock::time_point::max() || now < upAt_ + inputHold());
}

void Form::passTypingOn() { startwindow::passOn(window_); }

bool Form::isHandingOver() const { return startwindow::handingOver(window_); }

bool Form::holdsClickAt(QPoint global) const {
  return holdsInput() || (std::chrono::steady_clock::now() < revealedClicksFrom && revealedPlace.contains(global));
}

void Form::closeFromDesktop() { forms::Unload(*this, 0); }

void Form::Show(int modal) {
  if (unloading_) return;
  const bool firstShow = !shownOnce_;
  const bool appearing = !window_->isVisible();
  // Held from now until a moment after the window is up (below).
  if (appearing) inputFrom_ = std::chrono::steady_clock::time_point::max();
  const auto holdFromNow = [this, appearing] {
    if (!appearing) return;
    upAt_ = std::chrono::steady_clock::now();
    inputFrom_ = upAt_ + inputHold();
  };
  Form* owner = forms::activeForm();
  if (modal && !modalLoop_) window_->setWindowModality(Qt::ApplicationModal);
  desktop::keepModalInFront();
  if (appearing && modalBox_ != (modal && opensAsBox())) {
    // A box of its owner, for this showing: the desktop sizes it no more
    // than the runtime's borderless box could be sized (applyGeometry);
    // shown without a modal loop, it is the form it was.
    modalBox_ = !modalBox_;
    if (!fixedSize()) applySizeLimits();
  }
  applyTabOrder();
  applyGeometry(pixelGeometry());
  if (firstShow) {
    // The first showing raises Resize once, before Activate.
    shownOnce_ = true;
    lastResize_ = QSize();
    raiseResizeIfChanged();
    if (unloading_) return holdFromNow();
  }
  // A control of another window may still hold the pointer (a button that
  // took it on hover while this window was being loaded): the window
  // system would keep handing it every click, and a modal window over it
  // would then get none.
  if (QWidget* holder = pointerHolder(); holder && holder->window() != window_) releasePointer(holder);
  if (appearing) {
    if (fullScreen_) desktop::askFullScreen(window_);
    desktop::nameKind(window_);
    desktop::belongTo(window_, opensOverOwner(modal) ? desktop::ownerFor(window_) : nullptr);
    // Once minimised, a window the desktop gave back would come up
    // minimised again each time it is shown anew.
    if (!window_->isMinimized()) desktop::showNormally(window_);
  }
  window_->show();
  // Qt names the owner of a dialog or tool window to X11, not of a plain
  // window (the report): the desktop would keep it above nothing.
  if (appearing) desktop::nameOwner(window_);
  if (!proportion_.isEmpty()) desktop::keepAspect(window_, proportion_);
  // The offscreen platform of the tests cannot raise windows and says so.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) window_->raise();
  desktop::activate(window_);
  if (!window_->isVisible()) return holdFromNow();  // a handler hid or unloaded it again
  const unsigned endedBefore = modalShowsEnded;
  raiseActivate();
  if (appearing && modalShowsEnded != endedBefore) {
    // Its activation showed a window over it and waited until the pupil
    // closed that one (an exercise's screen help): this window stood under
    // it all that time, and what is typed once it has gone is meant for
    // this window. No new moment begins.
    upAt_ = std::chrono::steady_clock::now();
    inputFrom_ = upAt_;
  } else {
    holdFromNow();
  }
  if (!modal || modalLoop_) return;
  // Activate hid or unloaded it: no loop would ever end.
  if (!window_->isVisible() || unloading_) {
    window_->setWindowModality(Qt::NonModal);
    return;
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
  ++modalShowsEnded;
  window_->setWindowModality(Qt::NonModal);
  if (unloading_) forms::detail::collectLater();
  // The window that opened this one is active again.
  const auto loaded = forms::all();
  if (owner && owner != this && std::find(loaded.begin(), loaded.end(), owner) != loaded.end() &&
      owner->Visible()) {
    // A desktop gives full screen to one window at a time: the one this
    // covered asks again.
    if (owner->fullScreen_) desktop::askFullScreen(owner->window_);
    forms::setActiveForm(nullptr);
    owner->raiseActivate();
    // Its keyboard goes back where it belongs once the code that showed
    // this window is done with it (it may have locked the window's
    // controls around the show, and the desktop may never activate it).
    owner->returnKeyboardSoon();
  }
}

void Form::ZOrder(int position) {
  if (position == 0) window_->raise();
  else window_->lower();
}

void Form::Hide() {
  if (window_->isVisible()) {
    revealedPlace = window_->frameGeometry();
    revealedClicksFrom = std::chrono::steady_clock::now() + inputHold();
  }
  window_->hide();
  if (modalLoop_) modalLoop_->quit();
  if (forms::activeForm() == this) forms::setActiveForm(nullptr);
}

void Form::closeWindow() {
  for (TimerControl* timer : timers_) timer->setEnabled(false);
  // A start window hands over to the next window first (startwindow.h).
  if (startwindow::handOver(window_, [this] {
        Hide();
        forms::detail::collectLater();
      }))
    return;
  Hide();
}

void Form::Cls() {
  surface_.resizeTo(pixelGeometry().size(), backColor_);
  surface_.Cls(backColor_);
}

void Form::setPicture(const QImage& picture) {
  surface_.resizeTo(pixelGeometry().size(), backColor_);
  surface_.setPicture(picture, backColor_);
  window_->update();
}

QImage Form::Image() const { return surface_.bitmap().image(); }

void Form::paintClient(QPainter& painter) {
  painter.fillRect(window_->rect(), colorFromRgbValue(backColor_));
  if (!autoRedraw_) {
    inPaint_ = true;
    Form_Paint();
    inPaint_ = false;
  }
  surface_.paintOnto(painter);
}

namespace {
// Where the keyboard takes no key: no widget, the window itself, a widget
// that cannot have it, a picture box that has no key handler.
bool takesNoKeys(QWidget* widget, QWidget* window) {
  if (!widget || widget == window || !widget->isVisible() || !widget->isEnabled()) return true;
  Control* control = Control::of(widget);
  if (!control) return true;
  return dynamic_cast<PictureBox*>(control) && !control->KeyDown && !control->KeyPress && !control->KeyUp;
}
}  // namespace

bool Form::returnKeyboard() {
  if (!keyboardHolder_ || unloading_ || !window_->isVisible()) return false;
  Control* holder = keyboardHolder_();
  QWidget* widget = holder ? holder->widget() : nullptr;
  if (!widget || !widget->isVisible() || !widget->isEnabled() || !window_->isEnabled()) return false;
  QWidget* now = window_->focusWidget();
  if (now == widget || (now && widget->isAncestorOf(now))) return true;
  if (!takesNoKeys(now, window_)) return false;
  widget->setFocus(Qt::OtherFocusReason);
  return true;
}

void Form::windowActivated() {
  // A desktop gives full screen to one window at a time: a full-screen form
  // made active again with no modal window over it asks for it again (the
  // main menu lost it to the exercise shown over it, whichever window was
  // the active one when the exercise opened).
  if (fullScreen_ && !desktop::blockerOf(window_)) desktop::askFullScreen(window_);
  returnKeyboard();
}

void Form::focusTakenByClick(QWidget* widget) {
  if (keyboardHolder_ && takesNoKeys(widget, window_)) returnKeyboard();
}

Control* Form::ActiveControl() const { return Control::of(QApplication::focusWidget()); }

void Form::registerControl(Control* control) { controls_.push_back(control); }
void Form::unregisterControl(Control* control) { std::erase(controls_, control); }
void Form::registerTimer(TimerControl* timer) { timers_.push_back(timer); }
void Form::unregisterTimer(TimerControl* timer) { std::erase(timers_, timer); }

void Form::applyTabOrder() {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c->widget() && c->widget()->focusPolicy() != Qt::NoFocus) order.push_back(c);
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

}  // namespace platform
