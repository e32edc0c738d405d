#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assistant/Assistant.h"
#include "engine/board/Board.h"
#include "engine/Controls.h"
#include "engine/grouptable/GroupTable.h"
#include "engine/files/GameFiles.h"
#include "engine/Host.h"
#include "engine/transform/Transformations.h"
#include "engine/start/StartScreen.h"
#include "engine/Types.h"

namespace tavo {

// One candidate mark: digit d of cell c, markIndex m = 9·c + d − 1. Rectangles and font
// sizes follow from the board shape and the state, so they are not stored.
struct CandidateMark {
    bool markAllowed = true;
    int markSet = 0;
    bool markShown = false;
    Rgb ink = grey(170);
    Rgb fill = palette::colorFree;
    bool bold = false;  // not part of the history
};

// The state that undo and redo restore: every mark (without its weight) and every cell.
struct HistorySnapshot {
    struct Mark {
        bool markAllowed = true;
        std::uint8_t markSet = 0;
        bool markShown = false;
        Rgb ink;
        Rgb fill;
    };
    std::array<Mark, 729> marks{};
    std::array<bool, 81> frameShown{};
    std::array<Cell, 81> cells{};
    std::array<std::uint8_t, 81> values{};
};

enum class MouseButton { Left = 1, Right = 2, Other = 3 };
enum class ArrowKey { Left, Right, Up, Down };

// The whole state of the workbench window and every command that changes it. The views
// render this state and forward the user's actions; the Host carries everything outward.
class Workbench {
public:
    explicit Workbench(Host& host);

    Host& host() { return *host_; }
    void setHost(Host& host) { host_ = &host; }
    void seedRandom(std::uint64_t seed) { rng_.seed(seed); }
    // Uniform in [0, 1); the one generator of the program.
    double random();

    // --- board model ------------------------------------------------------------------
    Board board;
    int sizeMode() const { return board.sizeMode(); }
    int sixVariant() const { return board.sixVariant(); }
    int side() const { return board.side(); }

    int stopRequested = 1;
    int constructionDone = 0;
    std::string solveMode;    // "" or "erfinder"
    std::string quietFinish;  // "" or "ja"
    int stepMode = 0;
    int stepRequested = 0;
    int conflictFound = 0;
    int givenCount = 0;

    void checkGivens();
    bool isPlaceable(int d, int row, int col) const { return board.isPlaceable(d, row, col); }
    // Shows digit and kind of cell k and tells the view.
    void setCell(int k, int digit, CellKind kind);
    void setCellDigit(int k, int digit);

    // --- texts the window shows -------------------------------------------------------
    std::string caption = "Tavo2.3";
    std::string text1;                                                // given count
    std::string text3 = "von links nach rechts und oben nach unten";  // order text
    std::string text4 = "5";                                          // random count
    std::string historyText = "1";                                    // txtHistorie
    std::string pointsText = "200";                                   // lblPunktenum
    Rgb boardBackground = palette::boardBackground9;
    Controls controls;
    bool showSolutions = true;  // Option1(0) "Lösungen zeigen", else Option1(1) "nur zählen"
    Page page = Page::Algorithms;

    // --- manual entry -----------------------------------------------------------------
    // Returns the text the cell shows after the focus came in.
    void cellFocusEntered(int k);
    void cellFocusLeft(int k, const std::string& text);
    // The cell the focus moves to, or -1.
    int cellKeyDown(int k, ArrowKey key) const;
    void checkEntries();
    void newGame();   // "neues Spiel eingeben"
    void editGame();  // "Spiel bearbeiten"
    bool cellsLocked() const { return gridOn; }
    bool validDigit(char c) const { return c >= '1' && c < '1' + side(); }

    // --- tab pages ----------------------------------------------------------------------
    void setPage(Page p);

    // --- start screen and start puzzle --------------------------------------------------
    StartScreen& startScreen() { return startScreen_; }
    const StartScreen& startScreen() const { return startScreen_; }

    // --- search orders ------------------------------------------------------------------
    SearchOrderKind selectedOrder = SearchOrderKind::ForwardRows;
    void selectOrder(SearchOrderKind kind);
    // "vorwärts zeilenweise" when "Minimalprinzip" is the selected order.
    void fallbackFromMinimal();
    static const char* orderText(SearchOrderKind kind);

    // --- backtracking search --------------------------------------------------------------
    int searchPos = 0;
    int deepestPos = 0;
    std::int64_t testCount = 0;
    std::int64_t setCount = 0;
    std::int64_t retreatCount = 0;
    std::int64_t solutionCount = 0;
    double computeStart = 0;
    double computeSeconds = 0;
    // Whether each display shows its counter (Command1 and the solver clear them).
    std::array<bool, 4> counterShown{};
    bool computeTimeShown = false;
    enum CounterDisplay { Tests = 0, Sets = 1, Retreats = 2, Solutions = 3 };
    std::string counterDisplay(int which) const;
    std::string computeTimeText() const;

    void solvePuzzle();
    void runSearch();
    // One step of the search; false when the search has ended.
    bool searchStep();
    void lockControls();
    void unlockControls();
    void stopComputation();       // cmdAbbruch
    void singleStep();            // cmdloes2
    void nextStep();              // cmdloes2a
    void clearCounterDisplays();  // Command1

    // --- construction --------------------------------------------------------------------
    double progressFraction = 0;  // picRed; 0 = cleared
    int randomCount = 5;
    int randomLimit = 50;
    void completeTemplate();
    void reducePuzzle();
    void drawRandomTemplate();
    void countChanged(int count);
    void countScrolling(int count);
    void clearAll();
    void clearWhite();
    void clearGreen();

    // --- board shapes ------------------------------------------------------------------
    int keepPermutationTiles = 0;
    void cmd9();
    void cmd4();
    void cmd6r1();
    void cmd6r12();
    void layoutBoard();

    // --- transformations ------------------------------------------------------------------
    Transformations& transformations() { return transformations_; }
    const Transformations& transformations() const { return transformations_; }
    // --- puzzle files ---------------------------------------------------------------------
    GameFiles& gameFiles() { return gameFiles_; }
    const GameFiles& gameFiles() const { return gameFiles_; }

    // --- quick entry ----------------------------------------------------------------------
    // Places nine normalised lines ("1".."9" or ".") on a fresh 9x9 board as givens.
    void transferLines(const std::array<std::string, 9>& lines);
    std::array<std::string, 9> boardLines() const;

    // --- candidate grid ------------------------------------------------------------------
    std::array<CandidateMark, 729> marks{};
    std::array<bool, 81> frameShown{};
    bool gridOn = false;
    int markShade = 17;
    Rgb colorExcluded = palette::colorExcludedStart;
    Rgb colorMark = palette::colorMarkStart;
    void candidateGridOn();
    void candidateGridOff();
    void clickMark(int m, MouseButton button);
    void setOrTakeBackMark(int globindex);
    void setMarkShade(int v);  // slider vScroll2
    void combCandidates();
    void checkSolved();
    void setMarkWeight(bool bold);
    // Rows and columns of a cell's mini grid on this shape.
    int markColumns() const { return sizeMode() == 1 ? 2 : 3; }
    int markRows() const { return sizeMode() == 0 ? 3 : 2; }

    // --- history -------------------------------------------------------------------------
    static constexpr int kHistorySlots = 201;
    int historyPos = 1;
    int historyEnd = 1;
    void recordHistory();
    void restoreHistory();
    void resetHistory();
    void undo();  // cmdzurück
    void redo();  // cmdVor

    // --- strategy assistant ----------------------------------------------------------------
    Assistant& assistant() { return assistant_; }
    const Assistant& assistant() const { return assistant_; }

    // --- points clock ----------------------------------------------------------------------
    int elapsedTicks = 0;
    bool pointsBarVisible = false;
    void pointsTick();
    void showPointsBar();
    void hidePointsBar();

    // --- group table -----------------------------------------------------------------------
    GroupTable& groupTable() { return groupTable_; }
    const GroupTable& groupTable() const { return groupTable_; }

private:
    void minimalPrinciple();
    int peerCount(int k, bool countDistinct, const std::array<bool, 82>& occupied) const;
    void endByExhaustion();
    void endByStop();
    void placeTemplateDigits(int count);
    void templateCountFollowsShape();
    void showSingleStepButton();
    void shapeCommand(int sizeMode, int sixVariant, bool nine);
    void setTemplateCount(int count);
    void snapshotInto(HistorySnapshot& s) const;
    void takeBackMark(int m);
    void notifyAll();

    Host* host_;
    std::mt19937_64 rng_;
    int laidOutSide_ = 9;  // the side of the last board layout
    std::vector<HistorySnapshot> history_;
    GroupTable groupTable_{*this};
    Transformations transformations_{*this};
    StartScreen startScreen_{*this};
    Assistant assistant_{*this};
    GameFiles gameFiles_{*this};
};

// " 3.5", " .7", " 165", "-4": one leading blank for a number that is not negative.
std::string formatNumber(double value);
std::string formatNumber(std::int64_t value);
inline std::string formatNumber(int value) {
    return formatNumber(static_cast<std::int64_t>(value));
}
// "  1 :  15" for 75.4 seconds.
std::string formatComputeTime(double seconds);

}  // namespace tavo
