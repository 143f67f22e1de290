#pragma once
// List box: items with ItemData; ListIndex -1 when none is selected. Setting
// ListIndex by code raises Click before the setter returns, as a selection
// by the pupil does.
#include "platform/forms/control.h"

class QListWidget;

namespace platform {

class ListBox : public Control {
public:
  explicit ListBox(Visual& container);

  // index -1 appends; Sorted lists insert in order.
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  void setList(int index, const QString& text);
  int ListIndex() const;
  void setListIndex(int index);
  QString Text() const;
  int ItemData(int index) const;
  void setItemData(int index, int data);
  int NewIndex() const { return newIndex_; }
  int TopIndex() const;
  void setTopIndex(int index);
  bool Sorted() const { return sorted_; }
  void setSorted(bool sorted) { sorted_ = sorted; }

protected:
  bool clickFromMouse() const override { return false; }
  void appearanceChanged() override;

private:
  QListWidget* list_;
  bool sorted_ = false;
  int newIndex_ = -1;
};

}  // namespace platform
