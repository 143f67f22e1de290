#pragma once
// The first and last steps that every program takes around its own wiring.
#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace platform {

struct ProgramArguments {
  // The arguments after the program name, without "--aloitusraportti".
  QStringList arguments;
  // "--aloitusraportti": load the start-up data, report it and end (the
  // demo data's start tests).
  bool startReport = false;
};

// Gives large memory blocks mappings of their own, so that what the program
// frees goes back to the system; installs the windowing services; sets the
// command line from the arguments (joined, or through commandLineOf, such as
// the textbook's start items);
// makes the program's folder the current folder, since relative folders in
// the settings are relative to the program, as when a shortcut starts it
// there; and shows numbers as on the Finnish systems the pupils use (3,79).
ProgramArguments beginProgram(const QCoreApplication& app,
                              const std::function<QString(const QStringList&)>& commandLineOf = {});

// The first step of beginProgram: blocks of 128 KiB and more (pictures)
// get mappings of their own, which go back to the system when freed,
// however large the blocks freed before them.
void keepLargeBlocksApart();

// Qt's Finnish texts for its own dialogs; false when the machine has none
// (Debian's qt6-translations-l10n ships them).
bool loadQtFinnishTexts();

// Before the application is made: dates and times in Qt's own dialogs (the
// file dialog's date column) as a Finnish system writes them, whatever the
// machine's locale. A locale set for everything (LC_ALL) is left alone.
void useFinnishDates();

// Before the application is made: on a Wayland desktop that also gives X11
// programs their server (Xwayland), the program runs there unless the user
// chose a platform (QT_QPA_PLATFORM): its windows place and size themselves
// (the reader's drag by its own title and its corner, the help window and
// the report beside the bars), which Wayland leaves to the desktop alone.
// Without the X server Wayland itself is used. Returns the choice made, or
// an empty string where it was left to Qt.
QString chooseDesktopPlatform();

// Unloads every form while the application still exists, also the hidden
// helper windows that an unload loads again.
void unloadAllForms();

}  // namespace platform
