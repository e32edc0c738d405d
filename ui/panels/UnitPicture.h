#pragma once

#include <QWidget>

#include "engine/Workbench.h"

namespace tavo::ui {

// picHilfeAuswahl: the miniature board in coordinates 0 to 9, with the selected unit filled.
class UnitPicture : public QWidget {
public:
    UnitPicture(const Workbench& workbench, QWidget* parent);

    // The rectangle of cell (row, col) of the miniature board, in pixels of this widget.
    QRect cellRect(int row, int col) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Workbench& workbench_;
};

}  // namespace tavo::ui
