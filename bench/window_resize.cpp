// Timed run of the real window's re-layout: 20 resizes between 1024 x 600 and 1920 x 1050,
// each measured from the resize to the repainted window, on the page "Handwerkzeuge" with
// the start puzzle on the candidate grid. Prints the median and the worst time; both must
// stay below 50 ms.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "WindowBench.h"
#include "ui/shell/MainWindow.h"

using namespace tavo;
using namespace tavo::bench;

namespace {

constexpr int kResizes = 20;
constexpr double kBudgetMs = 50.0;

}  // namespace

int main(int argc, char** argv) {
    useOffscreenByDefault();
    QApplication app(argc, argv);
    ui::MainWindow window;
    window.resize(1920, 1050);
    window.show();
    QCoreApplication::processEvents();
    window.workbench().startScreen().setFadeWaits({0, 0, 0});
    ui::QuickEntryPanel::setSlideStepPause(0);
    find(window, "Command5")->click();
    QCoreApplication::processEvents();

    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    for (int i = 0; i < kResizes; ++i) {
        const QSize size = i % 2 == 0 ? QSize(1024, 600) : QSize(1920, 1050);
        const double cpu = threadCpuMs();
        const auto start = Clock::now();
        window.resize(size);
        QCoreApplication::processEvents();
        window.repaint();
        wallMs.push_back(seconds(Clock::now() - start) * 1e3);
        cpuMs.push_back(threadCpuMs() - cpu);
    }
    const double worst = *std::max_element(wallMs.begin(), wallMs.end());
    std::printf("resize re-layout, %d resizes between 1024x600 and 1920x1050\n", kResizes);
    std::printf("  wall ms: median %.2f, worst %.2f\n", median(wallMs), worst);
    std::printf("  cpu ms:  median %.2f, worst %.2f\n", median(cpuMs),
                *std::max_element(cpuMs.begin(), cpuMs.end()));
    const bool within = median(wallMs) < kBudgetMs && worst < kBudgetMs;
    std::printf("%s (budget %.0f ms)\n", within ? "within budget" : "OVER BUDGET", kBudgetMs);
    return within ? 0 : 1;
}
