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
        const CandidateMark& mark = grid_.marks[m];
        s.marks[m] = {mark.markAllowed, static_cast<std::uint8_t>(mark.markSet), mark.markShown,
                      mark.ink, mark.fill};
    }
    s.frameShown = grid_.frameShown;
    s.cells = board_.cells;
    for (int k = 0; k < Board::kCells; ++k)
        s.values[k] = static_cast<std::uint8_t>(board_.cellValue(k));
}

void Workbench::recordHistory() {
    if (history_.historyPos == kResetSlot) {
        host_->showMessage(MessageIcon::Information, "System",
                           "History wird zurückgesetzt!\r\nSie können aber weiterspielen",
                           MessageButtons::Ok);
        history_.historyPos = 2;
        history_.historyEnd = 2;
    }
    texts_.controls.enable(Control::cmdZurueck, true);
    snapshotInto(history_.snapshots[history_.historyPos]);
    ++history_.historyPos;
    history_.historyEnd = history_.historyPos;
    history_.historyText = formatNumber(history_.historyPos);
    host_->changed(Change::Controls);
    host_->changed(Change::Texts);
}

void Workbench::restoreHistory() {
    history_.historyText = formatNumber(history_.historyPos);
    const HistorySnapshot& s = history_.snapshots[history_.historyPos];
    for (int m = 0; m < 729; ++m) {
        CandidateMark& mark = grid_.marks[m];
        const HistorySnapshot::Mark& saved = s.marks[m];
        mark.markAllowed = saved.markAllowed;
        mark.markSet = saved.markSet;
        mark.markShown = saved.markShown;
        mark.ink = saved.ink;
        mark.fill = saved.fill;
    }
    grid_.frameShown = s.frameShown;
    for (int k = 0; k < Board::kCells; ++k) {
        if (board_.cells[k] == s.cells[k] && board_.cellValue(k) == s.values[k]) continue;
        board_.cells[k] = s.cells[k];
        board_.setCellValue(k, s.values[k]);
        host_->cellChanged(k);
    }
    host_->changed(Change::Marks);
    host_->changed(Change::Texts);
}

void Workbench::resetHistory() {
    history_.historyPos = 1;
    history_.historyEnd = 1;
    // Move-assigned: GCC 12 reports a false -Wrestrict for the plain literal here.
    history_.historyText = std::string("1");
    texts_.controls.enable(Control::cmdZurueck, false);
    texts_.controls.enable(Control::cmdVor, false);
    host_->changed(Change::Controls);
    host_->changed(Change::Texts);
}

void Workbench::undo() {
    // Undo is enabled exactly while an earlier slot exists; slot 0 holds nothing.
    if (history_.historyPos <= 1) return;
    if (history_.historyEnd == history_.historyPos) {
        // Keep the present state, so that redo can come back to it.
        recordHistory();
        --history_.historyPos;
        --history_.historyEnd;
    }
    --history_.historyPos;
    texts_.controls.enable(Control::cmdVor, true);
    restoreHistory();
    if (history_.historyPos == 1) texts_.controls.enable(Control::cmdZurueck, false);
    host_->changed(Change::Controls);
}

void Workbench::redo() {
    // Redo is enabled exactly while a later slot exists.
    if (history_.historyPos >= history_.historyEnd) return;
    texts_.controls.enable(Control::cmdZurueck, true);
    ++history_.historyPos;
    restoreHistory();
    if (history_.historyPos >= history_.historyEnd) texts_.controls.enable(Control::cmdVor, false);
    host_->changed(Change::Controls);
}

}  // namespace tavo
