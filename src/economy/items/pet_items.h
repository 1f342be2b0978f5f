#pragma once

#include "economy/items/usable_item.h"

namespace game {

class PerkBase;
class PetScriptable;

/// Raises the hero's active pet to the maximum level.
class PetLevelSetter : public UsableItem {
public:
    bool CanUse() const override;

private:
    void ApplyEffect() override;
};

/// Gives the first active pet a perk for a while.
class PetTimedPerkEnabler : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    bool CanUse() const override;

    PerkBase* perk = nullptr;

private:
    void ApplyEffect() override;
};

/// Hatches into a pet.
class PetUnlockItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    bool CanUse() const override;
    /// Takes the pet away when the item has already been used.
    bool RevertItem() override;

    PetScriptable* unlockable = nullptr;
    bool unlockedByDefault = false;

private:
    void ApplyEffect() override;
};

}  // namespace game
