/*
 * Builds the page under its parent and keeps workbench and window references; render changes
 * nothing.
 */
#include "HandToolsPage.h"

#include "MainWindow.h"

namespace tavo::ui {

HandToolsPage::HandToolsPage(Workbench& workbench, MainWindow& window, QWidget* parent)
    : QWidget(parent), workbench_(workbench), window_(window) {}

void HandToolsPage::render(unsigned) {}

}  // namespace tavo::ui
