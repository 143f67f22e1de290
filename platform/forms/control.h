#pragma once
// A control on a form: its events are std::function members with the
// runtime's argument lists, raised synchronously (a value set by code raises
// its event before the setter returns). Mouse positions are in the
// control's own units. A control belongs to one container (a form, picture
// box or frame) and lives until its form is destroyed.
#include "platform/forms/visual.h"

#include <QPoint>

#include <functional>

namespace platform {

template <class T>
class ControlArray;

class Control : public Visual {
public:
  ~Control() override;

  Visual& Container() const { return *container_; }
  // Moves the control into another container of the same form (the form, a
  // picture box or a frame); Left and Top keep their values, now in the new
  // container's units, and the control stays shown or hidden.
  void setContainer(Visual& container);
  Form* form() const override;
  // Index within its control array; -1 when it is not an element.
  int Index() const { return index_; }
  QString Name() const { return name_; }
  void setName(const QString& name) { name_ = name; }

  int TabIndex() const { return tabIndex_; }
  void setTabIndex(int index);
  bool TabStop() const { return tabStop_; }
  void setTabStop(bool stop);
  void SetFocus();
  // 0 brings the control to the front, 1 sends it to the back.
  void ZOrder(int position = 0);

  // Manual drag and drop: Drag(1) starts dragging this control, Drag(0)
  // cancels, Drag(2) drops where the pointer is. DragMode 1 starts a drag on
  // every left-button press.
  int DragMode() const { return dragMode_; }
  void setDragMode(int mode) { dragMode_ = mode; }
  void Drag(int action = 1);
  QImage DragIcon() const;
  void setDragIcon(const QImage& icon);

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
  std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
  std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
  std::function<void(int& KeyCode, int Shift)> KeyDown;
  std::function<void(int& KeyCode, int Shift)> KeyUp;
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(Control& Source, float X, float Y)> DragDrop;
  std::function<void(Control& Source, float X, float Y, int State)> DragOver;

  // Copies the design properties of another control of the same kind (a
  // control array's Load); the copy starts hidden.
  virtual void copyPropertiesFrom(const Control& other);

  // The control that owns a widget (or the nearest owning ancestor).
  static Control* of(QWidget* widget);

  // A control the pupil types text into (a text box, the text control),
  // also while it is read-only: a key given to it is text for it or its
  // handlers, never a press that acts (a button's, a list's).
  virtual bool takesText() const { return false; }

  // Raised by the event routing; public so that tests and containers can
  // raise them as the window system would.
  void raiseClick() { if (Click) Click(); }
  int eventScaleMode() const { return ownScaleMode(); }
  bool clicksFromMouse() const { return clickFromMouse(); }
  // Whether a press on the pixel `at` of the widget falls on what the
  // control shows; elsewhere it is a press on its container, which gives
  // the control no focus.
  virtual bool shownAt(QPoint) const { return true; }

protected:
  Control(Visual& container, QWidget* widget);
  int placementScaleMode() const override { return container_->childScaleMode(); }
  // Units of the mouse positions of this control's events.
  virtual int ownScaleMode() const { return container_->childScaleMode(); }
  // Whether a left click on the widget raises Click (buttons and lists raise
  // it from their value changes instead).
  virtual bool clickFromMouse() const { return true; }
  template <class T>
  friend class ControlArray;
  void setIndex(int index) { index_ = index; }

private:
  Visual* container_;
  // Kept from the start: a container declared after its controls is gone
  // before them when the form is destroyed.
  Form* form_;
  int index_ = -1;
  QString name_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  // Labels, images, lines and shapes never take the focus, whatever their
  // tab stop says (a copy into a control array sets it).
  bool takesFocus_ = true;
  int dragMode_ = 0;
};

}  // namespace platform
