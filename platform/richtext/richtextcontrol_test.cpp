// The text control on a form, driven offscreen: its events in order, keys
// and input-method text, clicks on links and pictures, the pointer over
// fields, zoom and scrolling, read-only mode and moving its frame.
#include "platform/forms/controlarray.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QCoreApplication>
#include <cmath>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace platform {
namespace {

using formtesting::log;

// A form with one text control whose handlers write each event with its arguments to the shared
// log, so a test can compare the order of events as a list of strings. Handlers that a single test
// needs, such as KeyDown, FieldHover or FrameChanged, are set in that test instead.
class frmTeksti : public Form {
public:
  frmTeksti() : Form(QStringLiteral("frmTeksti")), TX(*this) {
    Move(0, 0, 9000, 6000);
    TX.Move(300, 300, 6000, 3000);
    TX.setName(QStringLiteral("TX"));
    TX.setFont({QStringLiteral("Liberation Sans"), 12});
    TX.document().setPageLayout({.width = 6000, .height = 0, .left = 150, .top = 150, .right = 150, .bottom = 150});
    TX.Change = [] { log() << QStringLiteral("Change"); };
    // Start and length are read from the document when the event fires, so the logged numbers also
    // show that the selection was already in its new state by then.
    TX.SelChange = [this] { log() << QStringLiteral("SelChange %1 %2").arg(TX.document().selStart()).arg(TX.document().selLength()); };
    TX.VScroll = [this] { log() << QStringLiteral("VScroll %1").arg(TX.ScrollPosition()); };
    TX.LinkClick = [](int id, int kind, const QString& data) {
      log() << QStringLiteral("LinkClick %1 %2 %3").arg(id).arg(kind).arg(data);
    };
    TX.ObjectClick = [](int id) { log() << QStringLiteral("ObjectClick %1").arg(id); };
    TX.Click = [] { log() << QStringLiteral("Click"); };
  }
  RichTextControl TX;
};

class RichTextControlTest : public testing::Test {
protected:
  // The log is cleared last, after the form is loaded and shown, so the events of opening the form
  // are not in the lists that the tests compare. The reset before loading keeps one test's forms
  // and log out of the next.
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmTeksti>();
    form->Show();
    log().clear();
  }
  void TearDown() override { formtesting::reset(); }

  QWidget* view() { return form->TX.widget(); }
  // The pixel inside the control where a position's caret stands.
  QPoint pixelOf(int position) {
    // PlaceOf() answers in twips within the control. The 20 twips added to the left edge, a little
    // over one pixel at 15 twips a pixel, put the point on the character after the position
    // instead of on the border between two characters. The vertical centre keeps it off the
    // neighbouring lines.
    const QRectF place = form->TX.PlaceOf(position);
    return {pixelsFromTwipsX(place.left() + 20), pixelsFromTwipsY(place.center().y())};
  }
  // For a move, button is NoButton and buttons holds what is kept down; the view tells a drag from
  // a hover by the latter. The global point is worked out from where the view stands at the time
  // of the call, which matters once a drag has moved the control.
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(view()->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view(), &event);
  }
  frmTeksti* form = nullptr;
};

TEST_F(RichTextControlTest, TypingWritesAtTheCaretAndRaisesChangeAndSelChange) {
  form->TX.document().setText(QStringLiteral("ab"));
  form->TX.document().setSelStart(1);
  // The whole log is compared below, so whatever setting the text and the caret raised has to go
  // first.
  log().clear();
  formtesting::typeKey(view(), Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("axb"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Change"), QStringLiteral("SelChange 2 0")}));
  // From "ax|b" the committed letter goes in at the caret and Backspace takes it out again, so the
  // Return that follows splits the text between x and b.
  formtesting::commitText(view(), QStringLiteral("ä"));
  formtesting::typeKey(view(), Qt::Key_Backspace);
  formtesting::typeKey(view(), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("ax\nb"));
  // The caret stands at 3, just after the break. Shift+Left moves it to 2 and leaves the anchor at
  // 3, which selects the line break alone.
  formtesting::typeKey(view(), Qt::Key_Left, {}, Qt::ShiftModifier);
  EXPECT_EQ(form->TX.document().selText(), QStringLiteral("\n"));
}

TEST_F(RichTextControlTest, KeyHandlersCanDropAKeyOrACharacter) {
  form->TX.document().setText(QStringLiteral("abc"));
  form->TX.document().setSelStart(1);
  // The key code comes by reference, and a handler that sets it to 0 drops the key before the
  // caret moves: it stays at 1.
  form->TX.KeyDown = [](int& KeyCode, int) {
    if (KeyCode == 37) KeyCode = 0;  // Left
  };
  // A character can be dropped with 0 or exchanged for another. With the caret after the a of
  // "abc", the q leaves nothing and the typed a goes in as b, which gives "abbc".
  form->TX.KeyPress = [](int& KeyAscii) {
    if (KeyAscii == 'q') KeyAscii = 0;
    if (KeyAscii == 'a') KeyAscii = 'b';
  };
  formtesting::typeKey(view(), Qt::Key_Left);
  EXPECT_EQ(form->TX.document().caretPosition(), 1);
  formtesting::typeKey(view(), Qt::Key_Q, QStringLiteral("q"));
  formtesting::typeKey(view(), Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("abbc"));
  // A cancelled Enter breaks no line.
  form->TX.KeyPress = [](int& KeyAscii) {
    if (KeyAscii == 13) KeyAscii = 0;
  };
  formtesting::typeKey(view(), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("abbc"));
}

TEST_F(RichTextControlTest, MaxLengthStopsTypingAndCutsPastesButNotCode) {
  // With a limit of 4 the d still fits after "abc". The e and the committed ö then find no room
  // and are dropped, whether they come as a key or from the input method.
  form->TX.setMaxLength(4);
  form->TX.document().setText(QStringLiteral("abc"));
  form->TX.document().setSelStart(3);
  formtesting::typeKey(view(), Qt::Key_D, QStringLiteral("d"));
  formtesting::typeKey(view(), Qt::Key_E, QStringLiteral("e"));
  formtesting::commitText(view(), QStringLiteral("ö"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("abcd"));
  // Typing over a selection takes its room.
  form->TX.document().select(0, 2);
  // Four characters with two of them selected leave room for 4 - (4 - 2) = 2, so "xyz" is cut to
  // "xy" and replaces "ab".
  formtesting::commitText(view(), QStringLiteral("xyz"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("xycd"));
  // The limit is applied where the view takes typed text, not in the document, so these 12
  // characters set by code stay whole.
  form->TX.document().setText(QStringLiteral("pitkä teksti"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("pitkä teksti"));
}

TEST_F(RichTextControlTest, ReadOnlyTextMovesTheCaretButTakesNoTyping) {
  form->TX.document().setText(QStringLiteral("abc"));
  // The view edits in mode 0 alone. Key, Delete and committed text are tried separately because
  // Delete does not go through the same function as the other two, while the arrow key is handled
  // before the mode is looked at.
  form->TX.setEditMode(2);
  form->TX.document().setSelStart(0);
  formtesting::typeKey(view(), Qt::Key_X, QStringLiteral("x"));
  formtesting::typeKey(view(), Qt::Key_Delete);
  formtesting::commitText(view(), QStringLiteral("ö"));
  EXPECT_EQ(form->TX.document().Text(), QStringLiteral("abc"));
  formtesting::typeKey(view(), Qt::Key_Right);
  EXPECT_EQ(form->TX.document().caretPosition(), 1);
}

TEST_F(RichTextControlTest, AClickPlacesTheCaretAndAClickOnALinkReportsIt) {
  RichDocument& doc = form->TX.document();
  doc.setText(QStringLiteral("Katso kohta 4.1 tai ääni."));
  // Positions count from 0: the 4 stands at 12, so the field covers "4.1", and the click at 13
  // below falls on its middle character.
  const int topic = doc.makeField(12, 3);
  doc.setFieldKind(topic, 1);
  doc.setFieldData(topic, QStringLiteral("4.1"));
  const int plain = doc.makeField(20, 4);  // kind 0: no link
  log().clear();
  formtesting::click(view(), pixelOf(13));
  // The press moves the caret, so SelChange comes first. LinkClick is raised by the release and is
  // expected after Click.
  EXPECT_EQ(log(), (QStringList{QStringLiteral("SelChange 13 0"), QStringLiteral("Click"),
                                QStringLiteral("LinkClick %1 1 4.1").arg(topic)}));
  log().clear();
  formtesting::click(view(), pixelOf(21));
  // The field of kind 0 places the caret like plain text and raises no LinkClick, although the
  // check below shows that the position does lie in a field.
  EXPECT_EQ(log(), (QStringList{QStringLiteral("SelChange 21 0"), QStringLiteral("Click")}));
  EXPECT_EQ(doc.fieldAt(21), plain);
}

TEST_F(RichTextControlTest, APictureClickReportsTheObject) {
  RichDocument& doc = form->TX.document();
  doc.setText(QStringLiteral("ab"));
  const int id = doc.insertPicture(richtest::pictureBytes(30, 20, Qt::red), 1);
  log().clear();
  // The picture takes position 1, between a and b. Five more pixels to the right bring the point
  // well inside it instead of near its edge.
  formtesting::click(view(), pixelOf(1) + QPoint(5, 0));
  EXPECT_TRUE(log().contains(QStringLiteral("ObjectClick %1").arg(id))) << log().join(QLatin1Char('|')).toStdString();
}

TEST_F(RichTextControlTest, ThePointerOverAFieldIsTheHoverHandlers) {
  RichDocument& doc = form->TX.document();
  doc.setText(QStringLiteral("teksti linkki teksti"));
  const int id = doc.makeField(7, 6);
  int hovered = 0;
  // The pointer comes by reference, so the handler chooses the shape shown over the field. The
  // field covers "linkki", positions 7 to 12: the move to 9 is inside it and the move to 2
  // outside, where the control's own pointer returns.
  form->TX.FieldHover = [&](int FieldId, int& Pointer) {
    hovered = FieldId;
    Pointer = richpointer::Link;
  };
  mouse(QEvent::MouseMove, pixelOf(9), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(hovered, id);
  EXPECT_EQ(view()->cursor().shape(), Qt::PointingHandCursor);
  mouse(QEvent::MouseMove, pixelOf(2), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(view()->cursor().shape(), Qt::IBeamCursor);
  // The new shape must show at once, without another mouse move.
  form->TX.setMousePointer(richpointer::Arrow);
  EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(RichTextControlTest, ScrollingIsCutToTheTextAndRaisesVScroll) {
  RichDocument& doc = form->TX.document();
  QString text;
  for (int k = 1; k <= 60; ++k) text += QStringLiteral("rivi %1\n").arg(k);
  doc.setText(text);
  const double last = form->TX.maxScrollPosition();
  ASSERT_GT(last, 3000);
  log().clear();
  form->TX.setScrollPosition(700);
  // Setting the position it already has raises nothing, so four calls leave three entries. The
  // largest value is cut to the end and -5 to 0, and the log holds the cut values.
  form->TX.setScrollPosition(700);
  form->TX.setScrollPosition(2147483647);  // a very large value scrolls to the end
  form->TX.setScrollPosition(-5);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("VScroll 700"), QStringLiteral("VScroll %1").arg(last),
                                QStringLiteral("VScroll 0")}));
  // The wheel scrolls three lines a step.
  QWheelEvent wheel(QPointF(10, 10), QPointF(view()->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // An angle of -120 is one step towards the user. From 0 the view goes down by 3 * 276 = 828
  // twips, which is why the position must be past 700.
  QCoreApplication::sendEvent(view(), &wheel);
  EXPECT_GT(form->TX.ScrollPosition(), 700);
}

TEST_F(RichTextControlTest, WithWholePagesTheLastPageScrollsToTheTop) {
  RichDocument& doc = form->TX.document();
  PageLayout page = doc.pageLayout();
  page.height = 6000;
  doc.setPageLayout(page);
  QString text;
  for (int k = 1; k <= 60; ++k) text += QStringLiteral("rivi %1\n").arg(k);
  doc.setText(text);
  ASSERT_EQ(doc.pageCount(), static_cast<int>(std::ceil(doc.textHeight() / 6000)));
  const double lines = form->TX.maxScrollPosition();
  ASSERT_GT(lines, 0);
  // The visible height is worked out backwards: without whole pages the scrolling ends where the
  // text's last part fills the view, so the text height less that limit is the view.
  const double view = doc.textHeight() - lines;
  const int last = static_cast<int>(text.lastIndexOf(QStringLiteral("rivi 60")));
  ASSERT_TRUE(doc.setTarget(QStringLiteral("loppu"), last));
  form->TX.ScrollToTarget(QStringLiteral("loppu"));
  EXPECT_DOUBLE_EQ(form->TX.ScrollPosition(), lines) << "the scrolling ends with the last line";
  form->TX.setWholePages(true);
  // With whole pages the limit counts from the end of the last page. A text 16000 high in a view
  // of 3000 would stop at 13000 without them, and at 3 * 6000 - 3000 = 15000 with them, which lets
  // the last line reach the top.
  EXPECT_DOUBLE_EQ(form->TX.maxScrollPosition(), doc.pageCount() * 6000 - view);
  form->TX.ScrollToTarget(QStringLiteral("loppu"));
  EXPECT_NEAR(form->TX.ScrollPosition(), doc.caretRect(last).top(), 1);
  // Back without whole pages, a position beyond the text is cut.
  form->TX.setWholePages(false);
  EXPECT_DOUBLE_EQ(form->TX.ScrollPosition(), lines);
}

TEST_F(RichTextControlTest, ZoomScalesPlacesAndTheView) {
  RichDocument& doc = form->TX.document();
  doc.setText(QStringLiteral("yksi\nkaksi"));
  // Position 5 is the k that starts the second line, after the four letters and the break, so its
  // top is not 0 and the doubling can be seen.
  const QRectF at100 = form->TX.PlaceOf(5);
  form->TX.setZoom(200);
  const QRectF at200 = form->TX.PlaceOf(5);
  EXPECT_NEAR(at200.top(), 2 * at100.top(), 1);
  EXPECT_NEAR(at200.height(), 2 * at100.height(), 1);
  // PositionAt() must undo PlaceOf() at the same zoom, or clicks on a zoomed text would land on
  // other characters.
  EXPECT_EQ(form->TX.PositionAt(static_cast<float>(at200.left() + 10), static_cast<float>(at200.center().y())), 5);
  // Zoom is held between 10 and 400 percent; values outside are cut to the nearer end, not
  // refused.
  form->TX.setZoom(5);
  EXPECT_EQ(form->TX.Zoom(), 10);
  form->TX.setZoom(1000);
  EXPECT_EQ(form->TX.Zoom(), 400);
}

TEST_F(RichTextControlTest, ScrollsToANamedTarget) {
  RichDocument& doc = form->TX.document();
  QString text;
  for (int k = 1; k <= 40; ++k) text += QStringLiteral("rivi %1\n").arg(k);
  doc.setText(text);
  // Ten more lines follow "rivi 30", enough text below it for the target to reach the top of the
  // view instead of stopping at the end of the scrolling.
  ASSERT_TRUE(doc.setTarget(QStringLiteral("kohde"), static_cast<int>(text.indexOf(QStringLiteral("rivi 30")))));
  ASSERT_TRUE(form->TX.ScrollToTarget(QStringLiteral("kohde")));
  EXPECT_NEAR(form->TX.ScrollPosition(), doc.caretRect(doc.targetPosition(QStringLiteral("kohde"))).top(), 1);
  EXPECT_FALSE(form->TX.ScrollToTarget(QStringLiteral("ei ole")));
}

TEST_F(RichTextControlTest, APictureThatCannotBeShownRaisesErrorAndOtherwiseABox) {
  // The handler reads this variable when it runs. With -1 it cancels the display and no box is
  // announced for the first call; with 0 the box does come, so it is announced before the second.
  // Both inserts return 0, as no picture was added.
  int cancel = -1;
  form->TX.Error = [&](int Number, const QString&, int& CancelDisplay) {
    EXPECT_EQ(Number, richerror::PictureNotShown);
    CancelDisplay = cancel;
  };
  EXPECT_EQ(form->TX.document().insertPicture(QByteArray("x"), 0), 0);
  cancel = 0;
  testsupport::boxes().expect(msgbox::Ok, QStringLiteral("Kuvaa"));
  EXPECT_EQ(form->TX.document().insertPicture(QByteArray("x"), 0), 0);
}

TEST_F(RichTextControlTest, ForeColorColoursTheSelection) {
  RichDocument& doc = form->TX.document();
  doc.setText(QStringLiteral("abc"));
  doc.select(1, 1);
  // With "b" selected the colour goes to that letter alone; the "a" before it keeps colour 0 and
  // the font set on the form.
  form->TX.setForeColor(0x8000);
  EXPECT_EQ(*doc.charFormat(1, 1).color, 0x8000);
  EXPECT_EQ(*doc.charFormat(0, 1).color, 0);
  EXPECT_EQ(*doc.charFormat(0, 1).fontName, QStringLiteral("Liberation Sans"));
}

TEST_F(RichTextControlTest, InFrameMoveModeADragMovesTheControl) {
  form->TX.setFrameMode(2);
  int changes = 0;
  form->TX.FrameChanged = [&] { ++changes; };
  const double left = form->TX.Left();
  mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  // The view measures the drag in global points. Both the press and this move are mapped while the
  // control is still in its first place, so the distance is exactly 20 pixels. FrameChanged comes
  // once, at the release, not while dragging.
  mouse(QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, {30, 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(form->TX.Left(), left + twipsFromPixelsX(20), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(RichTextControlTest, AnArraysLoadedElementTakesLayoutAndViewButNoText) {
  ControlArray<RichTextControl> panes(*form);
  RichTextControl& first = panes.Add(0);
  // The fractions are there so that the comparison below fails if the layout is rounded on its way
  // to the loaded element.
  first.document().setPageLayout({.width = 11850.3, .height = 16839.9, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5});
  first.setZoom(150);
  first.setEditMode(2);
  first.document().setText(QStringLiteral("pykälä"));
  RichTextControl& second = panes.Load(1);
  EXPECT_EQ(second.document().pageLayout(), first.document().pageLayout());
  EXPECT_EQ(second.Zoom(), 150);
  EXPECT_EQ(second.EditMode(), 2);
  EXPECT_EQ(second.document().length(), 0);
  EXPECT_FALSE(second.Visible());
}

// A whole text set smaller (as a fit to a pane does, one point at a time)
// still draws: the same dark ink as the text set at that size from the start.
TEST_F(RichTextControlTest, TextMadeSmallerAsAWholeStillDraws) {
  RichTextControl& tx = form->TX;
  // Counts the dark pixels of the drawn view. Waiting events are handled first, so a pending
  // layout or repaint is not missed.
  const auto ink = [this] {
    QCoreApplication::processEvents();
    const QImage shot = view()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
    return dark;
  };
  const QString text = QStringLiteral("Valitse vasemmalta kurssi. Napsauta sitten kurssin kuvassa olevaa numeroa.");
  tx.setFontSize(20);
  tx.document().setText(text);
  const double height = tx.document().textHeight();
  // Formats the text already in the document, while the second picture below starts from an empty
  // document with the size set before the text.
  tx.document().formatAll({.fontSize = 16});
  EXPECT_LT(tx.document().textHeight(), height);
  const int shrunk = ink();
  tx.document().clear();
  tx.setFontSize(16);
  tx.document().setText(text);
  const int direct = ink();
  // Without this check two blank views would agree with each other and the comparison below would
  // pass. That one allows a tenth of difference, in whole pixels.
  EXPECT_GT(direct, 100);
  EXPECT_NEAR(shrunk, direct, direct / 10);
}

// A one-line box: a text longer than the box stays on one line and the view
// follows the caret sideways; Home and Shift+End then take the whole text.
TEST_F(RichTextControlTest, ASingleLineScrollsSidewaysToTheCaret) {
  RichTextControl& tx = form->TX;
  tx.Move(300, 300, 1500, 400);
  tx.setSingleLine(true);
  const QString text(80, QChar(u'b'));
  // The text goes in key by key because the view brings the caret into sight after each typed
  // character. At 1500 twips the box is far too narrow for 80 letters.
  for (QChar c : text) formtesting::typeKey(view(), Qt::Key_B, QString(c));
  EXPECT_EQ(tx.document().Text(), text);
  EXPECT_EQ(tx.document().lineCount(), 1);
  EXPECT_GT(tx.SideScrollPosition(), 0);
  // The place is relative to the control with the sideways scrolling taken off, so a caret in
  // sight lies between 0 and the control's width.
  const QRectF caret = tx.PlaceOf(tx.document().caretPosition());
  EXPECT_GE(caret.left(), 0);
  EXPECT_LE(caret.right(), tx.Width());
  formtesting::typeKey(view(), Qt::Key_Home);
  EXPECT_EQ(tx.SideScrollPosition(), 0);
  formtesting::typeKey(view(), Qt::Key_End, {}, Qt::ShiftModifier);
  EXPECT_EQ(tx.document().selText(), text);
  formtesting::typeKey(view(), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(tx.document().lineCount(), 1);
}

}  // namespace
}  // namespace platform
