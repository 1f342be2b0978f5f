#pragma once

#include "economy/stats/stats_collection.h"
#include "engine/core/event.h"
#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class BaseStatsCollection;
class PlayerDataStorageService;
enum class SkillName;

/// One of the player's three sets of stats.
template <class T>
class BaseStatsCollectionService : public engine::Service, public StatsCollection<T> {
public:
    /// After each add or remove.
    static inline engine::Event<T> Changed;

private:
    void OnChanged(T stat) override {
        this->_dirty = true;
        Changed.Raise(stat);
    }
};

/// The current hero's stats, rebuilt from the defaults on every load. It is empty before the first.
class PlayerStatsCollectionService : public BaseStatsCollectionService<Stat>,
                                     public engine::Published<PlayerStatsCollectionService> {
public:
    PlayerStatsCollectionService(const BaseStatsCollection& baseStats, PlayerDataStorageService& storage);

    void ResetToDefault();
    float GetTotalExpMultiplierForSkill(SkillName skill, bool ignoreBuffs = false);
    float GetTotalOfflineGainsForSkill(SkillName skill, bool ignoreBuffs = false);

private:
    void ReCalcStats() override;

    const BaseStatsCollection& _baseStats;
};

/// The account's stats. No load resets them: their modifiers come and go with their sources.
class AccountStatsCollectionService : public BaseStatsCollectionService<AccountStat>,
                                      public engine::Published<AccountStatsCollectionService> {
public:
    AccountStatsCollectionService();
};

/// The seasonal events' stats, which no load resets either.
class EventStatsCollectionService : public BaseStatsCollectionService<EventStat>,
                                    public engine::Published<EventStatsCollectionService> {
public:
    EventStatsCollectionService();
};

}  // namespace game
