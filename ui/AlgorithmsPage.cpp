/*
 * Builds the page under its parent and keeps the workbench and window by reference; render changes
 * nothing.
 */
#include "AlgorithmsPage.h"

#include "MainWindow.h"

namespace tavo::ui {

AlgorithmsPage::AlgorithmsPage(Workbench& workbench, MainWindow& window, QWidget* parent)
    : QWidget(parent), workbench_(workbench), window_(window) {}

void AlgorithmsPage::render(unsigned) {}

}  // namespace tavo::ui
