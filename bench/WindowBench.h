#pragma once

// Shared pieces of the timed runs of the real window.
#include <QPushButton>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "MainWindow.h"
#include "QuickEntryPanel.h"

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
