#pragma once
// The textbook program's start: the start form with the program's command
// line; the event loop then runs the login and the reader window.
#include <QString>

namespace Tarmelo4_kulku {

// Loads the start form with the program's command-line text.
void Käynnistä(const QString& komentorivi);

}  // namespace Tarmelo4_kulku
