// Message boxes through the scripted service, the operating-system timer,
// the real-font measurer, twips and label fitting.
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/mousepointers.h"
#include "platform/runtime/mousepointer.h"
#include "platform/forms/ostimer.h"
#include "platform/forms/programbegin.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MessageBoxes, AScriptedBoxAnswers) {
  // The answer is queued first because MsgBox returns it directly, with nobody there to press a
  // button.
  testsupport::boxes().expect(msgbox::No, QStringLiteral("Tallennetaanko"));
  const int answer = MsgBox(QStringLiteral("Tallennetaanko muutokset?"), msgbox::YesNo + msgbox::Question,
                            QStringLiteral("Ilmoitus"));
  EXPECT_EQ(answer, msgbox::No);
  testsupport::boxes().expectInput(QStringLiteral("Maija"));
  EXPECT_EQ(InputBox(QStringLiteral("Anna nimesi:")), QStringLiteral("Maija"));
}

TEST(MessageBoxes, AnUnexpectedBoxFailsTheTest) {
  // The macro passes only when the statement produces exactly one non-fatal failure whose message
  // contains this text.
  EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Ohjelman suoritus lopetetaan."), msgbox::Critical,
                                 QStringLiteral("Virhe")),
                          "unexpected message box");
}

// fireTimer runs the callback by hand, so the test does not wait for the 50 milliseconds. The
// callback holds a reference to the local ticks, and killing the timer inside it also ends that
// use before the test returns.
TEST(OsTimer, CallbackGetsItsIdentifierAndKillingStopsIt) {
  std::vector<int> ticks;
  const int id = SetTimer(50, [&ticks](int timerId) {
    ticks.push_back(timerId);
    KillTimer(timerId);  // a callback may stop its own timer
  });
  EXPECT_NE(id, 0);
  EXPECT_TRUE(fireTimer(id));
  EXPECT_EQ(ticks, std::vector<int>{id});
  EXPECT_FALSE(timerRunning(id));
  // Once the callback has killed the timer, a second kill and a further firing both report false.
  EXPECT_FALSE(KillTimer(id));
  EXPECT_FALSE(fireTimer(id));
}

TEST(TextMeasurer, RealFontsMeasureInTwips) {
  const QtTextMeasurer measurer;
  const TextFont arial{QStringLiteral("Arial"), 12, false, false};
  const TextExtent one = measurer.measure(arial, QStringLiteral("Käyttäjätiedot"));
  const TextExtent bold = measurer.measure({QStringLiteral("Arial"), 12, true, false}, QStringLiteral("Käyttäjätiedot"));
  EXPECT_GT(one.width, 0);
  EXPECT_GT(bold.width, one.width);
  // A pixel is 1440 / 96 = 15 twips at 96 dots an inch, the resolution this check relies on.
  EXPECT_EQ(one.width % 15, 0);  // whole pixels
  // The limit is one word plus 150 twips, ten pixels at 15 twips each: room for the first word but
  // not for both, so the text must break at the space.
  const TextExtent wrapped = measurer.measure(arial, QStringLiteral("Käyttäjätiedot Käyttäjätiedot"), one.width + 150);
  // Heights are rounded up to whole pixels separately, so two lines may come out one pixel short
  // of twice one line: 14.3 pixels give 15, but 28.6 give 29 and not 30.
  EXPECT_GE(wrapped.height, 2 * one.height - 15);
  EXPECT_LE(wrapped.width, one.width + 150);
  const TextExtent twoLines = measurer.measure(arial, QStringLiteral("a\r\nb"));
  EXPECT_GT(twoLines.height, one.height);
}

class LabelFitTest : public testing::Test {
protected:
  void SetUp() override {
    formtesting::reset();
    setTextMeasurer(nullptr);  // the fixed measurer: 0.6 em a character, 1.2 em a line
  }
  void TearDown() override { formtesting::reset(); }
};

class frmTekstit : public Form {
public:
  frmTekstit() : Form(QStringLiteral("frmTekstit")), lblOtsikko(*this) {
    lblOtsikko.setFontName(QStringLiteral("Tahoma"));
    lblOtsikko.setFontSize(10);
    lblOtsikko.Move(240, 240, 3000, 300);
  }
  Label lblOtsikko;
};

TEST_F(LabelFitTest, AutoSizeFollowsTheMeasuredText) {
  Label& label = forms::Load<frmTekstit>().lblOtsikko;
  label.setCaption(QStringLiteral("Nimi:"));  // 5 characters of 0.6 em at 200 twips an em
  label.setAutoSize(true);
  EXPECT_DOUBLE_EQ(label.Width(), 600);
  EXPECT_DOUBLE_EQ(label.Height(), 240);
  label.setCaption(QStringLiteral("Salasana:"));
  // Nine characters of 120 twips; the label resizes on a new caption without AutoSize being set
  // again.
  EXPECT_DOUBLE_EQ(label.Width(), 1080);
  // With WordWrap the width stays and the label grows downwards.
  label.setWordWrap(true);
  label.setWidth(1300);
  label.setCaption(QStringLiteral("Käytit ohjelmaa viimeksi:"));
  EXPECT_DOUBLE_EQ(label.Width(), 1300);
  // At 120 twips a character, 1300 holds ten. The words have 6, 8 and 9 characters, so no two fit
  // together, and three lines of 240 give 720.
  EXPECT_DOUBLE_EQ(label.Height(), 720);
  // "&&" shows one ampersand; a single "&" marks the access key.
  label.setWordWrap(false);
  label.setCaption(QStringLiteral("&Ok && pois"));
  EXPECT_EQ(label.displayText(), QStringLiteral("Ok & pois"));
}

TEST(Twips, ConversionsFollowTheScreen) {
  EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX());
  EXPECT_DOUBLE_EQ(Screen::Width(), Screen::WidthPixels() * TwipsPerPixelX());
  // 1440 twips are one inch, so the result is the screen's dots per inch. The last argument
  // chooses the axis, true for horizontal, which matters where the two resolutions differ.
  EXPECT_DOUBLE_EQ(toPixels(1440, scale::Twips, true), QGuiApplication::primaryScreen()->logicalDotsPerInchX());
  EXPECT_DOUBLE_EQ(toPixels(10, scale::Pixels, true), 10);
  EXPECT_DOUBLE_EQ(fromPixels(1, scale::Twips, false), TwipsPerPixelY());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(MousePointer, TheScreenPointerBecomesAnOverrideCursor) {
  installMousePointerHook();
  setMousePointer(pointer::Hourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The default pointer removes the override instead of setting an arrow, so widgets show their
  // own cursors again. This has to come before the hook is taken out, or the hourglass would stay
  // for the tests that follow.
  setMousePointer(pointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  setMousePointerHook(nullptr);
}

}  // namespace
}  // namespace platform

namespace {

// The print, page set-up and file dialogs are Qt's: their texts come from
// Qt's Finnish catalogue, which the setup installs.
TEST(QtTexts, QtsOwnDialogsSpeakFinnish) {
  // Stops the test here if the catalogue did not load, since the lookups below would then only
  // give back their English source texts.
  ASSERT_TRUE(platform::loadQtFinnishTexts()) << "qtbase_fi.qm missing (qt6-translations-l10n)";
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Tulosta"));
  // translate returns the source text when it finds no translation, so a difference is enough to
  // show that there is one, without fixing its wording.
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
