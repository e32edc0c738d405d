#pragma once

// What the construction of a new puzzle shows while it runs: its progress and the template size.

namespace tavo {

// Owned by the workbench and written only by its construction and shape operations.
struct ConstructionState {
    double progressFraction = 0;  // picRed; 0 = cleared
    int randomCount = 5;
    int randomLimit = 50;
};

}  // namespace tavo
