#pragma once

#include <QToolBar>
#include <functional>
#include <vector>

#include "engine/Workbench.h"
#include "ui/shell/WindowCommands.h"

class QToolButton;

namespace tavo::ui {

class CommandRunner;
class Scale;

// Toolbar1: eighteen buttons, each named by its key and explained by its tooltip.
class ToolBar : public QToolBar {
public:
    ToolBar(Workbench& workbench, CommandRunner& commands, WindowCommands window,
            const Scale& scale, QWidget* parent);

    void render(unsigned dirtyMask);

private:
    enum class Kind { Plain, ChangesBoard, NotBuilt };
    void addButton(const QString& key, const QString& toolTip, Kind kind,
                   std::function<void()> command);
    std::function<void()> operation(std::function<void(Workbench&)> op);
    void newPuzzle();

    Workbench& workbench_;
    CommandRunner& commands_;
    WindowCommands window_;
    // Disabled together with the board while a computation runs.
    std::vector<QToolButton*> boardButtons_;
};

}  // namespace tavo::ui
