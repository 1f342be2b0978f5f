#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/published.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace engine {
class Sprite;
}

namespace game {

class Item;
class LootDrop;
class PlayerDataStorageService;
struct OfflineData;
enum class SkillName;

/// What a hero earned while away, or by a time skip.
struct OfflineGain {
    engine::TimeSpan time;
    float xp = 0, gold = 0;
    int kills = 0;
    /// None when the activity has no drop table.
    std::optional<engine::OrderedMap<Item*, int>> drops;
    bool isTimeskip = false;
};

/// Records what the current hero is doing and, after time away, works out what that earned and grants it.
class OfflineProgressService : public engine::Service, public engine::Published<OfflineProgressService> {
public:
    /// How often the time is stamped during play, in seconds.
    static constexpr float SaveInterval = 15;

    explicit OfflineProgressService(PlayerDataStorageService& storage);

    /// The record was set or cleared.
    static inline engine::Event<> Changed;
    /// A result waits to be claimed.
    static inline engine::Event<const OfflineGain&> OfflineGained;

    OfflineData& Data() const;
    /// False while a result may be waiting. The record is left alone until then.
    bool Claimed() const { return _claimed; }
    /// Whether time away is still being reckoned, its pop-up yet to come.
    bool IsCalculating() const { return _calculation.IsRunning(); }
    void SetClaimed(bool claimed) { _claimed = claimed; }

    /// Records the activity. The rates are those of active play; the hero's offline rate is applied here.
    void Set(LootDrop* dropTable, std::optional<float> xpPerHour, std::optional<float> killsPerHour, float goldPerHour,
             float efficiency, engine::Sprite* sprite, const std::string& action, const std::string& entityUniqueName,
             SkillName skill, std::optional<float> guaranteedDropsPerHour = {});
    void Clear();
    void UpdateOfflineTime();

    /// Starts working out the result for that much time. It replaces any result that is waiting.
    void AddTime(engine::TimeSpan time, bool isTimeskip);
    /// Grants the waiting result, once.
    void Claim(bool doubled);

    void Tick() override;

private:
    void Load();
    void CheckCheating(engine::DateTime now);
    engine::Routine Calculate(engine::TimeSpan time, bool isTimeskip);

    PlayerDataStorageService& _storage;
    std::optional<OfflineGain> _gain;
    engine::RoutineHandle _calculation;
    float _timer = 0;
    bool _claimed = false;
};

}  // namespace game
