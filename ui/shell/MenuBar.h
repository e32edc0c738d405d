#pragma once

#include <QKeySequence>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Workbench.h"
#include "ui/shell/WindowCommands.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tavo::ui {

class CommandRunner;

// The menu tree of the main window. Each menu and entry carries its caption (without the
// access-key marker) as object name. An entry without a command is shown but disabled
// until its command exists.
class MenuBar {
public:
    MenuBar(Workbench& workbench, CommandRunner& commands, WindowCommands window, QMenuBar* bar);

    void render(unsigned dirtyMask);

private:
    using Command = std::function<void()>;
    struct Entry {
        QAction* action;
        std::optional<Control> menuControl;  // the menu that locks it
        std::optional<Control> ownControl;
        bool hasCommand;
    };
    struct Menu {
        QMenu* menu;
        std::optional<Control> control;
    };

    QMenu* addMenu(QWidget* owner, const QString& caption, std::optional<Control> control);
    QAction* addEntry(QMenu* menu, std::optional<Control> menuControl, const QString& caption,
                      QKeySequence key, Command command);
    // An entry that runs an operation of the workbench.
    Command operation(std::function<void(Workbench&)> op);

    void buildFileMenu();
    void buildOrderMenu();
    void buildShapeMenu();
    void buildGroupMenu();
    void buildTransformMenu();
    void buildFormatMenu();
    void renderEnabled();
    void renderChecks();

    Workbench& workbench_;
    CommandRunner& commands_;
    WindowCommands window_;
    QMenuBar* bar_;
    std::vector<Menu> menus_;
    std::vector<Entry> entries_;
    std::array<QAction*, 5> orderEntries_{};
    std::array<QAction*, 4> shapeEntries_{};
    std::array<QAction*, 2> groupEntries_{};
};

}  // namespace tavo::ui
