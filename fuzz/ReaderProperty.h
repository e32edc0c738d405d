#pragma once

// What the puzzle file reader promises for any bytes, checked by the fuzzer and by the
// replay of its corpus in the test suite.
#include <string>
#include <string_view>

#include "io/PuzzleFile.h"

namespace tavo::fuzz {

// Empty when the reader kept its promises for `bytes`, else what it broke.
inline std::string checkReader(std::string_view bytes) {
    const auto game = io::readPuzzleFile(bytes);
    if (!game) return {};
    if (game->sizeMode < 0 || game->sizeMode > 2) return "shape out of range";
    if (game->sixVariant && (*game->sixVariant < 0 || *game->sixVariant > 2))
        return "box layout out of range";
    const int side = game->sizeMode == 0 ? 9 : game->sizeMode == 1 ? 4 : 6;
    for (const std::string& header : game->headers)
        if (!header.empty() && (header.size() != 1 || header[0] < '1' || header[0] > '9'))
            return "header is not one digit";
    for (int k = 0; k < 81; ++k) {
        const int digit = game->digits[k];
        const bool active = k / 9 < side && k % 9 < side;
        if (digit > (active ? side : 9))
            return "digit out of the shape in cell " + std::to_string(k);
        const Rgb colour = game->colours[k];
        const bool fixed = colour == palette::colorGiven || colour == palette::colorConflict ||
                           colour == palette::colorSet;
        if (fixed && digit == 0) return "fixed cell without digit: " + std::to_string(k);
    }
    const std::string written = io::writePuzzleFile(*game);
    const auto again = io::readPuzzleFile(written);
    if (!again || !(*again == *game)) return "written file does not read back the same";
    if (io::writePuzzleFile(*again) != written) return "second write differs";
    return {};
}

}  // namespace tavo::fuzz
