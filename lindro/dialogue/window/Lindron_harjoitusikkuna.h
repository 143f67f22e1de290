#pragma once
// What Lindro's dialogue and listening windows share: a borderless window
// off the task bar that sees keys first; quit and the caption bar's close
// end the run as back does; minimise minimises; the buttons these windows
// do not use (textbook, printing, previous and next exercise) do nothing;
// the end of a run by back, the work area between the two bars and the
// score gauge.
#include "engine/toolbar/bars/Palkkilomake.h"

#include <functional>

namespace platform {
class PictureBox;
}

class Lindron_harjoitusikkuna : public Paluulomake {
public:
  explicit Lindron_harjoitusikkuna(const QString& nimi);

  void ppMinimize() override;

protected:
  // Back out of the run once the window's own timers are off: the bars
  // told the window closes, sounds and recording stopped, the exercise
  // ended and the window unloaded.
  void Päätä_harjoitus();
  // The box from under the caption bar down to the button bar, full width.
  void Sijoita_työalue(platform::PictureBox& alue);
  // The button bar's score gauge of this window.
  std::function<void(float arvo, float täysi)> Pistemittari();
  // A load that found nothing to ask: the wait dialog closed, the pupil
  // told, and the first activation closes the window again.
  void Hylkää_harjoitus();
  // At activation: true when the window was refused and is now unloaded.
  bool Sulje_hylätty();

private:
  bool hylätty_ = false;
};
