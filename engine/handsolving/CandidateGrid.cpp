#include <algorithm>

#include "engine/Workbench.h"

namespace tavo {

namespace {

// Controls that would change the puzzle under the marks; they rest while the grid is on.
constexpr Control kRestingControls[] = {
    Control::cmdTauscheReihe, Control::cmdTauscheBlock, Control::lblVorgabe, Control::cmdZufall,
    Control::VScroll1,        Control::Text4,           Control::cmdGruppe1, Control::cmdGruppe,
    Control::cmdClear,        Control::cmdClear2,       Control::cmdClear3};

void setGridControls(Controls& controls, bool on) {
    controls.show(Control::Command4, on);
    controls.show(Control::vScroll2, on);
    controls.enable(Control::CmdRasteraus, on);
    controls.enable(Control::cmdStruktur, !on);
    for (Control c : kRestingControls) controls.enable(c, !on);
}

void hideAllMarks(Workbench& wb) {
    wb.frameShown.fill(false);
    for (CandidateMark& mark : wb.marks) {
        mark.markShown = false;
        mark.markSet = 0;
    }
}

constexpr int cellOfMark(int m) {
    return m / 9;
}
constexpr int digitOfMark(int m) {
    return m % 9 + 1;
}

// The left-click effect when the mark is not set: sets its digit if the board allows it.
void placeMark(Workbench& wb, int m) {
    CandidateMark& mark = wb.marks[m];
    const int c = cellOfMark(m);
    const int d = digitOfMark(m);
    // A cell holds one set digit at most, and a given none; only their marks' clicks reach
    // here from the board, but the strategic solver may call for any mark.
    const CellKind kind = wb.board.cells[c].kind;
    if (kind == CellKind::Set || kind == CellKind::Given) return;
    if (!mark.markAllowed || !wb.isPlaceable(d, c / 9, c % 9)) return;
    mark.markSet = 1;
    mark.fill = palette::colorSet;
    mark.ink = palette::black;
    wb.board.cells[c].digit = d;
    wb.board.setCellValue(c, d);
    wb.board.setKind(c, CellKind::Set);
    wb.host().cellChanged(c);
    wb.checkSolved();
}

}  // namespace

void Workbench::candidateGridOn() {
    setGridControls(controls, true);
    showPointsBar();
    gridOn = true;
    groupTable_.hideGroupHeaders();
    historyText = "1";
    for (int c = 0; c < Board::kCells; ++c) {
        for (int m = 9 * c; m < 9 * c + 9; ++m) {
            CandidateMark& mark = marks[m];
            mark.markAllowed = true;
            mark.markSet = 0;
            mark.bold = false;
            mark.markShown = true;
            mark.fill = palette::colorFree;
        }
        const Cell& cell = board.cells[c];
        frameShown[c] = !(cell.background == palette::colorGiven);
        if (cell.background == palette::colorSet && cell.digit >= 1 && cell.digit <= 9) {
            CandidateMark& mark = marks[9 * c + cell.digit - 1];
            mark.markSet = 1;
            mark.fill = palette::colorSet;
            mark.ink = palette::black;
        }
    }
    setMarkShade(17);
    assistant_.greyDigitButtons();
    host_->changed(Change::Marks);
    host_->changed(Change::Controls);
    host_->changed(Change::Texts);
}

void Workbench::candidateGridOff() {
    setGridControls(controls, false);
    hidePointsBar();
    gridOn = false;
    clearWhite();
    // Unlike resetHistory, the history box keeps its number here.
    controls.enable(Control::cmdZurueck, false);
    controls.enable(Control::cmdVor, false);
    historyPos = 1;
    historyEnd = 1;
    hideAllMarks(*this);
    assistant_.greyDigitButtons();
    host_->changed(Change::Marks);
    host_->changed(Change::Controls);
}

void Workbench::clickMark(int m, MouseButton button) {
    // The strategic solver owns the marks until its run ends.
    if (assistant_.running()) return;
    recordHistory();
    controls.enable(Control::cmdVor, false);
    CandidateMark& mark = marks[m];
    if (button == MouseButton::Right) {
        if (!mark.markAllowed) {
            mark.markAllowed = true;
            mark.ink = grey(10 * markShade);
        } else if (mark.markSet == 1) {
            return;
        } else {
            mark.markAllowed = false;
            mark.ink = colorExcluded;
            mark.fill = palette::colorFree;
        }
        host_->cellChanged(cellOfMark(m));
    } else if (button == MouseButton::Left) {
        if (mark.markSet == 1)
            takeBackMark(m);
        else
            placeMark(*this, m);
    }
}

void Workbench::setOrTakeBackMark(int globindex) {
    recordHistory();
    controls.enable(Control::cmdVor, false);
    if (marks[globindex].markSet == 1)
        takeBackMark(globindex);
    else
        placeMark(*this, globindex);
}

void Workbench::takeBackMark(int m) {
    CandidateMark& mark = marks[m];
    const int c = cellOfMark(m);
    mark.markSet = 0;
    mark.ink = grey(10 * markShade);
    mark.fill = palette::colorFree;
    board.cells[c].digit = 0;
    board.setCellValue(c, 0);
    board.setKind(c, CellKind::Free);
    host_->cellChanged(c);
}

void Workbench::setMarkShade(int v) {
    markShade = std::clamp(v, 0, 25);
    const Rgb ink = grey(10 * markShade);
    for (CandidateMark& mark : marks)
        if (mark.markAllowed && mark.markSet == 0) mark.ink = ink;
    host_->changed(Change::Marks);
}

void Workbench::combCandidates() {
    controls.enable(Control::cmdVor, false);
    recordHistory();
    for (int m = 0; m < 729; ++m) {
        const int c = cellOfMark(m);
        if (!board.inActiveArea(c)) continue;
        marks[m].markShown = isPlaceable(digitOfMark(m), c / 9, c % 9);
    }
    host_->changed(Change::Marks);
}

void Workbench::checkSolved() {
    const int n = side();
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            if (board.cellValue(9 * row + col) == 0) return;
    // Lines end in LF + CR here, the way this box has always written them.
    const std::string eol = "\n\r";
    const std::string time =
        elapsedTicks < 200 ? "Sie haben " + formatNumber(elapsedTicks / 10.0) + " Minuten benötigt"
                           : "Sie haben mehr als 20 Minuten benötigt";
    host_->showMessage(MessageIcon::Exclamation, formatNumber(200 - elapsedTicks) + " Punkte",
                       "Das Rätsel ist gelöst!" + eol + eol + time + eol, MessageButtons::Ok);
}

void Workbench::setMarkWeight(bool bold) {
    for (CandidateMark& mark : marks) mark.bold = bold;
    host_->changed(Change::Marks);
}

}  // namespace tavo
