#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavo::io {

// Reads a puzzle out of arbitrary pasted text: the cell characters "1".."9", "." and "0"
// are taken in reading order and everything else is dropped, so a one-line string, nine
// rows, rows with blanks between cells or a framed forum board all give the same lines.
// Missing cells are filled with dots; anything after the 81st cell character is ignored
// and never scanned. A "0" is kept as "0"; it only becomes an empty cell on transfer.
std::array<std::string, 9> importPuzzleText(std::string_view text);

// Brings one quick-entry line to its nine cells: padded with dots, cut after the ninth
// character as the line field counts them (UTF-8 code points; a stray byte that is not
// valid UTF-8 counts as one), then every character other than "1".."9" becomes ".".
std::string normaliseQuickLine(std::string_view line);

std::array<std::string, 9> normaliseQuickLines(const std::array<std::string, 9>& lines);

}  // namespace tavo::io
