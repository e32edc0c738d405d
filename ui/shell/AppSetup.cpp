#include "ui/shell/AppSetup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavo::ui {

bool installQtGermanTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

const QString kHelp = QStringLiteral(
    "Aufruf: tavo [Optionen] [Datei.sdk]\n"
    "Tavo2.3 – Sudoku-Werkbank\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
    "  -v, --version  Zeigt die Version an und beendet das Programm.\n"
    "\n"
    "Argumente:\n"
    "  Datei.sdk      Eine Rätseldatei, die gleich nach dem Start geöffnet wird.\n");

const QString kVersion = QStringLiteral("Tavo2.3 – Sudoku-Werkbank, Version 2.3\n");

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version an."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("Datei.sdk"),
                                 QStringLiteral("Eine Rätseldatei, die geöffnet wird."));
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        result.text = unknown.isEmpty()
                          ? QStringLiteral("tavo: %1\n").arg(parser.errorText())
                          : QStringLiteral("tavo: unbekannte Option „%1“\n").arg(unknown.first());
        result.text += QStringLiteral("Mehr mit: tavo --help\n");
        return result;
    }
    if (parser.isSet(help)) return {CommandLine::Action::Help, {}, kHelp};
    if (parser.isSet(version)) return {CommandLine::Action::Version, {}, kVersion};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = CommandLine::Action::Error;
        result.text = QStringLiteral(
            "tavo: nur eine Rätseldatei kann geöffnet werden\n"
            "Mehr mit: tavo --help\n");
        return result;
    }
    if (!files.isEmpty()) result.file = files.first();
    return result;
}

}  // namespace tavo::ui
