#pragma once

#include <QWidget>

#include "Workbench.h"

namespace tavo::ui {

class MainWindow;

// The tab page "Handwerkzeuge": the candidate grid with undo and redo, the strategy assistant and
// the digit lights.
class HandToolsPage : public QWidget {
public:
    HandToolsPage(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

private:
    [[maybe_unused]] Workbench& workbench_;
    [[maybe_unused]] MainWindow& window_;
};

}  // namespace tavo::ui
