#include "engine/Workbench.h"

namespace tavo {

// The whole store is allocated once with the workbench; keep it small.
static_assert(sizeof(HistorySnapshot) * Workbench::kHistorySlots < 2'000'000);

namespace {

// Slot 199 is never written: reaching it starts the store again behind slot 1.
constexpr int kResetSlot = 199;

}  // namespace

void Workbench::snapshotInto(HistorySnapshot& s) const {
    for (int m = 0; m < 729; ++m) {
        const CandidateMark& mark = marks[m];
        s.marks[m] = {mark.markAllowed, static_cast<std::uint8_t>(mark.markSet), mark.markShown,
                      mark.ink, mark.fill};
    }
    s.frameShown = frameShown;
    s.cells = board.cells;
    for (int k = 0; k < Board::kCells; ++k)
        s.values[k] = static_cast<std::uint8_t>(board.cellValue(k));
}

void Workbench::recordHistory() {
    if (historyPos == kResetSlot) {
        host_->showMessage(MessageIcon::Information, "System",
                           "History wird zurückgesetzt!\r\nSie können aber weiterspielen",
                           MessageButtons::Ok);
        historyPos = 2;
        historyEnd = 2;
    }
    controls.enable(Control::cmdZurueck, true);
    snapshotInto(history_[historyPos]);
    ++historyPos;
    historyEnd = historyPos;
    historyText = formatNumber(historyPos);
    host_->changed(Change::Controls);
    host_->changed(Change::Texts);
}

void Workbench::restoreHistory() {
    historyText = formatNumber(historyPos);
    const HistorySnapshot& s = history_[historyPos];
    for (int m = 0; m < 729; ++m) {
        CandidateMark& mark = marks[m];
        const HistorySnapshot::Mark& saved = s.marks[m];
        mark.markAllowed = saved.markAllowed;
        mark.markSet = saved.markSet;
        mark.markShown = saved.markShown;
        mark.ink = saved.ink;
        mark.fill = saved.fill;
    }
    frameShown = s.frameShown;
    for (int k = 0; k < Board::kCells; ++k) {
        if (board.cells[k] == s.cells[k] && board.cellValue(k) == s.values[k]) continue;
        board.cells[k] = s.cells[k];
        board.setCellValue(k, s.values[k]);
        host_->cellChanged(k);
    }
    host_->changed(Change::Marks);
    host_->changed(Change::Texts);
}

void Workbench::resetHistory() {
    historyPos = 1;
    historyEnd = 1;
    // Move-assigned: GCC 12 reports a false -Wrestrict for the plain literal here.
    historyText = std::string("1");
    controls.enable(Control::cmdZurueck, false);
    controls.enable(Control::cmdVor, false);
    host_->changed(Change::Controls);
    host_->changed(Change::Texts);
}

void Workbench::undo() {
    // Undo is enabled exactly while an earlier slot exists; slot 0 holds nothing.
    if (historyPos <= 1) return;
    if (historyEnd == historyPos) {
        // Keep the present state, so that redo can come back to it.
        recordHistory();
        --historyPos;
        --historyEnd;
    }
    --historyPos;
    controls.enable(Control::cmdVor, true);
    restoreHistory();
    if (historyPos == 1) controls.enable(Control::cmdZurueck, false);
    host_->changed(Change::Controls);
}

void Workbench::redo() {
    // Redo is enabled exactly while a later slot exists.
    if (historyPos >= historyEnd) return;
    controls.enable(Control::cmdZurueck, true);
    ++historyPos;
    restoreHistory();
    if (historyPos >= historyEnd) controls.enable(Control::cmdVor, false);
    host_->changed(Change::Controls);
}

}  // namespace tavo
