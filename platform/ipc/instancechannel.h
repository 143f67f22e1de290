#pragma once
// One running copy of a program per user, without ever locking the user out.
//
// The running copy holds a lock file in the private runtime folder (a kernel
// lock, gone with its process) and answers a newcomer's one question on a
// local channel beside it: does it serve the user? A newcomer told so ends;
// one that finds the holder gone, not serving, without a channel or not
// answering within the bound takes the lock over and starts. A holder that
// answered that it does not serve, or finds its lock taken over, ends
// through the program's own end, so that a pupil's data in it is saved.
//
// Newcomers take turns (a second lock file, the gate), so that of copies
// started at once exactly one runs: the first takes the lock and opens its
// channel before the next asks, and a copy still starting serves.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

// The question's kind in the window protocol's frames; the answers are its
// Done (serving) and NotDone (not serving), all without payload.
constexpr char InstanceQuestion = 'Q';
// Sent with the question: how the desktop asked the newcomer to come
// forward, which the serving copy uses to come forward instead (a
// newcomer of an earlier build sends none, and is served all the same).
constexpr char InstanceActivation = 'V';
// Sent with the question, without payload, by a newcomer that starts out
// of the user's sight (another program started it hidden): nobody asked
// to see anything, and the copy that serves does not come forward.
constexpr char InstanceHidden = 'H';
// Sent after Done, without payload, by a copy that serves with nothing to
// show (a program that another one drives, hidden meanwhile); a newcomer
// of an earlier build reads the Done alone.
constexpr char InstanceOutOfSight = 'O';

// The desktop's leave to take the focus, given to a program it starts: a
// Wayland activation token (XDG_ACTIVATION_TOKEN) and an X11 startup id
// (DESKTOP_STARTUP_ID, whose "_TIME" part is the time of the click).
struct StartActivation {
  QByteArray waylandToken;
  QByteArray startupId;
  // The newcomer starts hidden (InstanceHidden): it asks nobody to come
  // forward, whatever leave it has.
  bool hidden = false;
  // No leave to pass on.
  bool empty() const { return waylandToken.isEmpty() && startupId.isEmpty(); }
};
// This process's own, read from its environment before Qt starts (Qt's X11
// platform takes the startup id out of it).
StartActivation ownStartActivation();
// While a newcomer's question is judged (the `serving` predicate below): the
// activation that newcomer passed on; else none.
StartActivation newcomerActivation();
// The frame payload of an activation and back; what is not a token's plain
// characters, or too long, is dropped.
QByteArray activationPayload(const StartActivation& activation);
StartActivation activationFromPayload(const QByteArray& payload);

enum class InstanceClaim {
  Running,                  // this process is the program's copy now
  AnotherServes,            // a working copy answered: end without a word
  AnotherServesOutOfSight,  // one serves with nothing to show: end, the
                            // program may say why nothing came up
};

enum class InstanceServing {
  No,          // the copy ends and the newcomer takes over
  Shown,       // it serves with its windows
  OutOfSight,  // it serves with nothing to show (driven by another program)
};

struct InstanceProgram {
  // Whether this copy serves the user, asked on the main thread once the
  // start grace has passed, or at once for a newcomer that starts hidden
  // (a driving program's new start need not wait for its copy's start to
  // end). Empty: Shown while a window is, else No.
  std::function<InstanceServing()> serving;
  // The program's own end, run on the main thread after this copy answered
  // that it does not serve, or found its lock taken over. Must not return;
  // empty: endProgram(0).
  std::function<void()> end;
  // This copy starts hidden: the question it asks says so (InstanceHidden),
  // and during its start grace it serves out of sight.
  bool hiddenStart = false;
};

// Claims the program `name` for this process. Later calls answer Running
// while the claim holds. A private folder that cannot be used gives Running:
// a program that cannot tell starts.
InstanceClaim claimInstance(const QString& name, InstanceProgram program = {});
// Gives the claim back and closes the channel (tests; the process end does
// the same).
void releaseInstance();
bool holdsInstance();

// The main thread's part: answers a newcomer's waiting question with the
// program's predicate, and runs the program's end when it is due. Runs by
// itself from the event loop; tests that run none call it.
void serveInstanceQuestion();

// Whether some other process holds the program `name`'s claim now (a
// program that another one drives asks it of its driver).
bool instanceHeldElsewhere(const QString& name);

// The default predicate: a top-level window other than a tooltip is shown.
bool hasVisibleWindow();

struct InstanceBounds {
  int answerMs = 5000;       // a newcomer waits this long for an answer
  int releaseMs = 5000;      // and this long for a holder that is ending
  int startGraceMs = 10000;  // a copy younger than this serves, window or not
};
// Tests shorten them; the defaults otherwise.
void setInstanceBounds(const InstanceBounds& bounds);
InstanceBounds instanceBounds();

// The lock file of a program (empty without a private folder), and the
// channel of the holder of a lock file, named by the file's inode, so that
// a holder that was taken over never meets its successor's channel.
QString instanceLockPath(const QString& name);
QString instanceChannelPath(const QString& lockPath, std::uint64_t lockInode);

}  // namespace platform
