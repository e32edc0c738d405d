// Unit selection, the finders on the candidate marks, the colours and the digit lights.
#include "engine/assistant/Assistant.h"

#include "engine/Workbench.h"

namespace tavo {

namespace {

constexpr Rgb kUnlitDigit = palette::highlightButton;
// Pure white is the fill of an unpainted mark; a highlight in white must still differ.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNearWhite{254, 255, 255};

}  // namespace

Assistant::Assistant(Workbench& workbench)
    : wb_(workbench), unitCells_(unitCellsOf(UnitFamily::Box, 0)) {
    digitButtons_.fill(palette::digitButtonStart);
}

Rgb Assistant::finderButtonColour(Finder f) const {
    return activeFinder_ == f ? wb_.grid_.colorMark : palette::finderIdle;
}

bool Assistant::cellOpen(int c) const {
    if (!wb_.grid_.gridOn || !wb_.grid_.frameShown[c]) return false;
    for (int m = 9 * c; m < 9 * c + 9; ++m)
        if (wb_.grid_.marks[m].markSet == 1) return false;
    return true;
}

UnitState Assistant::unitState() const {
    UnitState unit;
    for (int p = 0; p < 9; ++p) {
        const int c = unitCells_[p];
        UnitCell& cell = unit[p];
        cell.open = cellOpen(c);
        for (int d = 1; d <= 9; ++d) {
            const CandidateMark& mark = wb_.grid_.marks[9 * c + d - 1];
            const auto bit = static_cast<DigitSet>(1u << (d - 1));
            if (mark.markShown) cell.shown |= bit;
            if (!mark.markAllowed) cell.excluded |= bit;
            if (mark.markSet == 1) cell.set |= bit;
        }
    }
    return unit;
}

void Assistant::runFinder(Finder f) {
    const UnitState unit = unitState();
    const PaintSet paint =
        isHiddenFinder(f) ? hiddenSubsets(finderSize(f), unit) : nakedSubsets(finderSize(f), unit);
    for (int p = 0; p < 9; ++p) {
        if (paint[p] == 0) continue;
        const int c = unitCells_[p];
        for (int d = 1; d <= 9; ++d)
            if (paint[p] & (1u << (d - 1)))
                wb_.grid_.marks[9 * c + d - 1].fill = wb_.grid_.colorMark;
        wb_.host().cellChanged(c);
    }
}

void Assistant::showUnit(UnitFamily family, int index) {
    family_ = family;
    index_ = index;
    unitCells_ = unitCellsOf(family, index);
    wb_.host().changed(Change::Controls);
}

void Assistant::selectUnit(UnitFamily family, int index) {
    if (index < 0 || index > 8) return;
    showUnit(family, index);
    if (activeFinder_) runFinder(*activeFinder_);
}

void Assistant::reapply() {
    if (activeFinder_) runFinder(*activeFinder_);
}

void Assistant::makeActive(Finder f) {
    activeFinder_ = f;
    wb_.host().changed(Change::Controls);
}

void Assistant::deactivate() {
    activeFinder_.reset();
    wb_.host().changed(Change::Controls);
}

void Assistant::clickFinder(Finder f) {
    if (activeFinder_ == f)
        deactivate();
    else
        makeActive(f);
    runFinder(f);
}

void Assistant::chooseHighlightSwatch(int i) {
    if (i < 0 || i >= static_cast<int>(palette::highlightSwatches.size())) return;
    chooseHighlightColour(palette::highlightSwatches[static_cast<std::size_t>(i)]);
}

void Assistant::chooseHighlightColour(Rgb colour) {
    highlightSample_ = colour;
    wb_.grid_.colorMark = colour == kWhite ? kNearWhite : colour;
    deactivate();
}

void Assistant::chooseExclusionSwatch(int i) {
    if (i < 0 || i >= static_cast<int>(palette::exclusionSwatches.size())) return;
    chooseExclusionColour(palette::exclusionSwatches[static_cast<std::size_t>(i)]);
}

void Assistant::chooseExclusionColour(Rgb colour) {
    wb_.grid_.colorExcluded = colour;
    wb_.host().changed(Change::Controls);
}

void Assistant::toggleDigit(int d) {
    if (d < 1 || d > 9) return;
    Rgb& button = digitButtons_[static_cast<std::size_t>(d - 1)];
    const bool lit = button == wb_.grid_.colorMark;
    button = lit ? kUnlitDigit : wb_.grid_.colorMark;
    for (int c = 0; c < Board::kCells; ++c) {
        if (!wb_.grid_.frameShown[c]) continue;
        CandidateMark& mark = wb_.grid_.marks[9 * c + d - 1];
        if (mark.markSet == 1) continue;
        if (lit)
            mark.fill = palette::colorFree;
        else if (mark.markAllowed)
            mark.fill = wb_.grid_.colorMark;
    }
    wb_.host().changed(Change::Marks);
    wb_.host().changed(Change::Controls);
}

void Assistant::highlightsOff() {
    for (CandidateMark& mark : wb_.grid_.marks)
        if (mark.markSet != 1) mark.fill = palette::colorFree;
    greyDigitButtons();
    wb_.host().changed(Change::Marks);
}

void Assistant::greyDigitButtons() {
    digitButtons_.fill(kUnlitDigit);
    wb_.host().changed(Change::Controls);
}

}  // namespace tavo
