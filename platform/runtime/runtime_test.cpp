/*
 * Checks message boxes, the end of the program and text measuring without a window. Most box tests
 * queue an answer with the scripted service first, then call MsgBox or InputBox. The service and
 * the log variable are shared by the process, so a test that changes one puts it back before it
 * ends.
 */
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/textmeasurer.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageBoxes, ScriptedAnswerIsReturnedAndRecorded) {
  testsupport::boxes().expect(msgbox::No, QStringLiteral("Virhe"));
  EXPECT_EQ(MsgBox(QStringLiteral("Yritetäänkö uudestaan?"), msgbox::YesNo | msgbox::Exclamation,
                   QStringLiteral("Virhe!")),
            msgbox::No);
  ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_EQ(testsupport::boxes().shown()[0].request.icon(), msgbox::Exclamation);
  EXPECT_EQ(testsupport::boxes().shown()[0].request.buttons(), msgbox::YesNo);
}

TEST(MessageBoxes, WithoutServiceTheDefaultButtonAnswers) {
  setMessageBoxService(nullptr);
  // No default flag means the first button.
  EXPECT_EQ(MsgBox(QStringLiteral("x"), msgbox::YesNo), msgbox::Yes);
  EXPECT_EQ(MsgBox(QStringLiteral("x"), msgbox::YesNo | msgbox::DefaultButton2), msgbox::No);
  EXPECT_EQ(MsgBox(QStringLiteral("x"), msgbox::AbortRetryIgnore | msgbox::DefaultButton3), msgbox::Ignore);
  setMessageBoxService(&testsupport::boxes());
}

// A run driven from outside reads the boxes back from the named file: one
// line a box, and no file at all while no file is named.
TEST(MessageBoxes, EachBoxGoesToTheLogFileOnlyWhenOneIsNamed) {
  testsupport::TempFolder folder;
  const QString log = folder.file(QStringLiteral("boxes.log"));
  testsupport::boxes().expect(msgbox::Ok);
  MsgBox(QStringLiteral("Ilman lokia"));
  EXPECT_FALSE(folder.exists(QStringLiteral("boxes.log")));

  // The variable is read anew for each box, so it takes effect from the next one.
  qputenv("ORVI_MESSAGE_LOG", log.toUtf8());
  testsupport::boxes().expect(msgbox::Ok);
  testsupport::boxes().expectInput(QStringLiteral("Aino"));
  MsgBox(QStringLiteral("Tulostinta ei voi\r\nkäyttää.\tKokeile uudelleen."), msgbox::OkOnly, QStringLiteral("Virhe"));
  InputBox(QStringLiteral("Anna nimi:"), QStringLiteral("Nimi"));
  qunsetenv("ORVI_MESSAGE_LOG");

  // The line end has become a backslash and an n, and the tab a blank, so the one real tab parts
  // title from text. The answer "Aino" is not logged.
  EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("boxes.log"))),
            QStringLiteral("Virhe\tTulostinta ei voi\\nkäyttää. Kokeile uudelleen.\nNimi\tAnna nimi:\n"));
}

TEST(ProgramEnd, TestHandlerTurnsTheEndIntoAnException) {
  try {
    // Needs a throwing handler to be in place; otherwise the process would exit with 3 and end the
    // test run.
    endProgram(3);
    FAIL() << "endProgram returned";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.exitCode, 3);
  }
}

TEST(FixedMeasurer, WrapsWordsAtTheWidth) {
  FixedTextMeasurer m;
  TextFont f{QStringLiteral("Arial"), 10};
  // 10 pt: em = 200 twips, a character 120 twips, a line 240 twips.
  EXPECT_EQ(m.measure(f, QStringLiteral("abcde")).width, 600);
  EXPECT_EQ(m.measure(f, QStringLiteral("abcde")).height, 240);
  EXPECT_EQ(m.measure(f, QStringLiteral("ab\r\ncd")).height, 480);
  // The whole text would be 8 * 120 = 960, over 700. The width returned is that of the longest
  // line, not the limit.
  auto wrapped = m.measure(f, QStringLiteral("aa bb cc"), 700);  // "aa bb" fits (600), "cc" wraps
  EXPECT_EQ(wrapped.height, 480);
  EXPECT_EQ(wrapped.width, 600);
}
