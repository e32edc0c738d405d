#include "engine/Workbench.h"

#include <chrono>

namespace tavo {

Workbench::Workbench(Host& host) : host_(&host), history_(kHistorySlots) {
    rng_.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    board.setShape(0, 0);
    board.clearSolverArrays();
    controls.show(Control::cmdloes2a, false);
    controls.show(Control::Command4, false);
    controls.show(Control::vScroll2, false);
    controls.enable(Control::CmdRasteraus, false);
    controls.enable(Control::cmdZurueck, false);
    controls.enable(Control::cmdVor, false);
    transformations_.scatterPermutationTiles();
}

double Workbench::random() {
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

void Workbench::setCell(int k, int digit, CellKind kind) {
    board.cells[k].digit = digit;
    board.setKind(k, kind);
    host_->cellChanged(k);
}

void Workbench::setCellDigit(int k, int digit) {
    board.cells[k].digit = digit;
    host_->cellChanged(k);
}

void Workbench::notifyAll() {
    host_->changed(Change::Board);
    host_->changed(Change::Texts);
    host_->changed(Change::Controls);
    host_->changed(Change::Counters);
}

std::string Workbench::counterDisplay(int which) const {
    if (!counterShown[which]) return {};
    const std::int64_t values[4] = {testCount, setCount, retreatCount, solutionCount};
    return formatNumber(values[which]);
}

std::string Workbench::computeTimeText() const {
    return computeTimeShown ? formatComputeTime(computeSeconds) : std::string{};
}

}  // namespace tavo
