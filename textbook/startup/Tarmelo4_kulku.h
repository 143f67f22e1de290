#pragma once
// The textbook program's run: the skinned message boxes, the start form,
// the login form and the hand-over to the reader window. Without a reader
// window (the start-up's own tests) the hand-over says so and ends.
#include <QString>

namespace Tarmelo4_kulku {

// What the hand-over to the reader says while there is no reader window.
inline const QString Lukija_puuttuu =
    QStringLiteral("Kirjautuminen onnistui, mutta lukuikkuna ei ole vielä mukana tässä versiossa.\r\n\r\n"
                   "Ohjelman suoritus lopetetaan.");

// Connects the start, the login and the boxes; a reader window connected
// first (Lukijaikkunaan::Avaa) keeps its own hand-over.
void Kytke();
// Loads the start form with the program's command-line text; the event
// loop then runs the rest.
void Käynnistä(const QString& komentorivi);

}  // namespace Tarmelo4_kulku
