#pragma once

#include <string>
#include <vector>

#include "economy/trading/tradable_base.h"
#include "engine/assets/asset.h"

namespace game {

class AchievementCondition;

/// One step of an achievement.
struct AchievementTier {
    void Describe(engine::Fields& fields);

    AchievementCondition* condition = nullptr;
    /// The first is the one that the screen shows.
    std::vector<TradableObject> rewards;
    /// When not blank, these stand in for the achievement's own while this tier is current.
    std::string titleOverride, descriptionOverride;
};

/// A long-term goal, whose tiers are claimed one after the other.
class Achievement : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    int TierCount() const { return static_cast<int>(tiers.size()); }

    /// The key of its saved record.
    std::string id;
    std::string title, description;
    std::vector<AchievementTier> tiers;
};

/// Every achievement, in the order that they are listed.
class AchievementConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;

    /// Null for an unknown id.
    Achievement* GetAchievementsById(const std::string& id) const;

    std::vector<Achievement*> allAchievements;
};

}  // namespace game
