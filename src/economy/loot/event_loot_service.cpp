/*
 * Enforces the daily allowance of the running seasonal event's item, both before it drops and when
 * it is picked up. The event is looked up again whenever it is needed, so nothing here goes stale
 * when another one starts. The count sits in the player's data model and returns to zero on
 * DayLeftSignal. ShouldDrop only reads that count, while a successful Loot of the event's item
 * spends one unit of it.
 */
#include "economy/loot/event_loot_service.h"

#include <algorithm>

#include "economy/items/item.h"
#include "economy/skills/player_skills_service.h"
#include "engine/core/random.h"
#include "engine/core/signal_bus.h"
#include "foundation/config/growth_rate.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/signals.h"
#include "world/events/seasonal_event_config.h"

namespace game {

void SeasonalEventListConfig::Describe(engine::Fields& fields) {
    fields("seasonalEvents", seasonalEvents);
}

EventLootService::EventLootService(PlayerDataStorageService& storage, const SeasonalEventListConfig& events,
                                   PlayerSkillsService& skills)
    : _storage(storage), _events(events), _skills(skills) {
    engine::SignalBus::Instance->Subscribe<DayLeftSignal>(this, [this] { SetCollectedToday(0); });
}

SeasonalEventConfig* EventLootService::ActiveEvent() const {
    // Entries must not be null, because the search reads active through each pointer.
    const auto found = std::ranges::find(_events.seasonalEvents, true, &SeasonalEventConfig::active);
    return found != _events.seasonalEvents.end() ? *found : nullptr;
}

const Item* EventLootService::EventItem() const {
    const SeasonalEventConfig* event = ActiveEvent();
    return event ? event->loot : nullptr;
}

int EventLootService::CollectedToday() const {
    return _storage.Model().Events.eventLootedToday;
}

void EventLootService::SetCollectedToday(int count) {
    _storage.Model().Events.eventLootedToday = count;
}

int EventLootService::MaxPerDay() const {
    const SeasonalEventConfig* event = ActiveEvent();
    return event ? event->lootPerDay : 0;
}

bool EventLootService::Loot(const Item* item) {
    // With no event running EventItem is null, which a non-null item cannot equal, so everything
    // passes uncounted.
    if (!item || item != EventItem()) return true;
    if (CollectedToday() >= MaxPerDay()) return false;
    SetCollectedToday(CollectedToday() + 1);
    return true;
}

bool EventLootService::ShouldDrop(int itemsOnFloor) const {
    const SeasonalEventConfig* event = ActiveEvent();
    if (!event || _skills.GetLevelBySkillName(SkillName::Combat) < event->minimumLevel) return false;
    // Pickups still on the floor are treated as collected. With lootPerDay 10, 7 collected and 3
    // on the floor, 7 >= 10 - 3 stops further drops.
    if (CollectedToday() >= event->lootPerDay - itemsOnFloor) return false;
    const auto dropped = static_cast<float>(itemsOnFloor + CollectedToday());
    return event->lootGrowthRate->GetGrowthValue(dropped) >= engine::Random::Value();
}

}  // namespace game
