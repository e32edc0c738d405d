// The fast solver: candidates as bit masks, singles before each branch, fewest candidates
// first.
#include "engine/search/FastSolver.h"

#include <algorithm>
#include <bit>

namespace tavo {

namespace {

std::uint16_t bitOf(int d) {
    return static_cast<std::uint16_t>(1u << (d - 1));
}

int lowestDigit(std::uint16_t mask) {
    return std::countr_zero(mask) + 1;
}

void addBoxes(Geometry& g, int boxRows, int boxCols) {
    for (int r0 = 0; r0 < g.n; r0 += boxRows)
        for (int c0 = 0; c0 < g.n; c0 += boxCols) {
            std::array<int, 9> unit{};
            int i = 0;
            for (int r = r0; r < r0 + boxRows; ++r)
                for (int c = c0; c < c0 + boxCols; ++c) unit[i++] = 9 * r + c;
            g.units.push_back(unit);
        }
}

}  // namespace

Geometry::Geometry(Shape s) : shape(s), n(s.side()) {
    allDigits = static_cast<std::uint16_t>((1u << n) - 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) cells.push_back(9 * r + c);
    for (int line = 0; line < n; ++line) {
        std::array<int, 9> row{};
        std::array<int, 9> col{};
        for (int i = 0; i < n; ++i) {
            row[i] = 9 * line + i;
            col[i] = 9 * i + line;
        }
        units.push_back(row);
        units.push_back(col);
    }
    if (s.sizeMode == 0) addBoxes(*this, 3, 3);
    if (s.sizeMode == 1) addBoxes(*this, 2, 2);
    if (s.sizeMode == 2 && s.sixVariant != 1) addBoxes(*this, 2, 3);
    if (s.sizeMode == 2 && s.sixVariant != 0) addBoxes(*this, 3, 2);
    for (const auto& unit : units)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                auto& list = peers[unit[i]];
                if (i != j && std::find(list.begin(), list.end(), unit[j]) == list.end())
                    list.push_back(unit[j]);
            }
}

FastSolver::FastSolver(Shape shape) : geo_(shape) {}

bool FastSolver::hasClash(const Grid& grid) const {
    for (int k : geo_.cells) {
        if (grid[k] == 0) continue;
        for (int p : geo_.peers[k])
            if (grid[p] == grid[k]) return true;
    }
    return false;
}

void FastSolver::place(State& s, int k, int d) const {
    s.values[k] = static_cast<std::uint8_t>(d);
    s.cand[k] = bitOf(d);
    --s.open;
    const auto keep = static_cast<std::uint16_t>(~bitOf(d));
    for (int p : geo_.peers[k]) s.cand[p] &= keep;
}

bool FastSolver::load(const Grid& grid, State& s) const {
    s.values.fill(0);
    s.cand.fill(0);
    s.open = static_cast<int>(geo_.cells.size());
    for (int k : geo_.cells) s.cand[k] = geo_.allDigits;
    for (int k : geo_.cells) {
        const int d = grid[k];
        if (d == 0) continue;
        if (d > geo_.n || !(s.cand[k] & bitOf(d))) return false;
        place(s, k, d);
    }
    return true;
}

bool FastSolver::propagate(State& s) const {
    bool changed = true;
    while (changed && s.open > 0) {
        changed = false;
        for (int k : geo_.cells) {
            if (s.values[k] != 0) continue;
            const std::uint16_t c = s.cand[k];
            if (c == 0) return false;
            if ((c & (c - 1)) == 0) {
                place(s, k, lowestDigit(c));
                changed = true;
            }
        }
        for (const auto& unit : geo_.units) {
            std::uint16_t once = 0;
            std::uint16_t twice = 0;
            std::uint16_t placed = 0;
            for (int i = 0; i < geo_.n; ++i) {
                const int k = unit[i];
                if (s.values[k] != 0) {
                    placed |= bitOf(s.values[k]);
                } else {
                    twice |= once & s.cand[k];
                    once |= s.cand[k];
                }
            }
            if ((once | placed) != geo_.allDigits) return false;
            const auto hidden = static_cast<std::uint16_t>(once & ~twice & ~placed);
            if (hidden == 0) continue;
            for (int i = 0; i < geo_.n; ++i) {
                const int k = unit[i];
                const auto here = static_cast<std::uint16_t>(s.cand[k] & hidden);
                if (s.values[k] != 0 || here == 0) continue;
                // One cell cannot be the only home of two digits.
                if ((here & (here - 1)) != 0) return false;
                place(s, k, lowestDigit(here));
                changed = true;
            }
        }
    }
    return true;
}

int FastSolver::branchCell(const State& s) const {
    int best = -1;
    int fewest = 99;
    for (int k : geo_.cells) {
        if (s.values[k] != 0) continue;
        const int count = std::popcount(s.cand[k]);
        if (count < fewest) {
            fewest = count;
            best = k;
            if (count == 2) break;
        }
    }
    return best;
}

void FastSolver::search(State& s) {
    if (!propagate(s)) return;
    if (s.open == 0) {
        // Singles can fill a cell whose digit then clashes only if a unit lost a digit,
        // which propagate reports; a full grid here is a solution.
        if (++found_ == 1 && first_ != nullptr) *first_ = s.values;
        return;
    }
    const int k = branchCell(s);
    std::array<int, 9> digits{};
    int count = 0;
    for (std::uint16_t c = s.cand[k]; c != 0; c &= static_cast<std::uint16_t>(c - 1))
        digits[count++] = lowestDigit(c);
    if (rng_ != nullptr) std::shuffle(digits.begin(), digits.begin() + count, *rng_);
    for (int i = 0; i < count; ++i) {
        State next = s;
        place(next, k, digits[i]);
        search(next);
        if (limit_ > 0 && found_ >= limit_) return;
    }
}

std::int64_t FastSolver::countSolutions(const Grid& grid, std::int64_t limit, Grid* first) {
    State s;
    if (!load(grid, s)) return 0;
    limit_ = limit;
    found_ = 0;
    first_ = first;
    rng_ = nullptr;
    search(s);
    first_ = nullptr;
    return found_;
}

bool FastSolver::randomSolution(Grid& grid, std::mt19937_64& rng) {
    State s;
    if (!load(grid, s)) return false;
    limit_ = 1;
    found_ = 0;
    Grid solution{};
    first_ = &solution;
    rng_ = &rng;
    search(s);
    first_ = nullptr;
    rng_ = nullptr;
    if (found_ == 0) return false;
    grid = solution;
    return true;
}

}  // namespace tavo
