#pragma once
// A click that gives an answer box the focus shows the box's old answer
// selected, as Tab and the check's own move do: the focus handler selects
// it, and then the press would put the caret where it lands. The window
// tells this which box got the focus and where the left button went down
// and came up; the release of the press that brought the focus says so,
// and the window selects the answer again there (both dictation windows).
#include <QObject>

class Vastauskentän_napsautus {
public:
  // Box k got the focus (inside the press that gave it, for a click).
  void Fokus(int k);
  void Painettu(int k, int painike);
  // True when this release ends the press that gave box k the focus.
  bool Vapautettu(int k, int painike);

private:
  QObject ajoitus_;  // ends the zero timer with this
  int fokus_ = -1;   // box that got the focus in the event being handled
  int painettu_ = -1;
};
