#include "platform/forms/qtmessageboxes.h"

#include "platform/forms/mousepointers.h"
#include "platform/forms/qttextmeasurer.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

struct ButtonRow {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<ButtonRow> buttonsOf(int buttons) {
  using B = QMessageBox;
  switch (buttons) {
    case msgbox::OkCancel: return {{B::Ok, msgbox::Ok}, {B::Cancel, msgbox::Cancel}};
    case msgbox::AbortRetryIgnore: return {{B::Abort, msgbox::Abort}, {B::Retry, msgbox::Retry}, {B::Ignore, msgbox::Ignore}};
    case msgbox::YesNoCancel: return {{B::Yes, msgbox::Yes}, {B::No, msgbox::No}, {B::Cancel, msgbox::Cancel}};
    case msgbox::YesNo: return {{B::Yes, msgbox::Yes}, {B::No, msgbox::No}};
    case msgbox::RetryCancel: return {{B::Retry, msgbox::Retry}, {B::Cancel, msgbox::Cancel}};
    default: return {{B::Ok, msgbox::Ok}};
  }
}

QMessageBox::Icon iconOf(int icon) {
  switch (icon) {
    case msgbox::Critical: return QMessageBox::Critical;
    case msgbox::Question: return QMessageBox::Question;
    case msgbox::Exclamation: return QMessageBox::Warning;
    case msgbox::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

int QtMessageBoxes::showMessage(const MessageBoxRequest& request) {
  QMessageBox box(iconOf(request.icon()), request.title.isEmpty() ? QApplication::applicationName() : request.title,
                  request.prompt, QMessageBox::NoButton, QApplication::activeWindow());
  const auto rows = buttonsOf(request.buttons());
  for (const ButtonRow& row : rows) box.addButton(row.button);
  const size_t which = (request.style & msgbox::DefaultButton3) ? 2 : (request.style & msgbox::DefaultButton2) ? 1 : 0;
  box.setDefaultButton(rows[std::min(which, rows.size() - 1)].button);
  // Esc answers Cancel where there is one, else the only button.
  for (const ButtonRow& row : rows)
    if (row.result == msgbox::Cancel) box.setEscapeButton(row.button);
  if (rows.size() == 1) box.setEscapeButton(rows.front().button);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const ButtonRow& row : rows)
    if (row.button == clicked) return row.result;
  return rows.back().result;
}

QString QtMessageBoxes::showInput(const InputBoxRequest& request) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                             request.title.isEmpty() ? QApplication::applicationName() : request.title,
                                             request.prompt, QLineEdit::Normal, request.defaultText, &ok);
  return ok ? text : QString();
}

void installWindowingServices() {
  static QtMessageBoxes boxes;
  static QtTextMeasurer measurer;
  setMessageBoxService(&boxes);
  setTextMeasurer(&measurer);
  installMousePointerHook();
}

}  // namespace platform
