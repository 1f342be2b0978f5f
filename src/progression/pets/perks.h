#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/asset.h"
#include "progression/pets/pet_buff_storage.h"

namespace engine {
class Sprite;
}

namespace game {

class Pet;
struct TimedPerkState;

/// A save names a pet or a perk that the game does not have.
class UnknownPetContent : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Changes how a pet behaves, by adding its value to one of the pet's buffs.
class PerkBase : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    virtual PetPerkBuffType BuffType() const { return PetPerkBuffType::None; }
    /// The value as the screens show it.
    virtual std::string GetValue() const;
    void ApplyPerk(Pet& pet) const;
    void RemovePerk(Pet& pet) const;
    /// The number of tier gains that it lasts when given by an item.
    int Uses() const { return timed ? uses : 0; }

    std::string guid;
    float value = 0;
    std::string perkName;
    bool timed = false;
    int uses = 0;
};

/// With a value of 1, the pet picks up loot by itself.
class AutoPickupPerk : public PerkBase {
public:
    PetPerkBuffType BuffType() const override { return PetPerkBuffType::AutoPickup; }
    std::string GetValue() const override { return "Loot"; }
};

/// The pet gains this share more experience.
class BonusExpPerk : public PerkBase {
public:
    PetPerkBuffType BuffType() const override { return PetPerkBuffType::BonusExp; }
};

/// Its value is added to the wait between two pick-ups, so it is negative.
class FasterItemPickupPerk : public PerkBase {
public:
    PetPerkBuffType BuffType() const override { return PetPerkBuffType::CollectCooldown; }
    std::string GetValue() const override;
};

/// The pet flies this many tiles a second faster.
class IncreaseMovementSpeedPerk : public PerkBase {
public:
    PetPerkBuffType BuffType() const override { return PetPerkBuffType::FlySpeed; }
    std::string GetValue() const override;
};

/// A perk that a kind of pet gets at some level.
struct PetPerk {
    void Describe(engine::Fields& fields);

    PerkBase* perkScriptable = nullptr;
    int unlockLevel = 0;
    engine::Sprite* icon = nullptr;
};

/// The state of a `PetPerk` on one pet.
struct RuntimePetPerk {
    bool ShouldBeUnlocked(const Pet& pet) const;
    void TryEnable(Pet& pet);

    const PetPerk* perk = nullptr;
    bool IsUnlocked = false;
    bool IsActive = false;
};

/// A perk that an item gave to a pet, and the number of tier gains that it still lasts.
struct TimedPerk {
    explicit TimedPerk(const PerkBase& asset) : perk(&asset), uses(asset.Uses()) {}
    /// Throws when no perk has the saved id.
    explicit TimedPerk(const TimedPerkState& state);

    TimedPerkState ToState() const;

    const PerkBase* perk;
    int uses;
};

}  // namespace game
