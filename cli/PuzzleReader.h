#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Puzzle.h"

namespace tavo::cli {

// What the reader hands out: a puzzle, or a line that is not one.
struct InputItem {
    enum class Kind { Puzzle, Bad };
    Kind kind = Kind::Puzzle;
    std::string source;  // the file name, "-" for standard input
    long line = 0;       // where the puzzle or the bad line begins, from 1
    Puzzle puzzle;
    std::string problem;  // for a bad line: what is wrong with it
};

// Reads puzzles one at a time from files (or standard input when there are none, or for
// "-"), so that memory stays flat however long the stream. A line holds a whole puzzle
// (its n·n cell characters in any layout the quick entry reads), or one row of n cells of
// a puzzle written as n lines; lines without any cell character (frames, blank lines,
// "Code:") are passed over. A file whose name ends in ".sdk" is a puzzle file.
class PuzzleReader {
public:
    PuzzleReader(std::vector<std::string> paths, Shape shape);
    ~PuzzleReader();
    PuzzleReader(const PuzzleReader&) = delete;
    PuzzleReader& operator=(const PuzzleReader&) = delete;

    // False when every input is read.
    bool next(InputItem& item);

    // The lines of all inputs, for a progress display; -1 when standard input is read.
    long long countLines() const;

private:
    bool openNext(InputItem& item);
    bool readSdk(const std::string& path, InputItem& item);
    bool readLine();
    // Starts a bad item for the current block (if any) or line.
    void bad(InputItem& item, long line, std::string problem);
    bool rowOrPuzzle(InputItem& item);

    std::vector<std::string> paths_;
    std::size_t nextPath_ = 0;
    Shape shape_;
    std::FILE* file_ = nullptr;
    std::string source_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::string lineText_;
    long lineNo_ = 0;
    // A puzzle written as rows, while it is being collected.
    std::string rows_;
    int rowCount_ = 0;
    long blockStart_ = 0;
};

}  // namespace tavo::cli
