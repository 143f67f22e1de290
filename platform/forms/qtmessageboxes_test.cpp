// The on-screen message boxes: the runtime's buttons, default button, icon
// and result numbers. A timer plays the pupil and presses a button.
#include "platform/forms/qtmessageboxes.h"

#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace Qt::StringLiterals;

struct BoxRow {
  int style;
  QMessageBox::StandardButton press;  // NoButton: Enter, the default button
  QMessageBox::Icon icon;
  int result;
  QStringList texts;
};

class QtMessageBoxesTest : public testing::TestWithParam<BoxRow> {};

TEST_P(QtMessageBoxesTest, ButtonsAndResultsAreTheRuntimes) {
  const BoxRow row = GetParam();
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownIcon = box->icon();
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    if (row.press == QMessageBox::NoButton) box->defaultButton()->click();
    else box->button(row.press)->click();
  });
  QtMessageBoxes boxes;
  EXPECT_EQ(boxes.showMessage({QStringLiteral("Tallennetaanko?"), row.style, QStringLiteral("Ilmoitus")}), row.result);
  EXPECT_EQ(shownIcon, row.icon);
  // Finnish button texts, whatever language Qt's own translations give.
  texts.sort();
  QStringList expected = row.texts;
  expected.sort();
  EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBoxesTest,
    testing::Values(BoxRow{msgbox::OkOnly, QMessageBox::NoButton, QMessageBox::NoIcon, msgbox::Ok, {u"OK"_s}},
                    BoxRow{msgbox::YesNo + msgbox::Question, QMessageBox::No, QMessageBox::Question, msgbox::No, {u"Kyllä"_s, u"Ei"_s}},
                    BoxRow{msgbox::YesNoCancel + msgbox::DefaultButton2, QMessageBox::NoButton, QMessageBox::NoIcon,
                           msgbox::No, {u"Kyllä"_s, u"Ei"_s, u"Peruuta"_s}},
                    BoxRow{msgbox::YesNoCancel + msgbox::DefaultButton3 + msgbox::Exclamation, QMessageBox::NoButton,
                           QMessageBox::Warning, msgbox::Cancel, {u"Kyllä"_s, u"Ei"_s, u"Peruuta"_s}},
                    BoxRow{msgbox::AbortRetryIgnore + msgbox::Critical, QMessageBox::Ignore, QMessageBox::Critical,
                           msgbox::Ignore, {u"Keskeytä"_s, u"Yritä uudelleen"_s, u"Ohita"_s}},
                    BoxRow{msgbox::RetryCancel + msgbox::Information, QMessageBox::Retry, QMessageBox::Information,
                           msgbox::Retry, {u"Yritä uudelleen"_s, u"Peruuta"_s}},
                    BoxRow{msgbox::OkCancel, QMessageBox::Cancel, QMessageBox::NoIcon, msgbox::Cancel, {u"OK"_s, u"Peruuta"_s}}));

TEST(QtInputBox, ReturnsTheTextOrEmptyWhenCancelled) {
  QtMessageBoxes boxes;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->okButtonText(), u"OK"_s);
    EXPECT_EQ(dialog->cancelButtonText(), u"Peruuta"_s);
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

// A box without a title of its own carries the program's name, the one the
// desktop shows for the program where it gave one, not its executable's.
TEST(QtMessageBoxTitle, AnUntitledBoxHasTheProgramsName) {
  const QString before = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(u"Orvi-sorvanta, ruotsi 3"_s);
  QtMessageBoxes boxes;
  QString messageTitle, inputTitle;
  QTimer::singleShot(0, [&] {
    messageTitle = QApplication::activeModalWidget()->windowTitle();
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
  });
  boxes.showMessage({QStringLiteral("Virhe käyttäjärekisterissä."), msgbox::OkOnly, {}});
  QTimer::singleShot(0, [&] {
    inputTitle = QApplication::activeModalWidget()->windowTitle();
    qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject();
  });
  boxes.showInput({QStringLiteral("Anna nimesi:"), {}, {}});
  QGuiApplication::setApplicationDisplayName(before);
  EXPECT_EQ(messageTitle, u"Orvi-sorvanta, ruotsi 3"_s);
  EXPECT_EQ(inputTitle, u"Orvi-sorvanta, ruotsi 3"_s);
}

// A message or input box offers the desktop no minimise: a minimised box
// would hide the question that the window under it waits for.
TEST(QtMessageBoxKind, ABoxIsOfTheKindWithOnlyTheClose) {
  QtMessageBoxes boxes;
  const auto kind = [] {
    const QWindow* handle = QApplication::activeModalWidget()->windowHandle();
    return handle ? handle->property("_q_xcb_wm_window_type").toInt() : 0;
  };
  int messageKind = -1, inputKind = -1;
  QTimer::singleShot(0, [&] {
    messageKind = kind();
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
  });
  boxes.showMessage({QStringLiteral("Tallennettu."), msgbox::OkOnly, QStringLiteral("Ilmoitus")});
  QTimer::singleShot(0, [&] {
    inputKind = kind();
    qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject();
  });
  boxes.showInput({QStringLiteral("Anna nimesi:"), QStringLiteral("Nimi"), QString()});
  EXPECT_EQ(messageKind, 8);
  EXPECT_EQ(inputKind, 8);
}

// A Return typed as the question comes up (right after the click that asked
// it) does not answer it unseen: the box holds its keys for the moment a
// new window does. Without that moment the same Return answers the default.
TEST(QtMessageBoxHold, AReturnTypedAheadDoesNotAnswerTheQuestion) {
  struct Row {
    int hold;
    int result;
  };
  for (const Row row : {Row{60000, msgbox::No}, Row{0, msgbox::Yes}}) {
    SCOPED_TRACE(row.hold);
    setNewWindowInputHold(row.hold);
    bool stayed = false;
    QTimer::singleShot(0, [&stayed] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_FALSE(box.isNull());
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
      QApplication::sendEvent(box, &release);
      stayed = box && box->isVisible();
      if (stayed) box->button(QMessageBox::No)->click();
    });
    QtMessageBoxes boxes;
    const int result =
        boxes.showMessage({u"Haluatko varmasti lopettaa?"_s, msgbox::YesNo + msgbox::Question, u"Ohjelman sulkeminen"_s});
    setNewWindowInputHold(0);
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(stayed, row.hold != 0);
  }
}

// A box that opens over a form leaves the form's controls drawing into the
// form's own window: a control given a window of its own (natively on
// Wayland, a surface) shows what is typed into it only when the whole form
// is drawn again.
class frmBoxinAlla : public Form {
public:
  frmBoxinAlla() : Form(u"frmBoxinAlla"_s), txtVastaus(*this), picPaneeli(*this) {
    Move(0, 0, 6000, 4000);
    txtVastaus.Move(120, 120, 3000, 300);
    picPaneeli.Move(120, 600, 3000, 1500);
  }
  TextBox txtVastaus;
  PictureBox picPaneeli;
};

TEST(QtMessageBoxOverAForm, GivesNoControlOfTheFormAWindowOfItsOwn) {
  formtesting::reset();
  auto& alla = forms::Load<frmBoxinAlla>();
  alla.Show();
  QtMessageBoxes boxes;
  QWidget* omistaja = nullptr;
  QTimer::singleShot(0, [&omistaja] {
    omistaja = QApplication::activeModalWidget()->parentWidget();
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
  });
  boxes.showMessage({u"Tämä tietokone ei soita ääniä."_s, msgbox::OkOnly, u"Ilmoitus"_s});
  QTimer::singleShot(0, [] { qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject(); });
  boxes.showInput({u"Anna nimesi:"_s, u"Nimi"_s, QString()});
  EXPECT_EQ(omistaja, alla.widget());
  for (Control* c : alla.Controls()) EXPECT_FALSE(c->widget()->internalWinId()) << c->widget()->metaObject()->className();
  formtesting::reset();
}

}  // namespace
}  // namespace platform
