/*
 * Keeps a tree of menu items and shows one menu of it as a Qt popup. PopupMenu has fill turn the
 * visible items into actions that carry a pointer to their Menu, reads that pointer back from the
 * picked action, and lets the item's parent raise the click. A menu owns its sub-items through
 * items_, while parent_ points back without owning. A chooser that has been set takes the place of
 * the Qt popup, and its choice goes through the same click path.
 */
#include "platform/forms/menu.h"

#include "platform/runtime/runtimeerror.h"

#include <QCursor>
#include <algorithm>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {
std::function<Menu*(Menu&)>& chooser() {
  static std::function<Menu*(Menu&)> instance;
  return instance;
}
}  // namespace

Menu& Menu::Add(const QString& caption) {
  auto item = std::make_unique<Menu>(caption);
  item->parent_ = this;
  item->index_ = static_cast<int>(items_.size());
  items_.push_back(std::move(item));
  return *items_.back();
}

// Only caption and the three state flags come from the first item; Tag, handlers and sub-items
// start empty. The returned reference survives further loads, since the vector holds pointers and
// not the items themselves.
Menu& Menu::Load(int index) {
  for (const auto& existing : items_)
    if (existing->index_ == index) throw RuntimeError(360, QStringLiteral("Object already loaded"));
  if (items_.empty()) throw RuntimeError(SubscriptOutOfRange);
  const Menu& first = *items_.front();
  auto item = std::make_unique<Menu>(first.caption_);
  item->enabled_ = first.enabled_;
  item->checked_ = first.checked_;
  item->visible_ = first.visible_;
  item->parent_ = this;
  item->index_ = index;
  items_.push_back(std::move(item));
  return *items_.back();
}

void Menu::Unload(int index) {
  // Index 0 stays, and an index that is not there is passed over without an error.
  std::erase_if(items_, [index](const auto& item) { return item->index_ == index && index != 0; });
}

Menu& Menu::item(int index) {
  for (const auto& existing : items_)
    if (existing->index_ == index) return *existing;
  throw RuntimeError(SubscriptOutOfRange);
}

void Menu::raiseClick(Menu& item) {
  // The item's own Click wins; ItemClick is the one of the menu this is called on, so the caller
  // must pick the item's parent.
  if (item.Click) item.Click();
  else if (ItemClick) ItemClick(item.index_);
}

namespace {
// The visible items as actions, and items with visible sub-items as submenus.
void fill(QMenu& popup, Menu& menu) {
  for (const auto& item : menu.items()) {
    if (!item->Visible()) continue;
    if (item->Caption() == QStringLiteral("-")) {
      popup.addSeparator();
      continue;
    }
    const bool submenu = std::any_of(item->items().begin(), item->items().end(),
                                     [](const auto& sub) { return sub->Visible(); });
    if (submenu) {
      QMenu* sub = popup.addMenu(item->Caption());
      sub->setEnabled(item->Enabled());
      fill(*sub, *item);
      continue;
    }
    QAction* action = popup.addAction(item->Caption());
    action->setEnabled(item->Enabled());
    // Checkable has to come first, because Qt ignores setChecked on an action that is not
    // checkable.
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    action->setData(QVariant::fromValue(static_cast<void*>(item.get())));
  }
}
}  // namespace

QPoint popupPlace(QPoint pointer, QSize size, QRect keepClear, QRect screen) {
  // Tried in this order: right and below, left and below, right and above, left and above. With
  // the pointer at (100,100), a 50 by 80 menu and keepClear from (110,90) sized 40 by 20, the
  // first place overlaps it; the second starts at (50,100), ends at x 99 and is taken if the
  // screen holds it.
  const QPoint corners[] = {pointer, pointer - QPoint(size.width(), 0), pointer - QPoint(0, size.height()),
                            pointer - QPoint(size.width(), size.height())};
  if (keepClear.isEmpty() || keepClear.contains(pointer)) return pointer;
  for (const QPoint& corner : corners) {
    const QRect place(corner, size);
    if (!place.intersects(keepClear) && screen.contains(place)) return corner;
  }
  // No corner fits, or the screen rectangle is empty: the menu opens at the pointer all the same.
  return pointer;
}

void PopupMenu(Menu& menu, const QWidget* keepClear) {
  Menu* chosen = nullptr;
  if (chooser()) {
    chosen = chooser()(menu);
  } else {
    QMenu popup;
    fill(popup, menu);
    QPoint at = QCursor::pos();
    if (keepClear && keepClear->isVisible()) {
      const QScreen* screen = keepClear->screen();
      at = popupPlace(at, popup.sizeHint(), QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size()),
                      screen ? screen->availableGeometry() : QRect());
    }
    // The item pointer is read while popup still exists; popup is gone before the click handler
    // runs.
    if (QAction* picked = popup.exec(at)) chosen = static_cast<Menu*>(picked->data().value<void*>());
  }
  // A chooser can return a disabled item, so the state is checked here too.
  if (!chosen || !chosen->Enabled()) return;
  // An item of a submenu runs its own handler or its array's.
  Menu* owner = chosen->parent() ? chosen->parent() : &menu;
  owner->raiseClick(*chosen);
}

void setPopupMenuChooser(std::function<Menu*(Menu&)> chooser_) { chooser() = std::move(chooser_); }

}  // namespace platform
