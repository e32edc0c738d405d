#include "engine/board/Board.h"

namespace tavo {

Board::Board() {
    for (int p = 0; p <= kSentinel; ++p) searchOrder[p] = p;
    rebuildUnits();
}

void Board::setShape(int sizeMode, int sixVariant) {
    sizeMode_ = sizeMode;
    sixVariant_ = sixVariant;
    side_ = sizeMode == 0 ? 9 : sizeMode == 1 ? 4 : 6;
    rebuildUnits();
}

void Board::rebuildUnits() {
    for (auto& counts : digitCount_) counts.fill(0);
    for (int k = 0; k < kCells; ++k) {
        unitCount_[k] = 0;
        if (!inActiveArea(k)) continue;
        const int row = k / 9;
        const int col = k % 9;
        auto add = [&](int unit) {
            cellUnits_[k][unitCount_[k]++] = static_cast<std::uint8_t>(unit);
        };
        add(row);
        add(9 + col);
        if (sizeMode_ == 0) {
            add(18 + boxOf(row, col, 3, 3));
        } else if (sizeMode_ == 1) {
            add(18 + boxOf(row, col, 2, 2));
        } else {
            if (sixVariant_ == 0 || sixVariant_ == 2) add(18 + boxOf(row, col, 2, 3));
            if (sixVariant_ == 1) add(18 + boxOf(row, col, 3, 2));
            if (sixVariant_ == 2) add(27 + boxOf(row, col, 3, 2));
        }
    }
    for (int k = 0; k < kCells; ++k)
        for (int i = 0; i < unitCount_[k]; ++i) ++digitCount_[cellUnits_[k][i]][cellValue_[k]];
}

void Board::setCellValue(int k, int v) {
    const auto& units = cellUnits_[k];
    for (int i = 0; i < unitCount_[k]; ++i) {
        --digitCount_[units[i]][cellValue_[k]];
        ++digitCount_[units[i]][v];
    }
    cellValue_[k] = static_cast<std::uint8_t>(v);
}

void Board::setKind(int k, CellKind kind) {
    Cell& cell = cells[k];
    cell.kind = kind;
    cell.mark = CellMark::None;
    switch (kind) {
        case CellKind::Free:
            cell.background = palette::colorFree;
            break;
        case CellKind::Given:
            cell.background = palette::colorGiven;
            break;
        case CellKind::Conflict:
            cell.background = palette::colorConflict;
            break;
        case CellKind::Set:
            cell.background = palette::colorSet;
            break;
    }
}

void Board::setMark(int k, CellMark mark) {
    Cell& cell = cells[k];
    cell.kind = CellKind::Free;
    cell.mark = mark;
    switch (mark) {
        case CellMark::None:
            cell.background = palette::colorFree;
            break;
        case CellMark::SearchStart:
            cell.background = palette::colorSearchStart;
            break;
        case CellMark::SearchReached:
            cell.background = xorColour(cell.background, palette::searchMarkMask);
            break;
        case CellMark::Selected:
            cell.background = palette::colorSelection;
            break;
    }
}

void Board::clearSolverArrays() {
    for (int k = 0; k < kCells; ++k) {
        setCellValue(k, 0);
        cellFixed[k] = 0;
    }
}

void Board::readBoard() {
    clearSolverArrays();
    for (int k = 0; k < kCells; ++k) {
        if (cells[k].kind != CellKind::Free) {
            setCellValue(k, cells[k].digit);
            cellFixed[k] = 1;
        }
    }
}

}  // namespace tavo
