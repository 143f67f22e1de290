#pragma once
// A program's run that the desktop ends (a log-out's signal, or the X
// server gone), in a process of its own: the test executable started again
// for the running case alone. There the case runs the program through its
// own wiring up to the moment to be ended and hands over with
// waitForDesktopEnd; here endBySignals or endByDisplayLoss ends it as the
// desktop would and tells how it ended, so that the case reads the files
// the program left.
#include "platform/testsupport/foldertree.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

namespace testsupport {

// True in that process: the case runs the program and hands over.
bool runsAsEndedProgram();
// In that process: names the folder whose files the case reads afterwards
// (and, if it likes, the files by their local paths), then runs an event
// loop until the program ends (also inside a modal window's loop).
[[noreturn]] void waitForDesktopEnd(const QString& folder, const QStringList& files = {});

struct EndedProgram {
  bool ready = false;     // the case reached waitForDesktopEnd
  QString folder;         // the folder it named (removed with this object)
  QStringList files;      // and the files
  bool exited = false;    // it ended by itself, with exitCode (else a signal ended it)
  int exitCode = -1;
  bool noDisplay = false; // endByDisplayLoss: no X server to run on here
  QString output;         // what it printed, for a failure's message

  // The bytes of the i-th file named, empty when it is not there.
  QByteArray fileBytes(int i = 0) const;

  EndedProgram() = default;
  EndedProgram(EndedProgram&& other) noexcept;
  EndedProgram& operator=(EndedProgram&&) = delete;
  ~EndedProgram();

private:
  friend struct EndedProgramRun;
  QString runtimeFolder_;
};

// The signals sent one after another, at once, once the case has handed over.
EndedProgram endBySignals(const std::vector<int>& sent);
// The case runs on an X server of its own (Xvfb), which is then ended under it.
EndedProgram endByDisplayLoss();

// Whether the case handed over and the program then ended by itself with
// the code, not killed by a signal (the output tells why not).
bool endedWith(const EndedProgram& run, int exitCode, QString* why);

// The desktop's end from a state of the program against the close from the
// same state. `reach` runs the program through its wiring up to the state
// and calls its argument there (inside a modal window's show for a window
// that is up). In the ended program's process that hands over (`folder` as
// for waitForDesktopEnd) and a SIGTERM ends it. Here it runs `close`: the
// close of what is on show, answered so as to end; when the program still
// runs once `reach` has returned, `closeRest` ends it. What each run left
// under `folder` + `registerPath` is compared, each first through `asSame`
// when given (names drawn at random in each run, say).
struct EndAgainstClose {
  QString fault;        // a run that went wrong, empty when both ended
  QString differences;  // "+ a", "- b", "~ c" lines (foldertree.h); empty when equal
};
EndAgainstClose endAgainstClose(const QString& folder, const QString& registerPath,
                                const std::function<void(const std::function<void()>& atState)>& reach,
                                const std::function<void()>& close, const std::function<void()>& closeRest,
                                const std::function<FolderTree(FolderTree)>& asSame = {});

}  // namespace testsupport
