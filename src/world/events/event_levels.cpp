/*
 * Runs timed event scenes: a countdown set at start falls each frame, and at zero it stops the
 * hero, clears the enemies and hands over to the level's own finish. One kind then places a chest
 * and activates the portals, the other gathers the loot left on the ground and ends the screen. An
 * override of the start must call the base one, or the countdown stays at 0 and the level never
 * ends.
 */
#include "world/events/event_levels.h"

#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/stats/stats_manager.h"
#include "engine/core/frame_time.h"
#include "engine/scene/world.h"
#include "hero/combat/auto_attacker.h"
#include "hero/hero_service.h"
#include "ports/event_level_screen.h"
#include "world/bosses/boss_chest.h"
#include "world/characters/portal.h"
#include "world/enemies/enemy_spawner.h"

namespace game {

void TimedEventLevel::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("timerSeconds", timerSeconds);
}

void TimedEventLevel::Start() {
    HeroService::Instance->HealToFull();
    _timer = timerSeconds + StatsManager::GetValue(EventStat::EasterAdditionalTime);
}

void TimedEventLevel::Update() {
    // Frames after the end stop here, so the level ends only once. With 0.01 s left and a frame of
    // 0.02 s, the timer is clamped to exactly 0 and the end runs in that same frame.
    if (_timer <= 0) return;
    _timer = std::max(0.f, _timer - engine::Time::Delta());
    if (auto* screen = IEventLevelScreen::Instance) screen->SetTimer(_timer);
    if (_timer <= 0) EndLevel();
}

void TimedEventLevel::EndLevel() {
    HeroService::Instance->StopAutoFight();
    if (auto* attacker = HeroService::Instance->AutoAttacker()) attacker->StopAttacking();
    for (EnemySpawner* spawner : engine::World::FindAll<EnemySpawner>()) spawner->RemoveAllEnemies();
    Finish();
}

void HarvestGameLevel::Describe(engine::Fields& fields) {
    TimedEventLevel::Describe(fields);
    fields.Required("bossChestPrefab", bossChestPrefab);
    fields.Required("chestDrop", chestDrop);
}

void HarvestGameLevel::Finish() {
    PlaceChest(bossChestPrefab, Position()).SetLoot(chestDrop, 0, 1, std::nullopt);
    for (Portal* portal : engine::World::FindAll<Portal>(true)) portal->GetObject().SetActive(true);
}

void EasterGameLevel::Start() {
    TimedEventLevel::Start();
    if (auto* attacker = HeroService::Instance->AutoAttacker()) attacker->isEaster = true;
}

void EasterGameLevel::Finish() {
    StartRoutine(CollectLoot());
    if (auto* screen = IEventLevelScreen::Instance) screen->EndLevel();
}

// A pickup can be taken only a moment after it lands, and the last kills' drops land at the end or just before it:
// those are taken as soon as they can be.
engine::Routine EasterGameLevel::CollectLoot() {
    while (true) {
        bool landing = false;
        for (LootItem* pickup : engine::World::FindAll<LootItem>()) {
            // The call to Collect stands first and `|=` does not short-circuit, so each pass tries
            // every pickup even when one is already known to be landing.
            landing |= pickup->Collect(true) == CollectResult::NotPickable && !pickup->Picked;
        }
        if (!landing) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace game
