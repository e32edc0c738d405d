#include "cli/Progress.h"

#include <unistd.h>

#include <cstdio>

namespace tavo::cli {

bool Progress::wanted() {
    return ::isatty(STDERR_FILENO) == 1;
}

Progress::Progress(long long total)
    : active_(wanted()), total_(total), start_(std::chrono::steady_clock::now()), drawn_(start_) {}

Progress::~Progress() {
    finish();
}

void Progress::step(long long done) {
    last_ = done;
    if (!active_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - drawn_ < std::chrono::milliseconds(200)) return;
    drawn_ = now;
    draw(done);
}

void Progress::draw(long long done) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    if (total_ >= 0)
        std::fprintf(stderr, "\r%lld / %lld, %.0f Rätsel/s   ", done, total_, rate);
    else
        std::fprintf(stderr, "\r%lld erledigt, %.0f Rätsel/s   ", done, rate);
    std::fflush(stderr);
}

void Progress::finish() {
    if (!active_) return;
    draw(last_);
    std::fputc('\n', stderr);
    active_ = false;
}

}  // namespace tavo::cli
