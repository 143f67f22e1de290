#pragma once
// A control that holds the pointer (the original's SetCapture: a Lindro
// button under the pointer, a drag, a frame being sized) gets every mouse
// event while it holds it, because the window system hands them all to
// its window. Qt lets go of that grab only when the widget holding it
// releases it: QWidget::releaseMouse on any other widget just makes Qt
// forget the holder, and the window keeps the grab with nobody left to
// give it back. It then takes every click, also those meant for a modal
// window over it, where they are lost. So holds and releases go through
// here, and a release by a widget that does not hold the pointer does
// nothing.
class QWidget;

namespace platform {

void holdPointer(QWidget* widget);
void releasePointer(QWidget* widget);
// The widget whose window the window system hands every mouse event, or
// null.
QWidget* pointerHolder();

}  // namespace platform
