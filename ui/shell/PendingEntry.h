#pragma once

namespace tavo::ui {

// A text box whose typed text becomes an entry only when the focus leaves it (a board cell, a
// group-table header box). Before any command runs, the window takes the focus away from such a
// box, so that the command sees the entry instead of losing it.
class PendingEntry {
public:
    virtual ~PendingEntry() = default;
};

}  // namespace tavo::ui
