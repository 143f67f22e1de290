/*
 * Wraps Qt's combo box so that a new current index raises Click and edited text raises Change.
 * Choices by the user and by setListIndex both reach Click through Qt's index signal, while
 * AddItem and Clear block the signals so that filling or emptying the list stays silent.
 */
#include "platform/forms/combobox.h"

#include "platform/forms/eventrouting.h"
#include "platform/runtime/runtimeerror.h"

#include <QComboBox>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(Visual& container, int style)
    : Control(container, new QComboBox(container.clientWidget())), style_(style) {
  combo_ = static_cast<QComboBox*>(widget());
  combo_->setEditable(style != 2);
  // Return in the edit field must not add the typed text to the list.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  if (QLineEdit* edit = combo_->lineEdit()) {
    EventRouting::attach(edit, this);
    QObject::connect(edit, &QLineEdit::textEdited, [this] {
      if (Change) Change();
    });
  }
  QObject::connect(combo_, &QComboBox::currentIndexChanged, [this](int) { raiseClick(); });
  combo_->setCurrentIndex(-1);
}

void ComboBox::AddItem(const QString& item, int index) {
  // A negative index appends. With three items, 3 appends too and 4 is an error.
  if (index > ListCount()) throw RuntimeError(InvalidCall);
  // Dropping the selection empties the edit field, so typed text is saved here and put back below.
  const QString text = combo_->currentText();
  const int selected = combo_->currentIndex();
  combo_->blockSignals(true);
  combo_->insertItem(index < 0 ? ListCount() : index, item);
  // Adding never selects: the first item of an empty list stays unchosen.
  if (selected < 0) {
    combo_->setCurrentIndex(-1);
    if (combo_->isEditable()) combo_->setEditText(text);
  }
  combo_->blockSignals(false);
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(InvalidCall);
  combo_->removeItem(index);
}

void ComboBox::Clear() {
  combo_->blockSignals(true);
  combo_->clear();
  combo_->blockSignals(false);
}

int ComboBox::ListCount() const { return combo_->count(); }
QString ComboBox::List(int index) const { return combo_->itemText(index); }
int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(InvalidCall);
  combo_->setCurrentIndex(index);
}

QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::setText(const QString& text) {
  if (combo_->isEditable()) {
    combo_->setEditText(text);
    // Qt's textEdited reports typing alone, so a text set by code raises Change here.
    if (Change) Change();
    return;
  }
  // The match ignores case. The index found raises Click through the signal if it differs from the
  // current one.
  const int index = combo_->findText(text, Qt::MatchFixedString);
  if (index < 0) throw RuntimeError(InvalidCall);
  combo_->setCurrentIndex(index);
}

int ComboBox::ItemData(int index) const { return combo_->itemData(index).toInt(); }
void ComboBox::setItemData(int index, int data) { combo_->setItemData(index, data); }

}  // namespace platform
