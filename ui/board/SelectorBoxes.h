#pragma once

#include <QObject>
#include <array>

#include "engine/Workbench.h"

class QWidget;

namespace tavo::ui {

class BoardView;
class CommandRunner;
class Scale;
class SelectorBox;

// The row and column selectors Check1(1..19) beside the board: 1..9 under the columns, 11..19
// right of the rows, the corner box 10 between them. They also run the two swap buttons of
// the game controls, which act on the lines they select.
class SelectorBoxes : public QObject {
public:
    SelectorBoxes(Workbench& workbench, CommandRunner& commands, const Scale& scale,
                  BoardView& board, QWidget* parent);

    // Lays the boxes out along the board's cells; call after the board has rendered.
    void render(unsigned dirtyMask);
    // Lays the panel out again for the window's current scale.
    void applyScale();

    SelectorBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }

private:
    void layOut();
    void renderChecks();

    Workbench& workbench_;
    CommandRunner& commands_;
    const Scale& scale_;
    BoardView& board_;
    std::array<SelectorBox*, 20> boxes_{};
};

}  // namespace tavo::ui
