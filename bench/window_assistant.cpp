// Timed run of the real window on the page "Handwerkzeuge": the strategic solver "lö" on a
// puzzle that singles solve in five passes, clicked through its button and answering Yes
// to every question. Prints the time of each pass (two finder activations, 54 unit
// selections, each painted and held in view, the placements with their combing) and of the
// whole run. A pass is paced so that the user can follow the marker: between 0.3 and 1 s.
//
// With "--shot file.png" it instead leaves a finder's and a digit light's highlights on the
// board and saves a picture of the window, for looking at the layout on the screen it runs on.
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WindowBench.h"
#include "ui/panels/QuickEntryPanel.h"
#include "ui/shell/MainWindow.h"

using namespace tavo;
namespace {

using namespace tavo::bench;

// Singles solve it in five passes.
const char* const kFivePasses =
    "200080300060070084030500209000105408000000000402706000301007040720040060004010003";
constexpr int kRuns = 3;
constexpr double kPassFloorMs = 300;
constexpr double kPassCeilingMs = 1000;

void click(ui::MainWindow& window, const char* name) {
    QTest::mouseClick(find(window, name), Qt::LeftButton);
}

// Loads the puzzle and enters the hand tools page with a fresh candidate grid.
void loadOnHandTools(ui::MainWindow& window, const char* puzzle) {
    auto* tabs = find<QTabWidget>(window, "Regkarte");
    if (tabs->currentIndex() == 0)
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    std::array<std::string, 9> lines;
    for (int k = 0; k < 81; ++k)
        lines[static_cast<std::size_t>(k / 9)] += puzzle[k] == '0' ? '.' : puzzle[k];
    window.perform([&] { window.workbench().transferLines(lines); });
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCoreApplication::processEvents();
}

int shoot(ui::MainWindow& window, const char* path) {
    loadOnHandTools(window, kFivePasses);
    click(window, "Command4");
    click(window, "cmdHilfeZeile(4)");
    click(window, "Einerzahl");
    click(window, "cmdHilfeFeld(2)");
    click(window, "Picture2(1)");
    click(window, "cmdBeleuchtung(6)");
    QCoreApplication::processEvents();
    click(window, "Einerfeld");
    click(window, "cmdHilfeSpalte(3)");
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(path)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool shot = argc == 3 && std::strcmp(argv[1], "--shot") == 0;
    if (!shot) useOffscreenByDefault();
    QApplication app(argc, argv);
    ui::MainWindow window;
    std::vector<Clock::time_point> asked;
    std::string lastText;
    window.host().setMessageHandler(
        [&](MessageIcon, const std::string& title, const std::string& text, MessageButtons b) {
            // A pass counts with the repaint it causes, as a real question box would show it.
            QCoreApplication::processEvents();
            if (title == "zum Schwierigkeitsgrad:") asked.push_back(Clock::now());
            lastText = text;
            return b == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    startEmptyGame(window);
    ui::QuickEntryPanel::setSlideStepPause(0);
    click(window, "Command10");
    if (shot) return shoot(window, argv[2]);

    std::vector<double> passMs;
    std::vector<double> runMs;
    for (int run = 0; run < kRuns; ++run) {
        loadOnHandTools(window, kFivePasses);
        asked.clear();
        const auto start = Clock::now();
        click(window, "cmdTurbolöser");
        const auto end = Clock::now();
        runMs.push_back(seconds(end - start) * 1e3);
        // Each pass ends at its question; the next one starts when it is answered, which
        // the handler does at once.
        auto from = start;
        for (const auto& t : asked) {
            passMs.push_back(seconds(t - from) * 1e3);
            from = t;
        }
    }
    // The short analysis shows its 27 units without holding any of them.
    std::vector<double> analysisMs;
    for (int run = 0; run < kRuns; ++run) {
        loadOnHandTools(window, kFivePasses);
        const auto start = Clock::now();
        click(window, "cmdKurzanalyse");
        analysisMs.push_back(seconds(Clock::now() - start) * 1e3);
    }
    std::printf("short analysis \"A\": median %.1f ms\n", median(analysisMs));
    std::sort(passMs.begin(), passMs.end());
    std::printf("%d runs of \"lö\" in a window of %dx%d; last report: %s\n", kRuns, window.width(),
                window.height(), lastText.substr(0, 38).c_str());
    std::printf(
        "one pass:  fastest %.1f ms, median %.1f ms, slowest %.1f ms (window %.0f to %.0f ms)\n",
        passMs.front(), median(passMs), passMs.back(), kPassFloorMs, kPassCeilingMs);
    std::sort(runMs.begin(), runMs.end());
    std::printf("whole run: median %.1f ms, slowest %.1f ms\n", median(runMs), runMs.back());
    std::printf("within the window: %s\n",
                passMs.front() >= kPassFloorMs && passMs.back() <= kPassCeilingMs ? "yes" : "no");
    return 0;
}
