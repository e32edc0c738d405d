#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "io/TextImport.h"

namespace {

using namespace std::string_literals;
using Lines = std::array<std::string, 9>;
using tavo::io::importPuzzleText;
using tavo::io::normaliseQuickLine;
using tavo::io::normaliseQuickLines;

// The quick-entry sample puzzle, once with dots and once with zeros for the empty cells.
const Lines kSample = {"..14.25..", ".........", ".69..837.", "4...2..8.", "7.......6",
                       ".9..4...3", ".471..62.", ".........", "..23.41.."};
const Lines kSampleZeros = {"001402500", "000000000", "069008370", "400020080", "700000006",
                            "090040003", "047100620", "000000000", "002304100"};
const Lines kEmpty = {".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "........."};

const std::string kNineRows =
    "..14.25..\n.........\n.69..837.\n4...2..8.\n7.......6\n"
    ".9..4...3\n.471..62.\n.........\n..23.41..\n";

struct ImportCase {
    const char* name;
    std::string text;
    Lines expected;
};

const ImportCase kImportCases[] = {
    {"one line of 81 with zeros",
     "001402500000000000069008370400020080700000006090040003047100620000000000002304100",
     kSampleZeros},
    {"one line of 81 with dots",
     "..14.25............69..837.4...2..8.7.......6.9..4...3.471..62............23.41..", kSample},
    {"nine rows", kNineRows, kSample},
    {"rows with blanks between cells",
     ". . 1 4 . 2 5 . .\n. . . . . . . . .\n. 6 9 . . 8 3 7 .\n4 . . . 2 . . 8 .\n"
     "7 . . . . . . . 6\n. 9 . . 4 . . . 3\n. 4 7 1 . . 6 2 .\n. . . . . . . . .\n"
     ". . 2 3 . 4 1 . .\n",
     kSample},
    {"framed forum board after Code:",
     "Code:\n"
     "+-------+-------+-------+\n"
     "| . . 1 | 4 . 2 | 5 . . |\n"
     "| . . . | . . . | . . . |\n"
     "| . 6 9 | . . 8 | 3 7 . |\n"
     "+-------+-------+-------+\n"
     "| 4 . . | . 2 . | . 8 . |\n"
     "| 7 . . | . . . | . . 6 |\n"
     "| . 9 . | . 4 . | . . 3 |\n"
     "+-------+-------+-------+\n"
     "| . 4 7 | 1 . . | 6 2 . |\n"
     "| . . . | . . . | . . . |\n"
     "| . . 2 | 3 . 4 | 1 . . |\n"
     "+-------+-------+-------+\n",
     kSample},
    {"rating after the board is ignored", kNineRows + "SE 7.2 (ED 3.4/1.2)\n", kSample},
    // The puzzle number in the title is read as two cells and moves the board along.
    {"puzzle number before the grid shifts the board",
     "Rätsel 12\n" + kNineRows,
     {"12..14.25", ".........", "...69..83", "7.4...2..", "8.7......", ".6.9..4..", ".3.471..6",
      "2........", "....23.41"}},
    {"40 cell characters fill from the top",
     "0014025000000000000690083704000200807000",
     {"001402500", "000000000", "069008370", "400020080", "7000.....", ".........", ".........",
      ".........", "........."}},
    {"CRLF and tabs",
     "..1\t4.2\t5..\r\n...\t...\t...\r\n.69\t..8\t37.\r\n4..\t.2.\t.8.\r\n7..\t...\t..6\r\n"
     ".9.\t.4.\t..3\r\n.47\t1..\t62.\r\n...\t...\t...\r\n..2\t3.4\t1..\r\n",
     kSample},
    {"empty text", "", kEmpty},
    {"no cell characters at all", "Keine Vorgaben hier!\n+---+\n|   |\n", kEmpty},
    {"BOM and binary bytes between the cells",
     "\xEF\xBB\xBF"
     "..14\0.25..\xFF\xFE.........\x80\x01.69..837.\x7F 4...2..8.\xC3\xA4"
     "7.......6\0\0.9..4...3.471..62.\x1B[m.........\t..23.41..\0"s,
     kSample},
};

TEST(ImportPuzzleText, ReadsBoardsFromRealWorldTexts) {
    for (const auto& c : kImportCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importPuzzleText(c.text), c.expected);
    }
}

TEST(ImportPuzzleText, ZerosSurviveImportAndBecomeEmptyCellsWhenNormalised) {
    const Lines imported = importPuzzleText(
        "001402500000000000069008370400020080700000006090040003047100620000000000002304100");
    EXPECT_EQ(imported, kSampleZeros);
    EXPECT_EQ(normaliseQuickLines(imported), kSample);
}

TEST(ImportPuzzleText, HugeTextWithBoardFirstGivesTheBoard) {
    std::string text = kNineRows;
    text.append(10 * 1024 * 1024, '7');
    EXPECT_EQ(importPuzzleText(text), kSample);
}

struct LineCase {
    const char* name;
    std::string line;
    const char* expected;
};

const LineCase kLineCases[] = {
    {"sample line of eight gets a ninth dot", "..14.25.", "..14.25.."},
    {"already normal line is kept", ".69..837.", ".69..837."},
    {"letters between digits, cut before normalising", "1a2b3c4d5e6f", "1.2.3.4.5"},
    {"zero is an empty cell", "0", "........."},
    {"zeros among digits", "102030405", "1.2.3.4.5"},
    {"long line is cut after nine", "123456789123", "123456789"},
    {"empty line", "", "........."},
    {"blanks and placeholders", " x-*?_ 9 ", ".......9."},
    {"umlauts count as one character each", "äöü123456789", "...123456"},
    {"umlaut first", "ä12345678", ".12345678"},
    {"four-byte character",
     "\xF0\x9F\x98\x80"
     "12",
     ".12......"},
    {"full-width digit is not a digit",
     "\xEF\xBC\x91"
     "23",
     ".23......"},
    {"invalid bytes count one each",
     "\xFF\xFE"
     "1",
     "..1......"},
    {"truncated sequence before a digit",
     "\xC3"
     "1",
     ".1......."},
    {"overlong encoding is two stray bytes",
     "\xC0\xAF"
     "1",
     "..1......"},
    {"NUL byte",
     "1\0"
     "2"s,
     "1.2......"},
};

TEST(NormaliseQuickLine, PadsCutsAndNormalises) {
    for (const auto& c : kLineCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normaliseQuickLine(c.line), c.expected);
    }
}

TEST(NormaliseQuickLines, NormalisesEachLineOnItsOwn) {
    const Lines typed = {"..14.25.",  "",          ".69..837.", "4xxx2xx8x",      "7-------6",
                         ".9..4...3", ".471..62.", "         ", "..23.41..  Ende"};
    EXPECT_EQ(normaliseQuickLines(typed), kSample);
}

}  // namespace
