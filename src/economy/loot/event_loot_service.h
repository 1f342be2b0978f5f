#pragma once

#include "engine/assets/asset.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class Item;
class PlayerDataStorageService;
class PlayerSkillsService;
class SeasonalEventConfig;

/// Every seasonal event; the first active one is running.
class SeasonalEventListConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<SeasonalEventConfig*> seasonalEvents;
};

/// Decides whether the running event's item drops, and caps how many the account collects in a day.
class EventLootService : public engine::Service, public engine::Published<EventLootService> {
public:
    EventLootService(PlayerDataStorageService& storage, const SeasonalEventListConfig& events,
                     PlayerSkillsService& skills);

    /// Null when none is running.
    SeasonalEventConfig* ActiveEvent() const;
    const Item* EventItem() const;
    int CollectedToday() const;
    void SetCollectedToday(int count);
    int MaxPerDay() const;

    /// Counts one pickup of the event's item, or refuses it at the cap. Any other item passes.
    bool Loot(const Item* item);
    bool ShouldDrop(int itemsOnFloor) const;

private:
    PlayerDataStorageService& _storage;
    const SeasonalEventListConfig& _events;
    PlayerSkillsService& _skills;
};

}  // namespace game
