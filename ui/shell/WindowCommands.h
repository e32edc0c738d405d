#pragma once

#include <functional>

namespace tavo::ui {

// What the menus, the toolbar and the board ask of the window itself: dialogs and panels
// that no workbench operation opens. The window fills them in; callers run them through
// the command runner where the outcome must show at once.
struct WindowCommands {
    std::function<void()> showQuickEntry;
    std::function<void()> showAbout;
    std::function<void()> chooseBoardColour;
    std::function<void()> openGame;
    std::function<void()> saveGame;
    std::function<void()> print;
    std::function<void(int topic)> showHelpTopic;
};

}  // namespace tavo::ui
