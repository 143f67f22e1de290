#include "platform/forms/qtmessageboxes.h"

#include "platform/forms/desktophints.h"
#include "platform/forms/eventrouting.h"
#include "platform/forms/mousepointers.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/forms/windowroles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

struct ButtonRow {
  QMessageBox::StandardButton button;
  int result;
};

// The pupils' systems are Finnish: the boxes' buttons say what a Finnish
// system's own boxes say, whatever translations Qt finds.
QString finnishText(int result) {
  switch (result) {
    case msgbox::Cancel: return QStringLiteral("Peruuta");
    case msgbox::Abort: return QStringLiteral("Keskeytä");
    case msgbox::Retry: return QStringLiteral("Yritä uudelleen");
    case msgbox::Ignore: return QStringLiteral("Ohita");
    case msgbox::Yes: return QStringLiteral("Kyllä");
    case msgbox::No: return QStringLiteral("Ei");
    default: return QStringLiteral("OK");
  }
}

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

// A box without a title of its own has the program's: its name for the
// desktop where the program gave one, else its executable's.
QString titleOf(const QString& title) { return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title; }

}  // namespace

int QtMessageBoxes::showMessage(const MessageBoxRequest& request) {
  QMessageBox box(iconOf(request.icon()), titleOf(request.title),
                  request.prompt, QMessageBox::NoButton, desktop::ownerFor(nullptr));
  const auto rows = buttonsOf(request.buttons());
  for (const ButtonRow& row : rows) box.addButton(row.button)->setText(finnishText(row.result));
  const size_t which = (request.style & msgbox::DefaultButton3) ? 2 : (request.style & msgbox::DefaultButton2) ? 1 : 0;
  box.setDefaultButton(rows[std::min(which, rows.size() - 1)].button);
  // Esc answers Cancel where there is one, else the only button.
  for (const ButtonRow& row : rows)
    if (row.result == msgbox::Cancel) box.setEscapeButton(row.button);
  if (rows.size() == 1) box.setEscapeButton(rows.front().button);
  EventRouting::holdInputWhileAppearing(&box);
  // Only the close on its title bar: a minimised box would hide the
  // question that the window under it waits for.
  desktop::nameKind(&box);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const ButtonRow& row : rows)
    if (row.button == clicked) return row.result;
  return rows.back().result;
}

QString QtMessageBoxes::showInput(const InputBoxRequest& request) {
  QInputDialog dialog(desktop::ownerFor(nullptr));
  dialog.setWindowTitle(titleOf(request.title));
  dialog.setLabelText(request.prompt);
  dialog.setTextValue(request.defaultText);
  dialog.setOkButtonText(finnishText(msgbox::Ok));
  dialog.setCancelButtonText(finnishText(msgbox::Cancel));
  EventRouting::holdInputWhileAppearing(&dialog);
  desktop::nameKind(&dialog);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void installWindowingServices() {
  static QtMessageBoxes boxes;
  static QtTextMeasurer measurer;
  setMessageBoxService(&boxes);
  setTextMeasurer(&measurer);
  installMousePointerHook();
}

}  // namespace platform
