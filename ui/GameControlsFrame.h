#pragma once

#include <QFrame>

#include "Workbench.h"

namespace tavo::ui {

class MainWindow;

// Frame3 above the board: random templates and clearing, the swap buttons, the group
// table frame and the entry hint.
class GameControlsFrame : public QFrame {
public:
    GameControlsFrame(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

private:
    [[maybe_unused]] Workbench& workbench_;
    [[maybe_unused]] MainWindow& window_;
};

}  // namespace tavo::ui
