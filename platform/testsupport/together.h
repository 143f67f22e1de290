#pragma once
// Programs that run at the same moment on one shared folder: forked children
// that each get ready, wait at a gate and are all let go together, as a
// class starts on a register folder. Each child runs its task through the
// program's own code and reports a number and a text.
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace testsupport {

struct ChildReport {
  bool finished = false;  // the task returned (no crash, no escape, in time)
  int result = 0;         // what the task returned
  QString text;           // what it said besides (ReportText)
  QString fault;          // why it did not finish
};

// In a child: text that goes back with the result (the last call counts).
void reportText(const QString& text);

// Forks `count` children; child i runs `prepare(i)`, waits until all are
// ready, then runs `task(i)` at the same moment as the others. A child that
// has not reported within `budget` is killed. Message boxes in a child are
// answered so as to give up, and their prompts end its report text when
// the task gave none.
std::vector<ChildReport> runTogether(int count, const std::function<void(int index)>& prepare,
                                     const std::function<int(int index)>& task,
                                     std::chrono::milliseconds budget = std::chrono::seconds(20));

// The same, children one after another: separate runs of a program.
std::vector<ChildReport> runOneAfterAnother(int count, const std::function<int(int index)>& task,
                                            std::chrono::milliseconds budget = std::chrono::seconds(20));

}  // namespace testsupport
