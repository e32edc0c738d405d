// The iterative backtracking search with its counters, single steps and stop, and the
// solve command around it.
#include "engine/Workbench.h"

namespace tavo {

namespace {
constexpr Control kLockedDuringComputation[] = {
    Control::menuDatei,       Control::menuSuchalgorithmus,
    Control::menuFeldgroesse, Control::menuAdditionsgruppe,
    Control::menuAbbilden,    Control::cmdZufall,
    Control::cmdTauscheBlock, Control::cmdTauscheReihe,
    Control::cmdClear,        Control::cmdClear2,
    Control::cmdClear3,       Control::cmdGruppe,
    Control::cmdCLGR,         Control::cmdLoesen,
    Control::cmdVorgabe,      Control::cmdRed,
    Control::cmdGruppe1,      Control::cmdTauschen,
    Control::lblVorgabe,      Control::VScroll1,
    Control::Option1_0,       Control::Option1_1,
    Control::toolbarBoard,    Control::Check1,
};
}  // namespace

void Workbench::lockControls() {
    for (Control c : kLockedDuringComputation) controls.enable(c, false);
    host_->changed(Change::Controls);
}

void Workbench::unlockControls() {
    for (Control c : kLockedDuringComputation) controls.enable(c, true);
    host_->changed(Change::Controls);
}

void Workbench::stopComputation() {
    progressFraction = 0;
    stopRequested = 1;
    constructionDone = 1;
    host_->changed(Change::Progress);
}

void Workbench::showSingleStepButton() {
    controls.show(Control::cmdloes2, true);
    controls.show(Control::cmdloes2a, false);
    host_->changed(Change::Controls);
}

void Workbench::singleStep() {
    stepMode = 1;
    controls.show(Control::cmdloes2, false);
    controls.show(Control::cmdloes2a, true);
    host_->changed(Change::Controls);
    solvePuzzle();
    // Single steps last for one solve, also one that found nothing to search.
    if (stepMode == 1) {
        stepMode = 0;
        showSingleStepButton();
    }
}

void Workbench::nextStep() {
    stepRequested = 1;
}

void Workbench::clearCounterDisplays() {
    counterShown.fill(false);
    host_->changed(Change::Counters);
}

void Workbench::solvePuzzle() {
    setMarkWeight(false);
    stopRequested = 0;
    solutionCount = 0;
    retreatCount = 0;
    counterShown.fill(false);
    host_->changed(Change::Counters);
    for (int k = 0; k < Board::kCells; ++k) {
        const CellKind kind = board.cells[k].kind;
        if (kind == CellKind::Given || kind == CellKind::Set) continue;
        board.cells[k].digit = 0;
        board.setKind(k, CellKind::Free);
        board.cellFixed[k] = 0;
        host_->cellChanged(k);
    }
    checkGivens();
    if (conflictFound == 1) return;
    searchPos = 0;
    while (board.cellFixed[board.searchOrder[searchPos]] != 0) ++searchPos;
    if (searchPos > 80) {
        host_->showMessage(MessageIcon::None, "Sudoku", "Hier ist nichts zu tun",
                           MessageButtons::Ok);
        stopRequested = 1;
    } else {
        runSearch();
    }
    if (solveMode != "erfinder") unlockControls();
}

void Workbench::runSearch() {
    setCount = 0;
    testCount = 0;
    deepestPos = 0;
    const int start = board.searchOrder[searchPos];
    board.setMark(start, CellMark::SearchStart);
    host_->cellChanged(start);
    counterShown[Solutions] = true;
    host_->changed(Change::Counters);
    lockControls();
    if (solveMode != "erfinder") computeStart = host_->now();
    computeTimeShown = true;
    while (searchStep()) {
    }
}

bool Workbench::searchStep() {
    host_->changed(Change::Counters);
    host_->yield();
    if (stopRequested == 1) {
        endByStop();
        return false;
    }
    const int saved = searchPos;
    const int k = board.searchOrder[searchPos];
    const int row = k / 9;
    const int col = k % 9;
    const int n = side();
    int d = board.cells[k].digit;
    for (;;) {
        ++d;
        if (d > n) break;
        ++testCount;
        counterShown[Tests] = true;
        if (stepMode == 1) {
            setCellDigit(k, d);
            host_->changed(Change::Counters);
            while (stepRequested != 1 && stopRequested != 1) host_->waitForInput();
            if (stopRequested == 1) {
                stepMode = 0;
                showSingleStepButton();
                return true;
            }
            stepRequested = 0;
        }
        if (board.isPlaceable(d, row, col)) break;
    }

    if (d <= n) {
        board.cells[k].digit = d;
        board.setCellValue(k, d);
        ++setCount;
        counterShown[Sets] = true;
        if (searchPos > deepestPos) {
            deepestPos = searchPos;
            board.setMark(k, CellMark::SearchReached);
        }
        host_->cellChanged(k);
        do {
            ++searchPos;
        } while (board.cellFixed[board.searchOrder[searchPos]] != 0);
        if (searchPos > 80) {
            ++solutionCount;
            counterShown[Solutions] = true;
            host_->changed(Change::Counters);
            if (showSolutions && solveMode.empty()) {
                const MessageAnswer answer = host_->showMessage(
                    MessageIcon::Information, "Sudoku",
                    "Lösung gefunden!\n\rWünschen Sie weitere Lösungen?", MessageButtons::YesNo);
                if (answer == MessageAnswer::No) {
                    stopRequested = 1;
                    stepMode = 0;
                    showSingleStepButton();
                }
            }
            if (solveMode == "erfinder" && showSolutions && solutionCount == 2) stopRequested = 1;
            searchPos = saved;
        }
        computeSeconds = host_->now() - computeStart;
        return true;
    }

    board.cells[k].digit = 0;
    board.setCellValue(k, 0);
    host_->cellChanged(k);
    do {
        --searchPos;
    } while (searchPos >= 0 && board.cellFixed[board.searchOrder[searchPos]] == 1);
    if (searchPos < 0) {
        endByExhaustion();
        return false;
    }
    ++retreatCount;
    counterShown[Retreats] = true;
    return true;
}

void Workbench::endByExhaustion() {
    host_->changed(Change::Counters);
    if (quietFinish != "ja") {
        host_->showMessage(MessageIcon::None, "Sudoku", "Fertig", MessageButtons::Ok);
        stepMode = 0;
        showSingleStepButton();
    }
    stopRequested = 1;
    constructionDone = 1;
    for (int k = 0; k < Board::kCells; ++k) {
        const CellKind kind = board.cells[k].kind;
        if (kind == CellKind::Given || kind == CellKind::Set) continue;
        board.setKind(k, CellKind::Free);
        host_->cellChanged(k);
    }
}

void Workbench::endByStop() {
    host_->changed(Change::Counters);
    for (int k = 0; k < Board::kCells; ++k) {
        if (board.cells[k].kind == CellKind::Given) continue;
        board.setKind(k, CellKind::Free);
        host_->cellChanged(k);
    }
}

}  // namespace tavo
