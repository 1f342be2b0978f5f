/*
 * Holds the tower's tuning data and builds each floor's enemies from it. A floor definition joins
 * an enemy card, a difficulty profile and a behavior, and the behavior multiplies the profile's
 * curve values by its own factors to get the enemies' stats. The describe methods check an asset's
 * own fields, while the validate methods follow references to other assets and look for scenes, so
 * they need the required references to be filled in.
 */
#include "world/tower/tower_assets.h"

#include <fmt/core.h>

#include <set>

#include "engine/scene/world.h"
#include "foundation/config/growth_rate.h"
#include "progression/cards/enemy_card.h"

namespace game {

using engine::Fields;
using engine::Problems;

namespace {

void RequireScene(Problems& problems, const std::string& scene) {
    if (!engine::World::HasScene(scene)) problems.Add("there is no scene " + scene);
}

}  // namespace

void FloorRewardScriptable::Describe(Fields& fields) {
    fields("lots", lots);
    // Inserting a pointer that is already in the set gives false, which fails the check for the
    // second lot of the same tradable.
    std::set<const TradableBase*> seen;
    for (const MarketLot& lot : lots)
        fields.Check(seen.insert(lot.acquiarable).second, "two lots name the same tradable");
}

void TowerRewardsScriptable::Describe(Fields& fields) {
    fields("rewards", rewards);
}

void DifficultyProfile::Describe(Fields& fields) {
    fields.Required("healthCurve", healthCurve);
    fields.Required("attackCurve", attackCurve);
    fields.Required("rewards", rewards);
}

float DifficultyProfile::GetHealthMultiplier(int floor) const {
    return healthCurve->GetGrowthValue(static_cast<float>(floor));
}

float DifficultyProfile::GetAttackMultiplier(int floor) const {
    return attackCurve->GetGrowthValue(static_cast<float>(floor));
}

void FloorBehavior::Describe(Fields& fields) {
    fields("count", count);
    fields("healthMultiplier", healthMultiplier);
    fields("attackMultiplier", attackMultiplier);
    fields.Required("timer", timer);
    fields("overrideScene", overrideScene);
}

std::vector<SpawnData> FloorBehavior::GenerateSpawns(int floor, EnemyCard* card,
                                                     const DifficultyProfile& profile) const {
    // Physical and magic attack share this value: a curve value of 1.5 and a factor of 2 give 3
    // for both.
    const float attack = profile.GetAttackMultiplier(floor) * attackMultiplier;
    SpawnData spawn{card, {}};
    spawn.Stats.SetValue(Stat::MaxHp, profile.GetHealthMultiplier(floor) * healthMultiplier);
    spawn.Stats.SetValue(Stat::PAtk, attack);
    spawn.Stats.SetValue(Stat::MAtk, attack);
    spawn.Stats.SetValue(Stat::Accuracy, 90000);
    spawn.Stats.SetValue(Stat::MoveSpeed, 1);
    // GetValue answers 0 for an absent stat too, but GetAll lists only those that were set, so
    // these zeros make the stats appear there.
    for (const Stat stat : {Stat::CritChance, Stat::PDef, Stat::Mdef, Stat::Evasion}) spawn.Stats.SetValue(stat, 0);
    // Each enemy gets its own copy of the same stats. A negative count would turn into a huge
    // size, so it is raised to 0: -2 gives no enemies and 3 gives three.
    return std::vector<SpawnData>(std::max(0, count), spawn);
}

void FloorDefinition::Describe(Fields& fields) {
    fields.Required("enemyCard", enemyCard);
    fields.Required("difficultyProfile", difficultyProfile);
    fields.Required("behavior", behavior);
}

void TowerLayout::Describe(Fields& fields) {
    fields("floors", floors);
    fields.Check(!floors.empty(), "the tower needs floors");
}

void TowerLayout::Validate(Problems& problems) {
    // Entry 0 is left out of the checks, and the number in a report is the index itself.
    for (std::size_t number = 1; number < floors.size(); ++number) {
        const FloorDefinition& floor = *floors[number];
        const auto report = [&](const char* problem) { problems.Add(fmt::format("floor {} {}", number, problem)); };
        // The reward list must reach past the floor's own number: floor 10 needs 11 entries, as
        // with 10 the test 10 <= 10 reports it.
        if (floor.difficultyProfile->rewards->rewards.size() <= number) report("has no rewards");
        if (floor.behavior->count < 1 || !floor.enemyCard->Template()) report("has no enemy, so it cannot be won");
        if (!floor.behavior->overrideScene.empty()) RequireScene(problems, floor.behavior->overrideScene);
    }
}

void SceneLayoutConfig::Describe(Fields& fields) {
    fields("scenes", scenes);
}

void SceneLayoutConfig::Validate(Problems& problems) {
    // An empty list is a problem even if each floor names a scene of its own.
    if (scenes.empty()) problems.Add("the tower needs a scene");
    for (const std::string& scene : scenes) RequireScene(problems, scene);
}

void TowerUpgradesScriptable::Describe(Fields& fields) {
    fields("upgrades", upgrades);
}

void TowerEssenceGeneratorConfig::Describe(Fields& fields) {
    fields("updatesPerSecond", updatesPerSecond);
    fields("essencePerFloorPerHour", essencePerFloorPerHour);
    fields("capPerFloorMultiplier", capPerFloorMultiplier);
    fields.Check(updatesPerSecond > 0, "updatesPerSecond must be above 0");
}

}  // namespace game
