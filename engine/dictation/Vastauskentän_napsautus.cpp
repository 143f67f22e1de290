#include "engine/dictation/Vastauskentän_napsautus.h"

#include <QTimer>

void Vastauskentän_napsautus::Fokus(int k) {
  fokus_ = k;
  // A press that gives the focus is handled at once after the focus event;
  // by the next turn of the event loop the focus came some other way.
  QTimer::singleShot(0, &ajoitus_, [this] { fokus_ = -1; });
}

void Vastauskentän_napsautus::Painettu(int k, int painike, bool vanha_valittuna) {
  painettu_ = painike == 1 && (fokus_ == k || vanha_valittuna) ? k : -1;
}

bool Vastauskentän_napsautus::Vapautettu(int k, int painike) {
  const bool sama = painike == 1 && painettu_ == k;
  if (painike == 1) painettu_ = -1;
  return sama;
}
