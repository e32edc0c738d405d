#pragma once

#include <array>
#include <string>

namespace tavo::testing {

// An independent solution counter for checking the engine: plain recursion over an
// n x n grid with its boxes; boxes2 adds the 3 x 2 boxes of "6x6 doppelt".
class SolutionCounter {
public:
    SolutionCounter(int n, int boxRows, int boxCols, bool boxes2 = false)
        : n_(n), boxRows_(boxRows), boxCols_(boxCols), boxes2_(boxes2) {}

    // grid: n·n digits row by row ("0" = empty); counts up to limit solutions.
    long count(const std::string& grid, long limit) {
        for (int i = 0; i < n_ * n_; ++i) g_[i] = grid[i] - '0';
        limit_ = limit;
        found_ = 0;
        for (int i = 0; i < n_ * n_; ++i)
            if (g_[i] != 0 && !fits(i, g_[i])) return 0;
        search(0);
        return found_;
    }

private:
    bool sameBox(int a, int b, int br, int bc) const {
        return (a / n_) / br == (b / n_) / br && (a % n_) / bc == (b % n_) / bc;
    }
    bool fits(int i, int d) const {
        for (int j = 0; j < n_ * n_; ++j) {
            if (j == i || g_[j] != d) continue;
            if (j / n_ == i / n_ || j % n_ == i % n_) return false;
            if (sameBox(i, j, boxRows_, boxCols_)) return false;
            if (boxes2_ && sameBox(i, j, boxCols_, boxRows_)) return false;
        }
        return true;
    }
    void search(int i) {
        if (found_ >= limit_) return;
        while (i < n_ * n_ && g_[i] != 0) ++i;
        if (i == n_ * n_) {
            ++found_;
            return;
        }
        for (int d = 1; d <= n_; ++d) {
            if (!fits(i, d)) continue;
            g_[i] = d;
            search(i + 1);
            g_[i] = 0;
        }
    }

    int n_, boxRows_, boxCols_;
    bool boxes2_;
    long limit_ = 0;
    long found_ = 0;
    std::array<int, 81> g_{};
};

}  // namespace tavo::testing
