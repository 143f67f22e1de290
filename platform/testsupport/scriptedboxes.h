#pragma once
// Message boxes in tests take scripted answers instead of waiting. A box
// that no test expected fails the running test.
#include "platform/runtime/messagebox.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

struct ShownBox {
  platform::MessageBoxRequest request;
  int answer = 0;
};

class ScriptedMessageBoxes : public platform::MessageBoxService {
public:
  // The next box gets this answer; titleOrText, when given, must occur in
  // the box's title or prompt.
  void expect(int answer, const QString& titleOrText = {});
  void expectInput(const QString& answer);
  // Boxes shown since the last reset, in order.
  const std::vector<ShownBox>& shown() const { return shown_; }
  QString lastPrompt() const { return shown_.empty() ? QString() : shown_.back().request.prompt; }
  bool allAnswered() const { return answers_.empty() && inputs_.empty(); }
  void reset();

  int showMessage(const platform::MessageBoxRequest& request) override;
  QString showInput(const platform::InputBoxRequest& request) override;

private:
  struct Answer {
    int answer;
    QString match;
  };
  std::deque<Answer> answers_;
  std::deque<QString> inputs_;
  std::vector<ShownBox> shown_;
};

// The instance the test main installs; reset before every test, and a test
// whose scripted answers were not all used fails.
ScriptedMessageBoxes& boxes();

// A question up at the state a test reaches: the next box (its prompt
// holding `question`) runs `atState` while it is up and is then answered
// `answer`. The boxes before it answer again from its show on.
class QuestionAtState : public platform::MessageBoxService {
public:
  QuestionAtState(QString question, std::function<void()> atState, int answer = platform::msgbox::Yes);
  ~QuestionAtState() override;
  int showMessage(const platform::MessageBoxRequest& request) override;
  QString showInput(const platform::InputBoxRequest& request) override;

private:
  QString question_;
  std::function<void()> atState_;
  int answer_;
  platform::MessageBoxService* before_;
};

}  // namespace testsupport
