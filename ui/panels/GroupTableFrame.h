#pragma once

#include <QGroupBox>

#include "ui/shell/ControlBindings.h"
#include "engine/Workbench.h"

class QPushButton;

namespace tavo::ui {

class MainWindow;

// Frame6 "Gruppentafel": "+" fills the board from the header boxes, cmdGruppe1 shows or
// hides them.
class GroupTableFrame : public QGroupBox {
public:
    GroupTableFrame(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

private:
    Workbench& workbench_;
    MainWindow& window_;
    QPushButton* headers_ = nullptr;
    ControlBindings bindings_;
};

}  // namespace tavo::ui
