#pragma once
// Whether the program already runs for this user and serves them: the
// platform's instance lock and channel (platform/ipc/instancechannel.h),
// held for the rest of the process. A copy that serves (shows a window, is
// still starting, or whatever the program adds) sends a second start away
// and brings its windows to the front, minimised ones back too, unless the
// second start was made hidden by another program (nobody asked to see
// anything); one that has died, shows no window or does not answer is
// taken over, and if it lives it ends through the program's own end,
// saving what it holds.
#include <QString>
#include <functional>

namespace mMain {

struct Ilmentymä {
  // Whether this copy serves the user besides a shown window (with
  // nothing to show, then).
  std::function<bool()> Palvelee_piilossa;
  // The program's own end when a newcomer takes over; empty: Lopeta_ohjelma.
  std::function<void()> Lopeta;
  // This start is made hidden by another program.
  bool Piilossa = false;
  // Whether this copy gives way to a newcomer that starts hidden, shown or
  // not (the newcomer's driver serves another pupil with it now).
  std::function<bool()> Väistyy_piilossa_käynnistyvälle;
  // What this start does before it ends when the copy that serves has
  // nothing to show: a start the user made can say why nothing came up.
  std::function<void()> Kun_toinen_palvelee_näkymättä;
};

// True when another copy of the program serves the user: the caller ends.
// The first call that finds none takes the claim. A runtime folder that
// cannot be used gives False: a program that cannot tell starts.
bool Edellinen_ilmentymä(const QString& ohjelma, Ilmentymä ilmentymä = {});
// Gives the claim back (tests; a program whose end waits for the user once
// nothing may reach it any more).
void Vapauta_ilmentymän_lukko();

}  // namespace mMain
