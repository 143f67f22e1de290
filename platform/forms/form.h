#pragma once
// A window of the programs. A form is a single program-wide instance (see
// forms.h) whose handlers are the virtual Form_* members; its controls are
// members created in the constructor or in Form_Load. Events come in the
// runtime's order: Load, then at the first Show Resize and Activate; Activate
// again each time a modal window shown from it closes; QueryUnload and Unload
// (either may cancel) when it is unloaded.
#include "platform/forms/surface.h"
#include "platform/forms/visual.h"

#include <QImage>
#include <QMarginsF>
#include <QPoint>
#include <QSizeF>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QWidget;

namespace platform {

class Control;
class TimerControl;
class FormWidget;

namespace border {
constexpr int None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5;
}  // namespace border

namespace windowstate {
constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}  // namespace windowstate

class Form : public Visual {
public:
  explicit Form(const QString& name);
  ~Form() override;

  QString Name() const { return name_; }
  Form* form() const override { return const_cast<Form*>(this); }

  // Shows the window; modal 1 returns only when the window is hidden or
  // unloaded (other windows take no input meanwhile).
  void Show(int modal = 0);
  void Hide();
  // 0 brings the window to the front, 1 sends it to the back.
  void ZOrder(int position = 0);
  bool Visible() const override;
  void setVisible(bool visible) override;
  void setEnabled(bool enabled) override;
  bool isModalRunning() const { return modalLoop_ != nullptr; }
  // Form_Load is running (it may unload the form and go on touching it).
  bool isLoadRunning() const { return loadRunning_; }
  // An unloaded start window still up until the window after it has the
  // keyboard (passTypingOn).
  bool isHandingOver() const;

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Before the first Show: 0 none (borderless), 1 fixed single, 2 sizable,
  // 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  int WindowState() const { return windowState_; }
  void setWindowState(int state);
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool preview) { keyPreview_ = preview; }
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool show);
  bool ControlBox() const { return controlBox_; }
  void setControlBox(bool box);
  bool TopMost() const { return topMost_; }
  void setTopMost(bool top);
  // The sizes (twips of the client area) within which the pupil may size a
  // sizable window by its frame, and the proportion (width : height) it
  // keeps; an empty proportion leaves the height free. The desktop is told,
  // so that its frame and the window always agree.
  void setSizeLimits(QSizeF minimum, QSizeF maximum, QSize proportion = {});
  // The desktop's frame around the client area (title bar, edges) in twips;
  // asked of the desktop before the window is first shown. None offscreen.
  QMarginsF frameMargins() const;
  // Puts the window in the middle of the screen.
  void centreOnScreen();
  // Covers the whole screen without a border; the desktop cannot resize it
  // (only the program's own moves do), as a borderless window of the
  // runtime cannot be resized by the user.
  void makeFullScreen();
  // Only the program sizes the window (a borderless one with a grip of its
  // own): the desktop is told its size is fixed, and a size or maximise it
  // gives anyway, or a move that leaves the screen, is put back.
  void keepOwnSize();

  // The client area in ScaleMode units.
  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode) { scaleMode_ = mode; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  int childScaleMode() const override { return scaleMode_; }
  QWidget* clientWidget() const override;

  // Drawing on the form itself.
  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  Surface& surface() { return surface_; }
  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::int32_t color, int box = 0) {
    surface_.Line(x1, y1, x2, y2, color, box);
  }
  double CurrentX() const { return surface_.CurrentX(); }
  double CurrentY() const { return surface_.CurrentY(); }
  void setCurrentX(double x) { surface_.setCurrentX(x); }
  void setCurrentY(double y) { surface_.setCurrentY(y); }
  void Print(const QString& text) { surface_.Print(text, font_, foreColor_); }
  double TextWidth(const QString& text) const { return surface_.TextWidth(text, font_); }
  double TextHeight(const QString& text) const { return surface_.TextHeight(text, font_); }
  void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1,
                    QRect sourcePixels = {}) {
    surface_.PaintPicture(picture, x, y, width, height, sourcePixels);
  }
  void PSet(double x, double y, std::int32_t color) { surface_.PSet(x, y, color); }
  QImage Picture() const { return surface_.Picture(); }
  void setPicture(const QImage& picture);
  QImage Image() const;

  // The controls on the form, in creation order (the Controls collection).
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* ActiveControl() const;

  // Handlers, named as the programs name them.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Paint() {}
  virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
  virtual void Form_Unload(int& Cancel) {}
  virtual void Form_KeyDown(int& KeyCode, int Shift) {}
  virtual void Form_KeyUp(int& KeyCode, int Shift) {}
  virtual void Form_KeyPress(int& KeyAscii) {}
  virtual void Form_MouseDown(int Button, int Shift, float X, float Y) {}
  virtual void Form_MouseMove(int Button, int Shift, float X, float Y) {}
  virtual void Form_MouseUp(int Button, int Shift, float X, float Y) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_DragDrop(Control& Source, float X, float Y) {}
  virtual void Form_DragOver(Control& Source, float X, float Y, int State) {}

  // The desktop asked to close the window (its title-bar button, Alt+F4).
  // By default the form is unloaded as by its close box (QueryUnload gets
  // 0); a window whose program has a way out of its own overrides this to
  // take that way, so that a close from the desktop asks and saves as the
  // program's own exit does.
  virtual void closeFromDesktop();

  // While a window is being shown, and for a moment after, its input is
  // held back: clicks and keys meant for the window underneath (the second
  // click of a double click that opened it, keys typed ahead) never reach
  // it; typing into a text box waits and arrives after it (typeahead.h).
  // True while that moment lasts.
  bool holdsInput() const;
  // A window that opens in steps (its boxes come on a moment after it is
  // up, after a notice perhaps) holds its input the same way until it says
  // it is open: what was typed ahead goes into its first box then.
  void holdInputUntilOpen(bool held) { heldUntilOpen_ = held; }
  // A window whose own key handlers take the letters (key preview builds
  // the answer, or starts it in a box that opens with the first letter)
  // gets the typing that waited out its hold also where its keyboard rests
  // on no text box, while `takes` says so: its key handlers have it then,
  // through the control with its keyboard as if typed there.
  void setTakesTypingItself(std::function<bool()> takes) { takesTyping_ = std::move(takes); }
  bool takesTypingItself() const { return takesTyping_ && takesTyping_(); }
  // The keys that give an answer in this window: they check it, charge it
  // or pick an option (Return in an answer box, an option's letter). A
  // held one gives one answer: its key repeats reach no handler and no
  // control, while the window's other keys (letters, Backspace, the
  // arrows) repeat as typing does. Asked at each repeat with its key-down
  // code and shift state, so that a window whose answering keys go with
  // its mode answers for the mode it is in.
  void setAnswerKeys(std::function<bool(int KeyCode, int Shift)> answers) { answerKeys_ = std::move(answers); }
  bool answersWithKey(int KeyCode, int Shift) const { return answerKeys_ && answerKeys_(KeyCode, Shift); }
  // For the same moment after a window goes away, a click where it stood
  // (global pixels) is held back from the window it revealed: the rest of
  // the click that closed the window above (the second click of a double
  // click) never lands on what lay under it. Keys and clicks elsewhere pass.
  bool holdsClickAt(QPoint global) const;
  // A start window (a splash): what is typed while it is up goes into the
  // box of the next form that shows, once that form's moment has passed,
  // ahead of what is typed there later (typeahead.h).
  void passTypingOn();

  // The control that has the keyboard whenever the window is active again
  // and the keyboard would otherwise rest where no key is taken (on no
  // control, on the window itself, on a picture box without key handlers):
  // at each activation by the desktop, after a modal window shown over it
  // has gone, after the window was enabled again (it locked itself for a
  // long piece of work), and when a click put the focus on such a picture
  // box. The
  // function is asked each time; nullptr, or a hidden or disabled control,
  // leaves the focus where it is.
  void setKeyboardHolder(std::function<Control*()> holder) { keyboardHolder_ = std::move(holder); }
  // Gives the holder the focus now if the keyboard rests where no key is
  // taken; true when the holder has it afterwards.
  bool returnKeyboard();

  // Used by the form registry and the event routing.
  void raiseLoad();
  void raiseActivate();
  void raiseResizeIfChanged();
  // The window system moved or sized the window (the pupil dragged it).
  void windowPlaced(QRect pixels);
  // The window system minimised or restored the window: WindowState follows,
  // a restore giving back the state from before the minimise.
  void windowStateChanged();
  void paintClient(QPainter& painter);
  void registerControl(Control* control);
  void unregisterControl(Control* control);
  void registerTimer(TimerControl* timer);
  void unregisterTimer(TimerControl* timer);
  // Unload's work on the window: stops timers, closes a modal loop, hides.
  void closeWindow();
  bool unloading() const { return unloading_; }
  void setUnloading(bool on) { unloading_ = on; }
  void applyTabOrder();
  // The window became the active one (the desktop's activation).
  void windowActivated();
  // A click put the focus on `widget`, a widget of this window.
  void focusTakenByClick(QWidget* widget);

protected:
  int placementScaleMode() const override { return 1; }  // twips on the screen
  void placed(bool sizeChanged) override;
  void applyGeometry(const QRect& pixels) override;
  void appearanceChanged() override;

private:
  void applyWindowFlags();
  // returnKeyboard once the code now running is done with the window.
  void returnKeyboardSoon();
  void applySizeLimits();
  bool fixedSize() const;
  bool toolBorder() const;
  bool putBackOwnPlace(QRect pixels);
  bool opensAsBox() const;
  bool opensOverOwner(bool modal) const;

  QString name_;
  FormWidget* window_;
  QString caption_;
  int borderStyle_ = border::Sizable;
  bool fullScreen_ = false;
  bool ownSize_ = false;
  bool modalBox_ = false;  // shown modally now as a borderless box: fixed size
  int windowState_ = windowstate::Normal;
  int stateBeforeMinimise_ = windowstate::Normal;
  bool keyPreview_ = false;
  bool showInTaskbar_ = true;
  bool controlBox_ = true;
  bool topMost_ = false;
  int scaleMode_ = 1;
  bool autoRedraw_ = false;
  bool shownOnce_ = false;
  bool loading_ = false;  // design properties set before Load raise no events
  bool unloading_ = false;
  bool loadRunning_ = false;
  bool inPaint_ = false;
  std::chrono::steady_clock::time_point inputFrom_{}, upAt_{};
  bool heldUntilOpen_ = false;
  std::function<bool()> takesTyping_;
  std::function<bool(int, int)> answerKeys_;
  QSize lastResize_;
  QSizeF minimumSize_, maximumSize_;
  QSize proportion_;
  std::int32_t paintedBackColor_;
  Surface surface_;
  QEventLoop* modalLoop_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<TimerControl*> timers_;
  std::function<Control*()> keyboardHolder_;
};

// How long a newly shown window holds its input back, in milliseconds; a
// negative value (the default) takes the desktop's double-click interval.
// Tests that drive windows by synthetic events set 0.
void setNewWindowInputHold(int milliseconds);
std::chrono::milliseconds newWindowInputHold();

}  // namespace platform
