#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "progression/keyed_database.h"
#include "progression/pets/perks.h"

namespace engine {
class AnimatorController;
class Sprite;
}  // namespace engine

namespace game {

class TierStatScriptable;

/// How a kind of pet moves. Distances are tiles and times seconds.
class PetStatsScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    float followRadius = 2.5f;
    float flySpeed = 3;
    float lootPickupRadius = 0.5f;
    float collectCooldown = 5;
    /// In degrees a second.
    float orbitSpeed = 45;
};

/// A pet's look. Any pet can wear any skin that the account has unlocked.
class PetSkinScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string guid;
    engine::Sprite* sprite = nullptr;
    engine::AnimatorController* animator = nullptr;
    /// Whether the animator trigger is fired now and then, between the two cooldowns.
    bool hasSpecialEffect = false;
    std::string animatorTriggerString;
    float minCooldown = 0, maxCooldown = 0;
};

/// The perks that a kind of pet unlocks as it levels.
class PetPerkCombinationScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<PetPerk> perks;
};

/// The definition of one kind of pet.
class PetScriptable : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    /// Its name, and its key in the save.
    std::string petName;
    int defaultTier = 1;
    /// A paid pet is never offered as fodder.
    bool paid = false;
    PetSkinScriptable* defaultSkin = nullptr;
    PetStatsScriptable* petStats = nullptr;
    PetPerkCombinationScriptable* perks = nullptr;
    std::vector<TierStatScriptable*> stats;
};

/// Every kind of pet, by name.
class PetDatabase : public KeyedDatabase<PetScriptable> {
public:
    void Describe(engine::Fields& fields) override;

private:
    const std::string& KeyOf(const PetScriptable& pet) const override { return pet.petName; }
};

/// Every pet skin, by id.
class PetSkinDatabase : public KeyedDatabase<PetSkinScriptable> {
public:
    void Describe(engine::Fields& fields) override;

private:
    const std::string& KeyOf(const PetSkinScriptable& skin) const override { return skin.guid; }
};

/// Every pet perk, by id.
class PetPerkDatabase : public KeyedDatabase<PerkBase> {
public:
    void Describe(engine::Fields& fields) override;

private:
    const std::string& KeyOf(const PerkBase& perk) const override { return perk.guid; }
};

}  // namespace game
