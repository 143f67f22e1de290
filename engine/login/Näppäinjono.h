#pragma once
// Keys typed into a login box reach it whole and in order, however fast.
// Two things in the login would otherwise take keys out of turn:
// - Return acts when it comes up (the focus moves on, the box empties for
//   the password again), and a fast typist's next letter goes down before
//   that; such keys wait for Return's release and then follow its work.
//   The window's buttons act when Space or Return comes up, and move the
//   focus to a box: the keys typed meanwhile wait the same way.
// - A handler that lets the window repaint in the middle of its work
//   (Piirrä_kesken) would hand it the keys typed meanwhile, in the middle
//   of the key being handled; they wait until that key is done.
// Waiting keys go, in their order, to the widget that has the focus when
// their turn comes, as if they had been typed just then.
#include <QObject>
#include <QString>

class QWidget;

namespace mKirjautuminen {

class Näppäinjono : public QObject {
public:
  // Watches `kenttä` (a box's own widget) for as long as it lives.
  static void Vartioi(QWidget* kenttä);
  // Watches a button that acts when Space or Return comes up.
  static void Vartioi_nappi(QWidget* nappi);

protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
  Näppäinjono(QWidget* kenttä, bool nappi);
  bool nappi_;
};

// Lets the window repaint in the middle of a handler; keys typed meanwhile
// wait (see above).
void Piirrä_kesken();

// The name box is empty while keys typed into the watched boxes still wait
// (behind a Return that is down, or a repaint in the middle of a handler):
// the name the pupil is typing has yet to reach its box. Return's release
// acts before the letters typed while it was down, so a login's OK must
// not log in without a name then: such a session keeps nothing of hers.
bool Nimi_vielä_tulossa(const QString& nimi);

}  // namespace mKirjautuminen
