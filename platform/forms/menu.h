#pragma once
// Menus of a form, shown as popup menus at the pointer: PopupMenu returns
// after the chosen item's Click has run; an item with visible sub-items is
// shown as a submenu, whose chosen item's Click (or its item array's
// ItemClick) runs. An item array grows at run time by
// loading further items (Load copies item 0's caption and state).
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class Menu {
public:
  explicit Menu(const QString& caption = {}) : caption_(caption) {}

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool Checked() const { return checked_; }
  void setChecked(bool on) { checked_ = on; }
  bool Visible() const { return visible_; }
  void setVisible(bool on) { visible_ = on; }
  QString Tag;
  // Index within its item array.
  int Index() const { return index_; }
  // The menu this item belongs to; nullptr for a top menu.
  Menu* parent() const { return parent_; }

  // Sub-items in order. Add appends a design item (a caption "-" is a
  // separator); Load adds element index of the item array, copying item 0.
  Menu& Add(const QString& caption);
  Menu& Load(int index);
  void Unload(int index);
  Menu& item(int index);
  const std::vector<std::unique_ptr<Menu>>& items() const { return items_; }

  std::function<void()> Click;
  // An item array's handler, with the index first (used when Click is not set).
  std::function<void(int Index)> ItemClick;

  void raiseClick(Menu& item);

private:
  QString caption_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  int index_ = 0;
  Menu* parent_ = nullptr;
  std::vector<std::unique_ptr<Menu>> items_;
};

// Shows the menu's items at the pointer; returns when the menu closes, after
// the chosen item's Click. With keepClear (a control beside the pointer that
// the menu is about, such as a note's text beside its button) the menu opens
// towards whichever side of the pointer leaves it in view.
void PopupMenu(Menu& menu, const QWidget* keepClear = nullptr);
// Where a menu of that size opens at the pointer: below and right of it, or
// at the first other corner whose place keeps clear of keepClear and stays on
// the screen (all in screen coordinates).
QPoint popupPlace(QPoint pointer, QSize size, QRect keepClear, QRect screen);

// Tests choose instead of a pupil: the chooser gets the menu and returns the
// item to click, at any depth (nullptr closes without a choice). nullptr restores the real
// popup.
void setPopupMenuChooser(std::function<Menu*(Menu&)> chooser);

}  // namespace platform
