#include "io/TextImport.h"

#include <cstddef>

namespace tavo::io {

namespace {

constexpr std::size_t kLineLength = 9;
constexpr std::size_t kCellCount = 81;

bool isCellCharacter(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.';
}

bool isGivenDigit(char ch) {
    return ch >= '1' && ch <= '9';
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts at text[pos], or 1 when the bytes
// there are not one; overlong forms, surrogates and code points above U+10FFFF are not.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    std::size_t length = 1;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return 1;
    }
    if (pos + length > text.size()) return 1;
    const unsigned char second = byteAt(pos + 1);
    if (second < secondMin || second > secondMax) return 1;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byteAt(pos + i))) return 1;
    return length;
}

}  // namespace

std::array<std::string, 9> importPuzzleText(std::string_view text) {
    std::string cells;
    cells.reserve(kCellCount);
    for (char ch : text) {
        if (!isCellCharacter(ch)) continue;
        cells.push_back(ch);
        if (cells.size() == kCellCount) break;
    }
    cells.resize(kCellCount, '.');

    std::array<std::string, 9> lines;
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k] = cells.substr(k * kLineLength, kLineLength);
    return lines;
}

std::string normaliseQuickLine(std::string_view line) {
    std::string normalised;
    normalised.reserve(kLineLength);
    std::size_t pos = 0;
    while (pos < line.size() && normalised.size() < kLineLength) {
        const std::size_t length = characterLength(line, pos);
        // Digits are single bytes, so a longer sequence is never a given.
        normalised.push_back(length == 1 && isGivenDigit(line[pos]) ? line[pos] : '.');
        pos += length;
    }
    normalised.resize(kLineLength, '.');
    return normalised;
}

std::array<std::string, 9> normaliseQuickLines(const std::array<std::string, 9>& lines) {
    std::array<std::string, 9> normalised;
    for (std::size_t k = 0; k < lines.size(); ++k) normalised[k] = normaliseQuickLine(lines[k]);
    return normalised;
}

}  // namespace tavo::io
