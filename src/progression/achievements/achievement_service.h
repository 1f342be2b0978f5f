#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

class Achievement;
class AchievementConfig;
class ConditionTracker;
class PlayerDataStorageService;
struct AchievementSaveData;
struct PlayerDataModel;

/// Keeps the account's achievement records, tracks the current tier of each achievement and grants what is claimed.
class AchievementService : public engine::Service, public engine::Published<AchievementService> {
public:
    AchievementService(PlayerDataStorageService& storage, const AchievementConfig& config);
    ~AchievementService() override;

    const std::vector<Achievement*>& GetAchievements() const;
    /// Null before the first load, and for an unknown id.
    AchievementSaveData* GetSaveData(const std::string& id) const;
    /// The tier being worked on, which is the number of tiers once all are claimed; -1 without a record.
    int GetUnlockedTier(const Achievement& achievement) const;
    /// The current tier when it can be claimed, else -1.
    int GetClaimableTierIndex(const std::string& id) const;
    bool TryClaimReward(const std::string& id);
    /// Makes the first unclaimed tier the current one, and has the screen look again.
    void CheckCompletion(const std::string& id);

private:
    void ForgetUnknownAchievements();
    void Loaded();
    void SubscribeToTier(Achievement& achievement, int tier);

    PlayerDataStorageService& _storage;
    const AchievementConfig& _config;
    std::map<std::string, std::shared_ptr<ConditionTracker>> _activeTrackers;
    /// Only ever compared.
    const PlayerDataModel* _loadedModel = nullptr;
};

}  // namespace game
