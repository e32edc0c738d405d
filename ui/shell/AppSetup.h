#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tavo::ui {

// Qt's own dialogs (open, save, print, colour) and the standard buttons speak German:
// installs Qt's German translation into the application. False where the translation is
// not installed, and Qt's dialogs stay English.
bool installQtGermanTranslation(QCoreApplication& app);

// What the command line asks for: start the window, perhaps with a puzzle file, or only
// answer with the help or the version on standard output.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString file;
    // For Help, Version and Error: what to print (Error: on standard error).
    QString text;
};

// Reads the arguments (the program's name first).
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace tavo::ui
