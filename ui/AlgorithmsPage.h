#pragma once

#include <QWidget>

#include "Workbench.h"

namespace tavo::ui {

class MainWindow;

// The tab page "Algorithmen": Frame1 with the solver and construction buttons, the counters, the
// digit permutation and the search order.
class AlgorithmsPage : public QWidget {
public:
    AlgorithmsPage(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

private:
    [[maybe_unused]] Workbench& workbench_;
    [[maybe_unused]] MainWindow& window_;
};

}  // namespace tavo::ui
