#pragma once
// Top-level flow: program-wide texts and the one way the program ends.
#include <QString>
#include <functional>

namespace mMain {

inline const QString Rivinvaihto = QStringLiteral("\r\n");

// Ends the program: runs the registered exit steps in their order (saving the
// pupil's data, telling the textbook to quit, releasing pictures) and ends
// the process. `lomake` names the window that asks to end (empty for none).
// A failing step does not stop the exit; a step that itself ends the program
// ends it at once.
[[noreturn]] void Lopeta_ohjelma(const QString& lomake = {});
void Lisää_lopetusvaihe(std::function<void(const QString& lomake)> vaihe);

// The login window after the splash; the main menu after a successful
// log-in; back to the login window from the main menu.
void Näytä_kirjautuminen();
void Siirry_päävalikkoon();
void Kirjaudu_ulos();

void Nollaa();

}  // namespace mMain
