/*
 * Answers the program's message and input boxes from what a test queued beforehand. The two kinds
 * wait in separate first-in, first-out queues, so their order relative to each other is not
 * checked. The one-shot question service puts itself in front of the current one and gives way to
 * it as soon as a box arrives.
 */
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace testsupport {

void ScriptedMessageBoxes::expect(int answer, const QString& titleOrText) {
  answers_.push_back({answer, titleOrText});
}

void ScriptedMessageBoxes::expectInput(const QString& answer) { inputs_.push_back(answer); }

void ScriptedMessageBoxes::reset() {
  answers_.clear();
  inputs_.clear();
  shown_.clear();
}

int ScriptedMessageBoxes::showMessage(const platform::MessageBoxRequest& request) {
  // An unexpected box fails the test but does not stop it: the program gets Cancel, and the box is
  // still recorded.
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << request.title.toStdString() << ": "
                  << request.prompt.toStdString();
    shown_.push_back({request, platform::msgbox::Cancel});
    return platform::msgbox::Cancel;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  if (!a.match.isEmpty() && !request.title.contains(a.match) && !request.prompt.contains(a.match)) {
    ADD_FAILURE() << "message box does not mention \"" << a.match.toStdString()
                  << "\": " << request.title.toStdString() << ": " << request.prompt.toStdString();
  }
  shown_.push_back({request, a.answer});
  return a.answer;
}

QString ScriptedMessageBoxes::showInput(const platform::InputBoxRequest& request) {
  if (inputs_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << request.prompt.toStdString();
    return {};
  }
  QString a = inputs_.front();
  inputs_.pop_front();
  return a;
}

ScriptedMessageBoxes& boxes() {
  static ScriptedMessageBoxes instance;
  return instance;
}

QuestionAtState::QuestionAtState(QString question, std::function<void()> atState, int answer)
    : question_(std::move(question)), atState_(std::move(atState)), answer_(answer),
      before_(platform::messageBoxService()) {
  platform::setMessageBoxService(this);
}

QuestionAtState::~QuestionAtState() {
  // After a box has come, another service is in place already, and it must not be replaced here.
  if (platform::messageBoxService() == this) platform::setMessageBoxService(before_);
}

int QuestionAtState::showMessage(const platform::MessageBoxRequest& request) {
  EXPECT_TRUE(request.prompt.contains(question_)) << request.prompt.toStdString();
  // Put back before atState runs, so that boxes it brings up go to the earlier service and not to
  // this one again.
  platform::setMessageBoxService(before_);
  atState_();
  return answer_;
}

QString QuestionAtState::showInput(const platform::InputBoxRequest& request) {
  platform::setMessageBoxService(before_);
  return before_ ? before_->showInput(request) : QString();
}

}  // namespace testsupport
