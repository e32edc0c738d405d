#pragma once

#include <chrono>
#include <cstdint>

namespace tavo::cli {

// Done / total and puzzles per second on standard error, redrawn a few times a second;
// silent when standard error is not a terminal.
class Progress {
public:
    // total < 0: unknown.
    explicit Progress(long long total);
    ~Progress();
    static bool wanted();
    void step(long long done);
    void finish();

private:
    void draw(long long done);

    bool active_;
    long long total_;
    long long last_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point drawn_;
};

}  // namespace tavo::cli
