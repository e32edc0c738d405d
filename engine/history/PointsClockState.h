#pragma once

// The points clock of hand solving: the ticks since the grid went on and the points left.

#include <string>

namespace tavo {

// Owned by the workbench and written only by its clock operations.
struct PointsClockState {
    int elapsedTicks = 0;
    bool pointsBarVisible = false;
    std::string pointsText = "200";  // lblPunktenum
};

}  // namespace tavo
