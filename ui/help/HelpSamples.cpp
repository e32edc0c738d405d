#include "ui/help/HelpSamples.h"

namespace tavo::ui {

QStringList helpSamplePuzzleList() {
    return {
        // Nine lines of nine characters, a dot for an empty cell.
        QStringLiteral("Beispiel A: Punkte als leere Felder\n"
                       "..3.2.6..\n"
                       "9..3.5..1\n"
                       "..18.64..\n"
                       "..81.29..\n"
                       "7.......8\n"
                       "..67.82..\n"
                       "..26.95..\n"
                       "8..2.3..9\n"
                       "..5.1.3..\n"),
        // The framed layout of forum posts, with blanks between the cells.
        QStringLiteral("Beispiel B: Code aus einem Forum\n"
                       "Code:\n"
                       "+-------+-------+-------+\n"
                       "| 5 3 . | . 7 . | . . . |\n"
                       "| 6 . . | 1 9 5 | . . . |\n"
                       "| . 9 8 | . . . | . 6 . |\n"
                       "+-------+-------+-------+\n"
                       "| 8 . . | . 6 . | . . 3 |\n"
                       "| 4 . . | 8 . 3 | . . 1 |\n"
                       "| 7 . . | . 2 . | . . 6 |\n"
                       "+-------+-------+-------+\n"
                       "| . 6 . | . . . | 2 8 . |\n"
                       "| . . . | 4 1 9 | . . 5 |\n"
                       "| . . . | . 8 . | . 7 9 |\n"
                       "+-------+-------+-------+\n"),
        // Zeros for empty cells, the boxes set apart by blanks.
        QStringLiteral("Beispiel C: Nullen als leere Felder\n"
                       "000 308 002\n"
                       "000 040 700\n"
                       "001 970 080\n"
                       "\n"
                       "905 003 006\n"
                       "037 000 520\n"
                       "800 500 903\n"
                       "\n"
                       "070 096 100\n"
                       "006 030 000\n"
                       "400 807 000\n"),
    };
}

QString helpSamplePuzzles() {
    return helpSamplePuzzleList().join(QLatin1Char('\n'));
}

QString helpSampleLine() {
    return QStringLiteral(
        "100007090030020008009600500005300900010080002600004000300000010040000007007000300");
}

}  // namespace tavo::ui
