/*
 * Decides what seasonal event enemies leave behind when they die, and how the Easter kind scales
 * with stats and hurts its boss. Both kinds of enemy pass their position through one shared drop
 * step, which asks the loot service for the running event and whether to drop. The Easter kind
 * looks its boss up once at start and keeps the handle until its own death.
 */
#include "world/events/event_enemies.h"

#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/stats/stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "progression/cards/enemy_card.h"
#include "world/bosses/easter/easter_boss.h"
#include "world/events/seasonal_event_config.h"

namespace game {

namespace {

constexpr engine::Vec2 DropOffset{0, 1};

}  // namespace

void EventEnemy::Describe(engine::Fields& fields) {
    EnemyNpcController::Describe(fields);
    fields.Required("eventLootDropPrefab", eventLootDropPrefab);
}

void EventEnemy::TryDrop(engine::Vec2 position) {
    const SeasonalEventConfig* event = EventLootService::Instance->ActiveEvent();
    if (!event) return;
    // Pickups that are already picked or marked are left out, so the service is told only how many
    // of the event's items still wait on the ground.
    const auto lying = std::ranges::count_if(engine::World::FindAll<LootItem>(), [&](const LootItem* pickup) {
        return pickup->item == event->loot && !pickup->Picked && !pickup->Marked;
    });
    if (EventLootService::Instance->ShouldDrop(static_cast<int>(lying))) {
        LootItem::Spawn(eventLootDropPrefab, position + DropOffset, event->loot, 1);
    }
}

void HarvestEnemy::DropLoot() {
    if (config->Drop()) config->Drop()->SpawnDrop(Position(), DropOffset, 0, 1);
    TryDrop(Position());
}

void EasterCardEnemy::Describe(engine::Fields& fields) {
    EventEnemy::Describe(fields);
    fields.Required("cardPartsLootDrop", cardPartsLootDrop);
}

void EasterCardEnemy::Start() {
    EventEnemy::Start();
    _boss = engine::World::FindFirst<easter::EasterBoss>();
    Animator->SetInteger("Shirt", engine::Random::Range(0, static_cast<int>(Shirt::Count)));
}

float EasterCardEnemy::FullHealth() const {
    return EventEnemy::FullHealth() * StatsManager::GetValue(EventStat::EasterEnemyBuffHp);
}

void EasterCardEnemy::DropLoot() {
    TryDrop(Position());
    // Turns a multiplier into percentage points: 1.25 gives 1.25 * 100 - 100 = 25 on top of the
    // drop rate, and 1 adds nothing.
    const float bonus = StatsManager::GetValue(EventStat::EasterEnemyBuffDrop) * 100 - 100;
    cardPartsLootDrop->SpawnDrop(Position(), DropOffset, StatsManager::GetValue(EventStat::EasterDropRate) + bonus,
                                 dropAttempts);
}

void EasterCardEnemy::OnDeath() {
    // A scene without a boss, or a boss that is already dead, takes no damage from this death.
    if (!_boss || !_boss->alive) return;
    _boss->ReceiveAttack(std::make_shared<FlatAttack>(StatsManager::GetValue(EventStat::EasterBossDamage)));
}

}  // namespace game
