#pragma once

// Shared pieces of the timed runs of the real window.
#include <QPushButton>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "ui/shell/MainWindow.h"
#include "ui/panels/QuickEntryPanel.h"

namespace tavo::bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Processor time of this thread: on a busy machine the wall time of an action also holds
// the time other processes ran, this does not.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The puzzle the window benchmarks work on: one solution, 30 givens.
inline constexpr const char* kSamplePuzzle =
    "000308002000040700001970080905003006037000520800500903070096100006030000400807000";

// Puts the sample puzzle on a fresh 9x9 board as givens, as the quick entry's "ok" does.
inline void transferSamplePuzzle(tavo::ui::MainWindow& window) {
    std::array<std::string, 9> lines;
    for (int k = 0; k < 81; ++k)
        lines[static_cast<std::size_t>(k / 9)] += kSamplePuzzle[k] == '0' ? '.' : kSamplePuzzle[k];
    window.perform([&] { window.workbench().transferLines(lines); });
}

// Answers every message box unseen, with Yes or OK.
inline void answerEveryMessage(tavo::ui::MainWindow& window) {
    window.host().setMessageHandler(
        [](tavo::MessageIcon, const std::string&, const std::string&, tavo::MessageButtons b) {
            return b == tavo::MessageButtons::YesNo ? tavo::MessageAnswer::Yes
                                                    : tavo::MessageAnswer::Ok;
        });
}

template <class T = QPushButton>
T* find(tavo::ui::MainWindow& window, const char* name) {
    auto* w = window.findChild<T*>(QString::fromUtf8(name));
    if (!w) qFatal("no widget %s", name);
    return w;
}

// Leaves the start screen as a user would, with the fade-in and the slides shortened, and
// begins an empty game: the page "Algorithmen", an empty 9x9 board and the quick-entry
// panel back over it, as the window stood before "Start" existed.
inline void startEmptyGame(tavo::ui::MainWindow& window) {
    window.workbench().startScreen().setFadeWaits({0, 0, 0});
    tavo::ui::QuickEntryPanel::setSlideStepPause(0);
    find(window, "Command5")->click();
    window.perform([&window] { window.workbench().newGame(); });
    window.showQuickEntry();
}

// The runs need no screen: the offscreen platform unless the caller chose one.
inline void useOffscreenByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace tavo::bench
