#pragma once
// A control array: elements by index, each a control of one kind on one
// container. Design elements are made with Add; Load(index) makes a run-time
// element that copies element 0's current properties and starts hidden, as
// the runtime's Load does. The array's handlers take the index first and
// serve every element; Wire runs for each new element so a form can connect
// the kind's own events (Change, Paint ...) with the index.
#include "platform/forms/control.h"
#include "platform/runtime/runtimeerror.h"

#include <functional>
#include <map>
#include <memory>

namespace platform {

template <class T>
class ControlArray {
public:
  explicit ControlArray(Visual& container) : container_(&container) {}

  // A design element (not copied from element 0).
  T& Add(int index) { return Add(index, *container_); }
  T& Add(int index, Visual& container) {
    if (elements_.count(index)) throw RuntimeError(360, QStringLiteral("Object already loaded"));
    auto element = std::make_unique<T>(container);
    T& ref = *element;
    elements_[index] = std::move(element);
    connect(ref, index);
    return ref;
  }

  // Load: a new element copying element 0 (hidden until shown).
  T& Load(int index) {
    auto first = elements_.find(0);
    if (first == elements_.end()) first = elements_.begin();
    if (first == elements_.end()) throw RuntimeError(SubscriptOutOfRange);
    if (elements_.count(index)) throw RuntimeError(360, QStringLiteral("Object already loaded"));
    auto element = std::make_unique<T>(first->second->Container());
    T& ref = *element;
    ref.copyPropertiesFrom(*first->second);
    elements_[index] = std::move(element);
    connect(ref, index);
    return ref;
  }

  // Unload of a run-time element; element 0 stays.
  void Unload(int index) {
    if (index == 0 || !elements_.count(index)) throw RuntimeError(InvalidCall);
    elements_.erase(index);
  }

  T& operator()(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) throw RuntimeError(SubscriptOutOfRange);
    return *it->second;
  }
  bool exists(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  template <class F>
  void forEach(F&& f) const {
    for (const auto& [index, element] : elements_) f(index, *element);
  }

  std::function<void(int Index)> Click;
  std::function<void(int Index)> DblClick;
  std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseDown;
  std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseMove;
  std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseUp;
  std::function<void(int Index, int& KeyCode, int Shift)> KeyDown;
  std::function<void(int Index, int& KeyCode, int Shift)> KeyUp;
  std::function<void(int Index, int& KeyAscii)> KeyPress;
  std::function<void(int Index)> GotFocus;
  std::function<void(int Index)> LostFocus;
  std::function<void(int Index, Control& Source, float X, float Y)> DragDrop;
  std::function<void(int Index, Control& Source, float X, float Y, int State)> DragOver;
  std::function<void(int Index, T& element)> Wire;

private:
  void connect(T& e, int index) {
    e.setIndex(index);
    e.Click = [this, index] { if (Click) Click(index); };
    e.DblClick = [this, index] { if (DblClick) DblClick(index); };
    e.MouseDown = [this, index](int b, int s, float x, float y) { if (MouseDown) MouseDown(index, b, s, x, y); };
    e.MouseMove = [this, index](int b, int s, float x, float y) { if (MouseMove) MouseMove(index, b, s, x, y); };
    e.MouseUp = [this, index](int b, int s, float x, float y) { if (MouseUp) MouseUp(index, b, s, x, y); };
    e.KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
    e.KeyUp = [this, index](int& k, int s) { if (KeyUp) KeyUp(index, k, s); };
    e.KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
    e.GotFocus = [this, index] { if (GotFocus) GotFocus(index); };
    e.LostFocus = [this, index] { if (LostFocus) LostFocus(index); };
    e.DragDrop = [this, index](Control& c, float x, float y) { if (DragDrop) DragDrop(index, c, x, y); };
    e.DragOver = [this, index](Control& c, float x, float y, int st) { if (DragOver) DragOver(index, c, x, y, st); };
    if (Wire) Wire(index, e);
  }

  Visual* container_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace platform
