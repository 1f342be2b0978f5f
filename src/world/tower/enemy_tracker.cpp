/*
 * Counts a floor's enemies down by kill signals and raises an event when none are left. Setting
 * the count also subscribes to the signal, so it must happen before the first kill.
 */
#include "world/tower/enemy_tracker.h"

#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "foundation/signals.h"
#include "ports/tower_floor_screen.h"

namespace game {

void EnemyTracker::Initialize(int expectedCount) {
    _remaining = expectedCount;
    engine::Log::Info(fmt::format("Initialize Enemies {}", expectedCount));
    _signalBus.Subscribe<MonsterKilledSignal>(this, &EnemyTracker::OnEnemyDefeated);
    ShowRemaining();
}

void EnemyTracker::OnEnemyDefeated() {
    engine::Log::Info(fmt::format("Enemy Defeated: {}", --_remaining));
    ShowRemaining();
    // Tested only after a kill, so a floor that starts with 0 enemies raises nothing.
    if (_remaining <= 0) AllEnemiesDefeated.Raise();
}

void EnemyTracker::ShowRemaining() const {
    if (auto* screen = ITowerFloorScreen::Instance) screen->SetEnemies(_remaining);
}

}  // namespace game
