#include "cli/PuzzleReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "io/PuzzleFile.h"
#include "io/TextImport.h"

namespace tavo::cli {

namespace {

bool isCellChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

int cellCharCount(const std::string& line) {
    int count = 0;
    for (char c : line) count += isCellChar(c);
    return count;
}

std::string where(const std::string& source, long line) {
    if (source == "-") return "Zeile " + std::to_string(line);
    return source + ", Zeile " + std::to_string(line);
}

}  // namespace

PuzzleReader::PuzzleReader(std::vector<std::string> paths, Shape shape)
    : paths_(std::move(paths)), shape_(shape) {
    if (paths_.empty()) paths_.push_back("-");
}

PuzzleReader::~PuzzleReader() {
    if (file_ != nullptr && file_ != stdin) std::fclose(file_);
    std::free(buffer_);
}

long long PuzzleReader::countLines() const {
    long long lines = 0;
    for (const std::string& path : paths_) {
        if (path == "-") return -1;
        if (io::hasSdkSuffix(path)) {
            ++lines;
            continue;
        }
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) continue;
        char chunk[1 << 16];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            for (std::size_t i = 0; i < got; ++i) lines += chunk[i] == '\n';
        std::fclose(f);
    }
    return lines;
}

bool PuzzleReader::readLine() {
    const ssize_t got = ::getline(&buffer_, &capacity_, file_);
    if (got < 0) return false;
    lineText_.assign(buffer_, static_cast<std::size_t>(got));
    while (!lineText_.empty() && (lineText_.back() == '\n' || lineText_.back() == '\r'))
        lineText_.pop_back();
    ++lineNo_;
    return true;
}

void PuzzleReader::bad(InputItem& item, long line, std::string problem) {
    item.kind = InputItem::Kind::Bad;
    item.source = source_;
    item.line = line;
    item.problem = where(source_, line) + ": " + std::move(problem);
}

bool PuzzleReader::readSdk(const std::string& path, InputItem& item) {
    item.source = path;
    item.line = 1;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto game = in ? io::readPuzzleFile(bytes.str()) : std::nullopt;
    if (!game) {
        item.kind = InputItem::Kind::Bad;
        item.problem = path + ": keine lesbare Rätseldatei";
        return true;
    }
    item.kind = InputItem::Kind::Puzzle;
    item.puzzle.shape = {game->sizeMode, game->sixVariant.value_or(0)};
    item.puzzle.grid.fill(0);
    // The givens of the file, clashing ones included; digits set by hand are not part of
    // the puzzle.
    for (int k = 0; k < 81; ++k) {
        const Rgb colour = game->colours[static_cast<std::size_t>(k)];
        if (colour == palette::colorGiven || colour == palette::colorConflict)
            item.puzzle.grid[static_cast<std::size_t>(k)] =
                game->digits[static_cast<std::size_t>(k)];
    }
    return true;
}

bool PuzzleReader::openNext(InputItem& item) {
    while (nextPath_ < paths_.size()) {
        const std::string path = paths_[nextPath_++];
        if (path != "-" && io::hasSdkSuffix(path)) {
            source_ = path;
            return readSdk(path, item);
        }
        std::FILE* f = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
        if (f == nullptr) {
            item.kind = InputItem::Kind::Bad;
            item.source = path;
            item.line = 0;
            item.problem = path + ": Datei lässt sich nicht öffnen";
            return true;
        }
        file_ = f;
        source_ = path;
        lineNo_ = 0;
        rows_.clear();
        rowCount_ = 0;
        return false;  // a text input is open; its lines come next
    }
    return false;
}

bool PuzzleReader::rowOrPuzzle(InputItem& item) {
    const int n = shape_.side();
    const int cells = n * n;
    const int count = cellCharCount(lineText_);
    if (count == 0) return false;
    if (rowCount_ == 0 && count >= cells) {
        if (count == cells && static_cast<int>(lineText_.size()) == cells) {
            rows_ = lineText_;  // the plain line, the common case of long batches
        } else {
            // The quick entry's reading: the cell characters in order, anything after
            // the last cell ignored.
            const auto lines = io::importPuzzleText(lineText_);
            std::string flat;
            for (const auto& l : lines) flat += l;
            rows_ = flat.substr(0, static_cast<std::size_t>(cells));
        }
        blockStart_ = lineNo_;
    } else if (count == n) {
        if (rowCount_ == 0) {
            rows_.clear();
            blockStart_ = lineNo_;
        }
        for (char c : lineText_)
            if (isCellChar(c)) rows_ += c;
        if (++rowCount_ < n) return false;
        rowCount_ = 0;
    } else {
        const long start = rowCount_ > 0 ? blockStart_ : lineNo_;
        rowCount_ = 0;
        bad(item, start,
            "kein Rätsel (" + std::to_string(count) + " Zellzeichen, erwartet " +
                std::to_string(cells) + " in einer Zeile oder " + std::to_string(n) + " je Zeile)");
        return true;
    }
    Puzzle puzzle;
    puzzle.shape = shape_;
    for (int i = 0; i < cells; ++i) {
        const char c = rows_[static_cast<std::size_t>(i)];
        const int d = c >= '1' && c <= '9' ? c - '0' : 0;
        if (d > n) {
            bad(item, blockStart_,
                std::string("Ziffer ") + c + " gibt es auf " + shapeName(shape_) + " nicht");
            return true;
        }
        puzzle.grid[static_cast<std::size_t>(9 * (i / n) + i % n)] = static_cast<std::uint8_t>(d);
    }
    item.kind = InputItem::Kind::Puzzle;
    item.source = source_;
    item.line = blockStart_;
    item.puzzle = puzzle;
    return true;
}

bool PuzzleReader::next(InputItem& item) {
    for (;;) {
        if (file_ == nullptr) {
            if (nextPath_ >= paths_.size()) return false;
            if (openNext(item)) return true;
            if (file_ == nullptr) return false;
        }
        while (readLine())
            if (rowOrPuzzle(item)) return true;
        const bool unfinished = rowCount_ > 0;
        if (file_ != stdin) std::fclose(file_);
        file_ = nullptr;
        if (unfinished) {
            rowCount_ = 0;
            bad(item, blockStart_,
                "Rätsel bricht nach " + std::to_string(rows_.size()) + " Zellen ab");
            return true;
        }
    }
}

}  // namespace tavo::cli
