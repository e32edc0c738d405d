#include "engine/Workbench.h"

namespace tavo {

namespace {

// 200 ticks of 6 seconds: the clock runs down in 20 minutes.
constexpr int kFullPoints = 200;

}  // namespace

void Workbench::pointsTick() {
    if (elapsedTicks >= kFullPoints) return;
    ++elapsedTicks;
    pointsText = formatNumber(kFullPoints - elapsedTicks);
    host_->changed(Change::Points);
    host_->changed(Change::Texts);
}

void Workbench::showPointsBar() {
    pointsBarVisible = true;
    pointsText = "200";
    elapsedTicks = 0;
    host_->changed(Change::Points);
    host_->changed(Change::Texts);
}

void Workbench::hidePointsBar() {
    pointsBarVisible = false;
    host_->changed(Change::Points);
}

}  // namespace tavo
