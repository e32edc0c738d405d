#pragma once

#include <QAbstractButton>

#include "MainWindow.h"
#include "Workbench.h"

namespace tavo::ui {

// Runs a workbench operation when the button is clicked, through the window so that its
// outcome shows at once. The stop and step buttons are clicked while a search runs further
// down the stack; perform only adds a flush on top of it. The lambdas name what they use:
// GCC 12's sanitizer misreads a nested [&] on this.
inline void connectOperation(QAbstractButton* button, MainWindow& window, Workbench& workbench,
                             void (Workbench::*operation)()) {
    QObject::connect(button, &QAbstractButton::clicked, button, [&window, &workbench, operation] {
        window.perform([&workbench, operation] { (workbench.*operation)(); });
    });
}

}  // namespace tavo::ui
