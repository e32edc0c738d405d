/*
 * Creates the frame named Frame3 with a sunken box border and keeps the workbench and window by
 * reference; render changes nothing.
 */
#include "GameControlsFrame.h"

#include "MainWindow.h"

namespace tavo::ui {

GameControlsFrame::GameControlsFrame(Workbench& workbench, MainWindow& window, QWidget* parent)
    : QFrame(parent), workbench_(workbench), window_(window) {
    setObjectName(QStringLiteral("Frame3"));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void GameControlsFrame::render(unsigned) {}

}  // namespace tavo::ui
