/*
 * Makes indexed buttons on demand and forwards their events with the index. The set's handlers are
 * looked up when an event fires, so they may be assigned after Load.
 */
#include "lindro/button/Näppäinjoukko.h"

Näppäin& Näppäinjoukko::Load(int i) {
  std::unique_ptr<Näppäin>& osa = osat_[i];
  if (osa) return *osa;
  osa = std::make_unique<Näppäin>(säiliö_);
  osa->Click = [this, i] {
    if (Click) Click(i);
  };
  osa->MouseEnter = [this, i] {
    if (MouseEnter) MouseEnter(i);
  };
  osa->MouseMove = [this, i](int&, int&, float&, float&) {
    if (MouseMove) MouseMove(i);
  };
  osa->MousePressed = [this, i](int&, int&, float&, float&) {
    if (MousePressed) MousePressed(i);
  };
  osa->MouseReleased = [this, i](int&, int&, float&, float&) {
    if (MouseReleased) MouseReleased(i);
  };
  return *osa;
}
