#include "engine/Workbench.h"

namespace tavo {

namespace {

// 200 ticks of 6 seconds: the clock runs down in 20 minutes.
constexpr int kFullPoints = 200;

}  // namespace

void Workbench::pointsTick() {
    if (clock_.elapsedTicks >= kFullPoints) return;
    ++clock_.elapsedTicks;
    clock_.pointsText = formatNumber(kFullPoints - clock_.elapsedTicks);
    host_->changed(Change::Points);
    host_->changed(Change::Texts);
}

void Workbench::showPointsBar() {
    clock_.pointsBarVisible = true;
    clock_.pointsText = "200";
    clock_.elapsedTicks = 0;
    host_->changed(Change::Points);
    host_->changed(Change::Texts);
}

void Workbench::hidePointsBar() {
    clock_.pointsBarVisible = false;
    host_->changed(Change::Points);
}

}  // namespace tavo
