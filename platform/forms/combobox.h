#pragma once
// Combo box: Style 0 an editable text with a list, 2 a list to choose from.
// Choosing an item (also by setting ListIndex) raises Click; editing the
// text raises Change.
#include "platform/forms/control.h"

class QComboBox;

namespace platform {

class ComboBox : public Control {
public:
  explicit ComboBox(Visual& container, int style = 0);

  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  int ListIndex() const;
  void setListIndex(int index);
  QString Text() const;
  void setText(const QString& text);
  int ItemData(int index) const;
  void setItemData(int index, int data);
  int Style() const { return style_; }

  std::function<void()> Change;

protected:
  bool clickFromMouse() const override { return false; }

private:
  QComboBox* combo_;
  int style_;
};

}  // namespace platform
