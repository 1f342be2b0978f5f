#pragma once

#include <unordered_set>

#include "engine/core/published.h"
#include "engine/core/service.h"
#include "hero/effects/status_effect.h"

namespace game {

class PlayerDataStorageService;
class PlayerStatsCollectionService;
struct StatusEffectSerializable;

/// Keeps the current hero's timed effects in the save, applies them to the stats and runs their time down.
class StatusEffectService : public engine::Service, public engine::Published<StatusEffectService> {
public:
    StatusEffectService(PlayerDataStorageService& storage, PlayerStatsCollectionService& stats);

    void Tick() override;

    /// An effect that is running already gets the new time, or more of it, but keeps the modifiers it has.
    void AddEffect(const std::optional<StatusEffect>& effect, double duration, bool addDurationIfExists);
    void DeleteEffect(const std::optional<StatusEffect>& effect);
    /// Seconds left; 0 when it is not running.
    double GetDuration(const std::string& uid) const;
    std::vector<StatusEffectSerializable>& ActiveEffects() const;

private:
    void Load();
    void HandleSceneLoaded();
    StatusEffectSerializable* FindSaved(const std::string& uid) const;
    bool IsApplied(const std::string& uid) const;
    void ApplyEffect(const StatusEffect& effect);
    void RemoveEffect(const std::string& uid);

    PlayerDataStorageService& _playerDataStorageService;
    PlayerStatsCollectionService& _playerStatsCollectionService;
    bool _heroLoaded = false;
    /// The uids whose modifiers are on the stats now.
    std::unordered_set<std::string> _runtimeActiveEffects;
};

}  // namespace game
