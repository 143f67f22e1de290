#pragma once
// The clean-up before Sorvanta3 ends, and the one way a fatal data fault
// ends it.
#include <QString>

namespace VELMARO {

// Stops the MP3 clip playing and frees the block it was played from. Never
// fails; it does not end the program.
void Vapauta_resurssit();

// A box titled "Virhe" with the text and the icon (platform::msgbox), the
// clean-up, and the end of the program.
[[noreturn]] void Lopeta_virheeseen(const QString& viesti, int kuvake);

// The system's beep (nothing without a window system).
void Äänimerkki();

}  // namespace VELMARO
