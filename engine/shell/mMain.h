#pragma once
// Top-level flow: program-wide texts and the one way the program ends.
#include <QString>
#include <functional>

namespace mMain {

inline const QString Rivinvaihto = QStringLiteral("\r\n");

// Built at log-in from the pupil's level choice: the letters of the chosen
// levels (A, K, E in that order) and the exercise level codes they admit.
inline QString Tasokirjaimet;
inline QString Tasokoodit;
// The product's copyright notice, drawn in the caption bar.
inline QString Tekijänoikeusrivi;

// Ends the program: runs the registered exit steps in their order (saving the
// pupil's data, telling the textbook to quit, releasing pictures), closes
// Lindro's multimedia control and ends the process. `lomake` names the window that asks to end (empty for none).
// A failing step does not stop the exit; a step that itself ends the program
// ends it at once.
[[noreturn]] void Lopeta_ohjelma(const QString& lomake = {});
void Lisää_lopetusvaihe(std::function<void(const QString& lomake)> vaihe);

// The flow between the windows (engine/shell/startup defines them, with
// mMain::Main): the login window after the splash; the main menu after a
// successful log-in; back to the login window from the main menu.
void Näytä_kirjautuminen();
void Siirry_päävalikkoon();
void Kirjaudu_ulos();

void Nollaa();

}  // namespace mMain
