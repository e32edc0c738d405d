#pragma once

#include <QString>
#include <QStringList>

namespace tavo::ui {

// Sample puzzles of the quick-entry help, each in one of the text layouts the quick entry
// reads. Their captions hold no digit and no dot, so that marking a whole sample, caption
// included, still pastes just its puzzle.
QStringList helpSamplePuzzleList();
// All samples one below the other, as the box image23 shows them.
QString helpSamplePuzzles();
// One puzzle as a single line of 81 digits, 0 for an empty cell (image30).
QString helpSampleLine();

}  // namespace tavo::ui
