// Replays every file of the fuzzers' corpora on each test run: the reader's through the
// reader, the workbench fuzzer's through a workbench that opens the file and works on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ReaderProperty.h"
#include "WorkbenchRun.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(PuzzleFileCorpus, EveryFileGivesASoundBoardOrARefusal) {
    int files = 0;
    int boards = 0;
    for (const auto& entry : fs::directory_iterator(TAVO_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = bytesOf(entry.path());
        EXPECT_EQ(tavo::fuzz::checkReader(bytes), "") << entry.path().filename();
        ++files;
        if (tavo::io::readPuzzleFile(bytes)) ++boards;
    }
    // The hand-made seeds alone hold both kinds.
    EXPECT_GT(boards, 0);
    EXPECT_GT(files - boards, 0);
}

TEST(PuzzleFileCorpus, HandMadeSeedsAreReadOrRefusedAsMeant) {
    const fs::path dir = TAVO_FUZZ_CORPUS;
    for (const char* refused :
         {"empty.sdk", "binary.sdk", "one-line-10MB.sdk", "lines-99.sdk", "lines-181.sdk",
          "shape-three.sdk", "shape-minus.sdk", "shape-huge.sdk", "layout-seven.sdk",
          "shape-word.sdk", "shape-nan.sdk", "shape-inf.sdk", "nul-lines.sdk"})
        EXPECT_FALSE(tavo::io::readPuzzleFile(bytesOf(dir / ("hand-" + std::string(refused)))))
            << refused;
    for (const char* read :
         {"nine-sample.sdk", "cr-only.sdk", "lf-only.sdk", "unterminated.sdk", "long-cell-text.sdk",
          "colours.sdk", "texts.sdk", "shape-fraction.sdk", "shape-exponent.sdk", "bom-six.sdk"})
        EXPECT_TRUE(tavo::io::readPuzzleFile(bytesOf(dir / ("hand-" + std::string(read))))) << read;
}

TEST(WorkbenchCorpus, EveryFileThatOpensSurvivesTheCommandsAfterIt) {
    int boards = 0;
    for (const auto& entry : fs::directory_iterator(TAVO_WORKBENCH_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = bytesOf(entry.path());
        EXPECT_EQ(tavo::fuzz::runOpenedFile(bytes), "") << entry.path().filename();
        if (tavo::io::readPuzzleFile(bytes)) ++boards;
    }
    EXPECT_GT(boards, 0);
}

}  // namespace
