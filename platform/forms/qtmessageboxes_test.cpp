// The on-screen message boxes: the runtime's buttons, default button, icon
// and result numbers. A timer plays the pupil and presses a button.
#include "platform/forms/qtmessageboxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace platform {
namespace {

struct BoxRow {
  int style;
  QMessageBox::StandardButton press;  // NoButton: Enter, the default button
  QMessageBox::Icon icon;
  int result;
};

class QtMessageBoxesTest : public testing::TestWithParam<BoxRow> {};

TEST_P(QtMessageBoxesTest, ButtonsAndResultsAreTheRuntimes) {
  const BoxRow row = GetParam();
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownIcon = box->icon();
    if (row.press == QMessageBox::NoButton) box->defaultButton()->click();
    else box->button(row.press)->click();
  });
  QtMessageBoxes boxes;
  EXPECT_EQ(boxes.showMessage({QStringLiteral("Tallennetaanko?"), row.style, QStringLiteral("Ilmoitus")}), row.result);
  EXPECT_EQ(shownIcon, row.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBoxesTest,
    testing::Values(BoxRow{msgbox::OkOnly, QMessageBox::NoButton, QMessageBox::NoIcon, msgbox::Ok},
                    BoxRow{msgbox::YesNo + msgbox::Question, QMessageBox::No, QMessageBox::Question, msgbox::No},
                    BoxRow{msgbox::YesNoCancel + msgbox::DefaultButton2, QMessageBox::NoButton, QMessageBox::NoIcon,
                           msgbox::No},
                    BoxRow{msgbox::YesNoCancel + msgbox::DefaultButton3 + msgbox::Exclamation, QMessageBox::NoButton,
                           QMessageBox::Warning, msgbox::Cancel},
                    BoxRow{msgbox::AbortRetryIgnore + msgbox::Critical, QMessageBox::Ignore, QMessageBox::Critical,
                           msgbox::Ignore},
                    BoxRow{msgbox::RetryCancel + msgbox::Information, QMessageBox::Retry, QMessageBox::Information,
                           msgbox::Retry},
                    BoxRow{msgbox::OkCancel, QMessageBox::Cancel, QMessageBox::NoIcon, msgbox::Cancel}));

TEST(QtInputBox, ReturnsTheTextOrEmptyWhenCancelled) {
  QtMessageBoxes boxes;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QStringLiteral("Maija"));
    dialog->accept();
  });
  EXPECT_EQ(boxes.showInput({QStringLiteral("Anna nimesi:"), QStringLiteral("Nimi"), QStringLiteral("x")}),
            QStringLiteral("Maija"));
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
  });
  EXPECT_EQ(boxes.showInput({QStringLiteral("Anna nimesi:"), QStringLiteral("Nimi"), QStringLiteral("x")}), QString());
}

}  // namespace
}  // namespace platform
