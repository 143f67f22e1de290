#pragma once
// A click into an answer box whose old answer (one a check found wrong,
// untouched since) is shown selected keeps it selected, so that the first
// letter replaces it; an arrow key, Home or End lets the pupil edit it.
// The press of the click drops the selection where the caret lands: the
// release brings it back. So too for the click that gives a box the focus:
// its focus handler selects the old answer, and the press would put the
// caret where it lands. The window tells this which box got the focus and
// where the left button went down and came up; the release says whether
// the window selects the old answer again there (a drag that selected part
// of it keeps that). Every window with typed answers in boxes uses it.
#include <QObject>

class Vastauskentän_napsautus {
public:
  // Box k got the focus (inside the press that gave it, for a click).
  void Fokus(int k);
  // The button went down in box k; `vanha_valittuna`: the box showed its
  // old answer selected as it did.
  void Painettu(int k, int painike, bool vanha_valittuna = false);
  // True when this release ends the press that gave box k the focus or
  // that came on its old answer shown selected.
  bool Vapautettu(int k, int painike);

private:
  QObject ajoitus_;  // ends the zero timer with this
  int fokus_ = -1;   // box that got the focus in the event being handled
  int painettu_ = -1;
};
