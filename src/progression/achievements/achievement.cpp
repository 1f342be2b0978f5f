/*
 * Binds the achievement content to its field names and checks it: a tier without a reward and an
 * id used twice are both reported. The lookup by id walks the list in order and returns the first
 * match.
 */
#include "progression/achievements/achievement.h"

#include "progression/achievements/achievement_condition.h"

namespace game {

void AchievementTier::Describe(engine::Fields& fields) {
    fields.Required("condition", condition);
    fields("rewards", rewards);
    fields("titleOverride", titleOverride);
    fields("descriptionOverride", descriptionOverride);
    fields.Check(!rewards.empty(), "a tier needs a reward");
}

void Achievement::Describe(engine::Fields& fields) {
    fields.Required("id", id);
    fields("title", title);
    fields("description", description);
    fields("tiers", tiers);
}

void AchievementConfig::Describe(engine::Fields& fields) {
    fields("allAchievements", allAchievements);
}

void AchievementConfig::Validate(engine::Problems& problems) {
    for (const Achievement* achievement : allAchievements) {
        // With two entries of one id, the lookup for the second finds the first instead, so the
        // second is reported and the first passes.
        if (GetAchievementsById(achievement->id) != achievement) {
            problems.Add("the id \"" + achievement->id + "\" is not unique");
        }
    }
}

Achievement* AchievementConfig::GetAchievementsById(const std::string& id) const {
    for (Achievement* achievement : allAchievements) {
        if (achievement->id == id) return achievement;
    }
    return nullptr;
}

}  // namespace game
