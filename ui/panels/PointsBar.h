#pragma once

#include <QWidget>

#include "engine/Workbench.h"

class QLabel;

namespace tavo::ui {

class Scale;

// Below the board while the candidate grid is on: "Punkte", the shrinking blue bar
// picAktionen and the points in lblPunktenum.
class PointsBar : public QWidget {
public:
    PointsBar(Workbench& workbench, const Scale& scale, QWidget* parent);

    void render(unsigned dirtyMask);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Workbench& workbench_;
    QLabel* caption_;
    QWidget* gauge_;
    QLabel* number_;
};

}  // namespace tavo::ui
