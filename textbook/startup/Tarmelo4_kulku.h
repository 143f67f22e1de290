#pragma once
// The textbook program's run: the skinned message boxes, the start form,
// the login form and the hand-over to the reader window. The reader window
// is not part of this build: the hand-over says so and ends the program.
#include <QString>

namespace Tarmelo4_kulku {

// What the hand-over to the reader says while there is no reader window.
inline const QString Lukija_puuttuu =
    QStringLiteral("Kirjautuminen onnistui, mutta lukuikkuna ei ole vielä mukana tässä versiossa.\r\n\r\n"
                   "Ohjelman suoritus lopetetaan.");

// Connects the start, the login and the boxes; the reader window replaces
// the stand-in hand-over when it exists.
void Kytke();
// Loads the start form with the program's command-line text; the event
// loop then runs the rest.
void Käynnistä(const QString& komentorivi);

}  // namespace Tarmelo4_kulku
