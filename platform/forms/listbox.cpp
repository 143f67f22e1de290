/*
 * Presents a QListWidget as a list box with zero-based indexes, where -1 means no current row.
 * Each item carries its text and, under Qt::UserRole, a number. A change of current row raises
 * Click, whether the user or setListIndex caused it. Bad indexes throw in some methods, while
 * List, setList and setTopIndex tolerate them.
 */
#include "platform/forms/listbox.h"

#include "platform/forms/eventrouting.h"
#include "platform/forms/widgetpalette.h"
#include "platform/runtime/runtimeerror.h"

#include <QListWidget>

namespace platform {

ListBox::ListBox(Visual& container) : Control(container, new QListWidget(container.clientWidget())) {
  list_ = static_cast<QListWidget*>(widget());
  EventRouting::attach(list_->viewport(), this);
  QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) { raiseClick(); });
  backColor_ = static_cast<std::int32_t>(0x80000005);
  appearanceChanged();
}

// A negative index lets the list choose the place; an explicit one wins even when the list is
// sorted, and may equal the count to append.
void ListBox::AddItem(const QString& item, int index) {
  if (index > ListCount()) throw RuntimeError(InvalidCall);
  int at = index < 0 ? ListCount() : index;
  if (sorted_ && index < 0) {
    // Stops at the first greater item, ignoring case, so equals keep their order of adding: "b"
    // into A, B, C lands at 2.
    at = 0;
    while (at < ListCount() && QString::compare(List(at), item, Qt::CaseInsensitive) <= 0) ++at;
  }
  list_->insertItem(at, item);
  newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(InvalidCall);
  // takeItem hands ownership to the caller, so the item must be deleted here.
  delete list_->takeItem(index);
}

void ListBox::Clear() { list_->clear(); }
int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (QListWidgetItem* item = list_->item(index)) item->setText(text);
}

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(InvalidCall);
  list_->setCurrentRow(index);
}

QString ListBox::Text() const { return List(ListIndex()); }

int ListBox::ItemData(int index) const {
  const QListWidgetItem* item = list_->item(index);
  if (!item) throw RuntimeError(InvalidCall);
  // An item whose number was never set yields 0.
  return item->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int data) {
  QListWidgetItem* item = list_->item(index);
  if (!item) throw RuntimeError(InvalidCall);
  item->setData(Qt::UserRole, data);
}

int ListBox::TopIndex() const {
  const QListWidgetItem* item = list_->itemAt(0, 0);
  return item ? list_->row(item) : 0;
}

void ListBox::setTopIndex(int index) {
  // Near the end of the list the scroll range limits this, so TopIndex may then return a smaller
  // row.
  if (QListWidgetItem* item = list_->item(index)) list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListBox::appearanceChanged() { applyColors(*list_, backColor_, foreColor_); }

}  // namespace platform
