#pragma once
// Whether the program already runs for this user: a lock file in the
// user's private runtime folder, held for the rest of the process. A lock
// left by a process that has ended is taken over.
#include <QString>

namespace mMain {

// True when another process of the program holds the lock. The first call
// that finds it free takes it. A runtime folder that cannot be used gives
// False: a program that cannot tell starts.
bool Edellinen_ilmentymä(const QString& ohjelma);
// Gives the lock back (tests).
void Vapauta_ilmentymän_lukko();

}  // namespace mMain
