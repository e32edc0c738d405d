#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "io/PuzzleFile.h"

namespace {

using tavo::Rgb;
using tavo::SavedGame;
using tavo::io::readPuzzleFile;
using tavo::io::writePuzzleFile;
namespace palette = tavo::palette;

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string out;
    for (const auto& line : lines) out += line + eol;
    return out;
}

// The lines of an empty 9x9 file with one given 5 in the top-left cell.
std::vector<std::string> sampleLines() {
    SavedGame game;
    game.digits[0] = 5;
    game.colours[0] = palette::colorGiven;
    return splitCrLf(writePuzzleFile(game));
}

TEST(PuzzleFileWriter, WritesTheExampleNineByNineFileExactly) {
    SavedGame game;
    game.digits[0] = 5;
    game.colours[0] = palette::colorGiven;
    std::string expected = " 0 \r\n";
    for (int line = 2; line <= 20; ++line) expected += "\r\n";
    expected += "5\r\n 38655\r\n";
    for (int k = 1; k < 81; ++k) expected += "\r\n 16777215\r\n";
    EXPECT_EQ(writePuzzleFile(game), expected);
}

TEST(PuzzleFileWriter, WritesShapeLayoutAndHeadersAsNumbersAndDigits) {
    SavedGame game;
    game.sizeMode = 2;
    game.sixVariant = 1;
    game.headers[0] = "3";
    game.headers[17] = "6";
    const auto lines = splitCrLf(writePuzzleFile(game));
    ASSERT_EQ(lines.size(), 182u);
    EXPECT_EQ(lines[0], " 2 ");
    EXPECT_EQ(lines[1], " 1 ");
    EXPECT_EQ(lines[2], "3");
    EXPECT_EQ(lines[19], "6");
}

struct ColourCase {
    const char* name;
    Rgb colour;
    const char* line;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

class PuzzleFileColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PuzzleFileColours, AreWrittenAsDecimalValuesAndReadBack) {
    SavedGame game;
    game.digits[40] = 4;
    game.colours[40] = GetParam().colour;
    const std::string text = writePuzzleFile(game);
    EXPECT_EQ(splitCrLf(text)[20 + 2 * 40 + 1], GetParam().line);
    const auto read = readPuzzleFile(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->colours[40], GetParam().colour);
    EXPECT_EQ(read->digits[40], 4);
}

INSTANTIATE_TEST_SUITE_P(CellKindsAndMarks, PuzzleFileColours,
                         ::testing::Values(ColourCase{"free", palette::colorFree, " 16777215"},
                                           ColourCase{"given", palette::colorGiven, " 38655"},
                                           ColourCase{"clash", palette::colorConflict, " 16711935"},
                                           ColourCase{"set", palette::colorSet, " 13172680"},
                                           ColourCase{"selection", palette::colorSelection,
                                                      " 16776960"},
                                           ColourCase{"black", palette::black, " 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file's bytes with line `index` (0-based) replaced.
std::string withLine(std::size_t index, const std::string& field) {
    auto lines = sampleLines();
    lines[index] = field;
    return joinLines(lines);
}

struct RefusedCase {
    const char* name;
    std::string bytes;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class PuzzleFileRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PuzzleFileRefused, GivesNothing) {
    EXPECT_FALSE(readPuzzleFile(GetParam().bytes));
}

std::string firstLines(std::size_t count) {
    auto lines = sampleLines();
    lines.resize(count);
    return joinLines(lines);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, PuzzleFileRefused,
    ::testing::Values(RefusedCase{"empty", ""}, RefusedCase{"endsAfterLine99", firstLines(99)},
                      RefusedCase{"endsAfterLine181", firstLines(181)},
                      RefusedCase{"oneLineOf10MB", std::string(10'000'000, '7')},
                      RefusedCase{"crOnly", std::string(181, '\r')},
                      RefusedCase{"shapeThree", withLine(0, " 3 ")},
                      RefusedCase{"shapeMinusOne", withLine(0, "-1")},
                      RefusedCase{"shapeEnormous", withLine(0, "1e300")},
                      RefusedCase{"shapeBeyondDouble", withLine(0, "9e999")},
                      RefusedCase{"shapeWord", withLine(0, "neun")},
                      RefusedCase{"shapeNumberThenWord", withLine(0, " 0 Zeilen")},
                      RefusedCase{"shapeNan", withLine(0, "nan")},
                      RefusedCase{"shapeNul", withLine(0, std::string(1, '\0'))},
                      RefusedCase{"shapeWordAfterByteOrderMark",
                                  "\xEF\xBB\xBF" + withLine(0, "sechs")},
                      RefusedCase{"layoutThree", withLine(1, " 3 ")},
                      RefusedCase{"binary", std::string("\x00\xff\x01\x02", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFileReader, TakesCrOnlyLfOnlyAndMixedLineEndsAlike) {
    auto lines = sampleLines();
    lines[1] = " 2 ";
    const auto expected = readPuzzleFile(joinLines(lines));
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->sixVariant, 2);
    EXPECT_EQ(readPuzzleFile(joinLines(lines, "\r")), expected);
    EXPECT_EQ(readPuzzleFile(joinLines(lines, "\n")), expected);
    // Without an end after the last line, and with lines beyond the 182nd.
    std::string unterminated = joinLines(lines);
    unterminated.resize(unterminated.size() - 2);
    EXPECT_EQ(readPuzzleFile(unterminated), expected);
    EXPECT_EQ(readPuzzleFile(joinLines(lines) + "junk\r\n\r\nmore"), expected);
}

TEST(PuzzleFileReader, ReadsShapeFieldsWithBlanksFractionsAndAnEmptyLayout) {
    auto lines = sampleLines();
    lines[0] = "  1.2";
    lines[1] = "";
    auto game = readPuzzleFile(joinLines(lines));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->sizeMode, 1);
    EXPECT_FALSE(game->sixVariant);
    lines[0] = "";  // an empty number is 0
    lines[1] = "2";
    game = readPuzzleFile(joinLines(lines));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->sizeMode, 0);
    EXPECT_EQ(game->sixVariant, 2);
}

TEST(PuzzleFileReader, SkipsAByteOrderMarkBeforeTheFirstLine) {
    SavedGame six;
    six.sizeMode = 2;
    six.sixVariant = 1;
    six.digits[7] = 6;
    six.colours[7] = palette::colorGiven;
    const std::string written = writePuzzleFile(six);
    EXPECT_EQ(readPuzzleFile("\xEF\xBB\xBF" + written), six);
    // Only the whole mark, and only at the very start.
    EXPECT_FALSE(readPuzzleFile("\xEF\xBB" + written));
    EXPECT_FALSE(readPuzzleFile("\xEF\xBB\xBF\xEF\xBB\xBF" + written));
}

struct FieldCase {
    const char* name;
    const char* field;
    double value;
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class NumberField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NumberField, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(tavo::io::numberField(GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberField,
    ::testing::Values(FieldCase{"empty", "", 0}, FieldCase{"blanks", "  \t ", 0},
                      FieldCase{"written", " 38655", 38655}, FieldCase{"word", "abc", 0},
                      FieldCase{"fraction", "38655.5", 38655.5},
                      FieldCase{"leadingPoint", " .7", 0.7},
                      FieldCase{"exponent", "3.8655e4", 38655}, FieldCase{"negative", "-12", -12},
                      FieldCase{"plus", "+7 ", 7}, FieldCase{"numberThenText", "12abc", 12},
                      FieldCase{"infWord", "inf", 0}, FieldCase{"nanWord", "-nan", 0},
                      FieldCase{"hex", "0x1F", 0}, FieldCase{"tinyExponent", "1e-999", 0},
                      FieldCase{"hugeExponent", "1e999", std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

struct CellCase {
    const char* name;
    const char* shape;
    const char* text;
    const char* colour;
    int digit;
    Rgb expected;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class HandEditedCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(HandEditedCell, BecomesACellTheBoardCanHold) {
    const CellCase& c = GetParam();
    auto lines = sampleLines();
    lines[0] = c.shape;
    lines[20 + 2 * 1] = c.text;  // cell 1, inside every shape
    lines[20 + 2 * 1 + 1] = c.colour;
    const auto game = readPuzzleFile(joinLines(lines));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->digits[1], c.digit);
    EXPECT_EQ(game->colours[1], c.expected);
}

const Rgb kGiven = palette::colorGiven;
const Rgb kFree = palette::colorFree;
const Rgb kBlack = palette::black;

INSTANTIATE_TEST_SUITE_P(
    Cells, HandEditedCell,
    ::testing::Values(CellCase{"givenDigit", " 0 ", "7", " 38655", 7, kGiven},
                      CellCase{"digitWithBlanks", " 0 ", " 7 ", " 38655", 7, kGiven},
                      CellCase{"letterInAGiven", " 0 ", "A", " 38655", 0, kFree},
                      CellCase{"zeroInASetCell", " 0 ", "0", " 13172680", 0, kFree},
                      CellCase{"twoDigits", " 0 ", "55", " 16711935", 0, kFree},
                      CellCase{"digitTooLargeForFour", " 1 ", "7", " 38655", 0, kFree},
                      CellCase{"largestDigitOfSix", " 2 ", "6", " 38655", 6, kGiven},
                      CellCase{"freeCellKeepsItsColour", " 0 ", "", " 16776960", 0,
                               palette::colorSelection},
                      CellCase{"colourWord", " 0 ", "3", "weiss", 3, kBlack},
                      CellCase{"colourRounded", " 0 ", "3", "38654.6", 3, kGiven},
                      CellCase{"colourNegative", " 0 ", "3", "-38655", 3, kBlack},
                      CellCase{"colourEnormous", " 0 ", "3", " 4294967296", 3, kBlack},
                      CellCase{"colourBeyondDouble", " 0 ", "3", "1e400", 3, kBlack},
                      CellCase{"longText", " 0 ", "123456789012345678901234567890", "", 0, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFileReader, KeepsCellsAndRowLabelsOutsideTheSmallerShapes) {
    auto lines = sampleLines();
    lines[0] = " 1 ";
    lines[2 + 2 * 4] = "3";      // header-row box 4 lies outside the 4x4 board
    lines[2 + 2 * 0] = "9";      // a label typed on 9x9 stays in its box
    lines[2 + 2 * 0 + 1] = "7";  // column labels may be any digit
    lines[20 + 2 * 4] = "8";     // cell 4 lies outside the 4x4 board
    lines[20 + 2 * 4 + 1] = " 38655";
    lines[20 + 2 * 72 + 1] = " 16776960";  // a selected column in the hidden rows
    lines[20 + 2 * 3] = "7";               // inside the board only its digits count
    lines[20 + 2 * 3 + 1] = " 38655";
    const auto game = readPuzzleFile(joinLines(lines));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->headers[8], "3");
    EXPECT_EQ(game->headers[0], "9");
    EXPECT_EQ(game->headers[1], "7");
    EXPECT_EQ(game->digits[4], 8);
    EXPECT_EQ(game->colours[4], palette::colorGiven);
    EXPECT_EQ(game->colours[72], palette::colorSelection);
    EXPECT_EQ(game->digits[3], 0);
    EXPECT_EQ(game->colours[3], palette::colorFree);
}

struct ShapeFileCase {
    const char* name;
    int sizeMode;
    std::optional<int> sixVariant;
    friend void PrintTo(const ShapeFileCase& c, std::ostream* os) { *os << c.name; }
};

class WrittenFile : public ::testing::TestWithParam<ShapeFileCase> {};

// Every label and every cell of the 9 by 9 index space, inside the board and outside it.
TEST_P(WrittenFile, ReadsBackAllItHolds) {
    const ShapeFileCase& c = GetParam();
    SavedGame game;
    game.sizeMode = c.sizeMode;
    game.sixVariant = c.sixVariant;
    for (int k = 0; k < 18; ++k) game.headers[k] = k % 5 == 4 ? "" : std::to_string(k % 9 + 1);
    const int side = c.sizeMode == 0 ? 9 : c.sizeMode == 1 ? 4 : 6;
    const std::array<Rgb, 6> colours = {palette::colorGiven,     palette::colorFree,
                                        palette::colorSet,       palette::colorConflict,
                                        palette::colorSelection, Rgb{3, 212, 164}};
    for (int k = 0; k < 81; ++k) {
        const bool active = k / 9 < side && k % 9 < side;
        game.colours[k] = colours[k % colours.size()];
        game.digits[k] = static_cast<std::uint8_t>(k % 3 == 1 ? 0 : 1 + k % (active ? side : 9));
        if (game.digits[k] == 0 && game.colours[k] != palette::colorFree) {
            game.colours[k] = palette::colorSelection;
        }
    }
    const std::string written = writePuzzleFile(game);
    const auto read = readPuzzleFile(written);
    ASSERT_TRUE(read);
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(read->digits[k], game.digits[k]) << "cell " << k;
        EXPECT_EQ(read->colours[k], game.colours[k]) << "cell " << k;
    }
    EXPECT_EQ(read->headers, game.headers);
    EXPECT_EQ(*read, game);
    EXPECT_EQ(writePuzzleFile(*read), written);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WrittenFile,
                         ::testing::Values(ShapeFileCase{"nine", 0, std::nullopt},
                                           ShapeFileCase{"four", 1, std::nullopt},
                                           ShapeFileCase{"six", 2, 0},
                                           ShapeFileCase{"sixLayoutOne", 2, 1},
                                           ShapeFileCase{"sixDouble", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SuffixCase {
    const char* name;
    const char* path;
    bool hasSuffix;
    const char* savedAs;
    friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.name; }
};

class SdkSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(SdkSuffix, IsComparedCaseSensitively) {
    EXPECT_EQ(tavo::io::hasSdkSuffix(GetParam().path), GetParam().hasSuffix);
    EXPECT_EQ(tavo::io::withSdkSuffix(GetParam().path), GetParam().savedAs);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SdkSuffix,
    ::testing::Values(SuffixCase{"withSuffix", "/tmp/a.sdk", true, "/tmp/a.sdk"},
                      SuffixCase{"withoutSuffix", "/tmp/a", false, "/tmp/a.sdk"},
                      SuffixCase{"upperCase", "/tmp/a.SDK", false, "/tmp/a.SDK.sdk"},
                      SuffixCase{"otherSuffix", "/tmp/a.txt", false, "/tmp/a.txt.sdk"},
                      SuffixCase{"suffixAlone", ".sdk", true, ".sdk"},
                      SuffixCase{"shorterThanSuffix", "sdk", false, "sdk.sdk"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
