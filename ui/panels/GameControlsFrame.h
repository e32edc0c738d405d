#pragma once

#include <QFrame>
#include <vector>

#include "ui/shell/ControlBindings.h"
#include "engine/Workbench.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tavo::ui {

class GroupTableFrame;
class MainWindow;

// Frame3 above the board: random templates and clearing, the swap buttons, the group
// table frame and the entry hint.
class GameControlsFrame : public QFrame {
public:
    GameControlsFrame(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

protected:
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildTemplateControls();
    void buildClearButtons();
    void buildSwapButtons();
    void buildGroupTableFrame();
    void onClick(QPushButton* button, void (Workbench::*operation)());
    void placeHelpButton();
    void layOutSwapButtons();

    void renderControls();
    void renderCount();

    Workbench& workbench_;
    MainWindow& window_;
    QScrollBar* count_ = nullptr;
    QLineEdit* countText_ = nullptr;
    QPushButton* swapLines_ = nullptr;
    QPushButton* swapBlocks_ = nullptr;
    GroupTableFrame* groupTable_ = nullptr;
    // cmdInfo(3) stands beside the frame, in the frame's parent.
    QPushButton* help_ = nullptr;
    ControlBindings bindings_;
};

}  // namespace tavo::ui
