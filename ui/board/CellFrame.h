#pragma once

#include <QRect>
#include <QWidget>

#include "engine/Workbench.h"

namespace tavo::ui {

class CandidateGridView;

// Where the small mark of digit d lies in a frame whose inside measures `inside`, on a
// mini grid of markColumns x markRows slots filled row by row.
QRect smallMarkRect(QSize inside, int digit, int markColumns, int markRows);

// pictxtFeld(c): the white box over txtFeld(c). It paints the nine candidate marks
// lblInhalt(9c) .. lblInhalt(9c + 8) of its cell itself, so that a whole grid of marks costs
// 81 widgets rather than 810, and hands a press on a mark to the workbench.
class CellFrame : public QWidget {
public:
    CellFrame(int cell, CandidateGridView& grid, QWidget* parent);

    int cell() const { return cell_; }
    // The inside of the frame, within its one-pixel border.
    QRect inside() const { return rect().adjusted(1, 1, -1, -1); }
    // Mark m of this cell in frame coordinates: its slot, or the whole frame while it is
    // the cell's set digit.
    QRect markRect(int m) const;
    // The mark a press at p lands on, or -1: the set mark lies in front, hidden marks and
    // marks below the frame's lower edge take no press.
    int markAt(QPoint p) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QRect slotRect(int digit) const;

    int cell_;
    CandidateGridView& grid_;
};

}  // namespace tavo::ui
