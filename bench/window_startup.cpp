// Time from launching the program to its start screen painted: runs the real program with
// TAVO_QUIT_AFTER_FIRST_PAINT set, which ends it once "Start" has been painted. The wall
// time of each run includes the process start and its short exit, so it bounds the time to
// the first frame from above.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "WindowBench.h"

namespace {

constexpr int kRuns = 15;
constexpr double kLimitSeconds = 0.5;

}  // namespace

int main(int argc, char* argv[]) {
    tavo::bench::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVO_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));

    std::vector<double> times;
    for (int run = 0; run <= kRuns; ++run) {
        QProcess program;
        program.setProcessEnvironment(env);
        const auto begin = tavo::bench::Clock::now();
        program.start(QStringLiteral(TAVO_PROGRAM), {});
        if (!program.waitForFinished(30000) || program.exitCode() != 0) {
            std::fprintf(stderr, "the program did not end after its first paint:\n%s\n",
                         program.readAllStandardError().constData());
            return 1;
        }
        // The first run warms the file cache and is not counted.
        if (run > 0) times.push_back(tavo::bench::seconds(tavo::bench::Clock::now() - begin));
    }
    const double median = tavo::bench::median(times);
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf("start screen painted (launch to exit after first paint, %d runs, platform %s):\n",
                kRuns, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  median %.3f s, slowest %.3f s, limit %.1f s: %s\n", median, worst, kLimitSeconds,
                median < kLimitSeconds ? "met" : "MISSED");
    return 0;
}
